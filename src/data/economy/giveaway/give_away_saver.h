// The saved record of gifts that are given only once: event give-aways and the gift code.
#pragma once

#include "engine/core/archive.h"

enum class GiveAwayEvent { BoxingDay };

struct GiveAwaySaver {
    static constexpr const char* Key = "GiveAwaySaver";

    /// The events' names.
    std::vector<std::string> GiveAwayEarned;
    /// The last code that was redeemed.
    std::string CurGiftCode;

    void LoadData();
    void SaveData() const;

    bool IsEarnedGiveAway(GiveAwayEvent event) const;

    // Each of these saves.
    void AddSaver(GiveAwayEvent event);
    void SetCurGiftCode(std::string code);

    void Fields(Archive& archive);
};
