/*
 * Plays short sounds from resource paths through voices that are created on first use and then
 * kept for each clip. AudioFX maps game events to fixed clips as one-shots, while BlastAudio plays
 * random clips on a timer; both use AudioSource and check the sound setting just before playing.
 * The master volume is shared by all sources and applied when a voice starts, so a change does not
 * reach one already sounding.
 */
#include "core/AudioFX.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>

#include "core/GS.h"
#include "platform/Engine.h"
#include "platform/MediaBackend.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"

namespace {
double g_master = 1.0;
// Without an audio device (CI, headless runs) the effects stay silent objects.
bool audioOutputWanted() { return qEnvironmentVariableIsEmpty("KESTROW_NO_AUDIO"); }
}  // namespace

// ---------------------------------------------------------------- AudioSource
AudioSource::AudioSource(QObject* parent, bool loop) : QObject(parent), loop_(loop) {}
AudioSource::~AudioSource() {
    // A sample still loading is read on Qt's loader thread into memory the
    // effect owns; ending the effect (or the program) under it leaks or worse.
    // Let the loads that are under way finish first, briefly.
    QElapsedTimer waited;
    waited.start();
    auto loading = [this] {
        for (auto& [name, fx] : voices_)
            if (fx->isLoading()) return true;
        return false;
    };
    // Events are pumped so that loads can report their end, with user input held back during
    // destruction. The wait stops after 2000 ms, and is skipped without an application object.
    while (loading() && waited.elapsed() < 2000 && QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

void AudioSource::setMasterVolume(double v) { g_master = std::clamp(v, 0.0, 1.0); }

void AudioSource::setClip(const QString& resource) {
    // Setting the same clip again returns before Stop(), so it does not interrupt the sound.
    if (clip_ == resource) return;
    Stop();
    clip_ = resource;
}

// Returns the kept voice or makes one, and null when audio is switched off or the backend gives
// none; callers then carry on silently. ":/sounds/click.wav" becomes the URL
// "qrc:/sounds/click.wav".
SoundVoice* AudioSource::effectFor(const QString& resource) {
    for (auto& [name, fx] : voices_)
        if (name == resource) return fx;
    if (!audioOutputWanted()) return nullptr;
    auto* fx = MediaBackend::newVoice(this);
    if (!fx) return nullptr;
    fx->setSource(QUrl("qrc" + resource));
    voices_.emplace_back(resource, fx);
    return fx;
}

void AudioSource::Play() {
    if (clip_.isEmpty()) return;
    // The state and onPlayed do not depend on a voice, so plays can be observed in silent runs
    // too. A muted source skips onPlayed but still starts its voice, so unmuting makes a running
    // loop audible.
    playing_ = true;
    if (onPlayed && !mute_) onPlayed(clip_);
    if (SoundVoice* fx = effectFor(clip_)) {
        fx->stop();
        fx->setLoopCount(loop_ ? SoundVoice::kForever : 1);
        fx->setMuted(mute_);
        fx->setVolume(float(g_master));
        fx->play();
    }
}

void AudioSource::Stop() {
    playing_ = false;
    for (auto& [name, fx] : voices_) fx->stop();
}

void AudioSource::setMute(bool m) {
    mute_ = m;
    for (auto& [name, fx] : voices_) fx->setMuted(m);
}

void AudioSource::PlayOneShot(const QString& resource) {
    // Muting drops a one-shot entirely, unlike Play(), as it would be over before unmuting
    // mattered.
    if (resource.isEmpty() || mute_) return;
    if (onPlayed) onPlayed(resource);
    if (SoundVoice* fx = effectFor(resource)) {
        // Overlap: a clip already sounding gets a fresh voice rather than a restart.
        if (fx->isPlaying()) {
            SoundVoice* extra = MediaBackend::newVoice(this);
            if (!extra) return;
            extra->setSource(fx->source());
            extra->setVolume(float(g_master));
            // The extra voice is not kept in voices_, so it has to delete itself when it stops;
            // deleteLater() lets its own callback return first.
            extra->onStopped = [extra] { extra->deleteLater(); };
            extra->play();
            return;
        }
        // The same voice may have been set to loop by Play(), so the count is put back to 1.
        fx->setLoopCount(1);
        fx->setVolume(float(g_master));
        fx->play();
    }
}

// ---------------------------------------------------------------- AudioFX
AudioFX::AudioFX(QObject* parent) : QObject(parent) {
    Inst = this;
    // The order is fixed by the indexes used below: 0 is the pawn step, 4 the capture and 7 the
    // end of the game.
    audioFxClips = {":/sounds/pawn_step.wav", ":/sounds/dice_unroll.wav", ":/sounds/dice_roll.wav",
                    ":/sounds/home.wav",      ":/sounds/capture.wav",     ":/sounds/toggle.wav",
                    ":/sounds/click.wav",     ":/sounds/game_over.wav"};
    oneShotAudioSource = new AudioSource(this);
    InitializeSounds();
}

void AudioFX::play(int index) {
    if (!GS::Inst || !GS::Inst->settings().sound()) return;
    if (index < 0 || index >= audioFxClips.size() || !oneShotAudioSource) return;
    oneShotAudioSource->PlayOneShot(audioFxClips[index]);
}

void AudioFX::PieceMove() { play(0); }
void AudioFX::DiceUnRoll() { play(1); }
void AudioFX::DiceRoll() { play(2); }
void AudioFX::PieceAtFinalHome() { play(3); }
void AudioFX::PieceCaptured() { play(4); }
void AudioFX::GameOver() { play(7); }

void AudioFX::InitializeSounds() { AudioSource::setMasterVolume(Prefs::get().getFloat("soundvolume", 1.0)); }

// ---------------------------------------------------------------- BlastAudio
BlastAudio::BlastAudio(QObject* parent, QStringList clips) : QObject(parent), blastClips(std::move(clips)) {
    mainSFX = new AudioSource(this);
    Engine::get().invokeRepeating(this, "PlayBlast", 1.25, 2.5, [this] { playOne(); });
}

void BlastAudio::playOne() {
    if (blastClips.isEmpty() || !mainSFX) return;
    if (!GS::Inst || !GS::Inst->settings().sound()) return;
    const int n = int(blastClips.size());
    // With a single clip n - 1 is 0, and the max keeps the range from being empty, so index 0 is
    // drawn.
    const int i = Rng::global().range(0, std::max(1, n - 1));
    mainSFX->setClip(blastClips[i]);
    mainSFX->Play();
}
