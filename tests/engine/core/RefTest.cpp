#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {
namespace {

struct MissingTarget {
    const char* name;
    bool destroyed;
    const char* message;
};

class RefTest : public ::testing::TestWithParam<MissingTarget> {
protected:
    // A Ref to a transform that is gone, or to none at all.
    Ref<Transform> MissingRef() {
        if (!GetParam().destroyed) return {};
        GameObject& object = driver.scene.CreateObject("gone");
        Ref<Transform> ref = object.transform();
        driver.scene.Destroy(object);
        driver.Run(1);
        return ref;
    }

    SceneDriver driver;
};

// Test first, and nothing is said: only a use through -> or * reports the missing target.
TEST_P(RefTest, UsingAMissingTargetNamesTheRefAndWhy) {
    const Ref<Transform> ref = MissingRef();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
#ifdef NDEBUG
    Log::SetCapture(true);
    EXPECT_EQ(ref.operator->(), nullptr);
    EXPECT_EQ(Log::Captured(), std::string("error: engine::Ref<engine::Transform> used ") + GetParam().message + "\n");
#else
    EXPECT_DEATH((void)ref.operator->(), std::string("engine::Ref<engine::Transform> used ") + GetParam().message);
#endif
}

INSTANTIATE_TEST_SUITE_P(Cases, RefTest,
                         ::testing::Values(MissingTarget{"NeverSet", false, "with no target set"},
                                           MissingTarget{"Destroyed", true, "after its target was destroyed"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::testing
