#pragma once

namespace engine {
class Camera;
class CanvasGroup;
class Scene;
}  // namespace engine

namespace Korvane {

class CubeCollapsedWindow;
class RewardCreating;

// The record window over the whole screen, and the record cube it shows, which it hands to
// `rewardCreating` as its recordCube:
//   "CubeCollapsedWindow": CubeCollapsedWindow (always active)
//     "Window" (uiCubeCollapsedWindow, hidden until a record)
//       "WindowCanvas": Canvas drawn over the playing screen
//         "Background": a dark veil over the whole board; takes every tap
//         "NumberPanel": a glow and a ring round the cube, and the title
//         "RatingPanel": "BETTER THAN", the rating, "OF PLAYERS"
//         "RewardPanel" > "RewardButton": takes the reward
//         "SkipButton": "NO, THANKS"
//       "RecordCube": the 3D cube in front of `overlayCamera`, drawn over the window (BuildRecordCube)
// `canvasForeground` is the playing screen's interface, faded out while the window is open.
CubeCollapsedWindow& BuildCubeCollapsedWindow(engine::Scene& scene, engine::CanvasGroup& canvasForeground,
                                              const engine::Camera& overlayCamera, RewardCreating& rewardCreating);

}  // namespace Korvane
