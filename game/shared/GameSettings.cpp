#include "game/shared/GameSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Korvane {
namespace {

const engine::Prefab& Draw(const std::vector<const engine::Prefab*>& templates) {
    return *templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
}

// A field the asset leaves out keeps the value of a newly created asset.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& field) {
    field = json.value(key, field);
}

template <int N>
void Read(const nlohmann::json& json, const char* key, glm::vec<N, float>& field) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    for (int i = 0; i < N; ++i) field[i] = found->at(static_cast<std::size_t>(i)).get<float>();
}

const engine::Prefab* FindTemplate(const std::string& name) {
    const engine::Prefab* prefab = engine::Prefab::Find(name);
    if (prefab == nullptr) engine::Log::Warning("GameSettings: no template named \"" + name + "\"");
    return prefab;
}

void Read(const nlohmann::json& json, const char* key, std::vector<const engine::Prefab*>& field) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    field.clear();
    for (const auto& name : *found) {
        if (const engine::Prefab* prefab = FindTemplate(name.get<std::string>())) field.push_back(prefab);
    }
}

template <class T>
void Read(const nlohmann::json& json, const char* key, engine::Template<T>& field) {
    if (const auto found = json.find(key); found != json.end()) field.prefab = FindTemplate(found->get<std::string>());
}

}  // namespace

const engine::Prefab& GameSettings::GetMergeEffectTemplate() const { return Draw(mergeEffectTemplates); }
const engine::Prefab& GameSettings::GetAdditionalMergeEffect() const { return Draw(additionalMergeEffect); }
const engine::Prefab& GameSettings::GetBoxOpenEffectTemplate() const { return Draw(boxOpenEffectTemplates); }

void from_json(const nlohmann::json& json, GameSettings& settings) {
    Read(json, "IsReportAnalytics", settings.IsReportAnalytics);
    Read(json, "maxCoinsMultiplier", settings.maxCoinsMultiplier);
    Read(json, "minRewardForBigCube", settings.minRewardForBigCube);
    Read(json, "maxRewardForBigCube", settings.maxRewardForBigCube);
    Read(json, "minCubeForRecord", settings.minCubeForRecord);
    Read(json, "minCubeForRecordWindow", settings.minCubeForRecordWindow);
    Read(json, "minCountOfCubesOnField", settings.minCountOfCubesOnField);
    Read(json, "maxSavedCubes", settings.maxSavedCubes);
    Read(json, "autosaveSeconds", settings.autosaveSeconds);
    Read(json, "saveAfterRecordSeconds", settings.saveAfterRecordSeconds);
    Read(json, "numberOfCubesToAdd", settings.numberOfCubesToAdd);
    Read(json, "delayAddCubes", settings.delayAddCubes);
    Read(json, "useJumpToTarget", settings.useJumpToTarget);
    Read(json, "jumpForceSettings", settings.jumpForceSettings);
    Read(json, "mergeJump", settings.mergeJump);
    Read(json, "coinJump", settings.coinJump);
    Read(json, "gravityBoosterForCubes", settings.gravityBoosterForCubes);
    Read(json, "maxVelocityY", settings.maxVelocityY);
    Read(json, "alternativePhysics", settings.alternativePhysics);
    Read(json, "speedMove", settings.speedMove);
    Read(json, "movingPosY", settings.movingPosY);
    Read(json, "catchedMoveYSpeed", settings.catchedMoveYSpeed);
    Read(json, "catchedMoveXZSpeed", settings.catchedMoveXZSpeed);
    Read(json, "catchedCubePosOffset", settings.catchedCubePosOffset);
    Read(json, "cubePosXOffsetRange", settings.cubePosXOffsetRange);
    Read(json, "cubePosYOffsetRange", settings.cubePosYOffsetRange);
    Read(json, "cubePosZOffsetRange", settings.cubePosZOffsetRange);
    Read(json, "mergeEffectTemplates", settings.mergeEffectTemplates);
    Read(json, "boxOpenEffectTemplates", settings.boxOpenEffectTemplates);
    Read(json, "useAdditionalMergeEffect", settings.useAdditionalMergeEffect);
    Read(json, "additionalMergeEffect", settings.additionalMergeEffect);
    Read(json, "UseCollapsingCube", settings.UseCollapsingCube);
    Read(json, "collapsingCubeTemplate", settings.collapsingCubeTemplate);
    Read(json, "pandorasBoxShowCoins", settings.pandorasBoxShowCoins);
    Read(json, "pandorasBoxPrice", settings.pandorasBoxPrice);
    Read(json, "pandorasBoxRespawnDelay", settings.pandorasBoxRespawnDelay);
    Read(json, "pandorasBoxLootSpacing", settings.pandorasBoxLootSpacing);
    Read(json, "rewindPrice", settings.rewindPrice);
    Read(json, "rewindSeconds", settings.rewindSeconds);
    Read(json, "pandorasBoxLootHalvingsMin", settings.pandorasBoxLootHalvingsMin);
    Read(json, "pandorasBoxLootHalvingsMax", settings.pandorasBoxLootHalvingsMax);
}

}  // namespace Korvane
