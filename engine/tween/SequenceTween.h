#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks, itself a tween (with its own delay, loops, ease and
// callbacks; its default ease is Linear). Tweens put in it leave the manager and follow the
// sequence's clock, whatever their own time setting; they start when the playhead reaches them.
// Callbacks fire whenever the playhead passes them, in either direction.
class SequenceTween final : public Tween {
public:
    SequenceTween();

    // Each ignores a tween that is killed, already in a sequence, or this sequence.
    void Append(std::shared_ptr<Tween> tween);
    // Starts together with the tween appended, joined or inserted last.
    void Join(std::shared_ptr<Tween> tween);
    void Insert(double at, std::shared_ptr<Tween> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    void Kill() override;

private:
    struct Entry {
        double at;
        double end;                    // at + the tween's extent
        std::shared_ptr<Tween> tween;  // or
        std::function<void()> callback;
        bool reached = false;  // the playhead has been at or past `at`
        double local = 0.0;    // the tween's clock when last shown
    };

    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Add(Entry entry);
    void Render(int loop, float eased) override;
    // Shows every entry moving from `from` to `to` on the sequence's own time line.
    void Sweep(double from, double to, bool fireCallbacks);
    void Visit(std::size_t index, double from, double to, bool fireCallbacks);
    bool Forward(int loop) const;

    std::vector<Entry> entries_;  // in order of `at`, ties in the order added
    bool sorted_ = true;
    double lastTweenAt_ = 0.0;
    int shownLoop_ = 0;
    double shownTime_ = -1.0;  // before the start, so entries at 0 are passed on the first frame
};

}  // namespace engine
