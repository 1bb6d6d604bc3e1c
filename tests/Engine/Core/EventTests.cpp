/*
 * Pins down which handlers a raise reaches when handlers subscribe, unsubscribe, destroy things or
 * throw while it is running. Handlers add letters to a shared text, so the final string shows both
 * who ran and in what order. Resetting a subscription and destroying it differ during a raise: a
 * handler that was only reset still runs in that raise, and one whose subscription is destroyed
 * does not.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

struct Events : testing::Test {
    // The caller must keep what this returns, as the handler listens only as long as its
    // subscription lives.
    Subscription Note(char letter) {
        return Rung.Subscribe([this, letter] { Heard += letter; });
    }

    Event<int> Rung;
    std::string Heard;
};

TEST_F(Events, ARaiseReachesTheSetAsItStoodWhenItBegan) {
    Subscription second;
    Subscription added;
    const Subscription first = Rung.Subscribe([&] {
        Heard += 'a';
        second.Reset();
        // Without this check the second raise would replace the subscription made in the first.
        if (!added.IsListening()) {
            added = Note('c');
        }
    });
    second = Note('b');

    Rung.Raise(0);
    Rung.Raise(0);
    // The first raise gives "ab", with b already reset and c not yet in the set. The second gives
    // "ac".
    EXPECT_EQ(Heard, "abac");
}

TEST_F(Events, ANestedRaiseSeesTheChangesMadeBeforeIt) {
    Subscription second;
    Subscription added;
    const Subscription first = Rung.Subscribe([&](int depth) {
        if (depth == 0) {
            second.Reset();
            added = Note('c');
            Rung.Raise(1);
        }
    });
    second = Note('b');

    Rung.Raise(0);
    // The inner raise hears c and no longer b. The outer one then goes on with its older set,
    // which still holds b.
    EXPECT_EQ(Heard, "cb");
}

TEST_F(Events, AHandlerWhoseOwnerIsGoneNeverRunsEvenIfItWasUnsubscribedFirst) {
    std::unique_ptr<Subscription> destroyed;
    std::unique_ptr<Subscription> resetThenDestroyed;
    const Subscription first = Rung.Subscribe([&] {
        destroyed.reset();
        // A reset alone would let c run once more in this raise; the destruction that follows
        // prevents it.
        resetThenDestroyed->Reset();
        resetThenDestroyed.reset();
    });
    destroyed = std::make_unique<Subscription>(Note('b'));
    resetThenDestroyed = std::make_unique<Subscription>(Note('c'));
    const Subscription last = Note('d');

    Rung.Raise(0);
    EXPECT_EQ(Heard, "d");
}

TEST_F(Events, AHandlerMayDestroyItsOwnSubscriptionAndTheEvent) {
    auto event = std::make_unique<Event<>>();
    auto own = std::make_unique<Subscription>();
    *own = event->Subscribe([&, text = std::string(100, 'x')] {
        own.reset();
        event.reset();
        // The handler's captures must survive the loss of both owners. A hundred characters are
        // too long to be stored inside the string object, so a freed handler would show.
        Heard = text;
    });
    const Subscription later = event->Subscribe([&] { Heard.clear(); });

    event->Raise();
    // The later handler would have cleared the text, so its length also shows that the raise
    // stopped with the event.
    EXPECT_EQ(Heard.size(), 100);
    EXPECT_FALSE(later.IsListening());
}

TEST_F(Events, AssigningDropsWhatWasHeldAndAddingKeepsIt) {
    Subscription subscription = Note('a');
    subscription = Note('b');
    subscription += Note('c');
    Rung.Raise(0);
    subscription.Reset();
    Rung.Raise(0);
    EXPECT_EQ(Heard, "bc");
}

TEST_F(Events, AFailingHandlerEndsThatRaiseOnly) {
    Subscription failing;
    failing = Rung.Subscribe([&] {
        // Unsubscribes before throwing, so that the second raise can get through to b.
        failing.Reset();
        throw std::runtime_error("failed");
    });
    const Subscription later = Note('b');

    EXPECT_THROW(Rung.Raise(0), std::runtime_error);
    EXPECT_EQ(Heard, "");
    Rung.Raise(0);
    EXPECT_EQ(Heard, "b");
}

} // namespace
} // namespace Engine
