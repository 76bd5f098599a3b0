/*
 * Turns the notes of a score into a 16-bit clip. Each note is rendered alone, from oscillator
 * through low-pass filter to envelope, then added to a shared mix at its start and again for its
 * echoes. The mix is padded or folded into its loop, and last scaled by its loudest sample. Until
 * then it stays in floats, as overlapping notes may add up past full scale.
 */
#include "bake/synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace vorl {
namespace {

constexpr int kSampleRate = 44100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Even a held note closes over this many seconds, or it would click.
constexpr float kRelease = 0.008f;
constexpr float kEchoGain = 0.3f;
constexpr int kEchoes = 2;
/// Pitch is worked out once for this many samples.
constexpr std::size_t kControlPeriod = 16;
constexpr float kSemitonesPerOctave = 12;

std::size_t ToSamples(double seconds) {
    return std::llround(seconds * kSampleRate);
}

// Made anew for each note with a fixed seed, so the same score bakes to the same noise.
class Oscillator {
public:
    /// The next sample, `step` of a period later.
    float Next(const Instrument& instrument, float step) {
        phase_ += step;
        // Noise draws a new level here once a period; floor also copes with a step of more than
        // one period.
        if (phase_ >= 1) {
            phase_ -= std::floor(phase_);
            noise_ = 2 * static_cast<float>(random_()) / static_cast<float>(random_.max()) - 1;
        }
        switch (instrument.wave) {
            case Wave::Sine: return std::sin(kTurn * phase_);
            case Wave::Triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
            case Wave::Saw: return Saw(phase_, step);
            case Wave::Pulse: {
                // Two saws a duty apart leave two flat levels: a duty of 0.25 gives 1.5 for a
                // quarter of the period and -0.5 for the rest, which averages to zero.
                const float shifted = phase_ + instrument.duty;
                return Saw(phase_, step) - Saw(shifted - std::floor(shifted), step);
            }
            case Wave::Noise: return noise_;
        }
        return 0;
    }

private:
    /// Its drop is rounded over two samples, which keeps high notes from aliasing.
    static float Saw(float phase, float step) {
        const float after = std::max(0.0f, 1 - phase / step);
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    float phase_ = 0;
    float noise_ = 0;
    std::minstd_rand random_{kSampleRate};
};

std::vector<float> Render(const Note& note) {
    const Instrument& instrument = note.instrument;
    const auto length = static_cast<float>(note.length);
    // The share of the gap to the input that the filter closes per sample: a tone of 6000 gives
    // about 0.57.
    const float smoothing = 1 - std::exp(-kTurn * instrument.tone / kSampleRate);
    const float octaves = std::log2(note.pitch.to / note.pitch.from);

    std::vector<float> samples(ToSamples(note.length));
    Oscillator oscillator;
    float step = 0;
    float filtered = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        if (i % kControlPeriod == 0) {
            const float bend = instrument.vibrato * std::sin(kTurn * instrument.vibratoRate * time);
            // The slide is even in octaves, not in hertz: from 440 to 880 it passes 622 halfway.
            const float shift = octaves * time / length + bend / kSemitonesPerOctave;
            step = note.pitch.from * std::exp2(shift) / kSampleRate;
        }
        filtered += smoothing * (oscillator.Next(instrument, step) - filtered);
        const float left = std::max(0.0f, length - time);
        // The lowest value wins, so a note shorter than attack and release together never reaches
        // full level.
        const float edges = std::min({1.0f, time / instrument.attack, left / kRelease});
        samples[i] = filtered * instrument.gain * edges * std::pow(left / length, instrument.fade);
    }
    return samples;
}

void AddAt(std::vector<float>& mix, std::size_t start, const std::vector<float>& part, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

std::vector<float> Mix(const Score& score) {
    std::vector<float> mix;
    for (const Note& note : score.notes) {
        const std::vector<float> samples = Render(note);
        const float echo = note.instrument.echo;
        float gain = 1;
        // An echo of 0.25 gives copies at 0, 0.25 and 0.5 seconds with gains 1, 0.3 and 0.09.
        for (int repeat = 0; repeat <= (echo > 0 ? kEchoes : 0); ++repeat) {
            AddAt(mix, ToSamples(note.start + repeat * double{echo}), samples, gain);
            gain *= kEchoGain;
        }
    }
    const std::size_t loop = ToSamples(score.loop);
    if (loop == 0) {
        mix.resize(mix.size() + ToSamples(kClipPadding));
    } else {
        // The remainder wraps a tail longer than the loop as often as needed; the resize then cuts
        // the tail off, or adds silence if the notes end early.
        for (std::size_t i = loop; i < mix.size(); ++i) mix[i % loop] += mix[i];
        mix.resize(loop);
    }
    return mix;
}

}  // namespace

AudioClip Synthesise(const Score& score) {
    const std::vector<float> mix = Mix(score);
    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    // A silent mix has no peak to divide by. Otherwise a peak of 0.4 puts the loudest sample at
    // 13106.
    const float scale = loudest > 0 ? kFullScale * score.peak / loudest : 0;

    AudioClip clip{score.name, kSampleRate};
    clip.samples.reserve(mix.size());
    for (const float sample : mix)
        clip.samples.push_back(static_cast<std::int16_t>(sample * scale));
    return clip;
}

}  // namespace vorl
