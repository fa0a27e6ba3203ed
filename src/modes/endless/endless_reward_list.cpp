/*
 * Shows the reward tables as a scrolling list under two tabs, one for ranks and one for rounds.
 * Both tabs fill the same scroll view from one pool of cells: a tab click restyles the title,
 * hides every cell, then takes cells from the front again and fills them. Build must run before
 * Wake, because Wake hooks up the tab buttons and creates the rank rows in the scroll view that
 * Build made.
 */
#include "modes/endless/endless_reward_list.h"

#include "engine/core/format.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "framework/utilities/game_helper.h"
#include "ui/pages/ui_manager.h"
#include "ui/widgets/tab_script.h"
#include "ui/widgets/turn_state_scroll.h"

namespace {

constexpr float RowHeight = 220, TitleWidth = 230;

const EndlessData& Rows() {
    return *EndlessData::Instance();
}

} // namespace

void EndlessRewardCell::OnAttach() {
    Widget::OnAttach();
    Object().Add<Image>(Theme::Skin("plate"));
    // The title box spans 24 to 254 from the left and the rewards start at 270, so a change of
    // TitleWidth moves both.
    SceneObject& title = AddRect(Object(), "Title", {{0, 0}, {0, 1}, Anchor::Left, {24, 0}, {TitleWidth, 0}}).Object();
    _rankIcon = AddPicture(title, "icon", Place::Centered({140, 120}));
    _txtTitle = AddText(title, "txtTitle", Place::Fill(), "", Theme::Headline(48, Theme::Ice));
    _lsReward = RewardIconRow(AddRewardRow(Object(), "RewardSet", Place::Fill({TitleWidth + 40, 10, 20, 10}), 18));
}

// The cell may last have shown a round, so both the icon and the text are switched, here and in
// GetRoundRewardInfor. The Id must be set before, as it picks the row of the table.
void EndlessRewardCell::GetRankRewardInfor() {
    _txtTitle->Object().SetActive(false);
    _rankIcon->Object().SetActive(true);
    _rankIcon->Sprite = RankIcon(_id);
    GameHelper::SetSizeFollowHeight(*_rankIcon, 120);
    GetReward(Rows().RankInfor.at(std::size_t(_id)).Rewards);
}

void EndlessRewardCell::GetRoundRewardInfor() {
    _rankIcon->Object().SetActive(false);
    _txtTitle->Object().SetActive(true);
    const EndlessRoundReward& round = Rows().RoundRewards.at(std::size_t(_id));
    _txtTitle->SetText(Format("回合 {0}", round.InRound));
    GetReward(round.Infor);
}

void EndlessRewardCell::GetReward(const std::vector<EndlessRewardInfor>& lsReward) {
    _lsReward.HideAll();
    for (int index = 0; index < std::ssize(lsReward); ++index) {
        EndlessRankReward& icon = _lsReward.Take();
        // Set before GetReward, which reads the list at the icon's Id; a reused icon would
        // otherwise show the entry of its old Id.
        icon.SetId(index);
        icon.GetReward(lsReward);
    }
}

void EndlessShowRewardInfor::Build(const std::function<void()>& close) {
    const Dialog dialog = AddDialog(Object(), "奖励一览", {1000, 1560});
    dialog.shade.OnClick.Add(this, [close] { close(); });
    dialog.AddClose().OnClick.Add(this, [close] { close(); });
    SceneObject& panel = dialog.panel;

    // In places of their own: a chosen tab is drawn over the other by coming last.
    SceneObject& tabs = AddRect(panel, "TabSet", Place::AlongTop(112, 186, 60)).Object();
    const auto addTab = [&tabs](std::string name, std::string title, float x) -> ButtonAnimation& {
        SceneObject& tab = AddRect(tabs, std::move(name), Place::Centered({430, 112}, {x, 0})).Object();
        tab.Add<TabScript>(std::move(title));
        return tab.Add<ButtonAnimation>();
    };
    _btnRank = addTab("RankTab", "军衔奖励", -220);
    _btnRound = addTab("RoundTab", "回合奖励", 220);
    _rankTab = _btnRank->Object().Get<TabScript>();
    _roundTab = _btnRound->Object().Get<TabScript>();

    // The starting look has to match what OnRankTabClick sets, so this is the same skin as
    // _rankBG.
    _titleBG = AddSkin(panel, "TitleBG", Place::AlongTop(90, 318, 60), "card_4");
    _txtTitle = AddText(_titleBG->Object(), "txtTitle", Place::Fill({20, 0, 20, 6}), _rankTitle, Theme::Headline(40));
    _txtTitle->Tint = _rankColor;

    _rewardPanel = AddWidget<ScrollView>(panel, "RewardPanel", Place::Fill({50, 430, 50, 60}));
    _rewardPanel->SetLayout<VerticalLayout>({.spacing = 14, .padding = {.top = 4, .bottom = 16}, .stretch = true});
    _rewardPanel->Object().Add<TurnStateScroll>();
    _rewardList = _rewardPanel->Content().Object();
    _rankTab->SetSelected();
    _roundTab->SetDeselected();
}

void EndlessShowRewardInfor::Wake() {
    Widget::Wake();
    _btnRound->OnClick.Add(this, &EndlessShowRewardInfor::OnRoundTabClick);
    _btnRank->OnClick.Add(this, &EndlessShowRewardInfor::OnRankTabClick);
    CreateRank();
}

// Takes the first hidden cell, or makes one when all are showing. New cells are appended, so after
// DeactiveAllCell the rows come out in the order of _lsRewardCell.
EndlessRewardCell& EndlessShowRewardInfor::Cell() {
    for (const Handle<EndlessRewardCell>& cell : _lsRewardCell) {
        if (!cell->Object().ActiveSelf()) {
            cell->Object().SetActive(true);
            return *cell;
        }
    }
    // The width can be 0, as the list's layout stretches its rows; only the height counts.
    return *_lsRewardCell.emplace_back(
        AddWidget<EndlessRewardCell>(*_rewardList, "RewardCell", Place::Centered({0, RowHeight})));
}

void EndlessShowRewardInfor::DeactiveAllCell() const {
    for (const Handle<EndlessRewardCell>& cell : _lsRewardCell)
        cell->Object().SetActive(false);
}

void EndlessShowRewardInfor::CreateRank() {
    DeactiveAllCell();
    for (int rank = 0; rank < std::ssize(Rows().RankInfor); ++rank) {
        // Rank 0 takes the first cell and hides it, so rank 1 is given that same cell: 5 ranks
        // fill 4 rows with no gap at the top.
        EndlessRewardCell& cell = Cell();
        cell.SetId(rank);
        // The recruit is where everyone starts: nothing to pay.
        if (rank == 0)
            cell.Object().SetActive(false);
        else
            cell.GetRankRewardInfor();
    }
    // The tabs share one scroll view, so without this a tab would open at the offset where the
    // other was left.
    _rewardPanel->ScrollTo(Anchor::Top);
}

void EndlessShowRewardInfor::CreateRound() {
    DeactiveAllCell();
    // Cells left from the rank tab are used up first: with 4 of them and 10 rounds, 6 more are
    // made, and on going back to the ranks the last 6 stay hidden.
    for (int round = 0; round < std::ssize(Rows().RoundRewards); ++round) {
        EndlessRewardCell& cell = Cell();
        cell.SetId(round);
        cell.GetRoundRewardInfor();
    }
    _rewardPanel->ScrollTo(Anchor::Top);
}

void EndlessShowRewardInfor::OnRankTabClick() {
    ClickSound();
    _rankTab->SetSelected();
    _roundTab->SetDeselected();
    TitleSetting(_rankTitle, _rankBG, _rankColor);
    CreateRank();
}

void EndlessShowRewardInfor::OnRoundTabClick() {
    ClickSound();
    _roundTab->SetSelected();
    _rankTab->SetDeselected();
    TitleSetting(_roundTitle, _roundBG, _roundColor);
    CreateRound();
}

void EndlessShowRewardInfor::TitleSetting(const std::string& title, const SpriteRef& titleBG, Color titleColor) {
    _titleBG->Sprite = titleBG;
    _txtTitle->SetText(title);
    _txtTitle->Tint = titleColor;
}

std::vector<EndlessRewardCell*> EndlessShowRewardInfor::ShownCells() const {
    std::vector<EndlessRewardCell*> shown;
    for (const Handle<EndlessRewardCell>& cell : _lsRewardCell)
        if (cell->Object().ActiveSelf())
            shown.push_back(cell.Get());
    return shown;
}
