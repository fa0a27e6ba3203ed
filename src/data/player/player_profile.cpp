// The player's profile, what the shop remembers, and the count of videos.
#include "data/player/player_info.h"
#include "data/saturate.h"
#include "engine/scene/scene_object.h"
#include "framework/config/config.h"

#include <algorithm>

void PlayerInfo::ChangeName(const std::string& name) {
    profile.Name = name;
    SaveData();
}

void PlayerInfo::ChangeFavoriteShip(int id) {
    profile.FavoriteShipID = id;
    SaveData();
}

void PlayerInfo::ChangeAvatar(int id) {
    profile.AvatarID = id;
    SaveData();
}

void PlayerInfo::SetVip(bool isVip) {
    profile.IsVip = isVip;
    SaveData();
}

void PlayerInfo::GetFirstTimeBonus(int id, const std::vector<int>& flags, SceneObject* mark) {
    // An `id` beyond `flags` hides the mark.
    if (mark)
        mark->SetActive(HasIndex(flags, id) && flags[id] != BonusTaken);
}

void PlayerInfo::CheckBonusBuy(int id, std::vector<int>& flags, SceneObject* mark) {
    CheckBonusBuy(id, flags, [mark](bool shown) {
        if (mark)
            mark->SetActive(shown);
    });
}

void PlayerInfo::CheckBonusBuy(int id, std::vector<int>& flags, const std::function<void(bool)>& showMark) {
    // A row can be taken only while its flag is 2. Otherwise nothing is saved and `showMark` is
    // not called, so the mark stays as it was.
    if (!HasIndex(flags, id) || flags[id] != BonusOffered)
        return;
    flags[id] = BonusTaken;
    // `showMark` must hold a function: calling an empty one throws, and the save below would not
    // be reached.
    showMark(false);
    SaveData();
}

bool PlayerInfo::CheckBoughtIap(std::string_view key) const {
    return std::ranges::find(BoughtIapPacks, key) != BoughtIapPacks.end();
}

void PlayerInfo::AddWatchedAds() {
    Accumulate(adsWatchedPerDay, 1);
    SaveData();
}

void PlayerInfo::SetAdsProperty() {
    // Counts of 0 and 1 report "<2", 2 to 4 report "normal", and 5 or more report ">=5". The
    // report must come before the count is zeroed.
    Users::SetUserProperty("AdsWatcher", adsWatchedPerDay <= 1 ? "<2" : adsWatchedPerDay < 5 ? "normal" : ">=5");
    adsWatchedPerDay = 0;
    SaveData();
}
