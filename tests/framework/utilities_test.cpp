#include "engine/scene/scene.h"
#include "framework/utilities/game_helper.h"
#include "framework/utilities/json_helper.h"
#include "framework/utilities/resource_logger.h"
#include "support/engine_test.h"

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
    EXPECT_THROW(JsonHelper::FromJson<Crate>("[1]"), ArchiveError);
}

TEST_F(UtilitiesTest, LoadsAreLoggedAndAMissingAssetIsNotThrown) {
    Assets::Provide("Crates/Big", Crate{9});
    EXPECT_EQ(ResourceLogger::Load<Crate>("Crates/Big")->Size, 9);
    EXPECT_EQ(TimesLogged("Found Crate object at Crates/Big in "), 1);
    EXPECT_FALSE(ResourceLogger::Load<Crate>("Nowhere"));
    EXPECT_TRUE(ResourceLogger::LoadAll<Crate>("Nowhere").empty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Can not load resource Crate in Nowhere", "Can not load all resources Crate in Nowhere"));
}

TEST_F(UtilitiesTest, StraightLeftIsPlus180) {
    EXPECT_FLOAT_EQ(GameHelper::GetAngle(-Vec2{1, 0}), 180);
    EXPECT_FLOAT_EQ(GameHelper::GetAngle({0, -1}), -90);
}

TEST_F(UtilitiesTest, ShuffleReachesEveryOrderAndFollowsTheSeed) {
    const auto deal = [] {
        std::vector<std::string> hands(100, "abc");
        for (std::string& hand : hands)
            GameHelper::Shuffle(hand);
        return hands;
    };
    const auto hands = deal();
    EXPECT_EQ(std::set(hands.begin(), hands.end()).size(), 6);
    Restart();
    EXPECT_EQ(deal(), hands);
}
