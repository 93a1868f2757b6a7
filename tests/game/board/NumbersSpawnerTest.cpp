/*
 * Spawns floating numbers and follows them to their target frame by frame. The multiplier picks
 * the template and the colour, the spawn position is shifted when numbers would overlap, and the
 * number then drifts, flies to the target and runs its callback as it starts to fade. The rig uses
 * a flat speed curve, so the distance covered in each frame of flight is known.
 */
#include "game/board/NumbersSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "game/board/FloatingNumber.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/game/economy/MultiplierRig.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/Tuning.h"

namespace Korvane {
namespace {

constexpr float kStep = 0.05f;  // flight distance per frame

class NumbersSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::InstallTuning();
        // Lets the multiplier climb to 24, one past the 23 templates.
        testsupport::Tuning().maxCoinsMultiplier = 30;
        multiplier = &testing::MakeMultiplier(scene, poof);
        target = &scene.CreateObject("SliceCounter").transform();
        target->SetPosition({0.0f, 4.0f, 0.0f});

        engine::Scene::BuildScope build(scene);
        engine::GameObject& object = scene.CreateObject("NumbersSpawner");
        spawner = &object.AddComponent<NumbersSpawner>();
        // The entries share one prefab, so a test tells them apart by their address in the list.
        spawner->numberTemplates.assign(23, engine::Template<FloatingNumber>{&numberTemplate});
        spawner->moveTarget = target;
        // Both ends of the curve have the same value, so the speed does not depend on how long the
        // number has flown.
        spawner->curveAcceleration = engine::AnimationCurve::Linear(0.0f, kStep, 1.0f, kStep);
    }

    engine::Scene scene;
    engine::Prefab poof{"Poof", [](engine::GameObject&) {}};
    engine::Prefab numberTemplate{"Number", [](engine::GameObject& root) {
                                      root.AddComponent<engine::TextMesh>();
                                      root.AddComponent<FloatingNumber>();
                                  }};
    MultiplierController* multiplier = nullptr;
    engine::Transform* target = nullptr;
    NumbersSpawner* spawner = nullptr;
    testsupport::VirtualClock clock{scene};
};

TEST_F(NumbersSpawnerTest, TheTemplateFollowsTheMultiplierAndEntryZeroIsNeverUsed) {
    // From 2 to 23 the entry is the multiplier less one: 5 takes entry 4 and 23 takes the last,
    // 22. Multipliers of 0 and 1 are raised to entry 1, and 24, past the end of the list, falls
    // back to entry 1 as well.
    const struct {
        int multiplier;
        std::size_t entry;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {5, 4}, {23, 22}, {24, 1}};
    for (const auto& c : cases) {
        while (multiplier->Multiplier() > 0) multiplier->CoinMultiplierReset();
        // Counts up from zero, since the loop above has drained what the last case left.
        for (int i = 0; i < c.multiplier; ++i) multiplier->CoinMultiplierBoost();
        EXPECT_EQ(&spawner->GetNumberTemplate(), &spawner->numberTemplates[c.entry]) << "x" << c.multiplier;
    }
}

TEST_F(NumbersSpawnerTest, TheNumberFliesStraightToTheCounterAndCreditsOnceWhenItStartsToFade) {
    multiplier->CoinMultiplierBoost();
    multiplier->CoinMultiplierBoost();
    int credited = 0;
    spawner->Spawn(16, {0.0f, 0.0f, 0.0f}, [&credited] { ++credited; });
    auto* number = scene.FindObjectOfType<FloatingNumber>();
    ASSERT_NE(number, nullptr);
    // Turns false once the object is destroyed, which the raw pointer cannot show. The pointer may
    // be read only while this holds.
    const engine::Ref<FloatingNumber> alive = number;
    const auto* text = number->GetComponent<engine::TextMesh>();
    EXPECT_EQ(text->text, "16");
    EXPECT_EQ(engine::Vector3(text->color), engine::Vector3(multiplier->GetColorMultiplier()));

    std::optional<float> lastDistance;
    for (int frame = 0; frame < 600 && alive && credited == 0; ++frame) {
        clock.RunFrames(1);
        const float distance = glm::distance(number->transform().position(), target->position());
        if (credited == 0) {
            // As long as nothing is credited, the number must still be outside the arrival
            // distance of 0.6.
            EXPECT_GT(distance, 0.6f);
        }
        // The number drifts for its lifeTime before it flies, and two more frames allow for the
        // change. From then on each frame must bring it closer by the full step, which happens
        // only on a straight path.
        if (lastDistance && clock.now() > number->lifeTime + 2 * testsupport::VirtualClock::kFrame) {
            EXPECT_NEAR(*lastDistance - distance, kStep, 1e-4f);
        }
        lastDistance = distance;
    }
    EXPECT_EQ(credited, 1);
    EXPECT_LE(glm::distance(number->transform().position(), target->position()), 0.6f);

    // Time for the fade to end: the object goes away and the callback does not run again.
    clock.RunFrames(60);
    EXPECT_FALSE(alive);
    EXPECT_EQ(credited, 1);
}

TEST_F(NumbersSpawnerTest, NumbersOfAChainInOneSpotLineUpInsteadOfPilingUp) {
    spawner->stackStep = {0.0f, 0.0f, -0.8f};
    // The third spawn asks for z = -0.5, which is 0.3 from the number at -0.8. It therefore starts
    // one step beyond that number, at -0.8 - 0.8 = -1.6. The step is added to the neighbour's
    // position, not to the one asked for.
    const struct {
        engine::Vector3 at;
        engine::Vector3 starts;
    } spawns[] = {{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                  {{0.2f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.8f}},   // near the last: a step on from it
                  {{0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, -1.6f}},  // near the one before
                  {{3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}}};   // elsewhere: where it is
    for (const auto& s : spawns) {
        spawner->Spawn(8, s.at, [] {});
        // Gathered anew after each spawn, with the newest at the end. The clock does not run here,
        // so the numbers still stand where they started.
        std::vector<FloatingNumber*> numbers;
        for (const auto& object : scene.objects()) {
            if (auto* number = object->GetComponent<FloatingNumber>()) numbers.push_back(number);
        }
        ASSERT_FALSE(numbers.empty());
        EXPECT_LT(glm::distance(numbers.back()->transform().position(), s.starts), 1e-5f);
    }
}

TEST_F(NumbersSpawnerTest, TheNumberShrinksOnItsFlightTowardsItsArrivalSize) {
    bool credited = false;
    spawner->Spawn(16, {0.0f, 0.0f, 0.0f}, [&credited] { credited = true; });
    auto* number = scene.FindObjectOfType<FloatingNumber>();
    ASSERT_NE(number, nullptr);
    // The whole flight would shrink the number by 0.6. It is credited 0.6 short of the target on a
    // flight of 3, with four fifths done, so its size is then 1 - 0.6 x 0.8 = 0.52 and not yet
    // 0.4.
    number->arrivalScale = 0.4f;

    float scale = 1.0f;
    for (int frame = 0; frame < 600 && !credited; ++frame) {
        clock.RunFrames(1);
        EXPECT_LE(number->transform().localScale().x, scale + 1e-6f);
        scale = number->transform().localScale().x;
    }
    ASSERT_TRUE(credited);
    // The arrival distance is a fifth of the flight from the top of the drift.
    EXPECT_NEAR(scale, 1.0f - 0.6f * (1.0f - 0.6f / 3.0f), 0.03f);
}

}  // namespace
}  // namespace Korvane
