/*
 * Runs the endless mode's page: the player's rank and totals, the rank to come, and the claims
 * that wait. Each showing goes through Refresh, which fills the panels and then looks for a rise
 * in rank or the leftovers of a run. A rise plays as DoUpRank, which carries the rank button from
 * the top panel to the centre and into the popup. While rankingUp is set, no second check for a
 * rise, backup claim or reward list gets through. StopUpRank undoes what the routine moved, so it
 * must follow when the routine is stopped.
 */
#include "modes/endless/endless_page.h"

#include "data/game_data.h"
#include "data/quests/quest_controller.h"
#include "data/saturate.h"
#include "engine/core/format.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/utilities/game_helper.h"
#include "modes/endless/endless_reward_list.h"
#include "modes/endless/endless_skip_item.h"
#include "ui/pages/ui_manager.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

// DoUpRank waits for each of these twice: 1.5 + 2.5 + 2.5 + 1.5 makes 8 seconds before the popup
// shows the new rank.
constexpr float ToCentreSeconds = 1.5f, ShineSeconds = 2.5f;
/// Canvas units to world units.
constexpr float Unit = 1.0f / 180;

GameData& Data() {
    return GameData::Instance();
}

EndlessInfor& Endless() {
    return Data().PlayerInfo.PLayerEndlessInfor();
}

const std::vector<EndlessRankInfor>& Ranks() {
    return EndlessData::Instance()->RankInfor;
}

int LastRank() {
    return int(Ranks().size()) - 1;
}

/// A caption above a value.
Label& AddStat(SceneObject& parent, std::string name, const Place& place, const char* caption, Color color) {
    SceneObject& stat = AddSkin(parent, std::move(name), place, "well").Object();
    AddText(stat, "Caption", Place::AlongTop(46, 14), caption, Theme::Plain(34, Theme::Mist));
    return AddText(stat, "Value", Place::Fill({10, 56, 10, 8}), "", Theme::Headline(56, color));
}

} // namespace

// The page

void EndlessPage::Build() {
    _btnBack = AddHeader(Object(), "无尽模式");

    _top = AddWidget<EndlessTopPanel>(Object(), "TopPanel", Place::AlongTop(560, TopBarHeight + 170, 40));
    // Build is what creates the rank button, so it has to run before RankButton is asked for.
    _top->Build(*this);
    _btnToRewardList = _top->RankButton().Get<ButtonAnimation>();

    _bot = AddWidget<EndlessBotPanel>(Object(), "BotPanel", Place::AlongTop(420, TopBarHeight + 760, 40));
    _bot->Build();

    _btnPlay = AddButton(Object(), "BtnStart", Place::At(Anchor::Bottom, {620, 160}, {0, 200}), "开始挑战",
                         "button_gold", Theme::Icon("play"));
    // The run button's own start, which would spend the fuel here, answers no tap: the start page, which the button
    // opens, spends it and starts the run.
    _runEndless = _btnPlay->Object().Add<EndlessStartGameUI>();

    SceneObject& list = Object().AddInactiveChild("RewardInfor");
    list.Add<RectTransform>(Place::Fill());
    _showReward = list.Add<EndlessShowRewardInfor>();
    _showReward->Build([this] {
        if (_showReward->Object().ActiveSelf()) {
            ClickSound();
            _showReward->Object().SetActive(false);
        }
    });

    SceneObject& popup = Object().AddInactiveChild("Popup");
    popup.Add<RectTransform>(Place::Fill());
    _rewardPopup = popup.Add<EndlessRewardPopup>();
    _rewardPopup->Build(*this);

    SceneObject& effect = Object().AddInactiveChild("UpRankEffect");
    effect.Add<RectTransform>(Place::Centered({900, 900}));
    Image& rays = AddPicture(effect, "Rays", Place::Fill(), Theme::Skin("rays"));
    rays.Tint = Theme::Gold.WithAlpha(0.55f);
    rays.Additive = true;
    _upRankEffect = effect;

    OnTap(*_btnPlay, [this] { PLay(); });
    OnTap(*_btnToRewardList, [this] { ToRewardList(); });
    FadeIn();
}

void EndlessPage::ShowPage() {
    PageBase::ShowPage();
    Refresh();
}

void EndlessPage::ShowPageWhenOpenUIScene() {
    PageBase::ShowPageWhenOpenUIScene();
    Refresh();
}

// The page is built once for the menus, and may be shown many times: each showing looks at the rank and at what a run
// left behind again. A rise goes first; what a run left waits for its end, and its claim may bring the next rise.
void EndlessPage::Refresh() {
    // During a rise the routine owns the icon and the rank's name; GetAllInfor would put the old
    // rank back in the middle of it.
    if (rankingUp)
        return;
    _top->GetAllInfor();
    _bot->SetNextRankRewardInfor();
    CheckUpRank();
    CheckBackUpReward();
}

void EndlessPage::OnDisable() {
    // A rise that is left before its claim is owed, and is found again at the next showing.
    StopAllRoutines();
    _top->StopUpRank();
    _rewardPopup->Close();
    _showReward->Object().SetActive(false);
    // Left set, this would make the next Refresh return at once, and the owed rise would not be
    // looked for.
    rankingUp = false;
}

// An open reward list uses up the back action: it closes, or under a click lock nothing happens,
// and the page stays either way.
void EndlessPage::HideToBackToPrePage() {
    if (_showReward->Object().ActiveInHierarchy()) {
        if (!UIManager::IsLockClick) {
            ClickSound();
            _showReward->Object().SetActive(false);
        }
        return;
    }
    PageBase::HideToBackToPrePage();
}

void EndlessPage::FinishAnim() {
    PageBase::FinishAnim();
    TutorialController::Instance().ShowTutorial(TutorialKey::DetailEndless);
}

void EndlessPage::PLay() {
    UIManager::Instance->StartPage->ShowPage();
}

// The rank button is also the icon that flies during a rise, so its taps count for nothing until
// that is over.
void EndlessPage::ToRewardList() {
    if (rankingUp)
        return;
    _showReward->Object().SetActive(true);
}

void EndlessPage::CheckUpRank() {
    // One rise at a time: a claim that adds to the total while one plays is counted by the check after its claim.
    if (rankingUp || _rewardPopup->ShowsBackup())
        return;
    _tempCurRank = Endless().CurRank;
    if (_tempCurRank > LastRank())
        return;
    const RankGain gain = RankReached(_tempCurRank, Endless().TotalScore);
    if (!gain.Any())
        return;
    _rankBeforeUp = gain.from;
    // Adds one step of progress for each rank gained and leaves _tempCurRank at the new rank: a
    // rise from 2 to 5 adds three steps and ends at 5.
    for (_tempCurRank = gain.from; _tempCurRank < gain.to; ++_tempCurRank)
        QuestController::Instance().AddAchievementProgress(QuestType::EndlessRank, -1, 1, false);
    // Set before Refresh goes on to CheckBackUpReward, which holds back because of it.
    rankingUp = true;
    StartRoutine(_top->DoUpRank(_rankBeforeUp, _tempCurRank));
}

void EndlessPage::CheckBackUpReward() const {
    const BackupData& run = Data().BackupData;
    if (!rankingUp && (run.IsHasReward() || run.EndlessScore > 0))
        _rewardPopup->ShowBackupReward();
}

// Adds one rank to the save, then plays the rise from its start with the same two ranks.
// StopUpRank comes in between because DoUpRank starts from an icon at rest in the top panel, with
// no old tweens pulling at it.
void EndlessPage::UpRank() {
    ++Endless().CurRank;
    StopAllRoutines();
    _top->StopUpRank();
    rankingUp = true;
    StartRoutine(_top->DoUpRank(_rankBeforeUp, _tempCurRank));
}

// The flag goes first, since both checks do nothing while it is set. Here a run's leftovers come
// before the next rise, the reverse of Refresh; CheckUpRank waits when ShowsBackup says that the
// popup is taken.
void EndlessPage::EndUpRank() {
    rankingUp = false;
    _top->GetAllInfor();
    CheckBackUpReward();
    CheckUpRank();
}

// The top panel

void EndlessTopPanel::Build(EndlessPage& owner) {
    page = owner;
    SceneObject& panel = Object();
    panel.Add<Image>(Theme::Skin("plate"));

    // Kept as a member so that MoveRankIconToStartPos can put the button back after a flight.
    rankPlace = Place::At(Anchor::Left, {300, 300}, {50, 20});
    SceneObject& button = AddTapArea(panel, "RankIcon", rankPlace).Object();
    rankButton = button;
    _upRankIcon = AddPicture(button, "UpRankIcon", Place::Centered({360, 360}), Theme::Skin("glow"));
    _upRankIcon->PreserveAspect = false;
    _upRankIcon->Tint = White.WithAlpha(0);
    _rankIcon = AddPicture(button, "Icon", Place::Centered({256, 256}));
    _inforIcon =
        AddPicture(button, "InforIcon", Place::At(Anchor::BottomRight, {80, 80}, {-10, 10}), Theme::Icon("info"))
            .Object();
    AddText(panel, "Hint", Place::At(Anchor::BottomLeft, {340, 50}, {20, 18}), "点击查看奖励", Theme::Hint);

    SceneObject& texts = AddRect(panel, "TxtInfor", Place::Fill({400, 30, 30, 30})).Object();
    _txtRankName = AddText(texts, "RankName", Place::AlongTop(100, 10), "", Theme::Headline(76, Theme::Gold));
    _txtScore = AddStat(texts, "ScoreSet", Place::AlongTop(160, 130), "总分", White);
    _txtWave = AddStat(texts, "WaveSet", Place::AlongTop(160, 310), "最佳回合", Theme::Ice);
}

void EndlessTopPanel::GetAllInfor() {
    // A saved rank outside the table shows as the nearest one: where the last is 7, a 9 shows as
    // 7.
    const int rank = std::clamp(Endless().CurRank, 0, LastRank());
    _rankIcon->Sprite = RankIcon(rank);
    _rankIcon->SetNativeSize();
    _txtRankName->SetText(EndlessRankInfor::GetRankName(int(Ranks().at(std::size_t(rank)).Title)));
    SetInforInBackup();
}

void EndlessTopPanel::SetInforInBackup() {
    _txtScore->SetText(ScoreText(Endless().TotalScore));
    _txtWave->SetText(std::to_string(Endless().BestWave));
}

// Plays four steps, each waiting as long as its tweens: to the centre, the shake and fade into the
// glow, the new icon with its rays, and on to the popup. The save is not touched; UpRank does
// that.
Routine EndlessTopPanel::DoUpRank(int rankBeforeUp, int tempCurRank) {
    EndlessPage& owner = *page;
    SceneObject& icon = *rankButton;
    owner.RewardPopup().Object().SetActive(true);
    // As the last child of the page, the icon is drawn over the popup switched on above; inside
    // the top panel it would keep that panel's place in the order.
    icon.SetParent(&owner.Object());
    icon.SetAsLastSibling();
    _inforIcon->SetActive(false);
    Tween::Scale(icon, 1.5f, ToCentreSeconds);
    Tween::Move(icon, {0, 0}, ToCentreSeconds);
    co_await Seconds(ToCentreSeconds);

    // 20 canvas units make 20 / 180, about 0.11 world units.
    Tween::Shake(icon, 20 * Unit, ShineSeconds, 20, 90);
    Tween::ShakeRotation(icon, 20, ShineSeconds, 20, 90);
    ChangeUpRankEffect();
    WidgetTween::Tint(*_upRankIcon, White, ShineSeconds);
    WidgetTween::Fade(*_rankIcon, 0, ShineSeconds);
    co_await Seconds(ShineSeconds);

    owner.UpRankEffect().SetActive(true);
    owner.UpRankEffect().SetAsLastSibling();
    icon.SetAsLastSibling();
    // Spins without end, so StopUpRank has to kill it.
    Tween::Spin(owner.UpRankEffect(), -360, 12).Loops(-1);
    // The sprite changes while the icon is faded out, and the tint then brings it back at once.
    _rankIcon->Sprite = RankIcon(tempCurRank);
    _rankIcon->SetNativeSize();
    _rankIcon->Tint = White;
    _txtRankName->SetText(EndlessRankInfor::GetRankName(tempCurRank));
    WidgetTween::Fade(*_upRankIcon, 0, ShineSeconds);
    co_await Seconds(ShineSeconds);

    Tween::Move(icon, owner.RewardPopup().RankPos(), ToCentreSeconds);
    Tween::Scale(icon, 1, ToCentreSeconds);
    co_await Seconds(ToCentreSeconds);

    owner.RewardPopup().ShowUpRank(rankBeforeUp, tempCurRank);
    icon.SetParent(&owner.RewardPopup().UpRankPanel());
    icon.SetAsLastSibling();
}

// Goes by the saved rank, not by the one about to be shown: 0 to 3 keep the glow, 4 takes
// _wingEffect and 7 takes _goldWingEffect. The picture is still transparent at the call, so the
// change is not seen.
void EndlessTopPanel::ChangeUpRankEffect() {
    const int rank = Endless().CurRank;
    if (rank <= 3)
        return;
    _upRankIcon->Sprite = rank == 7 ? _goldWingEffect : _wingEffect;
    _upRankIcon->SetNativeSize();
}

// Kills the tweens first, or they would move the icon off again. Scale and rotation are reset
// because a flight stopped midway can leave it at 1.3, say, and tilted.
void EndlessTopPanel::MoveRankIconToStartPos() {
    SceneObject& icon = *rankButton;
    Tween::KillAll(icon);
    _txtRankName->SetText(EndlessRankInfor::GetRankName(std::clamp(Endless().CurRank, 0, LastRank())));
    icon.SetParent(&Object(), SceneObject::Keep::LocalPlacement);
    icon.Get<RectTransform>().SetPlace(rankPlace);
    icon.SetLocalScale(1);
    icon.SetLocalRotation(0);
    _inforIcon->SetActive(true);
    page->UpRankEffect().SetActive(false);
}

// Works from any point of a rise, and also with none playing, since OnDisable calls it without
// asking.
void EndlessTopPanel::StopUpRank() {
    Tween::KillAll(*_rankIcon);
    Tween::KillAll(*_upRankIcon);
    Tween::KillAll(page->UpRankEffect());
    _rankIcon->Tint = White;
    _upRankIcon->Tint = White.WithAlpha(0);
    // ChangeUpRankEffect may have put in another sprite at its native size, so both sprite and
    // size go back to what Build set.
    _upRankIcon->Sprite = Theme::Skin("glow");
    _upRankIcon->RectTrans().SetSize({360, 360});
    MoveRankIconToStartPos();
    // The icon may already show the new rank; this returns it to the saved one.
    GetAllInfor();
}

// The rank to come

void EndlessBotPanel::Build() {
    SceneObject& panel = Object();
    panel.Add<Image>(Theme::Skin("plate"));
    AddText(panel, "Caption", Place::AlongTop(60, 20, 40), "下一军衔", Theme::Plain(40, Theme::Mist, TextAlign::Left));

    _leftPanel = AddRect(panel, "LeftPanel", {{0, 0}, {0, 1}, Anchor::Left, {20, -30}, {260, -60}}).Object();
    SceneObject& next = AddSkin(*_leftPanel, "NextRank", Place::Centered({220, 220}), "well").Object();
    _nextRankIcon = AddPicture(next, "NextRankIcon", Place::Centered({180, 180}));

    _rightPanel = AddRect(panel, "RightPanel", Place::Fill({300, 70, 30, 20})).Object();
    SceneObject& score = AddRect(*_rightPanel, "NextRankScoreSet", Place::AlongTop(70)).Object();
    AddPicture(score, "Icon", Place::At(Anchor::Left, {60, 60}, {0, 0}), Theme::Icon("score"));
    _txtNextRankScore =
        AddText(score, "txtNextRankScore", Place::Fill({76, 0, 0, 0}), "", Theme::Headline(52, White, TextAlign::Left));
    _lsReward = RewardIconRow(AddRewardRow(*_rightPanel, "RewardSet", Place::Fill({0, 90, 0, 0}), 20));

    _maxRank =
        AddText(panel, "MaxRank", Place::Fill({40, 60, 40, 20}), "已达到最高军衔", Theme::Headline(60, Theme::Gold))
            .Object();
    CacheData();
}

// Keeps pointers, so later changes to the rank are seen without caching again. Both objects must
// stay where they are for as long as the panel is used.
void EndlessBotPanel::CacheData() {
    _playerEInfor = &Endless();
    _rankInfor = EndlessData::Instance();
}

void EndlessBotPanel::SetNextRankRewardInfor() {
    // With 8 ranks, a CurRank of 6 still shows rank 7, and 7 shows the closing text.
    // GetNextRankInfor and SetNextRankReward read CurRank + 1 with at(), so they may run only when
    // this holds.
    const bool more = _playerEInfor->CurRank < int(_rankInfor->RankInfor.size()) - 1;
    _leftPanel->SetActive(more);
    _rightPanel->SetActive(more);
    _maxRank->SetActive(!more);
    if (more) {
        GetNextRankInfor();
        SetNextRankReward();
    }
}

void EndlessBotPanel::GetNextRankInfor() {
    const int rank = _playerEInfor->CurRank + 1;
    const EndlessRankInfor& next = _rankInfor->RankInfor.at(std::size_t(rank));
    _nextRankIcon->Sprite = Theme::Picture(next.RankIcon);
    GameHelper::SetSizeFollowHeight(*_nextRankIcon, 90);
    // This is the whole score that the rank asks for, not what is still missing.
    _txtNextRankScore->SetText(ScoreText(next.NeededScore));
}

void EndlessBotPanel::SetNextRankReward() {
    // The icons are reused: without hiding them first, a rank with 2 rewards after one with 4
    // would keep two old icons.
    _lsReward.HideAll();
    const int rank = _playerEInfor->CurRank + 1;
    const auto& rewards = _rankInfor->RankInfor.at(std::size_t(rank)).Rewards;
    for (int index = 0; index < std::ssize(rewards); ++index) {
        EndlessRankReward& icon = _lsReward.Take();
        // GetNextRankReward takes no argument, so the id has to be set before it is called.
        icon.SetId(index);
        icon.GetNextRankReward();
    }
}
