/*
 * Raises events and compares the calls that listeners write into one shared list, so both the
 * order and the arguments are checked. Listeners are added either as an object with a method or as
 * a callable with an owner and an optional id, and are removed by the same keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Writes its name and the value to the shared list; OnOther adds a suffix so the two methods of
// one object can be told apart.
struct Listener {
    Calls* calls;
    std::string name;
    void OnValue(int value) { calls->push_back(name + ":" + std::to_string(value)); }
    void OnOther(int value) { calls->push_back(name + "-other:" + std::to_string(value)); }
};

class EventTest : public ::testing::Test {
protected:
    Calls calls;
    // The listeners keep the address of `calls`, which is declared before them and so outlives
    // them.
    Listener a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
    Event<int> event;
};

TEST_F(EventTest, InvokesListenersInTheOrderAddedWithTheArguments) {
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Add(&c, &Listener::OnOther);
    event.Invoke(7);
    EXPECT_EQ(calls, (Calls{"b:7", "a:7", "c-other:7"}));
}

TEST_F(EventTest, RaisingWithNoListenerDoesNothing) {
    Event<> plain;
    plain.Invoke();
    event.Invoke(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventTest, RemoveTakesAwayOnlyTheEqualPair) {
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Remove(&a, &Listener::OnValue);
    event.Invoke(2);
    EXPECT_EQ(calls, (Calls{"b:2", "a-other:2"}));
}

TEST_F(EventTest, RemovingANeverAddedListenerLeavesTheListUnchanged) {
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Remove(&c, &Listener::OnValue);  // another target
    event.Remove(&a, &Listener::OnOther);  // another method
    event.Invoke(3);
    EXPECT_EQ(event.Count(), 2u);
    EXPECT_EQ(calls, (Calls{"a:3", "b:3"}));
}

TEST_F(EventTest, AListenerAddedTwiceIsCalledTwiceAndRemovedOneAtATime) {
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Invoke(4);
    EXPECT_EQ(calls, (Calls{"a:4", "b:4", "a:4"}));

    calls.clear();
    // Takes away the earliest match: a, b, a becomes b, a. Taking the latest would have left a, b.
    event.Remove(&a, &Listener::OnValue);
    event.Invoke(5);
    EXPECT_EQ(calls, (Calls{"b:5", "a:5"}));
}

TEST_F(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Event<> changed;
    Calls order;
    // The owner is just an address used as a key, so any distinct object will do, here `order`,
    // `calls` and `c`.
    changed.Add(&order, [&] {
        order.push_back("first");
        // The running raise keeps to the listeners it began with: the one removed here is still
        // called, and the one added next has to wait.
        changed.Remove(&calls);
        changed.Add(&c, [&] { order.push_back("added"); });
    });
    changed.Add(&calls, [&] { order.push_back("removed"); });
    changed.Invoke();
    EXPECT_EQ(order, (Calls{"first", "removed"}));

    order.clear();
    // Drops the first callable, which would otherwise run again and add another listener.
    changed.Remove(&order);
    changed.Invoke();
    EXPECT_EQ(order, (Calls{"added"}));
}

TEST_F(EventTest, CallablesAreRemovedByOwnerAndId) {
    Event<int> values;
    const int owner = 0;
    values.Add(
        &owner, [&](int v) { calls.push_back("one:" + std::to_string(v)); }, 1);
    values.Add(
        &owner, [&](int v) { calls.push_back("two:" + std::to_string(v)); }, 2);
    values.Add(&a, [&](int v) { calls.push_back("a:" + std::to_string(v)); });
    // Both callables share an owner, so the id decides which one goes.
    values.Remove(&owner, 1);
    values.Invoke(6);
    EXPECT_EQ(calls, (Calls{"two:6", "a:6"}));

    calls.clear();
    // Needs no id and clears whatever the owner still has; the callable of `a` was added without
    // an id and is removed without one.
    values.RemoveAll(&owner);
    values.Remove(&a);
    values.Invoke(7);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace engine
