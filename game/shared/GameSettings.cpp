/*
 * Fills the settings from two sources, the asset and the preferences store, and draws rewards and
 * effects from them. from_json takes the asset's values and resolves template names to prefabs;
 * Load then lays the six stored user flags over them, and Save writes those flags back. Load has
 * to follow from_json, or the asset's flags would replace the player's. Templates must be
 * registered before the asset is read, since each name is looked up during parsing.
 */
#include "game/shared/GameSettings.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "game/shared/Constants.h"

namespace Korvane {
namespace {

// Flags are stored as integers, and a stored value other than 1 reads as false.
bool GetFlag(const char* key, bool defaultValue) { return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1; }
void SetFlag(const char* key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

// Relies on the integer Range leaving out its upper bound: three templates give an index from 0 to
// 2.
const engine::Prefab& Draw(const std::vector<const engine::Prefab*>& templates) {
    return *templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
}

// A field the asset leaves out keeps the value of a newly created asset.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& field) {
    // A key that is present with the wrong type throws instead of falling back. A nested struct is
    // parsed into a fresh object, so keys missing inside it take that struct's own defaults.
    field = json.value(key, field);
}

// Chosen over the generic Read for vectors, which the asset writes as arrays such as [0, 0, -1].
// An array shorter than N throws; extra elements are ignored.
template <int N>
void Read(const nlohmann::json& json, const char* key, glm::vec<N, float>& field) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    for (int i = 0; i < N; ++i) field[i] = found->at(static_cast<std::size_t>(i)).get<float>();
}

// An unknown name is only logged, and the null goes back to the caller to deal with.
const engine::Prefab* FindTemplate(const std::string& name) {
    const engine::Prefab* prefab = engine::Prefab::Find(name);
    if (prefab == nullptr) engine::Log::Warning("GameSettings: no template named \"" + name + "\"");
    return prefab;
}

void Read(const nlohmann::json& json, const char* key, std::vector<const engine::Prefab*>& field) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    // A key that is present replaces the whole list, even with an empty one; only a missing key
    // keeps the old entries.
    field.clear();
    for (const auto& name : *found) {
        // Unknown names are dropped, so the list holds no null and Draw can dereference its pick
        // unchecked.
        if (const engine::Prefab* prefab = FindTemplate(name.get<std::string>())) field.push_back(prefab);
    }
}

template <class T>
void Read(const nlohmann::json& json, const char* key, engine::Template<T>& field) {
    // An unknown name sets the prefab to null here, while a missing key leaves it alone.
    if (const auto found = json.find(key); found != json.end()) field.prefab = FindTemplate(found->get<std::string>());
}

}  // namespace

// One key can stand for all six because Save writes them together. Load only reads, so it does not
// end the first start.
bool GameSettings::IsFirstStart() const { return !engine::Prefs::HasKey(Constants::KeyMusic); }

// The defaults are fixed here and not taken from the asset: with nothing stored, an asset's
// IsMusic of false still becomes true.
void GameSettings::Load() {
    IsMusic = GetFlag(Constants::KeyMusic, true);
    IsSounds = GetFlag(Constants::KeySounds, true);
    IsVibra = GetFlag(Constants::KeyVibra, true);
    IsTutorial = GetFlag(Constants::KeyTutorial, true);
    UseCustomQueue = GetFlag(Constants::KeyUseCustomQueue, true);
    IsRateUsWasMade = GetFlag(Constants::KeyRateUsWasMade, false);
}

void GameSettings::Save() const {
    SetFlag(Constants::KeyMusic, IsMusic);
    SetFlag(Constants::KeySounds, IsSounds);
    SetFlag(Constants::KeyVibra, IsVibra);
    SetFlag(Constants::KeyTutorial, IsTutorial);
    SetFlag(Constants::KeyUseCustomQueue, UseCustomQueue);
    SetFlag(Constants::KeyRateUsWasMade, IsRateUsWasMade);
}

// Deleting the music key also makes IsFirstStart true again. A Save before the next Load would
// write the flags in memory back to the store.
void GameSettings::ResetData() {
    for (const char* key : {Constants::KeyMusic, Constants::KeySounds, Constants::KeyVibra, Constants::KeyTutorial,
                            Constants::KeyRateUsWasMade}) {
        if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
    }
    IsTutorial = true;
    UseCustomQueue = true;
    engine::Log::Info("GameSettings reset complete");
}

void GameSettings::SetRewardForBigCube(int numberCube) {
    // With the bounds at 50 and 100 an ordinary draw gives 50 to 99, so the full 100 is reached
    // only by a new record. The record flag is used up by the call, so the next reward is drawn at
    // random again.
    int factor = engine::Random::Range(minRewardForBigCube, maxRewardForBigCube);
    if (isNewRecord) {
        factor = maxRewardForBigCube;
        isNewRecord = false;
    }
    // The biggest cubes would be offered more coins than an int holds: offer the most it can.
    const float reward = static_cast<float>(numberCube) / 10.0f * static_cast<float>(factor);
    // The largest int has no exact float and rounds up to 2^31, one more than an int holds. The
    // test below must therefore be >=, since casting 2^31 itself would be undefined. The fraction
    // is cut off: cube 64 with factor 51 gives 6.4 * 51 = 326.4, stored as 326.
    constexpr float kIntLimit = static_cast<float>(std::numeric_limits<int>::max());  // 2^31
    RewardForBigCube = reward >= kIntLimit ? std::numeric_limits<int>::max() : static_cast<int>(reward);
}

const engine::Prefab& GameSettings::GetMergeEffectTemplate() const { return Draw(mergeEffectTemplates); }
const engine::Prefab& GameSettings::GetAdditionalMergeEffect() const { return Draw(additionalMergeEffect); }
const engine::Prefab& GameSettings::GetBoxOpenEffectTemplate() const { return Draw(boxOpenEffectTemplates); }

// Found by the JSON library through its name and parameter types. RewardForBigCube and isNewRecord
// are left out, being state of the running game; a new tuning field needs its own line here, or
// its key in the asset is silently ignored.
void from_json(const nlohmann::json& json, GameSettings& settings) {
    Read(json, "IsMusic", settings.IsMusic);
    Read(json, "IsSounds", settings.IsSounds);
    Read(json, "IsVibra", settings.IsVibra);
    Read(json, "IsReportAnalytics", settings.IsReportAnalytics);
    Read(json, "IsTutorial", settings.IsTutorial);
    Read(json, "UseCustomQueue", settings.UseCustomQueue);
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
    Read(json, "IsRateUsWasMade", settings.IsRateUsWasMade);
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
}

}  // namespace Korvane
