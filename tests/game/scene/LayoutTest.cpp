// Every screen of the game at phone, tablet and desktop window sizes, read from the interface's
// own rectangles: panels stay inside the window, panels that must not overlap do not, and the
// board and the mosaic stay clear of the interface around them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneGatherer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CubeCollapsedWindow.h"
#include "game/mosaic/LocationController.h"
#include "game/mosaic/ScenarioMosaicIsCollected.h"
#include "game/scene/Effects.h"
#include "game/scene/MosaicCubesGame.h"
#include "game/shared/BoardLayout.h"
#include "game/shared/PhysicsLayers.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/scene/TutorialMessageTemplates.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/SettingsPanel.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Size {
    int width;
    int height;
};

std::string Name(const Size& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

class Layout : public ::testing::TestWithParam<Size> {
protected:
    Layout() {
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        options.headless = true;
        options.seed = 1;
        options.dataDir = folder.path();
        options.resourcesRoot = MOSAIC_SOURCE_DIR "/assets/resources";
        EXPECT_EQ(engine::PrepareRun(options), 0);
        loop = std::make_unique<engine::FrameLoop>(game, options);
        Run(1.0);
    }
    ~Layout() override { engine::Screen::SetSize(540, 960); }

    void Run(double seconds) {
        for (double end = loop->gameSeconds() + seconds; loop->gameSeconds() < end;) {
            loop->Frame(kFrame, loop->gameSeconds() + kFrame);
        }
    }

    // A panel by its path of names from a scene object, such as "ResetQuestion/Card".
    engine::Rect Panel(const std::string& path) const {
        std::istringstream parts(path);
        std::string part;
        std::getline(parts, part, '/');
        const engine::GameObject* root = loop->scene().Find(part);
        EXPECT_NE(root, nullptr) << path;
        const engine::Transform* t = root ? &root->transform() : nullptr;
        while (t && std::getline(parts, part, '/')) t = t->Find(part);
        EXPECT_NE(t, nullptr) << path;
        const auto* rect = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->screenRect() : engine::Rect{};
    }

    static std::string Text(const engine::Rect& r) {
        std::ostringstream out;
        out << "(" << r.x << ", " << r.y << ") " << r.width << "x" << r.height;
        return out.str();
    }
    static bool Inside(const engine::Rect& r) {
        constexpr float kSlack = 0.5f;
        return r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= engine::Screen::width() + kSlack &&
               r.y + r.height <= engine::Screen::height() + kSlack;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // Each panel inside the window and no two of them over each other.
    void ExpectApartAndInside(const std::vector<std::string>& paths) const {
        std::vector<engine::Rect> rects;
        for (const std::string& path : paths) {
            rects.push_back(Panel(path));
            EXPECT_TRUE(Inside(rects.back())) << path << " leaves the window: " << Text(rects.back());
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                EXPECT_FALSE(Overlap(rects[i], rects[j])) << paths[i] << " and " << paths[j] << " overlap: " << Text(rects[i])
                                                          << " and " << Text(rects[j]);
            }
        }
    }

    // The board's box, as the main camera shows it, lies between the HUD's top and bottom panels.
    void ExpectBoardBetweenPanels() const;

    testing::TempDataFolder folder;
    engine::RunOptions options;
    MosaicCubesGame game;
    std::unique_ptr<engine::FrameLoop> loop;
};

template <class Fn>
void ForEachActive(const engine::Transform& root, Fn&& fn) {
    if (!root.gameObject().activeInHierarchy()) return;
    fn(root.gameObject());
    for (const engine::Transform* child : root.children()) ForEachActive(*child, fn);
}

const std::vector<std::string> kTopHud = {"StatusGold", "BoxMeter", "Score", "SettingsButton", "MultiplierBar", "MultiplierBadge"};
const std::vector<std::string> kBottomHud = {"ButtonMosaic", "SliceCounter"};

TEST_P(Layout, TheHudFitsAndTheBoardLiesBetweenItsPanels) {
    std::vector<std::string> hud = kTopHud;
    hud.insert(hud.end(), kBottomHud.begin(), kBottomHud.end());
    ExpectApartAndInside(hud);
    ExpectBoardBetweenPanels();
}

TEST_P(Layout, TheBoardFollowsAMovedPanelAndAResizedWindow) {
    auto& score = *loop->scene().Find("Score")->GetComponent<engine::RectTransform>();
    const float drop = 0.25f * static_cast<float>(engine::Screen::height());
    score.SetAnchoredPosition(score.anchoredPosition() - engine::Vector2{0.0f, drop});
    Run(kFrame);
    ExpectBoardBetweenPanels();

    engine::Screen::SetSize(GetParam().width, GetParam().height * 4 / 5);
    Run(kFrame);
    ExpectBoardBetweenPanels();
}

void Layout::ExpectBoardBetweenPanels() const {
    float top = static_cast<float>(engine::Screen::height()), bottom = 0.0f;
    for (const std::string& name : kTopHud) top = std::min(top, Panel(name).y);
    for (const std::string& name : kBottomHud) bottom = std::max(bottom, Panel(name).max().y);
    const BoardLayout& layout = *Data::BoardLayout;
    const float side = layout.halfWidth + layout.wallThickness;
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 corner{(i & 1) ? side : -side, (i & 2) ? layout.viewTopY : layout.floorTopY,
                                     (i & 4) ? layout.farZ + layout.wallThickness : layout.nearZ - layout.wallThickness};
        const engine::Vector3 seen = Data::Camera->WorldToScreenPoint(corner);
        EXPECT_GE(seen.y, bottom) << "a near corner of the board under the bottom panels";
        EXPECT_LE(seen.y, top) << "a far corner of the board under the top panels";
        EXPECT_GE(seen.x, 0.0f);
        EXPECT_LE(seen.x, static_cast<float>(engine::Screen::width()));
    }
}

// The preview tile is drawn by the overlay camera over the mosaic button: on any window it keeps
// its size on the button's plate, which shows around it.
TEST_P(Layout, TheMosaicButtonsTileStaysInsideItsPlate) {
    const engine::GameObject& tile = *loop->scene().Find("NextTileForUI");
    const engine::Camera& overlay = *loop->scene().Find("Overlay Camera")->GetComponent<engine::Camera>();
    const engine::Transform& piece = *tile.transform().Find("Tile")->Find("Piece");
    const float distance = glm::dot(piece.position() - overlay.transform().position(), overlay.transform().forward());
    const float viewHeight = 2.0f * distance * std::tan(glm::radians(overlay.fieldOfView()) * 0.5f);
    const float tilePixels = piece.lossyScale().x / viewHeight * static_cast<float>(engine::Screen::height());
    const engine::Rect plate = Panel("ButtonMosaic");
    // Its share of the plate as laid out on the reference canvas: a 132 tile on a 236 plate.
    EXPECT_NEAR(tilePixels / plate.width, 132.0f / 236.0f, 0.05f) << "tile " << tilePixels << " on a plate " << Text(plate);
}

TEST_P(Layout, TheRecordWindowFits) {
    Controllers::CubeCollapsedWindow->OnShow(1024);
    Run(5.0);  // every panel has bounced in, the skip button last
    ExpectApartAndInside({"NumberPanel", "NumberPanel/Title", "RatingPanel", "RewardPanel", "SkipButton"});
}

TEST_P(Layout, TheCardsFit) {
    auto& settings = *loop->scene().Find("SettingsPanel")->GetComponent<SettingsPanel>();
    settings.Open();
    Run(1.0);
    ExpectApartAndInside({"SettingsPanel"});
    settings.AskReset();
    Run(0.5);
    ExpectApartAndInside({"ResetQuestion/Card"});
    settings.AnswerReset(false);
    settings.Close();
    Run(1.0);

    loop->scene().Find("PauseMenu")->GetComponent<PauseMenu>()->Open();
    Run(1.0);
    ExpectApartAndInside({"PauseMenu/Menu/Panel"});
}

TEST_P(Layout, TheMosaicShowsItsWholeViewUnderItsPanels) {
    Controllers::Location->SwitchLocation(TypeLocation::Mosaic);
    Run(2.5);
    ExpectApartAndInside({"ButtonExitMain", "MosaicMenu/Title", "PiecesIndicator"});
    // Every piece of the pictures in sight sits in the window, between the title and the counter.
    const engine::Camera& camera = *loop->scene().Find("Mosaic Camera")->GetComponent<engine::Camera>();
    const float below = Panel("MosaicMenu/Title").y, above = Panel("PiecesIndicator").max().y;
    int pieces = 0;
    ForEachActive(loop->scene().Find("MosaicLocations")->transform(), [&](const engine::GameObject& object) {
        if (!object.GetComponent<engine::MeshRenderer>()) return;
        const engine::Vector3 seen = camera.WorldToScreenPoint(object.transform().position());
        ++pieces;
        EXPECT_TRUE(seen.x > 0.0f && seen.x < static_cast<float>(engine::Screen::width())) << object.name();
        EXPECT_TRUE(seen.y > above && seen.y < below) << object.name();
    });
    EXPECT_GT(pieces, 0);
}

// A tutorial card stands over the buttons under the board, never over the board: the cubes the
// player is to move next stay in sight while it is read.
TEST_P(Layout, ATutorialCardLeavesTheBoardInSight) {
    Tutorial::instance->CreateMessagesTutorial();
    Run(1.0);  // slid in
    const engine::Rect card = Panel(kTutorialMessageName);
    EXPECT_TRUE(Inside(card)) << Text(card);

    const BoardLayout& layout = *Data::BoardLayout;
    const float side = layout.halfWidth + layout.wallThickness;
    engine::Vector2 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 corner{(i & 1) ? side : -side, (i & 2) ? layout.wallHeight : layout.floorTopY,
                                     (i & 4) ? layout.farZ + layout.wallThickness : layout.nearZ - layout.wallThickness};
        const engine::Vector3 seen = Data::Camera->WorldToScreenPoint(corner);
        low = glm::min(low, engine::Vector2{seen.x, seen.y});
        high = glm::max(high, engine::Vector2{seen.x, seen.y});
    }
    const engine::Rect board{low.x, low.y, high.x - low.x, high.y - low.y};
    EXPECT_FALSE(Overlap(card, board)) << "the card " << Text(card) << " covers the board " << Text(board);
}

// The finished picture stays in sight, bright: the veil, the heading with its name, the rewards
// and the prompt all lie beside its frame.
TEST_P(Layout, TheCelebrationFitsAroundThePicture) {
    Controllers::Location->SwitchLocation(TypeLocation::Mosaic);
    Run(2.5);
    Controllers::ScenarioMosaicIsCollected->MosaicIsCollected("Sunset Lake", {16, 9, 13}, {});
    Run(7.0);  // up to the tap to continue
    const std::vector<std::string> panels = {"HeadPanel/Ribbon", "HeadPanel/PictureName", "ChestPanel", "TapToContinue"};
    ExpectApartAndInside(panels);
    EXPECT_EQ(Controllers::ScenarioMosaicIsCollected->pictureName->text(), "Sunset Lake");

    const engine::Camera& camera = *loop->scene().Find("Mosaic Camera")->GetComponent<engine::Camera>();
    const engine::Transform* frame = nullptr;
    ForEachActive(loop->scene().Find("MosaicLocations")->transform(), [&](const engine::GameObject& object) {
        if (object.name() == "Frame") frame = &object.transform();
    });
    ASSERT_NE(frame, nullptr);
    const engine::Vector3 half = frame->lossyScale() * 0.5f;
    const engine::Vector3 low = camera.WorldToScreenPoint(frame->position() - engine::Vector3{half.x, half.y, 0.0f});
    const engine::Vector3 high = camera.WorldToScreenPoint(frame->position() + engine::Vector3{half.x, half.y, 0.0f});
    const engine::Rect picture{low.x, low.y, high.x - low.x, high.y - low.y};
    ASSERT_GT(picture.width, 0.0f);
    ASSERT_GT(picture.height, 0.0f);
    std::vector<std::string> beside = panels;
    beside.insert(beside.end(), {"MosaicWindow/Background/Above", "MosaicWindow/Background/Below"});
    for (const std::string& path : beside) {
        EXPECT_FALSE(Overlap(Panel(path), picture)) << path << " covers the picture " << Text(picture) << ": " << Text(Panel(path));
    }
}

// A chain's numbers and its WOW! are world text drawn before the interface, so under every panel
// and veil; the record cube is the one thing the overlay camera draws over its window.
TEST_P(Layout, EffectsDrawUnderTheRecordWindowAndTheRecordCubeOverIt) {
    engine::Scene& scene = loop->scene();
    const engine::Vector3 merge{0.0f, 1.0f, 8.0f};
    for (const char* effect : {FloatingNumberTemplateName(3), "AdditionalMergeEffectEmoji"}) {
        engine::GameObject& made = scene.Instantiate(*engine::Prefab::Find(effect), merge, engine::Quaternion{1, 0, 0, 0});
        if (auto* text = made.GetComponent<engine::TextMesh>(); text && text->text.empty()) text->text = "+1152";
    }
    Controllers::CubeCollapsedWindow->OnShow(1024);
    Run(2.0);

    engine::RenderList list;
    engine::GatherScene(scene, {}, list);
    std::size_t labelsUnder = 0, meshesOver = 0;
    for (const engine::CameraPass& pass : list.cameras) {
        for (const engine::TextQuad& quad : pass.texts) {
            if (!quad.overlay) continue;
            EXPECT_FALSE(pass.overUi) << "a floating label drawn over the interface";
            ++labelsUnder;
        }
        if (pass.overUi) meshesOver += pass.meshes.size();
    }
    EXPECT_GT(labelsUnder, 0u) << "the number and the WOW! are drawn, under the interface";
    EXPECT_GT(meshesOver, 0u) << "the record cube is drawn over its window";
    // The overlay camera draws nothing of the board: only what sits on its layer.
    const engine::Camera& overlay = *scene.Find("Overlay Camera")->GetComponent<engine::Camera>();
    EXPECT_EQ(overlay.cullingMask(), 1u << PhysicsLayers::kOverUi);
    EXPECT_EQ(Controllers::CubeCollapsedWindow->uiCubeCollapsedWindow->transform().Find("RecordCube")->gameObject().layer(),
              PhysicsLayers::kOverUi);
}

INSTANTIATE_TEST_SUITE_P(Windows, Layout,
                         ::testing::Values(Size{540, 960}, Size{360, 640}, Size{300, 900}, Size{768, 1024}, Size{1280, 720},
                                           Size{1920, 1080}),
                         [](const auto& param) { return Name(param.param); });

}  // namespace
}  // namespace Korvane
