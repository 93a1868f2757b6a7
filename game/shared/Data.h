#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/shared/SessionState.h"
#include "game/shared/UserSettings.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Korvane {

struct BoardLayout;
class GameSettings;
class PlayerState;
class CubePresets;
class QueueEmissionCubes;
class Inventory;

// The shared assets and scene anchors every floor reads: plain data, filled by the scene's
// DataLoader (game/flow) when the scene wakes.
struct Data {
    static inline engine::Ref<engine::Camera> Camera;
    // Parent of transient objects.
    static inline engine::Ref<engine::Transform> Runtime;
    // The tuning, read-only once loaded.
    static inline std::shared_ptr<const Korvane::GameSettings> GameSettings;
    static inline std::shared_ptr<const Korvane::BoardLayout> BoardLayout;
    // The player's settings, read from the preferences when the scene wakes.
    static inline Korvane::UserSettings UserSettings;
    // What this run has changed; afresh with each scene.
    static inline SessionState Session;
    static inline std::shared_ptr<Korvane::PlayerState> PlayerState;
    static inline std::shared_ptr<Korvane::CubePresets> CubePresets;
    static inline std::shared_ptr<Korvane::QueueEmissionCubes> QueueEmissionCubes;
    static inline std::shared_ptr<Korvane::Inventory> Inventory;
    // Target point of flying coins; set by the chest.
    static inline engine::Ref<engine::Transform> ChestAnchor;
    // Number of the last cube preset; set by the level.
    static inline int MaxNumber = 0;
    static inline bool IsFirstStart = false;

    // Back to nothing loaded, as before any scene woke.
    static void Reset() {
        Camera = {};
        Runtime = {};
        GameSettings.reset();
        BoardLayout.reset();
        UserSettings = {};
        Session = {};
        PlayerState.reset();
        CubePresets.reset();
        QueueEmissionCubes.reset();
        Inventory.reset();
        ChestAnchor = {};
        MaxNumber = 0;
        IsFirstStart = false;
    }
};

}  // namespace Korvane
