/*
 * Plays a one-second clip and checks both what the sources report and what can be heard. The clip
 * is silent in its first half and a pure tone in its second, so what is heard tells the place in
 * the clip. The last test moves the device's clock by hand, saves the recording as a WAV file,
 * decodes it and measures short windows for gain and pitch.
 */
#include <cmath>
#include <numbers>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/files.h"
#include "engine/resources/wav.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

constexpr int kHertz = 441;
constexpr double kAmplitude = 10000;

/// One second: silence, then half a second of a pure tone.
AudioClip MakeClip() {
    AudioClip clip;
    clip.samples.resize(clip.sampleRate);
    for (int i = clip.sampleRate / 2; i < clip.sampleRate; ++i) {
        const double angle = 2 * std::numbers::pi * kHertz * i / clip.sampleRate;
        clip.samples[i] = static_cast<std::int16_t>(kAmplitude * std::sin(angle));
    }
    return clip;
}

struct Sound {
    double gain = 0;
    double hertz = 0;
};

// Gain is the highest positive sample; pitch counts upward zero crossings, each worth one over the
// window's length. From 0.03 to 0.1 a crossing adds 1 / 0.07, about 14.3 Hz, so some 31 crossings
// give 441. `from` must lie past the first sample, since the sample before is read too.
Sound Measure(const AudioClip& clip, double from, double to) {
    Sound sound;
    for (auto i = std::lround(from * clip.sampleRate); i < to * clip.sampleRate; ++i) {
        sound.gain = std::max(sound.gain, clip.samples.at(i) / kAmplitude);
        if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) sound.hertz += 1 / (to - from);
    }
    return sound;
}

class AudioTest : public EngineTest {
protected:
    AudioSource& Play() {
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        source.setClip(&clip);
        source.Play();
        return source;
    }

    const AudioClip clip = MakeClip();
};

TEST_F(AudioTest, PlaybackFollowsTheClockAndThePitchWithoutADevice) {
    AudioSource& once = Play();
    AudioSource& looping = Play();
    looping.setLoop(true);
    looping.setPitch(2);

    // 45 frames are 0.75 s; at double pitch that makes 1.5 s of a one-second clip, which wraps to
    // 0.5.
    RunFrames(45);
    EXPECT_NEAR(once.time(), 0.75, 1e-4);
    EXPECT_NEAR(looping.time(), 0.5, 1e-4);

    RunFrames(16);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0);
    EXPECT_TRUE(looping.isPlaying());
}

TEST_F(AudioTest, PauseKeepsThePlaceAndStopRewinds) {
    AudioSource& source = Play();
    source.setTime(0.25f);
    source.Pause();
    RunFrames(10);
    EXPECT_FALSE(source.isPlaying());
    source.Resume();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.25f);

    // Deactivating stops the source rather than pausing it, so Resume finds nothing to take up.
    source.object().setActive(false);
    source.object().setActive(true);
    source.Resume();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);

    source.setClip(nullptr);
    source.Play();
    RunFrames();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ARecordingHearsSeekGainPitchAndSuspension) {
    const auto file = UseDataDir() / "sound.wav";
    EXPECT_THROW(AudioDevice::SaveRecording(file), std::runtime_error);
    AudioSource& source = Play();
    source.setTime(0.5f);
    AudioDevice::StartRecording();
    AudioDevice::Advance(0.1);

    // Suspension silences the output while the source plays on, from 0.5 to 0.6.
    AudioDevice::setSuspended(true);
    AudioDevice::Advance(0.1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.6, 1e-4);
    AudioDevice::setSuspended(false);

    source.setVolume(0.5f);
    source.setPitch(2);
    AudioDevice::Advance(0.1);
    source.Stop();
    AudioDevice::Advance(0.1);
    AudioDevice::SaveRecording(file);

    // Four steps of 0.1 s were recorded: tone, suspended, half volume at double pitch, stopped.
    // Each window opens at least 0.03 s after a change, to keep the change itself out of the
    // measurement.
    const AudioClip heard = DecodeWav(ReadBytes(file).value()).value();
    EXPECT_NEAR(heard.length(), 0.4, 1e-4);
    EXPECT_NEAR(Measure(heard, 0.03, 0.1).gain, 1, 0.05);
    EXPECT_NEAR(Measure(heard, 0.03, 0.1).hertz, kHertz, 20);
    EXPECT_LT(Measure(heard, 0.14, 0.2).gain, 0.01);
    EXPECT_NEAR(Measure(heard, 0.23, 0.3).gain, 0.5, 0.05);
    EXPECT_NEAR(Measure(heard, 0.23, 0.3).hertz, 2 * kHertz, 20);
    EXPECT_LT(Measure(heard, 0.34, 0.39).gain, 0.01);
}

}  // namespace
}  // namespace vorl
