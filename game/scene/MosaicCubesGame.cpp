/*
 * Joins the game to the host that runs it: builds the scene, steps the watcher and the optional
 * bot before each frame, and turns the state of the run into JSON at the end. The controllers and
 * singletons are globals that may not exist yet, so most helpers read them through null checks and
 * fall back to zero, "none" or an empty value. Two baselines, the save file's time and the count
 * of installed pieces, are taken early, and the report gives changes against them. BuildScene
 * therefore has to come first, then BeforeFrame for each frame, then AddToReport.
 */
#include "game/scene/MosaicCubesGame.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/render/Font.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/cubes/CubeIcon.h"
#include "game/cubes/CubePresets.h"
#include "game/economy/Chest.h"
#include "game/economy/CoinWallet.h"
#include "game/economy/Inventory.h"
#include "game/economy/PandorasBox.h"
#include "game/board/PandorasBoxSpawner.h"
#include "game/economy/MultiplierController.h"
#include "game/flow/GameController.h"
#include "game/helpers/CurrencyDisplayManager.h"
#include "game/mosaic/LocationController.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/SliceCounter.h"
#include "game/records/PlayRecords.h"
#include "game/scene/GameScene.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/tutorial/Tutorial.h"

namespace Korvane {
namespace {

// The returned text goes into the report as it is, so renaming a string changes what readers of
// the report must match. With no default label, a compiler can warn when a new state has no case.
const char* StateName(TypeGameState state) {
    switch (state) {
        case TypeGameState::Load: return "Load";
        case TypeGameState::Run: return "Run";
        case TypeGameState::Pause: return "Pause";
    }
    return "?";
}

const char* CubeStateName(Cube3D::TypeState state) {
    switch (state) {
        case Cube3D::TypeState::Start: return "Start";
        case Cube3D::TypeState::Shot: return "Shot";
        case Cube3D::TypeState::Idle: return "Idle";
        case Cube3D::TypeState::Merger: return "Merger";
        case Cube3D::TypeState::Catched: return "Catched";
    }
    // Reached only by a value outside the listed states, so the function still returns a valid
    // string.
    return "?";
}

// One entry for each living cube, in the level's own order. Without a level the result is an empty
// array rather than null, so a reader can loop over it either way.
nlohmann::json Board() {
    nlohmann::json board = nlohmann::json::array();
    if (!Controllers::Level) return board;
    for (const auto& ref : Controllers::Level->cubes()) {
        const Cube3D* cube = ref.get();
        // A reference whose cube is gone yields null and is skipped, so this array can be shorter
        // than the cubes_on_board figure, which is the size of the whole list.
        if (!cube) continue;
        const engine::Vector3 p = cube->transform().position();
        board.push_back({{"number", cube->number}, {"state", CubeStateName(cube->state)}, {"x", p.x}, {"y", p.y}, {"z", p.z}});
    }
    return board;
}

const char* BoxStateName(const PandorasBox* box) {
    // "none" means there is no box at all, which keeps it apart from "?", a box in a state not
    // listed here.
    if (!box) return "none";
    switch (box->state) {
        case PandorasBox::TypeState::Show: return "Show";
        case PandorasBox::TypeState::Idle: return "Idle";
        case PandorasBox::TypeState::Full: return "Full";
        case PandorasBox::TypeState::Open: return "Open";
        case PandorasBox::TypeState::Pause: return "Pause";
    }
    return "?";
}

// Looks the object up by its scene name, so renaming it where the scene is built makes this return
// null. Callers must handle null, which stands for a missing object as well as a missing
// component.
template <class T>
T* FindComponent(engine::Scene& scene, std::string_view object) {
    engine::GameObject* found = scene.Find(object);
    return found ? found->GetComponent<T>() : nullptr;
}

// The display holds its wallet through a more general type, so the cast gives null when there is
// no display, no wallet or another kind of wallet. Callers then count the grants as zero.
const CoinWallet* Wallet(engine::Scene& scene) {
    const auto* display = FindComponent<GameHelpers::CurrencyDisplayManager>(scene, "CurrencyDisplay");
    return display ? dynamic_cast<const CoinWallet*>(display->wallet.get()) : nullptr;
}

// Before any spending: what reached the chest plus the grants.
long long CoinsEarned(engine::Scene& scene) {
    const CoinWallet* wallet = Wallet(scene);
    return (Controllers::Chest ? Controllers::Chest->itemsReceived : 0) + (wallet ? wallet->coinsGranted() : 0);
}

// Where the coins came from and went: the balance is what reached the chest plus the grants,
// less what the boxes charged.
void AddCoinsTally(engine::Scene& scene, nlohmann::json& report) {
    const auto* spawner = FindComponent<PandorasBoxSpawner>(scene, "PandorasBoxSpawner");
    // Copied so that the list and its sum below come from the same values, and so that a missing
    // spawner reads as an empty list.
    const std::vector<int> paid = spawner ? spawner->pricesPaid : std::vector<int>{};
    const auto onBoard =
        spawner ? std::ranges::count_if(spawner->lootCubes, [](const auto& cube) { return bool(cube); }) : 0;
    report["box"] = {{"state", BoxStateName(spawner ? spawner->box.get() : nullptr)},
                     {"opened", spawner ? spawner->opened : 0},
                     {"loots_dropped", spawner ? spawner->lootsDropped.size() : 0},
                     {"loots", spawner ? spawner->lootsDropped : std::vector<int>{}},
                     {"loots_on_board", onBoard},
                     {"prices_paid", paid}};
    // The 64-bit zero sets the type of the running sum, so many int prices can't overflow it.
    // Prices of 50 and 100 give 150, and an empty list gives 0.
    report["coins_spent"] = std::accumulate(paid.begin(), paid.end(), std::int64_t{0});
    report["coins_to_chest"] = Controllers::Chest ? Controllers::Chest->itemsReceived : 0;
    const CoinWallet* wallet = Wallet(scene);
    report["coins_granted"] = wallet ? wallet->coinsGranted() : 0;
}

// Also handed to the observer as a callback, so it must cope with being called while there is no
// controller, when it answers 0.
int PicturesCompleted() {
    if (!Controllers::MosaicController) return 0;
    const auto& mosaics = Controllers::MosaicController->mosaics;
    return static_cast<int>(std::ranges::count_if(mosaics, [](const auto& mosaic) { return mosaic->IsCompleted(); }));
}

// The lifetime totals the statistics screen shows.
nlohmann::json Records() {
    // Without a PlayRecords instance the report carries the values of a default PlayTotals, so the
    // keys are present either way.
    const PlayTotals totals = PlayRecords::instance ? PlayRecords::instance->totals() : PlayTotals{};
    return {{"best_score", totals.bestScore},     {"boxes_opened", totals.boxesOpened},
            {"coins_earned", totals.coinsEarned}, {"coins_spent", totals.coinsSpent},
            {"rewinds_used", totals.rewindsUsed}, {"seconds_played", totals.secondsPlayed},
            {"longest_session", totals.longestSession}};
}

// Sums over every picture, not just the current one. It doesn't check the controller: callers must
// make sure it exists, as MosaicReport and BeforeFrame do.
int InstalledPieces() {
    int installed = 0;
    for (const auto& mosaic : Controllers::MosaicController->mosaics) installed += mosaic->CollectedPieces;
    return installed;
}

nlohmann::json MosaicReport(std::optional<int> installedAtStart, int earned) {
    const MosaicController* controller = Controllers::MosaicController.get();
    // nullptr becomes a JSON null, so "mosaic" stays in the report but holds no fields. The check
    // also guards the index below and the calls to InstalledPieces.
    if (!controller || controller->mosaics.empty()) return nullptr;
    const int index = controller->IndexMosaic();
    const MosaicData& current = *controller->mosaics[static_cast<std::size_t>(index)];
    const bool inMosaic = Controllers::Location && Controllers::Location->Location() == TypeLocation::Mosaic;
    // pieces_installed is the growth since the baseline: 40 at the start and 43 now give 3. If the
    // baseline was never taken, the current count stands in for it and the result is 0.
    return {{"index", index},
            {"collected", current.CollectedPieces},
            {"amount", current.AmountPieces},
            {"earned_waiting", Controllers::MosaicCounter ? Controllers::MosaicCounter->Counter() : 0},
            {"slice", Controllers::SliceCounter ? Controllers::SliceCounter->Counter() : 0},
            {"slice_max", Controllers::SliceCounter ? Controllers::SliceCounter->MaxValue() : 0},
            {"pictures_completed", PicturesCompleted()},
            {"pictures", controller->mosaics.size()},
            {"location", inMosaic ? "Mosaic" : "Main"},
            {"pieces_earned", earned},
            {"pieces_installed", InstalledPieces() - installedAtStart.value_or(InstalledPieces())}};
}

}  // namespace

// Uses the error_code overload, so a missing or unreadable file gives nullopt instead of an
// exception. A first run with no save yet is a normal case.
std::optional<std::filesystem::file_time_type> MosaicCubesGame::SaveFileTime() const {
    std::error_code ec;
    const auto path = engine::Application::persistentDataPath().string() + Constants::LEVEL_SAVE_FILE;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

void MosaicCubesGame::BuildScene(engine::Scene& scene, const engine::RunOptions& options) {
    // Read before the scene is built, because objects wake during the build and a save written by
    // one of them should count as made in this run.
    saveTimeAtStart_ = SaveFileTime();
    if (options.bot) {
        // A replay of the bot's game lets the bot think as it did, so its figures are reported
        // again; its hands are the recording's.
        botIsReplayed_ = options.replay != nullptr;
        // A live bot's script becomes the source of input for the whole engine. The engine gets
        // the address of a member, so this object must outlive its use as the backend.
        if (!botIsReplayed_) engine::Input::SetBackend(&input_);
        // A pace name that isn't known falls back to the fast pace instead of failing. The seed
        // comes from the run options, so the caller decides it.
        bot_ = std::make_unique<Bot>(input_, BotPace::Named(options.botPace).value_or(BotPace::Fast()), options.seed);
    }
    // Comes last because the objects wake when the build ends, and by then the input backend and
    // the bot must be in place.
    BuildGameScene(scene, options.debug);
}

// Runs every frame, but the two setup steps each happen once, on the first frame where what they
// need exists. The observer looks at the board before the bot acts, so it sees the state the frame
// began with.
void MosaicCubesGame::BeforeFrame(engine::Scene& scene) {
    // The events object may not exist on the first frames, so attaching waits for it, and the flag
    // prevents a second attachment. The callback holds the scene by reference, so the scene must
    // outlive its use by the observer.
    if (!observerAttached_ && Controllers::Events) {
        observer_.Attach([&scene] { return CoinsEarned(scene); }, PicturesCompleted);
        observerAttached_ = true;
    }
    observer_.Observe(engine::Time::timeAsDouble());
    // Waits until the controller has started, when the stored progress has been read. An earlier
    // count could miss stored pieces, and they would later look like pieces installed during this
    // run.
    if (!installedAtStart_ && Controllers::MosaicController && Controllers::MosaicController->started()) {
        installedAtStart_ = InstalledPieces();
    }
    if (!bot_) return;
    bot_->BeforeFrame(scene);
    // In a replay the script isn't the engine's input backend, so nothing else here takes the
    // bot's events out. They are drained and dropped each frame to keep them from piling up.
    if (botIsReplayed_) {
        std::vector<engine::InputEvent> unused;
        input_.Poll(unused);
    }
}

void MosaicCubesGame::AddToReport(engine::Scene& scene, nlohmann::json& report) {
    // Unlike the controllers, the inventory is used without a null check, so it must exist by the
    // time the report is made.
    const auto& inventory = Data::Inventory;
    const auto& statistics = inventory->Statistics;
    report["score"] = Controllers::Level ? Controllers::Level->score() : 0;
    report["merges"] = statistics.MergesMade();
    report["record"] = statistics.RecordBreakingCube();
    report["coins"] = inventory->Coins;
    report["fire_number"] = inventory->FireNumber();
    report["sessions"] = statistics.CountSessions();
    report["multiplier"] = Controllers::Multiplier ? Controllers::Multiplier->Multiplier() : 0;
    report["game_state"] = Controllers::Game ? StateName(GameController::GameState()) : "none";
    report["tutorial"] = Tutorial::instance && Tutorial::instance->isTutorial;
    report["cubes_on_board"] = Controllers::Level ? Controllers::Level->cubes().size() : 0;
    report["board"] = Board();
    report["mosaic"] = MosaicReport(installedAtStart_, observer_.piecesEarned());
    const auto saveTime = SaveFileTime();
    // True when a file exists now and its time differs from the one at the start. If there was
    // none at the start, the empty baseline differs from any time, so a first save counts too.
    report["saved"] = saveTime.has_value() && saveTime != saveTimeAtStart_;
    AddCoinsTally(scene, report);
    report["records"] = Records();
    // Must come before the observer writes its part, so that this last sample is already taken
    // when its figures are reported.
    observer_.TakeMinute(engine::Time::timeAsDouble());
    observer_.AddToReport(report);
    const engine::PhysicsStats physics = scene.GetService<engine::PhysicsWorld>().stats();
    report["bodies_peak"] = physics.bodiesPeak;
    report["rays"] = physics.rays;
    // Wall time, so it differs between runs: for reading, not for comparing reports.
    report["physics_ms_per_step"] = physics.steps ? physics.stepWallSeconds * 1000.0 / static_cast<double>(physics.steps) : 0.0;
    report["pace"] = bot_ ? bot_->pace().name : "none";
    // These keys are left out when there is no bot, while "pace" is present either way, so a
    // reader should check "pace" for "none" first.
    if (bot_) {
        report["bot"] = {{"pairs_tried", bot_->pairsTried()},
                         {"drops", bot_->drops()},
                         {"box_taps", bot_->boxTaps()},
                         {"mosaic_visits", bot_->mosaicVisits()},
                         {"mosaic_exits", bot_->mosaicExits()}};
        report["bot_longest_stall"] = bot_->longestStall();
    }
}

// The window's class is the desktop entry's name, so a desktop ties the window to its menu entry;
// its icon is the packaged icon's cube, painted in the same colours.
engine::WindowIdentity MosaicCubesGame::Identity() {
    constexpr int kIconSize = 128;
    const auto presets = engine::Resources::Require<CubePresets>("CubePresets");
    // The colours come from the same presets as the number's cube, so a change there also
    // recolours the window icon. No scene or member is used here, so this doesn't depend on
    // BuildScene.
    const engine::Pixmap icon = PaintCubeIcon(kIconSize, presets->GetMaterialByNumber(kCubeIconNumber)->color,
                                              presets->GetTextColorByNumber(kCubeIconNumber),
                                              engine::Font::Get(engine::FontStyle::Bold));
    return {"org.mosaiccubes.MosaicCubes", kIconSize, RgbaTopRowFirst(icon)};
}

}  // namespace Korvane
