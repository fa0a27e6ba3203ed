/*
 * Loads the daily challenges and their ticket shop, draws a level for a challenge, and checks the
 * rows. A challenge is known by its row number alone: the saver draws once for each row and later
 * looks up the reward under the same number, so reordering `LsChallenge` changes what an already
 * drawn level pays.
 */
#include "data/modes/daily/daily_challenge_data.h"

#include "data/modes/event_ship.h"
#include "engine/core/random.h"

void DailyChallenge::Fields(Archive& archive) {
    archive("MinLvl", MinLvl)("MaxLvl", MaxLvl)("Reward", Reward);
}

void DailyChallengeReward::Fields(Archive& archive) {
    archive("Type", Type)("ExtendId", ExtendId)("Number", Number)("Icon", Icon)("Needed", Needed);
}

int DailyChallengeData::RandomLvl(int index) const {
    const DailyChallenge& challenge = LsChallenge.at(index);
    // The + 1 lets `MaxLvl` itself be drawn: a row from 5 to 8 can give 5, 6, 7 or 8.
    return Random::Range(challenge.MinLvl, challenge.MaxLvl + 1);
}

void DailyChallengeData::Fields(Archive& archive) {
    archive("LsChallenge", LsChallenge)("Rewards", Rewards);
}

void DailyChallengeData::Check(TableCheck& check) const {
    check.Expect(!LsChallenge.empty(), "LsChallenge is empty");
    for (int i = 0; const DailyChallenge& challenge : LsChallenge) {
        const std::string where = fmt::format("LsChallenge[{}]", i++);
        // A level of 0 must stay impossible here, since in the saved record it stands for no draw
        // yet.
        check.Expect(challenge.MinLvl >= 1 && challenge.MinLvl <= challenge.MaxLvl &&
                         challenge.MaxLvl <= CampaignLevelCount,
                     "{}: its levels are not a range within the campaign", where);
        check.Expect(challenge.Reward > 0, "{} pays no tickets", where);
    }

    for (int i = 0; const DailyChallengeReward& offer : Rewards) {
        const std::string where = fmt::format("Rewards[{}]", i++);
        check.ExpectSprite(offer.Icon);
        check.ExpectReward(where, offer.Type, offer.ExtendId, offer.Number);
        check.Expect(offer.Needed > 0, "{} has no price", where);
    }
    // `back()` is undefined on an empty vector, so the last offer is looked at only when there is
    // one.
    if (check.Expect(!Rewards.empty(), "Rewards is empty"))
        ExpectEventShip(check, SpecialEvent::DailyChallenge, Rewards.back().Type, Rewards.back().ExtendId);
}
