#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace Korvane {

// The slide-in settings panel: switches for music, sounds, vibration, reduced motion and the tier
// marks on the cubes, stored at once, each showing its setting by an on-mark, and a reset of all
// progress that asks first. While it is open the board is paused and a tap beside the panel closes it.
class SettingsPanel : public engine::Behaviour {
public:
    // Set in the scene: the on-marks, shown while their setting is on.
    engine::Ref<engine::Image> imageMusic;
    engine::Ref<engine::Image> imageSounds;
    engine::Ref<engine::Image> imageVibra;
    engine::Ref<engine::Image> imageReduceMotion;
    engine::Ref<engine::Image> imageTierMarks;
    engine::Ref<engine::GameObject> closeArea;      // around the panel, shown while it is open
    engine::Ref<engine::GameObject> resetQuestion;  // "Reset all progress?" with its answers
    std::function<void()> resetProgress;            // what a yes to the question does

    engine::Ref<engine::Animator> anim;
    // Takes the pointer only while the panel is not resting off the screen in the animator's
    // "Hidden" state, so a tap looks through none of the panel's rows while it is put away.
    engine::Ref<engine::CanvasGroup> group;
    bool isActive = false;  // the panel is shown
    bool isTouch = false;   // a switch happened less than half a second ago

    // Opens or closes the panel; ignored for half a second after the last time.
    void Switch();
    void Open();
    void Close();
    // Steps back out of what is open, the question before the panel; false when both are closed.
    bool Back();
    void AskReset();
    // Either answer puts the question away; a yes also closes the panel and wipes all progress.
    void AnswerReset(bool reset);
    // A press (false) flips the setting and stores it; true only shows it.
    void MusicButton(bool firstActivation);
    void SoundsButton(bool firstActivation);
    void VibraButton(bool firstActivation);
    void ReduceMotionButton(bool firstActivation);
    void TierMarksButton(bool firstActivation);
    void Show();
    void Hide();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine TouchGuard();

    bool pausedBoard = false;  // the panel paused a running board and resumes it when it hides
};

}  // namespace Korvane
