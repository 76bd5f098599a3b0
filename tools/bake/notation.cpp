/*
 * Parses the words that .sound and .tune files share into settings, instruments, pitches and
 * blocks of lines. ReadBlocks cuts a source at its header lines, and the other functions turn
 * words of one line into values. ReadInstrument joins its own options to the caller's and lets
 * ReadSettings write them through pointers, while ReadPitch sends both ends of a slide through
 * ReadHertz. Bad input goes to SourceLine::Fail, and the code after each check relies on that call
 * not returning.
 */
#include "bake/notation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace vorl {
namespace {

constexpr float kLowestHertz = 10;
constexpr float kHighestHertz = 20000;
/// A letter's place is its semitone.
constexpr std::string_view kScale = "c d ef g a b";
constexpr int kHighestOctave = 9;
constexpr float kC0Hertz = 16.3516f;

// A note is its semitone above C, scaled up by its octave: "a4" is place 9, so 16.3516 * 2^(9/12)
// = 27.5, doubled 4 times to 440 Hz. A word that starts with no letter of the scale is read as
// plain hertz.
float ReadHertz(const SourceLine& line, std::string_view word) {
    const std::size_t letter = word.empty() ? kScale.npos : kScale.find(word[0]);
    if (letter == kScale.npos) return line.ToNumber(word, kLowestHertz, kHighestHertz);

    word.remove_prefix(1);
    // Gives 1, -1 or 0, and its absolute value is also the number of characters to skip before the
    // octave. The note's letter is already gone, so in "bb3" only the second b counts as a flat.
    const int accidental = int{word.starts_with('#')} - int{word.starts_with('b')};
    const int octave = line.ToInteger(word.substr(std::abs(accidental)), 0, kHighestOctave);
    // May fall outside the octave: "cb4" gives -1, which the power of two turns into the b below.
    const auto semitone = static_cast<float>(static_cast<int>(letter) + accidental);
    return std::ldexp(kC0Hertz * std::exp2(semitone / kScale.size()), octave);
}

}  // namespace

void ReadSettings(const SourceLine& line, std::span<const std::string> words,
                  std::span<const Setting> settings) {
    // A key given twice keeps its last value, and a target whose key is not given keeps the value
    // it had.
    for (const std::string& word : words) {
        const Option option(word);
        const auto setting = std::ranges::find(settings, option.key, &Setting::key);
        if (setting == settings.end()) line.Fail(fmt::format("unknown option '{}'", option.key));
        *setting->target = line.ToNumber(option.value, setting->least, setting->most);
    }
}

Instrument ReadInstrument(const SourceLine& line, std::string_view wave,
                          std::span<const std::string> options, std::vector<Setting> extras) {
    const std::map<std::string_view, Wave> waves{{"sine", Wave::Sine},
                                                 {"triangle", Wave::Triangle},
                                                 {"saw", Wave::Saw},
                                                 {"pulse", Wave::Pulse},
                                                 {"noise", Wave::Noise}};
    if (!waves.contains(wave)) line.Fail(fmt::format("unknown wave '{}'", wave));

    Instrument instrument{waves.at(wave)};
    // These entries point into the local instrument, so they have to be applied before it is
    // returned and must not be kept.
    extras.insert(extras.end(), {{"gain", &instrument.gain, 0, 10},
                                 {"duty", &instrument.duty, 0.05f, 0.95f},
                                 {"attack", &instrument.attack, 0.001f, 10},
                                 {"fade", &instrument.fade, 0, 10},
                                 {"vibrato", &instrument.vibrato, 0, 24},
                                 {"rate", &instrument.vibratoRate, 0, 200},
                                 {"tone", &instrument.tone, kLowestHertz, kHighestHertz},
                                 {"echo", &instrument.echo, 0, 2}});
    ReadSettings(line, options, extras);
    return instrument;
}

Pitch ReadPitch(const SourceLine& line, std::string_view word) {
    const auto ends = SplitViews(word, '>');
    if (ends.size() > 2) line.Fail("a slide has only two ends");
    // Without a ">" the front and the back are the same piece, so both ends are equal and the
    // pitch holds still. "c4>c5" runs from about 262 to 523 Hz.
    return {ReadHertz(line, ends.front()), ReadHertz(line, ends.back())};
}

// A header with nothing under it still makes a block, with no lines; callers have to deal with
// that.
std::vector<Block> ReadBlocks(const Source& source) {
    std::vector<Block> blocks;
    for (const SourceLine& line : source.Lines()) {
        if (line.startsBlock()) {
            blocks.push_back({line});
        } else if (!line.blank()) {
            if (blocks.empty()) line.Fail("notes before the first @name");
            blocks.back().lines.push_back(line);
        }
    }
    return blocks;
}

}  // namespace vorl
