#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Limiter.h"

struct Mix_Chunk;

namespace engine {

// The sound device through SDL2_mixer: every voice gets a mixer channel of its own while it plays.
// Voices are mixed at reduced level, so several loud ones add up without saturating the mixer's
// 16-bit sum, and the limiter brings the mix back up without letting it clip.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the default device; none (with the reason in `whyNot`) on a machine without one.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& whyNot);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view name() const override { return "SDL2_mixer"; }
    Voice Start(const Playback& playback) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

private:
    MixerAudioBackend();
    struct Channel {
        Voice voice = kNoVoice;
        std::vector<std::int16_t> pcm;  // the chunk plays from this buffer, in the device's format
        Mix_Chunk* chunk = nullptr;
    };
    // Channels are handed out here rather than by the mixer, so a channel whose sound has just
    // ended in the mixer still belongs to its voice until that voice is stopped.
    int FreeChannel();
    Channel* Find(Voice voice);
    void Release(int channel);
    // The mixer's finished buffer, on the audio thread.
    static void LimitMix(void* self, std::uint8_t* stream, int bytes);

    std::vector<Channel> channels_;
    Limiter limiter_;
    std::vector<float> mix_;  // the audio thread's own
    Voice lastVoice_ = kNoVoice;
};

}  // namespace engine
