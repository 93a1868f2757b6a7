#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: 16-bit PCM at 44.1 kHz, mono or stereo (interleaved left, right). A clip
// may be made before its samples: they are rendered the first time they are asked for, so that
// a clip that is never heard (a silent run) costs only its length.
class AudioClip {
public:
    static constexpr int kFrequency = 44100;
    using Renderer = std::function<std::vector<std::int16_t>()>;

    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);
    // `render` must give exactly `frames` frames.
    AudioClip(std::string name, int channels, std::size_t frames, Renderer render);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return kFrequency; }
    // Sample frames: one sample per channel each.
    std::size_t frames() const { return frames_; }
    // Seconds at normal pitch.
    float length() const { return static_cast<float>(frames()) / kFrequency; }
    const std::vector<std::int16_t>& samples() const;
    bool rendered() const { return !render_; }

private:
    std::string name_;
    int channels_;
    std::size_t frames_;
    mutable Renderer render_;
    mutable std::vector<std::int16_t> samples_;
};

}  // namespace engine
