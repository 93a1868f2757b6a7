#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shared/SessionState.h"
#include "game/shared/UserSettings.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Korvane {

class GameSettings;
class PlayerState;
class CubePresets;
class QueueEmissionCubes;
class Inventory;

// Holds the shared assets for every part of the game. When it wakes it makes the game-wide event
// holder and loads the assets; at its first frame it loads the stored progress and starts a game.
// Every floor reads its static fields, so it is declared here; its two hooks start the game and
// so are defined with the start-up, on the top floor (game/flow/Data.cpp).
class Data : public engine::Behaviour {
public:
    static inline engine::Ref<engine::Camera> Camera;
    // Parent of transient objects.
    static inline engine::Ref<engine::Transform> Runtime;
    // The tuning, read-only once loaded.
    static inline std::shared_ptr<const Korvane::GameSettings> GameSettings;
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

    // Loads the shared assets; throws engine::ResourceError when one is missing, damaged or empty.
    static void LoadAssets();

    void Awake() override;
    void Start() override;
};

}  // namespace Korvane
