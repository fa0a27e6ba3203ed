// The red dots on whatever deserves a visit. Those that know the reason switch them; the controller itself only decides
// the black market's and the storage's. It exists in the menus alone.
#pragma once

#include "data/kinds.h"
#include "engine/scene/component.h"

#include <map>
#include <set>
#include <utility>

enum class NotifiKey {
    Treasure,
    DailyReward,
    Spin,
    Vip,
    Achie,
    Mission,
    BlackMarket,
    Storage,
    DailyMode,
    HalloweenMode,
    BossMode,
    EndlessMode
};

/// A hidden dot on the top right corner of `button`.
SceneObject& AddDot(SceneObject& button, std::string name);

/// An item that the storage marks as new.
struct NotifiStorageInfor {
    AllRewardType ChangedType;
    /// Within its kind.
    int Id;

    bool operator<(const NotifiStorageInfor& other) const {
        return std::pair(ChangedType, Id) < std::pair(other.ChangedType, other.Id);
    }
};

class IngameNotifiController : public Component {
public:
    static inline Handle<IngameNotifiController> Instance;

    /// A key may have badges on several buttons, such as a shortcut and a tab that lead to one page.
    void AddBadge(SceneObject& button, NotifiKey key);
    /// Does nothing for a badge that no page has.
    void SetActiveNotifi(NotifiKey key, bool isActive);

    // The items that the storage marks as new.
    void SetActiveNotifiStorage(AllRewardType type, int id);
    void DeactiveNotifiStorage(bool isClear);
    bool CheckShowNotifi(AllRewardType type, int id) const { return _lsStorageInfor.contains({type, id}); }
    /// Whether the badges are known: the controller has been made.
    static bool CheckHasDic() { return bool(Instance); }

    void CheckNotifiBlackMarket();

private:
    void OnAttach() override { Instance = this; }
    void OnEnable() override;
    void Start() override { CheckNotifiBlackMarket(); }
    void MarkBlackMarket() { SetActiveNotifi(NotifiKey::BlackMarket, true); }

    std::map<NotifiKey, std::vector<Handle<SceneObject>>> _dicNotifi;
    std::set<NotifiStorageInfor> _lsStorageInfor;
};
