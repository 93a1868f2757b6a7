#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::testing {
namespace {

class Shape : public Component {};
class Box : public Shape {};
class RoundBox final : public Box {};
class Tag : public Component {};

// Each lookup class learns which component classes are of it as it meets them: the answer for
// a class must not depend on which objects were asked first.
TEST(ComponentLookupTest, ABaseFindsEverySubclassAndNothingElseWhateverWasAskedFirst) {
    Scene scene;
    GameObject& plain = scene.CreateObject("plain");
    Tag& tag = plain.AddComponent<Tag>();
    GameObject& boxes = scene.CreateObject("boxes");
    boxes.AddComponent<Tag>();
    Box& box = boxes.AddComponent<Box>();
    RoundBox& round = boxes.AddComponent<RoundBox>();

    for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from what the first learnt
        EXPECT_EQ(plain.GetComponent<Shape>(), nullptr);
        EXPECT_EQ(plain.GetComponent<Box>(), nullptr);
        EXPECT_EQ(plain.GetComponent<Tag>(), &tag);
        EXPECT_EQ(boxes.GetComponent<Shape>(), &box);
        EXPECT_EQ(boxes.GetComponents<Shape>(), (std::vector<Shape*>{&box, &round}));
        EXPECT_EQ(boxes.GetComponents<Box>(), (std::vector<Box*>{&box, &round}));
        EXPECT_EQ(boxes.GetComponent<RoundBox>(), &round);
        EXPECT_EQ(boxes.GetComponent<Transform>(), &boxes.transform());
        EXPECT_EQ(boxes.GetComponent<Behaviour>(), nullptr);
    }
}

}  // namespace
}  // namespace engine::testing
