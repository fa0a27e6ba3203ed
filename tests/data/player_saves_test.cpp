/*
 * Checks what a launch makes of the saved entries: missing, damaged, out of range, left by an
 * older version, or holding a payment still owed. Most tests change the live data or write saved
 * text, start the game again and read the loaded objects. Where a payment or conversion must
 * happen once, the game is started twice and the second start has to leave the same figures.
 */
#include "data/aircraft/aircraft_tables.h"
#include "data/cards/card_data.h"
#include "data/economy/spin/spin_data.h"
#include "data/levels/level_service.h"
#include "data/saved_record.h"
#include "engine/storage/preferences.h"
#include "framework/prefs/sercure_player_prefs.h"
#include "support/game_data_test.h"

#include <fmt/format.h>

using testing::ElementsAre;

namespace {

using PlayerSaves = GameDataTest;

TEST_F(PlayerSaves, AFirstStartWritesTheDefaults) {
    // The whole text is compared, so field names, their order and their odd spellings count as
    // part of the save format. A renamed field would no longer be found in existing saves.
    EXPECT_EQ(Saved::ReadText("_playerData"),
              R"({"DebugTest":false,"BoughtIapPacks":[],"_gold":1000,"_gem":0,"_fuel":20,"_indexShip":0,)"
              R"("_indexDrone":-1,"_currentLevel":0,"_isPlayedCurrentLevel":false,"_numberItem":[0,0,0,1],)"
              R"("_highestScore":[],"_halloweenBestWave":0,"_halloweenLastWave":0,"_bonusBuyCoin":[2,2,2,2,2],)"
              R"("_bonusBuyGem":[2,2,2,2,2],"_openDay":"2025/3/10","_adsWatchedPerDay":0,"_card":{"Index":-1,)"
              R"("Level":0,"CurrentExp":0,"Numeral":[],"IsFavorite":[false,false,false]},"_playerEndlessInfor":)"
              R"({"TotalScore":0,"BestWave":0,"CurRank":0,"SkipItemNumber":[0,0,0,0]},"_playerProfile":)"
              R"({"IsVip":false,"Name":"","AvatarID":0,"FavoriteShipID":0},"_unlockModeData":)"
              R"({"isUnlockEndlessMode":false,"hasPlayEndlessMode":false,"isUnlocDailyMode":false,)"
              R"("hasPlayDailyMode":false,"isUnlockHalloweenMode":false,"hasPlayHalloweenMode":false,)"
              R"("isUnlockBossBattleMode":false,"hasPlayBossBattleMode":false}})");
    EXPECT_EQ(Data().Inventory.Treasures[0].num, 1);
    for (const bool isShip : {true, false})
        for (int index = 0; const ShipDataInfor& craft : Aircraft().List(isShip))
            EXPECT_EQ(craft.Level, index++ == 0 ? 1 : -1);
}

TEST_F(PlayerSaves, ADamagedEntryCostsOnlyItself) {
    const std::string keys[] = {"_playerData", "Inventory", "shipData", "droneData", "BackupData", "IsRemoveAds"};
    for (const std::string& key : keys) {
        // The three kinds fail at different steps: text that cannot be decrypted, JSON that is cut
        // short, and valid JSON that is an array where an object is expected.
        for (const std::string damage : {"undecipherable", "{\"Items\":[{", "[1]"}) {
            SCOPED_TRACE(fmt::format("{}: {}", key, damage));
            Player().SetGold(77);
            Data().Inventory.Candies = 77;
            Aircraft().Ships[0].Level = Aircraft().Drones[0].Level = 7;
            Data().BackupData.EndlessScore = 77;
            Data().BackupData.SaveData();
            GameData::SetIsRemoveAds(true);
            Restart();
            // Raw damage is stored past the encryption, under the encrypted key. The other kinds
            // go through WriteText, so they decrypt properly and fail only when parsed.
            const bool raw = damage == "undecipherable" || key == "IsRemoveAds";
            if (raw)
                Preferences::SetString(SercurePlayerPrefs::EncryptKey(key), damage);
            else
                Saved::WriteText(key, damage);
            Launch();

            // The unreadable text is kept under a second key, so falling back to defaults does not
            // destroy it. The 77s and 7s below show that the other entries still loaded.
            EXPECT_EQ(Saved::ReadText(Saved::DamagedCopyKey(key)), damage);
            EXPECT_EQ(Player().Gold(), key == "_playerData" ? 1000 : 77);
            EXPECT_EQ(Data().Inventory.Candies, key == "Inventory" ? 0 : 77);
            EXPECT_EQ(Aircraft().Ships[0].Level, key == "shipData" ? 1 : 7);
            EXPECT_EQ(Aircraft().Drones[0].Level, key == "droneData" ? 1 : 7);
            EXPECT_EQ(Data().BackupData.EndlessScore, key == "BackupData" ? 0 : 77);
            EXPECT_EQ(GameData::IsRemoveAds(), key != "IsRemoveAds");
        }
    }
}

TEST_F(PlayerSaves, WhatIsOutOfRangeIsFittedToTheTables) {
    Restart();
    Saved::WriteText("_playerData", R"({"DebugTest":true,"_gold":-5,"_gem":9,"_indexShip":3,"_indexDrone":40,
        "_currentLevel":9999,"_numberItem":[4],"_bonusBuyGem":[1],"_card":{"Index":5,"Level":70},
        "_playerEndlessInfor":{"CurRank":30,"SkipItemNumber":[]},"_playerProfile":{"AvatarID":-2}})");
    Saved::WriteText("shipData",
                     R"({"Items":[{"IsGetRewardUnlock":false,"Level":-1,"Rank":0},{"Level":900,"Rank":9}]})");
    Saved::WriteText("Inventory", R"({"Cards":[{"Index":500},{"Index":2,"IsFavorite":[]}],"HalloweenItems":[-1,2],
        "Treasures":[{"num":4}]})");
    Saved::WriteText("BackupData", R"({"BackupCurrency":[3],"EndlessReward":[]})");
    Launch();

    EXPECT_FALSE(Player().DebugTest);
    // The saved -5 is first raised to 0, then the 3 waiting in BackupCurrency is credited on top.
    EXPECT_EQ(Player().Gold(), 3);
    EXPECT_EQ(Player().Gem(), 9);
    EXPECT_EQ(Player().IndexShip(), 0) << "it is not owned";
    EXPECT_EQ(Player().IndexDrone(), -1);
    EXPECT_EQ(Player().CurrentLevel(), CampaignLevelCount);
    // Short lists are filled up, but not alike: missing item counts become 0, while missing gem
    // bonuses become 2.
    EXPECT_THAT(Player().NumberItem(), ElementsAre(4, 0, 0, 0));
    EXPECT_THAT(Player().BonusBuyGem(), ElementsAre(1, 2, 2, 2, 2));
    EXPECT_EQ(Player().Card().Level, 9);
    // The saved card has no numerals, so they are taken from row 5 at the level already lowered
    // from 70 to 9.
    EXPECT_EQ(Player().Card().Numeral, CardData::Instance()->Cards[5].GetRealData(9));
    EXPECT_EQ(Player().PLayerEndlessInfor().CurRank, 7);
    EXPECT_EQ(Player().PLayerEndlessInfor().SkipItemNumber.size(), 4u);
    EXPECT_EQ(Player().PlayerProfile().AvatarID, 0);
    ASSERT_EQ(Aircraft().Ships.size(), 8u);
    EXPECT_EQ(std::pair(Aircraft().Ships[0].Level, Aircraft().Ships[0].Rank), std::pair(1, 1));
    EXPECT_EQ(std::pair(Aircraft().Ships[1].Level, Aircraft().Ships[1].Rank), std::pair(150, 5));
    // Index 500 has no row in the card table, so that card is dropped and only the one with index
    // 2 is left.
    ASSERT_EQ(Data().Inventory.Cards.size(), 1u);
    EXPECT_EQ(Data().Inventory.Cards[0].IsFavorite.size(), 3u);
    EXPECT_THAT(Data().Inventory.HalloweenItems, ElementsAre(0, 2, 0, 0, 0));
    EXPECT_EQ(Data().Inventory.Treasures.size(), 3u);
    EXPECT_EQ(Data().BackupData.EndlessReward.size(), 9u);
}

TEST_F(PlayerSaves, PendingCurrencyIsCreditedOnce) {
    // This only records 200 gold as owed. The first launch pays it, 1000 + 200, and the second
    // must find nothing left to pay.
    Data().BackupData.GetCurrency(0, 200);
    Data().BackupData.SaveData();
    KillAndLaunch();
    KillAndLaunch();
    EXPECT_EQ(Player().Gold(), 1200);
}

// The wheel turns for seconds after the spin has been paid for; a game that ends meanwhile still owes the prize.
TEST_F(PlayerSaves, ASpinCutShortIsPaidAtTheNextStartOnce) {
    struct Case {
        int slot, multiplier, gold, gems, chests;
    };
    for (const Case& spin : {Case{0, 0, 300, 0, 0}, Case{1, 2, 0, 9, 0}, Case{4, 1, 0, 0, 2}, Case{5, 1, 3000, 0, 0}}) {
        const auto held = [] { return std::tuple(Player().Gold(), Player().Gem(), Data().Inventory.Treasures[0].num); };
        // The baseline is taken anew for each spin because earlier prizes stay in the account: the
        // second case starts with the 300 gold of the first.
        const auto [gold, gems, chests] = held();
        SpinPrize::Draw(spin.slot, spin.multiplier);
        for (int start = 0; start < 2; ++start) {
            KillAndLaunch();
            EXPECT_EQ(held(), std::tuple(gold + spin.gold, gems + spin.gems, chests + spin.chests)) << spin.slot;
        }
    }
}

TEST_F(PlayerSaves, AResumeKeepsUnsavedChangesAndWhatPagesHold) {
    Data().Inventory.AddCard(CardData::Instance()->NewPlayerCard(CardType::Shield, StarType::Rare));
    // These point into the lists themselves, as an open page would. If a resume loaded the save
    // again, the unsaved card would be lost and the addresses could change.
    const PlayerCard* card = &Data().Inventory.Cards[0];
    const int* bombs = &Player().NumberItem()[3];
    PauseFor(5);
    ASSERT_EQ(Data().Inventory.Cards.size(), 1u);
    EXPECT_EQ(card, &Data().Inventory.Cards[0]);
    EXPECT_EQ(bombs, &Player().NumberItem()[3]);
}

TEST_F(PlayerSaves, OnlyANewVersionRerollsTheCardsAndThatIsSaved) {
    const PlayerCard card(0, 0, 0, {-1, -1, -1});
    Player().SetCard(card);
    Data().Inventory.AddCard(card);
    QuitAndLaunch();
    EXPECT_EQ(Data().Inventory.Cards[0].Numeral, card.Numeral);

    Saved::WriteText("PreviousVersion", "0.1");
    // The same card sits in the inventory and on the player, but only the inventory's copy gets
    // new numerals. The player's keeps its -1 values.
    KillAndLaunch();
    EXPECT_GT(Data().Inventory.Cards[0].Numeral[0], 0);
    EXPECT_EQ(Player().Card().Numeral, card.Numeral) << "its row does not ask for it";
}

TEST_F(PlayerSaves, ASaveFromBeforeEvolutionIsBroughtOverOnce) {
    Restart();
    ShipsUpgradeData table = *ShipsUpgradeData::Instance();
    // An old level is converted by its combat power. One point below the power of level 40 still
    // leads to 40, which is past the rank 1 cap of 30 and so gives rank 2.
    table.Ships[0].OldLevels.assign(5, {.CombatPower = table.Ships[0].PowerAt(40) - 1});
    ShipsUpgradeData::SetInstance(table);
    Saved::WriteInt("IsChangeLvlKey", 0);
    Saved::WriteText("_playerData", R"({"_currentLevel":5})");
    Saved::WriteText("shipData", R"({"Items":[{"Level":5},{"Level":-1},{"Level":1},{"Level":1},{"Level":1}]})");
    Launch();

    int parts = 0;
    for (int id = 0; id < 5; ++id)
        if (const auto level = LevelService::Instance().GetLvlById(id); level->EvolveShipId == 0)
            parts += level->EvolveShipNum;
    // Without this check, a campaign table that gives no parts would let the comparison below pass
    // with 0.
    ASSERT_GT(parts, 0);
    // The second pass shows that the conversion does not run again, which would add the parts
    // twice.
    for (int start = 0; start < 2; ++start) {
        const auto& ships = Aircraft().Ships;
        EXPECT_EQ(std::tuple(ships[0].Level, ships[0].Rank, ships[0].EvolveItemNum), std::tuple(40, 2, parts));
        for (int index = 0; index < 5; ++index)
            EXPECT_EQ(ships[index].IsGetRewardUnlock, index == 0 || index == 2) << index;
        KillAndLaunch();
    }
}

} // namespace
