#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kDeviceChannels = 2;
constexpr int kFirstChannelCount = 16;
constexpr int kBufferFrames = 1024;

// Raw chunks must already be in the device's format (stereo 16-bit at the clip rate); a pitch
// other than 1 is played by resampling.
std::vector<std::int16_t> DevicePcm(const AudioClip& clip, float pitch) {
    const auto& in = clip.samples();
    const std::size_t frames = clip.frames();
    const auto channels = static_cast<std::size_t>(clip.channels());
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    std::vector<std::int16_t> out(outFrames * kDeviceChannels);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * pitch;
        const auto a = static_cast<std::size_t>(position);
        const std::size_t b = std::min(a + 1, frames - 1);
        const double along = position - static_cast<double>(a);
        for (std::size_t c = 0; c < kDeviceChannels; ++c) {
            const std::size_t source = std::min(c, channels - 1);
            const double s = in[a * channels + source] * (1.0 - along) + in[b * channels + source] * along;
            out[i * kDeviceChannels + c] = static_cast<std::int16_t>(std::lround(s));
        }
    }
    return out;
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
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
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    for (std::size_t c = 0; c < channels_.size(); ++c) Release(static_cast<int>(c));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::FreeChannel() {
    auto it = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.voice == kNoVoice; });
    if (it != channels_.end()) return static_cast<int>(it - channels_.begin());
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
    channel.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(channel.pcm.data()),
                                      static_cast<Uint32>(channel.pcm.size() * sizeof(std::int16_t)));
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
        Mix_HaltChannel(index);
        Mix_FreeChunk(channel.chunk);
    }
    channel = Channel{};
}

}  // namespace engine
