#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Scene;

// Turns the frame's pointer events into the pointer hooks of behaviours. The target under the
// pointer is the topmost user-interface element that takes pointer input, else the nearest
// collider on the main camera's ray. A press goes to the target under it; the release goes to
// the object pressed wherever the pointer is, and a click follows when it is released over that
// same object; moves while pressed are drags of it; enter and exit follow the target under the
// pointer as it moves. Every active and enabled behaviour of the object gets the hook.
//
// What is under the pointer is looked up once per frame and position, at the frame's last move
// (or at a press or release). While no button is down and the object under the pointer does not
// listen for enter and exit, moves look nothing up, as a finger hovers over nothing; the next
// press finds its target.
class PointerEventSystem : public Service {
public:
    static constexpr float kMaxRayDistance = 1000.0f;
    static constexpr int kIgnoreRaycastLayer = 2;

    explicit PointerEventSystem(Scene& scene) : scene_(scene) {}
    int order() const override { return -10; }
    void BeginFrame() override;

    // Finds the user-interface element under a screen point; the user interface installs it.
    using Raycaster = std::function<GameObject*(Vector2 screenPoint)>;
    void SetUiRaycaster(Raycaster raycaster) { uiRaycaster_ = std::move(raycaster); }

    GameObject* ObjectAt(Vector2 screenPoint) const;
    GameObject* hovered() const { return hovered_.get(); }
    GameObject* pressed(PointerButton button = PointerButton::Left) const;

private:
    struct Press {
        Ref<GameObject> object;
        Vector2 position{0.0f};
        bool held = false;
    };
    Press& PressOf(PointerButton button) { return presses_[static_cast<std::size_t>(button)]; }
    PointerEventData Data(PointerButton button) const;
    void MoveTo(Vector2 position, bool lastOfFrame);
    // The target at the pointer's position: at most one lookup per frame and position.
    GameObject* TargetHere();
    void Hover(GameObject* target);
    bool AnyHeld() const;
    void Down(PointerButton button);
    void Up(PointerButton button);

    Scene& scene_;
    Raycaster uiRaycaster_;
    Vector2 position_{0.0f};
    Vector2 delta_{0.0f};
    Ref<GameObject> hovered_;
    struct Lookup {
        std::int64_t frame = -1;
        Vector2 position{0.0f};
        Ref<GameObject> target;
    } lookup_;
    std::array<Press, static_cast<std::size_t>(PointerButton::Count)> presses_;
};

}  // namespace engine
