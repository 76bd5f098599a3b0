#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorl {

/// Mono sound in memory.
class AudioClip {
public:
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    /// In seconds.
    float length() const {
        return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    }
};

}  // namespace vorl
