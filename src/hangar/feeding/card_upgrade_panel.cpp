/*
 * Feeds chosen cards to a main card for gold and plays the result. A change of the main card or of
 * _ingredientItems goes through UpdateUIUpgrade, which works out price and preview anew from the
 * inventory. ButtonUpgrade changes and saves the data in one go; AnimationUpgrade then replays the
 * rise from the old level, and EndAnimation puts the cells back and redraws from the saved record.
 * While `animating` is set, the chosen cards cannot change and a second upgrade is refused. A
 * shown card finds its record through Order, its inventory position, where -1 means the card held
 * in PlayerInfo.
 */
#include "hangar/feeding/card_upgrade_panel.h"

#include "data/data_signals.h"
#include "data/game_data.h"
#include "data/quests/quest_controller.h"
#include "economy/vip/price_shower.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"
#include "hangar/equipment/equipment_page.h"
#include "hangar/equipment/info_panels.h"
#include "hangar/equipment/item_show.h"
#include "hangar/feeding/card_feeding.h"
#include "platform/sound/sound_controller.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"
#include "ui/parts.h"

#include <algorithm>

namespace {

/// The upgrade button's caption while it can be pressed.
constexpr Color PreviewYellow = Color::Hex(0xffe066, 0.75f);
constexpr Vec2 MainCellSize{250, 250}, SlotSize{150, 150};
constexpr float SlotStep = 176, SlotsTop = -410, FlightSeconds = 1, PopSeconds = 0.3f;

/// A card in a slot is shown as itself, without the tick and shade that it has in the list.
std::shared_ptr<IItemShowable> Unticked(const IItemShowable& item) {
    // The tick is cleared on a copy, because the item itself is shared with the list and would
    // lose its tick there. Anything that is not a card gives null, which leaves the slot empty.
    const auto* card = dynamic_cast<const CardInfo*>(&item);
    if (!card)
        return nullptr;
    auto copy = std::make_shared<CardInfo>(*card);
    copy->IsSelected = false;
    return copy;
}

void Play(const char* clip) {
    if (const auto sound = Assets::Get<AudioClip>(clip))
        SoundController::PlaySoundEffect(sound, 1);
}

} // namespace

void CardUpgradePanel::OnAttach() {
    Widget::OnAttach();
    SceneObject& panel = Object();
    panel.Add<Image>(Theme::Skin("panel"));
    // Darkens the panel behind the cards while they fly.
    _backBackGround = AddWidget<Image>(panel, "Backdrop", Place::Fill(Padding::All(8)), Color::Hex(0x02040f, 0));
    BuildCard(panel);
    BuildSlots(panel);
    BuildPayment(panel);
}

void CardUpgradePanel::BuildCard(SceneObject& panel) {
    MainItem = AddItemShow(panel, "Main");
    // Turning about its middle, where the fed cards land.
    MainItem->RectTrans().SetPlace(Place::At(Anchor::TopLeft, MainCellSize, {56, -52}).WithPivot(Anchor::Center));
    Name = AddText(panel, "Name", Place::At(Anchor::TopLeft, {300, 60}, {31, -314}), "", Theme::Heading);

    SceneObject& levelRow = AddRect(panel, "LevelRow", Place::At(Anchor::TopLeft, {620, 80}, {370, -48})).Object();
    AddText(levelRow, "Caption", Place::At(Anchor::Left, {120, 60}), "等级", Theme::Plain(40, Theme::Mist));
    CurrentLevel =
        AddText(levelRow, "Level", Place::At(Anchor::Left, {110, 80}, {130, 0}), "", Theme::Headline(64, Theme::Gold));
    _nextArrow =
        AddPicture(levelRow, "Arrow", Place::At(Anchor::Left, {60, 60}, {262, 0}), Theme::Icon("next")).Object();
    NextLevel =
        AddText(levelRow, "Next", Place::At(Anchor::Left, {110, 80}, {340, 0}), "", Theme::Headline(64, Theme::Green));

    const TextStyle effect = Theme::Plain(36, White, TextAlign::Left);
    Description = AddText(panel, "Description", Place::At(Anchor::TopLeft, {280, 150}, {370, -140}), "", effect);
    _descriptionArrow =
        AddPicture(panel, "DescriptionArrow", Place::At(Anchor::TopLeft, {48, 48}, {650, -190}), Theme::Icon("next"))
            .Object();
    DescriptionNext = AddText(panel, "DescriptionNext", Place::At(Anchor::TopLeft, {300, 150}, {706, -140}), "",
                              Theme::Plain(36, Theme::Green, TextAlign::Left));

    SceneObject& bar = AddRect(panel, "Exp", Place::At(Anchor::TopLeft, {620, 96}, {370, -298})).Object();
    CurrentExpBar = &AddGauge(bar, "Bar", Place::AlongBottom(40), Theme::Ice);
    // Under the present experience, the share that the feeding adds.
    NextExpBar = &AddSkin(*CurrentExpBar->Object().Parent(), "Next", {}, "gauge_fill");
    NextExpBar->BlocksPointer = false;
    NextExpBar->Tint = PreviewYellow;
    // First among its siblings, so it is drawn beneath the present bar: with 50% held and 80%
    // predicted, only the stretch between them shows yellow.
    NextExpBar->Object().SetSiblingIndex(0);
    CurrentExp = AddText(bar, "Value", Place::AlongTop(50), "", Theme::Headline(40, White));
}

void CardUpgradePanel::BuildSlots(SceneObject& panel) {
    SceneObject& row =
        AddRect(panel, "Slots", Place::At(Anchor::Top, {SlotStep * SlotCount, SlotSize.y}, {0, SlotsTop})).Object();
    for (int i = 0; i < SlotCount; ++i) {
        // Centres the row about zero: five slots, for example, would stand at -352, -176, 0, 176
        // and 352.
        const Vec2 offset{(float(i) - float(SlotCount - 1) / 2) * SlotStep, 0};
        SceneObject& slot = AddSkin(row, fmt::format("Slot{}", i), Place::Centered(SlotSize, offset), "well").Object();
        AddPicture(slot, "Add", Place::Centered({84, 84}), Theme::Icon("add_slot"));
        ItemShow& cell = AddItemShow(slot, "Card");
        cell.RectTrans().SetPlace(Place::Fill());
        // Tapping a fed card again takes it back, as in the list.
        cell.SetShowData([this, i](const std::shared_ptr<IItemShowable>&) {
            if (animating || i >= std::ssize(_ingredientItems))
                return;
            // Slot i shows entry i of the chosen items, as UpdateUIUpgrade fills them in order.
            // The pointer is copied because AddItemToIngredient erases that entry, which would
            // leave a reference into the vector pointing at the wrong item or past the end. Its
            // result, false here, takes the tick off the list's item, and the grid is redrawn to
            // show that.
            const std::shared_ptr<IItemShowable> listed = _ingredientItems[std::size_t(i)];
            listed->IsSelected = AddItemToIngredient(listed);
            page->Grid().UpdateAllItem();
        });
        IngredienItemShows[std::size_t(i)] = cell;
    }
    // The effects hang beside the main card and not under the slots, so they stay visible when a
    // landed card's cell is switched off.
    for (int i = 0; i < SlotCount; ++i)
        _efx[std::size_t(i)] = AddWorldSpace(*MainItem->Object().Parent(), fmt::format("Efx{}", i))
                                   .Add<ParticleSystem>("Particles/HangarUpgrade");
    _riseEfx = AddWorldSpace(*MainItem->Object().Parent(), "RiseEfx").Add<ParticleSystem>("Particles/HangarUpgrade");
    // AnimationUpgrade and RiseLevel switch an effect on and then call Play themselves, at the
    // moment it is due.
    for (Handle<ParticleSystem> efx : _efx)
        efx->PlayOnEnable = false;
    _riseEfx->PlayOnEnable = false;
}

void CardUpgradePanel::BuildPayment(SceneObject& panel) {
    SceneObject& price = AddSkin(panel, "Price", Place::At(Anchor::BottomLeft, {330, 96}, {60, 40}), "pill").Object();
    AddPicture(price, "Icon", Place::At(Anchor::Left, {64, 64}, {18, 0}), Theme::Icon("coin"));
    Cost =
        AddText(price, "Cost", Place::Fill({90, 0, 24, 0}), "", Theme::Headline(44, DataConfig::Instance().DolarColor));
    _btaUpgradeCard =
        AddButton(panel, "Upgrade", Place::At(Anchor::BottomRight, {380, 124}, {-60, 26}), "升级", "button_gold");
    page->OnTapped(*_btaUpgradeCard, [this] { ButtonUpgrade(); });
}

// Starts with empty slots, whatever was chosen when the panel was last hidden. The effects are
// switched off here because EndAnimation leaves them active.
void CardUpgradePanel::OnEnable() {
    _ingredientItems.clear();
    _costToUpgrade = 0;
    for (const Handle<ItemShow>& slot : IngredienItemShows)
        slot->SetData(nullptr);
    SetCardUpgradeLook(*_btaUpgradeCard, false);
    for (Handle<ParticleSystem> efx : _efx)
        efx->Object().SetActive(false);
    _riseEfx->Object().SetActive(false);
}

// Ending the show here also clears UIManager::IsLockClick, which ButtonUpgrade set and which would
// otherwise wait for the end of the bar animation.
void CardUpgradePanel::OnDisable() {
    // The cards were paid for and saved already: what is left of the show is only a look.
    if (animating)
        EndAnimation();
}

// Looks the record up anew at each call, since the pointer may lead into the inventory's vector
// and does not outlast a removal from it. Null when there is no main card or its position is
// outside the inventory.
PlayerCard* CardUpgradePanel::Owner() const {
    if (!mainCard)
        return nullptr;
    GameData& data = GameData::Instance();
    if (mainCard->Order == -1)
        return &data.PlayerInfo.Card();
    return HasIndex(data.Inventory.Cards, mainCard->Order) ? &data.Inventory.Cards[std::size_t(mainCard->Order)]
                                                           : nullptr;
}

// An item that is not a card, or null, leaves no main card, and UpdateUIUpgrade then hides the
// card's details. The upgrade table is dropped before the lookup, so that a card without a record
// cannot be measured against the table of the one before it.
void CardUpgradePanel::SetMainData(const std::shared_ptr<IItemShowable>& item) {
    mainCard = std::dynamic_pointer_cast<CardInfo>(item);
    if (mainCard)
        mainCard->IsSelected = false;
    MainItem->SetData(mainCard);
    _dataCardUpgrade.reset();
    if (const PlayerCard* owner = Owner()) {
        _dataCardUpgrade = CardData::Instance()->GetDataCardUpgrade(owner->Index);
        CurrentLevel->SetText(mainCard->LevelShow());
        SetCardUpgradeLook(*_btaUpgradeCard, owner->Level >= CardFeeding::TopLevel);
    }
    UpdateUIUpgrade();
}

// Works as a toggle and returns whether the item is ticked afterwards, for the caller to store in
// IsSelected. During the show it returns the present tick, so that storing the answer changes
// nothing.
bool CardUpgradePanel::AddItemToIngredient(const std::shared_ptr<IItemShowable>& item) {
    if (animating || !item)
        return item && item->IsSelected;
    if (const auto chosen = std::ranges::find(_ingredientItems, item); chosen != _ingredientItems.end()) {
        _ingredientItems.erase(chosen);
        UpdateUIUpgrade();
        return false;
    }
    // Tested after the search above, so that a chosen card can still be taken out when the slots
    // are full.
    if (std::ssize(_ingredientItems) >= SlotCount)
        return false;
    _ingredientItems.push_back(item);
    UpdateUIUpgrade();
    return true;
}

void CardUpgradePanel::RemoveIngredient() {
    if (animating)
        return;
    _ingredientItems.clear();
    UpdateUIUpgrade();
}

// Refreshes _expMore and _costToUpgrade from the inventory as it is now. ButtonUpgrade calls it
// again just before paying, so that the charge and the experience come from the same sums.
void CardUpgradePanel::CalculateNextLevel() {
    std::vector<int> orders;
    for (const auto& item : _ingredientItems)
        if (const auto* card = dynamic_cast<const CardInfo*>(item.get()))
            orders.push_back(card->Order);
    const CardFeeding::Sums sums = CardFeeding::Ingredients(GameData::Instance().Inventory.Cards, orders);
    _expMore = sums.exp;
    _costToUpgrade = sums.cost;
    Cost->SetText(PriceShower::ShowPrice(_costToUpgrade, true));
}

// A preview across several levels goes beyond a full bar: a sum of 150% arrives as 1.5 and is
// shown as 1.
void CardUpgradePanel::SetBars(float current, float next) const {
    CurrentExpBar->FillAmount = std::clamp(current, 0.0f, 1.0f);
    NextExpBar->FillAmount = std::clamp(next, 0.0f, 1.0f);
}

void CardUpgradePanel::UpdateUIUpgrade() {
    // Has to come first, because the prediction below uses the _expMore that it sets.
    CalculateNextLevel();
    for (std::size_t i = 0; i < IngredienItemShows.size(); ++i)
        IngredienItemShows[i]->SetData(i < _ingredientItems.size() ? Unticked(*_ingredientItems[i]) : nullptr);
    const PlayerCard* owner = Owner();
    const bool hasCard = owner && _dataCardUpgrade;
    for (SceneObject* part : {&CurrentExp->Object(), CurrentExpBar->Object().Parent(), &Description->Object(),
                              CurrentLevel->Object().Parent()})
        part->SetActive(hasCard);
    Name->SetText(mainCard ? mainCard->NameShow() : "");
    if (!hasCard) {
        NextLevel->SetText("");
        DescriptionNext->SetText("");
        return;
    }
    const CardFeeding::Preview preview =
        CardFeeding::Predict(*_dataCardUpgrade, owner->Level, owner->CurrentExp, _expMore);
    SetBars(preview.percent / 100, preview.sum / 100);
    // Levels are stored from zero and shown from one, so level 0 reads as 1.
    CurrentLevel->SetText(std::to_string(owner->Level + 1));
    CurrentExp->SetText(CardFeeding::ExpText(preview, _expMore));
    Log::Info("Percent : {}", preview.percent);

    const bool rises = preview.level > owner->Level;
    NextLevel->SetText(rises ? std::to_string(preview.level + 1) : "");
    _nextArrow->SetActive(rises);
    Description->SetText(mainCard->GetShortInfo());
    const auto next = rises ? CardData::Instance()->GetInfo(owner->Index, preview.level, false) : nullptr;
    DescriptionNext->SetText(next ? next->GetBonusLevel() : "");
    _descriptionArrow->SetActive(next != nullptr);
}

// The checks come first and the payment is the last step that can refuse: once the gold is taken,
// the method runs through to the save without another return. The quests, the record and the
// inventory are then updated before the show starts.
void CardUpgradePanel::ButtonUpgrade() {
    if (animating || !mainCard || !_dataCardUpgrade)
        return;
    CalculateNextLevel();
    PlayerCard* owner = Owner();
    // Without cards, or with cards that the catalogue gives no experience for, nothing is charged.
    if (!owner || _expMore <= 0)
        return;
    GameData& data = GameData::Instance();
    if (!data.PlayerInfo.UseGold(_costToUpgrade, ChangeCurrencyArea::UpgradeCard, true, "")) {
        UIManager::Instance->Announce->StartAnnounce("金币不足", TypeReward::Coin, true);
        return;
    }
    UIManager::IsLockClick = true;
    animating = true;
    _costToUpgrade = 0;

    // Kept before SetData overwrites the level, because the show counts up from here.
    const int startLevel = owner->Level;
    const CardFeeding::Result result = CardFeeding::Feed(*_dataCardUpgrade, owner->Level, owner->CurrentExp, _expMore);
    QuestController& quests = QuestController::Instance();
    quests.AddAchievementProgress(QuestType::UpgradeCard, -1, result.level + 1, false);
    if (result.level == CardFeeding::TopLevel) {
        SetCardUpgradeLook(*_btaUpgradeCard, true);
        if (CardData::Instance()->GetStarType(owner->Index) == StarType::Legend)
            quests.AddAchievementProgress(QuestType::CountCardLvl, 4, 1, true);
    }
    quests.AddMissionProgress(QuestType::UpgradeCard, -1, 1, true);
    // The effect values follow the level, so the old ones stay when no level is gained or the card
    // is not in the catalogue.
    std::vector<float> values = owner->Numeral;
    if (result.rises > 0)
        if (const auto catalogue = CardData::Instance(); HasIndex(catalogue->Cards, owner->Index))
            values = catalogue->Cards[std::size_t(owner->Index)].GetEffect(result.level, true);
    owner->SetData(result.currentExp, result.level, values);
    // A copy, because RemoveCard below shifts the vector that `owner` may point into, and the
    // pointer could then lead to another card.
    const PlayerCard fed = *owner;

    // The fed cards leave the inventory; the card's own place moves up past those that were before it.
    std::vector<int> orders;
    for (const auto& item : _ingredientItems)
        if (const auto* card = dynamic_cast<const CardInfo*>(item.get()))
            orders.push_back(card->Order);
    // Sorted so that std::unique, which drops only neighbouring duplicates, finds them all. A
    // position listed twice would otherwise count twice in the shift below.
    std::ranges::sort(orders);
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    // With the card at position 5 and cards 1, 3 and 8 fed, two stood before it, so it ends at 3.
    // The card in PlayerInfo has no position and keeps its -1.
    int order = mainCard->Order;
    if (order != -1)
        order -= int(std::ranges::count_if(orders, [order](int removed) { return removed < order; }));
    data.Inventory.RemoveCard(orders);
    // Saved with the gold, in the same step, so that quitting during the show loses neither the coins nor the cards.
    data.SaveInventory();
    data.SavePlayerInfo();
    // Raised after the removal, so that listeners read the inventory with its new positions.
    DataSignals::OnCardsChanged->Raise();

    // The cell shows the new level once the show has counted up to it.
    mainCard = CardData::Instance()->GetInfo(fed, order);
    shownLevel = startLevel;
    AnimationUpgrade(CardFeeding::FillRatio(*_dataCardUpgrade, result.level, result.currentExp), result.rises);
    if (UpdateInMain)
        UpdateInMain();
}

// Both bars get the same fill, which hides the yellow preview behind the present experience during
// the show.
void CardUpgradePanel::ShowFill(float fill) const {
    SetBars(fill, fill);
    CurrentExp->SetText(FormatValue(fill * 100, "0.##") + " %");
}

// Plays three things on one clock: the backdrop darkens, the cards fly to the main card one after
// another, and the bar fills once per level gained. The end of the bar sequence ends the whole
// show, including flights that are still under way.
void CardUpgradePanel::AnimationUpgrade(float ratio, int rises) {
    // Empty cells are switched off, which is also how the flight loop below knows to pass over
    // them.
    for (const Handle<ItemShow>& slot : IngredienItemShows)
        slot->Object().SetActive(slot->Data() != nullptr);
    NextLevel->SetText("");
    _nextArrow->SetActive(false);
    DescriptionNext->SetText("");
    _descriptionArrow->SetActive(false);
    CurrentLevel->SetText(std::to_string(shownLevel + 1));

    _backBackGround->Tint.a = 0;
    Tween::To(*_backBackGround, _backBackGround->Tint.a, 0.9f, _timeFadeIn);

    const Vec2 target = MainItem->Object().Position();
    mainHome = MainItem->Object().LocalPosition();
    // The homes of empty slots are stored too, since EndAnimation puts back every slot. They are
    // world positions, like the target, because the slots and the main card have different
    // parents.
    for (std::size_t i = 0; i < IngredienItemShows.size(); ++i)
        slotHomes[i] = IngredienItemShows[i]->Object().Position();
    for (std::size_t i = 0; i < IngredienItemShows.size(); ++i) {
        SceneObject& slot = IngredienItemShows[i]->Object();
        if (!slot.ActiveSelf())
            continue;
        SceneObject& efx = _efx[i]->Object();
        efx.SetPosition(target);
        // The starts are staggered by slot: the first card leaves one delay step after the fade,
        // the third after three steps.
        Tween::Move(slot, target, FlightSeconds)
            .Delay(_timeFadeIn + _timeDelayIngredientUp * float(i + 1))
            .Ease(Ease::InCubic)
            .OnComplete(this, [this, i] {
                // Put back home while it is switched off, so the cell does not reappear on top of
                // the main card.
                IngredienItemShows[i]->Object().SetPosition(slotHomes[i]);
                IngredienItemShows[i]->Object().SetActive(false);
                _efx[i]->Object().SetActive(true);
                _efx[i]->Play();
                Play("Effects/CardFeed");
                // The card takes each one in with a jolt.
                // A jolt that is cut short by the next leaves the card where it was.
                Tween::KillAll(MainItem->Object());
                MainItem->Object().SetLocalPosition(mainHome);
                Tween::Punch(MainItem->Object(), {0, 14}, 0.25f, 8);
            });
    }

    const float start = CurrentExpBar->FillAmount;
    Sequence bars(*this);
    // This is the moment when the first card lands: the fade, one delay step and the flight.
    // Chosen cards fill the slots from the first on, so that slot is taken whenever something is
    // fed.
    bars.AppendInterval(_timeFadeIn + _timeDelayIngredientUp + FlightSeconds);
    // With two rises, a start of 0.5 and a final ratio of 0.25, the bar runs from 0.5 to 1, from 0
    // to 1, and then from 0 to 0.25. Without a rise it goes straight from the start to the ratio.
    for (int rise = 0; rise < rises; ++rise) {
        bars.Append(Tween::Value(*this, rise == 0 ? start : 0, 1, _timeExpBar, [this](float fill) {
                        ShowFill(fill);
                    }).Ease(Ease::Linear));
        bars.AppendCallback(this, [this] { RiseLevel(); });
    }
    bars.Append(Tween::Value(*this, rises > 0 ? 0 : start, ratio, _timeExpBar, [this](float fill) {
                    ShowFill(fill);
                }).Ease(Ease::Linear));
    bars.AppendCallback(this, [this] { EndAnimation(); });
}

// Changes only what is shown, as the record has held the final level since the payment.
void CardUpgradePanel::RiseLevel() {
    ++shownLevel;
    CurrentLevel->SetText(std::to_string(shownLevel + 1));
    ShowFill(0);
    SceneObject& level = CurrentLevel->Object();
    // Bound to the label and not to the panel, so the pop runs beside the bar sequence, and
    // EndAnimation has to stop it separately.
    Sequence(level).Append(Tween::Scale(level, 1.1f, PopSeconds)).Append(Tween::Scale(level, 1, PopSeconds));
    _riseEfx->Object().SetPosition(MainItem->Object().Position());
    _riseEfx->Object().SetActive(true);
    _riseEfx->Play();
    Play("Effects/CardLevelUp");
}

// Reached when the bars finish or when the panel is disabled in the middle of the show. Tweens are
// stopped object by object, and positions and scale are then set by hand, because a stopped tween
// may leave them halfway.
void CardUpgradePanel::EndAnimation() {
    if (!animating)
        return;
    animating = false;
    Tween::KillAll(*this);
    for (std::size_t i = 0; i < IngredienItemShows.size(); ++i) {
        SceneObject& slot = IngredienItemShows[i]->Object();
        Tween::KillAll(slot);
        slot.SetPosition(slotHomes[i]);
        slot.SetActive(true);
    }
    Tween::KillAll(MainItem->Object());
    MainItem->Object().SetLocalPosition(mainHome);
    Tween::KillAll(CurrentLevel->Object());
    CurrentLevel->Object().SetLocalScale(1.0f);
    // The fade-in is stopped first, or it could pull the same alpha against the fade-out.
    Tween::KillAll(*_backBackGround);
    Tween::To(*_backBackGround, _backBackGround->Tint.a, 0.0f, _timeFadeOut);
    // Cleared before the redraw, because the fed items still carry their old inventory positions,
    // and summing them would price whichever cards stand there now.
    _ingredientItems.clear();
    MainItem->SetData(mainCard);
    UpdateUIUpgrade();
    UIManager::IsLockClick = false;
}
