#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time. Its playback clock runs on unscaled frame time whatever the backend,
// so a clip that is not looping stops being played once its length has passed.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    // 0..1; heard at once.
    void SetVolume(float volume);
    // Loop and pitch take effect at the next Play.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float pitch() const { return pitch_; }
    // Speed and pitch together; kept above zero so a clip always ends.
    void SetPitch(float pitch);

    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }

    // From the start of the clip; nothing without a clip or while inactive or disabled.
    void Play();
    void Stop();

    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;
    // `seconds` of unscaled time have passed while playing.
    void Advance(double seconds);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    float pitch_ = 1.0f;

    bool playing_ = false;
    double time_ = 0.0;
    bool playingLoop_ = false;
    float playingPitch_ = 1.0f;
    AudioSystem* system_ = nullptr;  // while playing
    AudioBackend::Voice voice_ = AudioBackend::kNoVoice;
};

}  // namespace engine
