#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// Runs the game binary as a player or CI would, and reads what it leaves behind.
namespace e2e {

struct Result {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs `mosaic-cubes <arguments>` through the shell, so arguments may quote and redirect;
// `shellSetup` runs first in the same shell (say, a ulimit).
Result RunGame(const std::string& arguments, const std::string& shellSetup = "");
// The same for a copy of the game elsewhere, say in an installed layout.
Result RunGameAt(const std::filesystem::path& binary, const std::string& arguments, const std::string& shellSetup = "");

// A fresh, empty data folder for one test.
std::filesystem::path FreshDataDir(const std::string& name);

// Plays headless with the bot and returns the report.
nlohmann::json PlayHeadless(const std::filesystem::path& dataDir, double seconds, int seed, bool bot = true);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace e2e
