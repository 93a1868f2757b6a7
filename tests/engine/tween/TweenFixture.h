#pragma once
// A scene on the virtual clock at 60 frames per second with a few transforms to animate.

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {

class TweenTest : public ::testing::Test {
protected:
    SceneDriver driver;
    Transform& a = driver.scene.CreateObject("a").transform();
    Transform& b = driver.scene.CreateObject("b").transform();
    Transform& c = driver.scene.CreateObject("c").transform();

    // Frames of 1/60 s.
    void Run(int frames) { driver.Run(frames); }
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
