/*
 * Runs a craft's rise to its next rank: it shows the price and the gains, takes the payment, and
 * plays the change. AircraftEvolvePopup owns two panels, one with the information and one with the
 * animation laid over it. A press on the evolve button checks and pays, writes the new rank to the
 * player's record at once, and then starts DoEvolve, so the animation reports a change already
 * made. The row of benefits is a single object lent to the animation's panel and handed back when
 * that closes. The Started and Completed callbacks let the popup hide its close button in the
 * meantime.
 */
#include "hangar/evolution/aircraft_evolve_popup.h"

#include "data/game_data.h"
#include "economy/vip/price_shower.h"
#include "engine/core/format.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "framework/utilities/game_helper.h"
#include "hangar/equipment/equipment_page.h"
#include "ui/craft_figure.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"
#include "ui/parts.h"
#include "ui/widgets/button_animation.h"

namespace {

constexpr Vec2 PopupSize{960, 1400};
constexpr float ProgressWidth = 440;

// Indices count from 0 and the assets from 1: ship 0 loads "Skeletons/Ships/Ship1".
SkeletonRef CraftSkeleton(bool isShip, int index) {
    return Assets::Get<SkeletonData>(fmt::format("Skeletons/{0}s/{0}{1}", isShip ? "Ship" : "Drone", index + 1));
}

// The player's live record, not the shown item, so it has the new rank as soon as the craft has
// evolved. Callers allow for null.
ShipDataInfor* RecordOf(bool isShip, int index) {
    return GameData::Instance().CurrentAircraftData.GetAircraftInfor(isShip, index);
}

// Makes a star for each possible rank up front; ShowStars then just switches them on and off.
SceneObject& AddStars(SceneObject& parent, const Place& place, float size) {
    SceneObject& row = AddWidget<HorizontalLayout>(parent, "Stars", place, LineOptions{.spacing = 2}).Object();
    for (int i = 0; i < AircraftRankCount; ++i)
        AddPicture(row, fmt::format("Star{}", i), Place::Centered({size, size}), Theme::Icon("star"));
    return row;
}

// Lights the first `count` stars. Zero hides them all, and a count past the end lights them all.
void ShowStars(SceneObject& row, int count) {
    for (int i = 0; SceneObject * star : row.Children())
        star->SetActive(i++ < count);
}

// Also names the benefit objects in AircraftEvolveInforPanel::OnAttach.
const char* BenefitCaption(EvolveInforType type) {
    switch (type) {
    case EvolveInforType::ChangeBullet:
        return "全新弹幕";
    case EvolveInforType::ChangeSuper:
        return "全新必杀";
    case EvolveInforType::UpSuperDur:
        return "必杀更持久";
    case EvolveInforType::UpDam:
        return "伤害提升";
    case EvolveInforType::UpSpeed:
        return "速度提升";
    case EvolveInforType::UpMaxLvl:
        return "等级上限";
    case EvolveInforType::UpStar:
        return "星级提升";
    }
    return "";
}

/// `InforIcon`, by the value of the benefit's type.
SpriteRef InforIcon(EvolveInforType type) {
    // The order must follow the values of EvolveInforType, because the value is the index. A type
    // past the last name gets no picture.
    constexpr std::array Names{"bullet", "super", "super_time", "damage", "speed"};
    const auto value = std::size_t(type);
    return value < Names.size() ? Theme::Picture(fmt::format("interface/evolution/{}", Names[value])) : nullptr;
}

} // namespace

// A benefit.

std::optional<EvolveInforType> AircraftEvolveInforUI::ActiveType(EvolveInforType own,
                                                                 const std::vector<AircraftEvolveInfor>& list) {
    // The cap's and the star's slots keep their own type whatever the list holds. The remaining
    // slot takes the first other benefit: from UpMaxLvl, UpStar and UpDam it becomes UpDam.
    const bool levelOrStar = own == EvolveInforType::UpMaxLvl || own == EvolveInforType::UpStar;
    if (levelOrStar)
        return own;
    // Two entries are taken to be the cap and the star, which leaves nothing for the remaining
    // slot.
    if (list.size() == 2)
        return std::nullopt;
    for (const AircraftEvolveInfor& benefit : list)
        if (benefit.Type != EvolveInforType::UpMaxLvl && benefit.Type != EvolveInforType::UpStar)
            return benefit.Type;
    // A row with nothing but the cap and the star has no third benefit to show.
    return std::nullopt;
}

// Builds all three looks, plate, picture and stars, on nearly the same spot. Draw then shows the
// one that suits the type.
void AircraftEvolveInforUI::OnAttach() {
    Widget::OnAttach();
    SceneObject& slot = Object();
    _level = AddSkin(slot, "Image", Place::Centered({180, 120}, {0, 30}), "plate").Object();
    _txtLvl = AddText(*_level, "txtLvl", Place::Fill({10, 0, 10, 8}), "", Theme::Headline(54, Theme::Gold));
    _icon = AddPicture(slot, "Icon", Place::Centered({150, 150}, {0, 30}));
    _stars = AddStars(slot, Place::Centered({230, 70}, {0, 30}), 44);
    _caption = AddText(slot, "Caption", Place::AlongBottom(56), "", Theme::Plain(34, Theme::Ice));
}

// The found type overwrites the slot's own. That does no harm to later calls, since what
// ActiveType finds is never the cap or the star, and so the slot searches the list again next
// time. With nothing found, the slot hides and keeps its type.
void AircraftEvolveInforUI::CheckActive(const AircraftEvolveData& row, int rank, int nextMaxLvl) {
    this->rank = rank;
    this->nextMaxLvl = nextMaxLvl;
    const std::optional<EvolveInforType> type = ActiveType(_evolveInforType, row.EvolveInfor);
    if (type)
        _evolveInforType = *type;
    Object().SetActive(type.has_value());
    if (type)
        Draw();
}

void AircraftEvolveInforUI::Draw() {
    // Nothing can be drawn until OnAttach has made the parts.
    if (!_caption)
        return;
    const EvolveInforType type = _evolveInforType;
    _level->SetActive(type == EvolveInforType::UpMaxLvl);
    _stars->SetActive(type == EvolveInforType::UpStar);
    _icon->Object().SetActive(type != EvolveInforType::UpMaxLvl && type != EvolveInforType::UpStar);
    _caption->SetText(BenefitCaption(type));
    // Both the cap and the stars show what the craft will have after evolving: at rank 2 three
    // stars are lit.
    if (type == EvolveInforType::UpMaxLvl)
        _txtLvl->SetText(Format("Lv.{0}", nextMaxLvl));
    else if (type == EvolveInforType::UpStar)
        ShowStars(*_stars, rank + 1);
    else {
        _icon->Sprite = InforIcon(type);
        GameHelper::SetSizeFollowWidth(*_icon, 180);
    }
}

// A rank's picture.

void AircraftEvolvePanel::OnAttach() {
    Widget::OnAttach();
    SceneObject& frame = Object();
    frame.Add<Image>(Theme::Skin("well"));
    // The two pictures are the same class and differ by _panelType, which picks the caption here
    // and the rank in Show.
    const bool next = _panelType == PanelType::Next;
    _caption = AddText(frame, "Caption", Place::AlongTop(64, 18), next ? "进化后" : "当前",
                       Theme::Headline(40, next ? Theme::Gold : Theme::Mist));
    AddPicture(frame, "Beam", Place::Centered({360, 300}, {0, 10}), Theme::Picture("interface/home/beam")).Additive =
        true;
    _aircraftIcon = AddPicture(frame, "Preview", Place::Centered({300, 300}, {0, 10}));
    _figure = AddWorldSpace(frame, "Figure", {0, 10}).Add<Skeleton>();
    _stars = AddStars(frame, Place::AlongBottom(60, 22), 44);
}

void AircraftEvolvePanel::Show(const AircraftDataShow& craft) {
    // The panel type's number is used as an offset to the craft's rank, so the enum's values
    // matter.
    const int rank = int(_panelType) + craft.Rank;
    // Pictures and skins count from 0 and ranks from 1: rank 3 uses Icons[2], "Skin_Lv2" and three
    // stars. A rank of 0 would wrap round to a huge index, fail the size test and be treated as
    // having no picture.
    const auto picture = std::size_t(rank - 1);
    const SpritePath path = picture < craft.Icons.size() ? craft.Icons[picture] : SpritePath();
    _aircraftIcon->Sprite = path.empty() ? nullptr : Theme::Picture(path);
    if (_aircraftIcon->Sprite)
        _aircraftIcon->SetNativeSize();
    _aircraftIcon->Object().SetActive(_aircraftIcon->Sprite != nullptr);
    // Without a picture for the rank, the craft itself stands still in that rank's skin.
    _figure->Object().SetActive(_aircraftIcon->Sprite == nullptr);
    _figure->SetData(CraftSkeleton(craft.IsShip, craft.Order), "Idle_1");
    _figure->SetSkin(fmt::format("Skin_Lv{}", rank - 1));
    // Ships and drones are scaled apart so that each fills the frame.
    _figure->Object().SetLocalScale(Vec2(ArtUnitsPerWorldUnit * (craft.IsShip ? 1.35f : 2.2f)));
    ShowStars(*_stars, rank);
}

// The change.

void AircraftEvolvingPanel::OnAttach() {
    Widget::OnAttach();
    SceneObject& panel = Object();
    panel.Add<Image>(Theme::Skin("well"));
    AddPicture(panel, "Rays", Place::Centered({820, 820}, {0, 120}), Theme::Skin("rays")).Tint =
        Color::Hex(0x54e4ff, 0.35f);
    Tween::Spin(*panel.FindChild("Rays"), -360, 24).Relative().Loops(Forever);
    AddPicture(panel, "Beam", Place::Centered({560, 460}, {0, 120}), Theme::Picture("interface/home/beam")).Additive =
        true;
    _title = AddText(panel, "Title", Place::AlongTop(80, 30), "进化中", Theme::Headline(56, Theme::Ice));
    _hover = AddRect(panel, "Hover", Place::Centered({400, 400}, {0, 120})).Object();
    Tween::LocalMoveY(*_hover, 14, 1.6f).Relative().Ease(Ease::InOutSine).Loops(Forever, Loop::Yoyo);
    _aircraftIcon = AddWorldSpace(*_hover, "Figure").Add<Skeleton>();
    _chargeEffect = AddWorldSpace(*_hover, "Charge").Add<ParticleSystem>("Particles/EvolveCharge");
    _dischargeEffect = AddWorldSpace(*_hover, "Discharge").Add<ParticleSystem>("Particles/EvolveDischarge");
    // Held back from playing on their own, because DoEvolve has to start each at its moment.
    for (const Handle<ParticleSystem>& effect : {_chargeEffect, _dischargeEffect}) {
        effect->PlayOnEnable = false;
        effect->Object().SetLocalScale(Vec2(ArtUnitsPerWorldUnit * 1.6f));
        effect->Object().SetActive(false);
    }
    benefits = AddWidget<HorizontalLayout>(panel, "Benefits", Place::AlongBottom(230, 30), LineOptions{.spacing = 20})
                   .Object();
    _btnCompleted =
        AddButton(panel, "Completed", Place::At(Anchor::Bottom, {420, 130}, {0, -270}), "完成", "button_gold");
    _btnCompleted->OnClick.Add(this, [this] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        OnCompletedClick();
    });
    _btnCompleted->Object().SetActive(false);

    // The evolve animation plays once, so something has to start the idle loop after it. The
    // endings are compared: for rank 3 both the animation and the skin end in "2".
    _aircraftIcon->OnComplete.Add(this, [this](const std::string& animation, int) {
        const std::string& skin = std::string(_aircraftIcon->Skin());
        // The evolve animation of the skin that is worn now hands back to the idling.
        if (animation.starts_with(_evolveAni) && animation.substr(_evolveAni.size()) == skin.substr(_skinAni.size()))
            _aircraftIcon->PlayLoop(0, _idleAni);
    });
    panel.SetActive(false);
}

// Covers a change still playing and one that has played but waits for its completed button. In
// both cases the back button is freed and the popup told, or the player would be left without a
// way out.
void AircraftEvolvingPanel::OnDisable() {
    // Cut short by leaving the page: the record is whole already, so only the looks are put right.
    if (playing || _btnCompleted->Object().ActiveSelf()) {
        playing = false;
        // Without this the routine could go on to show effects and the button after the panel has
        // been put away.
        StopAllRoutines();
        _btnCompleted->Object().SetActive(false);
        _chargeEffect->Object().SetActive(false);
        _dischargeEffect->Object().SetActive(false);
        page->SetActiveBtnBack(true);
        if (Completed)
            Completed();
    }
}

// Runs after the payment, so the record already holds the new rank and the old one has to be
// passed in. It shows the old skin for a second, gathers the charge, then swaps the skin under the
// discharge and plays the evolve animation. `playing` stays true to the end and keeps the popup
// from closing, while the completed button appears as soon as the discharge begins.
Routine AircraftEvolvingPanel::DoEvolve(bool isShip, int index, int oldRank, AircraftEvolveInforPanel& infor) {
    playing = true;
    if (Started)
        Started();
    Object().SetActive(true);
    _title->SetText("进化中");
    _title->Tint = Theme::Ice;
    const float scale = isShip ? 2.3f : 3.6f;
    _aircraftIcon->Object().SetLocalScale(Vec2(ArtUnitsPerWorldUnit * scale));
    _aircraftIcon->SetData(CraftSkeleton(isShip, index), _idleAni);
    _aircraftIcon->SetSkin(fmt::format("{}{}", _skinAni, oldRank - 1));
    // Clears any brightness left by an earlier run that was cut short.
    _aircraftIcon->Flash = 0;
    co_await Seconds(1);

    _chargeEffect->Object().SetActive(true);
    _chargeEffect->Play();
    // The craft brightens and trembles as the charge gathers.
    Tween::To(*this, _aircraftIcon->Flash, 0.8f, _chargeEffect->Duration).Ease(Ease::InQuad);
    Tween::Shake(*_hover, 5, _chargeEffect->Duration + _chargeEffect->StartLifetime(), 30);
    // The particles' lifetime is added so that the last ones sent out can fade before the effect
    // is hidden.
    co_await Seconds(_chargeEffect->Duration + _chargeEffect->StartLifetime());

    _chargeEffect->Object().SetActive(false);
    _dischargeEffect->Object().SetActive(true);
    _dischargeEffect->Play();
    // Moves the benefits from the information panel into this one. ReturnEvolveInforGroup undoes
    // it.
    infor.SetEvolveInforGroupParent(*benefits);
    _btnCompleted->Object().SetActive(true);
    const ShipDataInfor* record = RecordOf(isShip, index);
    // Falls back on one rank up when there is no record to read.
    const int rank = record ? record->Rank : oldRank + 1;
    _aircraftIcon->SetData(CraftSkeleton(isShip, index), _idleAni);
    _aircraftIcon->SetSkin(fmt::format("{}{}", _skinAni, rank - 1));
    _aircraftIcon->PlayOnce(0, fmt::format("{}{}", _evolveAni, rank - 1));
    Tween::To(*this, _aircraftIcon->Flash, 0.0f, 0.3f).Ease(Ease::OutQuad);
    _title->SetText("进化成功");
    _title->Tint = Theme::Gold;
    // Starts enlarged and settles back to full size.
    _title->Object().SetLocalScale(Vec2(1.4f));
    Tween::Scale(_title->Object(), 1.0f, 0.35f).Ease(Ease::OutBack);
    co_await Seconds(_dischargeEffect->Duration);

    _dischargeEffect->Object().SetActive(false);
    // The parts were spent before the routine began, but the bar has shown the old number until
    // now.
    infor.CountProgress(0.5f);
    playing = false;
}

// Reached from the completed button and from AircraftEvolvePopup::Close. Completed comes last,
// since it closes the popup.
void AircraftEvolvingPanel::OnCompletedClick() {
    // Hidden first, so that the panel's hiding is not taken for a change cut short.
    _btnCompleted->Object().SetActive(false);
    Object().SetActive(false);
    page->SetActiveBtnBack(true);
    page->LoadDataCardFromInventory();
    if (Completed)
        Completed();
}

// What it costs and brings.

void AircraftEvolveInforPanel::OnAttach() {
    Widget::OnAttach();
    SceneObject& panel = Object();
    pictures[0] = AddWidget<AircraftEvolvePanel>(panel, "Current", Place::At(Anchor::Top, {380, 470}, {-214, -150}),
                                                 PanelType::Current);
    pictures[1] =
        AddWidget<AircraftEvolvePanel>(panel, "Next", Place::At(Anchor::Top, {380, 470}, {214, -150}), PanelType::Next);
    AddPicture(panel, "Arrow", Place::At(Anchor::Top, {72, 72}, {0, -350}), Theme::Icon("next"));

    // Kept as the place the benefits return to after the animation's panel has borrowed them.
    groupHome = AddRect(panel, "BenefitRow", Place::At(Anchor::Top, {900, 230}, {0, -650})).Object();
    _evolveInforGroup =
        AddWidget<HorizontalLayout>(*groupHome, "Benefits", Place::Fill(), LineOptions{.spacing = 20}).Object();
    // ChangeBullet merely marks the free slot; CheckActive replaces it with the benefit found in
    // the craft's data.
    for (const EvolveInforType type :
         {EvolveInforType::UpMaxLvl, EvolveInforType::UpStar, EvolveInforType::ChangeBullet})
        _lsEvolveInforUI.emplace_back(AddWidget<AircraftEvolveInforUI>(*_evolveInforGroup, BenefitCaption(type),
                                                                       Place::Centered({250, 230}), type));

    SceneObject& parts = AddRect(panel, "Parts", Place::At(Anchor::Bottom, {860, 100}, {0, 210})).Object();
    // More parts than needed run the bar on past its end, as far as the row goes.
    parts.Add<Mask>();
    _evolveItem = AddPicture(parts, "Part", Place::At(Anchor::Left, {80, 80}, {10, 0}));
    Image& track = AddSkin(parts, "Track", Place::At(Anchor::Left, {ProgressWidth, 48}, {120, 0}), "gauge_track");
    _itemProgress = AddSkin(track.Object(), "Fill", Place::At(Anchor::Left, {ProgressWidth, 48}), "gauge_fill");
    _itemProgress->Tint = Theme::Gold;
    // The bar's width at exactly the needed number of parts.
    fullWidth = ProgressWidth;
    _txtProgress = AddText(parts, "Progress", Place::At(Anchor::Right, {170, 80}, {-4, 0}), "",
                           Theme::Headline(46, White, TextAlign::Right));

    _btnEvolve = AddButton(panel, "Evolve", Place::At(Anchor::Bottom, {420, 130}, {0, 50}), "", "button_blue",
                           Theme::Icon("gem"));
    _btnEvolve->OnClick.Add(this, [this] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        OnEvolveClick();
    });
}

// Redraws at each showing, since parts or levels may have changed while the panel was hidden.
void AircraftEvolveInforPanel::OnEnable() {
    SetInfor();
}

// Looked up afresh on each call, and null until SetItem has been given a craft.
ShipDataInfor* AircraftEvolveInforPanel::CraftRecord() const {
    return craft ? RecordOf(craft->IsShip, craft->Order) : nullptr;
}

// Does not draw; SetInfor has to follow.
void AircraftEvolveInforPanel::SetItem(const AircraftDataShow& item) {
    craft = item;
}

// Leaves the panel as it is when there is no craft, no record or no button yet. Row 0 is the step
// from the present rank, with its price and needs; row 1 is read for the next rank's level cap.
void AircraftEvolveInforPanel::SetInfor() {
    const ShipDataInfor* record = CraftRecord();
    if (!craft || !record || !_btnEvolve)
        return;
    const AircraftEvolveData row = craft->GetEvolveData(0);
    _btnEvolve->SetText(PriceShower::ShowPrice(row.GemNum, true));
    _curEvolveItem = record->EvolveItemNum;
    itemNum = row.ItemNum;
    SetTxtProgress();
    _evolveItem->Sprite = Theme::Picture(craft->Icon);
    GameHelper::SetSizeFollowWidth(*_evolveItem, 80);

    // Looks at the parts alone. The level and the gems are checked when the button is pressed.
    const bool enough = _curEvolveItem >= row.ItemNum;
    _btnEvolve->SetInteractable(enough);
    _btnEvolve->BtnSkin()->Sprite =
        enough ? DataConfig::Instance().BtnActiveBlue : DataConfig::Instance().BtnDeactiveGray;
    _btnEvolve->Object().FindChild("Text")->Get<Label>().Tint =
        enough ? DataConfig::Instance().BlueTxtColor : DataConfig::Instance().ColorLevelCantPlay;

    for (const Handle<AircraftEvolveInforUI>& benefit : _lsEvolveInforUI)
        benefit->CheckActive(row, craft->Rank, craft->GetEvolveData(1).MaxLvl);
    for (const Handle<AircraftEvolvePanel>& picture : pictures)
        picture->Show(*craft);
}

void AircraftEvolveInforPanel::SetTxtProgress() {
    ShowProgress(float(_curEvolveItem));
}

// Counts from the number on show to the number held. With 50 held and 30 spent, the text runs from
// 50/30 down to 20/30, because itemNum stays at the step just paid for.
void AircraftEvolveInforPanel::CountProgress(float seconds) {
    Tween::Value(*this, shownItems, float(_curEvolveItem), seconds, [this](float held) { ShowProgress(held); });
}

void AircraftEvolveInforPanel::ShowProgress(float held) {
    shownItems = held;
    // The count is rounded for the text, while the bar uses the exact value and so moves smoothly.
    const int count = int(std::lround(held));
    _txtProgress->SetText(Format("{0}/{1}", count, itemNum));
    _txtProgress->Tint = count >= itemNum ? Theme::Green : White;
    // With 15 of 30 parts the fill is 220 of 440 units wide.
    _itemProgress->Object().Get<RectTransform>().SetWidth(fullWidth * ProgressShare());
    // An empty bar is hidden altogether, not drawn at zero width.
    _itemProgress->Object().SetActive(held > 0);
}

// Can go above 1 when more parts are held than needed. A need of zero gives 0 and avoids the
// division.
float AircraftEvolveInforPanel::ProgressShare() const {
    return itemNum > 0 ? shownItems / float(itemNum) : 0;
}

const std::string& AircraftEvolveInforPanel::ProgressText() const {
    return _txtProgress->Text();
}

// Checks everything that can refuse before anything is spent. The craft must be at its rank's
// level cap, hold enough parts and be below the top rank, and no change may be playing.
void AircraftEvolveInforPanel::OnEvolveClick() {
    ShipDataInfor* record = CraftRecord();
    if (!craft || !record || evolving->Playing())
        return;
    const AircraftEvolveData row = craft->GetEvolveData(0);
    // A press that the shown rank no longer matches, or that the parts can't pay, changes nothing.
    if (record->Rank != craft->Rank || record->EvolveItemNum < row.ItemNum || record->Level < row.MaxLvl ||
        record->Rank >= AircraftRankCount)
        return;
    GameData& data = GameData::Instance();
    const bool isShip = craft->IsShip;
    // Gems go first because this payment can still fail; the parts and the rank are then
    // untouched.
    if (!data.PlayerInfo.UseGem(row.GemNum, isShip ? ChangeCurrencyArea::EvolveShip : ChangeCurrencyArea::EvolveDrone,
                                true, "")) {
        UIManager::Instance->Announce->StartAnnounce("钻石不足", TypeReward::Gem, true);
        return;
    }
    // Read before EvolveAircraft changes the record, as the animation starts from the old skin.
    const int oldRank = record->Rank;
    data.CurrentAircraftData.UseEvolveItem(isShip, craft->Order, row.ItemNum);
    data.CurrentAircraftData.EvolveAircraft(isShip, craft->Order);
    // Stored without being drawn; CountProgress shows it at the end of the animation.
    _curEvolveItem = record->EvolveItemNum;
    // Stays hidden until ReturnEvolveInforGroup brings it back.
    _btnEvolve->Object().SetActive(false);
    // Only a shown panel runs its routines.
    evolving->Object().SetActive(true);
    evolving->StartRoutine(evolving->DoEvolve(isShip, craft->Order, oldRank, *this));
    // Given back by OnCompletedClick, or by OnDisable if the page is left early.
    page->SetActiveBtnBack(false);
}

// Keeps the local placement, so the row takes its place from the new parent instead of staying
// where it was on screen.
void AircraftEvolveInforPanel::SetEvolveInforGroupParent(SceneObject& parent) {
    _evolveInforGroup->SetParent(&parent, SceneObject::Keep::LocalPlacement);
}

// The other half of SetEvolveInforGroupParent. It does no harm when the row is already at home.
void AircraftEvolveInforPanel::ReturnEvolveInforGroup() {
    _evolveInforGroup->SetParent(groupHome.Get(), SceneObject::Keep::LocalPlacement);
    _btnEvolve->Object().SetActive(true);
}

// The popup.

void AircraftEvolvePopup::OnAttach() {
    AircraftEvolution::OnAttach();
    const Dialog dialog = AddDialog(Object(), "进化", PopupSize);
    panel = dialog.panel;
    close = dialog.AddClose();
    // Goes through the page rather than hiding the popup directly, so that the page's own state
    // follows.
    close->OnClick.Add(this, [this] {
        if (UIManager::IsLockClick || IsBusy())
            return;
        ClickSound();
        page->HideToBackToPrePage();
    });
    // Made before the information panel, which needs it as an argument.
    auto& evolving = AddWidget<AircraftEvolvingPanel>(*panel, "Evolving", Place::Fill({24, 150, 24, 320}), *page);
    _evolveInforPanel =
        AddWidget<AircraftEvolveInforPanel>(*panel, "Infor", Place::Fill(Padding::All(20)), *page, evolving);
    // Over the information, which it hides while it plays.
    evolving.Object().SetAsLastSibling();
    _evolvingPanel = evolving;
    close->Object().SetAsLastSibling();
    // Like the page's back button, it waits for the completed button.
    evolving.Started = [this] { close->Object().SetActive(false); };
    // Runs after a finished change and after one cut short, so it puts back all that the change
    // had moved or hidden.
    evolving.Completed = [this] {
        close->Object().SetActive(true);
        _evolveInforPanel->ReturnEvolveInforGroup();
        Object().SetActive(false);
    };
    Object().SetActive(false);
}

// The item is set before the popup is shown, because showing it can already trigger a redraw. The
// call to SetInfor at the end covers a popup that was open before.
void AircraftEvolvePopup::Open(const AircraftDataShow& item) {
    _evolveInforPanel->SetItem(item);
    Object().SetActive(true);
    Object().SetAsLastSibling();
    _evolveInforPanel->SetInfor();
}

// Does nothing while the change plays, so a caller can't count on the popup being hidden
// afterwards.
void AircraftEvolvePopup::Close() {
    if (IsBusy())
        return;
    // Once the change has played, closing is as its completed button.
    if (_evolvingPanel->Object().ActiveSelf()) {
        // Hides the popup itself, by way of Completed.
        _evolvingPanel->OnCompletedClick();
        return;
    }
    Object().SetActive(false);
}

// True while the routine runs, but no longer once it merely waits for the completed button. Before
// OnAttach there is no panel and the answer is false.
bool AircraftEvolvePopup::IsBusy() const {
    return _evolvingPanel && _evolvingPanel->Playing();
}
