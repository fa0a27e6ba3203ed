/*
 * Checks the order of component hooks, destruction, scene loading, placement and templates. A
 * Probe writes the hooks it receives into the fixture's shared lines and may then run an action
 * set by the test, so a test can change the tree from inside a hook. Take empties the list, which
 * makes a comparison cover only what happened since the one before.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

/// Writes down its hooks, and lets a test act inside one.
struct Probe : Component {
    explicit Probe(Lines& lines) : lines(lines) {}

    // Records the hook before acting, so the line stands even if the action throws or destroys the
    // object. Asking contains first matters: operator[] alone would insert an empty function, and
    // calling that throws.
    void Note(const std::string& hook) {
        lines.push_back(Object().Name + " " + hook);
        if (actions.contains(hook))
            actions[hook]();
    }
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    Lines& lines;
    std::map<std::string, std::function<void()>> actions;
};

struct Recorded {
    Lines lines;
};

// Recorded comes first among the bases so that lines is built before the engine and outlives it;
// probes destroyed along with the engine can still write to it.
struct SceneTest : Recorded, EngineTest {
    Probe& Probed(const std::string& name, SceneObject& parent = Scene::Root()) {
        return parent.AddChild(name).Add<Probe>(lines);
    }
    Lines Take() { return std::exchange(lines, {}); }
};

TEST_F(SceneTest, HooksRunInOrderFromWakeToDestroy) {
    SceneObject& a = Scene::Root().AddInactiveChild("a");
    const Handle<Probe> child = Probed("b", a);
    // Added after b's probe, yet a wakes first: the order follows the tree, not the time of
    // adding.
    a.Add<Probe>(lines);
    EXPECT_THAT(Take(), IsEmpty());

    a.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a wake", "a enable", "b wake", "b enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    child->SetEnabled(false);
    runtime->SetPaused(true);
    // The pause reaches b although it is disabled, and enabling it again does not wake it twice.
    child->SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("b disable", "a pause", "b pause", "b enable"));

    // Destroy is put off: the tree still gets a whole step of updates, then both disables come
    // before the first destroy.
    a.Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a update", "b update", "a late", "b late", "a disable", "b disable", "a destroy",
                                    "b destroy"));
    Probed("takes the freed place");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Enabled(), std::logic_error);
}

TEST_F(SceneTest, AnyHookMayDestroyOrHideItsTree) {
    for (const char* hook : {"wake", "enable", "start", "update", "late", "disable", "destroy"}) {
        for (const bool destroy : {false, true}) {
            SCOPED_TRACE(std::string(hook) + (destroy ? " destroys" : " hides"));
            const Handle<SceneObject> top = Scene::Root().AddInactiveChild("top");
            Probed("actor", *top).actions[hook] = [&root = *top, destroy] {
                destroy ? root.DestroyImmediate() : root.SetActive(false);
            };
            Probed("sibling", *top);
            top->SetActive(true);
            Step();
            // The tree is still there if it was only hidden, or if the action waits for disable or
            // destroy, which first run because of this call.
            if (top)
                top->Destroy();
            Step();

            const Lines seen = Take();
            const auto times = [&](const std::string& line) { return std::count(seen.begin(), seen.end(), line); };
            for (const std::string name : {"actor", "sibling"}) {
                // Both counts may be 0, as for a sibling whose tree went before it woke; what
                // matters is that an enable has its disable and a wake its destroy.
                EXPECT_EQ(times(name + " enable"), times(name + " disable"));
                EXPECT_EQ(times(name + " wake"), times(name + " destroy"));
            }
            EXPECT_EQ(Scene::Root().ChildCount(), 0);
        }
    }
}

TEST_F(SceneTest, AnObjectShownAgainDuringTheUpdatesIsNotUpdatedTwice) {
    Probe& first = Probed("first");
    Probed("second").actions["update"] = [&] {
        // The first probe has had its update by now, so showing it again must bring neither a
        // second update nor a second start.
        first.Object().SetActive(false);
        first.Object().SetActive(true);
    };
    Step();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first update"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first start"), 1);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsHook) {
    Probed("bad").actions["update"] = [] { throw std::runtime_error("ouch"); };
    Probed("good");
    Time::SetScale(0);
    Step();
    EXPECT_THAT(Take(), testing::IsSupersetOf({"good update", "bad late"}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe::Update of \"bad\" failed: ouch"));
}

TEST_F(SceneTest, AHeldSceneWaitsAndTheOldOneIsGoneBeforeItWakes) {
    Probed("old");
    Probed("kept").Object().KeepAcrossScenes();
    Scene::Register("Next", [&](SceneObject& root) {
        // The object is added after this probe and found all the same, since the scene is built
        // whole before its hooks run.
        Probed("new", root).actions["wake"] = [] { EXPECT_TRUE(Scene::FindObject("later")); };
        root.AddChild("later");
    });
    const auto load = Scene::Load("Next");
    load->AllowActivation = false;
    Step(5);
    EXPECT_FALSE(load->Done);

    Take();
    load->AllowActivation = true;
    Step();
    EXPECT_TRUE(load->Done);
    // The kept object started during the five steps before, so only the new one starts here.
    EXPECT_THAT(Take(), ElementsAre("old disable", "old destroy", "new wake", "new enable", "new start", "kept update",
                                    "new update", "kept late", "new late"));
    EXPECT_THROW(Scene::Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, PlacementFollowsTheParentAndSurvivesAChangeOfParent) {
    SceneObject& arm = SceneObject::Create("arm");
    SceneObject& hand = arm.AddChild("hand", {1, 0});
    EXPECT_EQ(hand.Position(), Vec2(1, 0));
    arm.SetPosition({5, 5});
    arm.SetRotation(90);
    arm.SetLocalScale(2);
    // The local (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and moves with the arm to
    // (5, 7).
    EXPECT_LT(Distance(hand.Position(), {5, 7}), 1e-5f);
    EXPECT_THROW(arm.SetParent(&hand), std::logic_error);

    hand.SetParent(nullptr);
    EXPECT_LT(Distance(hand.LocalPosition(), {5, 7}), 1e-5f);
    EXPECT_EQ(hand.LocalRotation(), 90);
    EXPECT_EQ(hand.LocalScale(), Vec2(2, 2));
}

TEST_F(SceneTest, ATemplateIsWholeBeforeItWakesAndLeavesNothingWhenItFails) {
    Template::Register("Things/Lamp", [&](SceneObject& lamp) {
        lamp.Add<Probe>(lines).actions["wake"] = [&lamp] { EXPECT_TRUE(lamp.FindChild("Shade/Bulb")); };
        lamp.AddChild("Shade").AddChild("Bulb");
    });
    Assets::Get<Template>("Things/Lamp")->Instantiate().DestroyImmediate();
    EXPECT_THAT(Take(), testing::Contains("Lamp wake"));

    const TemplateRef broken = Template::Make("Broken", [](SceneObject&) { Assets::Get<Template>("Things/Gone"); });
    EXPECT_THAT([&] { broken->Instantiate(); }, testing::ThrowsMessage<AssetError>(HasSubstr("Things/Gone")));
    // The object begun for the template is gone although its builder threw.
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

} // namespace
