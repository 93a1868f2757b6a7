#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Scene;
class Button;
class Image;
class Label;
class Transform;
}  // namespace engine

namespace Korvane::UiKit {

// The look the cards share: the settings panel, the pause menu, the questions.
inline const engine::Color kCardColor = engine::ColorFromHex(0xFFF6E9);
inline const engine::Color kCardHeaderColor = engine::ColorFromHex(0xFF8A3D);
inline const engine::Color kVeilColor{0.02f, 0.04f, 0.12f, 0.6f};  // over a paused board

// Anchor points of a parent's rectangle, from its bottom-left corner (0, 0) to its top-right (1, 1).
namespace Anchors {
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTopCentre{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottomCentre{0.5f, 0.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
}  // namespace Anchors

// A UI object under `parent`, laid out in the 1080×1920 reference canvas: anchored at `anchor`
// (both anchors at one point) with its pivot there too, moved by `position`, `size` big.
engine::GameObject& Node(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size);
// Stretched over the whole parent.
engine::GameObject& Fill(engine::Scene& scene, engine::Transform& parent, std::string name);

engine::Image& AddImage(engine::GameObject& object, std::string sprite, engine::Color color, bool raycastTarget = false);
engine::Label& AddLabel(engine::GameObject& object, std::string text, float fontSize, engine::Color color);
// A pressable rounded panel of `color` on `object`.
engine::Button& AddButton(engine::GameObject& object, std::string sprite, engine::Color color);
// A rounded button under `parent` with a white caption.
engine::Button& TextButton(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, std::string caption, engine::Color color);
// A full-screen tint under `parent` that takes every tap not meant for what lies above it.
engine::Button& Veil(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Color color);

// The screen-space canvas every UI object hangs under.
engine::GameObject& Canvas(engine::Scene& scene, std::string name, int sortingOrder);

}  // namespace Korvane::UiKit
