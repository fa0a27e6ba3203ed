/*
 * Sells, gives away and opens chests. Picking a cell sets the selected kind, from which the
 * buttons, price, name, figure and card strip are refreshed. Opening draws five rewards and saves
 * them first, then plays the chest; an event in that animation brings out the covered cards, and
 * the claim button appears once five are turned. Cards enter the inventory at the draw, while
 * currency is recorded in the backup and paid at the claim. Two separate timers serve the plain
 * chest: one brings a free chest after an opening, the other spaces out the video chests.
 */
#include "economy/chests/treasure_page.h"

#include "data/cards/card_data.h"
#include "data/data_signals.h"
#include "data/economy/weights.h"
#include "data/game_data.h"
#include "data/quests/quest_controller.h"
#include "data/saved_record.h"
#include "data/timers/count_down_controller.h"
#include "economy/chests/earned_card.h"
#include "economy/chests/show_treasure_reward.h"
#include "economy/vip/price_shower.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/widget_tweens.h"
#include "platform/ads/ads_modify.h"
#include "platform/sound/sound_controller.h"
#include "ui/messages/badges.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

// These name values in the player's saved record, so renaming one would make its stored value read
// as the default.
constexpr const char* OpenedFreeKey = "OpenedFreeKey";
constexpr const char* BadFreeDayKey = "TreasureBadFreeDay";
constexpr const char* BadFreeCountKey = "TreasureBadFreeCount";
constexpr const char* ChestFigure = "Skeletons/Interface/Chest";

// The page, in canvas units from its middle.
constexpr Vec2 ChestAt{0, 430};
constexpr float StripY = -95, CellsY = -375, ButtonsY = -665;
/// The frame's bevelled border.
constexpr float StripRim = 16;
constexpr Vec2 CellSize{300, 280}, ButtonSize{420, 150};
constexpr float CellPitch = 330;

// The opening: the chest stands high, and its five cards come to rest in two rows beneath.
constexpr Vec2 OpenChestAt{0, 560};
constexpr Vec2 CardSize{270, 380};
// Cards 270 wide at a pitch of 300 leave 30 between them, and rows 400 apart leave 20 between
// cards 380 high. The lower row ends at -480, above the flip hint, whose top is at -500.
constexpr std::array<Vec2, TreasurePage::RewardCount> CardPlaces{Vec2{-300, 110}, Vec2{0, 110}, Vec2{300, 110},
                                                                 Vec2{-150, -290}, Vec2{150, -290}};
// The fifth card sets off at 0.36 s and lands at 0.81 s.
constexpr float CardFlySeconds = 0.45f, CardStagger = 0.09f;

SpriteRef Art(std::string_view name) {
    return Theme::Picture(fmt::format("interface/chests/{}", name));
}

const TreasureInfor& Chest(TreasureType type) {
    return TreasureData::Instance()->lsTreasureInfor.at(std::size_t(type));
}

// A reference into the live inventory: Open and GetReward write the count and the waiting time
// through it, and nothing is stored until the inventory is saved.
PlayerTreasure& Held(TreasureType type) {
    return GameData::Instance().Inventory.Treasures.at(std::size_t(type));
}

} // namespace

TreasureCell::TreasureCell(TreasurePage& page, TreasureType id, ButtonAnimation& button, Label& txtTime,
                           Label& txtNumber, Image& icon)
    : page(&page), _id(id), button(&button), txtTime(&txtTime), txtNumber(&txtNumber), icon(&icon) {}

void TreasureCell::Wake() {
    button->OnClick.Add(this, &TreasureCell::Selected);
    CheckFreeBox();
}

void TreasureCell::OnEnable() {
    ShowNumber(Held(_id).num);
}

// The selected kind is set first, because ChangeBoxName reads it and the timers' handlers go by
// it. The remaining calls bring the parts of the page into line with it.
void TreasureCell::Selected() {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    TreasurePage& owner = *page;
    owner.selectedType = _id;
    owner.CheckOpen(_id);
    owner.SetSelectedFrame(Object());
    owner.ChangeIcon(int(_id));
    owner.GetPrice(_id);
    owner.ChangeBoxName();
}

// Ties the plain chest's cell to the free timer; other kinds have none. IsOpenedFree is 1 while an
// opening's timer has yet to pay its chest, and 0 when the next opening may start one.
void TreasureCell::CheckFreeBox() {
    if (_id != TreasureType::Bad)
        return;
    LocalCountDown& timer = *CountDownController::Instance().CountDownBox;
    // Methods of the cell, so that however often this runs the timer has one of each, and none outlives the cell.
    FollowFreeTimer();
    timer.OnComplete.Add(this, &TreasureCell::OnFreeComplete);
    const Inventory& inventory = GameData::Instance().Inventory;
    if (inventory.firstTimeOpenBox == 0 || page->IsOpenedFree == 0)
        txtTime->SetText("免费");
    // The wait ended while no handler was listening, so the chest it owes is added here.
    // GetFreeBox then sets IsOpenedFree to 0, which keeps OnFreeComplete from adding it a second
    // time.
    if (timer.Done() && page->IsOpenedFree == 1 && inventory.firstTimeOpenBox != 0) {
        Log::Info("Get treasure when turn off device");
        page->AddBox(TreasureType::Bad, 1);
        page->GetFreeBox(*txtTime);
    }
    Log::Info("IS load done: {}", timer.Done());
}

void TreasureCell::FollowFreeTimer() {
    CountDownController::Instance().CountDownBox->OnTick.Add(this, &TreasureCell::OnFreeTick);
}

// Without the test a tick could write a time over the word for free, which stands while no wait is
// running.
void TreasureCell::OnFreeTick() {
    if (page->IsOpenedFree == 1)
        txtTime->SetText(CountDownController::Instance().CountDownBox->GetTime());
}

void TreasureCell::OnFreeComplete() {
    // Only the timer that an opening started brings a chest.
    if (page->IsOpenedFree != 1)
        return;
    Log::Info("Get treasure when turn on device");
    page->AddBox(TreasureType::Bad, 1);
    page->GetFreeBox(*txtTime);
}

// A count still scrambling is stopped first, or two tweens would write to the same label. The
// callback holds a handle and tests it, since the label may be gone before the half second is
// over. A negative count shows as 0, and the icon is grey at 0 or less.
void TreasureCell::ShowNumber(int num) {
    Label& text = *txtNumber;
    Tween::KillAll(text);
    Tween::Scramble(text, std::to_string(std::max(num, 0)), 0.5f, [label = txtNumber](const std::string& shown) {
        if (label)
            label->SetText(shown);
    });
    icon->Greyscale = num <= 0;
}

OpenTreasureEvent::OpenTreasureEvent(TreasurePage& page, ::Skeleton& animation, std::string eventOpen)
    : page(&page), animation(&animation), _eventOpen(std::move(eventOpen)) {}

void OpenTreasureEvent::OnEnable() {
    StartRoutine(Attach());
}

// The handlers go on one frame after the component is enabled, so what the figure raises before
// then is not heard.
Routine OpenTreasureEvent::Attach() {
    co_await NextFrame();
    animation->OnEvent.Add(this, &OpenTreasureEvent::HandleEvent);
    animation->OnComplete.Add(this, &OpenTreasureEvent::AnimationState_Complete);
}

void OpenTreasureEvent::OnDisable() {
    // The figure may already have been destroyed, and then there is nothing to detach from.
    if (!animation)
        return;
    animation->OnEvent.Remove(this, &OpenTreasureEvent::HandleEvent);
    animation->OnComplete.Remove(this, &OpenTreasureEvent::AnimationState_Complete);
}

// Acts once for each arming, which Open does. The same event from a repeated or looping animation
// would otherwise bring the cards out again.
void OpenTreasureEvent::HandleEvent(const std::string& name) {
    if (name != _eventOpen || !armed)
        return;
    armed = false;
    page->OnChestOpened();
}

// Idle and opened loops complete too, so the name is tested: the end of the opening alone lifts
// the click lock.
void OpenTreasureEvent::AnimationState_Complete(const std::string& name, int /*track*/) {
    if (name == TreasurePage::OpenAnim)
        page->OnOpenAnimEnded();
}

// Takes the weights as consecutive stretches and finds the one in which the draw falls. With
// weights 50, 30, 20 a draw of 60 fails the first, becomes 10 and falls under 30, so the result is
// 1. When the weights are used up the result is the table's size, which is not a valid row.
int TreasurePage::GetItemIndex(std::span<const float> rate) {
    float draw = float(Random::Range(0, 99));
    for (int i = 0; i < int(rate.size()); ++i) {
        if (draw < rate[std::size_t(i)])
            return i;
        draw -= rate[std::size_t(i)];
    }
    return int(rate.size());
}

// The same walk for whole weights, used for the kinds of card; GetCard tests for the result past
// the end.
int TreasurePage::GetItemIndex(std::span<const int> rate) {
    int draw = Random::Range(0, 100);
    for (int i = 0; i < int(rate.size()); ++i) {
        if (draw < rate[std::size_t(i)])
            return i;
        draw -= rate[std::size_t(i)];
    }
    return int(rate.size());
}

void TreasurePage::Build() {
    // It opens over the home page, which stays shown under it.
    AddSkin(Object(), "Backdrop", Place::Fill(), "page_backdrop");
    _btnBack = AddHeader(Object(), "宝箱");
    coinEarn = DataConfig::Instance().CoinSprite;
    gemEarn = DataConfig::Instance().GemSprite;
    fuelEarn = DataConfig::Instance().FuelSprite;
    BuildChest(Object());
    BuildCells(Object());
    BuildButtons(Object());
    BuildOpenedPanel();
    FadeIn();
    // Place and scale are set outright and not by the tweens, so a card whose turn comes late
    // already waits, small, at the chest and not at its final place.
    Ani->Add("EarnedCardShow", [this](Sequence show) {
        for (int i = 0; i < RewardCount; ++i) {
            SceneObject& card = arrEarnedCard[std::size_t(i)]->Object();
            RectTransform& rect = card.Get<RectTransform>();
            rect.SetAnchoredPosition(OpenChestAt - Vec2{0, 60});
            card.SetLocalScale(0.15f);
            const float at = float(i) * CardStagger;
            show.Insert(at,
                        WidgetTween::AnchorPos(rect, CardPlaces[std::size_t(i)], CardFlySeconds).Ease(Ease::OutBack));
            show.Insert(at, Tween::Scale(card, 1, CardFlySeconds).Ease(Ease::OutBack));
        }
    });

    CountDownBox = CountDownController::Instance().CountDownBox;
    CountDownFreeTreasureBad = CountDownController::Instance().CountDownFreeTreasureBad;
    // Remembers across sessions whether an opening's free timer is still owed a chest.
    IsOpenedFree = Saved::ReadInt(OpenedFreeKey, 0);
}

void TreasurePage::BuildChest(SceneObject& page) {
    SceneObject& stage = AddRect(page, "Stage", Place::Centered({760, 600}, ChestAt)).Object();
    Image& rays = AddPicture(stage, "Rays", Place::Centered({640, 640}, {0, 10}), Theme::Skin("rays"));
    rays.Tint = Color::Hex(0x6fd8ff, 0.35f);
    rays.Additive = true;
    Tween::Spin(rays.Object(), -360, 40).Ease(Ease::Linear).Relative().Loops(Forever);
    AddPicture(stage, "Pedestal", Place::Centered({640, 183}, {0, -185}), Art("pedestal"));
    iconAnim = AddWorldSpace(stage, "Chest", {0, -40}, 1.25f).Add<::Skeleton>(ChestFigure, IdleAnim);
    iconAnim->RealTime = true;
    txtName = AddText(page, "ChestName", Place::Centered({700, 90}, ChestAt - Vec2{0, 330}), {}, Theme::Title);

    AddText(page, "RewardsTitle", Place::Centered({700, 50}, {0, StripY + 110}), "可能获得", Theme::Caption);
    // The well is 160 high and the rim takes 16 from either side, which leaves 128 for icons 125
    // high.
    SceneObject& strip = AddSkin(page, "Rewards", Place::Centered({1000, 160}, {0, StripY}), "well").Object();
    // Within the rim, so that an icon that leaves an end goes under the frame, and the frame stays whole.
    SceneObject& window = AddRect(strip, "Window", Place::Fill(Padding::All(StripRim))).Object();
    window.Add<Mask>();
    // One icon for each pairing of kind and star. The strip hides those that a chest does not
    // need.
    constexpr int MostCards = CardKindCount * CardStarCount;
    rewards = AddWidget<ShowTreasureReward>(window, "Strip", Place::Fill(), MostCards);
}

void TreasurePage::BuildCells(SceneObject& page) {
    SceneObject& row = AddRect(page, "Cells", Place::Centered({1000, CellSize.y}, {0, CellsY})).Object();
    selectedFrame = AddSkin(row, "Selected", Place::Centered(CellSize + Vec2{36, 36}), "focus_frame").Object();
    // The frame is larger than the cell and moves into it, so it has to let taps through to the
    // cell's button.
    selectedFrame->Get<Image>().BlocksPointer = false;
    for (int i = 0; i < TreasureCount; ++i) {
        const auto type = TreasureType(i);
        // The offset of one cell puts the first three at -330, 0 and 330, which centres a row of
        // three; their 960 units fit in the 1000 of the row.
        SceneObject& cell =
            AddRect(row, fmt::format("TreasureCell{}", i), Place::Centered(CellSize, {float(i - 1) * CellPitch, 0}))
                .Object();
        ButtonAnimation& button = AddTapArea(cell, "btnTreasure", Place::Fill());
        AddSkin(button.Object(), "Plate", Place::Fill(), "plate").BlocksPointer = false;
        Image& icon = AddPicture(button.Object(), "Icon", Place::Centered({190, 190}, {0, 30}),
                                 Theme::Icon(fmt::format("chest_{}", i)));
        Label& time =
            AddText(button.Object(), "txtTime", Place::AlongBottom(56, 16, 22), {}, Theme::Plain(34, Theme::Gold));
        SceneObject& count =
            AddSkin(cell, "Count", Place::At(Anchor::TopRight, {110, 64}, {-36, -30}), "pill").Object();
        count.Get<Image>().BlocksPointer = false;
        Label& number = AddText(count, "txtNumber", Place::Fill({.left = 10, .right = 10}), "0", Theme::Headline(40));
        arrCell[std::size_t(i)] = cell.Add<TreasureCell>(*this, type, button, time, number, icon);
    }
    SetSelectedFrame(arrCell[0]->Object());
}

void TreasurePage::BuildButtons(SceneObject& page) {
    btnOpen = AddButton(page, "OpenBox", Place::Centered(ButtonSize, {-230, ButtonsY}), "打开", "button_gold");
    btnBuy = AddButton(page, "BuyMore", Place::Centered(ButtonSize, {230, ButtonsY}), "", "button_blue",
                       DataConfig::Instance().GemSprite);
    // The button is made with an empty caption, which GetPrice fills for the selected chest.
    txtPrice = btnBuy->Object().FindChild("Text")->Get<Label>();
    // Stands in the same place as the buy button, so CheckOpen has to show one and hide the other.
    btnWatch = AddButton(page, "WatchVideo", Place::Centered(ButtonSize, {230, ButtonsY}), "免费领取", "button_green",
                         DataConfig::Instance().AdsSprite);
    watchHint = AddText(page, "WatchHint", Place::Centered({420, 44}, {230, ButtonsY - 105}), {}, Theme::Hint);
    OnTap(*btnOpen, [this] { Open(); });
    OnTap(*btnBuy, [this] { BuyMore(); });
    OnTap(*btnWatch, [this] { OnWatchClicked(); });
}

void TreasurePage::BuildOpenedPanel() {
    // Over the bars too, which must not lead away before the claim.
    openedPanel = AddRect(*UIManager::Instance->Popups, "OpenedPanel", Place::Fill()).Object();
    SceneObject& panel = *openedPanel;
    panel.Add<Image>(Color::Hex(0x02040f, 0.93f));

    openingEffect = AddPicture(panel, "OpeningGlow", Place::Centered({620, 620}, OpenChestAt), Art("glow")).Object();
    openingEffect->Get<Image>().Additive = true;
    Tween::Scale(*openingEffect, 1.15f, 0.5f).Ease(Ease::InOutSine).Loops(Forever, Loop::Yoyo);

    openedEffect = AddRect(panel, "OpenedEffect", Place::Centered({900, 900}, OpenChestAt)).Object();
    Image& rays = AddPicture(*openedEffect, "Rays", Place::Fill(), Theme::Skin("rays"));
    rays.Tint = Color::Hex(0xffd66b, 0.75f);
    rays.Additive = true;
    Tween::Spin(rays.Object(), -360, 24).Ease(Ease::Linear).Relative().Loops(Forever);
    burst = AddWorldSpace(*openedEffect, "Burst").Add<ParticleSystem>("Particles/ChestBurst");
    // The burst is played by OnChestOpened, not by the activation of its parent.
    burst->PlayOnEnable = false;
    openedEffect->SetActive(false);

    openAnim = AddWorldSpace(panel, "Chest", OpenChestAt - Vec2{0, 60}, 1.1f).Add<::Skeleton>(ChestFigure, IdleAnim);
    openAnim->RealTime = true;
    openEvent = openAnim->Object().Add<OpenTreasureEvent>(*this, *openAnim, EventOpen);

    cardSet = AddRect(panel, "EarnedCards", Place::Fill()).Object();
    for (int i = 0; i < RewardCount; ++i) {
        EarnedCard& card = AddEarnedCard(*cardSet, fmt::format("Card{}", i),
                                         Place::Centered(CardSize, CardPlaces[std::size_t(i)]), false);
        // OnCardTurned counts these signals, so a card must be connected once: a second connection
        // would bring the claim button too early.
        card.OnFlipped.Add(this, &TreasurePage::OnCardTurned);
        arrEarnedCard[std::size_t(i)] = card;
    }
    cardSet->SetActive(false);
    // Just under the cards, clear of the page's own buttons beneath the shade.
    flipHint = AddText(*cardSet, "FlipHint", Place::Centered({700, 60}, {0, -530}), "点击卡牌翻开", Theme::Hint);
    btnClaim = AddButton(panel, "btnClaim", Place::At(Anchor::Bottom, {460, 150}, {0, 220}), "领取", "button_gold");
    OnTap(*btnClaim, [this] { Claim(); });
    btnClaim->Object().SetActive(false);
    // Hidden last, when its children exist; Open shows it and Claim hides it again.
    panel.SetActive(false);
}

void TreasurePage::Wake() {
    PageBase::Wake();
    CheckOpen(TreasureType::Bad);
    GetPrice(TreasureType::Bad);
    ChangeBoxName();
}

// The day may have changed or the video timer run out while the page was hidden, so the buttons
// are worked out again.
void TreasurePage::OnEnable() {
    PageBase::OnEnable();
    CheckOpen(selectedType);
}

void TreasurePage::ShowPage() {
    PageBase::ShowPage();
    if (rewards)
        rewards->ResetPoint();
}

void TreasurePage::HideToBackToPrePage() {
    // The drawn rewards wait for their claim.
    if (IsOpening())
        return;
    PageBase::HideToBackToPrePage();
    CheckShowNotifi();
}

void TreasurePage::FinishAnim() {
    PageBase::FinishAnim();
    TutorialController::Instance().ShowTutorial(TutorialKey::OpenBox);
}

// The badge is on while at least one kind has a chest left.
void TreasurePage::CheckShowNotifi() const {
    if (!IngameNotifiController::Instance)
        return;
    const auto& held = GameData::Instance().Inventory.Treasures;
    IngameNotifiController::Instance->SetActiveNotifi(
        NotifiKey::Treasure, std::ranges::any_of(held, [](const PlayerTreasure& chest) { return chest.num > 0; }));
}

// The way in for bought, timed and video chests. The count is raised before CheckOpen and
// ShowNumber read it, and saved at the end.
void TreasurePage::AddBox(TreasureType type, int num) {
    Inventory& inventory = GameData::Instance().Inventory;
    inventory.AddTreasure(int(type), num);
    // A free chest may come while another kind is selected, whose buttons stay.
    CheckOpen(selectedType);
    Cell(type).ShowNumber(Held(type).num);
    inventory.SaveData();
}

// Closes the free timer's cycle: the cell stops following the ticks, so that they no longer write
// over the label, and the next opening of a plain chest may start the timer again. The completion
// handler stays connected and is held back by IsOpenedFree.
void TreasurePage::GetFreeBox(Label& txtTime) {
    IsOpenedFree = 0;
    CountDownBox->OnTick.RemoveAll(&Cell(TreasureType::Bad));
    txtTime.SetText("免费");
    SaveOpenedFree();
}

void TreasurePage::SaveOpenedFree() const {
    Saved::WriteInt(OpenedFreeKey, IsOpenedFree);
}

// Sets the buttons for one kind of chest. The open button only changes its look here; the refusal
// of an empty count is in Open. Buying is the starting state, and the plain chest gets the video
// button instead while the day still has some left.
void TreasurePage::CheckOpen(TreasureType type) {
    btnOpen->BtnSkin()->Sprite =
        Held(type).num > 0 ? DataConfig::Instance().BtnActiveYellow : DataConfig::Instance().BtnDeactiveGray;
    btnBuy->Object().SetActive(true);
    btnWatch->Object().SetActive(false);
    watchHint->Object().SetActive(false);

    const int today = Calendar::Today().DayOfYear();
    // The first check on another day refills the count. It stands before the test of the count
    // below, or yesterday's zero would still hide the video button.
    if (Saved::ReadInt(BadFreeDayKey, 0) != today) {
        Saved::WriteInt(BadFreeDayKey, today);
        Saved::WriteInt(BadFreeCountKey, FreeVideoChests);
    }
    if (type != TreasureType::Bad || Saved::ReadInt(BadFreeCountKey, 0) <= 0)
        return;

    btnBuy->Object().SetActive(false);
    btnWatch->Object().SetActive(true);
    watchHint->Object().SetActive(true);
    watchHint->SetText(fmt::format("今日剩余 {} 次", Saved::ReadInt(BadFreeCountKey, 0)));
    // Videos left in the day are not enough: the wait since the last one must be over as well.
    // Until then the button is grey and shows the time.
    const bool done = CountDownFreeTreasureBad->Done();
    btnWatch->SetInteractable(done);
    btnWatch->SetGrey(!done);
    if (done) {
        btnWatch->SetText("免费领取");
        return;
    }
    // Writes the time at once, so that the button does not keep its former caption until the next
    // tick.
    OnWatchTick();
    // This runs at many refreshes, and as with the cell's handlers, adding the same method again
    // must not make it run twice.
    CountDownFreeTreasureBad->OnTick.Add(this, &TreasurePage::OnWatchTick);
    CountDownFreeTreasureBad->OnComplete.Add(this, &TreasurePage::OnWatchTimerDone);
}

void TreasurePage::OnWatchTick() {
    // The handler stays connected when another chest is picked, hence the test of the selected
    // kind.
    if (selectedType == TreasureType::Bad && !CountDownFreeTreasureBad->Done())
        btnWatch->SetText(CountDownFreeTreasureBad->GetTime());
}

// For the chest that is selected when the wait ends, which need not be the plain one.
void TreasurePage::OnWatchTimerDone() {
    CheckOpen(selectedType);
}

void TreasurePage::GetPrice(TreasureType type) {
    txtPrice->SetText(PriceShower::ShowPrice(Chest(type).price, true));
}

void TreasurePage::ChangeBoxName() {
    txtName->SetText(Chest(selectedType).name);
}

// Skins are named from 1, so kind 0 wears skin "1". The figure in the opening panel is changed as
// well, so that the chest that opens is the one that was picked.
void TreasurePage::ChangeIcon(int skinId) {
    const std::string skin = std::to_string(skinId + 1);
    for (const Handle<::Skeleton>& figure : {iconAnim, openAnim}) {
        figure->SetSkin(skin);
        figure->SetToSetupPose();
        figure->PlayLoop(0, IdleAnim);
    }
    rewards->GetReward(skinId);
}

void TreasurePage::SetSelectedFrame(SceneObject& parent) {
    SceneObject& frame = *selectedFrame;
    // One frame serves the whole row by moving between cells. It goes in as the first child, ahead
    // of the button and count, and its place is set after the move because it is relative to the
    // new parent.
    frame.SetParent(&parent);
    frame.SetSiblingIndex(0);
    frame.Get<RectTransform>().SetAnchoredPosition({0, 12});
}

void TreasurePage::BuyMore() {
    if (UIManager::IsLockClick)
        return;
    const int price = Chest(selectedType).price;
    // The gems are taken before the chest is added, and a refusal leaves with nothing changed but
    // the announcement.
    if (!GameData::Instance().PlayerInfo.UseGem(price, ChangeCurrencyArea::TreasurePage, true)) {
        UIManager::Instance->Announce->StartAnnounce("钻石不足", TypeReward::Gem, true);
        return;
    }
    AddBox(selectedType, 1);
}

void TreasurePage::OnWatchClicked() {
    AdsModify::ShowRewardVideo(VideoPlacement::FreeChest, {this, &TreasurePage::OnVideoWatched});
}

// The order matters: AddBox refreshes the buttons, so the timer must be running and the count
// lowered by then. With 3 left, the hint then reads 2 and the button shows the wait.
void TreasurePage::OnVideoWatched() {
    CountDownFreeTreasureBad->StartCountDown(true);
    Saved::WriteInt(BadFreeCountKey, Saved::ReadInt(BadFreeCountKey, 0) - 1);
    AddBox(TreasureType::Bad, 1);
}

// Draws and saves the rewards before anything is shown; the animation merely reveals them. The
// kind is held in a local and used throughout.
void TreasurePage::Open() {
    const TreasureType kind = selectedType;
    PlayerTreasure& held = Held(kind);
    if (held.num <= 0 || UIManager::IsLockClick)
        return;
    // Holds off further openings, purchases and changes of chest until OnOpenAnimEnded.
    UIManager::IsLockClick = true;
    QuestController& quests = QuestController::Instance();
    quests.AddAchievementProgress(QuestType::OpenBox, int(kind), 1, true);
    quests.AddMissionProgress(QuestType::OpenBox, -1, 1, true);

    const TreasureInfor& chest = Chest(kind);
    // GetReward raises this flag and never lowers it, so it has to start each opening at false.
    _isGetTarget = false;
    // A save from before the table changed may have waited longer than its rows: the last row is the nearest.
    const std::size_t row = std::size_t(std::clamp(held.time, 0, int(chest.lsRate.size()) - 1));
    // The row goes by how many openings have passed without the target, so the odds can differ
    // from one opening to the next. With 10 rows, a waiting time of 14 uses row 9. The row is
    // picked before GetReward can reset the time, and serves all five draws.
    const auto normal = chest.lsRate.at(row).ToArray();
    const auto target = chest.earnedTargetRate.ToArray();
    GetReward(int(kind), normal, target);

    held.num -= 1;
    // An opening without the target adds one to the wait. With it, GetReward has already set the
    // time to 0, and that must stand.
    if (!_isGetTarget)
        held.time += 1;
    CheckOpen(kind);
    Cell(kind).ShowNumber(held.num);
    GameData::Instance().SaveInventory();
    openedPanel->SetActive(true);
    openingEffect->SetActive(true);
    openAnim->SetToSetupPose();
    openAnim->PlayOnce(0, OpenAnim);
    // Looped after the opening, so the chest stays open until Claim returns it to idle.
    openAnim->Queue(0, OpenedAnim, true);
    openEvent->Arm();

    // Only when no wait is running: a second plain chest opened meanwhile does not restart the
    // timer.
    if (kind == TreasureType::Bad && IsOpenedFree == 0)
        StartFreeTimer();
}

void TreasurePage::StartFreeTimer() {
    GameData::Instance().Inventory.FirstTimeOpenBox();
    // Set before the timer starts, because the tick handler writes the time only while this is 1.
    IsOpenedFree = 1;
    SaveOpenedFree();
    TreasureCell& cell = Cell(TreasureType::Bad);
    cell.TxtTime().SetText("");
    CountDownBox->StartCountDown(true);
    // GetFreeBox took the cell off the ticks at the end of the last wait, so it has to be put back
    // for this one.
    cell.FollowFreeTimer();
}

// Fills the five slots one by one. The normal odds hold until the target card is due or has come;
// after that the remaining slots use the other table.
void TreasurePage::GetReward(int selected, std::span<const float> normalRate, std::span<const float> earnedTargetRate) {
    const TreasureInfor& chest = Chest(TreasureType(selected));
    PlayerTreasure& held = Held(TreasureType(selected));
    BackupData& backup = GameData::Instance().BackupData;
    for (int index = 0; index < RewardCount; ++index) {
        int k = GetItemIndex(normalRate);
        // The wait is over on the opening that completes it. With a limit of 10 and a time of 9,
        // the first slot is given the target whatever was drawn, and the time becomes 0.
        if (_isGetTarget || held.time >= chest.timeToGetTarget - 1) {
            // Zero here means that the target has already been given in this opening, or that the
            // limit is so low that no wait is needed. Such a slot is not forced but drawn again
            // from the second table.
            if (held.time != 0) {
                GetCard(int(chest.target), index);
                held.time = 0;
                _isGetTarget = true;
                continue;
            }
            k = GetItemIndex(earnedTargetRate);
        }
        // Card grades come first in the order of rewards and currencies after them, so comparisons
        // tell the groups apart. Changing the order of TreasureReward would break this and the use
        // of k as a row of the card tables.
        if (k <= int(TreasureReward::LegendCard)) {
            if (k == int(chest.target)) {
                _isGetTarget = true;
                GetCard(int(chest.target), index);
                // A target drawn by luck also ends the wait, so the count towards the next one
                // starts over.
                held.time = 0;
            } else {
                GetCard(k, index);
            }
        } else if (k <= int(TreasureReward::Fuel)) {
            const auto kind = TreasureReward(k);
            const int amount = kind == TreasureReward::Coin  ? chest.CoinEarned()
                               : kind == TreasureReward::Gem ? chest.GemEarned()
                                                             : chest.FuelEarned();
            const SpriteRef& icon = kind == TreasureReward::Coin  ? coinEarn
                                    : kind == TreasureReward::Gem ? gemEarn
                                                                  : fuelEarn;
            ShowItem(index, kind, amount, icon);
            // Currencies are numbered from 0 here, with coins first. The amount is recorded and
            // not paid: Claim does that.
            backup.GetCurrency(k - int(TreasureReward::Coin), amount);
        }
    }
    GameData::Instance().SaveInventory();
    backup.SaveData();
}

// Draws the kind of card by the weights of its grade, shows it in the slot and adds it to the
// inventory. The caller saves after the five draws.
void TreasurePage::GetCard(int rewardIndex, int index) {
    const auto catalogue = CardData::Instance();
    const auto weights = TreasureData::Instance()->lsCardRate.at(std::size_t(rewardIndex)).ToArray();
    int kind = GetItemIndex(std::span<const int>(weights));
    // The table's weights make 100, so this is only for one that does not: the likeliest kind stands in.
    if (kind >= int(weights.size()))
        kind = int(std::ranges::max_element(weights) - weights.begin());
    // The index counts grades from 0 and the stars from 1: index 3 is a four-star card in frame 3.
    const auto star = StarType(rewardIndex + 1);
    const PlayerCard card = catalogue->NewPlayerCard(CardType(kind), star);
    // The catalogue has no such card, so nothing is added to the inventory or to the achievement.
    if (card.Index < 0) {
        Log::Error("There is no card of kind {} with {} stars to give", kind, rewardIndex + 1);
        return;
    }
    const auto infor = catalogue->GetInfo(card, -1);
    ShowCardInfor(index, infor->NameShow(), infor->Info(), Theme::Picture(infor->IconShow()),
                  DataConfig::Instance().BoundCards.at(std::size_t(rewardIndex)));
    GameData::Instance().Inventory.AddCard(card);
    QuestController::Instance().AddAchievementProgress(QuestType::CountCard, rewardIndex, 1, true);
}

void TreasurePage::ShowCardInfor(int index, const std::string& name, const std::string& effect, SpriteRef icon,
                                 SpriteRef frame) {
    EarnedCard& slot = Slot(index);
    slot.txtName().SetText(name);
    slot.txtEffect().SetText(effect);
    slot.icon().Sprite = std::move(icon);
    slot.frame().Sprite = std::move(frame);
    // The slots are reused, and a currency in the last opening will have hidden the level mark.
    slot.level().SetActive(true);
    slot.SetCurrency(TreasureReward::None);
}

// The currency counterpart of ShowCardInfor: it takes the lowest grade's frame, so the card lands
// with the small bounce, and hides the level mark.
void TreasurePage::ShowItem(int index, TreasureReward kind, int number, SpriteRef icon) {
    const char* name = kind == TreasureReward::Coin   ? "金币"
                       : kind == TreasureReward::Gem  ? "钻石"
                       : kind == TreasureReward::Fuel ? "燃料"
                                                      : "";
    EarnedCard& slot = Slot(index);
    slot.txtName().SetText(name);
    slot.txtEffect().SetText(fmt::format("{}: + {}", name, number));
    slot.icon().Sprite = std::move(icon);
    slot.frame().Sprite = DataConfig::Instance().BoundCards.front();
    slot.level().SetActive(false);
    slot.SetCurrency(kind);
}

void TreasurePage::PlayAniShowCard() {
    // Activated before the show plays: OnEnable sets a card to full scale, and the show must then
    // start it from 0.15.
    cardSet->SetActive(true);
    flipHint->Object().SetActive(true);
    Ani->Play("EarnedCardShow");
}

// Called from the figure's own event, so the sound, burst and cards keep time with the lid and not
// with a fixed delay.
void TreasurePage::OnChestOpened() {
    SoundController::PlaySoundEffect(SoundController::Instance->OpenBox.Clip, 1);
    openedEffect->SetActive(true);
    burst->Play();
    PlayAniShowCard();
}

// The lock is lifted at the end of the animation, which is separate from the event that brought
// out the cards.
void TreasurePage::OnOpenAnimEnded() {
    openingEffect->SetActive(false);
    UIManager::IsLockClick = false;
}

void TreasurePage::OnCardTurned() {
    // Counts turns, not slots, so the cards may be turned in whatever order the player likes.
    if (++countCard < RewardCount)
        return;
    btnClaim->Object().SetActive(true);
    flipHint->Object().SetActive(false);
}

void TreasurePage::Claim() {
    openingEffect->SetActive(true);
    // Pays the currency that GetReward recorded. The cards need nothing here, being in the
    // inventory since the draw.
    GameData::Instance().BackupData.AddCurrency();
    Ani->Play("Show");
    openedEffect->SetActive(false);
    openAnim->SetToSetupPose();
    openAnim->PlayLoop(0, IdleAnim);
    // Without this the next opening would count on from five and offer the claim at the first card
    // turned.
    countCard = 0;
    openedPanel->SetActive(false);
    btnClaim->Object().SetActive(false);
    cardSet->SetActive(false);
    // Covered again after the set is hidden, so the faces of the next opening are not seen early
    // and no light starts on a hidden card.
    for (const Handle<EarnedCard>& card : arrEarnedCard)
        card->ShowBackSide();
    // Raised once for the whole opening, so listeners learn of the new cards at the claim and not
    // while they lie covered.
    DataSignals::OnCardsChanged->Raise();
}
