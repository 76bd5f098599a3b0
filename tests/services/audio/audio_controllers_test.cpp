#include <unistd.h>

#include <cmath>
#include <numbers>
#include <set>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/resources/files.h"
#include "engine/resources/wav.h"
#include "services/audio/music_controller.h"
#include "services/audio/sound_controller.h"
#include "services/services_fixture.h"

namespace vorl {
namespace {

/// Low enough for sixteen at once.
constexpr double kAmplitude = 1500;
constexpr int kLow = 400;
constexpr int kHigh = 1000;

AudioClip Tone(int hertz, double seconds) {
    AudioClip clip;
    for (int i = 0; i < seconds * clip.sampleRate; ++i) {
        const double angle = 2 * std::numbers::pi * hertz * i / clip.sampleRate;
        clip.samples.push_back(static_cast<std::int16_t>(kAmplitude * std::sin(angle)));
    }
    return clip;
}

/// The clips come first, so that they outlast the game.
struct Tones {
    const AudioClip low = Tone(kLow, 1);
    const AudioClip high = Tone(kHigh, 2);
    const AudioClip empty{};
};

class AudioControllers : protected Tones, public ServicesTest {
protected:
    AudioControllers() {
        Instantiate({"Audio", AddAudioControllers});
        AudioDevice::StartRecording();
    }

    static SoundController& sound() { return *SoundController::instance(); }
    static MusicController& music() { return *MusicController::instance(); }

    /// Lets a tenth of a second pass, and answers how loud that pitch was in its second half.
    double Hear(int hertz) {
        RunFor(0.1);
        const auto file =
            std::filesystem::temp_directory_path() / fmt::format("vorl-{}.wav", getpid());
        AudioDevice::SaveRecording(file);
        const AudioClip heard = DecodeWav(ReadBytes(file).value()).value();
        std::filesystem::remove(file);

        const int count = heard.sampleRate / 20;
        double sine = 0;
        double cosine = 0;
        for (int i = 0; i < count; ++i) {
            const double angle = 2 * std::numbers::pi * hertz * i / heard.sampleRate;
            const double sample = heard.samples.at(heard.samples.size() - count + i);
            sine += sample * std::sin(angle);
            cosine += sample * std::cos(angle);
        }
        return 2 * std::hypot(sine, cosine) / count / kAmplitude;
    }
};

TEST_F(AudioControllers, ASoundIsHeardAtItsGainAndPitch) {
    sound().PlayAudioClip(&low, 0.5f, 2);
    EXPECT_NEAR(Hear(2 * kLow), 0.4, 0.03);
    EXPECT_NEAR(Hear(kLow), 0, 0.03);
    EXPECT_FALSE(sound().PlayAudioClip(nullptr));
}

TEST_F(AudioControllers, AFullPoolCutsItsOldestOneShotAndNeverALoop) {
    AudioSource* oldest = sound().PlayAudioClip(&low);
    std::set<AudioSource*> sources{oldest};
    for (int i = 0; i < 15; ++i) sources.insert(sound().PlayAudioClip(&high, 0.1f, 1, i > 0));
    EXPECT_EQ(sources.size(), 16);
    EXPECT_NEAR(Hear(kLow), 0.8, 0.03);

    EXPECT_EQ(sound().PlayAudioClip(&high, 0.1f, 1, true), oldest);
    EXPECT_NEAR(Hear(kLow), 0, 0.03);
    EXPECT_TRUE(sound().PlayAudioClip(&high, 0.1f, 1, true));
    EXPECT_FALSE(sound().PlayAudioClip(&low));
}

TEST_F(AudioControllers, OnlyAOneShotsOwnTailIsSilenced) {
    AudioSource* reused = sound().PlayAudioClip(&low);
    AudioSource* loop = sound().PlayAudioClip(&low, 1, 1, true);
    AudioSource* oneShot = sound().PlayAudioClip(&low);
    for (int i = 0; i < 13; ++i) sound().PlayAudioClip(&low, 0);
    ASSERT_EQ(sound().PlayAudioClip(&high), reused);

    RunFor(0.9);
    EXPECT_EQ(oneShot->volume(), 0.8f);
    RunFor(0.05);
    EXPECT_EQ(oneShot->volume(), 0);
    EXPECT_EQ(loop->volume(), 0.8f);
    EXPECT_NEAR(Hear(kHigh), 0.8, 0.03);
}

TEST_F(AudioControllers, PausedSoundsResumeOrAreStopped) {
    sound().PlayAudioClip(&low, 1, 1, true);
    sound().PauseAllSounds();
    EXPECT_NEAR(Hear(kLow), 0, 0.03);
    sound().ResumeAllSounds();
    EXPECT_NEAR(Hear(kLow), 0.8, 0.03);

    sound().PauseAllSounds();
    for (int i = 0; i < 15; ++i) sound().PlayAudioClip(&low, 0);
    sound().PlayAudioClip(&high);  // Takes the paused source.
    sound().StopAllSounds();
    sound().ResumeAllSounds();
    EXPECT_NEAR(Hear(kLow), 0, 0.03);
    EXPECT_NEAR(Hear(kHigh), 0.8, 0.03);
}

TEST_F(AudioControllers, TheSoundSettingHoldsLoopsAndRefusesNewSounds) {
    sound().PlayAudioClip(&low, 1, 1, true);
    sound().PlayAudioClip(&high);
    dm().setMuteSound(true);
    EXPECT_FALSE(sound().PlayAudioClip(&low));
    EXPECT_NEAR(Hear(kLow), 0, 0.03);
    EXPECT_NEAR(Hear(kHigh), 0.8, 0.03);
    dm().setMuteSound(false);
    EXPECT_NEAR(Hear(kLow), 0.8, 0.03);
}

TEST_F(AudioControllers, MusicFadesInFromItsPlaceLoopsAndFadesOut) {
    music().FadeAudioClipIn(&low, 2, 2.5f);
    EXPECT_NEAR(music().musicPlaybackShift(), 0.5, 0.001);
    RunFor(0.9);
    EXPECT_NEAR(Hear(kLow), 0.4, 0.03);
    RunFor(1);
    EXPECT_NEAR(Hear(kLow), 0.8, 0.03);
    music().FadeMusicOut(0.3f);
    RunFor(0.3);
    EXPECT_NEAR(Hear(kLow), 0, 0.01);
}

TEST_F(AudioControllers, MusicStartedWhileMutedIsHeardFromWhereItWouldBe) {
    dm().setMuteMusic(true);
    music().FadeAudioClipIn(&high, 2, 0.25f);
    RunFor(2.9);
    EXPECT_NEAR(Hear(kHigh), 0, 0.01);
    dm().setMuteMusic(false);
    EXPECT_NEAR(music().musicPlaybackShift(), 1, 0.02);
    EXPECT_NEAR(Hear(kHigh), 0.8, 0.03);

    dm().setMuteMusic(true);
    music().FadeMusicOut(0.3f);
    dm().setMuteMusic(false);
    EXPECT_NEAR(Hear(kHigh), 0, 0.01);
}

TEST_F(AudioControllers, AMissingOrEmptyTrackIsSilence) {
    for (const AudioClip* track : {&empty, static_cast<const AudioClip*>(nullptr)}) {
        music().FadeAudioClipIn(&low, 0.01f);
        music().FadeAudioClipIn(track, 0.01f, 5);
        dm().setMuteMusic(true);
        dm().setMuteMusic(false);
        EXPECT_NEAR(Hear(kLow), 0, 0.01);
    }
}

}  // namespace
}  // namespace vorl
