#pragma once

namespace engine {

class Component;
class GameObject;

// An engine system that lives in the scene (physics world, routines, tweens, input, ...).
// The scene calls its hooks at fixed points of the frame, lowest order first.
class Service {
public:
    virtual ~Service() = default;
    virtual int order() const { return 0; }

    virtual void BeginFrame() {}   // input and pointer events, before pending Starts
    virtual void FixedStep() {}    // after FixedUpdate, once per fixed step
    virtual void AfterUpdate() {}  // routines, then tweens
    virtual void EndFrame() {}     // after deferred destroys

    virtual void OnObjectDeactivated(GameObject& /*object*/) {}
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    virtual void OnComponentDestroyed(Component& /*component*/) {}
    virtual void OnLayerChanged(GameObject& /*object*/) {}
};

}  // namespace engine
