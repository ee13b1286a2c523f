// GS's UI services: screen broadcast, back stack and back key, toasts, UI
// sounds, vibration and the language texts.
#include <QDebug>
#include <QFile>
#include <QMetaMethod>

#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/Language.h"
#include "core/PopupBase.h"
#include "core/ScreenRegistry.h"
#include "core/Toast.h"
#include "platform/Prefs.h"
#include "platform/Vibration.h"

// ---------------------------------------------------------------- screens and back stack
void GS::OpenScreenUI(const QString& str) {
    if (OnOpenUI().hasSubscribers()) OnOpenUI()(str);
}

void GS::RemoveScreen(const QString& className) {
    if (screenUIStack.empty()) return;
    const QPointer<QObject>& top = screenUIStack.back();
    if (top && QString::fromLatin1(top->metaObject()->className()) == className) screenUIStack.pop_back();
}

namespace {
bool hasOnClose(QObject* o) {
    const QMetaObject* mo = o->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i)
        if (mo->method(i).name() == "OnClose" && mo->method(i).parameterCount() == 0) return true;
    return false;
}
}  // namespace

void GS::BackKeyReleased() {
    if (ScreenRegistry::ask("ludoTableHandlesBack")) return;

    if (screenUIStack.empty() || session_.linkDown()) {
        // The pass-and-play table takes the back key for its menu.
        if (screenUIStack.empty() && ScreenRegistry::ask("offlineTableOpen") && ScreenRegistry::run("offlineTableBack"))
            return;
        const bool tableOpen = ScreenRegistry::ask("offlineTableOpen") || ScreenRegistry::ask("ludoTableOpen");
        const bool ask =
            session_.state() == UIState::Login || (session_.state() == UIState::Dashboard && !session_.linkDown());
        if (ask && !tableOpen && AlertUI::Inst) AlertUI::Inst->InitExitAlert();
        return;
    }

    QPointer<QObject> entry = screenUIStack.back();
    screenUIStack.pop_back();
    // A popup destroyed without its closing fade leaves a dead entry; this press only discards it.
    if (!entry) return;
    const QString name = QString::fromLatin1(entry->metaObject()->className());
    qInfo().noquote() << ">>>> popObj >>>>> " + name;
    if (ignoreScreensList.contains(name)) {
        ShowToastMsg(tr("Back Button action cannot be performed here"), 2);
        screenUIStack.push_back(entry);
        return;
    }
    if (auto* popup = qobject_cast<PopupBase*>(entry.data())) popup->OnClose();
    else if (hasOnClose(entry)) QMetaObject::invokeMethod(entry, "OnClose");
}

// ---------------------------------------------------------------- toasts, sounds, vibration
void GS::ShowToastMsg(const QString& str, int duration) { ToastPlugin::ToastHelper::ShowToast(str, duration); }

void GS::installAudio() {
    if (!globalSFX) globalSFX = new AudioSource(this);
    if (!BgSfx) {
        BgSfx = new AudioSource(this, true);
        BgSfx->setClip(":/sounds/music_loop.wav");
        BgSfx->setMute(false);
    }
}

void GS::PlaySFX(int id) {
    if (!settings_.sound()) return;
    if (id < 0 || id >= globalClips.size()) return;
    if (!globalSFX) installAudio();
    globalSFX->setClip(globalClips[id]);
    globalSFX->Play();
}

void GS::Vibrate() {
    if (settings_.vibration()) Vibration::vibrate();
}

// ---------------------------------------------------------------- language

void GS::AssignGameLanguage() {
    // The resources in the order of GameLanguage, made from the English texts and the catalogues.
    if (languageJsonList.isEmpty())
        for (GameLanguage gl : {GameLanguage::English, GameLanguage::Panjabi, GameLanguage::Hindi})
            languageJsonList << Localization::document(gl);
    auto& p = Prefs::get();
    // A first start speaks the desktop's language.
    int lang = p.hasKey("gameLanguage") ? p.getInt("gameLanguage", 0)
                                        : int(Language::fromLocaleName(QLocale::system().name()));
    // A stored language this build has no texts for would leave every screen
    // without texts; English is there in every build.
    if (lang < 0 || lang >= languageJsonList.size()) lang = 0;
    settings_.setLanguage(GameLanguage(lang));
    p.setInt("gameLanguage", lang);
    p.save();
    UpdateLanguage();
}

void GS::UpdateLanguage() {
    const int i = int(settings_.language());
    localData =
        (i >= 0 && i < languageJsonList.size()) ? LocalizationData::fromJson(languageJsonList[i]) : LocalizationData{};
}

void GS::UpdateLanguage(GameLanguage gl) {
    if (!onLanguageChanged().hasSubscribers()) return;
    UpdateLanguage();
    onLanguageChanged()(gl);
}
