#pragma once
#ifdef __EMSCRIPTEN__
#include <memory>

#include "engine/app/WindowRun.h"

namespace engine {

// The web page's frame loop: the browser calls one frame per animation frame. The run outlives
// the call (main returns to the browser at once); when --seconds ends it, the quit path runs and
// the game stays on the page, its report still readable through the page's hooks.
int RunInBrowser(std::unique_ptr<WindowRun> run);

}  // namespace engine
#endif
