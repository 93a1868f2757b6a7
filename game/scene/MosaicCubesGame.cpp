#include "game/scene/MosaicCubesGame.h"

#include "engine/core/Scene.h"

namespace Korvane {

void MosaicCubesGame::BuildScene(engine::Scene& scene, const engine::RunOptions&) {
    engine::Scene::BuildScope build(scene);
    scene.CreateObject("Runtime");
}

void MosaicCubesGame::AddToReport(engine::Scene&, nlohmann::json&) {}

}  // namespace Korvane
