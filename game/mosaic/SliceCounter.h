#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Label;
class Transform;
}  // namespace engine

namespace Korvane {

// Collects merge points towards the next mosaic piece; when full it waits a moment, starts
// again from zero and reports the earned piece. While the picture has every piece it misses
// earned, it banks the points, up to one piece, for the next picture.
class SliceCounter : public engine::Behaviour {
public:
    static constexpr float kFillSeconds = 0.2f;
    static constexpr float kCompletedDelay = 0.2f;

    // Set in the scene.
    engine::Ref<engine::Transform> rootSliceCounter;
    engine::Ref<engine::Image> uiBackground;
    std::array<engine::Ref<engine::Image>, 2> uiIlluminations;
    engine::Ref<engine::Image> uiIndicator;
    engine::Ref<engine::Label> uiTextIndicator;

    int Counter() const { return counter; }
    int MaxValue() const { return maxValue; }
    bool IsFull() const { return isCompleted; }

    void InitializeCounter(int pricePiece);
    // The points a stored game had collected; a full counter goes on to earn its piece.
    void RestoreCounter(int value);
    void Show();
    void Hide();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Changed(int value);
    bool IsBanking() const;
    void Pulse();
    // No points, no fill, not complete.
    void Empty();
    void UpdateIndicator();
    void UpdateText();
    void SetShown(bool shown);
    engine::Routine Completed(float delay);

    int maxValue = 0;
    int counter = 0;
    float currentFillAmount = 0.0f;
    float fillAmount = 0.0f;
    bool isCompleted = false;
    bool isShown = true;
    engine::Sequence mySequence;
    engine::TweenHandle tweenFillAmount;
    engine::RoutineHandle completedRoutine;
};

}  // namespace Korvane
