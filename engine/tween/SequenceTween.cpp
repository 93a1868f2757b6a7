#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <utility>

namespace engine {

SequenceTween::SequenceTween() : Tween(0.0f) { SetEase(Ease::Linear, DefaultShape(Ease::Linear)); }

bool SequenceTween::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this || tween->killed() || tween->nested()) return false;
    tween->MarkNested();
    return true;
}

void SequenceTween::Append(std::shared_ptr<Tween> tween) { Insert(duration(), std::move(tween)); }

void SequenceTween::Join(std::shared_ptr<Tween> tween) { Insert(lastTweenAt_, std::move(tween)); }

void SequenceTween::Insert(double at, std::shared_ptr<Tween> tween) {
    if (!Adopt(tween)) return;
    lastTweenAt_ = std::max(at, 0.0);
    const double end = lastTweenAt_ + tween->extent();
    Add({lastTweenAt_, end, std::move(tween), {}});
}

void SequenceTween::AppendInterval(double seconds) { SetDuration(duration() + std::max(seconds, 0.0)); }

void SequenceTween::AppendCallback(std::function<void()> callback) { InsertCallback(duration(), std::move(callback)); }

void SequenceTween::InsertCallback(double at, std::function<void()> callback) {
    const double time = std::max(at, 0.0);
    Add({time, time, nullptr, std::move(callback)});
}

void SequenceTween::Add(Entry entry) {
    SetDuration(std::max(duration(), entry.end));
    sorted_ = sorted_ && (entries_.empty() || entries_.back().at <= entry.at);
    entries_.push_back(std::move(entry));
}

void SequenceTween::Kill() {
    Tween::Kill();
    for (const Entry& e : entries_) {
        if (e.tween) e.tween->Kill();
    }
}

bool SequenceTween::Forward(int loop) const { return loopType() != LoopType::Yoyo || loop % 2 == 0; }

void SequenceTween::Render(int loop, float eased) {
    if (!sorted_) {
        std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
        sorted_ = true;
    }
    const double length = duration();
    // Loops passed over since the last frame are played out to their edge, so their callbacks
    // fire and a restart puts every tween back to its start before the next loop.
    while (shownLoop_ != loop && !killed()) {
        const bool up = shownLoop_ < loop;
        const double leaving = Forward(shownLoop_) == up ? length : 0.0;
        Sweep(shownTime_, leaving, true);
        shownLoop_ += up ? 1 : -1;
        const double entering = Forward(shownLoop_) == up ? 0.0 : length;
        if (entering != leaving) Sweep(leaving, entering, false);
        shownTime_ = entering;
    }
    const double time = std::clamp(static_cast<double>(eased) * length, 0.0, length);
    if (!killed()) Sweep(shownTime_, time, true);
    shownTime_ = time;
}

void SequenceTween::Sweep(double from, double to, bool fireCallbacks) {
    // Entries added by a callback during the sweep wait for the next frame.
    const std::size_t count = entries_.size();
    if (to >= from) {
        for (std::size_t i = 0; i < count && !killed(); ++i) Visit(i, from, to, fireCallbacks);
    } else {
        for (std::size_t i = count; i-- > 0 && !killed();) Visit(i, from, to, fireCallbacks);
    }
}

void SequenceTween::Visit(std::size_t index, double from, double to, bool fireCallbacks) {
    // Copies are taken before calling out: a callback may add entries and move the vector.
    Entry& entry = entries_[index];
    if (entry.callback) {
        const bool passed = to >= from ? (from < entry.at && entry.at <= to) : (to <= entry.at && entry.at < from);
        if (fireCallbacks && passed) {
            const auto callback = entry.callback;
            callback();
        }
        return;
    }
    if (!entry.reached && to < entry.at) return;
    // At or past its end the tween gets its extent exactly, so it always ends.
    const double local = to >= entry.end ? entry.tween->extent() : std::clamp(to - entry.at, 0.0, entry.tween->extent());
    if (entry.reached && local == entry.local) return;
    entry.reached = true;
    entry.local = local;
    const auto tween = entry.tween;
    tween->GoTo(local);
}

}  // namespace engine
