/*
 * Shows how a boss fight ended, and offers to skip a boss for gems or a video. The end popup is
 * built in OnAttach as either the won or the lost kind, and the kinds have different widgets, so
 * ShowWinPopUp needs the won one. Both Show methods call SetIconLOD first, because it fills the
 * list of stage buttons by which the focus marker is then placed. The skip popup is reused:
 * SetActionSkipBossBattle wires its buttons afresh with the caller's two delegates, and an
 * accepted tap runs one of them and closes the popup.
 */
#include "screens/battle/endgame/boss_battle_popups.h"

#include "data/game_data.h"
#include "data/modes/ladder/boss_battle_loader.h"
#include "data/quests/quest_controller.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/widgets/layout.h"
#include "modes/ladder/boss_battle_controller.h"
#include "platform/ads/ads_modify.h"

namespace {

constexpr Vec2 StageSize{84, 84}, LinkSize{14, 14}, GiftCellSize{190, 190};

// The labels are a step harsher than the names: Medium reads as hard, and Hard as hell. Both
// callers test IsDifficulty before they use the text.
std::string TitleOf(BossBattleMode mode) {
    switch (mode) {
    case BossBattleMode::Easy:
        return "简单";
    case BossBattleMode::Medium:
        return "困难";
    case BossBattleMode::Hard:
        return "地狱";
    }
    return {};
}

bool IsDifficulty(BossBattleMode mode) {
    return int(mode) >= 0 && int(mode) <= 2;
}

/// A gem or coin amount, with its icon.
Label& AddAmount(SceneObject& parent, std::string name, float x, const char* icon) {
    SceneObject& well = AddSkin(parent, std::move(name), Place::At(Anchor::Top, {360, 100}, {x, 0}), "well").Object();
    AddPicture(well, "Icon", Place::At(Anchor::Left, {72, 72}, {20, 0}), Theme::Icon(icon));
    return AddText(well, "Value", Place::Fill({100, 0, 24, 0}), "0", Theme::Headline(54, White, TextAlign::Right));
}

} // namespace

void BossBattlePopUpController::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddDialog(Object(), "简单", {940, isWin ? 1180 : 660});
    SceneObject& panel = dialog.panel;
    _tBossBattleMode = dialog.title;
    AddText(panel, "Result", Place::AlongTop(70, 180, 40), isWin ? "首领已击败！" : "挑战失败",
            Theme::Headline(52, isWin ? Theme::Gold : Theme::Red));

    _left =
        AddWidget<HorizontalLayout>(panel, "Stages", Place::AlongTop(120, 270, 40), LineOptions{.spacing = 8}).Object();
    // All nine buttons and the eight links between them are made here, whatever the ladder's
    // length, and SetIconLOD hides the surplus.
    for (int stage = 1; stage <= MaxStages; ++stage) {
        ButtonAnimation& button = AddTapArea(*_left, Format("Stage{0}", stage), Place::Centered(StageSize));
        button.canUseAni = false;
        button.Object().Add<Image>(Theme::Picture("interface/map/node"));
        AddText(button.Object(), "Text", Place::Fill(), std::to_string(stage), Theme::Headline(40));
        AddPicture(button.Object(), "Passed", Place::At(Anchor::BottomRight, {44, 44}, {8, -8}), Theme::Icon("check"));
        if (stage < MaxStages) {
            AddPicture(*_left, verticleKey, Place::Centered(LinkSize), Theme::Picture("interface/map/route_dot"));
        }
    }
    Image& focus = AddPicture(panel, IFocusKey, Place::Centered({118, 118}), Theme::Skin("focus_ring"));
    focus.PreserveAspect = false;
    _iFocusTrans = focus.Object();

    // A lost popup leaves _tGem, _tCoin, _giftGroup and, further down, _bContinueFightBoss unset.
    if (isWin) {
        AddText(panel, "Caption", Place::AlongTop(56, 430, 70), "本关奖励",
                Theme::Plain(38, Theme::Mist, TextAlign::Left));
        SceneObject& amounts = AddRect(panel, "Amounts", Place::AlongTop(100, 500, 70)).Object();
        _tGem = AddAmount(amounts, "Gem", -200, "gem");
        _tCoin = AddAmount(amounts, "Coin", 200, "coin");
        _giftGroup = AddWidget<HorizontalLayout>(panel, "GiftGroup", Place::AlongTop(GiftCellSize.y, 640, 70),
                                                 LineOptions{.spacing = 40})
                         .Object();
    }

    const float bottom = 70;
    if (isWin) {
        _bGoSelectBoss = AddButton(panel, "Back", Place::At(Anchor::BottomLeft, {340, 130}, {70, bottom}), "返回");
        _bContinueFightBoss = AddButton(panel, "Continue", Place::At(Anchor::BottomRight, {430, 130}, {-70, bottom}),
                                        "挑战下一个", "button_gold", Theme::Icon("boss"));
    } else {
        _bGoSelectBoss =
            AddButton(panel, "Back", Place::At(Anchor::Bottom, {480, 130}, {0, bottom}), "返回", "button_gold");
    }

    // These are the sprites of gift codes 1, 2 and 3, in that order, for SpawnGiftByList.
    const DataConfig& theme = DataConfig::Instance();
    _badGiftSprite = theme.BadBoxSprite;
    _normalGiftSprite = theme.NormalBoxSprite;
    _goodGiftSprite = theme.GoodBoxSprite;
}

// Needs the buttons that OnAttach makes. The back button exists in both kinds of popup, the
// continue button only after a win.
void BossBattlePopUpController::Wake() {
    if (_bContinueFightBoss)
        _bContinueFightBoss->OnClick.Add(this, &BossBattlePopUpController::OnFightNextBoss);
    _bGoSelectBoss->OnClick.Add(this, &BossBattlePopUpController::OnGoSelectBoss);
}

// Reads the state back from the tick that SetIconLOD switches, so it means something only once
// that has run.
bool BossBattlePopUpController::Passed(const ButtonAnimation& stage) {
    return stage.Object().FindChild("Passed")->ActiveSelf();
}

// Indices count from 0: with 5 stages, 2 means that the third boss fell and the marker moves on to
// the fourth, while 4 ends the ladder. At the ladder's end each call adds achievement progress, so
// call it once for a win.
void BossBattlePopUpController::ShowWinPopUp(BossBattleMode mode, const std::vector<int>& gifts, int gem, int coin,
                                             int totalStages, int indexStagesClear) {
    SetIconLOD(indexStagesClear, totalStages, true);
    // Slide does nothing while either end is null. That covers index -1, which has no button to
    // start from, and a ladder longer than the row: with 12 stages and index 8 there is no tenth
    // button to reach.
    SceneObject *from = nullptr, *to = nullptr;
    if (indexStagesClear < totalStages - 1) {
        if (indexStagesClear >= 0 && indexStagesClear + 1 < int(_bLevels.size())) {
            from = &_bLevels[indexStagesClear]->Object();
            to = &_bLevels[indexStagesClear + 1]->Object();
        }
    } else {
        QuestController::Instance().AddAchievementProgress(QuestType::ClearBB, int(mode), 1, true);
        BossBattleLoader::Instance().ResetAllLevelUI();
        _bContinueFightBoss->Object().SetActive(false);
        _iFocusTrans->SetActive(false);
    }
    Object().SetActive(true);
    Slide(_iFocusTrans.Get(), from, to, 0.8f);
    // An unknown mode leaves the title as it was, whereas ShowOverPopUp throws on one.
    if (IsDifficulty(mode))
        _tBossBattleMode->SetText(TitleOf(mode));
    _tGem->SetText(std::to_string(gem));
    _tCoin->SetText(std::to_string(coin));
    // Cells from an earlier showing would otherwise stay beside the new ones.
    for (SceneObject* cell : _giftGroup->Children())
        cell->Destroy();
    // Each kind gets a cell even if none was won: gifts of {1, 3, 3} give the counts 1, 0 and 2.
    for (const int kind : {1, 2, 3})
        SpawnGiftByList(kind, int(std::ranges::count(gifts, kind)));
}

void BossBattlePopUpController::SpawnGiftByList(int code, int count) {
    const SpriteRef sprite = code == 3   ? _goodGiftSprite
                             : code == 2 ? _normalGiftSprite
                             : code == 1 ? _badGiftSprite
                                         : nullptr;
    SceneObject& cell = AddSkin(*_giftGroup, "Gift", Place::Centered(GiftCellSize), "well").Object();
    AddPicture(cell, "Icon", Place::Centered({130, 130}, {0, 16}), sprite);
    AddText(cell, "Count", Place::AlongBottom(56, 8, 10), std::to_string(count),
            Theme::Headline(44, count > 0 ? White : Theme::Mist));
}

void BossBattlePopUpController::ShowOverPopUp(BossBattleMode mode, int totalStages, int indexStagesClear) {
    SetIconLOD(indexStagesClear, totalStages, false);
    Object().SetActive(true);
    if (!IsDifficulty(mode))
        throw std::out_of_range("mode");
    _tBossBattleMode->SetText(TitleOf(mode));
    // Marks the stage that was lost, held to the last one in view: index 7 in a ladder of 5 marks
    // index 4. A negative index leaves the marker where it is.
    const int at = std::min(indexStagesClear, std::min(totalStages, int(_bLevels.size())) - 1);
    if (at >= 0) {
        // As a child of the button, the marker follows wherever the row's layout puts it, so
        // nothing has to wait for the layout as SlideFocus does.
        _iFocusTrans->SetParent(&_bLevels[at]->Object(), SceneObject::Keep::LocalPlacement);
        _iFocusTrans->SetLocalPosition({0, 0});
    }
}

// A win counts clearedStage itself as passed, a loss only the stages before it. With clearedStage
// 2, a win ticks indices 0, 1 and 2, and a loss ticks 0 and 1; -1 ticks none.
void BossBattlePopUpController::SetIconLOD(int clearedStage, int totalStages, bool isWinABoss) {
    _bLevels.clear();
    // Inactive buttons are searched too, since an earlier call for a shorter ladder may have
    // hidden some. The list must keep the row's order, as its indices are used as stage indices.
    for (ButtonAnimation* button : _left->FindAllInChildren<ButtonAnimation>(SceneObject::Among::All))
        _bLevels.emplace_back(*button);
    const int n = int(_bLevels.size());
    totalStages = std::min(totalStages, n);
    clearedStage = std::min(clearedStage, totalStages);
    for (int i = 0; i < n; ++i) {
        SceneObject& stage = _bLevels[i]->Object();
        stage.SetActive(i < totalStages);
        const bool passed = i <= clearedStage && (isWinABoss || i != clearedStage);
        stage.FindChild("Passed")->SetActive(passed);
        stage.Get<Image>().Sprite = Theme::Picture(passed ? "interface/map/node_cleared" : "interface/map/node");
    }
    // j counts the links alone, so 5 stages keep the first 4 links and a single stage keeps none.
    int j = 0;
    for (SceneObject* child : _left->Children())
        if (child->Name == verticleKey)
            child->SetActive(j++ < totalStages - 1);
}

void BossBattlePopUpController::Slide(SceneObject* trans, SceneObject* currentTarget, SceneObject* nextTarget,
                                      float time) {
    if (!trans || !currentTarget || !nextTarget)
        return;
    StartRoutine(SlideFocus(*trans, *currentTarget, *nextTarget, time));
}

// The routine outlives the call that starts it, so it takes its handles by value and the coroutine
// keeps its own copies across the waits.
Routine BossBattlePopUpController::SlideFocus(Handle<SceneObject> trans, Handle<SceneObject> start,
                                              Handle<SceneObject> target, float time) {
    co_await Until([this] { return Object().ActiveInHierarchy(); });
    // The stage row lays itself out at the end of the step that first shows it, and moves as the popup opens, so both
    // ends are read as it goes.
    co_await NextFrame();
    auto& image = trans->Get<Image>();
    // When game time stands still the delta is 0, and a step of 0 would hold the angle at 0 and
    // never end the loop, so real time stands in.
    const float delta = Time::Delta() > 0 ? Time::Delta() : Time::RealDelta;
    // The whole slide sweeps 90 degrees. With a delta of 1/60 s and a time of 0.8 s, a step is
    // 1.875 degrees, which makes 48 steps.
    const float step = delta / time * 90;
    for (float angle = 0; angle <= 90 && Object().ActiveInHierarchy(); angle += step) {
        // The sine leaves fast and slows towards the target. Opacity falls to 0 at t = 0.5, which
        // comes at 30 degrees, a third of the way through, and then rises again: t = 0.25 and t =
        // 0.75 both give 0.5.
        const float t = std::sin(angle * RadiansPerDegree);
        trans->SetPosition(Lerp(start->Position(), target->Position(), t));
        image.Tint.a = t < 0.5f ? std::abs(2 * t - 1) : (t - 0.5f) * 2;
        co_await NextFrame();
    }
    // The steps need not land on 90 exactly, so the end state is set outright. A popup hidden
    // midway leaves the marker as it was.
    if (Object().ActiveInHierarchy()) {
        trans->SetPosition(target->Position());
        image.Tint.a = 1;
    }
}

void BossBattlePopUpController::OnFightNextBoss() {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    Object().SetActive(false);
    BossBattleController::Instance->NextBoss();
}

// Unlike OnFightNextBoss, this does not hide the popup itself but leaves that to the host page.
void BossBattlePopUpController::OnGoSelectBoss() {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    host->ButtonGoSelectBossBattleClick();
}

void SkipBossBattlePopup::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddDialog(Object(), "跳过首领", {900, 760});
    SceneObject& panel = dialog.panel;
    AddPicture(panel, "Boss", Place::AlongTop(150, 190, 0), Theme::Icon("boss"));
    AddText(panel, "Text", Place::AlongTop(120, 350, 70), "你已经击败过这个首领\n可以直接跳过并领取全部奖励",
            Theme::Body);
    // The gem and video buttons share this place, as SetActionSkipBossBattle shows exactly one of
    // them.
    const Place main = Place::At(Anchor::BottomRight, {420, 130}, {-60, 70});
    _btaSkipBoss = AddButton(panel, "SkipForGems", main, "", "button_gold", Theme::Icon("gem"));
    _tGemNeed = AddText(_btaSkipBoss->Object(), "Price", Place::Fill({110, 0, 30, 0}), "0", Theme::Headline(52));
    _videoSkipBoss = AddButton(panel, "SkipForVideo", main, "免费跳过", "button_green", Theme::Icon("video"));
    _btaCancelSkipBoss =
        AddButton(panel, "Fight", Place::At(Anchor::BottomLeft, {340, 130}, {60, 70}), "挑战", "button_blue");
    // It opens as a ladder's fight goes on.
    PrewarmLabels(Object());
    // The label holds just a 0 so far and the price comes later, so all ten digits are passed in
    // the label's own style.
    TextLayout::Prewarm("0123456789", _tGemNeed->Style);
}

// A price of 0 offers the skip for a video, any other price for gems. Call it for each offer, as
// it also shows the popup.
void SkipBossBattlePopup::SetActionSkipBossBattle(const Delegate<>& actionBossAttack, const Delegate<>& actionBossDie) {
    Object().SetActive(true);
    const int price = BossBattleLoader::Instance().GetCurrentBossInfomation().GemSkipPrice;
    _tGemNeed->SetText(std::to_string(price));
    const bool forVideo = price == 0;
    _videoSkipBoss->Object().SetActive(forVideo);
    _btaSkipBoss->Object().SetActive(!forVideo);
    // Without clearing, a tap would also run the delegates of earlier offers.
    _videoSkipBoss->OnClick.Clear();
    _btaSkipBoss->OnClick.Clear();
    _btaCancelSkipBoss->OnClick.Clear();
    // The lambdas copy the delegates, because the references end with this call and the taps come
    // later.
    if (forVideo)
        _videoSkipBoss->OnClick.Add(this, [this, actionBossDie] { OnVideoSkipBoss(actionBossDie); });
    _btaCancelSkipBoss->OnClick.Add(this, [this, actionBossAttack] { OnCancelSkipBoss(actionBossAttack); });
    // With 50 gems and a price of 80 the button is grey, takes no taps and gets no handler.
    const bool affordable = GameData::Instance().PlayerInfo.Gem() >= price;
    _btaSkipBoss->SetGrey(!affordable);
    _btaSkipBoss->SetInteractable(affordable);
    if (affordable)
        _btaSkipBoss->OnClick.Add(this, [this, price, actionBossDie] { OnSkipBoss(price, actionBossDie); });
}

void SkipBossBattlePopup::Close() {
    Object().SetActive(false);
    host->HidePageNonAction();
}

void SkipBossBattlePopup::OnSkipBoss(int gemNeed, const Delegate<>& actionBossDie) {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    // The balance was checked when the offer opened, but payment is decided here. If it is
    // refused, the popup stays open and the boss is not skipped.
    if (!GameData::Instance().PlayerInfo.UseGem(gemNeed, ChangeCurrencyArea::BossBattle, false, ""))
        return;
    actionBossDie();
    Close();
    _btaSkipBoss->SetGrey(true);
    _btaSkipBoss->SetInteractable(false);
}

void SkipBossBattlePopup::OnVideoSkipBoss(const Delegate<>& actionBossDie) {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    // The delegate is copied once more, as the reward may come after this call has returned. The
    // boss is skipped only from this callback, not from the tap.
    AdsModify::ShowRewardVideo(VideoPlacement::SkipBoss, {this, [this, actionBossDie] {
                                                              actionBossDie();
                                                              Close();
                                                              _videoSkipBoss->SetGrey(true);
                                                              _videoSkipBoss->SetInteractable(false);
                                                          }});
}

void SkipBossBattlePopup::OnCancelSkipBoss(const Delegate<>& actionBossAttack) {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    // Here the popup closes before the delegate runs; in both skips the delegate runs first.
    Close();
    actionBossAttack();
}
