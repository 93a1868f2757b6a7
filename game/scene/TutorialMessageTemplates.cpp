#include "game/scene/TutorialMessageTemplates.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/UiKit.h"
#include "game/tutorial/MessagesTutorial.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector2;

struct Message {
    const char* text;
    std::string_view icon;
};

constexpr Message kMessages[] = {
    {"Nice merge! Quick merges one after another raise the multiplier: more coins!", engine::Sprites::kCoin},
    {"Big cubes open a reward! The board is all yours now.", engine::Sprites::kStar},
};

using namespace UiKit::Anchors;
// Low on the screen, over the buttons under the board and clear of the mosaic button's column,
// whose tile is drawn over the interface: the cubes the tutorial wants moved next stay in sight
// while the card is read.
constexpr Vector2 kCardSize{760.0f, 290.0f};
constexpr Vector2 kCardPosition{140.0f, 150.0f};  // of its middle, from the bottom edge's middle
constexpr float kCardStartY = -1600.0f;            // it slides up from below the screen
constexpr float kBadgeSize = 110.0f;
constexpr float kBadgeX = -kCardSize.x * 0.5f + kBadgeSize * 0.5f + 20.0f;
constexpr float kTextX = kBadgeSize * 0.5f + 10.0f;  // right of the badge
constexpr float kTextWidth = kCardSize.x - kBadgeSize - 70.0f;

const engine::Color kCardColor = engine::ColorFromHex(0xFFF6E9);
const engine::Color kBadgeColor = engine::ColorFromHex(0xFF8A3D);
const engine::Color kInk = engine::ColorFromHex(0x3B4A7A);
const engine::Color kHintColor{0.23f, 0.29f, 0.48f, 0.6f};

// The card is the template's root, so it is laid out in place rather than made by UiKit::Node.
void LayOutCard(GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors(kBottomCentre, kBottomCentre);
    rect.SetSizeDelta(kCardSize);
    rect.SetAnchoredPosition(kCardPosition);
}

void BuildMessage(GameObject& root, const Message& message) {
    engine::Scene& scene = root.scene();
    root.SetName(kTutorialMessageName);
    LayOutCard(root);
    UiKit::AddImage(root, std::string(engine::Sprites::kRoundedPanel), kCardColor, true);
    root.AddComponent<engine::Button>();

    GameObject& badge = UiKit::Node(scene, root.transform(), "Badge", kCentre, {kBadgeX, 0.0f}, {kBadgeSize, kBadgeSize});
    UiKit::AddImage(badge, std::string(engine::Sprites::kCircle), kBadgeColor);
    GameObject& icon = UiKit::Node(scene, badge.transform(), "Icon", kCentre, {0.0f, 0.0f}, Vector2{kBadgeSize * 0.62f});
    UiKit::AddImage(icon, std::string(message.icon), engine::Color{1.0f});

    GameObject& text = UiKit::Node(scene, root.transform(), "Text", kCentre, {kTextX, 20.0f}, {kTextWidth, 220.0f});
    UiKit::AddLabel(text, message.text, 40.0f, kInk).SetWrap(true);
    GameObject& hint = UiKit::Node(scene, root.transform(), "Hint", kBottomCentre, {kTextX, 18.0f}, {kTextWidth, 40.0f});
    UiKit::AddLabel(hint, "TAP TO CONTINUE", 28.0f, kHintColor);

    root.AddComponent<MessagesTutorial>().startY = kCardStartY;
}

}  // namespace

std::vector<engine::Template<MessagesTutorial>> RegisterTutorialMessages() {
    std::vector<engine::Template<MessagesTutorial>> templates;
    int index = 0;
    for (const Message& message : kMessages) {
        // Registered names must differ; the root takes the common name when it is built.
        const std::string name = std::string(kTutorialMessageName) + std::to_string(++index);
        // The reference captured is to a table entry, not to the loop variable, so it still holds
        // when the card is built later. The template keeps a pointer to the registered prefab,
        // which therefore has to stay at its address.
        templates.push_back({&engine::Prefab::Register({name, [&message](GameObject& root) { BuildMessage(root, message); }})});
    }
    return templates;
}

}  // namespace Korvane
