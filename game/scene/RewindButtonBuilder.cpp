/*
 * Builds the rewind button, its price label and a full-screen flash, then hands them all to a
 * RewindController. No click handler is added here: the controller receives the button component
 * itself.
 */
#include "game/scene/RewindButtonBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/PandorasBoxSpawner.h"
#include "game/rewind/RewindController.h"
#include "game/scene/UiIcons.h"
#include "game/scene/UiKit.h"

namespace Korvane {
namespace {

using engine::GameObject;

using namespace UiKit::Anchors;
const engine::Color kRewindColor = engine::ColorFromHex(0x7B5CFF);
const engine::Color kFlashColor = engine::ColorFromHex(0xD8E6FF);

}  // namespace

RewindController& BuildRewind(engine::Transform& hud) {
    engine::Scene& scene = hud.gameObject().scene();
    GameObject& flash = UiKit::Fill(scene, hud, "RewindFlash");
    UiKit::AddImage(flash, std::string(engine::Sprites::kWhite), kFlashColor);
    flash.SetActive(false);

    // The settings gear ends at -56 - 112 = -168, so a top of -190 leaves a gap of 22 under it.
    GameObject& button = UiKit::Node(scene, hud, "RewindButton", kTopRight, {-30.0f, -190.0f}, {132.0f, 160.0f});
    engine::Button& press = UiKit::AddButton(button, std::string(engine::Sprites::kRoundedPanel), kRewindColor);
    GameObject& icon = UiKit::Node(scene, button.transform(), "Icon", kTopCentre, {0.0f, -14.0f}, {84.0f, 84.0f});
    UiKit::AddImage(icon, std::string(UiIcons::kReset), engine::Color{1.0f});
    GameObject& price = UiKit::Node(scene, button.transform(), "Price", kBottomCentre, {0.0f, 10.0f}, {128.0f, 52.0f});
    engine::Label& priceLabel = UiKit::AddLabel(price, "FREE", 38.0f, engine::Color{1.0f});

    // The controller gets an object of its own outside the hud, so switching off the button or the
    // flash does not switch off the controller.
    auto& rewind = scene.CreateObject("Rewind").AddComponent<RewindController>();
    rewind.button = button;
    rewind.press = press;
    rewind.priceLabel = priceLabel;
    rewind.effect = flash;
    // The spawner is looked up by name once, so it must be in the scene before this runs;
    // otherwise boxes keeps its default.
    if (GameObject* spawner = scene.Find("PandorasBoxSpawner")) rewind.boxes = spawner->GetComponent<PandorasBoxSpawner>();
    return rewind;
}

}  // namespace Korvane
