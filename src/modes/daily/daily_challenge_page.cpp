/*
 * Builds and drives the page that holds the day's challenge cards and, in the same area, the
 * ticket shop. Build lays out both once; each way of showing the page then goes through Refresh,
 * which returns to the cards, has them read the save again and raises the signal that the shop
 * rows listen to. A card keeps its index and looks up level, done mark and reward by it. Playing
 * one hands its level to LevelChoice through GamePlayState. What back does depends on whether the
 * shop is open and whether _isFromShip is set.
 */
#include "modes/daily/daily_challenge_page.h"

#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/modes/daily/daily_challenge_data.h"
#include "engine/core/format.h"
#include "engine/widgets/layout.h"
#include "modes/daily/daily_challenge_shop.h"
#include "ui/pages/ui_manager.h"
#include "ui/tutorial/tutorial_controller.h"

#include <algorithm>

namespace {

constexpr float Top = TopBarHeight + 168, BottomHeight = 190, IconGroupWidth = 560;
constexpr float DescriptTime = 0.2f;

const DailyChallengeInfor& Challenge(int id) {
    return GameData::Instance().DailyChallengeSaver.DailyInfor.at(std::size_t(id));
}

constexpr const char* Description = "每天从战役中选出三个关卡作为挑战，在普通模式下通关即可获得兑换券。\n\n"
                                    "兑换券可以在兑换商店里换取金币、钻石、宝箱，以及专属的战机和僚机。\n\n"
                                    "挑战在每天领取登录奖励时刷新。";

constexpr float CardSpacing = 36, TallestCard = 560;

/// Gives each challenge an equal share of the list's height, from its own height up to the tallest that still looks
/// filled: a tall screen shows larger cards in the middle of the page, not three small ones under its top.
class ShareOfHeight final : public Widget {
    bool UpdateLayout() override {
        return ShareHeight(Object(), RectTrans().Size().y, CardSpacing, DailyChallengePanel::Height, TallestCard);
    }
};

} // namespace

// Makes the parts with empty level and reward texts, which Refresh fills at each showing. The
// level name and the done mark lie in the same place beside the picture, so SetInfor must show
// just one of them.
void DailyChallengePanel::OnAttach() {
    Widget::OnAttach();
    SceneObject& card = Object();
    AddSkin(card, "Bg", Place::Fill(), "plate");

    // The icon, the level and the done mark move together, to the middle once the challenge is won.
    _icon = AddRect(card, "ChallengeIcon", Place::At(Anchor::Left, {IconGroupWidth, 240}, {30, 0})).Object();
    AddPicture(*_icon, "Picture", Place::At(Anchor::Left, {190, 190}), Theme::Icon("challenge"));
    // Ids count from 0 and captions from 1, so the card with id 0 reads as challenge 1.
    AddText(*_icon, "Caption", Place::Fill({220, 30, 0, 140}), Format("挑战 {0}", _id + 1),
            Theme::Headline(40, Theme::Mist, TextAlign::Left));
    _txtName =
        AddText(*_icon, "txtName", Place::Fill({220, 100, 0, 40}), "", Theme::Headline(70, White, TextAlign::Left));
    _conpleteIcon = AddRect(*_icon, "CompleteIcon", Place::Fill({220, 90, 0, 30})).Object();
    AddPicture(*_conpleteIcon, "Check", Place::At(Anchor::Left, {100, 100}), Theme::Icon("check"));
    AddText(*_conpleteIcon, "Text", Place::Fill({116, 0, 0, 0}), "已完成",
            Theme::Headline(64, Theme::Green, TextAlign::Left));

    _playSet = AddRect(card, "PlaySet", Place::At(Anchor::Right, {300, 260}, {-30, 0})).Object();
    SceneObject& reward =
        AddWidget<HorizontalLayout>(*_playSet, "RewardIcon", Place::AlongTop(80, 6), LineOptions{.spacing = 10})
            .Object();
    AddPicture(reward, "Icon", Place::Centered({76, 76}), Theme::Icon("ticket"));
    _txtRewardNum = AddText(reward, "Text", Place::Centered({120, 70}), "", Theme::Headline(56, Theme::Gold));
    _txtRewardNum->Object().Add<ContentFitter>(Axes::Horizontal);
    _btnPlay = AddButton(*_playSet, "btnPlay", Place::At(Anchor::Bottom, {280, 130}, {0, 10}), "挑战");
    _btnPlay->OnClick.Add(this, &DailyChallengePanel::OnPlayClick);
}

void DailyChallengePanel::Refresh() {
    CheckCanPlay();
    SetInfor();
}

// Keeps the answer in _canPlay for OnPlayClick and recolours the button to match. A grey button
// still takes taps; it is the test in OnPlayClick that turns them down.
void DailyChallengePanel::CheckCanPlay() {
    const DataConfig& theme = DataConfig::Instance();
    _canPlay = Challenge(_id).CanPlay(GameData::Instance().PlayerInfo.CurrentLevel());
    _btnPlay->BtnSkin()->Sprite = _canPlay ? theme.BtnActiveBlue : theme.BtnDeactiveGray;
    if (SceneObject* text = _btnPlay->Object().FindChild("Text"))
        text->Get<Label>().Tint = _canPlay ? theme.BlueTxtColor : theme.ColorLevelCantPlay;
}

void DailyChallengePanel::SetInfor() {
    const DailyChallengeInfor& challenge = Challenge(_id);
    // Before the first draw there is no level to name.
    _txtName->SetText(challenge.Lvl >= 1 ? Format("关卡 {0}", challenge.Lvl) : "敬请期待");
    _playSet->SetActive(!challenge.IsDone);
    _txtName->Object().SetActive(!challenge.IsDone);
    _conpleteIcon->SetActive(challenge.IsDone);
    // Both branches write anchors, pivot and position, because a card that was done is open again
    // after a new draw and would otherwise stay centred.
    auto& place = _icon->Get<RectTransform>();
    if (challenge.IsDone) {
        place.SetAnchors(Anchor::Center, Anchor::Center);
        place.SetPivot(Anchor::Center);
        place.SetAnchoredPosition({0, 0});
    } else {
        place.SetAnchors(Anchor::Left, Anchor::Left);
        place.SetPivot(Anchor::Left);
        place.SetAnchoredPosition({30, 0});
        // The reward is hidden with _playSet once the challenge is won, so it is written only
        // here. LsChallenge is indexed by the same id as DailyInfor and must be at least as long,
        // or at() throws.
        _txtRewardNum->SetText(std::to_string(DailyChallengeData::Instance()->LsChallenge.at(std::size_t(_id)).Reward));
    }
}

void DailyChallengePanel::OnPlayClick() {
    if (UIManager::IsLockClick || !_canPlay)
        return;
    // The map is looked up before GamePlayState is written, so a tap that finds none leaves the
    // chosen level as it was.
    LevelChoice* map = UIManager::Find<LevelChoice>();
    if (!map)
        return;
    GamePlayState& state = GamePlayState::Instance();
    state.IsTry = false;
    // Lvl counts from 1 and CurrentLevelSelect from 0, so level 12 is stored as 11.
    state.CurrentLevelSelect = Challenge(_id).Lvl - 1;
    map->ChooseLevel(state.CurrentLevelSelect);
}

void DailyChallengePage::Build() {
    _btnBack = AddHeader(Object(), "每日挑战");
    _btnInfo =
        AddIconButton(Object(), "btnInfo", Place::At(Anchor::TopRight, {120, 110}, {-28, -TopBarHeight - 24}), "info");
    _inforImg = Theme::Icon("info");
    _closeImg = Theme::Icon("close");
    _imgInfo = _btnInfo->Object().FindChild("Icon")->Get<Image>();
    AddText(Object(), "Hint", Place::AlongTop(50, Top, 40), "通关挑战关卡赢取兑换券，每日刷新", Theme::Hint);

    const float listTop = Top + 80;
    _mainPage = AddRect(Object(), "MainPage", Place::Fill({24, listTop, 24, BottomHeight + 40})).Object();
    _mainPage->Add<ShareOfHeight>();
    _mainPage->Add<VerticalLayout>(LineOptions{.spacing = CardSpacing, .alignment = Anchor::Center, .stretch = true});
    // The number of cards is fixed here: Refresh updates the cards that exist and adds none.
    const int challenges = int(GameData::Instance().DailyChallengeSaver.DailyInfor.size());
    for (int i = 0; i < challenges; ++i)
        _cards.emplace_back(AddWidget<DailyChallengePanel>(
            *_mainPage, fmt::format("Challenge{}", i), Place::At(Anchor::Top, {1000, DailyChallengePanel::Height}), i));

    _shop = AddWidget<DailyChallengeShop>(Object(), "Shop", Place::Fill({24, listTop, 24, BottomHeight + 30}), *this);
    _shop->Object().SetActive(false);

    SceneObject& bottom = AddRect(Object(), "Bottom", Place::AlongBottom(BottomHeight, 20, 24)).Object();
    SceneObject& balance =
        AddSkin(bottom, "CurExTicket", Place::At(Anchor::Left, {360, 110}, {10, 0}), "pill").Object();
    AddPicture(balance, "Icon", Place::At(Anchor::Left, {96, 96}, {8, 4}), Theme::Icon("ticket"));
    _exTicketNum = AddText(balance, "Text", Place::Fill({110, 0, 24, 0}), "0", Theme::Headline(56));
    _btnOpenShop = AddButton(bottom, "btnShop", Place::At(Anchor::Right, {420, 150}, {-10, 0}), "兑换商店",
                             "button_gold", Theme::Icon("shop"));

    // Taps anywhere close the description, as the info button does again.
    _btaBack = AddTapArea(Object(), "btaBack", Place::Fill(Padding::All(-600)));
    _btaBack->canUseAni = false;
    _btaBack->Object().Add<Image>(Color::Hex(0x02040f, 0.6f));
    _btaBack->Object().SetActive(false);
    _pnlInfo =
        AddSkin(Object(), "pnlInfo", Place::At(Anchor::TopRight, {900, 660}, {-60, -TopBarHeight - 140}), "panel")
            .Object();
    _pnlInfo->Get<RectTransform>().SetPivot(Anchor::TopRight);
    AddText(*_pnlInfo, "Title", Place::AlongTop(80, 50, 60), "玩法说明", Theme::Heading);
    Label& text = AddText(*_pnlInfo, "Text", Place::Fill({70, 150, 70, 50}), Description,
                          Theme::Plain(40, White, TextAlign::Left));
    text.Wrap = true;
    // Scale 0 is the closed state. The panel itself stays active, and ButtonDescriptClick reads
    // this scale to tell open from closed.
    _pnlInfo->SetLocalScale(0);
    // The shade and the panel were added after this button; moving it to the end keeps its close
    // icon in front of them.
    _btnInfo->Object().SetAsLastSibling();

    OnTap(*_btnOpenShop, [this] { OnShopClicked(); });
    OnTap(*_btnInfo, [this] { ButtonDescriptClick(); });
    OnTap(*_btaBack, [this] { ButtonDescriptClick(); });
    FadeIn();
}

void DailyChallengePage::ShowPage() {
    PageBase::ShowPage();
    Refresh();
}

void DailyChallengePage::ShowPageWhenOpenUIScene() {
    PageBase::ShowPageWhenOpenUIScene();
    Refresh();
}

// The day's draw may have come after the page was built, and the hangar may have bought a craft that was on offer.
void DailyChallengePage::Refresh() {
    // A scale tween still running from before would overwrite the 0 set next and open the panel
    // again.
    Tween::KillAll(*_pnlInfo);
    _pnlInfo->SetLocalScale(0);
    _btaBack->Object().SetActive(false);
    _imgInfo->Sprite = _inforImg;
    _shop->Object().SetActive(false);
    _mainPage->SetActive(true);
    _btnOpenShop->Object().SetActive(true);
    for (const Handle<DailyChallengePanel>& card : _cards)
        card->Refresh();
    // The rows listen from their creation, so this reaches them even though the shop has just been
    // switched off.
    DailyChallengeShopItem::UpdateData->Raise();
    SetCurTicket();
}

// Runs the label to the present balance in half a second. An earlier run is stopped first, or two
// quick purchases would have two tweens writing one label. The callback tests its handle because
// the label may be gone before the last step.
void DailyChallengePage::SetCurTicket() {
    Label& text = *_exTicketNum;
    Tween::KillAll(text);
    Tween::Scramble(text, std::to_string(GameData::Instance().Inventory.DailyChallengeExTicket), 0.5f,
                    [label = _exTicketNum](const std::string& shown) {
                        if (label)
                            label->SetText(shown);
                    });
}

void DailyChallengePage::OnShopClicked() {
    _shop->Object().SetActive(true);
    _mainPage->SetActive(false);
    _btnOpenShop->Object().SetActive(false);
}

// Takes one step back per call. After OpenFromShip the first call closes the shop and shows the
// cards; the second leaves the page and switches the hangar on if it is not shown. A locked click
// does nothing, not even the sound.
void DailyChallengePage::HideToBackToPrePage() {
    if (UIManager::IsLockClick)
        return;
    if (_shop->Object().ActiveInHierarchy()) {
        ClickSound();
        _btnOpenShop->Object().SetActive(true);
        _mainPage->SetActive(true);
        _shop->Object().SetActive(false);
        return;
    }
    PageBase::HideToBackToPrePage();
    // Reads and clears the flag at once, so that a later visit from elsewhere does not end in the
    // hangar.
    if (!std::exchange(_isFromShip, false))
        return;
    if (const Handle<PageBase>& hangar = UIManager::Instance->EquipmentPage; hangar && !hangar->IsShown())
        hangar->Object().SetActive(true);
}

// The order counts: ShowPage runs Refresh, which closes the shop, so the shop can be opened only
// after it, and is scrolled once it is active.
void DailyChallengePage::OpenFromShip() {
    ShowPage();
    _isFromShip = true;
    OnShopClicked();
    _shop->OpenFromShip();
}

// Any scale below 1 counts as closed. A tap while the panel is at 0.5, growing or shrinking,
// therefore opens it; only a fully open panel is closed.
void DailyChallengePage::ButtonDescriptClick() {
    if (_pnlInfo->LocalScale().x < 1) {
        _btaBack->Object().SetActive(true);
        DescriptPanelSetting(_closeImg, {1, 1});
    } else {
        _btaBack->Object().SetActive(false);
        DescriptPanelSetting(_inforImg, {0, 0});
    }
}

// Stops the running tween first, so that a quick second tap carries on from the present size and
// no two tweens pull at the panel.
void DailyChallengePage::DescriptPanelSetting(const SpriteRef& img, Vec2 scale) {
    _imgInfo->Sprite = img;
    Tween::KillAll(*_pnlInfo);
    Tween::Scale(*_pnlInfo, scale, DescriptTime);
}

void DailyChallengePage::FinishAnim() {
    PageBase::FinishAnim();
    TutorialController::Instance().ShowTutorial(TutorialKey::DetailTrails);
}
