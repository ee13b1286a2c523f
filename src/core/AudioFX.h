#pragma once
// Sounds: UI sounds through GS::PlaySFX, game effects through AudioFX, looping
// music from GS::BgSfx. Every effect obeys the sound switch; music obeys the music switch (GS::settings())
// through the mute switch its owners set.
//
// Clips are WAV resources under :/sounds/ made by tools/gen_sounds. The sound
// back end (platform/MediaBackend) is loaded when the first sound plays.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class SoundVoice;

// One audio source: a clip, a mute switch, looping. A new play() restarts the
// clip (a UI click replaces the one still sounding).
class AudioSource : public QObject {
    Q_OBJECT
public:
    explicit AudioSource(QObject* parent = nullptr, bool loop = false);
    ~AudioSource() override;

    void setClip(const QString& resource);
    QString clip() const { return clip_; }
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool mute() const { return mute_; }
    void setMute(bool m);
    // A second voice that overlaps the first (one-shot effects).
    void PlayOneShot(const QString& resource);

    // Every sound that starts passes here (tests listen; the program does not).
    static inline std::function<void(const QString& clip)> onPlayed;
    // Overall output volume, 0..1.
    static void setMasterVolume(double v);

private:
    SoundVoice* effectFor(const QString& resource);
    QString clip_;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    std::vector<std::pair<QString, SoundVoice*>> voices_;
};

class AudioFX : public QObject {
    Q_OBJECT
public:
    static inline QPointer<AudioFX> Inst;
    explicit AudioFX(QObject* parent = nullptr);

    // The eight game-effect clips, in this order.
    QStringList audioFxClips;
    QPointer<AudioSource> oneShotAudioSource;

    void PieceMove();
    void DiceUnRoll();
    void DiceRoll();
    void PieceAtFinalHome();
    void PieceCaptured();
    void GameOver();
    // Master volume from the preference "soundvolume" (default 1).
    void InitializeSounds();

private:
    void play(int index);
};

// Repeats a random clip of its list (all but the last) while its owner lives:
// first after 1.25 s, then every 2.5 s. Unlike the original it obeys the sound switch.
class BlastAudio : public QObject {
    Q_OBJECT
public:
    explicit BlastAudio(QObject* parent, QStringList blastClips);
    QPointer<AudioSource> mainSFX;
    QStringList blastClips;

private:
    void playOne();
};
