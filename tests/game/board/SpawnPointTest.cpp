/*
 * Checks a spawn point's random output: the test seeds the engine's shared generator, draws the
 * expected offset itself, then samples many positions and forces for their bounds.
 */
#include "game/board/SpawnPoint.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace Korvane {
namespace {

TEST(SpawnPoint, JittersAlongXThenZAndDrawsTheForceInItsRange) {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateObject("Spawn");
    object.transform().SetPosition({1.0f, 2.0f, 3.0f});
    SpawnPoint& point = object.AddComponent<SpawnPoint>();

    engine::Random::InitState(5);
    const float dx = engine::Random::Range(-2.5f, 2.5f);
    // The same seed again, so the point's first draw repeats dx; another draw taken before it
    // would break the equality.
    engine::Random::InitState(5);
    EXPECT_EQ(point.GetSpawnPosition(), (engine::Vector3{1.0f + dx, 2.0f, 3.0f}));

    for (int i = 0; i < 200; ++i) {
        const engine::Vector3 p = point.GetSpawnPosition();
        EXPECT_LE(std::abs(p.x - 1.0f), 2.5f);
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_EQ(p.z, 3.0f);
        const float force = point.GetFireForce();
        EXPECT_TRUE(force >= 50.0f && force <= 600.0f) << force;
    }
}

}  // namespace
}  // namespace Korvane
