/*
 * Finds the sound and video module on first demand and creates players through it. newVoice and
 * newVideo both ask module(), which searches its paths on the first call and keeps the two factory
 * functions in a static for later calls. When no path yields both, they return null.
 */
#include "platform/MediaBackend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>

namespace {
bool g_loaded = false;
using NewVoice = SoundVoice* (*)(QObject*);
using NewVideo = VideoPlayback* (*)(QObject*);

struct Module {
    NewVoice voice = nullptr;
    NewVideo video = nullptr;
};

// Beside the program where it is installed, else where the build put it.
const Module* module() {
    static bool tried = false;
    static Module m;
    // A failed search is remembered too, so later calls neither retry nor warn again. Testing
    // voice is enough, because the pair is kept only when both resolved.
    if (tried) return m.voice ? &m : nullptr;
    tried = true;
    QStringList places;
    if (QCoreApplication::instance()) {
        const QDir dir(QCoreApplication::applicationDirPath());
        // Beside the program in the build folder; under lib/kestrow once installed.
        places << dir.filePath(QStringLiteral("libkestrow_media.so"))
               << dir.filePath(QStringLiteral("../lib/kestrow/libkestrow_media.so"));
    }
#ifdef KESTROW_MEDIA_MODULE
    places << QStringLiteral(KESTROW_MEDIA_MODULE);
#endif
    for (const QString& place : places) {
        QLibrary lib(place);
        // The stored factory pointers lead into the library's code, so it must stay mapped after
        // lib is gone.
        lib.setLoadHints(QLibrary::PreventUnloadHint);
        if (!lib.load()) continue;
        m.voice = reinterpret_cast<NewVoice>(lib.resolve("kestrow_new_voice"));
        m.video = reinterpret_cast<NewVideo>(lib.resolve("kestrow_new_video"));
        if (m.voice && m.video) {
            g_loaded = true;
            return &m;
        }
        // Drops a half-resolved pair; a leftover voice would pass the check at the top on the next
        // call.
        m = {};
    }
    qWarning() << "the media module was not found: no sound or video";
    return nullptr;
}
}  // namespace

namespace MediaBackend {
SoundVoice* newVoice(QObject* parent) {
    const Module* m = module();
    return m ? m->voice(parent) : nullptr;
}
VideoPlayback* newVideo(QObject* parent) {
    const Module* m = module();
    return m ? m->video(parent) : nullptr;
}
bool loaded() { return g_loaded; }
}  // namespace MediaBackend
