#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace Korvane {

class MosaicController;

// The card the mosaic's "i" opens, over everything else of the mosaic's menu `menu`.
void BuildMosaicInfoCard(engine::Scene& scene, engine::Transform& menu, MosaicController& controller);

}  // namespace Korvane
