/*
 * Builds the mosaic's info card as a tree: a veil, a panel on it, and on the panel a header, a
 * description, a progress line and a hint. The title, description and progress start empty and are
 * handed to a MosaicInfoCard component, which the controller receives for later use. A click on
 * the veil calls the component's Hide.
 */
#include "game/scene/MosaicInfoCardBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/render/Sprite.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicInfoCard.h"
#include "game/scene/UiKit.h"

namespace Korvane {
namespace {

using namespace UiKit::Anchors;
const engine::Color kInk = engine::ColorFromHex(0x2E3F73);

}  // namespace

void BuildMosaicInfoCard(engine::Scene& scene, engine::Transform& menu, MosaicController& controller) {
    // The veil takes the tap that closes the card, on the card as beside it.
    engine::Button& veil = UiKit::Veil(scene, menu, "MosaicInfo", engine::Color{0.0f, 0.0f, 0.0f, 0.45f});
    engine::GameObject& card = UiKit::Node(scene, veil.transform(), "Card", kCentre, {0.0f, 0.0f}, {820.0f, 560.0f});
    UiKit::AddImage(card, std::string(engine::Sprites::kRoundedPanel), UiKit::kCardColor);
    engine::GameObject& header = UiKit::Node(scene, card.transform(), "Header", kTopCentre, {0.0f, -16.0f}, {788.0f, 110.0f});
    UiKit::AddImage(header, std::string(engine::Sprites::kRoundedPanel), UiKit::kCardHeaderColor);
    engine::GameObject& titleText = UiKit::Node(scene, header.transform(), "Title", kCentre, {0.0f, 0.0f}, {740.0f, 96.0f});
    engine::Label& title = UiKit::AddLabel(titleText, "", 60.0f, engine::Color{1.0f});
    title.SetShrinkToFit(true);

    // Offsets go down from the panel's top edge. Taking a node to hang by its anchor, the
    // description fills 150 to 330, the progress 340 to 450 and the hint 476 to 536 of the 560, so
    // a taller text box needs the ones below it moved.
    engine::GameObject& aboutText = UiKit::Node(scene, card.transform(), "Description", kTopCentre, {0.0f, -150.0f}, {740.0f, 180.0f});
    engine::Label& about = UiKit::AddLabel(aboutText, "", 40.0f, kInk);
    about.SetBold(false);
    about.SetWrap(true);
    about.SetShrinkToFit(true);
    engine::GameObject& progressText = UiKit::Node(scene, card.transform(), "Progress", kTopCentre, {0.0f, -340.0f}, {740.0f, 110.0f});
    engine::Label& progress = UiKit::AddLabel(progressText, "", 38.0f, kInk);
    progress.SetShrinkToFit(true);
    engine::GameObject& hintText = UiKit::Node(scene, card.transform(), "Hint", kBottomCentre, {0.0f, 24.0f}, {740.0f, 60.0f});
    UiKit::AddLabel(hintText, "Tap to close", 30.0f, engine::Color{kInk.r, kInk.g, kInk.b, 0.6f}).SetBold(false);

    auto& component = veil.gameObject().AddComponent<MosaicInfoCard>();
    // This is the veil's object and not the panel, so switching the card on or off takes the
    // dimming and the tap area with it.
    component.card = veil.gameObject();
    component.title = title;
    component.description = about;
    component.progress = progress;
    veil.onClick.Add(&component, &MosaicInfoCard::Hide);
    veil.gameObject().SetActive(false);
    controller.infoCard = component;
}

}  // namespace Korvane
