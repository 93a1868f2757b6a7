/*
 * Holds interleaved PCM that is either handed over complete or produced by a renderer on the first
 * samples() call. Both constructors refuse a bad channel count, while the lazy one takes the frame
 * count on trust until samples() compares it with what was rendered.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {
void CheckChannels(const std::string& name, int channels) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("audio clip '" + name + "': 1 or 2 channels");
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), frames_(0), samples_(std::move(samples)) {
    // Must run before the modulo below, which would divide by zero for 0 channels.
    CheckChannels(name_, channels_);
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
        throw std::invalid_argument("audio clip '" + name_ + "': samples do not fill whole frames");
    }
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
}

AudioClip::AudioClip(std::string name, int channels, std::size_t frames, Renderer render)
    : name_(std::move(name)), channels_(channels), frames_(frames), render_(std::move(render)) {
    CheckChannels(name_, channels_);
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (render_) {
        // Empties render_ before calling it, so later calls go straight to the stored samples.
        samples_ = std::exchange(render_, nullptr)();
        // Sources have been timing the clip by its promised length all along.
        if (samples_.size() != frames_ * static_cast<std::size_t>(channels_)) {
            throw std::logic_error("audio clip '" + name_ + "': rendered to another length than promised");
        }
    }
    return samples_;
}

}  // namespace engine
