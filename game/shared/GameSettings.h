#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/shared/CubeMotion.h"
#include "game/shared/JumpForceSettings.h"

namespace Korvane {

class CollapsingCube;

// The tuning asset: designer constants of the board, the physics and the rewards, read-only once
// loaded. The player's stored settings are UserSettings, what a run changes is SessionState.
// Effect templates are named in the asset and resolved through the template registry when it loads.
class GameSettings {
public:
    static constexpr std::string_view kResourceType = "GameSettings";
    // Why the asset's values are out of the range the game runs with, or none.
    std::optional<std::string> Problem() const;

    bool IsReportAnalytics = true;
    int maxCoinsMultiplier = 20;
    int minRewardForBigCube = 50;
    int maxRewardForBigCube = 100;
    int minCubeForRecord = 10;
    // The record window opens only for records this big (and at least minCubeForRecord), so the
    // small records of the first minutes do not keep stopping the board.
    int minCubeForRecordWindow = 10;
    int minCountOfCubesOnField = 15;
    // Far above any board played: a saved board with more cubes is not restored.
    int maxSavedCubes = 500;
    // Seconds of play between two saves, so a crash costs no more than this.
    float autosaveSeconds = 30.0f;
    // Seconds after a new record before it is saved: the merged cube has landed by then.
    float saveAfterRecordSeconds = 2.0f;
    int numberOfCubesToAdd = 35;
    float delayAddCubes = 0.02f;
    bool useJumpToTarget = true;
    JumpForceSettings jumpForceSettings;
    RandomJumpSettings mergeJump;
    RandomJumpSettings coinJump;
    CubeMotion cubeMotion;
    float gravityBoosterForCubes = 45.0f;
    float maxVelocityY = 8.0f;
    // The carry a run starts with; the debug buttons may change it for the session.
    bool alternativePhysics = false;
    float speedMove = 14.0f;
    // The force pressing a cube carried the alternative way onto the board.
    float alternativeDownForce = 1000.0f;
    float movingPosY = 3.5f;
    float catchedMoveYSpeed = 2.0f;
    float catchedMoveXZSpeed = 12.0f;
    engine::Vector3 catchedCubePosOffset{0.0f, 0.0f, -1.0f};
    // The carry box; left out, it is the board's own (BoardLayout::CarryRange*).
    std::optional<engine::Vector2> cubePosXOffsetRange;
    std::optional<engine::Vector2> cubePosYOffsetRange;
    std::optional<engine::Vector2> cubePosZOffsetRange;
    std::vector<const engine::Prefab*> mergeEffectTemplates;
    std::vector<const engine::Prefab*> boxOpenEffectTemplates;
    bool useAdditionalMergeEffect = true;
    std::vector<const engine::Prefab*> additionalMergeEffect;
    bool UseCollapsingCube = true;
    engine::Template<CollapsingCube> collapsingCubeTemplate;
    int pandorasBoxShowCoins = 200;
    int pandorasBoxPrice = 6000;
    float pandorasBoxRespawnDelay = 6.0f;
    float pandorasBoxLootSpacing = 2.0f;  // height between loot cubes, more than a cube and its scatter
    // Taking a shot back: the first of a session is free, each further one costs this many coins;
    // the offer lasts this long after the drop, and while the board is still moving.
    int rewindPrice = 250;
    float rewindSeconds = 4.0f;
    // Each loot cube is the record halved a number of times drawn from this range, both ends in.
    int pandorasBoxLootHalvingsMin = 2;
    int pandorasBoxLootHalvingsMax = 7;

    // Each draws one of its list; the list must not be empty.
    const engine::Prefab& GetMergeEffectTemplate() const;
    const engine::Prefab& GetAdditionalMergeEffect() const;
    const engine::Prefab& GetBoxOpenEffectTemplate() const;
};

void from_json(const nlohmann::json& json, GameSettings& settings);

}  // namespace Korvane
