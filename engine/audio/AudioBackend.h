#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where playing sources are heard. Sources keep their own playback clock, so whether a source is
// playing never depends on the backend: one makes the sound, another stays silent.
class AudioBackend {
public:
    using Voice = std::uint32_t;
    static constexpr Voice kNoVoice = 0;

    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;  // already scaled by the listener
        bool loop = false;
        float pitch = 1.0f;
    };

    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    // Starts a clip from its beginning; kNoVoice when it cannot be heard.
    virtual Voice Start(const Playback& playback) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace engine
