/*
 * Shows and pays two kinds of reward over the endless page: those of a leftover run and those of a
 * rank-up. ShowBackupReward only displays the run's record; its claim settles the run and then
 * lets the page check for a rise. ShowUpRank sums the rewards of the ranks gained into _dicReward,
 * and the claim pays from there, so what is listed and what is paid come from the same sums. Both
 * claims close the popup and report back to the page.
 */
#include "modes/endless/endless_reward_popup.h"

#include "data/game_data.h"
#include "data/saturate.h"
#include "engine/widgets/layout.h"
#include "modes/endless/endless_page.h"
#include "modes/endless/endless_rules.h"
#include "ui/pages/ui_manager.h"

namespace {

EndlessInfor& Endless() {
    return GameData::Instance().PlayerInfo.PLayerEndlessInfor();
}

} // namespace

void EndlessRewardPopup::Build(EndlessPage& owner) {
    page = owner;
    // Reaches 400 past the popup on each side and takes the pointer, so that clicks do not fall
    // through to the page beneath.
    AddWidget<Image>(Object(), "Shade", Place::Fill(Padding::All(-400)), Color::Hex(0x02040f, 0.6f)).BlocksPointer =
        true;
    backup = EndlessResultPanel::Build(Object(), "BackupRewardPopup", "上局结算");
    backup.panel->SetActive(false);
    backup._btnClaim->OnClick.Add(this, &EndlessRewardPopup::OnBackupClaimClick);

    SceneObject& rise = Object().AddInactiveChild("UpRankPopup");
    rise.Add<RectTransform>(Place::Fill());
    _upRank = rise;
    const Dialog dialog = AddDialog(rise, "军衔晋升", {920, 1180});
    SceneObject& panel = dialog.panel;
    _rewardIcon = AddPicture(panel, "icon", Place::At(Anchor::Top, {520, 520}, {0, -60}), Theme::Skin("glow"));
    _rewardIcon->Tint = Theme::Gold.WithAlpha(0.7f);
    _rewardIcon->Additive = true;
    // A bare mark with no picture: only its position counts, which RankPos reports.
    _rankIcon = AddRect(panel, "RankIcon", Place::At(Anchor::Top, {10, 10}, {0, -320})).Object();
    _txtNewRank = AddText(panel, "RankName", Place::AlongTop(80, 520, 60), "", Theme::Headline(64, Theme::Gold));

    SceneObject& list = AddSkin(panel, "RewardList", Place::AlongTop(300, 620, 60), "well").Object();
    list.Add<HorizontalLayout>(LineOptions{.spacing = 30});
    const auto addCurrency = [&list](std::string name, const char* icon) -> Label& {
        SceneObject& cell = AddRect(list, std::move(name), Place::Centered({150, 170})).Object();
        AddSkin(cell, "Well", Place::At(Anchor::Top, {150, 150}), "well").BlocksPointer = false;
        AddPicture(cell, "Icon", Place::At(Anchor::Top, {100, 100}, {0, -25}), Theme::Icon(icon));
        return AddText(cell, "txtNumber", Place::AlongBottom(50, -6), "", Theme::Headline(40));
    };
    _txtCoinUpRank = addCurrency("Coin", "coin");
    _txtGem = addCurrency("Gem", "gem");
    SceneObject& boxes = AddRewardRow(list, "BoxSet", Place::Centered({0, 170}), 30);
    // The row is placed with width 0, so the fitter has to give it the width of its chests for the
    // outer row to make room for them.
    boxes.Add<ContentFitter>(Axes::Horizontal);
    _lsBox = RewardIconRow(boxes);
    _btnClaimUpRank =
        AddButton(panel, "btnClaim", Place::At(Anchor::Bottom, {520, 140}, {0, 70}), "领取", "button_gold");
    _btnClaimUpRank->OnClick.Add(this, &EndlessRewardPopup::OnUpRankClaimClick);
}

// Hides both panels along with the popup. ShowUpRank does not hide the run's panel itself and
// relies on it being hidden already.
void EndlessRewardPopup::Close() const {
    Object().SetActive(false);
    backup.panel->SetActive(false);
    _upRank->SetActive(false);
}

void EndlessRewardPopup::ShowBackupReward() {
    Object().SetActive(true);
    backup.panel->SetActive(true);
    _upRank->SetActive(false);
    const BackupData& run = GameData::Instance().BackupData;
    backup.ShowReward(run.EndlessReward);
    // Judged here and at the claim from the same record, so that showing it again cuts nothing twice.
    const EndlessResult result = JudgeRun(run.EndlessScore, run.EndlessRound, Endless().BestWave, run.EndlessIsQuitApp);
    backup._txtRound->SetText(std::to_string(run.EndlessRound));
    // BestWave may not hold this run yet: a record of 12 and a run to round 15 show 15.
    backup._txtBestRound->SetText(std::to_string(std::max(Endless().BestWave, run.EndlessRound)));
    backup.ShowScore(result);
}

void EndlessRewardPopup::OnBackupClaimClick() {
    if (UIManager::IsLockClick || !backup.panel->ActiveInHierarchy())
        return;
    ClickSound();
    SettleBackup();
    // Closed before the rank check, because a rise found there may open this popup again, and a
    // later Close would hide it.
    Close();
    page->Top().SetInforInBackup();
    page->CheckUpRank();
}

void EndlessRewardPopup::ShowUpRank(int rankBeforeUp, int newRank) {
    Object().SetActive(true);
    _upRank->SetActive(true);
    _rewardIcon->Object().SetActive(true);
    _txtNewRank->SetText("晋升为 " + EndlessRankInfor::GetRankName(newRank));
    SetReward(rankBeforeUp, newRank);
}

Vec2 EndlessRewardPopup::RankPos() const {
    // The position is only right once the layout has run, which may not have happened yet when the
    // panel was just switched on.
    RefreshLayout(*_upRank);
    return _rankIcon->Position();
}

void EndlessRewardPopup::SetReward(int rankBeforeUp, int newRank) {
    _lsBox.HideAll();
    _dicReward.clear();
    claimedRank = newRank;
    // Adding 0 makes both entries and writes 0 on the labels, so a rise without coins or gems
    // shows 0 and not the sum of the last rise.
    SetCurrency(*_txtCoinUpRank, EndlessRewardType::Coin, 0);
    SetCurrency(*_txtGem, EndlessRewardType::Gem, 0);
    // The old rank is left out and the new one counted: a rise from 2 to 4 adds the rewards of
    // ranks 3 and 4.
    for (int rank = rankBeforeUp + 1; rank <= newRank; ++rank) {
        for (const EndlessRewardInfor& reward : EndlessData::Instance()->RankInfor.at(std::size_t(rank)).Rewards) {
            switch (reward.Type) {
            case EndlessRewardType::Coin:
            case EndlessRewardType::Gem:
                SetCurrency(reward.Type == EndlessRewardType::Coin ? *_txtCoinUpRank : *_txtGem, reward.Type,
                            reward.Number);
                break;
            case EndlessRewardType::BadBox:
            case EndlessRewardType::NormalBox:
            case EndlessRewardType::GoodBox: {
                const SpriteRef icon = Theme::Picture(
                    reward.Icon.empty() ? EndlessData::Instance()->RewardIcons.at(std::size_t(reward.Type))
                                        : reward.Icon);
                // The chest kind counts from BadBox as 0. The claim makes the same subtraction for
                // the inventory, so the two must change together.
                SetBox(icon, reward.Number, reward.Type, int(reward.Type) - int(EndlessRewardType::BadBox));
                break;
            }
            default:
                break;
            }
        }
    }
}

void EndlessRewardPopup::SetCurrency(Label& txtCurrency, EndlessRewardType type, int number) {
    int& sum = _dicReward[type];
    Accumulate(sum, number);
    txtCurrency.SetText(std::to_string(sum));
}

// Keeps one icon per kind: 2 chests from one rank and 3 of the same kind from the next end as a
// single icon reading 5.
void EndlessRewardPopup::SetBox(const SpriteRef& icon, int number, EndlessRewardType rewardType, int treasureType) {
    EndlessRankReward* box = nullptr;
    if (const auto sum = _dicReward.find(rewardType); sum != _dicReward.end()) {
        Accumulate(sum->second, number);
        box = FindEarnedBox(treasureType);
    } else {
        _dicReward[rewardType] = number;
    }
    if (!box)
        box = &_lsBox.Take();
    box->GetUpRankReward(icon, _dicReward[rewardType], treasureType);
}

// Looks only through the shown icons, since hidden ones keep the Id of an earlier rise.
EndlessRankReward* EndlessRewardPopup::FindEarnedBox(int type) const {
    for (EndlessRankReward* box : _lsBox.Shown())
        if (box->Id() == type)
            return box;
    return nullptr;
}

int EndlessRewardPopup::TryGetValue(EndlessRewardType type) const {
    const auto found = _dicReward.find(type);
    return found == _dicReward.end() ? 0 : found->second;
}

// A second click pays nothing, as Close has hidden the panel by then.
void EndlessRewardPopup::OnUpRankClaimClick() {
    if (!_upRank->ActiveInHierarchy() || !page->RankingUp())
        return;
    ClickSound();
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    player.AddGold(TryGetValue(EndlessRewardType::Coin), ChangeCurrencyArea::Endless, "");
    player.AddGem(TryGetValue(EndlessRewardType::Gem), ChangeCurrencyArea::Endless, "");
    Inventory& inventory = GameData::Instance().Inventory;
    for (const EndlessRewardType box :
         {EndlessRewardType::BadBox, EndlessRewardType::NormalBox, EndlessRewardType::GoodBox})
        inventory.AddTreasure(int(box) - int(EndlessRewardType::BadBox), TryGetValue(box));
    inventory.SaveData();
    // The rank is kept with its rewards, so that leaving before the claim loses neither.
    Endless().CurRank = std::max(Endless().CurRank, claimedRank);
    player.SaveData();
    _dicReward.clear();
    Close();
    _rewardIcon->Object().SetActive(false);
    page->Top().MoveRankIconToStartPos();
    // Comes after CurRank was raised, as the next rank is counted from it.
    page->Bot().SetNextRankRewardInfor();
    page->EndUpRank();
}
