/*
 * Draws one card of the player's collection, either in a favourite slot or as a choice in the
 * popup. A slot searches the page's cards for the one that holds it; its click notes the slot's
 * number on the page and opens the popup. A click on a choice joins that noted number with the
 * choice's own place in the list, so the slot's click has to come first.
 */
#include "hangar/profile/profile_cards.h"

#include "data/cards/card_data.h"
#include "data/game_data.h"
#include "hangar/profile/profile_change_popup.h"
#include "hangar/profile/profile_page.h"
#include "ui/pages/ui_manager.h"

void ProfileCard::OnAttach() {
    Widget::OnAttach();
    SceneObject& card = Object();
    _btnChange = card.Add<ButtonAnimation>();
    _imgFrame = card.Add<Image>(Theme::Skin("card_0"));
    _imgIcon = AddPicture(card, "icon", Place::At(Anchor::Top, {150, 150}, {0, -62}));
    _txtName = AddText(card, "txtName", Place::AlongTop(50, 10), "", Theme::Caption);
    SceneObject& level = AddSkin(card, "Level", Place::At(Anchor::TopRight, {96, 52}, {-14, -214}), "pill").Object();
    _txtLvl = AddText(level, "Text", Place::Fill(), "", Theme::Headline(32));
    _txtEffect = AddText(card, "txtEffect", Place::Fill({18, 270, 18, 18}), "", Theme::Plain(30));

    _backSide = AddSkin(card, "BackSide", Place::Fill(), "card_0").Object();
    _backSide->Get<Image>().Tint = Color::Hex(0x8fa6cc);
    AddPicture(*_backSide, "Plus", Place::Centered({130, 130}, {0, 40}), Theme::Icon("plus"));
    AddText(*_backSide, "Hint", Place::AlongBottom(80, 20, 40), "点击选择", Theme::Caption);

    _btnChange->OnClick.Add(this, [this] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        OnChangeClick();
    });
}

void ProfileCard::GetInfor() {
    // A card whose IsFavorite has no entry for this slot counts as not holding it.
    for (const PlayerCard* card : page->AllCards())
        if (HasIndex(card->IsFavorite, _id) && card->IsFavorite[_id]) {
            SetCard(*card, 0);
            _backSide->SetActive(false);
            return;
        }
    // The back was added last and fills the card, so the former card's texts and pictures can stay
    // beneath it.
    _backSide->SetActive(true);
}

void ProfileCard::SetCard(const PlayerCard& card, int /*tempId*/) {
    std::shared_ptr<CardInfo> info = CardData::Instance()->GetInfo(card.Index, 0, true);
    // Without info for the index, the widget keeps what it showed before.
    if (!info)
        return;
    info->Numeral = card.Numeral;
    info->Level = card.Level;
    // Levels are saved from zero: a saved 0 reads "Lv.1", a saved 9 "Lv.10".
    _txtLvl->SetText(fmt::format("Lv.{}", card.Level + 1));
    _imgIcon->Sprite = Theme::Picture(info->IconShow());
    // Stars 1 to 5 pick frames 0 to 4; a star of 0 or 7 is held to the nearest of these.
    _imgFrame->Sprite = DataConfig::Instance().BoundCards.at(std::clamp(int(info->Star) - 1, 0, 4));
    _txtName->SetText(info->NameShow());
    _txtEffect->SetText(info->GetShortInfo());
}

void ProfileCard::OnChangeClick() {
    page->ChangedCardID = _id;
    page->ChangePopup().OpenChangeCard();
}

void ProfileCardForChoose::SetCard(const PlayerCard& card, int tempId) {
    ProfileCard::SetCard(card, tempId);
    // The place in AllCards, which OnChangeClick passes on as the chosen card.
    _id = tempId;
    _backSide->SetActive(false);
}

void ProfileCardForChoose::OnChangeClick() {
    ProfilePage& profile = *page;
    profile.ChangePopup().Hide();
    // _id was counted when the popup was filled, so this call has to leave the cards in the same
    // order as then.
    profile.GetAllCard();
    PlayerCard::ChangeFavoriteCard(profile.AllCards(), profile.ChangedCardID, _id);
    profile.GetLsCard();
    GameData& data = GameData::Instance();
    data.Inventory.SaveData();
    data.PlayerInfo.SaveData();
}
