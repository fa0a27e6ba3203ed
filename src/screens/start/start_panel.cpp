/*
 * Fills and runs the main panel of the start page: level, rewards, craft, items and the play
 * button. OnAttach builds the widgets once, and each OnEnable reloads what they show from the
 * player's data and the play state. While the panel is enabled, newly loaded player data refreshes
 * the craft and the power warning. PlayGame checks the fuel, then the power, and leaves payment to
 * the page's Commit. The free functions at the top read the current mode and level at each call,
 * so display and checks follow the same selection.
 */
#include "screens/start/start_panel.h"

#include "battle/flow/endless_mode_controler.h"
#include "battle/flow/game_controller.h"
#include "data/cards/card_data.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "data/modes/ladder/boss_battle_loader.h"
#include "data/tables/item_tables.h"
#include "engine/core/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "framework/utilities/game_helper.h"
#include "hangar/evolution/aircraft_part_show.h"
#include "player/cards/bomb.h"
#include "screens/map/select_level_page.h"
#include "screens/start/start_page.h"
#include "ui/craft_figure.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/loading.h"

namespace {

GamePlayState& State() {
    return GamePlayState::Instance();
}

PlayerInfo& Player() {
    return GameData::Instance().PlayerInfo;
}

// Looked up anew at each call, so it follows a changed selection. A level has to be selected:
// LoadDataMap and SetupShipAndDroid return early on a negative index.
LevelRef SelectedLevel() {
    return LevelService::Instance().GetById(State().CurrentLevelSelect);
}

std::string Title() {
    switch (State().ModePlay) {
    case ModePlay::Normal:
        // A challenge level is just logged; its title is that of a normal level.
        if (GameData::Instance().DailyChallengeSaver.IsChallenge(LevelManager::GetLevel()))
            Log::Info("[Daily challenge] Challenge level");
        return Format("关卡   {0}", LevelManager::GetLevel());
    case ModePlay::Endless:
        return "无尽模式";
    default:
        return Format("BOSS   {0}", State().ModePlay == ModePlay::Boss ? 1 : LevelManager::GetLevel());
    }
}

/// An icon with, returned, a number beside it.
Label& AddAmount(SceneObject& row, const char* name, const char* icon) {
    // Icon and number share this parent, which ShowRewards hides to make both disappear.
    SceneObject& amount = AddRect(row, name, Place::Centered({220, 90})).Object();
    AddPicture(amount, "Icon", Place::At(Anchor::Left, {84, 84}), Theme::Icon(icon));
    return AddText(amount, "Amount", Place::Fill({92, 0, 0, 0}), "", Theme::Headline(52, White, TextAlign::Left));
}

void MoveFrame(SceneObject& frame, SceneObject& onto, bool shown) {
    frame.SetParent(&onto, SceneObject::Keep::LocalPlacement);
    // The negative padding lets the frame stand out by 14 units on each side of what it surrounds.
    frame.Get<RectTransform>().SetPlace(Place::Fill(Padding::All(-14)));
    frame.SetActive(shown);
}

} // namespace

// The price on the button, the check in PlayGame and the payment all come from here, so they
// agree. Modes without a case of their own cost 10.
int FuelNeed() {
    switch (State().ModePlay) {
    case ModePlay::Normal:
        return SelectedLevel()->FuelCost;
    case ModePlay::Endless:
        return EndlessModeControler::FuelEndless;
    case ModePlay::Boss:
        return BossBattleLoader::Instance().GetFuelNeed();
    default:
        return 10;
    }
}

int LevelPower() {
    return SelectedLevel()->CombatPower;
}

// Power counts in the normal mode only. The comparison is strict: a player with exactly the
// level's power gets no warning.
bool IsUnderpowered() {
    return State().ModePlay == ModePlay::Normal && GameData::Instance().GetPlayerCp() < float(LevelPower());
}

SpriteRef StartItemIcon(int index) {
    const GameData& data = GameData::Instance();
    // With a missiles card, the bomb's slot shows the card's icon in place of the one in the item
    // table.
    const bool missiles = index == BombItem && data.CheckCardType(CardType::Missiles);
    return Theme::Picture(missiles ? data.GetInformationCard()->IconInGame
                                   : StartItemData::Instance()->Items.at(index).Icon);
}

void SelectItemStartGameUI::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddDialog(Object(), "", {980, 1400});
    SceneObject& panel = dialog.panel;
    _level = dialog.title;
    // The call is virtual, so the close button and the shade reach StartPage's own version, which
    // first puts away an open warning.
    dialog.AddClose().OnClick.Add(page.Get(), &PageBase::HideToBackToPrePage);
    dialog.shade.OnClick.Add(page.Get(), &PageBase::HideToBackToPrePage);
    BuildRewards(panel);

    _playerCp = AddText(panel, "PlayerPower", Place::AlongTop(76, 366), "", Theme::Headline(54, Theme::Gold));
    ship = AddCraftTile(panel, true);
    drone = AddCraftTile(panel, false);

    AddText(panel, "Caption", Place::AlongTop(56, 756, 70), "出击道具", Theme::Plain(38, Theme::Mist, TextAlign::Left));
    // Bounded by the table as well, so that a short table gives fewer slots and no index past its
    // end.
    const int itemCount = std::min(StartItemCount, int(StartItemData::Instance()->Items.size()));
    for (int index = 0; index < itemCount; ++index)
        AddItemSlot(panel, index);

    ButtonAnimation& play =
        AddButton(panel, "Play", Place::At(Anchor::Bottom, {620, 150}, {0, 64}), "出击", "button_gold");
    play.OnClick.Add(this, &SelectItemStartGameUI::PlayGame);
    AddPicture(play.Object(), "Fuel", Place::Centered({110, 80}), Theme::Icon("fuel"));
    _fuelCost =
        AddText(play.Object(), "Cost", Place::Centered({70, 100}), "", Theme::Headline(62, White, TextAlign::Left));

    // There is one frame for the items and another for the endless mode's skip items. Each is
    // moved onto the tile that is chosen, not made anew.
    _selectPanel = AddSkin(panel, "Chosen", {}, "focus_frame").Object();
    _endlessItemSelect = AddSkin(panel, "ChosenSkip", {}, "focus_frame").Object();
    _itemInfor = AddSkin(panel, "ItemInfor", Place::Centered({560, 160}), "bubble").Object();
    AddText(*_itemInfor, "Text", Place::Fill(Padding::All(28)), "", Theme::Plain(36));
    for (const Handle<SceneObject>& hidden : {_selectPanel, _endlessItemSelect, _itemInfor}) {
        // These lie over the tiles and would otherwise catch the taps meant for them.
        hidden->Get<Image>().BlocksPointer = false;
        hidden->SetActive(false);
    }
}

void SelectItemStartGameUI::BuildRewards(SceneObject& panel) {
    _levelCombatPower = AddText(panel, "LevelPower", Place::AlongTop(76, 120, 200), "", Theme::Heading);
    _warning = AddPicture(panel, "Underpowered", Place::At(Anchor::Top, {76, 76}, {-270, -118}), Theme::Icon("warning"))
                   .Object();

    // The rewards and the skip items below take nearly the same strip of the panel. LoadDataMap
    // shows at most one of the two, depending on the mode.
    _groupReward = AddSkin(panel, "Rewards", Place::AlongTop(130, 212, 64), "well").Object();
    _groupReward->Add<HorizontalLayout>();
    AddText(*_groupReward, "Caption", Place::Centered({150, 90}), "奖励", Theme::Plain(40, Theme::Mist));
    _goldGet = AddAmount(*_groupReward, "Coins", "coin");
    // The part tiles call this to show or hide the bubble. It captures the panel, which they are
    // children of.
    const auto infor = [this](const SceneObject& tile, bool isActive, std::string text) {
        SetItemInfor(tile, isActive, std::move(text));
    };
    using enum AircraftPartShow::Aircraft;
    _partShows = {AddWidget<AircraftPartShow>(*_groupReward, "ShipParts", Place::Centered({230, 116}), Ship, infor),
                  AddWidget<AircraftPartShow>(*_groupReward, "DroneParts", Place::Centered({230, 116}), Drone, infor)};
    _endlessItemGroup = AddRect(panel, "SkipItems", Place::AlongTop(220, 124, 64)).Object();
    AddEndlessSkipItems(*_endlessItemGroup, *this);
}

SelectItemStartGameUI::CraftTile SelectItemStartGameUI::AddCraftTile(SceneObject& panel, bool isShip) {
    ButtonAnimation& button =
        AddTapArea(panel, isShip ? "Ship" : "Drone", Place::At(Anchor::Top, {414, 280}, {isShip ? -219 : 219, -456}));
    button.OnClick.Add(this, [this, isShip] { page->PickCraft(isShip); });
    SceneObject& tile = button.Object();
    tile.Add<Image>(Theme::Skin("plate"));
    // Only the drone may be missing. SetupShipAndDroid finds this picture by its name, so the two
    // have to match.
    if (!isShip)
        AddPicture(tile, "Empty", Place::Centered({140, 140}, {0, 34}), Theme::Icon("add_drone"));
    AddPicture(tile, "Change", Place::At(Anchor::TopRight, {56, 56}, {-16, -16}), Theme::Icon("replay"));
    return {AddWorldSpace(tile, "Figure", {0, 32}, isShip ? 0.95f : 1.6f).Add<Skeleton>(),
            AddText(tile, "Name", Place::AlongBottom(56, 10), "", Theme::Headline(40))};
}

void SelectItemStartGameUI::AddItemSlot(SceneObject& panel, int index) {
    // Centres four slots about the middle: indices 0 to 3 give -330, -110, 110 and 330. A slot is
    // 192 wide, so 28 remain between neighbours.
    const float x = (float(index) - 1.5f) * 220;
    ButtonAnimation& slot = AddTapArea(panel, Format("Item{0}", index), Place::At(Anchor::Top, {192, 210}, {x, -824}));
    slot.Object().Add<Image>(Theme::Skin("plate"));
    slot.OnClick.Add(this, [this, index] { ChooseItem(index); });
    // Pushed in the order of the indices, so that Items[index] is the slot whose click passes
    // `index`.
    Items.push_back({slot, AddPicture(slot.Object(), "Icon", Place::At(Anchor::Top, {132, 132}, {0, -16})),
                     AddText(slot.Object(), "Number", Place::AlongBottom(56, 8), "", Theme::Headline(44))});
    AddButton(panel, Format("Buy{0}", index), Place::At(Anchor::Top, {192, 96}, {x, -1050}), "购买", "button_green")
        .OnClick.Add(this, [this, index] { page->LoadBuyItem(index); });
}

void SelectItemStartGameUI::OnEnable() {
    PlayerInfo::AfterLoadData->Add(this, &SelectItemStartGameUI::SetupShipAndDroid);
    // The size is cleared first and then set from a width of 145. SetBoundSelectItem keeps that
    // size when it moves the frame.
    _selectPanel->Get<RectTransform>().SetPlace(Place::Centered({}));
    GameHelper::SetSizeFollowWidth(_selectPanel->Get<Image>(), 145);
    LoadData();
}

void SelectItemStartGameUI::OnDisable() {
    // Pairs with the Add in OnEnable. Without it, each return to the panel would add one more
    // listener, and a hidden panel would go on updating.
    PlayerInfo::AfterLoadData->RemoveAll(this);
}

void SelectItemStartGameUI::LevelItemClicked(LevelItemUI& levelItem) {
    // The reached level itself may be played; those above it are ignored.
    if (UIManager::IsLockClick || levelItem.Level > Player().CurrentLevel())
        return;
    ClickSound();
    // The start page opens from the callback, which SetSelect does not reach while clicks are
    // locked.
    UIManager::Find<::SelectLevelPage>()->SetSelect(levelItem, [] { UIManager::Instance->StartPage->ShowPage(); });
}

void SelectItemStartGameUI::PlayGame() {
    if (UIManager::IsLockClick || page->Committed())
        return;
    ClickSound();
    const ModePlay mode = State().ModePlay;
    if (mode == ModePlay::Boss)
        UIManager::Find<BossBattleChoice>()->PlayGameAction();
    // Fuel comes before power because the warning's way on, StartGameAnyway, does not check it
    // again. The halloween mode passes the same checks, but no battle is loaded for it here.
    if (!Player().CheckFuel(FuelNeed()))
        UIManager::Instance->Announce->StartAnnounce("燃料不足", TypeReward::Fuel, true);
    else if (IsUnderpowered())
        page->ShowWanring();
    else if (mode != ModePlay::Halloween)
        LoadGame(FuelNeed());
}

void SelectItemStartGameUI::LoadGame(int fuelUse) {
    // Commit refuses when a battle is already paid for or the loading overlay is still busy; then
    // nothing is loaded.
    if (page->Commit(fuelUse))
        LoadingController::Instance().LoadGamingScene();
}

void SelectItemStartGameUI::LoadData() {
    LoadDataForButton();
    LoadDataMap();
    SetupShipAndDroid();
    // -1 stands for no item. The choice is dropped at each reload, so what Commit records was
    // chosen since the panel last appeared.
    _itemSelect = -1;
    _selectPanel->SetActive(false);
}

void SelectItemStartGameUI::LoadDataForButton() {
    // Counts are read again at each enabling, so a purchase shows as soon as the player returns
    // from the offer.
    for (int index = 0; index < std::ssize(Items); ++index) {
        Items[index].Icon->Sprite = StartItemIcon(index);
        Items[index].Number->SetText(std::to_string(Player().GetNumberItem(index)));
    }
}

void SelectItemStartGameUI::LoadDataMap() {
    if (State().CurrentLevelSelect < 0)
        return;
    const ModePlay mode = State().ModePlay;
    _level->SetText(Title());
    // Stays blank in the halloween mode and for a battle that costs nothing.
    _fuelCost->SetText(mode != ModePlay::Halloween && FuelNeed() > 0 ? std::to_string(FuelNeed()) : "");
    _levelCombatPower->Object().SetActive(mode == ModePlay::Normal);
    _groupReward->SetActive(mode == ModePlay::Normal);
    _endlessItemGroup->SetActive(mode == ModePlay::Endless);
    if (mode != ModePlay::Normal)
        return;

    ShowRewards();
    Label& power = *_levelCombatPower;
    // The count and the pulse from an earlier showing may still run on this label, and two counts
    // would overwrite each other's text.
    Tween::KillAll(power);
    Tween::Value(power, 0, float(LevelPower()), 1,
                 [&power](float value) { power.SetText(Format("敌人战斗力: {0:0}", value)); });
    // The pulse grows to 1.25 in half a second and shrinks back in 0.3. Without a warning the
    // scale is set to 1 outright, since a pulse cut short may have left the label enlarged.
    if (IsUnderpowered())
        Sequence(power).Append(Tween::Scale(power.Object(), 1.25f, 0.5f)).Append(Tween::Scale(power.Object(), 1, 0.3f));
    else
        power.Object().SetLocalScale(1);
}

void SelectItemStartGameUI::ShowRewards() {
    const LevelRef level = SelectedLevel();
    const int index = State().CurrentLevelSelect, reached = Player().CurrentLevel();
    const auto show = [](Label& label, int amount) {
        label.SetText(std::to_string(amount));
        label.Object().Parent()->SetActive(amount > 0);
    };
    // Levels below the reached one pay the smaller claim of a repeat, ReFightCoinReward: with
    // level 5 reached, index 4 pays that and index 5 pays CoinReward. An amount of 0 hides coin
    // and number.
    show(*_goldGet, index < reached ? level->ReFightCoinReward : level->CoinReward);
    for (const Handle<AircraftPartShow>& part : _partShows)
        part->ShowPart(*level, index);
}

// Runs at each enabling and again when player data has been loaded. It copies the player's craft
// into the play state as well as onto the tiles.
void SelectItemStartGameUI::SetupShipAndDroid() {
    if (State().CurrentLevelSelect < 0)
        return;
    const int shipIndex = State().CurPlayerIndex = Player().IndexShip();
    const int droneIndex = State().CurDroneIndex = Player().IndexDrone();
    _playerCp->SetText(Format("战斗力 : {0}", GameData::Instance().GetPlayerCp()));
    // Judged anew here, because another craft can change the player's power. Outside the normal
    // mode this gives white and hides the warning sign.
    _levelCombatPower->Tint = IsUnderpowered() ? DataConfig::Instance().WarningColor : White;
    _warning->SetActive(IsUnderpowered());

    ShowCraft(*ship.figure, true, shipIndex);
    ship.name->SetText(CraftName(true, shipIndex));
    // A negative index means that no drone is carried: the figure is switched off, the "Empty"
    // picture takes its place, and ShowCraft is skipped.
    drone.figure->SetEnabled(droneIndex >= 0);
    drone.name->Object().Parent()->FindChild("Empty")->SetActive(droneIndex < 0);
    drone.name->SetText(droneIndex >= 0 ? CraftName(false, droneIndex) : "未携带僚机");
    if (droneIndex >= 0)
        ShowCraft(*drone.figure, false, droneIndex);
}

void SelectItemStartGameUI::ChooseItem(int index) {
    const bool held = Player().CanUseItem(index);
    // A second tap takes the choice back: with item 1 chosen, tapping 1 gives -1 and tapping 2
    // gives 2. An item that cannot be used clears the choice and leads to its offer.
    _itemSelect = held && _itemSelect != index ? index : -1;
    SetBoundSelectItem(Items[index].BaseButton->Object());
    _selectPanel->SetActive(_itemSelect >= 0);
    if (!held)
        page->LoadBuyItem(index);
}

void SelectItemStartGameUI::SetBoundSelectItem(SceneObject& newParent) {
    _selectPanel->SetParent(&newParent, SceneObject::Keep::LocalPlacement);
    _selectPanel->SetLocalPosition({});
    // Puts the frame right behind the slot's first child, so that the children after it are drawn
    // over the frame.
    _selectPanel->SetSiblingIndex(1);
}

void SelectItemStartGameUI::SetEndlessItemSelect(bool isActive, SceneObject& parent) {
    // The frame moves to the tile even when it is being hidden, so the next showing does not
    // depend on where it was.
    MoveFrame(*_endlessItemSelect, parent, isActive);
}

void SelectItemStartGameUI::SetItemInfor(const SceneObject& item, bool isActive, std::string infor) {
    _itemInfor->SetActive(isActive);
    _itemInfor->FindInChildren<Label>()->SetText(std::move(infor));
    // Placed in world units above the tile first, then limited sideways in the panel's own units.
    _itemInfor->SetPosition(item.Position() + Vec2{0, 1.5f});
    // Kept within the panel beside its outer tiles.
    const RectTransform& bubble = _itemInfor->Get<RectTransform>();
    const float width = _itemInfor->Parent()->Get<RectTransform>().Size().x;
    // How far the bubble's centre may move from the middle. A panel of 980 and a bubble of 560
    // give 170, which leaves 40 at the edge. For a bubble too wide for that, the maximum gives 0
    // and centres it; std::clamp must not get a lower bound above its upper one.
    const float room = std::max(0.0f, (width - bubble.Size().x) / 2 - 40);
    const Vec2 local = _itemInfor->LocalPosition();
    _itemInfor->SetLocalPosition({std::clamp(local.x, -room, room), local.y});
}
