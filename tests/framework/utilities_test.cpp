/*
 * Tests independent helpers for saving lists, loading assets, angles, shuffling and the sizing of
 * images. Sizes are checked with sprites of known proportions, so the expected numbers follow from
 * the sprite's width and height. Helpers that lack what they need, such as an asset or a sprite,
 * are expected to leave things as they are or to log an error instead of throwing; malformed JSON
 * is the exception.
 */
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "framework/utilities/game_helper.h"
#include "framework/utilities/game_helper_tween.h"
#include "framework/utilities/json_helper.h"
#include "framework/utilities/rect_transform_extend.h"
#include "framework/utilities/resource_logger.h"
#include "support/engine_test.h"
#include "support/near.h"

#include <set>

using testing::ElementsAre;
using UtilitiesTest = EngineTest;

struct Crate {
    int Size = 0;
    void Fields(Archive& archive) { archive("Size", Size); }
};

TEST_F(UtilitiesTest, ListsAreSavedInAWrapper) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Crate>()), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FromJson<Crate>(R"({"Items": [{"Size": 2}]})")),
              R"({"Items":[{"Size":2}]})");
    // A bare array is rejected even though it holds a list: the reader requires the object with
    // Items around it.
    EXPECT_THROW(JsonHelper::FromJson<Crate>("[1]"), ArchiveError);
}

TEST_F(UtilitiesTest, LoadsAreLoggedAndAMissingAssetIsNotThrown) {
    Assets::Provide("Crates/Big", Crate{9});
    EXPECT_EQ(ResourceLogger::Load<Crate>("Crates/Big")->Size, 9);
    EXPECT_EQ(TimesLogged("Found Crate object at Crates/Big in "), 1);
    // A missing asset gives an empty result, and the failure shows up in the error log alone.
    EXPECT_FALSE(ResourceLogger::Load<Crate>("Nowhere"));
    EXPECT_TRUE(ResourceLogger::LoadAll<Crate>("Nowhere").empty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Can not load resource Crate in Nowhere", "Can not load all resources Crate in Nowhere"));
}

TEST_F(UtilitiesTest, StraightLeftIsPlus180) {
    // Negating the vector makes y a negative zero, for which atan2 returns -180 degrees. Writing
    // {-1, 0} would not cover that case.
    EXPECT_FLOAT_EQ(GameHelper::GetAngle(-Vec2{1, 0}), 180);
    EXPECT_FLOAT_EQ(GameHelper::GetAngle({0, -1}), -90);
}

TEST_F(UtilitiesTest, ShuffleReachesEveryOrderAndFollowsTheSeed) {
    const auto deal = [] {
        // Three letters have 6 orders. With 100 fair shuffles the chance of missing one of them is
        // below one in a million, and the seed makes the result repeatable anyway.
        std::vector<std::string> hands(100, "abc");
        for (std::string& hand : hands)
            GameHelper::Shuffle(hand);
        return hands;
    };
    const auto hands = deal();
    EXPECT_EQ(std::set(hands.begin(), hands.end()).size(), 6);
    // A restart puts the random sequence back to its beginning, so the same hands are dealt.
    Restart();
    EXPECT_EQ(deal(), hands);
}

TEST_F(UtilitiesTest, AnImageIsSizedByOneSideAndKeepsItsSpritesShape) {
    auto& image = AddWidget<Image>(SceneObject::Create("Row"), "Icon", Place::Centered({10, 10}));
    GameHelper::SetSizeFollowWidth(image, 80);
    GameHelper::SetSizeFollowHeight(image, 80);
    // Without a sprite there is no shape to keep, so the sizes stay at 10 by 10 and the tween
    // returned is not active.
    EXPECT_FALSE(GameHelperTween::TweenSizeFollowWidth(image, 80, 1).Active());
    EXPECT_THAT(image.RectTrans().Size(), Near(10, 10)) << "It has no sprite yet";

    // The sprite is twice as wide as it is high: a width of 80 gives a height of 40, and a height
    // of 50 gives a width of 100.
    image.Sprite = Sprite::FromBitmap({40, 20, {}});
    GameHelper::SetSizeFollowWidth(image, 80);
    EXPECT_THAT(image.RectTrans().Size(), Near(80, 40));
    GameHelper::SetSizeFollowHeight(image, 50);
    EXPECT_THAT(image.RectTrans().Size(), Near(100, 50));
    GameHelperTween::TweenSizeFollowWidth(image, 200, 1);
    Run(0.5f);
    // Halfway through its time the tween has covered three quarters of the way from 100 to 200,
    // since it slows towards the end. The height follows at half the width.
    EXPECT_THAT(image.RectTrans().Size(), Near(175, 87.5f));
}

TEST_F(UtilitiesTest, ARewardIconFitsItsBoxByTheTighterSide) {
    SceneObject& box = AddRect(SceneObject::Create("Row"), "Box", Place::Centered({200, 100})).Object();
    // The icon may take 170 by 70 of the 200 by 100 box. A square sprite is held by the height and
    // becomes 70 by 70. A sprite ten times as wide as high is held by the width: 170 by 17, as a
    // height of 70 would need 700.
    for (const auto& [width, wanted] : {std::pair(100, Vec2(70, 70)), std::pair(1000, Vec2(170, 17))}) {
        const SpriteRef sprite = Sprite::FromBitmap({width, 100, {}});
        RectTransform& icon = AddWidget<Image>(box, "Icon", Place::Fill({.left = 40}), sprite).RectTrans();
        Pemmet::RectTransformExtend::ResizeIconReward(icon, 5);
        EXPECT_THAT(icon.Size(), Near(wanted.x, wanted.y));
        // The icon ends up centred in the box although it was placed with a left margin of 40,
        // while its upper anchor stays at the corner.
        EXPECT_THAT(icon.Object().LocalPosition(), Near(0, 0));
        EXPECT_EQ(icon.GetPlace().anchorMax, Anchor::TopRight);
    }
}
