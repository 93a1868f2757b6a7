/*
 * Builds the surroundings of play in code: collision rules first, then the camera and light, then
 * one Board object that parents the rest. The parts take their measures from a single BoardLayout,
 * read through Data, which must be set before BuildBoard runs. Block makes the visible pieces,
 * solid or not, and Volume makes the unseen trigger boxes. The door comes in two steps, since the
 * zone at the spawn point is handed a pointer to the Door made before it.
 */
#include "game/scene/Board.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/cubes/BarrierTrigger.h"
#include "game/cubes/Door.h"
#include "game/cubes/DoorsTrigger.h"
#include "game/cubes/Tile.h"
#include "game/shared/BoardLayout.h"
#include "game/shared/Constants.h"
#include "game/shared/Data.h"
#include "game/shared/PhysicsLayers.h"

namespace Korvane {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Each call makes a new material, so a caller that wants pieces to share one keeps the pointer and
// passes it on, as the walls and tiles do.
std::shared_ptr<engine::Material> Paint(const char* name, Color color, float specular = 0.2f) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->specular = specular;
    return material;
}

// The size goes into the local scale, which children would inherit; the gate is therefore hung
// under the unscaled Door object and not under another block. Without `solid` the piece gets no
// collider and keeps its default layer.
GameObject& Block(engine::Scene& scene, engine::Transform& parent, const char* name, Vector3 center, Vector3 size,
                  const std::shared_ptr<engine::Material>& material, bool solid) {
    GameObject& block = scene.CreateObject(name, &parent);
    block.transform().SetLocalPosition(center);
    block.transform().SetLocalScale(size);
    block.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::RoundedCube), material);
    if (solid) {
        block.SetLayer(PhysicsLayers::kBoard);
        block.AddComponent<engine::BoxCollider>();
    }
    return block;
}

// Here the size goes to the collider and the scale is left alone. As a trigger it reports overlaps
// without stopping what enters, and with no renderer it stays unseen.
GameObject& Volume(engine::Scene& scene, engine::Transform& parent, const char* name, Vector3 center, Vector3 size) {
    GameObject& volume = scene.CreateObject(name, &parent);
    volume.transform().SetLocalPosition(center);
    auto& collider = volume.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    collider.SetTrigger(true);
    return volume;
}

void SetUpLayers() {
    engine::Physics::SetLayerName(PhysicsLayers::kPointerPlane, "PointerPlane");
    engine::Physics::SetLayerName(PhysicsLayers::kCubesMerger, Constants::LayerCubesMergerName);
    engine::Physics::SetLayerName(PhysicsLayers::kBoard, "Board");
    engine::Physics::SetLayerName(PhysicsLayers::kCoins, "Coins");
    // Covers layers 0 to 31. Where two of the three layers meet, the pair is written more than
    // once, but with true each time, so the order of the calls does not matter. Coins ignore each
    // other too, as their own layer is not kBoard.
    for (int layer = 0; layer < 32; ++layer) {
        // The pointer plane only catches the carrying ray; merging cubes pass through everything.
        engine::Physics::IgnoreLayerCollision(PhysicsLayers::kPointerPlane, layer, true);
        engine::Physics::IgnoreLayerCollision(PhysicsLayers::kCubesMerger, layer, true);
        // Coins bounce on the board alone: landing on cubes woke whole piles of them.
        engine::Physics::IgnoreLayerCollision(PhysicsLayers::kCoins, layer, layer != PhysicsLayers::kBoard);
    }
}

void BuildCameraAndLight(engine::Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.0f, 17.0f, -3.0f});
    // Aimed after the position is set, because the direction is worked out from where the camera
    // stands: 8.2 forward and 17 down, about 64 degrees below the horizontal.
    cameraObject.transform().LookAt({0.0f, 0.0f, 5.2f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(46.0f);
    camera.SetClearColor(engine::ColorFromHex(0x8FC9F0));

    GameObject& lightObject = scene.CreateObject("Directional Light");
    lightObject.transform().SetRotation(engine::LookRotation(Vector3{0.35f, -1.0f, 0.55f}));
    lightObject.AddComponent<engine::Light>();
}

void BuildFloor(engine::Scene& scene, engine::Transform& board, const BoardLayout& layout) {
    const float depth = layout.farZ - layout.nearZ;
    // The slab is 1 thick and centred half a unit below floorTopY, so its upper face lies exactly
    // at that height. It also runs under the walls: a halfWidth of 3 and a wallThickness of 0.5
    // give a width of 7.
    GameObject& floor = Block(scene, board, "Floor", {0.0f, layout.floorTopY - 0.5f, (layout.nearZ + layout.farZ) * 0.5f},
                              {2.0f * (layout.halfWidth + layout.wallThickness), 1.0f, depth + 2.0f * layout.wallThickness},
                              Paint("Floor", engine::ColorFromHex(0xE9DCC9)), true);
    floor.SetTag("Ground");

    // Tiles are looks only; the floor's one collider carries the cubes.
    const std::vector<Color> tileColors = {engine::ColorFromHex(0xFFF4E0), engine::ColorFromHex(0xFDE8CF),
                                           engine::ColorFromHex(0xF6E3D3), engine::ColorFromHex(0xFFF0D6)};
    constexpr int kColumns = 6;
    // Whole rows only, stretched to fill the depth: a depth of 12.6 gives 12 rows, each 1.05 long.
    // Below a depth of 1 there are no rows, and the division by `rows` is never reached.
    const int rows = static_cast<int>(depth);
    const float cell = 2.0f * layout.halfWidth / kColumns;
    // One white material serves all the tiles; the palette goes to each Tile component instead.
    auto tileMaterial = Paint("Tile", Color{1.0f}, 0.1f);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The half steps centre each tile in its cell, so the columns run evenly from
            // -halfWidth to halfWidth. At 0.04 thick and raised by 0.01, a tile reaches from 0.01
            // below the floor's face to 0.03 above it, so no two faces coincide and flicker.
            const Vector3 center{-layout.halfWidth + cell * (column + 0.5f), layout.floorTopY + 0.01f,
                                 layout.nearZ + depth / rows * (row + 0.5f)};
            // The factor 0.94 leaves a thin strip of floor showing between neighbouring tiles.
            GameObject& tileObject =
                Block(scene, board, "Tile", center, {cell * 0.94f, 0.04f, depth / rows * 0.94f}, tileMaterial, false);
            auto& renderer = *tileObject.GetComponent<engine::MeshRenderer>();
            renderer.castShadows = false;
            auto& tile = tileObject.AddComponent<Tile>();
            tile.rend = &renderer;
            tile.isSetRandomMaterial = false;
            tile.colors = tileColors;
        }
    }
}

void BuildWalls(engine::Scene& scene, engine::Transform& board, const BoardLayout& layout) {
    auto wall = Paint("Wall", engine::ColorFromHex(0xFFFFFF), 0.35f);
    // Half a thickness beyond halfWidth keeps the wall's inner face on the play area's edge: with
    // 3 and 0.5 the centre is at 3.25 and the wall fills 3 to 3.5.
    const float outer = layout.halfWidth + layout.wallThickness * 0.5f;
    const float length = layout.farZ - layout.nearZ + 2.0f * layout.wallThickness;
    const float middleZ = (layout.nearZ + layout.farZ) * 0.5f;
    const Vector3 side{layout.wallThickness, layout.wallHeight, length};
    Block(scene, board, "WallLeft", {-outer, layout.wallHeight * 0.5f, middleZ}, side, wall, true);
    Block(scene, board, "WallRight", {outer, layout.wallHeight * 0.5f, middleZ}, side, wall, true);
    // Both pairs of walls run the full outer size, so they overlap at the corners and leave no gap
    // there.
    const Vector3 across{2.0f * (layout.halfWidth + layout.wallThickness), layout.wallHeight, layout.wallThickness};
    Block(scene, board, "WallNear", {0.0f, layout.wallHeight * 0.5f, layout.nearZ - layout.wallThickness * 0.5f}, across, wall, true);
    Block(scene, board, "WallFar", {0.0f, layout.wallHeight * 0.5f, layout.farZ + layout.wallThickness * 0.5f}, across, wall, true);
}

// Volumes above the walls that put a cube thrown over them back on the board.
void BuildBarriers(engine::Scene& scene, engine::Transform& board, const BoardLayout& layout) {
    const float height = 8.0f;
    // The volumes start 0.15 above the wall tops, so a cube resting against a wall below them does
    // not touch one.
    const float y = layout.wallHeight + 0.15f + height * 0.5f;
    // Each volume is 1 thick and centred 0.6 beyond the wall's outer face, which leaves a gap of
    // 0.1 between them.
    const float sideX = layout.halfWidth + layout.wallThickness + 0.6f;
    const float length = layout.farZ - layout.nearZ + 4.0f;
    for (float x : {-sideX, sideX}) {
        Volume(scene, board, "BarrierTrigger", {x, y, (layout.nearZ + layout.farZ) * 0.5f}, {1.0f, height, length})
            .SetTag("BarrierTrigger");
    }
    for (float z : {layout.nearZ - layout.wallThickness - 0.6f, layout.farZ + layout.wallThickness + 0.6f}) {
        // The width reaches the outer faces of the side volumes, sideX + 0.5 each way, so a cube
        // cannot slip out over a corner.
        Volume(scene, board, "BarrierTrigger", {0.0f, y, z}, {2.0f * sideX + 1.0f, height, 1.0f}).SetTag("BarrierTrigger");
    }
}

// A gate on the far wall that sinks while cubes come through.
void BuildDoor(engine::Scene& scene, engine::Transform& board, const BoardLayout& layout) {
    GameObject& doorObject = scene.CreateObject("Door", &board);
    // The origin is on top of the far wall, so the gate's local heights are measured from there.
    doorObject.transform().SetLocalPosition({0.0f, layout.wallHeight, layout.farZ + layout.wallThickness * 0.5f});
    Block(scene, doorObject.transform(), "Gate", {0.0f, layout.wallHeight * 0.5f, 0.0f},
          {2.0f * layout.halfWidth, layout.wallHeight, 0.2f}, Paint("Gate", engine::ColorFromHex(0xFF8A5B)), false);
    auto& animator = doorObject.AddComponent<engine::Animator>();
    auto clip = [](float fromY, float toY) {
        engine::AnimationClip c;
        // The track finds its target by the child's name, which must match the "Gate" block above.
        // Its keys write the whole local position, so x and z repeat the zeros the gate was built
        // with.
        c.tracks.push_back({"Gate", engine::AnimatedProperty::Position,
                            {{0.0f, {0.0f, fromY, 0.0f}}, {0.18f, {0.0f, toY, 0.0f}}}});
        return c;
    };
    // With a wallHeight of 1 the gate's centre moves between 0.5 and -0.5: standing on the wall
    // when up, level with it when down.
    const float up = layout.wallHeight * 0.5f;
    const float down = -layout.wallHeight * 0.5f;
    animator.AddState("Closed", clip(up, up));
    animator.AddState("Opening", clip(up, down));
    animator.AddState("Closing", clip(down, up));
    // An empty source state matches any state, so either trigger is obeyed even while the other
    // clip plays. No transition waits for a clip to end, so the door stays in Opening until
    // "Close" arrives.
    animator.AddTransition({"", "Opening", engine::AnimatorTransition::When::Trigger, "Open"});
    animator.AddTransition({"", "Closing", engine::AnimatorTransition::When::Trigger, "Close"});
    auto& door = doorObject.AddComponent<Door>();
    door.anim = &animator;

    GameObject& zone = Volume(scene, board, "DoorZone", {0.0f, layout.spawnY, layout.spawnZ}, {2.0f * layout.halfWidth, 1.4f, 1.2f});
    zone.AddComponent<DoorsTrigger>().door = &door;
}

void BuildPointerPlane(engine::Scene& scene, engine::Transform& board, const BoardLayout& layout) {
    GameObject& plane = scene.CreateObject("PointerPlane", &board);
    plane.SetLayer(PhysicsLayers::kPointerPlane);
    // Half of the 0.02 thickness brings the upper face to floorTopY, so a ray meets it at floor
    // height. The 40 by 60 extent is fixed and does not follow the layout.
    plane.transform().SetLocalPosition({0.0f, layout.floorTopY - 0.01f, 5.5f});
    plane.AddComponent<engine::BoxCollider>().SetSize({40.0f, 0.02f, 60.0f});
}

}  // namespace

void BuildBoard(engine::Scene& scene) {
    SetUpLayers();
    BuildCameraAndLight(scene);
    const BoardLayout& layout = *Data::BoardLayout;
    // The parts below are placed in local coordinates, so they share this object's origin; the
    // camera and light stay outside it.
    GameObject& board = scene.CreateObject("Board");
    BuildFloor(scene, board.transform(), layout);
    BuildWalls(scene, board.transform(), layout);
    BuildBarriers(scene, board.transform(), layout);
    BuildDoor(scene, board.transform(), layout);
    BuildPointerPlane(scene, board.transform(), layout);
}

}  // namespace Korvane
