/*
 * Builds the settings gear, the sliding settings panel with its five switches and reset button,
 * and the question asked before a reset. The widgets come first, then the SettingsPanel component,
 * which is given the marks and objects it has to change, and last the click handlers, which need
 * that component. The close area and the question belong to the hud and not to the panel, so they
 * cover the screen and do not move with the slide.
 */
#include "game/scene/SettingsPanelBuilder.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/GameController.h"
#include "game/scene/UiIcons.h"
#include "game/scene/UiKit.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/ui/SettingsPanel.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using When = engine::AnimatorTransition::When;

using namespace UiKit::Anchors;
// Wide enough that every setting's name, "Reduce motion" the longest, prints at one size.
constexpr Vector2 kPanelSize{700.0f, 900.0f};
constexpr float kSlideOut = 800.0f;  // far enough right to leave any screen

const engine::Color kButtonBack{0.05f, 0.08f, 0.2f, 0.45f};
const engine::Color kInk = engine::ColorFromHex(0x3B4A7A);
const engine::Color kTrackColor = engine::ColorFromHex(0xB8BED6);
const engine::Color kOnColor = engine::ColorFromHex(0x4CD964);
const engine::Color kResetColor = engine::ColorFromHex(0xFF5A5F);
const engine::Color kKeepColor = engine::ColorFromHex(0x4CD964);
const engine::Color kShade{0.02f, 0.04f, 0.12f, 0.35f};  // over the paused board


// A string_view does not turn into a std::string by itself, so the sprite names are converted here
// for the UiKit calls.
std::string Sprite(std::string_view name) { return std::string(name); }

void Icon(GameObject& parent, std::string_view sprite, Vector2 anchor, Vector2 position, float size, engine::Color color) {
    GameObject& icon = UiKit::Node(parent.scene(), parent.transform(), "Icon", anchor, position, {size, size});
    UiKit::AddImage(icon, Sprite(sprite), color);
}

// Carries the two parts of a row that BuildSettingsPanel wires up later. The pointers own nothing;
// the components belong to their scene objects.
struct Switch {
    engine::Button* button;
    engine::Image* mark;
};

// A row of the panel: icon, name and switch; the switch's on-mark covers its track while on.
Switch AddSwitchRow(GameObject& panel, const char* name, std::string_view icon, int row) {
    engine::Scene& scene = panel.scene();
    // Rows are 100 high and 120 apart, so row 0 starts at -150 and row 4 at -630, ending at -730.
    // The reset button's top is at -900 + 36 + 110 = -754, so a sixth row at -750 would run into
    // it.
    GameObject& line = UiKit::Node(scene, panel.transform(), name, kTopCentre, {0.0f, -150.0f - 120.0f * row}, {620.0f, 100.0f});
    Icon(line, icon, kLeft, {0.0f, 0.0f}, 84.0f, kInk);
    GameObject& text = UiKit::Node(scene, line.transform(), "Name", kLeft, {104.0f, 0.0f}, {350.0f, 80.0f});
    // The text box spans 104 to 454 of the 620 wide line and the switch starts at 620 - 160 = 460.
    // A longer name has to shrink, as there is no room to widen the box.
    engine::Label& label = UiKit::AddLabel(text, name, 44.0f, kInk);
    label.SetAlignment(engine::TextAlignment::Left);
    label.SetShrinkToFit(true);
    GameObject& toggle = UiKit::Node(scene, line.transform(), "Switch", kRight, {0.0f, 0.0f}, {160.0f, 80.0f});
    engine::Button& button = UiKit::AddButton(toggle, Sprite(UiIcons::kSwitchTrack), kTrackColor);
    GameObject& mark = UiKit::Fill(scene, toggle.transform(), "OnMark");
    return {&button, &UiKit::AddImage(mark, Sprite(UiIcons::kSwitchOn), kOnColor)};
}

// The keys are absolute local positions, not offsets, so the caller works out every pose from the
// panel's resting place.
engine::AnimationClip Slide(std::vector<engine::AnimationKey> keys) {
    engine::AnimationClip clip;
    clip.tracks.push_back({"", engine::AnimatedProperty::Position, std::move(keys)});
    return clip;
}

// The panel slides in from the right edge with a small overshoot and slides back out.
void AddSlide(engine::Animator& animator, Vector3 shown) {
    // At rest the panel's left edge is 700 + 40 = 740 from the right side of the screen, so a
    // shift of 800 takes it 60 past the edge. A panel wider than 760 would need a larger
    // kSlideOut.
    const Vector3 hidden = shown + Vector3{kSlideOut, 0.0f, 0.0f};
    const Vector3 overshoot = shown - Vector3{24.0f, 0.0f, 0.0f};
    animator.AddState("Hidden", Slide({{0.0f, hidden}}));
    // With a resting x of -350 the panel starts at 450, reaches -374 after 0.22 seconds and
    // settles at -350 by 0.32.
    animator.AddState("Showing", Slide({{0.0f, hidden}, {0.22f, overshoot}, {0.32f, shown}}));
    animator.AddState("Shown", Slide({{0.0f, shown}}));
    // Leaves with a short pull of 24 to the left before it runs out to the right.
    animator.AddState("Hiding", Slide({{0.0f, shown}, {0.08f, overshoot}, {0.28f, hidden}}));
    animator.AddTransition({"", "Showing", When::Trigger, Constants::ShowAnimName});
    animator.AddTransition({"", "Hiding", When::Trigger, Constants::HideAnimName});
    // Each moving clip ends on the very pose its resting state holds, so the change of state at
    // the clip's end causes no jump.
    animator.AddTransition({"Showing", "Shown", When::ClipEnd, ""});
    animator.AddTransition({"Hiding", "Hidden", When::ClipEnd, ""});
}

// A card in the middle of the screen over a veil: a tap on the veil is a no.
GameObject& BuildResetQuestion(engine::Transform& hud, SettingsPanel& settings) {
    engine::Scene& scene = hud.gameObject().scene();
    GameObject& root = UiKit::Fill(scene, hud, "ResetQuestion");
    // The veil, YES and NO all end in AnswerReset, and only YES passes true.
    UiKit::Veil(scene, root.transform(), "Veil", UiKit::kVeilColor).onClick.Add(&settings, [&settings] {
        settings.AnswerReset(false);
    });
    GameObject& card = UiKit::Node(scene, root.transform(), "Card", kCentre, {0.0f, 0.0f}, {760.0f, 520.0f});
    UiKit::AddImage(card, Sprite(engine::Sprites::kRoundedPanel), UiKit::kCardColor, true);
    GameObject& title = UiKit::Node(scene, card.transform(), "Title", kTopCentre, {0.0f, -60.0f}, {680.0f, 90.0f});
    UiKit::AddLabel(title, "Reset all progress?", 60.0f, kInk);
    GameObject& note = UiKit::Node(scene, card.transform(), "Note", kTopCentre, {0.0f, -170.0f}, {680.0f, 110.0f});
    UiKit::AddLabel(note, "Coins, records, the board and the mosaic pictures start over.", 34.0f, kInk).SetBold(false);
    // The buttons are 300 wide with centres at -175 and 175, which leaves 50 between them.
    UiKit::TextButton(scene, card.transform(), "Yes", kBottomCentre, {-175.0f, 50.0f}, {300.0f, 120.0f}, "YES", kResetColor)
        .onClick.Add(&settings, [&settings] { settings.AnswerReset(true); });
    UiKit::TextButton(scene, card.transform(), "No", kBottomCentre, {175.0f, 50.0f}, {300.0f, 120.0f}, "NO", kKeepColor)
        .onClick.Add(&settings, [&settings] { settings.AnswerReset(false); });
    // Starts hidden; SettingsPanel gets the returned root and with it the means to show the
    // question.
    root.SetActive(false);
    return root;
}

}  // namespace

SettingsPanel& BuildSettingsPanel(engine::Transform& hud) {
    // Comes before the first use of a UiIcons name below.
    UiIcons::RegisterUiIcons();
    engine::Scene& scene = hud.gameObject().scene();

    // Over the board while the panel is open: a tap anywhere beside the panel closes it. The gear
    // stays above it, so its second tap keeps its touch guard.
    engine::Button& closeArea = UiKit::Veil(scene, hud, "SettingsCloseArea", kShade);
    GameObject& gear = UiKit::Node(scene, hud, "SettingsButton", kTopRight, {-40.0f, -56.0f}, {112.0f, 112.0f});
    engine::Button& gearButton = UiKit::AddButton(gear, Sprite(engine::Sprites::kRoundedPanel), kButtonBack);
    Icon(gear, UiIcons::kGear, kCentre, {0.0f, 0.0f}, 76.0f, engine::Color{1.0f});

    // A slot of no size under the gear: the panel's slide is an offset from it on any screen.
    GameObject& slot = UiKit::Node(scene, hud, "SettingsSlot", kTopRight, {-40.0f, -196.0f}, {0.0f, 0.0f});
    // The slot is a single point, so going back by half the size puts the panel's centre at (-350,
    // -450) from it and the panel's top right corner on the slot.
    GameObject& panel = UiKit::Node(scene, slot.transform(), "SettingsPanel", kCentre, -kPanelSize * 0.5f, kPanelSize);
    UiKit::AddImage(panel, Sprite(engine::Sprites::kRoundedPanel), UiKit::kCardColor, true);
    GameObject& header = UiKit::Node(scene, panel.transform(), "Header", kTopCentre, {0.0f, -16.0f}, {668.0f, 96.0f});
    UiKit::AddImage(header, Sprite(engine::Sprites::kRoundedPanel), UiKit::kCardHeaderColor);
    GameObject& title = UiKit::Fill(scene, header.transform(), "Title");
    UiKit::AddLabel(title, "SETTINGS", 52.0f, engine::Color{1.0f});

    const Switch music = AddSwitchRow(panel, "Music", UiIcons::kMusic, 0);
    const Switch sounds = AddSwitchRow(panel, "Sounds", UiIcons::kSounds, 1);
    const Switch vibra = AddSwitchRow(panel, "Vibration", UiIcons::kVibra, 2);
    const Switch motion = AddSwitchRow(panel, "Reduce motion", UiIcons::kCalm, 3);
    const Switch marks = AddSwitchRow(panel, "Tier shapes", UiIcons::kShapes, 4);

    GameObject& reset = UiKit::Node(scene, panel.transform(), "ResetButton", kBottomCentre, {0.0f, 36.0f}, {620.0f, 110.0f});
    engine::Button& resetButton = UiKit::AddButton(reset, Sprite(engine::Sprites::kRoundedPanel), kResetColor);
    Icon(reset, UiIcons::kReset, kLeft, {28.0f, 0.0f}, 64.0f, engine::Color{1.0f});
    GameObject& resetText = UiKit::Node(scene, reset.transform(), "Text", kLeft, {108.0f, 0.0f}, {400.0f, 90.0f});
    UiKit::AddLabel(resetText, "RESET PROGRESS", 40.0f, engine::Color{1.0f});

    // The panel's position is read here as the resting pose of every clip, so the panel must
    // already be placed; moving it after this line would not move the slide.
    AddSlide(panel.AddComponent<engine::Animator>(), panel.transform().localPosition());
    auto& settings = panel.AddComponent<SettingsPanel>();
    settings.group = panel.AddComponent<engine::CanvasGroup>();
    settings.imageMusic = music.mark;
    settings.imageSounds = sounds.mark;
    settings.imageVibra = vibra.mark;
    settings.imageReduceMotion = motion.mark;
    settings.imageTierMarks = marks.mark;
    settings.closeArea = closeArea.gameObject();
    closeArea.onClick.Add(&settings, [&settings] { settings.Close(); });
    // Starts switched off, as the panel starts closed; left on, it would lie over the board and
    // take its taps.
    closeArea.gameObject().SetActive(false);
    // Built after the component, which its handlers call, and last under the hud, so it lies over
    // the gear and the panel.
    settings.resetQuestion = BuildResetQuestion(hud, settings);
    // Controllers::Game is read when the reset runs, not while building, so the game controller
    // may be set up later but must exist by then.
    settings.resetProgress = [] { Controllers::Game->ResetGame(); };

    // The gear lies outside the panel, so it holds the panel by a reference that knows when it is gone.
    gearButton.onClick.Add(&settings, [panelRef = engine::Ref<SettingsPanel>(settings)] {
        if (panelRef) panelRef->Switch();
    });
    // The switches are wired only now because AddSwitchRow made their buttons before there was a
    // SettingsPanel to call.
    music.button->onClick.Add(&settings, [&settings] { settings.MusicButton(false); });
    sounds.button->onClick.Add(&settings, [&settings] { settings.SoundsButton(false); });
    vibra.button->onClick.Add(&settings, [&settings] { settings.VibraButton(false); });
    motion.button->onClick.Add(&settings, [&settings] { settings.ReduceMotionButton(false); });
    marks.button->onClick.Add(&settings, [&settings] { settings.TierMarksButton(false); });
    resetButton.onClick.Add(&settings, [&settings] { settings.AskReset(); });
    return settings;
}

}  // namespace Korvane
