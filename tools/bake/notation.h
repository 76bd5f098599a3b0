#pragma once

#include "bake/source.h"
#include "bake/synth.h"

namespace vorl {

// The words that recipes and tunes share.

/// A number that a "key=value" word may set.
struct Setting {
    std::string_view key;
    float* target = nullptr;
    float least = 0;
    float most = 0;
};

/// Fails on a word that is none of the settings.
void ReadSettings(const SourceLine& line, std::span<const std::string> words,
                  std::span<const Setting> settings);

/// A wave's name, then options: the instrument's own and the caller's `extras`.
Instrument ReadInstrument(const SourceLine& line, std::string_view wave,
                          std::span<const std::string> options, std::vector<Setting> extras = {});

/// Hertz or a note such as "c#4" or "bb3"; two of them around ">" slide.
Pitch ReadPitch(const SourceLine& line, std::string_view word);

/// A line "@name ..." and the lines under it, without the blank ones.
struct Block {
    SourceLine header;
    std::vector<SourceLine> lines;
};

std::vector<Block> ReadBlocks(const Source& source);

}  // namespace vorl
