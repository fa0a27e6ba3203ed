/*
 * Loads the battle constants and the shared effects from assets when each is first asked for, then
 * keeps them. The constants are copied, so the field can be widened in place, while the effects
 * stay read-only. `Fields` sets the authored field size aside, and `FitFieldToView` needs it, so
 * the archive has to be read first. The saved control sensitivity, grid positions and the reuse of
 * hidden objects are handled here too.
 */
#include "battle/game_config.h"

#include "data/kinds.h"
#include "data/saved_record.h"
#include "engine/render/screen.h"
#include "framework/prefs/sercure_player_prefs.h"

#include <fmt/core.h>

namespace {

constexpr const char* SensitiveKey = "Sensitive";

PerRun<std::optional<GameConfig>> config;
PerRun<std::shared_ptr<const BattleEffects>> effects;

} // namespace

GameConfig& GameConfig::Instance() {
    if (!*config)
        config = *Assets::Get<GameConfig>("GameConfig");
    return **config;
}

// A stored value that is zero, negative or not finite reads as 1.
float GameConfig::Sensitive() {
    const float value = Saved::ReadFloat(SensitiveKey, 1);
    return std::isfinite(value) && value > 0 ? value : 1;
}

void GameConfig::SetSensitive(float value) {
    SercurePlayerPrefs::SetFloat(SensitiveKey, value);
}

void GameConfig::FitFieldToView() {
    constexpr float Margin = 0.4f;
    const Vec2 view = Screen::View().max;
    // Starts from the authored size, not the current one, so repeated calls don't add up. Authored
    // 3 with a view reaching 2.8 gives 3.2.
    BulletMoveRangX = std::max(authoredField.x, view.x + Margin);
    BulletMoveRangY = std::max(authoredField.y, view.y + Margin);
}

Vec2 GameConfig::GetRowCollPosition(Cell cell) const {
    // Centres the columns on the anchor, but the rows by the full GridSize. With a GridSize of 10
    // and spacing 1, column 0 lies 4.5 to the left and row 0 lies 5 up.
    const Vec2 center{DistanceX * (GridSize - 1) / 2, -DistanceY * GridSize / 2};
    return Vec2{DistanceX * cell.Coll, -DistanceY * cell.Row} - center + GridAnchor;
}

SceneObject& GameConfig::ItemPool(const Template& item, std::vector<Handle<SceneObject>>& lsItem, SceneObject& parent) {
    for (const Handle<SceneObject>& entry : lsItem) {
        // What lies under a `parent` that is hidden for now is still in use.
        if (entry && !(entry->Parent() == &parent ? entry->ActiveSelf() : entry->ActiveInHierarchy())) {
            entry->SetActive(true);
            entry->SetParent(&parent);
            return *entry;
        }
    }
    return *lsItem.emplace_back(item.Instantiate(&parent));
}

std::optional<std::string> GameConfig::LevelCountFault(int levelFiles) const {
    if (NumLevelOfGame == CampaignLevelCount && levelFiles == CampaignLevelCount)
        return std::nullopt;
    return fmt::format(
        "NumLevelOfGame is {}, CampaignLevelCount {}, and there are {} levels from Level 01 on: all three "
        "must be the same",
        NumLevelOfGame, CampaignLevelCount, levelFiles);
}

void GameConfig::Fields(Archive& archive) {
    archive("BulletMoveRangX", BulletMoveRangX)("BulletMoveRangY", BulletMoveRangY);
    archive("DistanceX", DistanceX)("DistanceY", DistanceY)("GridAnchor", GridAnchor);
    archive("NumLevelOfGame", NumLevelOfGame)("IsAdsEnable", IsAdsEnable);
    // Has to follow the reads above, or it would keep the defaults.
    authoredField = {BulletMoveRangX, BulletMoveRangY};
}

const BattleEffects& BattleEffects::Instance() {
    if (!*effects)
        effects = Assets::Get<BattleEffects>("BattleEffects");
    return **effects;
}

void BattleEffects::Fields(Archive& archive) {
    archive("PlayerBulletHitEffects", PlayerBulletHitEffects)("PlayerFireEffects", PlayerFireEffects);
    archive("PlayerTailEffects", PlayerTailEffects)("EnemyDieEffects", EnemyDieEffects);
    archive("GetCoinEffects", GetCoinEffects);
}
