/*
 * Fills the tuning from JSON, checks its ranges and draws effect templates from its lists.
 * from_json hands each field to an overload of Read chosen by the field's type, and a key left out
 * leaves the field as it was. A number that does not fit throws and ends the load midway, while an
 * unknown template name is only logged. Reading does not check ranges, so Problem has to be asked
 * once from_json is done.
 */
#include "game/shared/GameSettings.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/JsonNumber.h"

namespace Korvane {
namespace {

// Counts on Range leaving out its upper bound for ints, so the index ends at size less one. An
// empty list has nothing to return.
const engine::Prefab& Draw(const std::vector<const engine::Prefab*>& templates) {
    return *templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
}

// A field the asset leaves out keeps the value of a newly created asset.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& field) {
    // Serves the bools and the jump structs. A jump struct is built anew by its own from_json, so
    // an object giving only directioX 300 yields 300, 500, 5000: the gaps take the struct's
    // defaults, not what the field held.
    field = json.value(key, field);
}

// Numbers are checked, never cast: 1e39 for an int is a damaged asset, not a wrapped value.
void Read(const nlohmann::json& json, const char* key, int& field) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    // Refused before the field is touched; the message names the key so the entry can be found in
    // the asset.
    const auto value = engine::AsInt32(*found);
    if (!value) throw std::out_of_range(std::string("\"") + key + "\" is not a whole number of 32 bits");
    field = *value;
}

void Read(const nlohmann::json& json, const char* key, float& field) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    const auto value = engine::AsFloat(*found);
    if (!value) throw std::out_of_range(std::string("\"") + key + "\" is not a finite number");
    field = *value;
}

// Needs at least N numbers: a shorter array makes at() throw, with the earlier components already
// written. Extra entries are ignored.
template <int N>
void Read(const nlohmann::json& json, const char* key, glm::vec<N, float>& field) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    for (int i = 0; i < N; ++i) field[i] = found->at(static_cast<std::size_t>(i)).get<float>();
}

template <int N>
void Read(const nlohmann::json& json, const char* key, std::optional<glm::vec<N, float>>& field) {
    // The key is tested first because emplace gives the optional a value at once; otherwise a
    // range left out would no longer fall back to the board's own.
    if (json.contains(key)) Read(json, key, field.emplace());
}

void Read(const nlohmann::json& json, const char* key, CubeMotion& motion) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    using Field = float CubeMotion::*;
    // A new CubeMotion field needs an entry here, or its value in the asset goes unread. Each one
    // passes through the checked float Read.
    const std::pair<const char*, Field> fields[] = {
        {"popInScale", &CubeMotion::popInScale}, {"popInSeconds", &CubeMotion::popInSeconds},
        {"scaleBackSeconds", &CubeMotion::scaleBackSeconds}, {"mergeGrowScale", &CubeMotion::mergeGrowScale},
        {"mergeFlashShare", &CubeMotion::mergeFlashShare}, {"mergeFlashRise", &CubeMotion::mergeFlashRise},
        {"mergeFlashFall", &CubeMotion::mergeFlashFall}, {"shotSpin", &CubeMotion::shotSpin},
        {"shotStartSeconds", &CubeMotion::shotStartSeconds}, {"shotFlight", &CubeMotion::shotFlight},
        {"returnDelaySeconds", &CubeMotion::returnDelaySeconds}, {"returnSeconds", &CubeMotion::returnSeconds},
        {"boardWatchSeconds", &CubeMotion::boardWatchSeconds}, {"playerChainSeconds", &CubeMotion::playerChainSeconds}};
    for (const auto& [name, field] : fields) Read(*found, name, motion.*field);
}

// Null means unknown, and the load goes on: a list drops it, a single template stores it.
const engine::Prefab* FindTemplate(const std::string& name) {
    const engine::Prefab* prefab = engine::Prefab::Find(name);
    if (prefab == nullptr) engine::Log::Warning("GameSettings: no template named \"" + name + "\"");
    return prefab;
}

// The asset's list replaces the old one. Unknown names are skipped so that Draw never meets a
// null; three names with one unknown leave two entries.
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

// Each call draws afresh, so a caller that needs the same effect twice must keep the reference.
const engine::Prefab& GameSettings::GetMergeEffectTemplate() const { return Draw(mergeEffectTemplates); }
const engine::Prefab& GameSettings::GetAdditionalMergeEffect() const { return Draw(additionalMergeEffect); }
const engine::Prefab& GameSettings::GetBoxOpenEffectTemplate() const { return Draw(boxOpenEffectTemplates); }

namespace {

// Both ends are allowed. Testing for inside rather than outside also reports NaN, which fails
// every comparison. An autosaveSeconds of 0.5 gives "autosaveSeconds is 0.5, outside 1 to 86400".
std::optional<std::string> Outside(const char* key, double value, double low, double high) {
    if (value >= low && value <= high) return std::nullopt;
    std::ostringstream text;
    text << key << " is " << value << ", outside " << low << " to " << high;
    return text.str();
}

}  // namespace

// Values the game divides by, counts with or draws between: outside these it cannot run sanely.
std::optional<std::string> GameSettings::Problem() const {
    // The upper end for minRewardForBigCube is another field, which keeps the range
    // SetRewardForBigCube draws from in order: 120 against a maximum of 100 is reported. A
    // negative maximum is caught too, since nothing lies between 0 and -1.
    const std::optional<std::string> checks[] = {
        Outside("maxSavedCubes", maxSavedCubes, 1, 100000),
        Outside("minCountOfCubesOnField", minCountOfCubesOnField, 0, 1000),
        Outside("numberOfCubesToAdd", numberOfCubesToAdd, 0, 1000),
        Outside("maxCoinsMultiplier", maxCoinsMultiplier, 1, 1000000),
        Outside("minRewardForBigCube", minRewardForBigCube, 0, maxRewardForBigCube),
        Outside("autosaveSeconds", autosaveSeconds, 1, 86400),
        Outside("delayAddCubes", delayAddCubes, 0, 60),
        Outside("pandorasBoxPrice", pandorasBoxPrice, 1, 1e9),
        Outside("cubeMotion.boardWatchSeconds", cubeMotion.boardWatchSeconds, 0.02, 60),
    };
    // The first problem in the order above is the one returned, even when several values are out
    // of range.
    for (const auto& problem : checks) {
        if (problem) return problem;
    }
    return std::nullopt;
}

// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// GameSettings. A key spelt differently from the asset's counts as left out, and the default stays
// without a warning.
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
    Read(json, "cubeMotion", settings.cubeMotion);
    Read(json, "gravityBoosterForCubes", settings.gravityBoosterForCubes);
    Read(json, "maxVelocityY", settings.maxVelocityY);
    Read(json, "alternativePhysics", settings.alternativePhysics);
    Read(json, "speedMove", settings.speedMove);
    Read(json, "alternativeDownForce", settings.alternativeDownForce);
    Read(json, "movingPosY", settings.movingPosY);
    Read(json, "catchedMoveYSpeed", settings.catchedMoveYSpeed);
    Read(json, "catchedMoveXZSpeed", settings.catchedMoveXZSpeed);
    Read(json, "catchedCubePosOffset", settings.catchedCubePosOffset);
    Read(json, "cubePosXOffsetRange", settings.cubePosXOffsetRange);
    Read(json, "cubePosYOffsetRange", settings.cubePosYOffsetRange);
    Read(json, "cubePosZOffsetRange", settings.cubePosZOffsetRange);
    // Names are resolved at this moment, so the templates must be registered before the settings
    // are read.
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
