#include "engine/app/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/CanvasDrawing.h"
#include "engine/app/Recording.h"
#include "engine/app/Runner.h"
#include "engine/app/SdlInputBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using Clock = WindowRun::Clock;
constexpr int kDefaultFrameRate = 60;
constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
// Players who keep the game running beside other windows can turn this off in prefs.json.
constexpr const char* kPauseWhenUnfocusedKey = "PauseWhenUnfocused";

int Fail(const std::string& what) {
    std::fprintf(stderr, "mosaic-cubes: %s: %s\n", what.c_str(), SDL_GetError());
    return 1;
}

// The class must be known before the window is made; an outside setting of it wins.
void NameWindowClass(const std::string& windowClass) {
    if (windowClass.empty()) return;
    ::setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
}

void SetIcon(SDL_Window* window, WindowIdentity& identity) {
    if (identity.iconSize <= 0) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(identity.iconRgba.data(), identity.iconSize,
                                                           identity.iconSize, 32, identity.iconSize * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

std::vector<WindowRect> UsableDisplayAreas() {
    std::vector<WindowRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect area;
        if (SDL_GetDisplayUsableBounds(i, &area) == 0) areas.push_back({area.x, area.y, area.w, area.h});
    }
    return areas;
}

// Where the window is, as SDL_CreateWindow takes it: the frame's corner, so that a restored window
// does not creep down by its title bar at every start.
WindowRect CurrentRect(SDL_Window* window) {
    WindowRect rect;
    SDL_GetWindowPosition(window, &rect.x, &rect.y);
    SDL_GetWindowSize(window, &rect.width, &rect.height);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        rect.x -= left;
        rect.y -= top;
    }
    return rect;
}

bool IsFullscreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

// F11 and Alt+Enter, the two keys desktop players reach for.
bool IsFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

void FollowDrawableSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

// Rigid bodies are shown between their last two physics steps, so motion looks smooth at any
// frame rate while game code sees the simulated pose.
DisplayPose InterpolatedBodies(Scene& scene) {
    return [&scene](const GameObject& object, Vector3& position, Quaternion& rotation) {
        const auto* body = object.GetComponent<Rigidbody>();
        const auto* world = scene.FindService<PhysicsWorld>();
        if (!body || !world || !body->isActiveAndEnabled()) return false;
        const Pose pose = body->InterpolatedPose(world->InterpolationAlpha());
        position = pose.position;
        rotation = pose.rotation;
        return true;
    };
}

// A replay is drawn at the size it was played at.
void ShowRecordedSize(SDL_Window* window, const Recording& recording) {
    for (const RecordedStep& step : recording.steps) {
        if (step.kind != RecordedStep::Kind::Frame) continue;
        SDL_SetWindowSize(window, step.screenWidth, step.screenHeight);
        FollowDrawableSize(window);
        return;
    }
}

}  // namespace

// SDL's video subsystem for the life of the run. Our own SIGINT/SIGTERM handlers stay in charge.
struct WindowRun::Video {
    bool ok;
    Video() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    ~Video() { SDL_Quit(); }
};

// The window and its GL context: 3.3 core, or ES 3.0 where core is not offered (a browser offers
// only ES: WebGL 2).
struct WindowRun::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool gles = false;

    bool Open(const WindowRect& rect) {
        window = SDL_CreateWindow("Mosaic Cubes", rect.x, rect.y, rect.width, rect.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return false;
#ifdef __EMSCRIPTEN__
        constexpr bool kProfiles[] = {true};
#else
        constexpr bool kProfiles[] = {false, true};
#endif
        for (const bool es : kProfiles) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
            context = SDL_GL_CreateContext(window);
            gles = es;
            if (context) return true;
        }
        return false;
    }
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
};

// The application's pacing wishes, applied when they change. A browser paces frames to the
// display itself and keeps the screen awake while the page plays.
struct WindowRun::Pacing {
    int vsync = -1;
    int awake = -1;
    void Apply() {
#ifndef __EMSCRIPTEN__
        const int wantVsync = Application::vSyncCount() > 0 ? 1 : 0;
        if (wantVsync != vsync) {
            vsync = wantVsync;
            SDL_GL_SetSwapInterval(vsync);
        }
        const int wantAwake = Application::sleepTimeout() == Application::kNeverSleep ? 1 : 0;
        if (wantAwake != awake) {
            awake = wantAwake;
            awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
#endif
    }
    Clock::duration frameTime() const {
        const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    }
};

// How long frames take to make, sleep aside, for the log at the end of the run.
struct WindowRun::FrameTimes {
    double total = 0.0;
    double worst = 0.0;
    long long count = 0;
    void Add(Clock::duration work) {
        const double ms = std::chrono::duration<double, std::milli>(work).count();
        total += ms;
        worst = std::max(worst, ms);
        ++count;
    }
};

WindowRun::WindowRun(std::unique_ptr<GameHost> host, RunOptions options)
    : host_(std::move(host)),
      options_(std::move(options)),
      pacing_(std::make_unique<Pacing>()),
      times_(std::make_unique<FrameTimes>()) {}

WindowRun::~WindowRun() = default;

int WindowRun::Open() {
    WindowIdentity identity = host_->Identity();
    NameWindowClass(identity.windowClass);
    video_ = std::make_unique<Video>();
    if (!video_->ok) return Fail("cannot start SDL video");
    // A picture is taken at the default size (or the one asked for), a replay at the recorded one; a
    // player's window opens where it was left, unless a size is asked for on the command line. A
    // page's canvas is where the page puts it.
#ifdef __EMSCRIPTEN__
    remember_ = false;
#else
    remember_ = !options_.screenshot && !options_.replay;
#endif
    const bool sized = options_.windowWidth > 0;
    windowed_ = PlaceWindow(remember_ && !sized ? RememberedWindowRect() : std::nullopt, UsableDisplayAreas(),
                            sized ? options_.windowWidth : kDefaultWidth, sized ? options_.windowHeight : kDefaultHeight);
    window_ = std::make_unique<Window>();
    if (!window_->Open(windowed_)) return Fail("cannot open a window with OpenGL 3.3");
    SetIcon(window_->window, identity);
    FollowDrawableSize(window_->window);
    RendererSettings settings;
    settings.gles = window_->gles;
    try {
        renderer_ = std::make_unique<GlRenderer>(settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mosaic-cubes: cannot start the renderer: %s\n", e.what());
        return 1;
    }

    wallStart_ = last_ = Clock::now();
    loop_ = std::make_unique<FrameLoop>(*host_, options_);
    Scene& scene = loop_->scene();
    scene.GetService<AudioSystem>().UseDevice();
    input_ = std::make_unique<SdlInputBackend>(window_->window);
    // A replay's input is the recording's; the window only shows it.
    playerInput_ = !options_.bot && !options_.replay;
    if (playerInput_) scene.GetService<InputSystem>().SetBackend(input_.get());
    if (options_.replay) ShowRecordedSize(window_->window, *options_.replay);
    poses_ = InterpolatedBodies(scene);
    pauseWhenUnfocused_ = remember_ && Prefs::GetInt(kPauseWhenUnfocusedKey, 1) != 0;
    return 0;
}

void WindowRun::UpdateAway() {
    const bool nowAway = minimised_ || hidden_ || (unfocused_ && pauseWhenUnfocused_);
    if (nowAway == away_) return;
    away_ = nowAway;
    if (!options_.replay) loop_->Pause(away_);  // a replay pauses where the recording did
    loop_->scene().GetService<AudioSystem>().SetAway(away_);
    if (!away_) last_ = Clock::now();  // the time away is not game time
}

void WindowRun::HandleEvents() {
    SDL_Window* window = window_->window;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) running_ = false;
        if (IsFullscreenToggle(event)) {
            SDL_SetWindowFullscreen(window, IsFullscreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            continue;
        }
        if (event.type != SDL_WINDOWEVENT) {
            if (playerInput_) input_->Handle(event);
            continue;
        }
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT_HIDDEN:
                hidden_ = true;
                break;
            case SDL_WINDOWEVENT_SHOWN:
                hidden_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                unfocused_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                unfocused_ = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MOVED:
                FollowDrawableSize(window);
                if (!IsFullscreen(window) && !(SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED)) {
                    windowed_ = CurrentRect(window);
                }
                break;
            default:
                break;
        }
        UpdateAway();
    }
}

bool WindowRun::Frame(Clock::duration budget) {
    frameStart_ = Clock::now();
    if (!running_ || quitRequested || Application::quitRequested()) return false;
    HandleEvents();
    if (!running_) return false;
    if (away_) {
        // The board waits; the last frame stays on screen.
        if (!minimised_ && !hidden_) {
            renderer_->Draw(list_, Screen::width(), Screen::height());
            SDL_GL_SwapWindow(window_->window);
        }
        return true;
    }
    pacing_->Apply();
    frameTime_ = pacing_->frameTime();
    const auto now = Clock::now();
    if (options_.replay) {
        // Shown at the pace it was played.
        const auto delta = loop_->ReplayStep();
        if (!delta) return false;
        frameTime_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*delta));
    } else if (onVirtualClock()) {
        // On the virtual clock a seed gives the same run, and the same pictures, on any machine.
        do {
            loop_->Frame(options_.frameSeconds, loop_->gameSeconds() + options_.frameSeconds);
        } while (!finished() && Clock::now() - frameStart_ < budget);
    } else {
        loop_->Frame(std::chrono::duration<double>(now - last_).count(),
                     std::chrono::duration<double>(now - wallStart_).count());
    }
    last_ = now;
    Draw();
    times_->Add(Clock::now() - frameStart_);
    return !finished();
}

void WindowRun::Draw() {
    Scene& scene = loop_->scene();
    GatherScene(scene, poses_, list_);
    list_.ui.Clear();
    DrawCanvases(scene, list_.ui);
    renderer_->Draw(list_, Screen::width(), Screen::height());
    SDL_GL_SwapWindow(window_->window);
}

// Half a frame early: on the virtual clock the game seconds are a sum of frames, which rounding
// leaves a hair short of a whole --seconds, and one more frame would part the run from the
// headless one, which plays the nearest whole number of frames.
bool WindowRun::finished() const {
    return options_.seconds >= 0.0 && loop_->gameSeconds() + options_.frameSeconds * 0.5 >= options_.seconds;
}

void WindowRun::WaitForNextFrame() const {
    if (away_) {
        SDL_WaitEventTimeout(nullptr, 100);
        return;
    }
    // A picture on the virtual clock need not wait for the wall clock.
    if (!onVirtualClock()) std::this_thread::sleep_until(frameStart_ + frameTime_);
}

int WindowRun::Finish() {
    if (remember_) RememberWindowRect(windowed_);
    int code = 0;
    if (options_.screenshot && loop_->frames() > 0) {
        // The last frame again, into the back buffer, where it can be read.
        renderer_->Draw(list_, Screen::width(), Screen::height());
        if (!WritePng(*options_.screenshot, Screen::width(), Screen::height(),
                      renderer_->ReadPixels(Screen::width(), Screen::height()))) {
            std::fprintf(stderr, "mosaic-cubes: cannot write the screenshot %s\n", options_.screenshot->c_str());
            code = 1;
        }
    }
    if (times_->count > 0) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "window: %lld frames, %.2f ms of work per frame on average, %.2f ms at most; %d draw calls for "
                      "%d mesh instances, %dx multisampling, shadows %s",
                      times_->count, times_->total / static_cast<double>(times_->count), times_->worst,
                      renderer_->stats().drawCalls, renderer_->stats().instances, renderer_->samples(),
                      renderer_->shadows() ? "on" : "off");
        Log::Info(line);
    }
    if (!loop_->Quit()) code = 1;
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart_).count();
    if (!loop_->WriteReport(wall)) code = 1;
    loop_->scene().GetService<InputSystem>().SetBackend(nullptr);
    return code;
}

std::string WindowRun::ReportJson() const {
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart_).count();
    return loop_->Report(wall).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

long long WindowRun::frames() const { return loop_->frames(); }

Vector3 WindowRun::ScreenPoint(Vector3 world) const {
    const Camera* camera = Camera::main();
    return camera ? camera->WorldToScreenPoint(world) : Vector3{};
}

}  // namespace engine
