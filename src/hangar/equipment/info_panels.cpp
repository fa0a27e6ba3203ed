/*
 * Builds and fills the three information panels of the hangar page: the right one with name,
 * level, power and purchase buttons, the left one with the picture and the equip button, and the
 * strip under the grid. The widgets are made once at attachment; afterwards a new selection is
 * pushed in as an `IItemShowable` pointer, and a `dynamic_cast` decides whether it is shown as a
 * craft or as a card. Since the widgets are reused, what one kind of item hides must be switched
 * on again for another. Taps on the right panel go through the page's `OnTapped`, and the tab in
 * use is read from `EquipmentPage`, so it must be set before the panels are refreshed.
 */
#include "hangar/equipment/info_panels.h"

#include "data/aircraft/aircraft_data_show.h"
#include "data/cards/card_data.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "economy/vip/price_shower.h"
#include "engine/core/format.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "hangar/equipment/equipment_page.h"
#include "ui/craft_figure.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"
#include "ui/parts.h"

#include <charconv>

namespace {

/// The card upgrade button's caption while it can be pressed.
constexpr Color UpgradeBrown{0.54901963f, 0.23137255f, 0, 1};
// World figures for the left panel: a drone is drawn larger than a ship. `ShowInformation`
// multiplies one of these by `baseScale`.
constexpr float FigureScale = 1.9f, DroneFigureScale = 3.1f;

void ShowPicture(Image& image, const SpritePath& path) {
    image.Sprite = Theme::Picture(path);
    // A craft without a class picture shows nothing there, rather than a bare square.
    image.Object().SetActive(image.Sprite != nullptr);
}

// Power of the equipped craft of the same kind, which the left panel compares with the one shown.
// It is 0 when none is equipped, so that any positive power then counts as better.
int EquippedPower(bool isShip) {
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    const int index = isShip ? player.IndexShip() : player.IndexDrone();
    if (index < 0)
        return 0;
    const int level = GameData::Instance().CurrentAircraftData.List(isShip).at(index).Level;
    // Level L reads entry L - 1: level 3 reads `Levels[2]`. The clamp keeps a level below 1 on the
    // first entry and one past the table on the last. A row without a level table has a single
    // fixed power.
    const auto rowPower = [level](const auto& row) {
        return row.Levels.empty()
                   ? row.CombatPower
                   : row.Levels.at(std::size_t(std::clamp(level - 1, 0, row.LevelCount() - 1))).CombatPower;
    };
    // The same index serves the player's list and the data table, so the two must keep the same
    // order.
    return isShip ? rowPower(ShipsUpgradeData::Instance()->Ships.at(index))
                  : rowPower(DronesUpgradeData::Instance()->Drones.at(index));
}

// Reads the leading digits of a power text: "1250" gives 1250. Text that does not start with a
// number, or one too large for an int, leaves the 0 set here, and nothing throws.
int Number(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

// Both looks set the same four properties, so the button can go back and forth between them. At
// the top level the skin is made transparent rather than the object hidden, which leaves the
// caption standing alone as a plain label.
void SetCardUpgradeLook(ButtonAnimation& button, bool top) {
    button.BtnSkin()->Tint = top ? Color{0, 0, 0, 0} : White;
    button.SetText(top ? "最大" : "升级");
    button.Object().FindChild("Text")->Get<Label>().Tint = top ? Theme::Green : UpgradeBrown;
    button.SetInteractable(!top);
}

// The right panel.

void RightPanelShow::OnAttach() {
    Widget::OnAttach();
    SceneObject& panel = Object();
    panel.Add<Image>(Theme::Skin("panel"));
    // `SetBtnEvent` picks an entry by the numeric value of the `SpecialEvent`, so the order here
    // is tied to that enum.
    _lsBtnEvent = {{Theme::Icon("halloween"), "万圣节活动"},
                   {Theme::Icon("challenge"), "每日挑战"},
                   {Theme::Icon("gift"), "圣诞活动"}};

    Name = AddText(panel, "Name", Place::At(Anchor::Top, {420, 80}, {0, -36}), "", Theme::Headline(58));
    SceneObject& classInfo = AddRect(panel, "ClassInfo", Place::At(Anchor::TopLeft, {64, 64}, {30, -44})).Object();
    _classIconInfor = AddPicture(classInfo, "Icon", Place::Fill());

    _levelRow = AddWidget<HorizontalLayout>(panel, "LevelRow", Place::At(Anchor::Top, {480, 56}, {0, -122}),
                                            LineOptions{.spacing = 14})
                    .Object();
    AddText(*_levelRow, "Caption", Place::Centered({90, 56}), "等级", Theme::Hint);
    Level = AddText(*_levelRow, "Level", Place::Centered({300, 56}), "", Theme::Headline(44, Theme::Ice));

    SceneObject& stars = AddRect(panel, "StarRow", Place::At(Anchor::Top, {360, 60}, {0, -186})).Object();
    // The row has two layers: `UpdateInformation` hides the outer `StarRow` when nothing is
    // chosen, and switches the single stars inside `Star` to show the rank.
    Star = AddWidget<HorizontalLayout>(stars, "Stars", Place::Fill(), LineOptions{.spacing = 4}).Object();
    for (int i = 0; i < AircraftRankCount; ++i)
        AddPicture(*Star, fmt::format("Star{}", i), Place::Centered({60, 60}), Theme::Icon("star"));

    // The power well, the purchase text and the card text take the same stretch of the panel.
    // `UpdateInformation` and `ShowCard` must therefore show at most one of them at a time.
    _cpGroup = AddSkin(panel, "Power", Place::At(Anchor::Top, {500, 96}, {0, -262}), "well").Object();
    AddPicture(*_cpGroup, "Icon", Place::At(Anchor::Left, {64, 64}, {20, 0}), Theme::Icon("power"));
    _txtCurCp = AddText(*_cpGroup, "Current", Place::At(Anchor::Left, {170, 70}, {92, 0}), "",
                        Theme::Headline(40, White, TextAlign::Left));
    AddPicture(*_cpGroup, "To", Place::Centered({52, 52}, {60, 0}), Theme::Icon("next"));
    _txtNextCp = AddText(*_cpGroup, "Next", Place::At(Anchor::Left, {140, 70}, {348, 0}), "",
                         Theme::Headline(40, Theme::Green, TextAlign::Left));

    BuyDescription = AddText(panel, "BuyDescription", Place::At(Anchor::Top, {480, 150}, {0, -272}), "",
                             Theme::Plain(36, Theme::Mist));
    CardDescription = AddText(panel, "CardDescription", Place::At(Anchor::Top, {480, 200}, {0, -262}), "", Theme::Body);
    TxtMax = AddText(panel, "Max", Place::At(Anchor::Top, {500, 120}, {0, -390}), "已达最高等级",
                     Theme::Headline(42, Theme::Gold))
                 .Object();

    // The buttons share one strip at the bottom. Two of 240 with centres at -128 and 128 leave a
    // gap of 16 between them; the whole one, 420 wide, would cover both, so it is never meant to
    // be on together with the pair.
    const Place left = Place::At(Anchor::Bottom, {240, 120}, {-128, 44});
    const Place right = Place::At(Anchor::Bottom, {240, 120}, {128, 44});
    const Place whole = Place::At(Anchor::Bottom, {420, 124}, {0, 44});
    _btaCoinUpgrade = AddButton(panel, "UpgradeByCoin", left, "", "button_gold", Theme::Icon("coin"));
    _btaGemUpgrade = AddButton(panel, "UpgradeByGem", right, "", "button_blue", Theme::Icon("gem"));
    _btaAircraftEvolve = AddButton(panel, "Evolve", whole, "进化", "button_gold", Theme::Icon("part_ship"));
    _btaCardUpgrade = AddButton(panel, "CardUpgrade", whole, "升级", "button_gold");
    _btaEvent = AddButton(panel, "Event", whole, "", "button_blue", Theme::Icon("halloween"));
    _btaCoinUpgrade->Object().FindChild("Text")->Get<Label>().Tint = DataConfig::Instance().DolarColor;
    _btaGemUpgrade->Object().FindChild("Text")->Get<Label>().Tint = DataConfig::Instance().BlueTxtColor;

    // Must come before the handlers below, because it makes `_btaDescript`.
    BuildDescription();

    // `page` must already be set when the panel is attached. The event button gets no handler
    // here, since its target depends on the craft; `SetBtnEvent` gives it one.
    page->OnTapped(*_btaCoinUpgrade, [this] { Upgrade(true); });
    page->OnTapped(*_btaGemUpgrade, [this] { Upgrade(false); });
    page->OnTapped(*_btaCardUpgrade, [this] { page->ButtonUpgrade(); });
    page->OnTapped(*_btaAircraftEvolve, [this] { page->OpenEvolution(); });
    page->OnTapped(*_btaDescript, [this] { ToggleDescription(); });
}

void RightPanelShow::BuildDescription() {
    SceneObject& panel = Object();
    _descriptPanel = AddSkin(panel, "Description", Place::Fill(Padding::All(16)), "well").Object();
    // Closed means a width scale of 0, not an inactive object: `ToggleDescription` reads the state
    // back from this scale and animates it.
    _descriptPanel->SetLocalScale({0, 1});
    _txtName =
        AddText(*_descriptPanel, "Name", Place::AlongTop(70, 44, 36), "", Theme::Headline(44, White, TextAlign::Left));
    _classIcon = AddPicture(*_descriptPanel, "Class", Place::At(Anchor::TopRight, {72, 72}, {-130, -40}));
    TextStyle reading = Theme::Plain(38, White, TextAlign::Left);
    reading.verticalAlign = VerticalAlign::Top;
    _txtDescript = AddText(*_descriptPanel, "Text", Place::Fill({36, 130, 36, 40}), "", reading);
    _inforImg = Theme::Icon("info");
    _closeImg = Theme::Icon("close");
    // The button is a child of the panel and not of the description, so it keeps its size while
    // the description is squeezed to nothing, and can both open and close it.
    _btaDescript = AddTapArea(panel, "Info", Place::At(Anchor::TopRight, {96, 96}, {-18, -22}));
    AddPicture(_btaDescript->Object(), "Icon", Place::Fill(Padding::All(8)), _inforImg);
}

void RightPanelShow::ToggleDescription() {
    Image& icon = _btaDescript->Object().FindChild("Icon")->Get<Image>();
    // Anything short of full width counts as closed: a tap while the panel is at 0.4 on its way
    // shut opens it again.
    const bool opening = _descriptPanel->LocalScale().x < 1;
    icon.Sprite = opening ? _closeImg : _inforImg;
    Tween::ScaleX(*_descriptPanel, opening ? 1.0f : 0.0f, 0.2f);
}

void RightPanelShow::UpdateInformation(const IItemShowable* shown) {
    // The caller gives a bare pointer; the owning one is looked up in the page's list, so the item
    // stays alive for a later tap on a price. An item that is not in the list is still shown, but
    // `item` stays null and `Upgrade` then does nothing.
    item = nullptr;
    for (const std::shared_ptr<IItemShowable>& listed : page->Items())
        if (listed.get() == shown)
            item = listed;
    // Everything optional is switched off first, and the branches below switch on just what their
    // item needs. A new button has to join this list, or it would linger from the item before.
    for (const auto& button :
         {_btaCoinUpgrade, _btaGemUpgrade, _btaCardUpgrade, _btaEvent, _btaAircraftEvolve, _btaDescript})
        button->Object().SetActive(false);
    TxtMax->SetActive(false);
    _btaCoinUpgrade->SetText("");
    _btaGemUpgrade->SetText("");
    // A description left open belongs to the item before.
    _descriptPanel->SetLocalScale({0, 1});
    _btaDescript->Object().FindChild("Icon")->Get<Image>().Sprite = _inforImg;

    SceneObject& classInfo = *_classIconInfor->Object().Parent();
    if (!shown) {
        Name->SetText("");
        BuyDescription->SetText("");
        Level->SetText("");
        // These are hidden together for an empty selection. The ones that a later item needs are
        // switched on again further down, `Star` itself just before the stars are counted.
        for (SceneObject* part : {Star.Get(), _cpGroup.Get(), &classInfo, _levelRow.Get(), Star->Parent(),
                                  &CardDescription->Object(), &BuyDescription->Object()})
            part->SetActive(false);
        return;
    }
    // Needed for a craft that follows a card or an empty selection; for a card `ShowCard` hides
    // the class icon again.
    classInfo.SetActive(true);
    _levelRow->SetActive(true);
    Star->Parent()->SetActive(true);
    Name->SetText(shown->NameShow());

    if (const auto* craft = dynamic_cast<const AircraftDataShow*>(shown)) {
        _btaDescript->Object().SetActive(true);
        CardDescription->Object().SetActive(false);
        _txtName->SetText(Format("名称: {0}", shown->NameShow()));
        ShowPicture(*_classIcon, craft->ClassIconShow());
        ShowPicture(*_classIconInfor, craft->ClassIconShow());
        _txtDescript->SetText(shown->DescriptionShow());
        Level->SetText(shown->LevelShow());
        // `ShowCard` hides this caption, so a craft has to bring it back.
        _levelRow->FindChild("Caption")->SetActive(true);
        // Three cases by level: -1 is not owned and can be bought, below `LevelCount()` can be
        // raised, and the rest are at the top. With a count of 10, level 9 still offers an upgrade
        // and level 10 shows the notice.
        if (craft->CurrentLevel == -1) {
            ShowBuyButtons(*craft);
            _cpGroup->SetActive(false);
            BuyDescription->Object().SetActive(true);
            BuyDescription->SetText(craft->BuyDescriptionShow());
        } else if (craft->CurrentLevel < craft->LevelCount()) {
            ShowUpgradeButtons(*craft);
            _cpGroup->SetActive(true);
            ShowCombatPower(*craft);
            BuyDescription->Object().SetActive(false);
        } else {
            _cpGroup->SetActive(false);
            TxtMax->SetActive(true);
            // Set again each time, because `ShowUpgradeButtons` puts the evolution notice in the
            // same label.
            TxtMax->Get<Label>().SetText("已达最高等级");
            BuyDescription->Object().SetActive(false);
        }
    } else if (const auto* card = dynamic_cast<const CardInfo*>(shown)) {
        ShowCard(*card);
    }

    Star->SetActive(true);
    // The first `NumberStarShow()` children are on and the rest off: for 3, the stars 0, 1 and 2.
    for (int i = 0; SceneObject * star : Star->Children())
        star->SetActive(i++ < shown->NumberStarShow());
}

// A craft tied to an event shows the event's button in place of the two prices.
void RightPanelShow::ShowBuyButtons(const AircraftDataShow& craft) {
    if (craft.Event != SpecialEvent::None)
        return SetBtnEvent(craft.Event);
    // Only a craft that can also be had for videos is for sale.
    const bool forSale = craft.VideoCount > 0;
    _btaCoinUpgrade->Object().SetActive(forSale);
    _btaGemUpgrade->Object().SetActive(forSale);
    _btaCoinUpgrade->SetText(PriceShower::ShowPrice(craft.CoinPrice, true));
    _btaGemUpgrade->SetText(PriceShower::ShowPrice(craft.GemPrice, true));
}

void RightPanelShow::ShowUpgradeButtons(const AircraftDataShow& craft) {
    // Row L prices the step from level L.
    const ShipLevelData& row = craft.Levels.at(std::size_t(craft.CurrentLevel));
    // A craft that is due to evolve cannot be levelled, so both prices go. Otherwise a currency
    // with a price of 0 is not offered: a row with 5000 coins and 0 gems shows the coin button
    // alone. The row lookup above relies on the caller's check that the level is below
    // `LevelCount()`, as `at` throws beyond the table.
    const bool canEvolve = craft.CheckCanEvolve();
    _btaGemUpgrade->Object().SetActive(row.Gem > 0 && !canEvolve);
    _btaCoinUpgrade->Object().SetActive(row.Coin > 0 && !canEvolve);
    // The evolution's button waits for the popup that it opens.
    _btaAircraftEvolve->Object().SetActive(canEvolve && page->HasEvolution());
    // Without the popup this notice stands where the button would be, so that the panel still says
    // why no price is shown.
    TxtMax->SetActive(canEvolve && !page->HasEvolution());
    TxtMax->Get<Label>().SetText("本阶已满级，进化后可继续升级");
    _btaCoinUpgrade->SetText(PriceShower::ShowPrice(row.Coin, true));
    _btaGemUpgrade->SetText(PriceShower::ShowPrice(row.Gem, true));
}

// While an evolution is due, the two labels show no power: the first says that the top level is
// reached, and the second gives the `MaxLvl` from `GetEvolveData(1)`.
void RightPanelShow::ShowCombatPower(const AircraftDataShow& craft) {
    if (craft.CheckCanEvolve()) {
        _txtCurCp->SetText("最高等级");
        _txtNextCp->SetText(std::to_string(craft.GetEvolveData(1).MaxLvl));
    } else {
        _txtCurCp->SetText(craft.GetCp(0));
        _txtNextCp->SetText(craft.GetCp(1));
    }
}

// Runs after the general reset in `UpdateInformation`, and takes away the parts that belong to
// craft, among them the class icon that was switched on just before.
void RightPanelShow::ShowCard(const CardInfo& card) {
    // Feeding cards is a mode of its own; without it the button would lead nowhere.
    _btaCardUpgrade->Object().SetActive(page->HasCardUpgrade());
    _btaDescript->Object().SetActive(false);
    _cpGroup->SetActive(false);
    _classIconInfor->Object().Parent()->SetActive(false);
    CardDescription->Object().SetActive(true);
    CardDescription->SetText(card.DescriptionShow());
    BuyDescription->Object().SetActive(false);
    Level->SetText(Format("等级 {0}/10", card.LevelShow()));
    // The text names itself.
    _levelRow->FindChild("Caption")->SetActive(false);
    // The level is compared as text, so `LevelShow()` has to give exactly "10" for the top. This
    // matches the limit written in the line above.
    const bool top = card.LevelShow() == "10";
    SetCardUpgradeLook(*_btaCardUpgrade, top);
}

void RightPanelShow::SetBtnEvent(SpecialEvent event) {
    _btaEvent->Object().SetActive(true);
    const BtnEvent& look = _lsBtnEvent.at(std::size_t(event));
    _btaEvent->Object().FindChild("Icon")->Get<Image>().Sprite = look.Icon;
    _btaEvent->SetText(look.Title);
    // One button serves all event craft. Without this, each craft looked at would leave its
    // handler behind, and a single tap would open several pages.
    _btaEvent->OnClick.Clear();
    const UIManager& ui = *UIManager::Instance;
    const UnlockModeData& modes = GameData::Instance().PlayerInfo.UnlockModeData();
    // Null both for an event that has no page here and for a page that has not been made.
    PageBase* target = event == SpecialEvent::Halloween        ? ui.HalloweenPage.Get()
                       : event == SpecialEvent::DailyChallenge ? ui.DailyChallengePage.Get()
                                                               : nullptr;
    if (event == SpecialEvent::Christmas)
        return;
    // Without its page there is nowhere to go, and the button says so by its look.
    const bool unlocked =
        target && (event == SpecialEvent::Halloween ? modes.isUnlockHalloweenMode : modes.isUnlocDailyMode);
    _btaEvent->SetGrey(!unlocked);
    _btaEvent->SetInteractable(unlocked);
    _btaEvent->Object().FindChild("Text")->Get<Label>().Tint =
        unlocked ? DataConfig::Instance().DolarColor : DataConfig::Instance().ColorLevelCantPlay;
    if (!target)
        return;
    // The page is captured as a handle and tested again at the tap, since it may be gone by then.
    page->OnTapped(*_btaEvent, [this, event, target = Handle(target)] {
        // The daily challenge is entered in the normal play mode, whatever was set before.
        if (event == SpecialEvent::DailyChallenge)
            GamePlayState::Instance().ModePlay = ModePlay::Normal;
        // This page and the home page are hidden before the target opens. An `EventShipShop` has
        // its own entry for visitors from the hangar; other pages are simply shown.
        page->HidePage();
        if (UIManager::Instance->HomePage)
            UIManager::Instance->HomePage->HidePage();
        if (auto* shop = dynamic_cast<EventShipShop*>(target.Get()))
            shop->OpenFromShip();
        else if (target)
            target->ShowPage();
    });
}

// Serves both the purchase and the level-up, as the same two buttons show either price.
// `GameData::Upgrade` takes the kind from the tab in use and the craft from its `Order`, so the
// tab must match the item shown. With a card or nothing chosen it returns at once.
void RightPanelShow::Upgrade(bool isCoin) {
    const auto* craft = dynamic_cast<const AircraftDataShow*>(item.get());
    if (!craft)
        return;
    if (GameData::Instance().Upgrade(EquipmentPage::TypeItemSelected(), craft->Order, isCoin)) {
        Log::Info("Upgrade success");
        // Both callbacks are optional. Whatever leads back to `UpdateInformation` from here
        // replaces `item` and may free the old craft, so `craft` must not be used past this point.
        if (UpdateContentViewInfo)
            UpdateContentViewInfo();
        PlayerInfo::AfterLoadData->Raise();
        if (ShowUpgradeEfx)
            ShowUpgradeEfx();
        return;
    }
    // A false result is told to the player as a shortage of the currency that was tapped.
    UIManager::Instance->Announce->StartAnnounce(isCoin ? "金币不足" : "钻石不足",
                                                 isCoin ? TypeReward::Coin : TypeReward::Gem, true);
    Log::Info("Upgrade fail");
}

// The left panel.

void LeftPanelAircraft::OnAttach() {
    Widget::OnAttach();
    SceneObject& panel = Object();
    AddPicture(panel, "Platform", Place::Centered({420, 166}, {0, -150}), Theme::Picture("interface/home/platform"));
    AddPicture(panel, "Beam", Place::Centered({420, 340}, {0, 10}), Theme::Picture("interface/home/beam")).Additive =
        true;
    // The bobbing and the swelling act on this node, while `ShowInformation` sets the scale of the
    // figure inside it. Keeping them apart lets the animations run on when another craft is
    // chosen.
    _hover = AddRect(panel, "Hover", Place::Centered({300, 300}, {0, 40})).Object();
    Tween::LocalMoveY(*_hover, 16, 1.8f).Relative().Ease(Ease::InOutSine).Loops(Forever, Loop::Yoyo);
    _figure = AddWorldSpace(*_hover, "Figure", {}, FigureScale).Add<Skeleton>();
    // Takes `FigureScale` back out of the local scale to leave the bare conversion factor. If the
    // local scale came out as 190, the factor would be 100, and a drone would then get 310.
    baseScale = _figure->Object().LocalScale().x / FigureScale;
    _upgradeEfx = AddWorldSpace(panel, "UpgradeEfx", {0, 40}).Add<ParticleSystem>("Particles/HangarUpgrade");
    // Activating the object must not start the burst by itself; `PlayUpgradeEfx` does that.
    _upgradeEfx->PlayOnEnable = false;

    SceneObject& power = AddSkin(panel, "Power", Place::At(Anchor::Bottom, {360, 84}, {0, 24}), "pill").Object();
    AddPicture(power, "Icon", Place::At(Anchor::Left, {60, 60}, {18, 0}), Theme::Icon("power"));
    _combatPower =
        AddText(power, "Value", Place::Fill({86, 0, 76, 0}), "", Theme::Headline(46, White, TextAlign::Left));
    _compareIcon = AddPicture(power, "Compare", Place::At(Anchor::Right, {56, 56}, {-16, 0}), Theme::Icon("compare"));
}

void LeftPanelAircraft::OnEnable() {
    // Keeps a burst from an earlier showing from being left on screen. The check allows for the
    // panel being enabled before the effect exists.
    if (_upgradeEfx)
        _upgradeEfx->Object().SetActive(false);
}

// 1 when the shown craft is stronger than the equipped one, -1 when weaker, 0 when equal. With 500
// equipped, a shown 800 at level 3 gives 1, but at level -1 it gives 0, because a craft not owned
// is not compared.
int LeftPanelAircraft::Compare(int equipped, int shown, int currentLevel) {
    if (currentLevel <= 0)
        return 0;
    return equipped < shown ? 1 : shown < equipped ? -1 : 0;
}

void LeftPanelAircraft::ShowInformation(const AircraftDataShow* item) {
    Object().SetActive(item != nullptr);
    if (!item)
        return;
    _combatPower->SetText(item->GetShortInfo());
    // The shown power exists here as text, hence the parsing. `IsShip` makes ships compare with
    // the equipped ship and drones with the equipped drone.
    const int compare = Compare(EquippedPower(item->IsShip), Number(item->GetCp(0)), item->CurrentLevel);
    const Color colour = compare > 0 ? Theme::Green : compare < 0 ? Theme::Red : White;
    _combatPower->Tint = colour;
    // A tie hides the icon by a transparent tint. One picture serves both directions, turned by
    // 180 degrees for the weaker craft.
    _compareIcon->Tint = compare == 0 ? Color{0, 0, 0, 0} : colour;
    _compareIcon->Object().SetLocalRotation(compare < 0 ? 180.0f : 0.0f);

    ShowCraft(*_figure, item->IsShip, item->Order);
    _figure->Object().SetLocalScale(Vec2(baseScale * (item->IsShip ? FigureScale : DroneFigureScale)));
    // A craft that is not owned yet stands in shadow.
    _figure->Tint = item->CurrentLevel < 0 ? Color{0.45f, 0.5f, 0.6f, 1} : White;
}

void LeftPanelAircraft::PlayUpgradeEfx() {
    // `OnEnable` left the object off, so it has to be switched on before it can play.
    _upgradeEfx->Object().SetActive(true);
    _upgradeEfx->Play();
    // The craft swells with its new level, and settles.
    _hover->SetLocalScale(Vec2(1.18f));
    Tween::Scale(*_hover, 1.0f, 0.45f);
}

void LeftPanelCard::OnAttach() {
    Widget::OnAttach();
    SceneObject& panel = Object();
    // Room below the card for the name and up to three lines of effect at full size.
    _bound = AddSkin(panel, "Bound", Place::Centered({270, 270}, {0, 100}), "card_0");
    _mainImg = AddPicture(_bound->Object(), "Icon", Place::Fill(Padding::All(46)));
    SceneObject& badge =
        AddSkin(_bound->Object(), "LevelBadge", Place::At(Anchor::TopRight, {110, 64}, {18, 18}), "pill").Object();
    _level = AddText(badge, "Level", Place::Fill(), "", Theme::Headline(38, Theme::Gold));
    _name = AddText(panel, "Name", Place::At(Anchor::Bottom, {420, 62}, {0, 146}), "", Theme::Heading);
    _info = AddText(panel, "Info", Place::At(Anchor::Bottom, {420, 132}, {0, 12}), "", Theme::Plain(36, Theme::Ice));
}

// Null hides the whole card view; `LeftPanelShow` passes null here whenever the item is not a
// card.
void LeftPanelCard::ShowInformation(const CardInfo* card) {
    Object().SetActive(card != nullptr);
    if (!card)
        return;
    _mainImg->Sprite = Theme::Picture(card->IconShow());
    // One to five stars map to frames 0 to 4. The clamp gives a card with 0 stars the first frame
    // and one with more than five the last.
    _bound->Sprite = DataConfig::Instance().BoundCards.at(std::size_t(std::clamp(card->NumberStarShow() - 1, 0, 4)));
    _level->SetText(Format("Lv.{0}", card->LevelShow()));
    _info->SetText(card->Info());
    _name->SetText(card->NameShow());
}

void LeftPanelShow::OnAttach() {
    Widget::OnAttach();
    SceneObject& panel = Object();
    panel.Add<Image>(Theme::Skin("panel"));
    // Both views fill the same space, and at most one is visible. The 150 left free at the bottom
    // is the equip button's offset of 34 plus its height of 116.
    const Place view = Place::Fill({10, 10, 10, 150});
    AircraftShow = AddWidget<LeftPanelAircraft>(panel, "Aircraft", view);
    CardShow = AddWidget<LeftPanelCard>(panel, "Card", view);
    _btaEquip = AddButton(panel, "Equip", Place::At(Anchor::Bottom, {340, 116}, {0, 34}), "装备", "button_green");
    // The slot that a first card will fill.
    _emptySlot = AddPicture(panel, "EmptySlot", Place::Centered({200, 200}, {0, 40}), Theme::Icon("add_slot")).Object();
    _emptySlot->SetActive(false);
}

void LeftPanelShow::SetEquip(bool pressable, bool grey, std::string text) const {
    _btaEquip->SetText(std::move(text));
    _btaEquip->SetGrey(grey);
    _btaEquip->SetInteractable(pressable);
}

void LeftPanelShow::UpdateInformation(const IItemShowable* item) {
    const auto* card = dynamic_cast<const CardInfo*>(item);
    const auto* craft = dynamic_cast<const AircraftDataShow*>(item);
    // At most one of the two casts succeeds, and each view hides itself on null, so no view needs
    // to know what was shown before.
    CardShow->ShowInformation(card);
    AircraftShow->ShowInformation(craft);
    _btaEquip->Object().SetActive(item != nullptr);
    _emptySlot->SetActive(!item);
    if (!item)
        return;
    // The locked case comes first, or a craft not yet owned would get a working equip button. An
    // equipped ship is greyed and cannot be pressed: it can be replaced but not taken off. Drones
    // and cards stay pressable, and the caption switches between equipping and removing.
    if (craft && craft->CurrentLevel < 0)
        SetEquip(false, true, "未解锁");
    else if (EquipmentPage::TypeItemSelected() == EquipmentType::Ship)
        SetEquip(!item->IsEquip(), item->IsEquip(), "装备");
    else
        SetEquip(true, false, item->IsEquip() ? "解除" : "装备");
}

// Under the grid.

void BottomPanelCard::OnAttach() {
    Widget::OnAttach();
    SceneObject& panel = Object();
    Try = AddButton(panel, "Try", Place::At(Anchor::Left, {360, 116}, {30, 0}), "试飞", "button_green",
                    Theme::Icon("video"))
              .Object();
    Type = AddRect(panel, "Type", Place::At(Anchor::Right, {420, 116}, {-30, 0})).Object();
    AddText(*Type, "Caption", Place::At(Anchor::Left, {130, 60}), "排序", Theme::Hint);
    AddButton(*Type, "Sort", Place::At(Anchor::Right, {290, 116}), "", "button_blue");
}

ButtonAnimation& BottomPanelCard::TryButton() const {
    return Try->Get<ButtonAnimation>();
}

ButtonAnimation& BottomPanelCard::SortButton() const {
    return Type->FindChild("Sort")->Get<ButtonAnimation>();
}

// Reads the tab from `EquipmentPage`, so the tab must be set first. On the craft tabs the trial
// button is not switched on here, as that depends on the chosen craft; `CheckTryShip` decides it.
void BottomPanelCard::ChangeTab() {
    _canTry = EquipmentPage::TypeItemSelected() != EquipmentType::Card;
    if (!_canTry)
        Try->SetActive(false);
    Type->SetActive(!_canTry);
}

// Offers the trial just for a craft at level -1, one not owned. Null or a card fails the cast and
// hides the button. `_canTry` comes from `ChangeTab`, which therefore has to run before this.
void BottomPanelCard::CheckTryShip(const IItemShowable* item) {
    const auto* craft = dynamic_cast<const AircraftDataShow*>(item);
    Try->SetActive(craft && craft->CurrentLevel == -1 && _canTry);
}

// Clears the strip without touching `_canTry`. Afterwards `ChangeTab` brings back the sort
// control, and `CheckTryShip` the trial button.
void BottomPanelCard::DeactiveBtn() {
    Try->SetActive(false);
    Type->SetActive(false);
}
