#pragma once
// Small fixtures shared by the engine core and routine tests: a scene run on the virtual clock,
// and a behaviour that writes its hooks to a log.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/support/VirtualClock.h"

namespace engine::testing {

using HookLog = std::vector<std::string>;

// A scene with its own virtual clock.
struct SceneDriver {
    Scene scene;
    testsupport::VirtualClock clock{scene};

    // Frames of `delta` unscaled seconds; the real clock advances by the same amount.
    void Run(int frames, double delta = testsupport::VirtualClock::kFrame) { clock.RunFrames(frames, delta); }
};

// Writes "label.Hook" for every life-cycle hook; optional callbacks let a test act inside a hook.
class Probe : public Behaviour {
public:
    Probe(HookLog& log, std::string name) : label(std::move(name)), log_(&log) {}

    std::string label;
    std::function<void(Probe&)> onStart, onFixedUpdate, onUpdate, onLateUpdate;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Act("Start", onStart); }
    void FixedUpdate() override { Act("FixedUpdate", onFixedUpdate); }
    void Update() override { Act("Update", onUpdate); }
    void LateUpdate() override { Act("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { log_->push_back(label + "." + hook); }
    void Act(const char* hook, const std::function<void(Probe&)>& action) {
        Note(hook);
        if (action) action(*this);
    }

    HookLog* log_;
};

}  // namespace engine::testing
