/*
 * Keeps the scene's tweens in one list and steps them in AfterUpdate. Add only appends, and the
 * kill calls act on the tweens, not on the list. Entries leave only in the sweep ending
 * AfterUpdate, so indexes hold while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

void TweenManager::Add(std::shared_ptr<Tween> tween) { entries_.push_back({std::move(tween), Time::frameCount()}); }

void TweenManager::Kill(const void* target) {
    if (!target) return;
    for (const Entry& e : entries_) {
        if (e.tween->target() == target && !e.tween->nested()) e.tween->Kill();
    }
}

void TweenManager::KillAll() {
    for (const Entry& e : entries_) {
        if (!e.tween->nested()) e.tween->Kill();
    }
}

std::size_t TweenManager::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.tween->killed() && !e.tween->nested();
    }));
}

void TweenManager::AfterUpdate() {
    const std::int64_t frame = Time::frameCount();
    // Index loop over a growing list: callbacks may add tweens, which wait for the next frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].createdFrame == frame) continue;
        // A callback that adds a tween can reallocate entries_, so a reference to the entry could
        // dangle across Advance.
        Tween* tween = entries_[i].tween.get();  // kept alive by its entry until the erase below
        if (tween->killed() || tween->nested()) continue;
        if (!tween->TargetAlive()) {
            tween->Kill();
            continue;
        }
        tween->Advance(tween->unscaled() ? Time::unscaledDeltaTime() : Time::deltaTime());
        // The sweep drops only killed or nested tweens, so a finished one must be killed to leave
        // the list.
        if (tween->AtEnd()) tween->Kill();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.tween->killed() || e.tween->nested(); });
}

}  // namespace engine
