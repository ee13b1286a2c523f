#pragma once
// Sound and video playback live in a module, kestrow_media, loaded the first
// time something plays: Qt's multimedia library and the audio stack it brings
// (PulseAudio, libsndfile and its codecs, about 1.5 MiB resident) stay out of a
// run that plays nothing.
#include <QImage>
#include <QObject>
#include <QUrl>
#include <functional>

// One sound: its clip, loops, mute and volume.
class SoundVoice : public QObject {
public:
    static constexpr int kForever = -2;
    using QObject::QObject;
    virtual void setSource(const QUrl& clip) = 0;
    virtual QUrl source() const = 0;
    virtual void setLoopCount(int loops) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void setVolume(float volume) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isLoading() const = 0;
    // Runs when the sound has stopped, by itself or by stop().
    std::function<void()> onStopped;
};

// A video with its sound; frames arrive as pictures.
class VideoPlayback : public QObject {
public:
    using QObject::QObject;
    virtual void play(const QUrl& video) = 0;
    virtual void stop() = 0;
    std::function<void(const QImage&)> onFrame;
    std::function<void()> onEnded;
};

namespace MediaBackend {
// Null where the module cannot be loaded: then nothing sounds or plays.
SoundVoice* newVoice(QObject* parent);
VideoPlayback* newVideo(QObject* parent);
// Whether the module has been loaded in this run.
bool loaded();
}  // namespace MediaBackend
