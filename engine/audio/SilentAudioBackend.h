#pragma once
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing but remembers what would be playing, for headless runs and tests.
class SilentAudioBackend : public AudioBackend {
public:
    std::string_view name() const override { return "silent"; }

    Voice Start(const Playback& playback) override {
        voices_[++lastVoice_] = playback;
        return lastVoice_;
    }
    void SetVolume(Voice voice, float volume) override {
        if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
    }
    void Stop(Voice voice) override { voices_.erase(voice); }

    // What each voice would be playing, until it stops.
    const std::map<Voice, Playback>& voices() const { return voices_; }

private:
    std::map<Voice, Playback> voices_;
    Voice lastVoice_ = kNoVoice;
};

}  // namespace engine
