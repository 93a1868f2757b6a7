/*
 * Checks the choice, creation and locking of the data folder and which addresses may be opened.
 * Application keeps its state in static members, so a test that switches something on has to
 * switch it back. InitDataFolder returns nothing on success and a reason on failure, and much here
 * checks that a failure leaves the earlier folder in use.
 */
#include "engine/platform/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::Application;


TEST(ApplicationDataFolder, IsCreatedAndBecomesThePersistentDataPath) {
    TempFolder folder;

    const auto error = Application::InitDataFolder(folder / "a" / "b");

    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(Application::persistentDataPath(), folder / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "a" / "b"));  // the write probe is gone
}

TEST(ApplicationDataFolder, UnusableFolderGivesOneLineReasonAndWritesNothing) {
    TempFolder folder;
    folder.Write("file", "x");
    // A usable folder is taken first, so each failure below can be seen to leave the path and that
    // folder's contents alone.
    ASSERT_EQ(Application::InitDataFolder(folder / "data"), std::nullopt);
    struct Case {
        std::filesystem::path dataDir;
        std::string reasonStart;
    };
    // The first two fail on creation, because a regular file stands where a folder is needed. The
    // third exists already and fails only when a file is written into it.
    const Case cases[] = {
        {folder / "file" / "data", "cannot create data folder " + (folder / "file" / "data").string() + ": "},
        {folder / "file", "cannot create data folder " + (folder / "file").string() + ": "},
        {"/proc", "cannot write data folder /proc: "},  // not writable even by root
    };
    for (const auto& [dataDir, reasonStart] : cases) {
        SCOPED_TRACE(dataDir);

        const auto error = Application::InitDataFolder(dataDir);

        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->starts_with(reasonStart)) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos);
        EXPECT_EQ(Application::persistentDataPath(), folder / "data");
    }
    EXPECT_EQ(folder.Read("file"), "x");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
}

// A second game on the same folder would undo the first one's saves: it is refused before it
// touches anything, until the first lets go.
TEST(ApplicationDataFolder, IsTakenByOneGameAtATime) {
    TempFolder folder;
    ASSERT_EQ(Application::InitDataFolder(folder / "data", true), std::nullopt);
    const pid_t child = ::fork();
    // The child leaves through _exit in every branch, so it neither runs on into the parent's
    // checks nor destroys its copy of the temporary folder object. Its exit code carries the
    // result: 0 for the expected refusal, 1 for another answer, 2 if it could not take its own
    // folder.
    if (child == 0) {
        // A process of its own, holding another folder, as a second game would be.
        if (Application::InitDataFolder(folder / "child", true)) ::_exit(2);
        const auto error = Application::InitDataFolder(folder / "data", true);
        ::_exit(error && error->starts_with("the game is already running with the data folder ") ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Both parts are needed: a child killed by a signal has no valid exit code to read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(Application::InitDataFolder(folder / "other", true), std::nullopt);
    EXPECT_EQ(Application::InitDataFolder(folder / "data", true), std::nullopt) << "let go when another folder was taken";
}

TEST(ApplicationDataFolder, DefaultFollowsAnAbsoluteXdgDataHomeThenHome) {
    // Copied into a string, because the pointer from getenv may not survive the setenv that
    // follows.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", "/home/player", 1);
    // Only an absolute path counts; unset, empty and relative values all fall back to the folder
    // under HOME.
    const struct {
        const char* xdgDataHome;  // null: unset
        const char* folder;
    } cases[] = {
        {"/xdg/data", "/xdg/data/mosaic-cubes"},
        {nullptr, "/home/player/.local/share/mosaic-cubes"},
        {"", "/home/player/.local/share/mosaic-cubes"},
        {"relative/data", "/home/player/.local/share/mosaic-cubes"},
        {"./data", "/home/player/.local/share/mosaic-cubes"},
    };
    for (const auto& c : cases) {
        if (c.xdgDataHome) ::setenv("XDG_DATA_HOME", c.xdgDataHome, 1);
        else ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Application::DefaultDataFolder(), c.folder) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(ApplicationOpenURL, OnlyHttpAndHttpsAddressesAreOpened) {
    Application::SetHeadless(true);  // accepted addresses are not handed to a browser here
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/game?id=1&ref=menu#top", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a%20b", true},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\";rm -rf ~", false},
        {"https://example.com/\nnext", false},
        {"https://example.com/`id`", false},
        {"", false},
    };
    for (const auto& [url, opened] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Application::OpenURL(url), opened);
    }
    // The flag is shared by the whole process and would otherwise carry over into later tests.
    Application::SetHeadless(false);
}

}  // namespace
