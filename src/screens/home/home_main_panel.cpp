/*
 * Shows the equipped ship, drone and card, with the ship's name and the power figure below.
 * OnAttach builds the slots and the lists of figures once. While the panel is enabled, newly
 * loaded data refreshes everything through LoadIcon, and a change of gold or gems goes to
 * UpdateIcon, which leaves the card alone. UpdateIcon passes each craft to Show, which picks its
 * figure and decides on its upgrade mark. That mark depends on a button from AddButtonFor, so it
 * can appear only in a refresh that comes after the button was added.
 */
#include "screens/home/home_main_panel.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/cards/card_data.h"
#include "data/game_data.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"
#include "framework/events/game_event.h"
#include "ui/craft_figure.h"

namespace {

// The owned level serves as the index of the next level's price, and either currency is enough.
// With ten levels in the table, a craft at level 10 finds no row, so the answer is no.
bool CanPayNextLevel(const auto& row, int level) {
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    return HasIndex(row.Levels, level) &&
           (player.CheckGold(row.Levels[level].Coin) || player.CheckGem(row.Levels[level].Gem));
}

} // namespace

void HomeMainPanel::OnAttach() {
    Widget::OnAttach();
    AddPicture(Object(), "Platform", Place::Centered({760, 300}, {0, -210}), Theme::Picture("interface/home/platform"));
    AddPicture(Object(), "Beam", Place::Centered({760, 620}, {0, 90}), Theme::Picture("interface/home/beam")).Additive =
        true;
    ship = AddCraft("ShipSlot", Place::Centered({440, 480}, {0, 90}), 2.3f);
    drone = AddCraft("DroneSlot", Place::Centered({200, 200}, {-400, -150}), 2);

    // The loop variables are indices that hide the members of the same names. The order of the
    // tables must be kept, since Show looks a figure up by the craft's index.
    for (int ship = 0; ship < std::ssize(ShipsUpgradeData::Instance()->Ships); ++ship)
        ShipAniData.push_back(CraftFigureData(true, ship));
    for (int drone = 0; drone < std::ssize(DronesUpgradeData::Instance()->Drones); ++drone)
        DroneAniData.push_back(CraftFigureData(false, drone));

    BoundImage = AddSkin(Object(), "CardSlot", Place::Centered({150, 190}, {400, -150}), "card_0");
    IconImage = AddPicture(BoundImage->Object(), "Icon", Place::Centered({112, 112}));

    SceneObject& plate = AddSkin(Object(), "Plate", Place::Centered({640, 104}, {0, -420}), "plate").Object();
    shipName = AddText(plate, "Name", Place::Fill({40, 0, 300, 0}), "", Theme::Headline(48, White, TextAlign::Left));
    AddPicture(plate, "PowerIcon", Place::At(Anchor::Right, {68, 68}, {-190, 0}), Theme::Icon("power"));
    power = AddText(plate, "Power", Place::At(Anchor::Right, {160, 90}, {-24, 0}), "",
                    Theme::Headline(52, Theme::Gold, TextAlign::Left));
}

HomeMainPanel::Craft HomeMainPanel::AddCraft(std::string name, const Place& place, float scale) {
    SceneObject& slot = AddRect(Object(), std::move(name), place).Object();
    SceneObject& hover = AddRect(slot, "Hover").Object();
    // A larger craft swings further and faster: scale 2.3 gives 20.7 units in about 1.74 seconds,
    // scale 2 gives 18 units in 2 seconds. The hover object moves rather than the slot, so the
    // upgrade mark and the tap area stay still.
    Tween::LocalMoveY(hover, 9 * scale, 4 / scale).Ease(Ease::InOutSine).Loops(Forever, Loop::Yoyo);
    const Craft craft{
        .slot = slot,
        .figure = AddWorldSpace(hover, "Figure", {}, scale).Add<Skeleton>(),
        .shadow = AddWorldSpace(hover, "Shadow", Vec2{5, -12} * scale, scale).Add<Skeleton>(),
        .upgradeMark = AddPicture(slot, "Upgrade", Place::At(Anchor::TopRight, {76, 76}), Theme::Icon("arrow")),
    };
    // The shadow is added after the figure, so it has to move to the front of the order to lie
    // beneath it.
    craft.shadow->Object().SetSiblingIndex(0);
    craft.shadow->Tint = {0, 0, 0, 0.3f};
    craft.upgradeMark->Object().SetLocalRotation(180);
    return craft;
}

// The card's frame becomes the button itself, while a ship or drone gets a tap area as a child of
// its slot. Show searches the slot for that child.
ButtonAnimation& HomeMainPanel::AddButtonFor(EquipmentType slot) {
    if (slot == EquipmentType::Card)
        return BoundImage->Object().Add<ButtonAnimation>();
    const bool isShip = slot == EquipmentType::Ship;
    return AddTapArea(*(isShip ? ship : drone).slot, isShip ? "ToShip" : "ToDrone");
}

void HomeMainPanel::OnEnable() {
    PlayerInfo::AfterLoadData->Add(this, &HomeMainPanel::LoadIcon);
    GameEvent::OnGemChanged.Add(this, &HomeMainPanel::UpdateIcon);
    GameEvent::OnGoldChanged.Add(this, &HomeMainPanel::UpdateIcon);
    LoadIcon();
}

// Takes back each subscription of OnEnable; otherwise enabling the panel again would add the
// handlers a second time.
void HomeMainPanel::OnDisable() {
    PlayerInfo::AfterLoadData->RemoveAll(this);
    GameEvent::OnGemChanged.RemoveAll(this);
    GameEvent::OnGoldChanged.RemoveAll(this);
}

void HomeMainPanel::LoadIcon() {
    UpdateIcon();
    const auto card = GameData::Instance().PlayerInfo.GetCardInfo();
    // A card with three stars takes colour 2, and an empty slot shares colour 0 with a one-star
    // card. The star count has to lie between 1 and the number of colours, or at() throws.
    BoundImage->Tint = DataConfig::Instance().BoundCardColor.at(card ? card->NumberStarShow() - 1 : 0);
    IconImage->Sprite = card ? Theme::Picture(card->IconShow()) : Theme::Icon("add_slot");
}

void HomeMainPanel::UpdateIcon() {
    const GameData& data = GameData::Instance();
    const int shipIndex = data.PlayerInfo.IndexShip(), droneIndex = data.PlayerInfo.IndexDrone();
    Show(ship, true, shipIndex);
    // A negative index means that no drone is equipped; Show must not get it, as it looks the
    // index up with at().
    drone.slot->SetActive(droneIndex >= 0);
    if (droneIndex < 0)
        drone.upgradeMark->Greyscale = true;
    else
        Show(drone, false, droneIndex);
    shipName->SetText(CraftName(true, shipIndex));
    power->SetText(std::to_string(int(data.GetPlayerCp())));
}

void HomeMainPanel::Show(const Craft& craft, bool isShip, int index) const {
    const ShipDataInfor& owned = GameData::Instance().CurrentAircraftData.List(isShip).at(index);
    // A craft beyond the figures takes the last of them.
    const std::vector<SkeletonRef>& figures = isShip ? ShipAniData : DroneAniData;
    // With five figures, index 7 takes figure 4, though ShowCraft still gets the real index. The
    // list must not be empty.
    const SkeletonRef& figure = figures.at(std::min<std::size_t>(index, figures.size() - 1));
    ShowCraft(*craft.figure, figure, isShip, index);
    ShowCraft(*craft.shadow, figure, isShip, index);
    const bool affordable = isShip ? CanPayNextLevel(ShipsUpgradeData::Instance()->Ships.at(index), owned.Level)
                                   : CanPayNextLevel(DronesUpgradeData::Instance()->Drones.at(index), owned.Level);
    // Only a craft that leads to the hangar invites an upgrade.
    ActiveIconUpgrade(*craft.upgradeMark, affordable && craft.slot->FindInChildren<ButtonAnimation>());
}
