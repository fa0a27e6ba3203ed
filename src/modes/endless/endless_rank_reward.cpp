/*
 * Fills one reward icon with a picture and a count, and keeps the rows of such icons that the
 * endless screens refill. Each filling method picks its picture, number and height in its own way
 * and goes through Show. A row is refilled by HideAll and then a Take for each reward, so its
 * widgets are reused. Pictures and ranks come from the EndlessData tables.
 */
#include "modes/endless/endless_rank_reward.h"

#include "data/game_data.h"
#include "engine/widgets/layout.h"
#include "framework/utilities/game_helper.h"

namespace {

constexpr Vec2 IconCell{150, 170};

// A reward's own icon wins; without one the picture is looked up by the reward's type, so
// RewardIcons must have an entry at that type's number.
SpriteRef IconOf(const EndlessRewardInfor& reward) {
    if (!reward.Icon.empty())
        return Theme::Picture(reward.Icon);
    return Theme::Picture(EndlessData::Instance()->RewardIcons.at(std::size_t(reward.Type)));
}

} // namespace

void EndlessRankReward::OnAttach() {
    Widget::OnAttach();
    RectTrans().SetSize(IconCell);
    AddSkin(Object(), "Well", Place::At(Anchor::Top, {IconCell.x, IconCell.x}), "well").BlocksPointer = false;
    _icon = AddPicture(Object(), "Icon", Place::At(Anchor::Top, {120, 120}, {0, -15}));
    _txtNum = AddText(Object(), "txtNumber", Place::AlongBottom(50, -6), "", Theme::Headline(40));
}

void EndlessRankReward::Show(const SpriteRef& icon, int number, float height) {
    _icon->Sprite = icon;
    if (height > 0)
        GameHelper::SetSizeFollowHeight(*_icon, height);
    _txtNum->SetText(std::to_string(number));
}

void EndlessRankReward::GetGameOverReward(int iconId, int number) {
    const auto& icons = EndlessData::Instance()->RewardIcons;
    Show(Theme::Picture(icons.at(std::size_t(iconId))), number, iconId == int(EndlessRewardType::Bomb) ? 120 : 100);
}

void EndlessRankReward::GetReward(const std::vector<EndlessRewardInfor>& lsReward) {
    const EndlessRewardInfor& reward = lsReward.at(std::size_t(_id));
    Show(IconOf(reward), reward.Number, reward.Type == EndlessRewardType::Bomb ? 100 : 80);
}

// Reads CurRank + 1: at rank 2 it shows entry `Id` of rank 3. Past the last rank there is no row
// and at() throws, so the caller must check first.
void EndlessRankReward::GetNextRankReward() {
    const auto& ranks = EndlessData::Instance()->RankInfor;
    const int next = GameData::Instance().PlayerInfo.PLayerEndlessInfor().CurRank + 1;
    const EndlessRewardInfor& reward = ranks.at(std::size_t(next)).Rewards.at(std::size_t(_id));
    Show(IconOf(reward), reward.Number, 0);
}

void EndlessRankReward::GetUpRankReward(const SpriteRef& icon, int number, int treasureType) {
    Show(icon, number, 100);
    _id = treasureType;
}

// Hands out the first hidden icon. After HideAll these come from the front, so rewards keep their
// order; without it, a refill would add icons behind those still showing.
EndlessRankReward& RewardIconRow::Take() {
    for (const Handle<EndlessRankReward>& icon : icons) {
        if (icon && !icon->Object().ActiveSelf()) {
            icon->Object().SetActive(true);
            return *icon;
        }
    }
    return *icons.emplace_back(AddWidget<EndlessRankReward>(*parent, "Reward", Place::Centered(IconCell)));
}

void RewardIconRow::HideAll() const {
    for (const Handle<EndlessRankReward>& icon : icons)
        icon->Object().SetActive(false);
}

std::vector<EndlessRankReward*> RewardIconRow::Shown() const {
    std::vector<EndlessRankReward*> shown;
    for (const Handle<EndlessRankReward>& icon : icons)
        if (icon->Object().ActiveSelf())
            shown.push_back(icon.Get());
    return shown;
}

SpriteRef RankIcon(int rank) {
    const auto& ranks = EndlessData::Instance()->RankInfor;
    // Ranks run from 0 to the table's size less one: with 5 ranks, -1 and 5 both give null instead
    // of a throw.
    if (rank < 0 || rank >= std::ssize(ranks))
        return nullptr;
    return Theme::Picture(ranks.at(std::size_t(rank)).RankIcon);
}

SceneObject& AddRewardRow(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return AddWidget<HorizontalLayout>(parent, std::move(name), place, LineOptions{.spacing = spacing}).Object();
}
