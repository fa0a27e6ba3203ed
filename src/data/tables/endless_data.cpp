/*
 * Reads the endless mode's table and checks it. Fields passes the four lists through the archive
 * and then gives a reward without an icon the one listed for its type, so Check sees the completed
 * rewards. Check walks the ranks, rounds, icons and skip items, and shares CheckRewards between
 * the first two.
 */
#include "data/tables/endless_data.h"

#include "data/check.h"

namespace {

// An icon that the file gives is kept. A type outside the icon list leaves the icon empty instead
// of reading past the end.
void FillIcons(std::vector<EndlessRewardInfor>& rewards, const std::vector<SpritePath>& icons) {
    for (EndlessRewardInfor& reward : rewards)
        if (reward.Icon.empty() && HasIndex(icons, int(reward.Type)))
            reward.Icon = icons[int(reward.Type)];
}

void CheckRewards(TableCheck& check, const std::string& where, const std::vector<EndlessRewardInfor>& rewards) {
    for (const EndlessRewardInfor& reward : rewards) {
        check.Expect(int(reward.Type) >= 0 && int(reward.Type) < EndlessRewardTypeCount && reward.Number > 0,
                     "{}: a reward gives nothing", where);
        check.ExpectSprite(reward.Icon);
    }
}

} // namespace

void EndlessRewardInfor::Fields(Archive& archive) {
    archive("Type", Type)("Icon", Icon)("Number", Number);
}

// Ranks 0 to 7 have a name; -1 or 8 gives an empty text.
std::string EndlessRankInfor::GetRankName(int rank) {
    constexpr std::array Names{"新兵", "士兵", "中士", "中尉", "上尉", "少校", "上校", "将军"};
    return HasIndex(Names, rank) ? Names[rank] : "";
}

void EndlessRankInfor::Fields(Archive& archive) {
    archive("Title", Title)("RankIcon", RankIcon)("NeededScore", NeededScore)("Rewards", Rewards);
}

void EndlessRoundReward::Fields(Archive& archive) {
    archive("InRound", InRound)("Infor", Infor);
}

void EndlessSkipItem::Fields(Archive& archive) {
    archive("Wave", Wave)("Score", Score);
}

void EndlessData::Fields(Archive& archive) {
    archive("RankInfor", RankInfor)("RoundRewards", RoundRewards)("RewardIcons", RewardIcons)("SkipItems", SkipItems);
    // Needs RewardIcons already read, so the filling comes after the archive calls.
    for (EndlessRankInfor& rank : RankInfor)
        FillIcons(rank.Rewards, RewardIcons);
    for (EndlessRoundReward& round : RoundRewards)
        FillIcons(round.Infor, RewardIcons);
}

void EndlessData::Check(TableCheck& check) const {
    check.ExpectRows("RankInfor", RankInfor, EndlessRankCount);
    for (int index = 0; const EndlessRankInfor& rank : RankInfor) {
        const std::string where = fmt::format("RankInfor[{}]", index);
        // Keeps a rank's row index equal to the value of its title.
        check.Expect(int(rank.Title) == index, "{}: the titles are out of order", where);
        // Equal scores fail too: after 100, a second 100 is no rise. The first row has none before
        // it and is exempt.
        check.Expect(index == 0 || rank.NeededScore > RankInfor[index - 1].NeededScore, "{}: NeededScore must rise",
                     where);
        check.ExpectSprite(rank.RankIcon);
        CheckRewards(check, where, rank.Rewards);
        // A rise pays no start items, so a rank that offered them would show what it never gives.
        const auto pays = [&rank](EndlessRewardType type) {
            return std::ranges::find(rank.Rewards, type, &EndlessRewardInfor::Type) != rank.Rewards.end();
        };
        // The last comparison goes by the order of the enum: it accepts BadBox and whatever
        // follows, so a new type placed after BadBox passes as a chest.
        check.Expect(std::ranges::all_of(rank.Rewards,
                                         [](const EndlessRewardInfor& reward) {
                                             return reward.Type == EndlessRewardType::Coin ||
                                                    reward.Type == EndlessRewardType::Gem ||
                                                    reward.Type >= EndlessRewardType::BadBox;
                                         }),
                     "{}: a rank pays only coins, gems and chests", where);
        check.Expect(index == 0 || (pays(EndlessRewardType::Coin) && pays(EndlessRewardType::Gem)),
                     "{}: a rank pays both coins and gems", where);
        ++index;
    }

    check.Expect(!RoundRewards.empty(), "RoundRewards is empty");
    // Starting from 0 makes 1 the lowest round allowed. Rounds 5, 10, 10 fail at the second 10.
    for (int last = 0; const EndlessRoundReward& round : RoundRewards) {
        check.Expect(round.InRound > last, "round {}: InRound must rise", round.InRound);
        CheckRewards(check, fmt::format("round {}", round.InRound), round.Infor);
        last = round.InRound;
    }

    // FillIcons uses the type as an index, so a missing row would shift or drop icons.
    check.ExpectRows("RewardIcons", RewardIcons, EndlessRewardTypeCount);
    for (const SpritePath& icon : RewardIcons)
        check.ExpectSprite(icon);

    check.ExpectRows("SkipItems", SkipItems, SkipItemCount);
    for (const EndlessSkipItem& item : SkipItems)
        check.Expect(item.Wave >= 1 && item.Score >= 0, "a skip item needs a wave from 1 and a score from 0");
}
