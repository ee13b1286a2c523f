// The media module: sound voices over QSoundEffect and video over QMediaPlayer,
// loaded by platform/MediaBackend the first time something plays.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/MediaBackend.h"

namespace {
// Adapts QSoundEffect to the SoundVoice interface. The effect is a child of the voice and is freed
// with it.
class EffectVoice final : public SoundVoice {
public:
    explicit EffectVoice(QObject* parent) : SoundVoice(parent), fx_(new QSoundEffect(this)) {
        QObject::connect(fx_, &QSoundEffect::playingChanged, this, [this] {
            // The signal fires on start as well as on stop, so the state is checked before
            // reporting. A stop() during playback is reported too, not just a clip that ran out.
            // The callback may be unset.
            if (!fx_->isPlaying() && onStopped) onStopped();
        });
    }
    void setSource(const QUrl& clip) override { fx_->setSource(clip); }
    QUrl source() const override { return fx_->source(); }
    // kForever is the interface's own marker and must be translated to Qt's; other counts pass
    // through unchanged.
    void setLoopCount(int loops) override { fx_->setLoopCount(loops == kForever ? QSoundEffect::Infinite : loops); }
    void setMuted(bool muted) override { fx_->setMuted(muted); }
    void setVolume(float volume) override { fx_->setVolume(volume); }
    void play() override { fx_->play(); }
    void stop() override { fx_->stop(); }
    bool isPlaying() const override { return fx_->isPlaying(); }
    bool isLoading() const override { return fx_->status() == QSoundEffect::Loading; }

private:
    QSoundEffect* fx_;
};

// Plays video without a widget: frames come out as images through onFrame, and the end is reported
// through onEnded. Player, audio output and sink are children of this object.
class PlayerVideo final : public VideoPlayback {
public:
    explicit PlayerVideo(QObject* parent)
        : VideoPlayback(parent),
          player_(new QMediaPlayer(this)),
          audio_(new QAudioOutput(this)),
          sink_(new QVideoSink(this)) {
        // QMediaPlayer is silent until it is given an audio output, and delivers frames only to a
        // sink it was given.
        player_->setAudioOutput(audio_);
        player_->setVideoSink(sink_);
        QObject::connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) {
            // A frame that cannot be converted, such as an empty one, yields a null image and is
            // dropped, so onFrame receives only real pictures.
            const QImage img = f.toImage();
            if (!img.isNull() && onFrame) onFrame(img);
        });
        QObject::connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            // Other status changes, such as loading or buffering, pass without a call.
            if (s == QMediaPlayer::EndOfMedia && onEnded) onEnded();
        });
    }
    void play(const QUrl& video) override {
        player_->setSource(video);
        player_->play();
    }
    void stop() override { player_->stop(); }

private:
    QMediaPlayer* player_;
    QAudioOutput* audio_;
    QVideoSink* sink_;
};
}  // namespace

// C linkage keeps the symbol name unmangled so that it can be looked up by name at run time;
// renaming it breaks such a lookup. The parent owns the result, and with a null parent the caller
// does.
extern "C" Q_DECL_EXPORT SoundVoice* kestrow_new_voice(QObject* parent) { return new EffectVoice(parent); }
extern "C" Q_DECL_EXPORT VideoPlayback* kestrow_new_video(QObject* parent) { return new PlayerVideo(parent); }
