#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Service.h"

namespace engine {

class AudioSource;
class Scene;

// Owns the backend and runs the playback clocks of the playing sources, once per frame on
// unscaled time. Silent until the app picks a backend.
class AudioSystem : public Service {
public:
    explicit AudioSystem(Scene& scene);
    ~AudioSystem() override;

    // Switching stops every playing source.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    // The sound device if there is one, else silence (and a warning, once per run).
    void UseDevice();
    AudioBackend& backend() const { return *backend_; }
    // Silences everything while the app is away (its window unfocused), whatever the game's own mute.
    void SetAway(bool away);

    void BeginFrame() override;

private:
    friend class AudioSource;
    friend class AudioListener;
    void Start(AudioSource& source);
    void Stop(AudioSource& source);
    void ApplyVolume(AudioSource& source);
    float Heard(const AudioSource& source) const;
    void SetListener(float volume, bool mute);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> playing_;
    float listenerVolume_ = 1.0f;
    bool listenerMute_ = false;
    bool away_ = false;
};

}  // namespace engine
