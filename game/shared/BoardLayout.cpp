/*
 * Loads the board's measures from JSON and judges whether they make a playable board, in two
 * separate steps. from_json only insists that every value is present and of the right kind, and
 * throws at the first one that is not. Problem then compares the loaded values with each other and
 * returns the first broken rule as text, or nothing. A layout that loaded without an exception can
 * therefore still be unplayable, so call Problem after loading.
 */
#include "game/shared/BoardLayout.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/platform/JsonNumber.h"

namespace Korvane {
namespace {

// Returns the exception instead of throwing it, so the call sites read as a throw. A missing
// spawnX gives: "spawnX" is missing, with the key in quotes.
std::runtime_error Bad(const char* key, const char* what) {
    return std::runtime_error(std::string("\"") + key + "\" " + what);
}

// The reference points into `json` and lives only as long as it does. When `json` is not an
// object, find returns end() too, so that is reported as a missing key.
const nlohmann::json& Value(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end()) throw Bad(key, "is missing");
    return *found;
}

float Number(const nlohmann::json& value, const char* key) {
    const std::optional<float> number = engine::AsFloat(value);
    if (!number) throw Bad(key, "is not a finite number");
    return *number;
}

// The type of `field` picks the overload: one number, a list of exactly three, or a list of any
// length.
void Require(const nlohmann::json& json, const char* key, float& field) { field = Number(Value(json, key), key); }

void Require(const nlohmann::json& json, const char* key, engine::Vector3& field) {
    const nlohmann::json& value = Value(json, key);
    if (!value.is_array() || value.size() != 3) throw Bad(key, "is not a list of three numbers");
    // Components are stored one at a time, so a bad third number throws after the first two have
    // been overwritten. The message names the key, not the position.
    for (int i = 0; i < 3; ++i) field[i] = Number(value[static_cast<std::size_t>(i)], key);
}

void Require(const nlohmann::json& json, const char* key, std::vector<float>& field) {
    const nlohmann::json& value = Value(json, key);
    if (!value.is_array()) throw Bad(key, "is not a list of numbers");
    // Clearing first makes a repeated load replace the old points. An empty list passes here and
    // is turned down by Problem.
    field.clear();
    for (const auto& item : value) field.push_back(Number(item, key));
}

}  // namespace

// The limits work together. A board from nearZ 0 to farZ 1 is just deep enough, but the carry box
// then ends at 1 - 0.5 = 0.5, so carryNearMargin must be below 0.5. halfWidth must be strictly
// above 0.5, the cube's half size.
std::optional<std::string> BoardLayout::Problem() const {
    // Starts false for an empty list, and one point outside the walls makes it false for good.
    // With halfWidth 2, the points {-1, 0, 2} pass and {0, 2.5} fails.
    bool spawnsOnBoard = !spawnX.empty();
    for (float x : spawnX) spawnsOnBoard = spawnsOnBoard && std::abs(x) <= halfWidth;
    const engine::Vector3 back = barrierReturnPoint;
    // Each names what the board needs, in the order a reader meets the values.
    const std::pair<bool, const char*> needs[] = {
        {halfWidth > kCubeHalfSize, "halfWidth must leave room for a cube"},
        {farZ - nearZ >= 1.0f, "the board must be at least one unit deep (farZ - nearZ)"},
        {wallHeight > 0.0f && wallThickness > 0.0f, "the walls need a height and a thickness"},
        {watchHalfWidth > halfWidth + wallThickness && watchNearZ < nearZ && watchFarZ > spawnZ &&
             watchFloorY < floorTopY,
         "the watch bounds must hold the board, its walls and the spawn points"},
        {std::abs(back.x) <= watchHalfWidth && back.z >= watchNearZ && back.z <= watchFarZ && back.y > floorTopY,
         "barrierReturnPoint must lie above the board, inside the watch bounds"},
        {nearZ + carryNearMargin < farZ - kCubeHalfSize && carryCeilingY > floorTopY,
         "the carry box (carryNearMargin, carryCeilingY) is empty"},
        {spawnsOnBoard, "spawnX must list at least one point, each within halfWidth"},
        {glm::length(spawnAim) > 0.0f, "spawnAim must point somewhere"},
        {spawnDeviationX >= 0.0f && spawnDeviationZ >= 0.0f, "the spawn deviations must not be negative"},
        {minFireForce >= 0.0f && minFireForce <= maxFireForce, "minFireForce must lie between 0 and maxFireForce"},
        {powerFactor >= 0.0f, "powerFactor must not be negative"},
    };
    // All conditions were already evaluated when the table was built; the loop only picks the
    // first unmet one. The order of the entries thus decides which message a layout with several
    // problems gets.
    for (const auto& [met, need] : needs) {
        if (!met) return std::string(need);
    }
    return std::nullopt;
}

void from_json(const nlohmann::json& json, BoardLayout& layout) {
    using Field = float BoardLayout::*;
    // Ties each JSON key to the member it fills. A new float measure needs an entry here, or it
    // silently keeps its initial 0.
    const std::pair<const char*, Field> numbers[] = {
        {"halfWidth", &BoardLayout::halfWidth}, {"nearZ", &BoardLayout::nearZ}, {"farZ", &BoardLayout::farZ},
        {"floorTopY", &BoardLayout::floorTopY}, {"wallHeight", &BoardLayout::wallHeight},
        {"wallThickness", &BoardLayout::wallThickness}, {"viewTopY", &BoardLayout::viewTopY},
        {"watchHalfWidth", &BoardLayout::watchHalfWidth}, {"watchNearZ", &BoardLayout::watchNearZ},
        {"watchFarZ", &BoardLayout::watchFarZ}, {"watchFloorY", &BoardLayout::watchFloorY},
        {"carryNearMargin", &BoardLayout::carryNearMargin}, {"carryCeilingY", &BoardLayout::carryCeilingY},
        {"spawnY", &BoardLayout::spawnY}, {"spawnZ", &BoardLayout::spawnZ},
        {"spawnDeviationX", &BoardLayout::spawnDeviationX}, {"spawnDeviationZ", &BoardLayout::spawnDeviationZ},
        {"minFireForce", &BoardLayout::minFireForce}, {"maxFireForce", &BoardLayout::maxFireForce},
        {"powerFactor", &BoardLayout::powerFactor}};
    // Values go straight into `layout`, so when one throws, those before it have already been
    // replaced. Discard the layout after an exception.
    for (const auto& [key, field] : numbers) Require(json, key, layout.*field);
    Require(json, "barrierReturnPoint", layout.barrierReturnPoint);
    Require(json, "spawnX", layout.spawnX);
    Require(json, "spawnAim", layout.spawnAim);
}

}  // namespace Korvane
