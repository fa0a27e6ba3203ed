/*
 * Checks skeletal animation on a small crab described in JSON: playback, events, blending,
 * mirroring, skins and error reports. The fixture provides the sprites and the parsed data before
 * it hands the data to the skeleton, and its listeners note events and completions with the frame
 * they came on. At 60 steps a second, step counts translate directly into animation time. In the
 * file y points down and turns go clockwise; in the world y points up and turns go the other way.
 */
#include "engine/animation/part_follower.h"
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/near.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Lengths are multiples of 180, one world unit.
constexpr const char* Crab = R"({
  "Sheet": "crab",
  "Parts": [
    {"Name": "claw_right", "Parent": "arm_right", "Pivot": [360, 0]},
    {"Name": "claw_left", "Parent": "arm_left", "Pivot": [360, 0], "Mirror": true},
    {"Name": "arm_right", "Parent": "body", "Pivot": [180, 0]},
    {"Name": "arm_left", "Parent": "body", "Pivot": [180, 0], "Mirror": true},
    {"Name": "body", "Sprite": "shell"}
  ],
  "Skins": [
    {"Name": "Bare"},
    {"Name": "Armed", "Sprites": {"claw_left": "claw"}},
    {"Name": "Ghost", "Base": "Armed", "Sprites": {"body": ""}}
  ],
  "Animations": [
    {"Name": "Walk", "Length": 1, "Events": [{"Time": 0.5, "Name": "Half"}, {"Time": 0, "Name": "Begin"}],
     "Keys": [{"Parts": ["body"], "Move": [[0, 0, 0], [0.5, 0, 360]], "Linear": true, "Repeat": true}]},
    {"Name": "Bow", "Length": 0.5, "Events": [{"Time": 0.5, "Name": "Down"}],
     "Keys": [{"Parts": ["arm_right", "arm_left"], "Rotate": [[0, 0], [0.5, 90]]}]},
    {"Name": "Lean", "Length": 1, "Keys": [{"Parts": ["body"], "Move": [[0, 720, 0]]}]}
  ]
})";

struct SkeletonTest : EngineTest {
    SkeletonTest() {
        Sprite sprite = *Sprite::FromBitmap(Bitmap(180, 180));
        Assets::Provide("crab/shell", sprite);
        // The frame spans 360 to 540 across, so the claw lies 2 to 3 units out; mirrored on the
        // left it covers -3 to -2.
        sprite.frame = sprite.trimmed = {{360, 0}, {540, 180}};
        Assets::Provide("crab/claw", sprite);
        Assets::Provide("Crab", FromJson<SkeletonData>(Crab, JsonKind::Authored));
        crab.SetData(Assets::Get<SkeletonData>("Crab"));
        crab.OnEvent.Add(&crab, [this](const std::string& name) { Note(name); });
        crab.OnComplete.Add(&crab, [this](const std::string& name, int track) { Note(name + std::to_string(track)); });
    }

    void Note(const std::string& what) { notes.push_back(what + "@" + std::to_string(Time::Frame())); }

    SceneObject& object = SceneObject::Create("crab");
    Skeleton& crab = object.Add<Skeleton>();
    std::vector<std::string> notes;
};

TEST_F(SkeletonTest, RaisesEachEventAndOneCompletionPerLoop) {
    crab.PlayLoop(0, "Walk");
    crab.PlayOnce(1, "Bow");
    Step(100);
    // On a shared frame track 0 speaks before track 1, an event before the completion, and Walk's
    // completion before the Begin of its next round. The digit after a completed name is the
    // track.
    EXPECT_THAT(notes, ElementsAre("Begin@1", "Half@30", "Down@30", "Bow1@30", "Walk0@60", "Begin@60", "Half@90"));
    EXPECT_EQ(crab.Current(1), "Bow");
}

TEST_F(SkeletonTest, FollowsItsOwnClockAndItsQueue) {
    Time::SetScale(0);
    crab.PlayLoop(0, "Lean");
    crab.Queue(0, "Bow", false, 0.5f);
    crab.Queue(0, "Lean", false);
    Step(100);
    crab.RealTime = true;
    crab.TimeScale = 2;
    Step(100);
    // The first 100 steps move nothing at scale 0. After that a step is worth 1/30 s: Bow cuts in
    // after 0.5 s, on frame 115, and ends 15 frames later on 130; the queued Lean needs its full
    // second, to 160.
    EXPECT_THAT(notes, ElementsAre("Down@130", "Bow0@130", "Lean0@160"));
}

TEST_F(SkeletonTest, NothingMoreIsHeardOnceAListenerReplacesOrRemovesIt) {
    const std::function<void(Skeleton&)> reactions[] = {
        [](Skeleton& skeleton) { skeleton.PlayLoop(0, "Lean"); },
        [](Skeleton& skeleton) { skeleton.Empty(0, 1); },
        [](Skeleton& skeleton) { skeleton.SetData(nullptr); },
        [](Skeleton& skeleton) { skeleton.Object().SetActive(false); },
        [](Skeleton& skeleton) { skeleton.Object().DestroyImmediate(); },
    };
    for (const auto& react : reactions) {
        auto& skeleton = SceneObject::Create("another").Add<Skeleton>("Crab", "Bow");
        int events = 0;
        skeleton.OnEvent.Add(&skeleton, [&] {
            ++events;
            react(skeleton);
        });
        // Down falls on the very end of Bow, so the completion is already due in the same step
        // when the reaction runs, and must still be dropped.
        skeleton.OnComplete.Add(&skeleton, [](const std::string& name, int) { EXPECT_NE(name, "Bow"); });
        Step(70);
        EXPECT_EQ(events, 1);
    }
}

TEST_F(SkeletonTest, MirroredPartsMoveAsMirrorImagesAndCarryTheirFollowers) {
    object.SetPosition({10, 0});
    SceneObject& muzzle = object.AddChild("muzzle", {-3, 0});
    muzzle.Add<PartFollower>("claw_left");
    crab.PlayOnce(0, "Bow");
    Step(40);
    // The claw starts at (12, 0), one unit out from the arm at (11, 0), and swings down to (11,
    // -1).
    EXPECT_THAT(crab.PartPosition("claw_right"), Near(11, -1));
    EXPECT_THAT(crab.PartPosition("claw_left"), Near(9, -1));
    // The muzzle begins one unit outside the left claw; turned by 90 degrees with it, that offset
    // becomes one unit down.
    EXPECT_THAT(muzzle.Position(), Near(9, -2));
    EXPECT_NEAR(muzzle.Rotation(), 90, 0.01f);

    crab.SetToSetupPose();
    crab.SetPartTurn("arm_right", 90);
    // SetPartTurn counts the other way from the file's Rotate, so 90 swings the claw up.
    EXPECT_THAT(crab.PartPosition("claw_right"), Near(11, 1));
}

TEST_F(SkeletonTest, TheUpperTrackCoversOnlyWhatItKeysAndFadesBackToTheLower) {
    crab.PlayLoop(0, "Walk");
    crab.PlayOnce(1, "Bow");
    Step(45);
    // After 0.75 s Walk is halfway through its second repeat, with the body one unit down. Bow is
    // over but still holds the arm turned, which adds (1, -1).
    EXPECT_THAT(crab.PartPosition("claw_right"), Near(1, -2));
    crab.PlayLoop(1, "Lean");
    Step(30);
    // Lean puts the body at (4, 0), covering Walk's drop, and does not key the arms, so the claw
    // is back 2 units out.
    EXPECT_THAT(crab.PartPosition("claw_right"), Near(6, 0));
    crab.Empty(1, 1);
    Step(30);
    // Halfway through the one-second fade: midway between Lean's (4, 0) and Walk's (0, -1).
    EXPECT_THAT(crab.PartPosition("body"), Near(2, -0.5f));
    Step(30);
    EXPECT_THAT(crab.PartPosition("body"), Near(0, -1));
}

TEST_F(SkeletonTest, SkinsDecideWhatIsDrawnAndTheBounds) {
    const struct {
        const char* skin;
        int quads;
        Rect bounds;
    } cases[] = {{"Bare", 1, {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
                 {"Armed", 2, {{-3, -0.5f}, {0.5f, 1}}},
                 {"Ghost", 1, {{-3, 0}, {-2, 1}}}};
    DrawList list;
    for (const auto& [skin, quads, bounds] : cases) {
        crab.SetSkin(skin);
        list.Clear();
        crab.Draw(list);
        EXPECT_EQ(list.QuadCount(), quads) << skin;
        EXPECT_EQ(crab.Bounds(), bounds) << skin;
    }
    EXPECT_LE(list.Vertices()[0].position.x, -2);
    EXPECT_THROW(crab.SetSkin("Nope"), AssetError);

    crab.SetSkin("Armed");
    crab.SetPartTint("arm_left", Black);
    list.Clear();
    crab.Draw(list);
    // The arm has no sprite of its own; its tint reaches the claw, first in the list, but not the
    // shell, which is last.
    EXPECT_EQ(list.Vertices().front().shade.color.r, 0);
    EXPECT_EQ(list.Vertices().back().shade.color.r, 255);
}

TEST_F(SkeletonTest, AMistakeInTheFileIsReportedWithItsPlace) {
    const struct {
        std::string right, wrong, report;
    } cases[] = {
        {R"("Parent": "body")", R"("Parent": "belly")", "Parts[2].Parent: there is no part \"belly\""},
        {R"("Parent": "body")", R"("Parent": "claw_right")", "Parts[0].Parent: the parents go round"},
        {R"("Name": "claw_left")", R"("Name": "claw_right")", "Parts[1].Name"},
        {R"("claw"})", R"("paw"})", "Skins[1].Sprites.claw_left: there is no sprite \"crab/paw\""},
        {R"("Base": "Armed")", R"("Base": "Ghost")", "Skins[2].Base"},
        {R"(["body"])", R"(["tail"])", "Animations[0].Keys[0].Parts"},
        {"[0.5, 90]", "[0.5, 90, 1]", "Animations[1].Keys[0].Rotate[1]"},
        {R"("Length": 1)", R"("Length": 0.25)", "Animations[0].Events"},
        {R"("Linear")", R"("Liner")", "Liner"},
    };
    for (const auto& [right, wrong, report] : cases) {
        std::string text = Crab;
        // Only the first match is replaced, which fixes the index in the report: the first part
        // under the body is Parts[2]. If a text is no longer found in Crab, replace throws.
        text.replace(text.find(right), right.size(), wrong);
        EXPECT_THAT([&] { FromJson<SkeletonData>(text, JsonKind::Authored); },
                    testing::ThrowsMessage<ArchiveError>(HasSubstr(report)));
    }
}

} // namespace
