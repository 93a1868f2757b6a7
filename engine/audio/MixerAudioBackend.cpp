/*
 * Plays clips through SDL2_mixer channels and limits the finished mix. Start takes a free slot,
 * converts the clip to device samples, wraps them in a raw chunk and returns a voice number, which
 * SetVolume and Stop later turn back into a slot. A slot's index in channels_ is also the mixer's
 * channel number, so the two lists grow together. On the audio thread LimitMix undoes the headroom
 * that MixerVolume took off and runs the limiter, touching limiter_ and mix_ but not the slots.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kDeviceChannels = 2;
constexpr int kFirstChannelCount = 16;
constexpr int kBufferFrames = 1024;
// Each voice is mixed at this share of its level, and the mix is raised by its inverse.
constexpr float kHeadroom = 0.4f;
constexpr float kCeiling = 0.89f;  // about -1 dB
constexpr float kReleaseSeconds = 0.2f;

// Raw chunks must already be in the device's format (stereo 16-bit at the clip rate); a pitch
// other than 1 is played by resampling.
std::vector<std::int16_t> DevicePcm(const AudioClip& clip, float pitch) {
    const auto& in = clip.samples();
    const std::size_t frames = clip.frames();
    const auto channels = static_cast<std::size_t>(clip.channels());
    // At pitch 2, 1000 frames become 500; at 0.5 they become 2000. Dropping the fraction keeps the
    // last read position below `frames`.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    std::vector<std::int16_t> out(outFrames * kDeviceChannels);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * pitch;
        const auto a = static_cast<std::size_t>(position);
        // The last frame has no neighbour and blends with itself: with 100 frames, position 99.5
        // gives a and b both 99.
        const std::size_t b = std::min(a + 1, frames - 1);
        const double along = position - static_cast<double>(a);
        for (std::size_t c = 0; c < kDeviceChannels; ++c) {
            // A mono clip has only source channel 0, so both device channels read it.
            const std::size_t source = std::min(c, channels - 1);
            const double s = in[a * channels + source] * (1.0 - along) + in[b * channels + source] * along;
            out[i * kDeviceChannels + c] = static_cast<std::int16_t>(std::lround(s));
        }
    }
    return out;
}

int MixerVolume(float volume) {
    // Volume 1 gives 0.4 * 128 = 51.2, so 51; anything outside 0 to 1 is clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kHeadroom * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts for the device, and our raw chunks stay valid.
    if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, kDeviceChannels, kBufferFrames, nullptr, 0) != 0) {
        whyNot = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannelCount)));
    // The mixer keeps this raw pointer, so the destructor has to unhook it before the object goes.
    Mix_SetPostMix(&MixerAudioBackend::LimitMix, backend.get());
    return backend;
}

MixerAudioBackend::MixerAudioBackend() : limiter_(kCeiling, kReleaseSeconds, AudioClip::kFrequency) {
    mix_.reserve(static_cast<std::size_t>(kBufferFrames) * kDeviceChannels);
}

void MixerAudioBackend::LimitMix(void* self, std::uint8_t* stream, int bytes) {
    auto& backend = *static_cast<MixerAudioBackend*>(self);
    const std::span<std::int16_t> pcm(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    backend.mix_.resize(pcm.size());
    constexpr float kScale = 32768.0f;
    // Two full-scale voices at 0.4 each sum to about 0.8 here and 2.0 after the division; floats
    // hold that overshoot until the limiter has run.
    for (std::size_t i = 0; i < pcm.size(); ++i) backend.mix_[i] = pcm[i] / kScale / kHeadroom;
    backend.limiter_.Process(backend.mix_, kDeviceChannels);
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(backend.mix_[i] * kScale, -32768.0f, 32767.0f)));
    }
}

MixerAudioBackend::~MixerAudioBackend() {
    // Unhooked first, because the callback uses members that are about to be destroyed; channels
    // are then released while the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    for (std::size_t c = 0; c < channels_.size(); ++c) Release(static_cast<int>(c));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::FreeChannel() {
    auto it = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.voice == kNoVoice; });
    if (it != channels_.end()) return static_cast<int>(it - channels_.begin());
    // With 16 slots taken this asks for 32 and returns 16; if the mixer grants no more, the result
    // is -1. Growing may move the Channel objects, but each moved vector keeps its heap buffer, so
    // playing chunks stay valid.
    const int first = static_cast<int>(channels_.size());
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)));
    return first < static_cast<int>(channels_.size()) ? first : -1;
}

MixerAudioBackend::Channel* MixerAudioBackend::Find(Voice voice) {
    if (voice == kNoVoice) return nullptr;  // free channels carry it
    auto it = std::find_if(channels_.begin(), channels_.end(), [voice](const Channel& c) { return c.voice == voice; });
    return it == channels_.end() ? nullptr : &*it;
}

AudioBackend::Voice MixerAudioBackend::Start(const Playback& playback) {
    if (!playback.clip || playback.clip->frames() == 0) return kNoVoice;
    const int index = FreeChannel();
    if (index < 0) return kNoVoice;
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    channel.pcm = DevicePcm(*playback.clip, playback.pitch);
    // The chunk points into pcm without copying it, so pcm must not be resized or freed while the
    // chunk exists.
    channel.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(channel.pcm.data()),
                                      static_cast<Uint32>(channel.pcm.size() * sizeof(std::int16_t)));
    // A fresh number per start keeps a handle held after Stop from matching the slot's next sound.
    channel.voice = ++lastVoice_;
    Mix_Volume(index, MixerVolume(playback.volume));
    if (!channel.chunk || Mix_PlayChannel(index, channel.chunk, playback.loop ? -1 : 0) < 0) {
        Log::Warning(std::string("audio: cannot play '") + playback.clip->name() + "': " + Mix_GetError());
        Release(index);
        return kNoVoice;
    }
    return channel.voice;
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
    if (Channel* channel = Find(voice)) Mix_Volume(static_cast<int>(channel - channels_.data()), MixerVolume(volume));
}

void MixerAudioBackend::Stop(Voice voice) {
    if (Channel* channel = Find(voice)) Release(static_cast<int>(channel - channels_.data()));
}

void MixerAudioBackend::Release(int index) {
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    if (channel.chunk) {
        // Halting comes first so the audio thread no longer reads the chunk; the reset below then
        // frees the samples and marks the slot free.
        Mix_HaltChannel(index);
        Mix_FreeChunk(channel.chunk);
    }
    channel = Channel{};
}

}  // namespace engine
