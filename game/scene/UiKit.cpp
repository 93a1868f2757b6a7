/*
 * Small building blocks from which the scene builders assemble their interface. Node and Fill
 * create an object with its rectangle, the Add functions put graphics on an object that already
 * exists, and TextButton and Veil combine the two. Canvas makes the root that the others are hung
 * under. Everything is returned by reference, so callers go on configuring the result or add their
 * handlers to it.
 */
#include "game/scene/UiKit.h"

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::UiKit {

engine::GameObject& Node(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = scene.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, `position` is the gap between the matching points of child and
    // parent: at kTopRight, {-20, -30} puts the child's top-right corner 20 left of and 30 below
    // the parent's.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::GameObject& Fill(engine::Scene& scene, engine::Transform& parent, std::string name) {
    engine::GameObject& object = scene.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors sit on opposite corners of the parent, so the size here is a difference from the
    // parent's size, and zero means exactly as big.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

engine::Image& AddImage(engine::GameObject& object, std::string sprite, engine::Color color, bool raycastTarget) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    // Off unless the caller asks for it, so decoration does not catch taps meant for what lies
    // behind it.
    image.SetRaycastTarget(raycastTarget);
    return image;
}

engine::Label& AddLabel(engine::GameObject& object, std::string text, float fontSize, engine::Color color) {
    auto& label = object.AddComponent<engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetBold(true);
    return label;
}

engine::Button& AddButton(engine::GameObject& object, std::string sprite, engine::Color color) {
    // The image is made a raycast target because the button needs a graphic on its object that
    // taps can hit.
    AddImage(object, std::move(sprite), color, true);
    return object.AddComponent<engine::Button>();
}

engine::Button& TextButton(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, std::string caption, engine::Color color) {
    engine::GameObject& object = Node(scene, parent, std::move(name), anchor, position, size);
    engine::Button& button = AddButton(object, std::string(engine::Sprites::kRoundedPanel), color);
    // The caption gets a child object of its own, stretched over the button, and its font follows
    // the button's height: 110 high gives 49.5.
    AddLabel(Fill(scene, object.transform(), "Caption"), std::move(caption), size.y * 0.45f, engine::Color{1.0f});
    return button;
}

// Covers `parent`, not the screen as such, so it is only full-screen under a parent that is.
engine::Button& Veil(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Color color) {
    return AddButton(Fill(scene, parent, std::move(name)), std::string(engine::Sprites::kWhite), color);
}

engine::GameObject& Canvas(engine::Scene& scene, std::string name, int sortingOrder) {
    // No parent is passed, so the canvas becomes a root object of the scene.
    engine::GameObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<engine::RectTransform>();
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    // The whole 1080×1920 layout fits any window; a landscape one has room to spare at the sides.
    canvas.SetScaleMode(engine::Canvas::ScaleMode::Shrink);
    return object;
}

}  // namespace Korvane::UiKit
