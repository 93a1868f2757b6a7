#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/GameHost.h"
#include "engine/input/InputScript.h"
#include "game/bot/BoardObserver.h"
#include "game/bot/Bot.h"

namespace Korvane {

// The game as the runners see it: builds the scene, lets the bot play when asked, watches the
// board and reports on the run.
class MosaicCubesGame : public engine::GameHost {
public:
    void BuildScene(engine::Scene& scene, const engine::RunOptions& options) override;
    void BeforeFrame(engine::Scene& scene) override;
    void AddToReport(engine::Scene& scene, nlohmann::json& report) override;
    engine::WindowIdentity Identity() override;

private:
    std::optional<std::filesystem::file_time_type> SaveFileTime() const;

    engine::InputScript input_;
    std::unique_ptr<Bot> bot_;
    bool botIsReplayed_ = false;
    BoardObserver observer_;
    bool observerAttached_ = false;
    std::optional<int> installedAtStart_;  // pieces in every picture once the stored progress is read
    std::optional<std::filesystem::file_time_type> saveTimeAtStart_;
};

}  // namespace Korvane
