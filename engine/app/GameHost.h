#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Scene;
class ReportFile;
class SessionRecorder;
struct Recording;

// How a run was asked for on the command line.
struct RunOptions {
    bool headless = false;
    double seconds = -1.0;  // < 0: until the window closes
    std::uint64_t seed = 0;
    std::optional<std::filesystem::path> dataDir;
    std::shared_ptr<const ReportFile> report;  // opened before the run
    bool bot = false;
    std::string botPace = "fast";  // how quickly the bot plays, by the game's own names
    bool debug = false;
    std::optional<std::filesystem::path> screenshot;
    // The window's size in screen pixels, or the screen a headless run plays on; 0: the default.
    int windowWidth = 0;
    int windowHeight = 0;
    double frameSeconds = 1.0 / 60.0;  // the virtual clock's frame
    bool virtualClock = false;         // the window too plays on the virtual clock
    std::filesystem::path resourcesRoot;  // where the data assets are
    std::string gameVersion;  // named in recordings, which play back only on the same build
    std::shared_ptr<SessionRecorder> record;  // --record: opened before the run
    // --replay: the session to play again; its start files go into the (empty) data folder, and
    // its input and clock stand in for the player's and the bot's.
    std::shared_ptr<const Recording> replay;
};

// How the desktop knows the game's window: its class, which ties it to the menu entry, and its icon.
struct WindowIdentity {
    std::string windowClass;
    int iconSize = 0;
    std::vector<std::uint8_t> iconRgba;  // iconSize x iconSize pixels, top row first
};

// What a game gives the runners: it builds its scene, may act before every frame (the bot),
// adds its own keys to the report, and names and paints its window.
class GameHost {
public:
    virtual ~GameHost() = default;
    virtual void BuildScene(Scene& scene, const RunOptions& options) = 0;
    virtual void BeforeFrame(Scene& /*scene*/) {}
    virtual void AddToReport(Scene& /*scene*/, nlohmann::json& /*report*/) {}
    virtual WindowIdentity Identity() { return {}; }
};

}  // namespace engine
