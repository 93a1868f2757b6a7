/*
 * Opens a run, plays its frames until one reports the end, then finishes it.
 */
#include "engine/app/WindowRunner.h"

#include <memory>
#include <utility>

#include "engine/app/BrowserLoop.h"
#include "engine/app/WindowRun.h"

namespace engine {

int RunWindow(std::unique_ptr<GameHost> host, RunOptions options) {
    auto run = std::make_unique<WindowRun>(std::move(host), std::move(options));
    // Finish uses the loop that Open creates, so a failed open returns before it.
    if (const int code = run->Open(); code != 0) return code;
#ifdef __EMSCRIPTEN__
    return RunInBrowser(std::move(run));
#else
    while (run->Frame()) run->WaitForNextFrame();
    return run->Finish();
#endif
}

}  // namespace engine
