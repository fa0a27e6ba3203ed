/*
 * Keeps the dots of each key and switches them together, and remembers which storage items count
 * as new. On enabling, it takes over the items that GamePlayState collected and listens for
 * further ones.
 */
#include "ui/messages/badges.h"

#include "data/data_signals.h"
#include "data/game_play_state.h"
#include "data/timers/count_down_controller.h"
#include "engine/widgets/layout.h"
#include "ui/parts.h"

SceneObject& AddDot(SceneObject& button, std::string name) {
    const Place corner = Place::At(Anchor::TopRight, {48, 48}, {10, 10});
    SceneObject& dot = AddPicture(button, std::move(name), corner, Theme::Skin("badge")).Object();
    // Keeps a layout on the button from placing the dot as one of its cells.
    dot.Add<IgnoreLayout>();
    dot.SetActive(false);
    return dot;
}

void IngameNotifiController::AddBadge(SceneObject& button, NotifiKey key) {
    _dicNotifi[key].emplace_back(AddDot(button, fmt::format("Notifi{}", EnumName(key))));
}

void IngameNotifiController::SetActiveNotifi(NotifiKey key, bool isActive) {
    // A key without badges gets an empty list here, and a badge whose button is gone is skipped.
    for (const Handle<SceneObject>& badge : _dicNotifi[key])
        if (badge)
            badge->SetActive(isActive);
}

void IngameNotifiController::SetActiveNotifiStorage(AllRewardType type, int id) {
    SetActiveNotifi(NotifiKey::Storage, true);
    _lsStorageInfor.insert({type, id});
}

void IngameNotifiController::DeactiveNotifiStorage(bool isClear) {
    SetActiveNotifi(NotifiKey::Storage, false);
    // Without `isClear` the dot goes out, but CheckShowNotifi still reports the items as new.
    if (isClear)
        _lsStorageInfor.clear();
}

void IngameNotifiController::OnEnable() {
    DataSignals::OnStorageItemAdded->Add(this, &IngameNotifiController::SetActiveNotifiStorage);
    GamePlayState& state = GamePlayState::Instance();
    for (const NotifiItemData& item : state.notifiItemDatas)
        SetActiveNotifiStorage(item.typeReward, item.id);
    // Cleared once taken over, so the next enabling does not mark them again.
    state.ClearNotifiItemData();
}

void IngameNotifiController::CheckNotifiBlackMarket() {
    const CountDownController& timers = CountDownController::Instance();
    for (const Handle<LocalCountDown>& reset : {timers.CountDownResetMarket, timers.CountDownResetMarketByAds}) {
        // A timer that has already run out is marked at once; the handler covers one that ends
        // later.
        if (reset->Done())
            MarkBlackMarket();
        reset->OnComplete.Add(this, &IngameNotifiController::MarkBlackMarket);
    }
}
