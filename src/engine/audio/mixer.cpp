/*
 * Mirrors the voices onto OpenAL sources, one `Channel` for each. `Follow` drops the channels of
 * dead voices and passes the others to `Sound`, or silences them, according to their state.
 * Nothing flows back from OpenAL to the voices. The calls act on the current context, which the
 * constructor sets, hence the single mixer at a time.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace vorl {

struct Mixer::Connection {
    // The order matters: members are destroyed in reverse, and a device cannot be closed while it
    // still has a context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

namespace {

std::unique_ptr<Mixer> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The limiter keeps a pile of sounds from clipping; nothing here is placed in space.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    auto connection = std::make_unique<Mixer::Connection>();
    // Owned before the context is made, so that a failure there still closes the device.
    connection->device.reset(device);
    connection->context.reset(alcCreateContext(device, attributes.data()));
    return connection->context ? std::make_unique<Mixer>(std::move(connection)) : nullptr;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenHardware() {
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                 ALC_FREQUENCY, sampleRate});
}

Mixer::Mixer(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {
    alcMakeContextCurrent(connection_->context.get());
}

Mixer::~Mixer() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The context is released last, before `connection_` destroys it.
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void Mixer::Add(const std::weak_ptr<Voice>& voice) {
    Channel channel{voice};
    alGenSources(1, &channel.source);
    channels_.push_back(channel);
}

void Mixer::Follow(bool suspended) {
    std::erase_if(channels_, [](const Channel& channel) {
        if (channel.voice.expired()) alDeleteSources(1, &channel.source);
        return channel.voice.expired();
    });
    for (Channel& channel : channels_) {
        // Never null here, as the expired voices have just been erased.
        const auto voice = channel.voice.lock();
        if (voice->state == Voice::State::Playing && !suspended) {
            Sound(channel, *voice);
        } else if (channel.startedAt) {
            alSourceStop(channel.source);
            // Forgetting the start makes a resumed voice begin again at its own position.
            channel.startedAt.reset();
        }
    }
}

void Mixer::Render(std::vector<std::int16_t>& samples, std::size_t count) {
    if (count == 0) return;
    samples.resize(samples.size() + count);
    // The address is taken after the resize, which may move the samples. In mono 16-bit, one frame
    // is one sample.
    alcRenderSamplesSOFT(connection_->device.get(), &samples[samples.size() - count],
                         static_cast<ALCsizei>(count));
}

void Mixer::Sound(Channel& channel, const Voice& voice) {
    const ALuint source = channel.source;
    // True when the source is silent or the voice has sought since. With `startedAt` at 3 and
    // `seeks` at 4, the source is stopped and started at the new position.
    const bool starting = channel.startedAt != voice.seeks;
    if (starting) alSourceStop(source);

    alSourcef(source, AL_GAIN, voice.volume);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    if (!starting) return;

    // A source takes a new buffer only when it is not playing, and the offset applies to the
    // buffer attached.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.position));
    alSourcePlay(source);
    channel.startedAt = voice.seeks;
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
    ALuint& buffer = buffers_[&clip];
    // A new map entry starts at 0, a name OpenAL gives to no generated buffer, so each clip is
    // uploaded once.
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)),
                     clip.sampleRate);
    }
    return buffer;
}

}  // namespace vorl
