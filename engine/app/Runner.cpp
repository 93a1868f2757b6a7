#include "engine/app/Runner.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Recording.h"
#include "engine/app/ReportFile.h"
#include "engine/core/Printable.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/Screen.h"

namespace engine {

std::atomic<bool> quitRequested{false};

namespace {
void OnQuitSignal(int) { quitRequested = true; }

// Crash-point tests set MOSAIC_KILL_AT_SAVE_STEP=k to kill the game just before the k-th system
// call that its saves make to the disk, counted over the whole run.
void InstallSaveKillPoint() {
    const char* text = std::getenv("MOSAIC_KILL_AT_SAVE_STEP");
    if (text == nullptr) return;
    const long long killAt = std::atoll(text);
    SetCommitStepHook([killAt, steps = 0LL](int, std::string_view) mutable {
        if (++steps == killAt) std::raise(SIGKILL);
    });
}

// Tests set MOSAIC_FAIL_READS=NAME to have every read of the data file NAME fail with EIO.
void InstallReadFault() {
    if (const char* name = std::getenv("MOSAIC_FAIL_READS")) SetReadFault(name, EIO);
}

// Crash-point tests set MOSAIC_KILL_AT_FRAME=k to kill a headless run just before its k-th frame.
long long KillFrame() {
    const char* text = std::getenv("MOSAIC_KILL_AT_FRAME");
    return text == nullptr ? -1 : std::atoll(text);
}

}  // namespace

void InstallQuitSignals() {
    // A closed terminal is a quit like any other: the game saves on its way out.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnQuitSignal);
}

int PrepareRun(const RunOptions& options) {
    // A write past the file-size limit is then an ordinary failed write, not a kill.
    std::signal(SIGXFSZ, SIG_IGN);
    // The data folder comes first: when it cannot be used, nothing may be written anywhere.
    if (const auto error = Application::InitDataFolder(options.dataDir, true)) {
        std::fprintf(stderr, "mosaic-cubes: %s\n", error->c_str());
        return 1;
    }
    const auto& folder = Application::persistentDataPath();
    // A session's start is the data folder as it was, before a crashed save is mended.
    std::optional<std::string> startError;
    if (options.replay) startError = WriteStartFiles(folder, options.replay->start.files);
    if (options.record && !startError) {
        RecordingStart start{options.gameVersion, options.seed, options.debug, options.bot, {}, options.botPace};
        startError = ReadStartFiles(folder, start.files);
        if (!startError) options.record->Begin(start);
    }
    if (startError) {
        std::fprintf(stderr, "mosaic-cubes: %s\n", startError->c_str());
        return 1;
    }
    Application::SetHeadless(options.headless);
    InstallSaveKillPoint();
    InstallReadFault();
    // A save cut short by a crash is finished or undone before anything reads the files.
    SetCommittedFileCheck(std::string(Prefs::kFileName), Prefs::IsStoreFile);
    RecoverCommit(folder);
    Prefs::Open(folder);
    Analytics::Install<JsonLinesAnalytics>(folder / JsonLinesAnalytics::kFileName);
    Resources::SetRoot(options.resourcesRoot);
    Random::InitState(options.seed);
    return 0;
}

FrameLoop::FrameLoop(GameHost& host, const RunOptions& options)
    : scene_(std::make_unique<Scene>()), host_(host), options_(options) {
    host_.BuildScene(*scene_, options_);
    if (options_.replay) scene_->GetService<InputSystem>().SetBackend(&replayInput_);
}

FrameLoop::~FrameLoop() = default;

Scene& FrameLoop::scene() { return *scene_; }

void FrameLoop::Frame(double delta, double realtime) {
    host_.BeforeFrame(*scene_);
    scene_->Frame(delta, realtime);
    gameSeconds_ += delta;
    ++frames_;
    if (options_.record) {
        options_.record->Frame(delta, realtime, Screen::width(), Screen::height(),
                               scene_->GetService<InputSystem>().frameEvents());
    }
}

std::optional<double> FrameLoop::ReplayStep() {
    const std::vector<RecordedStep>& steps = options_.replay->steps;
    while (replayAt_ < steps.size()) {
        const RecordedStep& step = steps[replayAt_++];
        if (step.kind != RecordedStep::Kind::Frame) {
            Pause(step.kind == RecordedStep::Kind::Pause);
            continue;
        }
        Screen::SetSize(step.screenWidth, step.screenHeight);
        replayInput_.Stage(step.events);
        Frame(step.delta, step.realtime);
        return step.delta;
    }
    return std::nullopt;
}

// The preferences reach the disk whenever the application may be about to go away.
void FrameLoop::Pause(bool paused) {
    if (options_.record) options_.record->Pause(paused);
    scene_->SendApplicationPause(paused);
    if (paused) SavePrefs();
}

bool FrameLoop::Quit() {
    if (quitDone_) return quitSaved_;
    quitDone_ = true;
    const int failuresBefore = Application::saveFailures();
    scene_->SendApplicationQuit();
    SavePrefs();
    quitSaved_ = Application::saveFailures() == failuresBefore;
    if (options_.record) {
        options_.record->End(frames_);
        quitSaved_ = quitSaved_ && options_.record->ok();
    }
    return quitSaved_;
}

void FrameLoop::SavePrefs() {
    if (Prefs::Save()) return;
    std::fprintf(stderr, "mosaic-cubes: could not write the preferences\n");
    Application::ReportSaveFailed();
}

nlohmann::json FrameLoop::Report(double wallSeconds) {
    nlohmann::json report = {
        {"frames", frames_},
        {"game_seconds", gameSeconds_},
        {"wall_seconds", wallSeconds},
        {"seed", options_.seed},
        {"resources", Printable(options_.resourcesRoot.string(), 4096)},  // which data assets the run read
    };
    host_.AddToReport(*scene_, report);
    return report;
}

bool FrameLoop::WriteReport(double wallSeconds) {
    if (!options_.report) return true;
    // A byte that is not UTF-8 anywhere in it must never cost the report.
    const std::string text = Report(wallSeconds).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (const auto error = options_.report->Write(text)) {
        std::fprintf(stderr, "mosaic-cubes: %s\n", error->c_str());
        return false;
    }
    return true;
}

int RunHeadless(GameHost& host, const RunOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    if (options.windowWidth > 0) Screen::SetSize(options.windowWidth, options.windowHeight);  // the bot's screen
    FrameLoop loop(host, options);
    const double frame = options.frameSeconds;
    // --seconds 0 still runs start-up and one frame.
    const long long frames = options.replay ? 0 : std::max(1LL, static_cast<long long>(options.seconds / frame + 0.5));
    const long long killFrame = KillFrame();
    for (long long i = 0; i < frames && !quitRequested; ++i) {
        if (i + 1 == killFrame) std::raise(SIGKILL);
        loop.Frame(frame, loop.gameSeconds() + frame);
    }
    while (options.replay && !quitRequested && loop.ReplayStep()) {
    }
    const bool saved = loop.Quit();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const bool reported = loop.WriteReport(wall);
    return saved && reported ? 0 : 1;
}

}  // namespace engine
