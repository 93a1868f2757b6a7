#include "game/cubes/UprightLabels.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/cubes/CubeTexts.h"

namespace Korvane {
namespace {

// A quarter turn must read clearly better before the number turns, so it never flickers between two.
constexpr float kTurnMargin = 0.15f;

}  // namespace

void UprightLabels::LateUpdate() {
    if (engine::Application::isHeadless()) return;  // the labels are only ever seen
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !texts) return;
    // The camera's up in the space the labels are placed in.
    const engine::Vector3 up = glm::inverse(transform().rotation()) * camera->transform().up();
    // Turning is settled after one pass: a second pass for the same up turns nothing.
    if (up == placedFor_ && Unchanged()) return;
    placedFor_ = up;
    placed_.clear();
    for (const auto& label : texts->texts) {
        placed_.push_back(label ? label->transform().localRotation() : engine::Quaternion{});
        if (!label) continue;
        engine::Transform& t = label->transform();
        const engine::Quaternion rotation = t.localRotation();
        const engine::Vector3 facing = rotation * engine::kForward;
        const engine::Vector3 current = rotation * engine::kUp;
        const engine::Vector3 side = glm::cross(facing, current);
        engine::Vector3 best = current;
        float bestAlong = glm::dot(current, up) + kTurnMargin;
        for (const engine::Vector3& candidate : std::array{side, -current, -side}) {
            if (const float along = glm::dot(candidate, up); along > bestAlong) {
                best = candidate;
                bestAlong = along;
            }
        }
        if (best != current) {
            t.SetLocalRotation(engine::LookRotation(facing, best));
            placed_.back() = t.localRotation();
        }
    }
}

bool UprightLabels::Unchanged() const {
    const auto& labels = texts->texts;
    if (labels.size() != placed_.size()) return false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const engine::Quaternion now = labels[i] ? labels[i]->transform().localRotation() : engine::Quaternion{};
        if (now != placed_[i]) return false;
    }
    return true;
}

}  // namespace Korvane
