#ifdef __EMSCRIPTEN__
#include "engine/app/BrowserLoop.h"

#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace engine {
namespace {

std::unique_ptr<WindowRun> page;
bool finished = false;

void PageFrame() {
    if (finished) return;
    // Runs on the virtual clock (a bot's run) play as much as a 60 Hz display leaves room for.
    const bool more = page->Frame(std::chrono::milliseconds(12));
    if (page->frames() == 1) EM_ASM(Module.mosaicFirstFrameMs = performance.now());
    if (more) return;
    finished = true;
    if (page->Finish() != 0) std::fprintf(stderr, "mosaic-cubes: the run ended with an error\n");
    emscripten_cancel_main_loop();
}

}  // namespace

int RunInBrowser(std::unique_ptr<WindowRun> run) {
    page = std::move(run);
    emscripten_set_main_loop(PageFrame, 0, false);
    return 0;
}

}  // namespace engine

// The page's read-only hooks, for its tests and for anyone curious in the browser's console:
// the report as JSON, and where a world point shows on the canvas (pixels from the bottom left).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* mosaic_report_json() {
    static std::string text;
    text = engine::page ? engine::page->ReportJson() : "null";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mosaic_screen_point(float x, float y, float z) {
    static std::string text;
    const engine::Vector3 point = engine::page ? engine::page->ScreenPoint({x, y, z}) : engine::Vector3{};
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "[%.2f,%.2f,%.4f]", static_cast<double>(point.x), static_cast<double>(point.y),
                  static_cast<double>(point.z));
    text = buffer;
    return text.c_str();
}
}
#endif
