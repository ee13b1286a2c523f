#pragma once
// A window with every shared UI service, a GS, and a scripted link that records
// requests. Sounds are counted instead of played.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "FakeLink.h"
#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/PopupBase.h"
#include "core/PreLoader.h"
#include "core/ScreenRegistry.h"
#include "core/SocketHandler.h"
#include "core/Toast.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

struct UiFixture : ::testing::Test {
    std::unique_ptr<GS> gs;
    FakeLink* link = nullptr;
    std::unique_ptr<SocketHandler> sh;
    std::unique_ptr<MainWindow> win;
    QStringList played;

    void SetUp() override {
        qputenv("KESTROW_NO_AUDIO", "1");
        gs = std::make_unique<GS>();
        link = new FakeLink;
        sh = std::make_unique<SocketHandler>(nullptr, link);
        link->setParent(sh.get());
        link->connected = true;
        win = std::make_unique<MainWindow>();
        win->createServices();
        win->show();
        AudioSource::onPlayed = [this](const QString& clip) { played << clip; };
    }
    void TearDown() override {
        win.reset();
        sh.reset();
        gs.reset();
        flushDeletes();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // A press and its release, to the focused widget as the keyboard sends them.
    void backKey() {
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to && to->window() == win.get() ? to : win.get(), Qt::Key_Escape);
    }
    // Let a fade finish and the popups it closed be deleted.
    void settle(double seconds = 1.0) {
        Engine::get().advance(seconds);
        flushDeletes();
    }
    AlertUI* alert() const { return AlertUI::Inst; }
    bool quitQuestionShown() const { return alert() && alert()->shownPanel() == alert()->quitAlert; }
};
