#pragma once
#include "engine/core/Math.h"

namespace Korvane::BoardLayout {

// The board's measures, shared by the scene, the level templates, the cubes and the bot.
inline constexpr float kHalfWidth = 2.85f;     // inner half-width of the play area
inline constexpr float kNearZ = 0.0f;          // edge nearest the camera
inline constexpr float kFarZ = 11.0f;          // edge where the cubes come in
inline constexpr float kFloorTopY = 0.0f;      // the pointer plane lies here too
inline constexpr float kWallHeight = 0.7f;
inline constexpr float kWallThickness = 0.35f;
// What the camera must show above the floor: a cube resting on the far wall's edge and the gate.
inline constexpr float kBoardViewTopY = 1.2f;

// Physics layers the scene names.
inline constexpr int kPointerPlaneLayer = 8;
inline constexpr int kCubesMergerLayer = 9;
inline constexpr int kBoardLayer = 10;         // the floor and the walls
inline constexpr int kCoinsLayer = 11;         // coins land on the board only: not on cubes or each other
// 3D things drawn over the menus by the overlay camera: the next-piece tile, the reward cubes.
inline constexpr int kOverUiLayer = 6;

// The cubes come in at the door in the far wall, above the cubes that may rest against it, so
// nothing can ever get behind the wall.
inline constexpr float kSpawnZ = 10.4f;
inline constexpr float kSpawnY = 1.7f;

// Where a cube that flew into a barrier above the walls is put back: over the middle of the board,
// towards the door.
inline constexpr engine::Vector3 kBarrierReturnPoint{0.0f, 5.0f, 9.0f};

// A cube beyond these bounds has fallen off the board or been thrown over a side.
inline constexpr float kWatchHalfWidth = 4.5f;
inline constexpr float kWatchNearZ = -1.0f;
inline constexpr float kWatchFarZ = 13.0f;
inline constexpr float kWatchFloorY = -5.0f;

// The box a caught cube is carried in: a cube's half-width inside the side walls and the far
// wall, a margin off the near edge, from the floor to a ceiling.
inline constexpr float kCubeHalfSize = 0.5f;  // of the unit cube template
inline constexpr float kCarryNearMargin = 1.1f;
inline constexpr float kCarryCeilingY = 4.0f;
inline constexpr engine::Vector2 kCarryRangeX{-(kHalfWidth - kCubeHalfSize), kHalfWidth - kCubeHalfSize};
inline constexpr engine::Vector2 kCarryRangeY{kFloorTopY, kCarryCeilingY};
inline constexpr engine::Vector2 kCarryRangeZ{kNearZ + kCarryNearMargin, kFarZ - kCubeHalfSize};

}  // namespace Korvane::BoardLayout
