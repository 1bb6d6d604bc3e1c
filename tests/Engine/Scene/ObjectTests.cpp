/*
 * Checks the order in which objects and components are created, enabled, run, disabled and
 * destroyed. Probes write each hook into one shared journal as a sign and a letter, and the tests
 * compare the text taken from it with the exact order expected. Taking the text empties the
 * journal, so a test first discards what its setup caused. World positions under a moved, turned
 * and scaled parent are checked last, without probes.
 */
#include "Engine/Scene/Stage.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// Writes its name into the journal after + when created, > enabled, < disabled, - destroyed, and . each frame.
class Probe final : public Component {
public:
    // The journal is kept by reference and is still written to on destruction, so it must outlive
    // the probe.
    Probe(std::string& journal, char name) : _journal(journal), _name(name) {}

    // These do nothing by default because the hooks call them unchecked, and an empty
    // std::function would throw.
    std::function<void()> WhenCreated = [] {};
    std::function<void()> EachFrame = [] {};

private:
    void OnCreate() override {
        // Noted before the callback runs, so whatever the callback sets off stands after it in the
        // journal.
        Note('+');
        WhenCreated();
    }
    void OnEnable() override {
        Note('>');
        // Registered at each enabling and not taken back in OnDisable(), so the probe relies on
        // the registration ending when it is disabled.
        EveryFrame([this](float) {
            Note('.');
            EachFrame();
        });
    }
    void OnDisable() override { Note('<'); }
    void OnDestroy() override { Note('-'); }
    void Note(char hook) { _journal += {hook, _name}; }

    std::string& _journal;
    char _name;
};

struct Journal {
    std::string Take() { return std::exchange(Hooks, {}); }
    std::string Hooks;
};

// The order of the bases matters. Journal is built before TestRun and destroyed after it, so
// probes that go down with the run still have a text to write to.
struct Objects : testing::Test, Journal, Support::TestRun {
    Probe& AddProbe(Object& parent, char name) { return parent.AddChild({name}).Add<Probe>(Hooks, name); }
};

TEST_F(Objects, ATreeIsBuiltWholeThenCreatedThenEnabled) {
    // The return type is spelled out so that the lambda yields the object itself and not a copy,
    // and Spawn() passes it on.
    Object& hidden = Root().Spawn("Tree", [&](Object& tree) -> Object& {
        Object& first = AddProbe(tree, 'a').Owner();
        AddProbe(tree, 'c');
        AddProbe(first, 'b');
        Object& inactive = AddProbe(tree, 'h').Owner();
        inactive.SetActive(false);
        EXPECT_EQ(Take(), "");
        return inactive;
    });
    // The order is depth first, so b comes before c although it was added later. The inactive h is
    // not even created.
    EXPECT_EQ(Take(), "+a+b+c>a>b>c");
    EXPECT_EQ(Root().FindChild("Tree/a/b")->Path(), "Tree/a/b");

    hidden.SetActive(true);
    hidden.SetActive(false);
    hidden.SetActive(true);
    // Creation waits for the first activation and happens once, however often the object is
    // switched after that.
    EXPECT_EQ(Take(), "+h>h<h>h");
}

TEST_F(Objects, ACreationHookMaySwitchObjectsThatStandAfterIt) {
    Root().Spawn("Tree", [&](Object& tree) {
        Probe& first = AddProbe(tree, 'a');
        Object& on = AddProbe(tree, 'b').Owner();
        Object& off = AddProbe(tree, 'c').Owner();
        on.SetActive(false);
        first.WhenCreated = [&on, &off] {
            on.SetActive(true);
            off.SetActive(false);
        };
    });
    // Switched on inside a's hook, b is created and enabled before a is enabled, and not a second
    // time when its own turn comes. Switched off before its turn, c leaves no trace.
    EXPECT_EQ(Take(), "+a+b>b>a");
}

TEST_F(Objects, OnlyEnabledComponentsGetTheFrame) {
    Probe& first = AddProbe(Root(), 'a');
    Probe& second = AddProbe(Root(), 'b');
    first.EachFrame = [&] { second.SetEnabled(false); };
    Take();
    Frames(2);
    // In the first frame a disables b before b's turn, so b misses that same frame too.
    EXPECT_EQ(Take(), ".a<b.a");
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndMayBeAskedForTwice) {
    Probe& parent = AddProbe(Root(), 'a');
    Probe& child = AddProbe(parent.Owner(), 'b');
    const Weak<Probe> weak = &child;
    parent.EachFrame = [&] {
        // All three requests come in one frame, the last for a child of an object already on its
        // way out.
        parent.Owner().Destroy();
        parent.Owner().Destroy();
        child.Owner().Destroy();
    };
    Take();

    Frames(2);
    // The child still gets its frame. Then the whole branch is disabled before the first
    // destruction, each probe once, and the second frame adds nothing.
    EXPECT_EQ(Take(), ".a.b<a<b-a-b");
    EXPECT_FALSE(weak);
    EXPECT_TRUE(Root().Children().empty());
}

TEST_F(Objects, AHeldSceneComesToLifeWhenAllowedAndSurvivorsStay) {
    auto& stage = Stage::Current();
    stage.SetScenes({[&](Object& root) { AddProbe(root, 'n'); }});
    stage.KeepAcrossScenes(AddProbe(Root(), 's').Owner());
    AddProbe(Root(), 'o');
    const auto load = stage.LoadInBackground(0);
    // Has to be set before the first frame, while the load cannot have finished yet.
    load->IsActivationAllowed = false;
    Frames(3);
    EXPECT_EQ(load->Progress, SceneLoad::HeldProgress);
    Take();

    load->IsActivationAllowed = true;
    Frames(2);
    // The old scene still gets the first frame and goes at its end, before the new one is created.
    // The kept s shows no hook but its frames.
    EXPECT_EQ(Take(), ".s.o<o-o+n>n.s.n");
    EXPECT_TRUE(load->IsDone);
}

TEST_F(Objects, WorldPositionsFollowTheParents) {
    Object& parent = Root().AddChild("Parent");
    Object& child = parent.AddChild("Child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vector3(0, 0, 1));

    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Yaw(90));
    parent.SetLocalScale({2, 2, 2});
    // The parent doubles the child's offset to 2, turns it from z to x and adds its own 10, which
    // makes 12.
    EXPECT_LT(glm::distance(child.Position(), {12, 0, 0}), 1e-5F);

    // Setting a world position has to undo the parent's shift, turn and scale to find the local
    // one.
    child.SetPosition({1, 2, 3});
    child.SetRotation(Facing({0, 0, -1}));
    EXPECT_LT(glm::distance(child.Position(), {1, 2, 3}), 1e-5F);
    EXPECT_LT(glm::distance(child.Forward(), {0, 0, -1}), 1e-5F);
}

} // namespace
} // namespace Engine
