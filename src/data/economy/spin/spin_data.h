// The slots of the lucky wheel, clockwise from the top.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

#include <optional>
#include <utility>

struct SpinItemData {
    SpritePath Icon;
    AllRewardType Type = AllRewardType::Coin;
    int ExtendId = 1;
    /// Before the multiplier.
    int Number = 1;
    /// The slot's chance in percent.
    int Rate = 0;
    /// The picture's width.
    int IconSize = 60;

    void Fields(Archive& archive);
};

struct SpinData : Table<SpinData> {
    static constexpr const char* Path = "SpinData";

    std::vector<SpinItemData> Items;

    std::vector<int> Rates() const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};

/// What the wheel has drawn and not yet paid. It is saved with the spin's payment, the timer that starts again, so that
/// a game which ends while the wheel turns pays it at its next start.
namespace SpinPrize {

void Draw(int slot, int multiplier);
/// Pays the prize that waits, if one does, and returns its slot and amount.
std::optional<std::pair<int, int>> Pay();

} // namespace SpinPrize
