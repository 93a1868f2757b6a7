#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/tween/Tween.h"

namespace engine {

class Scene;

// Plays every tween of the scene, after Update and the routines.
// A tween made during a frame starts counting on the next frame: its first step is that frame's
// delta, so no tween moves in the frame it was made, and a 1 s tween made in an Update ends
// 60 frames later at 60 frames per second.
class TweenManager : public Service {
public:
    explicit TweenManager(Scene&) {}
    int order() const override { return 10; }

    void Add(std::shared_ptr<Tween> tween);
    // Kills the tweens playing on their own (not those inside a sequence) whose target is
    // `target`; a null target matches nothing.
    void Kill(const void* target);
    void KillAll();
    // Tweens playing on their own, not yet dropped.
    std::size_t Count() const;

    void AfterUpdate() override;

private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        std::int64_t createdFrame;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
