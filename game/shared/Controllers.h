#pragma once
#include <memory>

#include "engine/core/Ref.h"

namespace Pellimor {
class AudioController;
}

namespace Korvane {

class EventController;
class GameController;
class SaveController;
class RewardsController;
class MultiplierController;
class NumbersSpawner;
class SliceCounter;
class NextTileForUI;
class RewardCreating;
class MosaicCounter;
class UIStatusBarMenu;
class LocationController;
class MosaicController;
class CameraMosaic;
class Level;
class CubesMovementSystem;
class Chest;
class CubeCollapsedWindow;
class ScenarioMosaicIsCollected;

// The scene's one-of-a-kind controllers. Each stores itself here when it wakes; the last to wake
// wins and nothing in the game clears a field. Refs read as empty once their controller is
// destroyed, and say so when one is used (engine/core/Ref.h).
struct Controllers {
    // Unlike the Refs below, this slot shares ownership and keeps the holder alive. Listeners
    // added to an earlier holder do not move to a new one stored here.
    static inline std::shared_ptr<Korvane::EventController> Events;
    static inline engine::Ref<Pellimor::AudioController> Audio;
    static inline engine::Ref<Korvane::GameController> Game;
    static inline engine::Ref<Korvane::SaveController> Save;
    static inline engine::Ref<Korvane::RewardsController> Rewards;
    static inline engine::Ref<Korvane::MultiplierController> Multiplier;
    // From here on many fields bear their type's name, so the type is written with its namespace.
    static inline engine::Ref<Korvane::NumbersSpawner> NumbersSpawner;
    static inline engine::Ref<Korvane::SliceCounter> SliceCounter;
    static inline engine::Ref<Korvane::NextTileForUI> NextTileForUI;
    static inline engine::Ref<Korvane::RewardCreating> RewardCreating;
    static inline engine::Ref<Korvane::MosaicCounter> MosaicCounter;
    static inline engine::Ref<Korvane::UIStatusBarMenu> UIStatusBarMenu;
    static inline engine::Ref<Korvane::LocationController> Location;
    static inline engine::Ref<Korvane::MosaicController> MosaicController;
    static inline engine::Ref<Korvane::CameraMosaic> CameraMosaic;
    static inline engine::Ref<Korvane::Level> Level;
    static inline engine::Ref<Korvane::CubesMovementSystem> CubesMovementSystem;
    static inline engine::Ref<Korvane::Chest> Chest;
    static inline engine::Ref<Korvane::CubeCollapsedWindow> CubeCollapsedWindow;
    static inline engine::Ref<Korvane::ScenarioMosaicIsCollected> ScenarioMosaicIsCollected;

    // Every field empty, as before any scene woke.
    static void Reset() {
        Events.reset();
        Audio = {};
        Game = {};
        Save = {};
        Rewards = {};
        Multiplier = {};
        NumbersSpawner = {};
        SliceCounter = {};
        NextTileForUI = {};
        RewardCreating = {};
        MosaicCounter = {};
        UIStatusBarMenu = {};
        Location = {};
        MosaicController = {};
        CameraMosaic = {};
        Level = {};
        CubesMovementSystem = {};
        Chest = {};
        CubeCollapsedWindow = {};
        ScenarioMosaicIsCollected = {};
    }
};

}  // namespace Korvane
