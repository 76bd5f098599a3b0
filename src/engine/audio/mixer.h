#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/voice.h"

namespace vorl {

/// An open OpenAL device that sounds what the voices say. There is one at a time.
class Mixer {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> OpenHardware();
    /// A mixer that sounds only through `Render`. Null when the library has none.
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

    struct Connection;
    explicit Mixer(std::unique_ptr<Connection> connection);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Add(const std::weak_ptr<Voice>& voice);
    /// Starts, stops and retunes the device's sources to match their voices.
    void Follow(bool suspended);
    /// Mixes `count` more samples onto the end of a loopback's recording.
    void Render(std::vector<std::int16_t>& samples, std::size_t count);

private:
    struct Channel {
        std::weak_ptr<Voice> voice;
        unsigned source = 0;
        /// The voice's count of seeks when the source started; nothing while it is silent.
        std::optional<int> startedAt;
    };

    void Sound(Channel& channel, const Voice& voice);
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> connection_;
    std::vector<Channel> channels_;
    std::unordered_map<const AudioClip*, unsigned> buffers_;
};

}  // namespace vorl
