#include "engine/platform/Application.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/DataFile.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace engine {
namespace {

// Computed during static initialization, so a later change to the environment does not move it;
// only a successful InitDataFolder does.
std::filesystem::path dataPath = Application::DefaultDataFolder();
int frameRate = -1;
int vSync = 1;
// The pacing and sleep values are only stored here; code that wants them obeyed has to read them
// back through the getters.
int sleepSetting = Application::kSystemSetting;
bool headless = false;
bool quit = false;
int failedSaves = 0;

// An empty HOME counts as unset. The user database is asked next, and the current folder is the
// last resort.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

std::string Reason(std::string_view what, const std::filesystem::path& folder, int error) {
    return std::string(what) + " " + Printable(folder.string()) + ": " + std::strerror(error);
}

// Opens a new entry of ours in the data folder: never through a link, never waiting on a FIFO.
// Something already there is a leftover: a file is removed, anything else goes aside with one
// line, and the open is tried once more.
int OpenOwnEntry(const std::filesystem::path& path, int flags) {
    constexpr int kOwn = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags | kOwn, 0600);
    if (fd >= 0 || (errno != EEXIST && errno != ELOOP && errno != EISDIR && errno != ENXIO)) return fd;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        ::unlink(path.c_str());
    } else {
        Log::Warning(Printable(path.string()) + " is no file of ours; " + KeepAside(path));
    }
    return ::open(path.c_str(), flags | kOwn, 0600);
}

// Creates and removes a file with a name as long as the longest the saves write (a pending file
// of the board), the one sure test that the folder takes them.
std::optional<std::string> ProbeWritable(const std::filesystem::path& folder) {
    const auto probe = folder / Application::kWriteProbeName;
    const int fd = OpenOwnEntry(probe, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0) return Reason("cannot write data folder", folder, errno);
    ::close(fd);
    if (::unlink(probe.c_str()) != 0) return Reason("cannot write data folder", folder, errno);
    return std::nullopt;
}

// One game per data folder: two would each undo the other's saves. The lock lives as long as the
// process (or until another folder is taken).
struct FolderLock {
    std::filesystem::path folder;
    int fd = -1;
};
FolderLock folderLock;

std::optional<std::string> LockFolder(const std::filesystem::path& folder) {
    if (folderLock.fd >= 0 && folderLock.folder == folder) return std::nullopt;
    const int fd = OpenOwnEntry(folder / Application::kLockFileName, O_RDWR | O_CREAT);
    if (fd < 0) return Reason("cannot write data folder", folder, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return "the game is already running with the data folder " + Printable(folder.string());
        return Reason("cannot lock data folder", folder, error);
    }
    if (folderLock.fd >= 0) ::close(folderLock.fd);
    folderLock = {folder, fd};
    return std::nullopt;
}

// Characters a URL may hold (RFC 3986: unreserved, reserved and percent escapes).
bool IsUrlCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char expected, char c) { return std::tolower(static_cast<unsigned char>(c)) == expected; });
}

#ifdef __EMSCRIPTEN__
// The browser opens it in a new tab that cannot reach back to the game's page.
EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });

bool OpenWithDesktop(const std::string& url) {
    OpenInNewTab(url.c_str());
    return true;
}
#else
bool OpenWithDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Warning("cannot start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    // The opener may live as long as the browser; reap it without blocking the frame.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}
#endif

}  // namespace

const std::filesystem::path& Application::persistentDataPath() { return dataPath; }

std::filesystem::path Application::DefaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored, or the folder would follow the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "mosaic-cubes";
    return HomeFolder() / ".local" / "share" / "mosaic-cubes";
}

std::optional<std::string> Application::InitDataFolder(const std::optional<std::filesystem::path>& dataDir,
                                                       bool forThisGame) {
    const std::filesystem::path folder = dataDir.value_or(DefaultDataFolder());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create data folder " + Printable(folder.string()) + ": " + error.message();
    if (forThisGame) {
        if (auto failure = LockFolder(folder)) return failure;
    }
    if (auto failure = ProbeWritable(folder)) return failure;
    dataPath = folder;
    return std::nullopt;
}

int Application::targetFrameRate() { return frameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { frameRate = framesPerSecond; }
int Application::vSyncCount() { return vSync; }
void Application::SetVSyncCount(int count) { vSync = count; }
int Application::sleepTimeout() { return sleepSetting; }
void Application::SetSleepTimeout(int timeout) { sleepSetting = timeout; }

bool Application::IsOpenableURL(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const bool hasHost = !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    return hasHost && std::all_of(rest.begin(), rest.end(), IsUrlCharacter);
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Log::Warning("refusing to open URL \"" + std::string(url) + "\": only http and https addresses are opened");
        return false;
    }
    if (headless) {
        Log::Info("OpenURL " + std::string(url) + " (headless: not opened)");
        return true;
    }
    return OpenWithDesktop(std::string(url));
}

bool Application::isHeadless() { return headless; }
void Application::SetHeadless(bool on) { headless = on; }

void Application::ReportSaveFailed() { ++failedSaves; }
int Application::saveFailures() { return failedSaves; }

void Application::ResetState() {
    dataPath = DefaultDataFolder();
    frameRate = -1;
    vSync = 1;
    sleepSetting = kSystemSetting;
    headless = false;
    quit = false;
    failedSaves = 0;
}

// Only raises a flag and returns; the caller carries on until something polls quitRequested.
// Nothing here lowers it again.
void Application::Quit() { quit = true; }
bool Application::quitRequested() { return quit; }

}  // namespace engine
