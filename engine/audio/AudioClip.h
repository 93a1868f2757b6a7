#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: 16-bit PCM at 44.1 kHz, mono or stereo (interleaved left, right).
class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return kFrequency; }
    // Sample frames: one sample per channel each.
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds at normal pitch.
    float length() const { return static_cast<float>(frames()) / kFrequency; }
    const std::vector<std::int16_t>& samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
