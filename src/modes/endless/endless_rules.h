// What an endless run is worth, and what the ranks ask and pay. No drawing here: the page and the end popup show what
// these decide.
#pragma once

#include "data/kinds.h"

#include <array>
#include <string>

/// "12,345"; and "0" for nothing.
std::string ScoreText(int score);

/// What a run that fell short of the best wave keeps of its score: 30 %, rounded up.
int KeptScore(int score);

/// What the kept result of a run pays to the total, and how it is shown.
struct EndlessResult {
    enum class Cut { None, Short, Abandoned };

    int score = 0;
    Cut cut = Cut::None;

    /// "(-70%)", "(-100%)", or nothing.
    std::string CutText() const;
};

/// A run that reached `round` against a best of `bestBefore`; one left by closing the game keeps nothing.
EndlessResult JudgeRun(int score, int round, int bestBefore, bool abandoned);

/// The ranks that a total reaches beyond the current one.
struct RankGain {
    int from = 0, to = 0;

    bool Any() const { return to > from; }
};

RankGain RankReached(int curRank, int totalScore);

/// What the ranks after `from`, up to `to`, pay together. Start items and bombs of a rank are not paid.
struct RankRewards {
    int coin = 0, gem = 0;
    /// By `TreasureType`.
    std::array<int, 3> boxes{};
};

RankRewards SumRankRewards(int from, int to);

/// Pays and saves a result that a run left behind, and forgets the run. Its score is judged against the best wave kept
/// in the record; the best rises to the run's round.
EndlessResult SettleBackup();
