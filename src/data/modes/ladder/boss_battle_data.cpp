/*
 * Loads the three boss ladders, gives access to them by difficulty, and checks them. Each
 * difficulty has a type of its own because its list is stored under a different name; `Terms` and
 * `Ladder` hide that, so that other code can treat the three alike. The check goes through the
 * same two methods and enforces what the loader relies on, such as a first boss in each ladder.
 */
#include "data/modes/ladder/boss_battle_data.h"

#include "data/bosses/boss_info_data.h"
#include "data/check.h"

#include <algorithm>
#include <set>

void BossBattleInfo::Fields(Archive& archive) {
    archive("BossKey", BossKey)("Gifts", Gifts)("Gem", Gem)("Coin", Coin)("GemSkipPrice", GemSkipPrice);
}

void BossInforBase::Fields(Archive& archive) {
    archive("KindOfGift", KindOfGift)("NumOfGift", NumOfGift)("FuelNeed", FuelNeed);
}

void BossInfoEasyMode::Fields(Archive& archive) {
    // `Fields` is not virtual and this one hides the base's, so the shared terms are transferred
    // only through this explicit call.
    BossInforBase::Fields(archive);
    archive("BossesInfoEasyMode", BossesInfoEasyMode);
}

void BossInfoMediumMode::Fields(Archive& archive) {
    BossInforBase::Fields(archive);
    archive("BossesInfoMediumMode", BossesInfoMediumMode);
}

void BossInfoHardMode::Fields(Archive& archive) {
    BossInforBase::Fields(archive);
    archive("BossesInfoHardMode", BossesInfoHardMode);
}

const BossInforBase& BossBattleData::Terms(BossBattleMode mode) const {
    // The order must follow the numbers of `BossBattleMode`, here and in `Ladder`. Both return a
    // reference into this table, which is valid only as long as the table lives.
    const std::array<const BossInforBase*, 3> terms = {&BossesInfoEasyMode, &BossesInfoMediumMode, &BossesInfoHardMode};
    return *terms.at(int(mode));
}

const std::vector<BossBattleInfo>& BossBattleData::Ladder(BossBattleMode mode) const {
    const std::array ladders = {&BossesInfoEasyMode.BossesInfoEasyMode, &BossesInfoMediumMode.BossesInfoMediumMode,
                                &BossesInfoHardMode.BossesInfoHardMode};
    return *ladders.at(int(mode));
}

void BossBattleData::Fields(Archive& archive) {
    archive("BossesInfoEasyMode", BossesInfoEasyMode)("BossesInfoMediumMode", BossesInfoMediumMode);
    archive("BossesInfoHardMode", BossesInfoHardMode);
}

void BossBattleData::Check(TableCheck& check) const {
    for (const BossBattleMode mode : BossBattleModes) {
        const std::string name = EnumName(mode);
        const BossInforBase& terms = Terms(mode);
        check.Expect(terms.FuelNeed > 0, "{} costs no fuel", name);
        // With no gifts the kind is not looked at; a negative number is refused whatever the kind.
        check.Expect(terms.NumOfGift == 0 || (terms.NumOfGift > 0 && IsGiftKind(terms.KindOfGift)),
                     "{}: the completion gift is not a number of chests", name);
        // The loader takes the first boss of a ladder with `at(0)`, which throws on an empty one.
        check.Expect(!Ladder(mode).empty(), "{} has no bosses", name);

        // The set is new for each difficulty: a boss may stand in several ladders but only once in
        // each, because the loader finds its place by its key.
        std::set<int> keys;
        for (const BossBattleInfo& boss : Ladder(mode)) {
            const std::string where = fmt::format("{}, boss {}", name, boss.BossKey);
            check.Expect(boss.BossKey >= 1 && boss.BossKey <= LastLadderBoss, "{} cannot stand in a ladder", where);
            check.Expect(keys.insert(boss.BossKey).second, "{} comes twice", where);
            check.Expect(std::ranges::all_of(boss.Gifts, IsGiftKind), "{}: a gift is not a chest", where);
            check.Expect(std::min({boss.Gem, boss.Coin, boss.GemSkipPrice}) >= 0, "{}: an amount is below 0", where);
            // A skipped boss pays in full.
            check.Expect(boss.GemSkipPrice == 0 || boss.GemSkipPrice > boss.Gem, "{} pays for its own skip", where);
        }
    }
}
