/*
 * Runs collapsing cubes and tiles in the simulated scene of the CubeScene fixture. A collapsing
 * cube comes from its prefab template and is watched while virtual time advances. A tile is put
 * together by hand inside a BuildScope, with its fields filled there, and its renderer is read
 * after the scope has closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/cubes/CollapsingCube.h"
#include "game/cubes/Tile.h"
#include "game/scene/CubeTemplate.h"
#include "tests/game/cubes/CubeScene.h"

namespace Korvane::testing {
namespace {

using engine::Vector3;
using BoardPiecesTest = CubeScene;

TEST_F(BoardPiecesTest, ACollapsingCubeShrinksItsPiecesAndIsGoneAfterTwoPointTwoSeconds) {
    const engine::Prefab collapsingTemplate("CollapsingCube", BuildCollapsingCubeTemplate);
    engine::Ref<CollapsingCube> collapsing =
        scene.Instantiate(collapsingTemplate, {0.0f, 2.0f, 4.0f}, engine::Quaternion{1, 0, 0, 0})
            .GetComponent<CollapsingCube>();
    ASSERT_EQ(collapsing->pieceCube.size(), 8u);

    // The two runs bracket the lifetime: 2.15 s is just short of the 2.2 s end, and 2.15 + 0.1 =
    // 2.25 s is just past it.
    Run(2.15);
    ASSERT_TRUE(collapsing);
    for (const auto& piece : collapsing->pieceCube) EXPECT_NEAR(piece->transform().localScale().x, 0.03f, 1e-4f);
    Run(0.1);
    // The Ref turns false once its component is destroyed, so the removal can be seen without
    // touching a dead object.
    EXPECT_FALSE(collapsing);
}

// No bodies: the pieces are kicked up and apart once, then drag slows them, with no gravity.
TEST_F(BoardPiecesTest, CollapsePiecesFlyUpAndApartThenSlowDownWithoutBodies) {
    const engine::Prefab collapsingTemplate("CollapsingCube", BuildCollapsingCubeTemplate);
    engine::GameObject& root = scene.Instantiate(collapsingTemplate, {0.0f, 2.0f, 4.0f}, engine::Quaternion{1, 0, 0, 0});
    const CollapsingCube& collapsing = *root.GetComponent<CollapsingCube>();
    EXPECT_TRUE(root.GetComponentsInChildren<engine::Rigidbody>().empty());
    std::vector<Vector3> start;
    for (const auto& piece : collapsing.pieceCube) start.push_back(piece->transform().position());

    // Two equal spans of 0.5 s, so the heights gained in each can be compared directly as average
    // speeds.
    Run(0.5);
    std::vector<Vector3> half;
    for (const auto& piece : collapsing.pieceCube) half.push_back(piece->transform().position());
    Run(0.5);
    for (std::size_t i = 0; i < start.size(); ++i) {
        const Vector3 now = collapsing.pieceCube[i]->transform().position();
        // The lift is the same for every piece: 200 N for one step on 1 kg, 4 units a second.
        EXPECT_GT(half[i].y - start[i].y, 1.0f) << i;
        EXPECT_LT(now.y - half[i].y, half[i].y - start[i].y) << i << ": drag slows it";
        EXPECT_GT(now.y, half[i].y) << i << ": nothing pulls it down";
    }
}

TEST_F(BoardPiecesTest, ATileWithBothFlagsOffKeepsItsTemplateLook) {
    auto own = std::make_shared<engine::Material>("Tile", engine::Color{0.3f, 0.3f, 0.3f, 1.0f});
    engine::GameObject& object = scene.CreateObject("Tile");
    {
        engine::Scene::BuildScope build(scene);
        auto& renderer = object.AddComponent<engine::MeshRenderer>(nullptr, own);
        auto& tile = object.AddComponent<Tile>();
        tile.rend = renderer;
        // The lists offer a different material and red, so a tile that ignored its flags would
        // show in the checks below as another pointer or a changed colour.
        tile.materials = {std::make_shared<engine::Material>()};
        tile.colors = {engine::Color{1.0f, 0.0f, 0.0f, 1.0f}};
        tile.isSetRandomMaterial = false;
        tile.isSetRandomColor = false;
    }
    const auto& renderer = *object.GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer.sharedMaterial(), own);
    EXPECT_EQ(own->color, (engine::Color{0.3f, 0.3f, 0.3f, 1.0f}));
}

TEST_F(BoardPiecesTest, ATilePicksAMaterialAndColoursItsOwnCopy) {
    auto picked = std::make_shared<engine::Material>("Picked", engine::Color{1.0f});
    engine::GameObject& object = scene.CreateObject("Tile");
    {
        engine::Scene::BuildScope build(scene);
        // Neither flag is touched here, yet a pick and a colouring are expected, so both flags are
        // on by default.
        auto& tile = object.AddComponent<Tile>();
        tile.rend = object.AddComponent<engine::MeshRenderer>();
        // One entry in each list makes the random choice certain.
        tile.materials = {picked};
        tile.colors = {engine::Color{0.0f, 0.5f, 1.0f, 1.0f}};
    }
    auto& renderer = *object.GetComponent<engine::MeshRenderer>();
    // Read through material(), the renderer's own copy: colouring that copy keeps the new colour
    // away from other users of the picked material.
    EXPECT_EQ(renderer.material()->color, (engine::Color{0.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(picked->color, engine::Color{1.0f});  // the shared one is left alone
}

}  // namespace
}  // namespace Korvane::testing
