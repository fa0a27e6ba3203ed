/*
 * Drives the battle's backgrounds through simulated time and checks what a player would see: which
 * backdrop a mode and level bring up, how far pictures and tiles have moved, and when drifting
 * objects set off and return. The cases hang what they test under one shared root object, then let
 * time pass with Run or Step and read positions, texture offsets or drawn vertices. Game events
 * play the part of the battle, with OnStartAttack as the signal on which fast scrolling slows
 * down. Expected places are worked out from speed times time, so a changed speed, wait or path
 * length needs new numbers here.
 */
#include "battle/backgrounds/background.h"
#include "battle/waves/path_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/events/game_event.h"
#include "support/engine_test.h"
#include "support/near.h"

#include <glm/common.hpp>

#include <set>

namespace {

using MoveType = BackgroundObject::MoveType;

class BackgroundTest : public EngineTest {
protected:
    static constexpr const char* Picture = "sectors/sector01/background";
    static constexpr float TileSize = 4;

    BackgroundMoveLoopExtend& AddTile() {
        SceneObject& tile = root.AddChild("Tile");
        // Dividing the wanted size by the picture's own size makes the tile 4 by 4 units whatever
        // picture is used. The distances in ExpectUnbrokenChain rest on this.
        tile.SetLocalScale(TileSize / tile.Add<SpriteRenderer>(Picture).Size());
        return tile.Add<BackgroundMoveLoopExtend>();
    }

    /// The tiles lie edge to edge, from where they enter the view to where they leave it.
    void ExpectUnbrokenChain(Vec2 heading) const {
        std::vector<float> places;
        for (const SceneObject* tile : root.Children())
            places.push_back(Dot(tile->Position(), heading));
        std::ranges::sort(places);
        const float halfView = std::abs(Dot(Screen::View().max, heading));
        ASSERT_FALSE(places.empty());
        // The rearmost tile must reach at least to the edge where tiles enter. The foremost one is
        // held on both sides: its centre lies within half a tile of the far edge, so neither a gap
        // nor a tile that stays on too long passes.
        EXPECT_LE(places.front() - TileSize / 2, -halfView);
        EXPECT_NEAR(places.back(), halfView, TileSize / 2 + 0.01f);
        for (std::size_t i = 1; i < places.size(); ++i)
            EXPECT_NEAR(places[i] - places[i - 1], TileSize, 1e-3f);
    }

    BackgroundObject& AddObject(MoveType moveType, bool isChild) {
        const TemplateRef recipe =
            Template::Make("Thing", [=](SceneObject& thing) { thing.Add<BackgroundObject>(moveType, isChild); });
        return recipe->Instantiate(&root).Get<BackgroundObject>();
    }

    /// Path 0 crosses the view in 4 units.
    static void AddStraightPath() {
        SceneObject::Create("Paths").Add<PathManager>().Paths = {{{{-2, 0}, {2, 0}}, {{2, 0}, {-2, 0}}}};
    }

    SceneObject& root = SceneObject::Create("Background");
};

TEST_F(BackgroundTest, IsChosenByModeAndSectorAndReplacesTheLast) {
    const auto named = [](const char* name) { return Template::Make(name, [](SceneObject&) {}); };
    Assets::Provide("Backgrounds", Backgrounds{{named("1"), named("2"), named("3")}, named("Boss"), named("Other")});
    root.Add<BackgroundInGameController>();

    const std::tuple<ModePlay, int, std::string> cases[] = {
        {ModePlay::Normal, 5, "1"},  {ModePlay::Normal, 6, "2"},      {ModePlay::Normal, 11, "2"},
        {ModePlay::Normal, 12, "3"}, {ModePlay::Normal, 18, ""},      {ModePlay::Normal, -1, ""},
        {ModePlay::Boss, 0, "Boss"}, {ModePlay::Endless, 7, "Other"}, {ModePlay::Halloween, 0, "Other"}};
    // The expected names follow blocks of six levels: 5 / 6 gives the first background, 6 and 11
    // the second, 12 the third. Level 18 would need a fourth and -1 lies before the first, so both
    // show nothing. Mode and level are set before OnStartGame, which is when the choice is made.
    for (const auto& [mode, level, expected] : cases) {
        GamePlayState::Instance().ModePlay = mode;
        GamePlayState::Instance().CurrentLevelSelect = level;
        EventDispatcher::Dispatch<GameEvent::OnStartGame>();
        EventDispatcher::Dispatch<GameEvent::OnStopGame>();
        Step();
        std::string shown;
        // Joining the names of all children catches a leftover as well as a wrong choice. After
        // level 12, level 18 must give an empty string, so the old background goes even when no
        // new one takes its place.
        for (const SceneObject* child : root.Children())
            shown += child->Name;
        EXPECT_EQ(shown, expected) << "level " << level;
    }
}

TEST_F(BackgroundTest, TheSkyCoversAnyWindowFromAnyCameraPositionWithoutAStep) {
    root.Add<Backdrop>(Picture).TextureOffset = {0, 0.3f};
    Camera::Main().SetPosition({1, -1});
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}, {450, 1050}}) {
        // The three shapes, 9:16, 3:4 and 3:7, change which axis is the tight one. No Step follows
        // the resize, so the fit has to be right at the moment of drawing.
        Screen::Resize(width, height);
        DrawList list;
        Drawable::DrawAll(list);
        Rect covered;
        for (const DrawList::Vertex& vertex : list.Vertices())
            covered = {glm::min(covered.min, vertex.position), glm::max(covered.max, vertex.position)};
        // Spare is what the sky has beyond the view, taken on the scantier side of each axis. A
        // smallest value of zero means two things at once: no side shows a gap, and the picture is
        // no larger than it needs to be.
        const Vec2 spare = glm::min(covered.max - Screen::View().max, Screen::View().min - covered.min);
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 1e-3f) << width << " by " << height;
    }
}

TEST_F(BackgroundTest, TheSkyStaysWithTheFieldWhenTheCameraShakes) {
    root.Add<BackgroundInGameController>();
    SceneObject& sky = root.AddChild("Sky");
    sky.Add<Backdrop>(Picture);
    // What the camera sees: the renderer is given places from the eye.
    const auto seen = [] {
        DrawList list;
        Drawable::DrawAll(list);
        std::vector<std::pair<Vec2, Vec2>> corners;
        for (const DrawList::Vertex& vertex : list.Vertices())
            corners.emplace_back(vertex.position, vertex.uv);
        return corners;
    };
    const auto atRest = seen();
    const Vec2 shaken{0.4f, -0.3f};
    Camera::Main().SetPosition(shaken);
    Step();
    EXPECT_THAT(root.Position(), Near(0, 0));
    EXPECT_NE(seen(), atRest);
    // Moved with the camera, the sky looks as it did: it belongs to the field, not to the camera.
    sky.SetPosition(shaken);
    EXPECT_EQ(seen(), atRest);
}

TEST_F(BackgroundTest, AScrollerStandsUntilItHasASpeedAndSettlesWhenTheAttackStarts) {
    const auto& picture = root.Add<SpriteRenderer>(Picture);
    auto& scroller = root.Add<BackgroundScroll>();
    Run(1);
    EXPECT_THAT(picture.TextureOffset, Near(0, 0));

    // Until the attack the offset grows by 0.02 * 10 = 0.2 a second, and afterwards by 0.02. The
    // offset is read again once the slow-down is over, because the distance covered while braking
    // is not fixed by this test.
    scroller.AssignVariable(0.02f, 10);
    Run(1);
    EXPECT_THAT(picture.TextureOffset, Near(0, 0.2f));

    EventDispatcher::Dispatch<GameEvent::OnStartAttack>();
    Run(1.6f);
    const float settled = picture.TextureOffset.y;
    Run(1);
    EXPECT_THAT(picture.TextureOffset, Near(0, settled + 0.02f));
}

TEST_F(BackgroundTest, TilesFormAnEndlessChainInEachDirection) {
    using enum BackgroundMoveLoop::Type;
    const std::tuple<BackgroundMoveLoop::Type, bool, Vec2> cases[] = {
        {Vertical, false, {0, -1}}, {Vertical, true, {0, 1}}, {Horizontal, false, {1, 0}}, {Horizontal, true, {-1, 0}}};
    for (const auto& [type, flip, heading] : cases) {
        auto& tile = AddTile();
        tile.type = type;
        tile.flip = flip;
        Run(0.5f);
        // Two and a half units in half a second means a speed of 5. This is the only look at the
        // first tile itself; from here on the checks go through the root's children, as tiles come
        // and go.
        EXPECT_THAT(tile.Position(), Near(heading.x * 2.5f, heading.y * 2.5f));
        Run(6);
        ExpectUnbrokenChain(heading);
        // The next direction starts with an empty root, since ExpectUnbrokenChain counts whatever
        // children it finds.
        for (SceneObject* child : root.Children())
            child->DestroyImmediate();
    }
}

TEST_F(BackgroundTest, TilesMadeDuringTheSlowDownSettleWithTheRest) {
    root.Add<BackgroundIngame>().AddLayer(AddTile(), {.Speed = 2, .GameSpeed = 10});
    Run(1);
    EventDispatcher::Dispatch<GameEvent::OnStartAttack>();
    Run(2);
    // Equal gaps hold only if a tile that joins during braking moves at the speed the others have
    // at that moment. One that started at full speed, or at the settled speed, would open or close
    // a gap.
    ExpectUnbrokenChain({0, -1});

    const SceneObject& newest = root.Child(0);
    const float before = newest.Position().y;
    Run(1);
    EXPECT_THAT(newest.Position(), Near(0, before - 2));
}

TEST_F(BackgroundTest, ObjectsWaitThreeSecondsAndThenDriftOrTurn) {
    auto& background = root.Add<BackgroundIngame>();
    auto &drifter = AddObject(MoveType::Normal, false), &spinner = AddObject(MoveType::Rotate, true),
         &tumbler = AddObject(MoveType::MoveRotate, true);
    for (BackgroundObject* object : {&drifter, &spinner, &tumbler})
        background.AddObject(*object, 10);
    Run(2.9f);
    EXPECT_THAT(drifter.Position(), Near(0, 40));

    // Five seconds have passed, three of them waiting, so at a speed of 10 the drifter has come
    // down from 40 to 20. The spinner turns 10 degrees a second in place, while the tumbler falls
    // 20 units and turns 15 degrees a second.
    Run(2.1f);
    EXPECT_NEAR(drifter.Position().y, 20, 0.4f);
    EXPECT_THAT(spinner.Position(), Near(0, 0));
    EXPECT_NEAR(spinner.Object().LocalRotation(), -20, 0.4f);
    EXPECT_NEAR(tumbler.Position().y, -20, 0.4f);
    EXPECT_NEAR(tumbler.Object().LocalRotation(), -30, 0.6f);

    // In 6.5 seconds the drifter covers 65 units: 60 take it from 20 down to -40, and the other 5
    // bring it from 40 to 35.
    Run(6.5f);
    EXPECT_NEAR(drifter.Position().y, 35, 0.6f) << "it comes round again";
}

TEST_F(BackgroundTest, ACraftRestsTwoSecondsBetweenPaths) {
    AddStraightPath();
    auto& craft = AddObject(MoveType::Path, true);
    root.Add<BackgroundIngame1>(std::vector{0}).AddObject(craft, 4);
    // The distance from the middle leaves open from which side the path is flown. At a speed of 4
    // the crossing takes one second, so the craft is in the middle at 0.5, rests at an end from 1
    // to 3 and is in the middle again at 3.5.
    const auto fromTheMiddle = [&] { return std::abs(craft.Position().x); };
    Run(0.5f);
    EXPECT_LT(fromTheMiddle(), 0.2f);
    Run(2.4f);
    EXPECT_NEAR(fromTheMiddle(), 2, 1e-3f);
    Run(0.6f);
    EXPECT_LT(fromTheMiddle(), 0.3f);
}

TEST_F(BackgroundTest, MeteorsComeInShowersOfOneToThreeAndAreReused) {
    AddStraightPath();
    root.Add<BackgroundIngame3>(std::vector{0}).AddObject(AddObject(MoveType::Path, true), 4);
    const auto flying = [&] { return std::ranges::count_if(root.Children(), &SceneObject::ActiveSelf); };

    std::set<long> sizes;
    // One round lasts 0.7 + 4 + 0.3 = 5 seconds, the time from shower to shower. It looks once
    // while the meteors are on their one-second crossing and once when they must be gone. Twenty
    // rounds give each size a fair chance to turn up.
    for (int shower = 0; shower < 20; ++shower) {
        Run(0.7f);
        sizes.insert(flying());
        Run(4);
        EXPECT_EQ(flying(), 0);
        Run(0.3f);
    }
    EXPECT_THAT(sizes, testing::ElementsAre(1, 2, 3));
    // Idle meteors stay under the root as inactive children, so three after twenty showers shows
    // that later ones reuse them.
    EXPECT_EQ(root.ChildCount(), 3);
}

} // namespace
