#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Korvane {

class PandorasBox;

// The box of surprises: a wrapped gift box with a ribbon and a bow, a lid that hops as coins go
// in, a glow and a ring on the floor once it is full.
PandorasBox& BuildPandorasBox(engine::GameObject& root);
// Registers the box's template and puts the spawner that brings boxes in the near left corner.
void BuildPandorasBoxSpawner(engine::Scene& scene);
// The box's meter on the playing screen `hud`, over the box the spawner brings.
void BuildBoxMeter(engine::Scene& scene, engine::Transform& hud);

}  // namespace Korvane
