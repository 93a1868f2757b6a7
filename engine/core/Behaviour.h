#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

struct Collision;
class Collider;
struct PointerEventData;
class Routine;
class RoutineHandle;

// A component with a life cycle. Hooks are called by the scene in the frame order of the engine:
// Awake and OnEnable when the object is made (before Instantiate returns), Start before the
// first Update, OnDisable and OnDestroy when it goes away.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines run on this behaviour and die with it (destroyed or deactivated).
    RoutineHandle StartRoutine(Routine&& routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The scene stops calling a behaviour that leaves one of these as it is (the default marks
    // it), so an override must not call it.
    virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
    virtual void Update() { idleHooks_ |= kIdleUpdate; }
    virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // Comes every step while touching: the physics world stops calling a behaviour that leaves
    // it as it is (this default marks it), so an override must not call it.
    virtual void OnCollisionStay(const Collision& /*collision*/) { handlesCollisionStay_ = false; }
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnPointerDown(const PointerEventData& /*data*/) {}
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
    // The pointer system looks for what is under a free pointer only while the object there
    // listens: these defaults mark a behaviour as not listening.
    virtual void OnPointerEnter(const PointerEventData& /*data*/) { handlesPointerHover_ = false; }
    virtual void OnPointerExit(const PointerEventData& /*data*/) { handlesPointerHover_ = false; }
    // Drag notifications of UI panels (pointer moved while pressed on this element).
    virtual void OnDrag(const PointerEventData& /*data*/) {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool handlesCollisionStay() const { return handlesCollisionStay_; }
    bool handlesPointerHover() const { return handlesPointerHover_; }

    static constexpr unsigned kIdleFixedUpdate = 1u, kIdleUpdate = 2u, kIdleLateUpdate = 4u;
    // The frame hooks this behaviour was found to leave as they are.
    unsigned idleHooks() const { return idleHooks_; }

private:
    friend class GameObject;
    friend class Scene;
    std::uint64_t serial_ = 0;  // joining order in its scene
    unsigned idleHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    // The object's activeInHierarchy, kept here by the object so the frame's hook walks need
    // not visit it for each behaviour.
    bool objectActive_ = true;
    bool handlesCollisionStay_ = true;  // until the default handler runs
    bool handlesPointerHover_ = true;   // likewise
};

}  // namespace engine
