// The battle's constants and the player's control settings. Menu pages read them too, so they belong to no scene.
#pragma once

#include "data/levels/wave_data.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class GameConfig {
public:
    static constexpr const char* PageShowAnim = "Show";
    static constexpr const char* PageHideAnim = "Hide";

    /// Read from assets/data/GameConfig.json on first use.
    static GameConfig& Instance();

    /// Half the width and height of the play field. What flies beyond them goes back to its pool.
    float BulletMoveRangX = 3, BulletMoveRangY = 3;
    /// The formation grid's spacing, and the point that it hangs from.
    float DistanceX = 1, DistanceY = 1;
    Vec2 GridAnchor;
    int NumLevelOfGame = 20;
    bool IsAdsEnable = true;

    /// 1 moves the aircraft by as much as the finger moves; 0 keeps it just above the finger.
    static inline PerRun<int> MoveMode{1};
    /// How far the aircraft moves for a move of the finger. It is saved.
    static float Sensitive();
    static void SetSensitive(float value);

    bool OutsideField(Vec2 position) const {
        return std::abs(position.x) > BulletMoveRangX || std::abs(position.y) > BulletMoveRangY;
    }
    /// Widens the field where the view is larger than the one that it was authored for.
    void FitFieldToView();
    Vec2 GetRowCollPosition(Cell cell) const;
    /// The map, the endless mode and the win popup count the levels by `NumLevelOfGame`, the save and the tables by
    /// `CampaignLevelCount`; with `levelFiles` they must agree, or a player's progress is cut back at the next start.
    std::optional<std::string> LevelCountFault(int levelFiles) const;

    /// The first inactive entry of the list, activated; or a new `item` under `parent`, added to the list.
    template <class T>
    static T& ItemPool(const Template& item, std::vector<Handle<T>>& lsItem, SceneObject& parent) {
        for (const Handle<T>& entry : lsItem) {
            if (entry && !entry->Object().ActiveSelf()) {
                entry->Object().SetActive(true);
                return *entry;
            }
        }
        return *lsItem.emplace_back(item.Instantiate(&parent).Get<T>());
    }
    /// The same for objects, which are moved under `parent`. One that is hidden with another parent is free too.
    static SceneObject& ItemPool(const Template& item, std::vector<Handle<SceneObject>>& lsItem, SceneObject& parent);

    void Fields(Archive& archive);

private:
    Vec2 authoredField;
};

/// The effects that several kinds of battle object share, from assets/data/BattleEffects.json.
struct BattleEffects {
    /// One for each ship.
    std::vector<TemplateRef> PlayerBulletHitEffects, PlayerFireEffects, PlayerTailEffects;
    /// By an enemy's `DieEffectIndex`.
    std::vector<TemplateRef> EnemyDieEffects;
    TemplateRef GetCoinEffects;

    static const BattleEffects& Instance();
    void Fields(Archive& archive);
};
