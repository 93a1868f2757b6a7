/*
 * Drives a particle system through whole frames of a sixtieth of a second and checks emission,
 * motion, fading and death. Make() attaches the system and applies the settings before the first
 * frame, so the burst comes out during the first Run() with those settings in force. The tests
 * then look at the live particles, by count or through the front one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine {
namespace {

using testing::SceneDriver;

class ParticleTest : public ::testing::Test {
protected:
    SceneDriver driver;
    GameObject& effect = driver.scene.CreateObject("Effect");
    ParticleSystem* particles = nullptr;

    // Made before the first frame, as an instantiated effect is.
    void Make(ParticleSettings settings) {
        // A fixed seed makes the random speeds and lifetimes repeat from run to run.
        Random::InitState(7);
        particles = &effect.AddComponent<ParticleSystem>();
        particles->settings = std::move(settings);
    }
};

TEST_F(ParticleTest, BurstStartsWhereTheEmitterIsAndEveryParticleDiesInItsLifetime) {
    ParticleSettings s = ParticleSettings::Confetti();
    Make(s);
    effect.transform().SetPosition({1.0f, 2.0f, 3.0f});  // placed after it was made
    EXPECT_TRUE(particles->isPlaying());
    driver.Run(1);
    ASSERT_EQ(particles->particleCount(), s.burstCount);
    for (const Particle& p : particles->particles()) {
        EXPECT_EQ(p.position, (Vector3{1.0f, 2.0f, 3.0f}));
        EXPECT_GE(p.lifetime, s.lifetime.x);
        EXPECT_LE(p.lifetime, s.lifetime.y);
    }
    // The longest lifetime in frames, plus two to cover the burst frame and the fraction the cast
    // drops.
    driver.Run(static_cast<int>(s.lifetime.y * 60.0f) + 2);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleTest, GravityDragSizeAndFadeFollowTheSettings) {
    ParticleSettings s;
    s.burstCount = 1;
    s.speed = {0.0f, 0.0f};
    s.lifetime = {1.0f, 1.0f};
    s.gravity = 1.0f;
    s.size = {0.2f, 0.2f};
    s.endSize = 2.0f;
    s.colors = {Color{1.0f, 0.0f, 0.0f, 1.0f}};
    Make(s);
    driver.Run(31);  // burst on the first frame, then 0.5 s of flight
    const Particle& p = particles->particles().front();
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
    // Halfway through its life the particle is halfway from factor 1 to endSize: 0.2 * 1.5 = 0.3.
    EXPECT_NEAR(p.size, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(p.color.a, 1.0f);
    driver.Run(24);  // 0.9 s: a quarter into the fade of the last 40%
    // 0.1 s of life is left of a 0.4 s fade, and 0.1 / 0.4 = 0.25.
    EXPECT_NEAR(particles->particles().front().color.a, 0.25f, 1e-3f);
}

TEST_F(ParticleTest, RateEmitsUntilStoppedAndAPausedGameFreezesIt) {
    ParticleSettings s;
    s.burstCount = 0;
    s.rate = 30.0f;
    // Longer than the 121 frames run below, about two seconds, so no particle expires and only
    // emission changes the count.
    s.lifetime = {5.0f, 5.0f};
    Make(s);
    driver.Run(61);
    EXPECT_NEAR(particles->particleCount(), 30, 1);
    particles->Stop();
    Time::SetTimeScale(0.0f);
    const float age = particles->particles().front().age;
    driver.Run(30);
    EXPECT_FLOAT_EQ(particles->particles().front().age, age);
    Time::SetTimeScale(1.0f);
    driver.Run(30);
    EXPECT_NEAR(particles->particleCount(), 30, 1);
    EXPECT_FALSE(particles->isEmitting());
}

}  // namespace
}  // namespace engine
