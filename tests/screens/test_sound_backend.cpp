#include <QFile>

#include "UiFixture.h"
#include "core/UiServices.h"
#include "platform/MediaBackend.h"

namespace {
bool mapped(const char* library) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

struct SoundBackend : UiFixture {
    void SetUp() override {
        UiFixture::SetUp();
        qunsetenv("KESTROW_NO_AUDIO");  // this test wants the real sound path
    }
    void TearDown() override {
        UiFixture::TearDown();
        qputenv("KESTROW_NO_AUDIO", "1");
    }
};
}  // namespace

TEST_F(SoundBackend, TheFirstClickLoadsTheBackEndAndPlaysTheClick) {
    // Building the window and its services loads no multimedia library.
    EXPECT_FALSE(MediaBackend::loaded());
    EXPECT_FALSE(mapped("libQt6Multimedia"));

    Ui::click();
    ASSERT_TRUE(MediaBackend::loaded());
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    EXPECT_EQ(played, QStringList{":/sounds/click.wav"});
    SoundVoice* voice = nullptr;
    for (QObject* o : gs->globalSFX->children())
        if (auto* v = dynamic_cast<SoundVoice*>(o)) voice = v;
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->source(), QUrl("qrc:/sounds/click.wav"));
    // Asked to play: it sounds, or it starts once its clip has loaded.
    EXPECT_TRUE(voice->isPlaying() || voice->isLoading());
}
