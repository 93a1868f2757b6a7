/*
 * Keeps the playback state and clock of one source, which is registered with its scene's
 * AudioSystem from Play until Stop. The system moves the clock through Advance, which wraps a loop
 * or stops a finished clip.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
constexpr float kLowestPitch = 0.01f;
}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (playing_) system_->ApplyVolume(*this);
}

void AudioSource::SetPitch(float pitch) { pitch_ = std::max(pitch, kLowestPitch); }

void AudioSource::Play() {
    Stop();
    if (!clip_ || !isActiveAndEnabled()) return;
    playing_ = true;
    time_ = 0.0;
    // Copied because the backend gets these values once, at Start; a later SetLoop or SetPitch
    // must not pull the clock away from the voice.
    playingLoop_ = loop_;
    playingPitch_ = pitch_;
    system_ = &gameObject().scene().GetService<AudioSystem>();
    system_->Start(*this);
}

void AudioSource::Stop() {
    if (!playing_) return;
    system_->Stop(*this);
    playing_ = false;
    time_ = 0.0;
    system_ = nullptr;
}

void AudioSource::Advance(double seconds) {
    const double length = clip_->length();
    time_ += seconds * playingPitch_;
    if (time_ < length) return;
    if (playingLoop_ && length > 0.0) {
        // Keeps the overshoot: 2.1 s into a 2 s loop becomes 0.1 s.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

}  // namespace engine
