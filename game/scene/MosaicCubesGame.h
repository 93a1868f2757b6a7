#pragma once
#include "engine/app/GameHost.h"

namespace Korvane {

// The game as the runners see it: builds the scene and reports on the run.
class MosaicCubesGame : public engine::GameHost {
public:
    void BuildScene(engine::Scene& scene, const engine::RunOptions& options) override;
    void AddToReport(engine::Scene& scene, nlohmann::json& report) override;
};

}  // namespace Korvane
