#pragma once
// The whole program, as main() builds it, against the scripted peer: one run
// after another over the same preference file, with a way to tap buttons by
// name and grab the window. The program's own frame driver ticks the clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "Peer.h"
#include "ProgramEnv.h"
#include "TestEnv.h"
#include "app/Startup.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "platform/Prefs.h"

using testenv::waitFor;

namespace testenv {
// A successful reply or push as the server sends it, of a game's table when `game` is given.
inline Json serverEnvelope(const char* en, const Json& data, const char* game = nullptr) {
    Json e = {{"en", en}};
    if (game) e["game"] = game;
    e["status"] = "success";
    e["data"] = data;
    return e;
}
}  // namespace testenv

struct ProgramRun {
    QTemporaryDir dir;
    Peer& peer;
    std::unique_ptr<Startup> client;
    QStringList broadcasts;

    explicit ProgramRun(Peer& p) : peer(p) { testenv::prepareProgram(dir.path(), peer); }
    ~ProgramRun() { stop(); }
    // One run of the program over the preference file kept in `dir`;
    // `beforeStart` may write preferences first.
    void start(const std::function<void(Prefs&)>& beforeStart = {}) {
        stop();
        broadcasts.clear();
        Prefs::install(Prefs::settingsFile(dir.filePath("preferences.ini")));
        if (beforeStart) beforeStart(Prefs::get());
        client = std::make_unique<Startup>();
        client->start();
        GS::OnOpenUI().connect(GS::Inst, [this](const QString& s) { broadcasts << s; });
    }
    void stop() {
        if (!client) return;
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int sent(const QString& en) { return int(peer.receivedEvents("req", en).size()); }
    // The shown button of that name (several screens may name a button alike).
    QPushButton* shownButton(const QString& name) const {
        for (auto* b : MainWindow::Inst->findChildren<QPushButton*>(name))
            if (b->isVisible()) return b;
        return nullptr;
    }
    void click(const QString& name) {
        QPushButton* b = shownButton(name);
        ASSERT_TRUE(b) << "no shown button " << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    void shot(const QString& name) {
        QCoreApplication::processEvents();
        MainWindow::Inst->grab().save(testenv::artifactDir() + "/" + name + ".png");
    }
};
