#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The application as game code sees it: where its data lives, how it wants frames paced,
// the screen kept awake, URLs opened, and the request to quit.
class Application {
public:
    static constexpr int kNeverSleep = -1;  // sleepTimeout: the screen never dims
    static constexpr int kSystemSetting = -2;
    static constexpr std::string_view kLockFileName = ".lock";
    // As long as the longest name a save writes: "levelData.dat.pending-<time>-<pid>-<count>".
    static constexpr std::string_view kWriteProbeName = ".write-probe-0000000000000000000000000000000000000000000000000000";

    // The data folder: set by InitDataFolder; until then the default folder.
    static const std::filesystem::path& persistentDataPath();
    // $XDG_DATA_HOME/mosaic-cubes when it is absolute, else ~/.local/share/mosaic-cubes.
    static std::filesystem::path DefaultDataFolder();
    // Uses `dataDir` (else the default folder), creates it and checks that files can be written
    // there. A game takes the folder for itself first (`forThisGame`): another game holding it is
    // a reason to stop. Returns a one-line reason when it cannot be used; nothing is written
    // elsewhere.
    static std::optional<std::string> InitDataFolder(const std::optional<std::filesystem::path>& dataDir,
                                                     bool forThisGame = false);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Opens an http or https URL with the desktop's opener, without a shell (on the web page: in a
    // new tab). Anything else is refused (false). Headless runs accept a valid URL but open nothing.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableURL(std::string_view url);

    static bool isHeadless();
    static void SetHeadless(bool headless);

    // A save of the board or the preferences that did not reach the disk: the run goes on,
    // and its exit code says so when it happened on the way out.
    static void ReportSaveFailed();
    static int saveFailures();

    // Every setting and flag above as a fresh process has them; for a test that follows another.
    static void ResetState();

    // Asks the frame loop to end the run through the quit path.
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
