#pragma once
#include <span>

namespace engine {

// Keeps a busy mix under full scale without the crackle of clipping: the gain drops at once to
// what the loudest sample of a frame allows and creeps back up over the release time, all
// channels of a frame sharing one gain so the stereo image holds.
class Limiter {
public:
    Limiter(float ceiling, float releaseSeconds, int frequency);

    // Interleaved samples with `channels` per frame, in place.
    void Process(std::span<float> samples, int channels);
    float gain() const { return gain_; }

private:
    float ceiling_;
    float recovery_;  // gain regained per frame, as a share of what is missing to 1
    float gain_ = 1.0f;
};

}  // namespace engine
