// The texts that tell what a card does.
#include "data/cards/card_data.h"
#include "engine/core/format.h"

namespace {

struct EffectTexts {
    const char* full;
    /// The values alone, shown beside the full text as those of a level to come.
    const char* brief;
};

// The numbers in braces are positions in the card's `Numeral`, so each kind fixes an order: a
// Shield keeps its duration first and its cooldown second. Both texts of a kind use the same
// positions, which keeps the brief lines level with the full ones.
EffectTexts TextsOf(CardType type) {
    switch (type) {
    case CardType::CombatPower:
        return {"战斗力 +{0:0}", "~ {0:0}"};
    case CardType::Shield:
        return {"持续: {0:0.##} s\n冷却: {1:0.##}秒", "~ {0:0.##} s\n~ {1:0.##} s"};
    case CardType::CooldownBomb:
        return {"减少 {0:0.##} 秒", "~ {0:0.##} s"};
    case CardType::POW:
        return {"伤害: {0:0.##}\n击败敌人: {1:0}\n半径: {2:0.##}", "~ {0:0.##}\n~ {1:0}\n~ {2:0.##}"};
    case CardType::Missiles:
        return {"伤害: {0:0.##}\n导弹数: {1:0}\n持续: {2:0}秒", "~ {0:0.##}\n~ {1:0}\n~ {2:0}s"};
    case CardType::Life:
        return {"击败敌人: {0:0}", "~ {0:0}"};
    case CardType::CoinBonus:
        return {"金币加成 +{0:0.##} %", "~ {0:0.##} %"};
    default:
        return {"目前还没有数据", "目前还没有数据"};
    }
}

std::string Fill(const char* format, std::vector<float> values) {
    // Pads a copy with zeros, so the card itself is untouched. A card with the single value 50
    // still has entries 1 and 2 to read below, which needs `CardNumeralCount` to be at least 3.
    values.resize(CardNumeralCount);
    return Format(format, values[0], values[1], values[2]);
}

} // namespace

std::string CardInfo::Info() const {
    return Fill(TextsOf(Name).full, Numeral);
}

std::string CardInfo::GetBonusLevel() const {
    return Fill(TextsOf(Name).brief, Numeral);
}

std::string CardInfo::ToString() const {
    // A stored level of 0 is printed as 1.
    return Format("{0} | {1} |  | {2}", Name, Star, Level + 1);
}
