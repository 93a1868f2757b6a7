#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// The sound device through SDL2_mixer: every voice gets a mixer channel of its own while it plays.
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
    MixerAudioBackend() = default;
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

    std::vector<Channel> channels_;
    Voice lastVoice_ = kNoVoice;
};

}  // namespace engine
