#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Korvane {

class PauseMenu;

// The pause menu's statistics card, hidden until the menu opens it.
engine::GameObject& BuildStatisticsCard(engine::Transform& parent, PauseMenu& menu);

}  // namespace Korvane
