/*
 * Plays boss fights of the ladder and checks how a boss arrives, what it pays, and how winning,
 * skipping or dying moves the ladder on. UseLadder sets the bosses, Fight brings in the current
 * one, and KillBoss or HitAircraft decides the outcome, while `popups` notes in `Shown` what the
 * player would see. Progress carries over between fights, so some tests fight several times in a
 * row. Many waits are chosen to end just before or just after an event, so changing a delay in the
 * battle can break them.
 */
#include "battle/bullet_pools.h"
#include "ladder_fixture.h"

namespace {

// Gifts are chest kinds: 1 is Bad, 2 is Normal and 3 is Good.
BossBattleInfo Paying(int key, std::vector<int> gifts, int gem, int coin, int skipPrice = 10) {
    return {.BossKey = key, .Gifts = std::move(gifts), .Gem = gem, .Coin = coin, .GemSkipPrice = skipPrice};
}

// The controller's children are the drops and their children the pieces, so this counts
// grandchildren.
int DroppedPieces() {
    int pieces = 0;
    for (SceneObject* drop : BossBattleController::Instance->Object().Children())
        pieces += drop->ChildCount();
    return pieces;
}

// Bosses 12 and 13 are the untuned cases: they stop at 4 and get no extra health.
TEST_F(LadderTest, EachBossComesDownToItsOwnHeightTunedForTheLadderAndAttacksWhenNoSkipIsOffered) {
    struct Case {
        int key;
        float height;
        bool tuned;
    };
    for (const Case& c : {Case{3, 2.2f, true}, Case{10, 2.7f, true}, Case{1, 3.5f, true}, Case{6, 3.2f, true},
                          Case{12, 4, false}, Case{13, 4, false}}) {
        UseLadder({Paying(c.key, {}, 1, 0), Paying(2, {}, 1, 0)});
        Fight();
        Boss& boss = Fighting();
        EXPECT_NEAR(Controller()._boss->LocalPosition().y, c.height, 1e-3f) << c.key;
        const float extra = c.tuned ? BossBattleEditData::Instance()->Find(c.key)->IncsHealthPoint : 0;
        // A fresh copy of the same boss gives the health before tuning.
        const auto& twin = EnemyPool::Instance()->Pool.Spawn(BossResouceLoader::Instance().GetByIdBossBattle(c.key));
        EXPECT_NEAR(boss.EnemyBase->Hp, twin.Get<EnemyBase>().Hp + extra, 1e-3f) << c.key;
        EXPECT_TRUE(boss.IsAttacking) << c.key;
        EXPECT_TRUE(popups->Shown.empty());
    }
    // From 6 down to 2.2 at two units a second.
    UseLadder({Paying(3, {}, 1, 0), Paying(2, {}, 1, 0)});
    Scene::Load("LadderFight");
    Step();
    // The way down is 3.8 units, or 1.9 seconds, after 3.5 seconds of waiting: 5.4 in all. The
    // first check falls at 5.3 seconds and the second at 5.5.
    Run(1.5f + 2 + 1.8f);
    EXPECT_FALSE(Fighting().IsAttacking);
    Run(0.2f);
    EXPECT_TRUE(Fighting().IsAttacking);
}

TEST_F(LadderTest, ABeatenBossPaysAllItsChestsShowsTheFirstKindAndMovesTheLadderOn) {
    struct Case {
        BossBattleInfo boss;
        int pieces;
    };
    // Everything is paid, but only one sort of reward is shown. Gifts go first. Without them coins
    // count in hundreds, so 250 gives 2 pieces; 80 gives none, and the 5 gems are shown instead.
    // With 99 coins and no gems nothing drops, though the coins are still paid.
    const Case cases[] = {
        {Paying(1, {2, 3, 3}, 5, 250), 1},
        {Paying(1, {}, 5, 250), 2},
        {Paying(1, {}, 5, 80), 5},
        {Paying(1, {}, 0, 99), 0},
    };
    for (const auto& [boss, pieces] : cases) {
        UseLadder({boss, Paying(4, {}, 1, 0), Paying(5, {}, 1, 0)});
        const int gems = Player().Gem(), gold = Player().Gold(), normal = Chests(TreasureType::Normal),
                  good = Chests(TreasureType::Good);
        Fight();
        // Measured before the kill, while the boss's figure is still in place.
        const Skeleton& art = *Fighting().Anim;
        const Vec2 middle = art.Object().ToWorld().Point(art.Bounds().Center());
        KillBoss();
        RunBattle(1);
        for (const SceneObject* drop : Controller().Object().Children())
            EXPECT_LT(Distance(drop->Position(), middle), 1e-3f) << "from the middle of the boss's figure";
        // The pay is in the account one second after the kill, before the win popup shows.
        EXPECT_EQ(Player().Gem(), gems + boss.Gem);
        EXPECT_EQ(Player().Gold(), gold + boss.Coin);
        EXPECT_EQ(Chests(TreasureType::Normal), normal + int(std::ranges::count(boss.Gifts, 2)));
        EXPECT_EQ(Chests(TreasureType::Good), good + int(std::ranges::count(boss.Gifts, 3)));
        EXPECT_EQ(DroppedPieces(), pieces) << boss.Coin;
        EXPECT_TRUE(popups->Shown.empty());
        RunBattle(1.1f);
        ASSERT_EQ(popups->Shown, std::vector<std::string>{"Win"});
        EXPECT_EQ(popups->LastWin->gifts, boss.Gifts);
        // The beaten boss has index 0, so `cleared` is 0, while the unlocked level is already 1.
        EXPECT_EQ(popups->LastWin->cleared, 0);
        EXPECT_EQ(popups->LastWin->total, 3);
        EXPECT_EQ(Loader().GetLevelUnlocked(), 1);
        EXPECT_EQ(BossKey(), 4);
        EXPECT_FALSE(Loader().IsCompletedMode);
    }
}

TEST_F(LadderTest, ABossThatAnEarlierRunGotPastMayBeSkippedForItsFullPayOrFought) {
    UseLadder({Paying(1, {}, 3, 0), Paying(2, {1}, 0, 0), Paying(4, {}, 1, 0)});
    // An earlier run got past the first two.
    Loader().SetAndSaveUnlockedLevelUI(2);
    Fight();
    ASSERT_EQ(popups->Shown, std::vector<std::string>{"Skip"});
    EXPECT_FALSE(Fighting().IsAttacking);

    // Declined: it attacks a second later.
    popups->Attack();
    Run(0.9f);
    EXPECT_FALSE(Fighting().IsAttacking);
    Run(0.2f);
    EXPECT_TRUE(Fighting().IsAttacking);
    KillBoss();
    RunBattle(2.1f);
    ASSERT_EQ(BossKey(), 2);

    // Skipped: paid in full.
    popups->Shown.clear();
    const int bad = Chests(TreasureType::Bad);
    Fight();
    ASSERT_EQ(popups->Shown, std::vector<std::string>{"Skip"});
    // Destroy takes the skip. The boss then pays its gift of kind 1, a Bad chest, and the win
    // shows as after a fight.
    popups->Destroy();
    RunBattle(2.1f);
    EXPECT_EQ(Chests(TreasureType::Bad), bad + 1);
    EXPECT_EQ(popups->Shown, (std::vector<std::string>{"Skip", "Win"}));

    // The last boss is never offered.
    popups->Shown.clear();
    Fight();
    EXPECT_TRUE(popups->Shown.empty());
    EXPECT_TRUE(Fighting().IsAttacking);
}

TEST_F(LadderTest, AHitEndsTheRunOnceAndADeathThatLandsAfterTheWinChangesNothing) {
    UseLadder({Paying(1, {}, 3, 0), Paying(2, {}, 3, 0)});
    *BossBattlePlayInfo::PlayTime = 2;
    Fight();
    HitAircraft();
    Run(1.6f);
    ASSERT_EQ(popups->Shown, std::vector<std::string>{"Over over_bossBattle_mode_Easy_bossKey1"});
    EXPECT_EQ(popups->OverCleared, 0);
    // PlayTime was set to 2 beforehand so that the reset by the loss can be seen.
    EXPECT_EQ(*BossBattlePlayInfo::PlayTime, 0);
    EXPECT_TRUE(Loader().IsOverMode);
    EXPECT_FALSE(Fighting().EnemyBase->CanAttack);

    // Hit while the boss dies: the rewards stand and the ladder moves on, but the loss shows in place of the win.
    UseLadder({Paying(1, {}, 3, 0), Paying(2, {}, 3, 0)});
    popups->Shown.clear();
    Fight();
    const int gems = Player().Gem();
    KillBoss();
    HitAircraft();
    // Long enough for a win popup to have shown, so its absence means that the loss replaced it.
    RunBattle(2.2f);
    EXPECT_EQ(popups->Shown, std::vector<std::string>{"Over over_bossBattle_mode_Easy_bossKey1"});
    EXPECT_EQ(Player().Gem(), gems + 3);
    EXPECT_EQ(BossKey(), 2);

    // Down just before the win popup: the death is reported after it, and is not shown over it.
    UseLadder({Paying(1, {}, 3, 0), Paying(2, {}, 3, 0)});
    popups->Shown.clear();
    Fight();
    KillBoss();
    RunBattle(1.9f);
    HitAircraft();
    // Covers both the win popup and the report of the death, for which the first case allows 1.6
    // seconds.
    RunBattle(2);
    EXPECT_EQ(popups->Shown, std::vector<std::string>{"Win"});
    EXPECT_FALSE(Loader().IsOverMode);
}

TEST_F(LadderTest, ABossBombedOnItsWayInIsNeitherOfferedNorStarted) {
    UseLadder({Paying(1, {}, 3, 0), Paying(2, {}, 3, 0), Paying(4, {}, 3, 0)});
    // Makes this boss one that could be skipped, so a missing "Skip" is due to its death and not
    // to the progress.
    Loader().SetAndSaveUnlockedLevelUI(2);
    Scene::Load("LadderFight");
    Step();
    // After 3.5 seconds of waiting the boss is half a second into its descent.
    Run(1.5f + 2 + 0.5f);
    KillBoss();
    RunBattle(3);
    EXPECT_EQ(popups->Shown, std::vector<std::string>{"Win"});
}

TEST_F(LadderTest, TheLastBossLeavesTheCompletionGiftAndGrantsOneThatStillWaits) {
    struct Case {
        int numOfGift;
        GiftWonModeInfo saved;
    };
    // The first run leaves a gift of kind 3, three Good chests. The second has a gift count of 0,
    // and the saved gift must still read won, kind 3, count 3.
    for (const auto& [numOfGift, saved] : {Case{3, {true, 3, 3}}, Case{0, {true, 3, 3}}}) {
        UseLadder({Paying(1, {}, 1, 0)}, 3, numOfGift);
        *BossBattlePlayInfo::PlayTime = 1;
        const int good = Chests(TreasureType::Good);
        // Read before the fight, because completing the ladder can write this save.
        const bool waiting = GiftWonModeInfo::Load().isWon;
        Fight();
        EXPECT_TRUE(popups->Shown.empty()) << "the only boss is the last, and is never skipped";
        KillBoss();
        RunBattle(2.2f);
        EXPECT_TRUE(Loader().IsCompletedMode);
        EXPECT_EQ(*BossBattlePlayInfo::PlayTime, 0);
        const GiftWonModeInfo gift = GiftWonModeInfo::Load();
        EXPECT_EQ(std::tuple(gift.isWon, gift.kindOfGift, gift.giftCount),
                  std::tuple(saved.isWon, saved.kindOfGift, saved.giftCount));
        // The second completion finds the first gift unclaimed, and grants it before it leaves its own.
        EXPECT_EQ(Chests(TreasureType::Good), good + (waiting && numOfGift > 0 ? 3 : 0));
        popups->Shown.clear();
    }
}

TEST_F(LadderTest, OutsideTheLadderTheControllerSwitchesItselfOff) {
    State().ModePlay = ModePlay::Halloween;
    Scene::Load("LadderFight");
    Step();
    EXPECT_FALSE(Controller().Object().ActiveSelf());
}

} // namespace

namespace {

TEST_F(LadderTest, TheRewardsBurstUpSpinAndFlyToWhereTheAircraftWasAsTheyLeft) {
    UseLadder({Paying(1, {}, 1, 0), Paying(2, {}, 1, 0)});
    Scene::Load("LadderFight");
    Step();
    SceneObject& aircraft = Scene::Root().AddChild("Target");
    aircraft.SetPosition({1, -3});
    struct Case {
        int gem, coin;
        int pieces;
    };
    std::vector<SceneObject*> pieces;
    // Coins decide the number of pieces when there are some, 3 despite 7 gems; otherwise the gems
    // do. `pieces` is overwritten each time, so the checks below follow the last drop and its
    // seven pieces.
    for (const Case& c : {Case{7, 3, 3}, Case{0, 0, 0}, Case{7, 0, 7}}) {
        auto& drop = Scene::Root().AddChild("Drop").Add<DropGiftBBController>();
        // Assigns just the base part, which gives the new drop the looks of the controller's own.
        static_cast<DropGiftLooks&>(drop) = BossBattleController::Instance->_dropGift;
        drop.SetPosition({0, 2});
        drop.DropCurrency(aircraft, c.gem, c.coin, 1, 1, 100, 1.3f);
        EXPECT_EQ(drop.Object().ChildCount(), c.pieces) << c.gem << " " << c.coin;
        pieces = drop.Object().Children();
    }
    RunBattle(0.7f);
    for (const SceneObject* piece : pieces) {
        EXPECT_GT(piece->Position().y, 2) << "bursting upwards";
        EXPECT_NE(piece->LocalRotation(), 0);
    }
    RunBattle(0.2f);
    // The aircraft moves away at 0.9 seconds, when the pieces have already left. By 1.35 seconds
    // they must be switched off at (1, -3), its earlier place, and not at the new one.
    aircraft.SetPosition({-2, -4});
    RunBattle(0.45f);
    for (const SceneObject* piece : pieces) {
        EXPECT_FALSE(piece->ActiveSelf());
        EXPECT_LT(Distance(piece->Position(), Vec2{1, -3}), 1e-3f);
    }
}

} // namespace
