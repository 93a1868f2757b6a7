#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Korvane {

// The slide-in settings panel: switches for music, sounds and vibration that are stored at once,
// each showing its setting by an on-mark.
class SettingsPanel : public engine::Behaviour {
public:
    // Set in the scene: the on-marks, shown while their setting is on.
    engine::Ref<engine::Image> imageMusic;
    engine::Ref<engine::Image> imageSounds;
    engine::Ref<engine::Image> imageVibra;

    engine::Ref<engine::Animator> anim;
    bool isActive = false;  // the panel is shown
    bool isTouch = false;   // a switch happened less than half a second ago

    // Opens or closes the panel; ignored for half a second after the last time.
    void Switch();
    void Close();
    // A press (false) flips the setting and stores it; true only shows it.
    void MusicButton(bool firstActivation);
    void SoundsButton(bool firstActivation);
    void VibraButton(bool firstActivation);
    void Show();
    void Hide();

    void Awake() override;
    void Start() override;

private:
    engine::Routine TouchGuard();
};

}  // namespace Korvane
