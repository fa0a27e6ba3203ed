/*
 * Shows the gift packs and pays out the rewards for watching videos, and runs the home page's
 * column of buttons that leads to them. The column opens from one button; each PackBtn in it hands
 * its event to PackPopup::ShowPack, which shows one of three panels. Panels are filled from the
 * pack table, while claiming goes through PackBtnSet, which compares one saved count of videos
 * with its target and saves a flag for each claimed pack. The popup remembers the event it was
 * opened for in currentEvent and forgets it when it closes.
 */
#include "economy/packs/pack_popup.h"

#include "data/game_data.h"
#include "data/saved_record.h"
#include "engine/widgets/layout.h"
#include "framework/utilities/game_helper.h"
#include "ui/pages/ui_manager.h"
#include "ui/widgets/do_move_ui_animation.h"
#include "ui/widgets/effect_controller.h"

#include <fmt/format.h>

using PackEvent = PackBtn::PackEvent;

namespace {

constexpr int RowHeight = 190;
// What OnBuyClick pays. The panels take their picture, name and amount from the pack table
// instead, so the two must be kept in agreement.
constexpr int SeraphId = 5, SeraphParts = 110;
// The hints given to BuildStarter spell out 100 and 200 in their text, so a new target needs new
// wording there as well.
constexpr int Target100 = 100, Target200 = 200;

// The key is made from the enum's own name, such as "Pack100Videos_complete". Renaming an
// enumerator would lose the saved claim, and the pack could then be claimed once more.
std::string CompleteKey(PackType type) {
    return fmt::format("{}_complete", EnumName(type));
}

} // namespace

// --- Rows -------------------------------------------------------------------------------------------------------

void StarterItemController::OnAttach() {
    SceneObject& row = Object();
    AddSkin(row, "Frame", Place::Fill(), "well");
    imgIcon = AddPicture(row, "Icon", Place::At(Anchor::Left, {RowHeight, RowHeight}, {40, 0}));
    imgCategory = AddPicture(row, "Category", Place::At(Anchor::Left, {72, 72}, {170, -50}));
    txtNumber = AddText(row, "Number", Place::At(Anchor::Right, {380, 90}, {-40, 0}), {},
                        Theme::Headline(60, Theme::Gold, TextAlign::Right));
}

void StarterItemController::SetInfor(const SpriteRef& icon, const SpriteRef& category, int number, int height) {
    imgIcon->Sprite = icon;
    GameHelper::SetSizeFollowHeight(*imgIcon, float(height));
    imgCategory->Sprite = category;
    // A reward without a category picture hides the mark, so that no empty square is left beside
    // the icon.
    imgCategory->Object().SetActive(bool(category));
    txtNumber->SetText(fmt::format(" x {}", number));
}

void PackBonusItem::OnAttach() {
    _icon = AddPicture(Object(), "Icon", Place::Centered({135, 135}, {0, 20}));
    _txtNumber =
        AddText(Object(), "Number", Place::At(Anchor::Bottom, {200, 56}), {}, Theme::Headline(46, Theme::Gold));
}

// The icon is built 20 above the middle to leave room for the amount. Without an amount the label
// is hidden and the icon moves to the middle. Nothing here moves it up again, which is enough as
// long as each item is set once, as BuildVideoPacks does.
void PackBonusItem::SetItem(const SpriteRef& icon, int number, bool isHasNumber) {
    _icon->Sprite = icon;
    GameHelper::SetSizeFollowWidth(*_icon, 135);
    _txtNumber->Object().SetActive(isHasNumber);
    if (isHasNumber)
        _txtNumber->SetText(fmt::format("x{}", number));
    else
        _icon->Object().Get<RectTransform>().SetAnchoredPosition({});
}

// --- Starter packs ----------------------------------------------------------------------------------------------

void StarterPackController::OnAttach() {
    // The table is kept as a member because infor points into it. Find may come back with null for
    // a type that has no row; the methods below test for that and then leave the container empty.
    table = PackData::Instance();
    infor = table->Find(_type);
    container = AddWidget<VerticalLayout>(Object(), "Container", Place::Fill(),
                                          LineOptions{.spacing = 16, .alignment = Anchor::Center, .stretch = true})
                    .Object();
}

void StarterPackController::OnEnable() {
    if (infor && infor->PackType == PackType::StarterPack4 &&
        GameData::Instance().PlayerInfo.CheckBoughtIap(infor->Key)) {
        // The popup's own HideToBackToPrePage does nothing while clicks are locked, so the lock
        // has to be lifted first or the bought pack would stay on screen.
        UIManager::IsLockClick = false;
        UIManager::Instance->PackPopup->HideToBackToPrePage();
    }
}

void StarterPackController::Init() {
    if (!infor)
        return;
    // One row for each reward, in the table's order. A row is 190 + 30 = 220 high, which leaves 15
    // above and below an icon of full height.
    for (std::size_t i = 0; i < infor->RewardInfors.size(); ++i) {
        const RewardInfor& reward = infor->RewardInfors[i];
        auto& row = AddWidget<StarterItemController>(*container, fmt::format("Item{}", i),
                                                     Place::Centered({760, RowHeight + 30}));
        row.SetInfor(Theme::Picture(reward.Icon), Theme::Picture(reward.CategoryIcon), reward.Number, RowHeight);
        // What the icon is, between it and the amount.
        AddText(row.Object(), "Name", Place::At(Anchor::Left, {320, 120}, {250, 0}), reward.name,
                Theme::Plain(34, White, TextAlign::Left));
    }
}

// --- Video packs ------------------------------------------------------------------------------------------------

bool PackBtnSet::Complete(PackType type) {
    return Saved::ReadInt(CompleteKey(type)) != 0;
}

int PackBtnSet::VideosWatched() {
    // One count serves both packs, and claiming takes nothing off it: 200 videos in all are enough
    // for the two rewards, not 300.
    return Saved::ReadInt("PlayVideosCount");
}

void PackBtnSet::OnAttach() {
    _btnBuy = AddButton(Object(), "Claim" + std::string(EnumName(_type)), Place::Centered({330, 120}), "",
                        "button_gold", Theme::Icon("video"));
    _btnBuy->OnClick.Add(this, [this] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        OnBuyClick();
    });
    _sold = AddPicture(Object(), "Sold", Place::Centered({96, 96}, {150, 40}), Theme::Icon("check")).Object();
}

// Brings the button into line with the saved state. With 120 videos watched, the pack for 100
// reads "120/100" and can be claimed, while the one for 200 reads "120/200" and stays grey. A
// claimed pack is grey as well, with its check mark shown.
void PackBtnSet::Refresh() {
    const bool complete = Complete(_type);
    const int count = VideosWatched();
    const bool claimable = count >= targetCount && !complete;
    _btnBuy->SetInteractable(claimable);
    _btnBuy->SetGrey(!claimable);
    _sold->SetActive(complete);
    _btnBuy->SetText(fmt::format("{}/{}", count, targetCount));
}

// Decides from the saved values, not from how the button looks. The same pack has a button in the
// video panel and another in its starter panel, and a claim made on one does not redraw the other.
void PackBtnSet::OnBuyClick() {
    // Pressed twice in one frame, it still pays once.
    if (Complete(_type) || VideosWatched() < targetCount)
        return Refresh();
    // Marked before the reward is given, so that another call finds the pack complete and pays
    // nothing.
    Saved::WriteInt(CompleteKey(_type), 1);
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    // The larger target pays parts for the ship that the smaller one gives whole. A further video
    // pack would need its own branch here, since the flag above is set whatever the type.
    if (_type == PackType::Pack200Videos)
        player.GetAllRewardType(AllRewardType::ShipPart, SeraphId, SeraphParts, ChangeCurrencyArea::Ads);
    else if (_type == PackType::Pack100Videos)
        player.GetAllRewardType(AllRewardType::Ship, SeraphId, 1, ChangeCurrencyArea::Ads);
    // Saved after the reward has been added, so that the stored player already has it.
    GameData::Instance().SavePlayerInfo();
    Refresh();
}

// --- The popup --------------------------------------------------------------------------------------------------

void PackPopup::Build() {
    // The three panels fill the same space in the dialog. All are built here once and hidden, and
    // from then on Show switches between them.
    const Dialog dialog = AddDialog(Object(), "礼包", {940, 1080});
    title = dialog.title;
    _btnBack = dialog.AddClose();
    // Named through the base class, but the method is virtual, so a tap on the shade still runs
    // this popup's own version and clears the panel as well.
    dialog.shade.OnClick.Add(this, &PageBase::HideToBackToPrePage);
    _usaPack = AddPanel(dialog.panel, "UsaPack");
    BuildVideoPacks(*_usaPack);
    _pack4 = AddPanel(dialog.panel, "Pack4");
    BuildStarter(*_pack4, PackType::StarterPack4, Target100, "累计观看100次视频，免费领取限定战机");
    _pack5 = AddPanel(dialog.panel, "Pack5");
    BuildStarter(*_pack5, PackType::StarterPack5, Target200, "累计观看200次视频，免费领取限定战机的进化碎片");
    DeactiveAllPack();
    PopIn(dialog.panel);
}

SceneObject& PackPopup::AddPanel(SceneObject& parent, std::string name) {
    return AddRect(parent, std::move(name), Place::Fill({.left = 40, .top = 130, .right = 40, .bottom = 40})).Object();
}

void PackPopup::BuildVideoPacks(SceneObject& panel) {
    AddText(panel, "Hint", Place::AlongTop(60, 0, 10), "看视频攒次数，满额即可免费领取", Theme::Hint);
    const std::shared_ptr<const PackData> table = PackData::Instance();
    // Each entry gives the pack to be claimed, the starter pack whose first reward is pictured,
    // and the number of videos. The starter pack serves for the display alone.
    const std::array<std::tuple<PackType, PackType, int>, 2> packs{
        {{PackType::Pack100Videos, PackType::StarterPack4, Target100},
         {PackType::Pack200Videos, PackType::StarterPack5, Target200}}};
    for (int i = 0; i < 2; ++i) {
        const auto [type, shown, target] = packs[std::size_t(i)];
        // The columns are 400 wide and centred 210 to either side, so the left one ends at -10 and
        // the right one begins at 10, with a gap of 20.
        SceneObject& column =
            AddRect(panel, fmt::format("Video{}", target), Place::Centered({400, 720}, {i == 0 ? -210.f : 210.f, -30}))
                .Object();
        AddSkin(column, "Frame", Place::Fill(), "well");
        AddText(column, "Title", Place::AlongTop(70, 0, 24), fmt::format("{}次视频礼包", target),
                Theme::Headline(44, Theme::Gold));
        auto& bonus = AddWidget<PackBonusItem>(column, "Bonus", Place::Centered({300, 260}, {0, 80}));
        // When the table has no row or no reward for the pack, the column keeps its title and
        // button and goes without a name or picture.
        if (const PackInfor* row = table->Find(shown); row && !row->RewardInfors.empty()) {
            const RewardInfor& reward = row->RewardInfors.front();
            // A whole ship is shown without an amount; parts and other rewards carry theirs.
            bonus.SetItem(Theme::Picture(reward.Icon), reward.Number, reward.RewardType != AllRewardType::Ship);
            AddText(column, "Name", Place::Centered({360, 60}, {0, -90}), reward.name, Theme::Plain(36));
        }
        AddWidget<PackBtnSet>(column, "Claim", Place::At(Anchor::Bottom, {360, 200}, {0, 40}), type, target);
    }
}

void PackPopup::BuildStarter(SceneObject& panel, PackType type, int target, const char* hint) {
    AddText(panel, "Hint", Place::AlongTop(60, 0, 10), hint, Theme::Hint);
    AddWidget<StarterPackController>(panel, "Contents", Place::Fill({.top = 100, .bottom = 260}), type);
    // Every type other than StarterPack4 is tied to the pack for 200 videos, so a third starter
    // pack would need its own case here.
    const PackType video = type == PackType::StarterPack4 ? PackType::Pack100Videos : PackType::Pack200Videos;
    AddWidget<PackBtnSet>(panel, "Claim", Place::At(Anchor::Bottom, {400, 200}, {0, 20}), video, target);
}

void PackPopup::DeactiveAllPack() {
    _usaPack->SetActive(false);
    _pack4->SetActive(false);
    _pack5->SetActive(false);
}

void PackPopup::Show(SceneObject& panel) {
    DeactiveAllPack();
    // The title is chosen by comparing the panel's address. Any panel that is neither of the first
    // two gets the last title.
    title->SetText(&panel == _usaPack.Get() ? "视频礼包" : &panel == _pack4.Get() ? "新手礼包" : "进阶礼包");
    panel.SetActive(true);
}

void PackPopup::ShowPack(PackEvent packEvent) {
    ShowPage();
    switch (packEvent) {
    case PackEvent::StarterPack5:
        currentEvent = PackEvent::StarterPack5;
        Show(*_pack5);
        break;
    case PackEvent::StarterPack4:
        // While the popup is still on the advanced pack, a request for the starter pack leaves
        // that panel in place. Closing the popup sets the event back to None, after which the same
        // request shows the starter pack again.
        if (currentEvent == PackEvent::StarterPack5) {
            Show(*_pack5);
        } else {
            currentEvent = PackEvent::StarterPack4;
            Show(*_pack4);
        }
        break;
    case PackEvent::USA:
        currentEvent = PackEvent::USA;
        Show(*_usaPack);
        break;
    case PackEvent::None:
        break;
    }
}

void PackPopup::HideToBackToPrePage() {
    // A back that the click lock drops leaves the popup open, which must keep its panel.
    if (UIManager::IsLockClick)
        return;
    PageBase::HideToBackToPrePage();
    // Without this, the next request for StarterPack4 could still be answered with the panel of
    // StarterPack5.
    currentEvent = PackEvent::None;
    DeactiveAllPack();
}

// Shows the panel of the remembered event again and then forgets the event. With None there is
// nothing to bring back, and the panels stay as they were.
void PackPopup::ShowPageWhenOpenUIScene() {
    PageBase::ShowPageWhenOpenUIScene();
    switch (currentEvent) {
    case PackEvent::USA:
        Show(*_usaPack);
        break;
    case PackEvent::StarterPack4:
        Show(*_pack4);
        break;
    case PackEvent::StarterPack5:
        Show(*_pack5);
        break;
    case PackEvent::None:
        break;
    }
    currentEvent = PackEvent::None;
}

// --- The home page's column -------------------------------------------------------------------------------------

void PackController::OnAttach() {
    // The column starts with its buttons close together, and Update spreads them once it is open.
    // The slide set up below takes the column's position at this moment as its goal and begins 220
    // to the side of it, so the column must already stand in its final place.
    _layout = &Object().Add<VerticalLayout>(LineOptions{.spacing = ClosedSpacing, .alignment = Anchor::Top});
    _packUSA = AddPackButton("PackUSA", "video", "视频礼包", PackEvent::USA).Object();
    AddPackButton("Pack4", "pack", "新手礼包", PackEvent::StarterPack4);
    AddPackButton("Pack5", "pack_gold", "进阶礼包", PackEvent::StarterPack5);
    // The glow stays off while the column slides in.
    auto& slide = Object().Add<DoMoveUIAnimation>(
        DoMoveUIAnimation::Move{.originAnchorPos = Object().Get<RectTransform>().AnchoredPosition() + Vec2{220, 0},
                                .targetAnchorPos = Object().Get<RectTransform>().AnchoredPosition(),
                                .duration = 0.3f,
                                .kindOfEasing = Ease::OutBack,
                                .playOnAwake = false});
    slide.OnStartAnim = {this, [this] { Glow(false); }};
    slide.OnFinishAnim = {this, [this] { Glow(true); }};
    _packUSA->SetActive(false);
    BindButtons();
    Object().SetActive(false);
}

// Makes one button with its glow and registers it in packButtons, the list that Glow goes through.
ButtonAnimation& PackController::AddPackButton(const char* name, const char* icon, const char* caption,
                                               PackEvent event) {
    ButtonAnimation& button = AddIconButton(Object(), name, Place::Centered({128, 128}), icon, caption);
    Image& halo =
        AddPicture(button.Object(), "Glow", Place::Centered({190, 190}), Theme::Picture("interface/spin/glow"));
    halo.Additive = true;
    SceneObject& glow = halo.Object();
    // First among the children, so the glow is drawn behind the icon and caption and does not
    // cover them.
    glow.SetSiblingIndex(0);
    auto& effect = button.Object().Add<EffectController>();
    effect.effects.push_back(&glow);
    packButtons.emplace_back(button.Object().Add<PackBtn>(event, button, effect));
    return button;
}

// Bound here once, since the column starts hidden and its own start waits for its first showing.
void PackController::BindButtons() {
    _btnShowPack->OnClick.Add(this, [this] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        OnShowPackClick();
    });
    blackPanel->OnClick.Add(this, [this] {
        if (_isShow)
            TurnOffSale();
    });
}

// Setting _isShow lets Update start spreading the buttons and lets a tap on the black panel close
// the column. The video pack's button is hidden apart from the column, so it has to be shown on
// its own.
void PackController::OnShowPackClick() {
    _isShow = true;
    Object().SetActive(true);
    showOnBacking(Object());
    _packUSA->SetActive(true);
}

void PackController::Update() {
    // Each call widens the gap by one Step until it reaches OpenSpacing. The test comes before the
    // addition, so the last step may go past that value by less than one Step.
    if (_isShow && _layout->Spacing() < OpenSpacing) {
        // Options are replaced as a whole, so the current ones are copied first to keep the
        // alignment and the rest unchanged.
        LineOptions options = _layout->Options();
        options.spacing += Step;
        _layout->SetOptions(options);
    }
}

// Undoes OnShowPackClick. The spacing goes back to its closed value, or the next opening would
// begin already spread, and clearing _isShow stops Update and makes further taps on the black
// panel do nothing.
void PackController::TurnOffSale() {
    LineOptions options = _layout->Options();
    options.spacing = ClosedSpacing;
    _layout->SetOptions(options);
    _isShow = false;
    _packUSA->SetActive(false);
    blackPanel->Object().SetActive(false);
    Object().SetActive(false);
}

void PackController::Glow(bool on) {
    for (const Handle<PackBtn>& pack : packButtons)
        on ? pack->OnEffect() : pack->OffEffect();
}

// --- A pack button ----------------------------------------------------------------------------------------------

PackBtn::PackBtn(PackEvent event, ButtonAnimation& button, EffectController& glow)
    : _event(event), _btnClick(&button), effectContain(&glow) {}

void PackBtn::Start() {
    // A button in a hidden column cannot be pressed, so binding as late as Start loses no click.
    _btnClick->OnClick.Add(this, [this] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        OnPackClick();
    });
}

void PackBtn::OnPackClick() {
    // Passes on the event and leaves the choice of panel to the popup, which may keep the advanced
    // pack in view. The column is not closed here.
    UIManager::Find<PackPopup>()->ShowPack(_event);
}

void PackBtn::OnEffect() {
    effectContain->OnEffect();
}

void PackBtn::OffEffect() {
    effectContain->OffEffect();
}
