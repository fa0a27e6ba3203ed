/*
 * Keeps the drawn levels and their done marks in step with the challenge table. Loading must come
 * before the other calls, because it sizes the list to the table, and drawing and paying walk that
 * list.
 */
#include "data/modes/daily/daily_challenge_saver.h"

#include "data/game_data.h"
#include "data/modes/daily/daily_challenge_data.h"
#include "data/saved_record.h"

#include <algorithm>

void DailyChallengeInfor::Fields(Archive& archive) {
    archive("Lvl", Lvl)("IsDone", IsDone);
}

void DailyChallengeSaver::LoadData() {
    Saved::Load(Key, *this);
    // The stored list may differ in length from the table: added rows start with level 0 and not
    // done, surplus ones are dropped.
    DailyInfor.resize(DailyChallengeData::Instance()->LsChallenge.size());
    for (DailyChallengeInfor& challenge : DailyInfor)
        if (challenge.Lvl < 0 || challenge.Lvl > CampaignLevelCount)
            challenge.Lvl = 0;
}

void DailyChallengeSaver::SaveData() const {
    Saved::Write(Key, *this);
}

bool DailyChallengeSaver::IsChallenge(int lvl) const {
    return std::ranges::find(DailyInfor, lvl, &DailyChallengeInfor::Lvl) != DailyInfor.end();
}

void DailyChallengeSaver::SetDailyChallenge() {
    const auto table = DailyChallengeData::Instance();
    for (int i = 0; HasIndex(DailyInfor, i); ++i)
        DailyInfor[i] = {.Lvl = table->RandomLvl(i)};
    SaveData();
}

void DailyChallengeSaver::SetDoneChallenge(int curLvl) {
    for (int i = 0; HasIndex(DailyInfor, i); ++i)
        if (DailyInfor[i].Lvl == curLvl && !DailyInfor[i].IsDone) {
            // Two rows can draw the same level. One win then marks and pays the first, and another
            // win the second.
            DailyInfor[i].IsDone = true;
            GameData::Instance().Inventory.AddExTicket(DailyChallengeData::Instance()->LsChallenge.at(i).Reward);
            break;
        }
    SaveData();
}

void DailyChallengeSaver::Fields(Archive& archive) {
    archive("DailyInfor", DailyInfor);
}
