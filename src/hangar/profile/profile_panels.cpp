/*
 * Fills the two panels that head the profile page from the player's saved data and the game's
 * tables. The page builds both, and each reads its texts again whenever it is enabled, so a change
 * made elsewhere shows on the next visit. Taps on the avatar and on the ship's button open the
 * page's one chooser, each for its own type. A new name is cleaned here, handed to PlayerInfo and
 * then read back into the field.
 */
#include "hangar/profile/profile_panels.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/quests/quest_data.h"
#include "data/tables/endless_data.h"
#include "engine/core/random.h"
#include "engine/render/font.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"
#include "framework/utilities/game_helper.h"
#include "hangar/profile/profile_change_popup.h"
#include "hangar/profile/profile_page.h"
#include "ui/craft_figure.h"
#include "ui/pages/ui_manager.h"

namespace {

PlayerInfo& Player() {
    return GameData::Instance().PlayerInfo;
}

Label& AddLine(SceneObject& parent, std::string name, float top) {
    return AddText(parent, std::move(name), Place::AlongTop(56, top), "", Theme::Plain(40, White, TextAlign::Left));
}

} // namespace

void ProfilePlayerInforPanel::Build(ProfilePage& owner) {
    page = owner;
    SceneObject& panel = Object();
    panel.Add<Image>(Theme::Skin("plate"));

    _btnAvatar = AddTapArea(panel, "Avatar", Place::At(Anchor::Left, {240, 240}, {30, 0}));
    _btnAvatar->Object().Add<Image>(Theme::Skin("card_4"));
    _avatar = AddPicture(_btnAvatar->Object(), "Icon", Place::Fill(Padding::All(22)));
    AddText(_btnAvatar->Object(), "Change", Place::AlongBottom(44, 0, -14), "更换头像", Theme::Caption);

    SceneObject& text = AddRect(panel, "TxtSet", Place::Fill({300, 30, 40, 30})).Object();
    AddText(text, "NameLabel", Place::At(Anchor::TopLeft, {130, 96}), "名称", Theme::Plain(40, Theme::Mist));
    SceneObject& id = AddSkin(text, "ID", Place::Fill({130, 0, 160, 144}), "well").Object();
    _nameField =
        AddWidget<InputField>(id, "NameField", Place::Fill(), Theme::Plain(44, White, TextAlign::Left), "请输入名称");
    _nameField->CharacterLimit = NameLimit;

    _rankIcon = AddPicture(text, "RankIcon", Place::At(Anchor::BottomLeft, {84, 84}, {0, 6}));
    _txtRank = AddText(text, "txtRank", Place::Fill({100, 148, 160, 0}), "", Theme::Plain(42, White, TextAlign::Left));

    _btnVip = AddTapArea(panel, "btnLogin", Place::At(Anchor::Right, {140, 140}, {-40, -40}));
    _vipIcon = AddPicture(_btnVip->Object(), "VipIcon", Place::Fill(), Theme::Icon("vip"));
    AddText(_btnVip->Object(), "Caption", Place::AlongBottom(44, 0, -30), "VIP", Theme::Caption);
}

// The avatar is set here and not in GetInfor, so after AvatarID changes SetAvatar has to be called
// for the picture to follow.
void ProfilePlayerInforPanel::Start() {
    _nameField->OnEndEdit.Add(this, &ProfilePlayerInforPanel::Rename);
    _btnAvatar->OnClick.Add(this, [this] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        page->ChangePopup().OpenChangeItem(ProfileChangeType::Avatar);
    });
    _btnVip->OnClick.Add(this, &ProfilePlayerInforPanel::OnVipClick);
    SetAvatar();
    SetVipIcon();
}

void ProfilePlayerInforPanel::OnVipClick() {
    // Going back sounds the click.
    if (UIManager::IsLockClick || page->Sharing())
        return;
    page->HideToBackToPrePage();
    // The offer belongs to the shortcut, not to this page. If none is found, going back is all
    // that happens.
    if (auto* home = UIManager::Find<ProfileShortcut>())
        home->ShowVipOffer();
}

void ProfilePlayerInforPanel::SetAvatar() {
    const auto avatars = AvatarData::Instance();
    const int avatar = Player().PlayerProfile().AvatarID;
    // An ID outside the table leaves the picture as it was.
    if (HasIndex(avatars->AvatarInfor, avatar))
        _avatar->Sprite = Theme::Picture(avatars->AvatarInfor[avatar].AvatarIcon);
}

void ProfilePlayerInforPanel::SetVipIcon() {
    // Without VIP the mark is grey and at 70 % opacity. Both values are set in either case, so a
    // change of status needs just another call.
    _vipIcon->Greyscale = !Player().PlayerProfile().IsVip;
    _vipIcon->Tint = Player().PlayerProfile().IsVip ? White : Color{1, 1, 1, 0.7f};
}

void ProfilePlayerInforPanel::GetInfor() {
    const auto endless = EndlessData::Instance();
    // A saved rank outside the table is moved to its nearest end: with 10 rows, 12 becomes 9 and
    // -1 becomes 0. The table needs at least one row, as the upper bound would otherwise be -1.
    const int rank = std::clamp(Player().PLayerEndlessInfor().CurRank, 0, int(endless->RankInfor.size()) - 1);
    const EndlessRankInfor& row = endless->RankInfor.at(rank);
    _txtRank->SetText("军衔: " + EndlessRankInfor::GetRankName(int(row.Title)));
    _rankIcon->Sprite = Theme::Picture(row.RankIcon);
    // A rank without a picture hides the icon, and the sizing is skipped because the width follows
    // from the picture's proportions.
    _rankIcon->Object().SetActive(_rankIcon->Sprite != nullptr);
    if (_rankIcon->Sprite)
        GameHelper::SetSizeFollowHeight(*_rankIcon, 84);

    SetVipIcon();
    // This comes before the field is filled, so a new player sees the made-up name at once. The
    // upper bound is not drawn, which keeps the number within four digits.
    if (Player().PlayerProfile().Name.empty())
        Player().ChangeName(DefaultName(Random::Range(1, 10000)));
    _nameField->SetText(Player().PlayerProfile().Name);
}

std::string ProfilePlayerInforPanel::DefaultName(int number) {
    return fmt::format("VUNN#{:04}", number);
}

void ProfilePlayerInforPanel::Rename(const std::string& newName) {
    if (!newName.empty()) {
        // Decoded first, so that the limit counts characters and not bytes. Blanks, the wide
        // U+3000 among them, are dropped before the count and use up none of it: "AB CD" is kept
        // as "ABCD" and counts as 4.
        std::u32string kept;
        for (const char32_t character : DecodeUtf8(newName))
            if (character != U' ' && character != U'\u3000' && int(kept.size()) < NameLimit)
                kept.push_back(character);
        Player().ChangeName(EncodeUtf8(kept));
    }
    // Read back from the record in either case: an empty entry brings the old name back, and a
    // cleaned one shows as it was stored.
    _nameField->SetText(Player().PlayerProfile().Name);
}

void ProfileAircraftPanel::Build(ProfilePage& owner) {
    SceneObject& panel = Object();
    panel.Add<Image>(Theme::Skin("plate"));
    AddText(panel, "Title", Place::AlongTop(60, 20), "最爱战机", Theme::Heading);

    SceneObject& well =
        AddSkin(panel, "ShipIcon", Place::At(Anchor::BottomLeft, {420, 400}, {30, 30}), "well").Object();
    _ship = AddWorldSpace(well, "Figure", {}, 1.9f).Add<Skeleton>();

    SceneObject& text = AddRect(panel, "TxtSet", Place::Fill({490, 100, 40, 150})).Object();
    _txtName = AddLine(text, "txtName", 0);
    _txtLvl = AddLine(text, "txtLvl", 62);
    _txtPower = AddLine(text, "txtPower", 124);
    _txtWinrate = AddLine(text, "txtWinrate", 186);

    _btnChange = AddButton(panel, "btnChange", Place::At(Anchor::BottomRight, {300, 124}, {-110, 40}), "更换");
    // This panel has no page field, so the tap keeps its own handle to the page.
    _btnChange->OnClick.Add(this, [page = Handle<ProfilePage>(owner)] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        page->ChangePopup().OpenChangeItem(ProfileChangeType::Ship);
    });
}

void ProfileAircraftPanel::UpdateShipInfor() {
    GameData& data = GameData::Instance();
    const auto ships = ShipsUpgradeData::Instance();
    int favourite = data.PlayerInfo.PlayerProfile().FavoriteShipID;
    // A favourite outside the table falls back to the first ship, so the lookups below share one
    // valid index. The saved choice itself is not changed.
    if (!HasIndex(ships->Ships, favourite))
        favourite = 0;
    const ShipDataInfor& saved = *data.CurrentAircraftData.GetAircraftInfor(true, favourite);
    const ShipUpgradeData& row = ships->Ships.at(favourite);

    ShowCraft(*_ship, true, favourite);
    _txtName->SetText(fmt::format("名称: {}", row.Name));
    // A level below 0 is printed as 0, while the power is worked out from the level as stored.
    _txtLvl->SetText(fmt::format("等级: {}", std::max(saved.Level, 0)));
    _txtPower->SetText(fmt::format("战斗力: {}", row.GetBase(saved.Level)));
    _txtWinrate->SetText("通关率: " + WinRate(saved.Win, saved.Fight));
}

std::string ProfileAircraftPanel::WinRate(int win, int fight) {
    // This also keeps the division below from a zero. As doubles, 2 wins in 3 fights give "66.67
    // %", where whole numbers would give 0.
    if (fight <= 0)
        return "100 %";
    return fmt::format("{:.2f} %", 100.0 * double(win) / double(fight));
}
