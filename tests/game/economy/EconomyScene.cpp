/*
 * Gives each economy test a small world of its own: a fixed screen size, scripted input, a fixed
 * random seed, prefs in memory, the real presets and silent audio. The constructor fills the
 * game-wide statics that the game code reads, and the destructor detaches the input and lets go of
 * the inventory, events, settings and scene references. The runtime object is made here because
 * coins are placed under it. MakeGame is separate, so that only tests which need a game state pay
 * for one.
 */
#include "tests/game/economy/EconomyScene.h"

#include <memory>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/cubes/CubePresets.h"
#include "game/board/Level.h"
#include "game/economy/Inventory.h"
#include "game/flow/GameController.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "tests/support/SilentSounds.h"
#include "tests/support/Tuning.h"

namespace Korvane::testing {
namespace {

using Pellimor::SoundNames;
using Pellimor::TypeAudioSource;

// Longer than any test, so every play keeps its source busy to the end.
constexpr int kClipSeconds = 20;

}  // namespace

EconomyScene::EconomyScene() {
    engine::Screen::SetSize(1080, 1920);
    engine::Input::SetBackend(&input);
    // A fixed seed makes random choices, such as a coin's flight path, come out the same in every
    // run.
    engine::Random::InitState(7);
    // Nothing is written to disk and no test sees the coins or pending reward of another.
    engine::Prefs::OpenInMemory();
    // Has to come before the presets are loaded, as their name is looked up under this root.
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
    Data::CubePresets = engine::Resources::Load<CubePresets>("CubePresets");
    testsupport::InstallTuning();
    Data::Inventory = std::make_shared<Inventory>();
    Controllers::Events = std::make_shared<EventController>();
    runtime = &scene.CreateObject("Runtime");
    Data::Runtime = runtime->transform();
    MakeAudio();
}

EconomyScene::~EconomyScene() {
    // The backend is a member of this fixture, so the static must stop pointing at it before it is
    // destroyed.
    engine::Input::SetBackend(nullptr);
    Controllers::Events.reset();
    Data::GameSettings.reset();
    Data::Inventory.reset();
    Data::Runtime.reset();
    // The constructor does not set this one; it matters to tests that build a chest, whose scene
    // is about to go.
    Data::ChestAnchor.reset();
}

void EconomyScene::MakeAudio() {
    engine::GameObject& root = scene.CreateObject("Audio");
    auto& audio = root.AddComponent<Pellimor::AudioController>();
    audio.soundTable = std::make_shared<Pellimor::SoundTable>();
    // Each source sits on its own child object under the audio root.
    auto source = [&] { return engine::Ref<engine::AudioSource>(scene.CreateObject("Source", &root.transform()).AddComponent<engine::AudioSource>()); };
    auto pool = [&](int count) {
        Pellimor::AudioController::Sources sources;
        for (int i = 0; i < count; ++i) sources.push_back(source());
        return sources;
    };
    audio.as_Muzic = source();
    audio.as_UI = pool(4);
    // Plays do not end within a test, so this is how many coin sounds can be heard, and counted,
    // at the same time.
    audio.as_Coin = pool(8);
    audio.as_Effects = pool(2);
    for (const auto& [name, poolType] : {std::pair{SoundNames::background_music, TypeAudioSource::Muzic},
                                     std::pair{SoundNames::open_menu, TypeAudioSource::UI},
                                     std::pair{SoundNames::close_menu, TypeAudioSource::UI},
                                     std::pair{SoundNames::coin_fall, TypeAudioSource::Coin},
                                     std::pair{SoundNames::coin_collect, TypeAudioSource::Coin},
                                     std::pair{SoundNames::special_cube_ready, TypeAudioSource::Effect},
                                     std::pair{SoundNames::special_cube_activate, TypeAudioSource::Effect}}) {
        // One silent clip per name, filed under the pool that is to play it; the tests can then
        // ask for a sound by name without any audio files.
        audio.soundTable->m_dataArray.push_back({name, poolType, {testsupport::SilentClip(name, kClipSeconds)}, 1.0f});
    }
}

GameController& EconomyScene::MakeGame() {
    auto& game = scene.CreateObject("GameController").AddComponent<GameController>();
    engine::GameObject& levelObject = scene.CreateObject("Level");
    // Switched off before Level is added, so Controllers::Level has something to point to while
    // the level itself stays inactive in the scene.
    levelObject.SetActive(false);
    Controllers::Level = levelObject.AddComponent<Level>();
    return game;
}

// Aims at where the element is now and then runs frames until the click is over, so time passes
// and the caller's next check already sees the result.
void EconomyScene::Tap(const engine::RectTransform& element) {
    input.Tap(element.screenRect().center());
    RunUntilInputDone();
}

}  // namespace Korvane::testing
