#pragma once

namespace engine {
class Transform;
}

namespace Korvane {

class UIStatusBarMenu;
class UIScore;

// The coin counter in the top-left corner of `hud` (a full-screen UI object): a dark pill with a
// coin and the balance; the pill is the frame that bumps. Energy and crystals are not shown.
UIStatusBarMenu& BuildStatusBar(engine::Transform& hud);

// The score on a dark pill at the top centre of `hud`, under a small caption.
UIScore& BuildScoreLabel(engine::Transform& hud);

}  // namespace Korvane
