/*
 * Moves a voice along its clip and counts each jump in `seeks`.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace vorl {

void Voice::Advance(double seconds) {
    if (state != State::Playing) return;
    position += seconds * pitch;
    const double length = clip->length();
    if (position < length) return;
    if (loop && length > 0) {
        // With a 1.5-second clip, 1.6 becomes 0.1. `seeks` stays unchanged, as the looping source
        // wraps by itself.
        position = std::fmod(position, length);
    } else {
        Stop();
    }
}

void Voice::Seek(double seconds) {
    position = clip && seconds > 0 ? std::min<double>(seconds, clip->length()) : 0;
    ++seeks;
}

void Voice::Stop() {
    state = State::Stopped;
    Seek(0);
}

}  // namespace vorl
