/*
 * Turns blocks of notation into scores: notes timed in seconds, with a loop length. ReadScores
 * chooses ReadTune or ReadRecipe by the file's extension and refuses clips without notes and names
 * used twice. A recipe lays its notes down in seconds at once, one layer for each line. A tune
 * first collects each voice in a Track, timed in bars, and then scales the tracks by the tempo and
 * repeats them to a common length.
 */
#include "bake/scores.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <set>

#include <fmt/format.h>

namespace vorl {
namespace {

// Limits single settings, not the clip: the repeats of a layer may run on beyond it.
constexpr float kLongestSeconds = 10;
constexpr float kShortestSeconds = 0.005f;
constexpr int kMostRepeats = 200;
constexpr double kBeatsPerBar = 4;
constexpr double kSecondsPerMinute = 60;

/// The name and the peak, and one more setting that depends on the kind.
Score ReadHeader(const SourceLine& line, const Setting& extra) {
    Score score{line.ToName()};
    // The extra setting's target is a variable of the caller, which reads it once this returns.
    ReadSettings(line, line.arguments(), std::array{Setting{"peak", &score.peak, 0, 1}, extra});
    return score;
}

void AddLayer(Score& score, const SourceLine& line) {
    if (line.words.size() < 2) line.Fail("expected a wave and its pitches");
    float start = 0;
    float length = 0.1f;
    // 0 stands for a step not given, which no source can write because the least allowed is above
    // it. The notes then follow end to end.
    float step = 0;
    float times = 1;
    const Instrument instrument =
        ReadInstrument(line, line.words[0], line.arguments().subspan(1),
                       {{"at", &start, 0, kLongestSeconds},
                        {"len", &length, kShortestSeconds, kLongestSeconds},
                        {"step", &step, kShortestSeconds, kLongestSeconds},
                        {"times", &times, 1, kMostRepeats}});
    // The start carries on from one round to the next: "c4,e4" with len=0.2, step=0.1 and times=2
    // starts notes at 0, 0.1, 0.2 and 0.3, each overlapping the next. A fraction in times is cut
    // off, so 2.7 plays twice.
    for (int round = 0; round < static_cast<int>(times); ++round) {
        for (const std::string_view pitch : SplitViews(line.words[1], ',')) {
            score.notes.push_back({instrument, ReadPitch(line, pitch), start, length});
            start += step > 0 ? step : length;
        }
    }
}

/// One voice of a tune. Its notes are timed in bars.
struct Track {
    /// A bar is shared evenly among its words: a pitch, "x" for the voice's own, "-" to hold the
    /// note before and "." to rest.
    void AddBar(const SourceLine& line, std::span<const std::string> words) {
        // Also refuses an empty bar, as 0 has no bit set. A power of two makes the step exact in
        // binary, so times add up without rounding.
        if (!std::has_single_bit(words.size())) {
            line.Fail(fmt::format("a bar of {} steps: expected 1, 2, 4, 8 or 16", words.size()));
        }
        const double step = 1.0 / static_cast<double>(words.size());
        // Takes the bar's number as its start and counts the bar in one go.
        double time = bars++;
        for (const std::string& word : words) {
            if (word == "-") {
                // The last note may lie in the bar before, so a bar can open with "-" and hold a
                // note across the bar line. After a rest there is nothing to hold.
                if (!sounding) line.Fail("there is no note to hold");
                notes.back().length += step;
            } else if (word != ".") {
                notes.push_back(
                    {instrument, word == "x" ? pitch : ReadPitch(line, word), time, step});
            }
            // In "c4 - . x" the step is 0.25: c4 starts at 0 and lasts 0.5, and the voice's own
            // pitch comes at 0.75.
            sounding = word != ".";
            time += step;
        }
    }

    void AddBars(const SourceLine& line) {
        for (auto rest = line.arguments(); !rest.empty();) {
            const std::size_t length = std::ranges::find(rest, "|") - rest.begin();
            AddBar(line, rest.first(length));
            // Steps over the "|" but not past the end when the last bar has none. A "|" at the end
            // of the line adds no bar, while two in a row make an empty one, which AddBar refuses.
            rest = rest.subspan(std::min(length + 1, rest.size()));
        }
    }

    // Kept so that ReadTune can report a voice of the wrong length at the line that declared it.
    SourceLine declaration;
    Instrument instrument;
    Pitch pitch;
    std::vector<Note> notes;
    // Counts across lines, so a further line for the same voice goes on where the last one
    // stopped.
    int bars = 0;
    bool sounding = false;
};

std::map<std::string, Track> ReadTracks(const Block& block) {
    std::map<std::string, Track> tracks;
    for (const SourceLine& line : block.lines) {
        const auto& words = line.words;
        // Known names are tried first; a line that declares a voice a second time fits neither
        // case and fails.
        if (const auto track = tracks.find(words[0]); track != tracks.end()) {
            track->second.AddBars(line);
        } else if (words[0] == "voice" && words.size() >= 4 && !tracks.contains(words[1])) {
            tracks[words[1]] = {line, ReadInstrument(line, words[2], std::span(words).subspan(4)),
                                ReadPitch(line, words[3])};
        } else {
            line.Fail("expected a voice's name, or a new 'voice NAME WAVE PITCH'");
        }
    }
    return tracks;
}

}  // namespace

Score ReadRecipe(const Block& block) {
    // Stays 0 when the header sets no loop; a source cannot ask for 0, since the least is
    // kShortestSeconds.
    float loop = 0;
    Score score = ReadHeader(block.header, {"loop", &loop, kShortestSeconds, kLongestSeconds});
    score.loop = loop;
    for (const SourceLine& line : block.lines) AddLayer(score, line);
    return score;
}

Score ReadTune(const Block& block) {
    float tempo = 120;
    Score score = ReadHeader(block.header, {"tempo", &tempo, 30, 300});
    // At a tempo of 120 a bar lasts 4 * 60 / 120 = 2 seconds.
    const double barSeconds = kBeatsPerBar * kSecondsPerMinute / tempo;

    const auto tracks = ReadTracks(block);
    int bars = 0;
    // The longest voice sets the length of the tune, and so its loop.
    for (const auto& [name, track] : tracks) bars = std::max(bars, track.bars);
    score.loop = bars * barSeconds;

    // A shorter voice repeats to the tune's end.
    for (const auto& [name, track] : tracks) {
        // The test for 0 comes first, as the remainder would otherwise divide by it. In a tune of
        // 8 bars a voice of 4 is played twice, and one of 3 fails.
        if (track.bars == 0 || bars % track.bars != 0) {
            track.declaration.Fail(fmt::format("{} bars do not fill {}", track.bars, bars));
        }
        // On the second pass of a 4-bar voice, a note at bar 1.25 lands at bar 5.25, which is 10.5
        // seconds when bars last 2.
        for (int first = 0; first < bars; first += track.bars) {
            for (const Note& note : track.notes) {
                score.notes.push_back({note.instrument, note.pitch,
                                       (first + note.start) * barSeconds,
                                       note.length * barSeconds});
            }
        }
    }
    return score;
}

std::vector<Score> ReadScores(std::span<const Source> sources) {
    std::vector<Score> scores;
    std::set<std::string> names;
    for (const Source& source : sources) {
        for (const Block& block : ReadBlocks(source)) {
            Score score = source.path.extension() == ".tune" ? ReadTune(block) : ReadRecipe(block);
            // Catches blocks with nothing under the header and tunes made only of rests.
            if (score.notes.empty()) block.header.Fail("this clip has no notes");
            if (!names.insert(score.name).second) block.header.Fail(score.name + " is taken");
            scores.push_back(std::move(score));
        }
    }
    return scores;
}

}  // namespace vorl
