/*
 * Judges an endless run, walks the rank table and adds up what the ranks pay. Scores flow from
 * JudgeRun into the record's total, and a total flows through RankReached to a span of ranks that
 * SumRankRewards turns into coins, gems and boxes. Of these functions only SettleBackup changes
 * stored data; the others work from their arguments and the rank table.
 */
#include "modes/endless/endless_rules.h"

#include "data/game_data.h"
#include "data/saturate.h"
#include "data/tables/endless_data.h"

#include <cstdint>

std::string ScoreText(int score) {
    if (score <= 0)
        return "0";
    std::string digits = std::to_string(score), grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // The comma goes in where the digits still to come make whole groups of three: for
        // 1234567, before index 1 (six left) and index 4 (three left).
        if (index > 0 && (digits.size() - index) % 3 == 0)
            grouped += ',';
        grouped += digits[index];
    }
    return grouped;
}

int KeptScore(int score) {
    // Tripling is done in 64 bits, as a large score would overflow an int. Adding 9 before the
    // division rounds up: 101 gives 312 / 10 = 31, and 100 gives 309 / 10 = 30.
    return Saturate((std::int64_t(std::max(score, 0)) * 3 + 9) / 10);
}

std::string EndlessResult::CutText() const {
    switch (cut) {
    case Cut::Short:
        return "(-70%)";
    case Cut::Abandoned:
        return "(-100%)";
    case Cut::None:
        break;
    }
    return "";
}

EndlessResult JudgeRun(int score, int round, int bestBefore, bool abandoned) {
    if (abandoned)
        return {0, EndlessResult::Cut::Abandoned};
    if (round < bestBefore)
        return {KeptScore(score), EndlessResult::Cut::Short};
    return {std::max(score, 0), EndlessResult::Cut::None};
}

RankGain RankReached(int curRank, int totalScore) {
    const auto& ranks = EndlessData::Instance()->RankInfor;
    RankGain gain{curRank, curRank};
    // Stops at the first rank that is not reached, so the table's NeededScore must rise with the
    // rank. One large total may pass several ranks at once.
    while (gain.to + 1 < std::ssize(ranks) && totalScore >= ranks.at(gain.to + 1).NeededScore)
        ++gain.to;
    return gain;
}

RankRewards SumRankRewards(int from, int to) {
    const auto& ranks = EndlessData::Instance()->RankInfor;
    RankRewards sum;
    for (int rank = from + 1; rank <= to && rank < std::ssize(ranks); ++rank) {
        for (const EndlessRewardInfor& reward : ranks.at(rank).Rewards) {
            switch (reward.Type) {
            case EndlessRewardType::Coin:
                Accumulate(sum.coin, reward.Number);
                break;
            case EndlessRewardType::Gem:
                Accumulate(sum.gem, reward.Number);
                break;
            case EndlessRewardType::BadBox:
            case EndlessRewardType::NormalBox:
            case EndlessRewardType::GoodBox:
                // The box's slot is its distance from BadBox, so the three box types must stay
                // consecutive in the enum.
                Accumulate(sum.boxes.at(int(reward.Type) - int(EndlessRewardType::BadBox)), reward.Number);
                break;
            default:
                break;
            }
        }
    }
    return sum;
}

EndlessResult SettleBackup() {
    GameData& data = GameData::Instance();
    BackupData& run = data.BackupData;
    EndlessInfor& record = data.PlayerInfo.PLayerEndlessInfor();
    // Copied before EndlessCheckBestRound can raise the record, and judged before ClearEndless
    // empties the run; a later reading would compare the run with itself or with nothing.
    const int bestBefore = record.BestWave;
    const EndlessResult result = JudgeRun(run.EndlessScore, run.EndlessRound, bestBefore, run.EndlessIsQuitApp);
    run.EarnEndlessReward();
    data.PlayerInfo.EndlessCheckBestRound();
    Accumulate(record.TotalScore, result.score);
    run.ClearEndless();
    data.PlayerInfo.SaveData();
    return result;
}
