#pragma once

namespace Korvane::PhysicsLayers {

// The physics layers the scene names; the board builder sets which of them collide.
inline constexpr int kPointerPlane = 8;
inline constexpr int kCubesMerger = 9;
inline constexpr int kBoard = 10;  // the floor and the walls
inline constexpr int kCoins = 11;  // coins land on the board only: not on cubes or each other
// 3D things drawn over the menus by the overlay camera: the next-piece tile, the reward cubes.
inline constexpr int kOverUi = 6;

}  // namespace Korvane::PhysicsLayers
