/*
 * Lays out the profile page and runs its share action. Build makes the panels, the card slots, the
 * two popups and the overlays that stay hidden until a share; enabling the page then remakes the
 * card list and has the slots read their cards. LsAllCard holds plain pointers to the game's own
 * records, so it is rebuilt rather than relied on for long. Share is a routine that runs over
 * several frames, and while its handle reports it running, going back and a second tap on the
 * share button do nothing.
 */
#include "hangar/profile/profile_page.h"

#include "data/data_signals.h"
#include "data/game_data.h"
#include "engine/render/screen_capture.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget_tweens.h"
#include "hangar/profile/profile_cards.h"
#include "hangar/profile/profile_change_popup.h"
#include "hangar/profile/profile_gift_code_popup.h"
#include "hangar/profile/profile_panels.h"
#include "platform/publisher/tolvik_sdk.h"
#include "platform/sound/sound_controller.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

namespace {

// Three cards of 310 with two gaps of 35 make the row's 1000, and 400 is what the area's 470
// leaves below the 70 kept for the title.
constexpr Vec2 CardSize{310, 400};

void ShowShareDone() {
    UIManager::Instance->Announce->StartAnnounce({.Main = "分享成功！"}, true);
}

} // namespace

void ProfilePage::Build() {
    _btnBack = AddHeader(Object(), "档案");

    // The sections stay together in the middle of what the header and the buttons leave.
    SceneObject& body = AddRect(Object(), "Body", Place::Fill({.top = TopBarHeight + 150, .bottom = 230})).Object();
    // The height is the sum of the parts: 300, 500 and 470, with two gaps of 24. So the ship's
    // panel starts at 300 + 24 = 324, the cards at 324 + 500 + 24 = 848, and they end at 1318. If
    // one height changes, the offsets below it and this total must follow.
    SceneObject& content = AddRect(body, "Content", Place::Centered({1000, 1318})).Object();
    _playerPanel = AddWidget<ProfilePlayerInforPanel>(content, "PlayerInforPanel", Place::At(Anchor::Top, {1000, 300}));
    _playerPanel->Build(*this);
    _aircraftPanel =
        AddWidget<ProfileAircraftPanel>(content, "AircraftPanel", Place::At(Anchor::Top, {1000, 500}, {0, -324}));
    _aircraftPanel->Build(*this);
    SceneObject& cards = AddRect(content, "Cards", Place::At(Anchor::Top, {1000, 470}, {0, -848})).Object();
    BuildCards(cards);

    SceneObject& bottom = AddRect(Object(), "Bottom", Place::AlongBottom(150, 0, 56)).Object();
    _btnGiftCode = AddButton(bottom, "BtnGiftCode", Place::At(Anchor::Center, {400, 140}, {-220, 0}), "兑换码",
                             "button_blue", Theme::Icon("gift"));
    _btnShare = AddButton(bottom, "BtnShare", Place::At(Anchor::Center, {400, 140}, {220, 0}), "分享", "button_gold",
                          Theme::Icon("share"));
    OnTap(*_btnShare, [this] { OnShareClick(); });
    // The popup is made further down; the handle is read at the tap, not here.
    OnTap(*_btnGiftCode, [this] { _giftCodePopup->Show(); });

    // What the shared picture shows in place of the buttons.
    SceneObject& card = AddSkin(Object(), "ShareCard", Place::AlongBottom(210, 40, 26), "plate").Object();
    shareQrCodeImg = card.Get<Image>();
    AddPicture(card, "Emblem", Place::At(Anchor::Left, {180, 180}, {40, 0}), Theme::Picture("interface/logo/emblem"));
    AddPicture(card, "Wordmark", Place::At(Anchor::Left, {430, 130}, {250, 14}),
               Theme::Picture("interface/logo/wordmark"));
    AddText(card, "Invite", Place::At(Anchor::Right, {330, 60}, {-40, -40}), "一起守护星域", Theme::Hint);
    card.SetActive(false);

    _changePopup = AddWidget<ProfileChangePopup>(Object(), "ChangeProfilePopup", Place::Fill());
    _changePopup->Build(*this);
    _giftCodePopup = AddWidget<ProfileGiftCodePopup>(Object(), "GiftCodePopup", Place::Fill());
    _giftCodePopup->Build();

    screenshotMask = AddWidget<Image>(Object(), "ScreenshotMask", Place::Fill(Padding::All(-400)), White);
    screenshotMask->BlocksPointer = false;
    screenshotMask->Object().SetActive(false);

    // The signal tells of later changes, so the list is also filled once by hand.
    DataSignals::OnCardsChanged->Add(this, &ProfilePage::GetAllCard);
    GetAllCard();
    FadeIn();
}

void ProfilePage::BuildCards(SceneObject& area) {
    AddText(area, "Title", Place::AlongTop(56), "最爱装置", Theme::Heading);
    SceneObject& row =
        AddWidget<HorizontalLayout>(area, "Slots", Place::Fill({.top = 70}), LineOptions{.spacing = 35}).Object();
    for (int slot = 0; slot < PlayerCard::FavoriteSlots; ++slot) {
        auto& card = AddWidget<ProfileCard>(row, fmt::format("Card{}", slot + 1), Place::Centered(CardSize));
        card._id = slot;
        card.page = *this;
        ArrCardShow.emplace_back(card);
    }
}

void ProfilePage::OnEnable() {
    PageBase::OnEnable();
    GetLsCard();
}

void ProfilePage::OnDisable() {
    PageBase::OnDisable();
    screenshotMask->Object().SetActive(false);
    shareQrCodeImg->Object().SetActive(false);
}

// Remakes the list alone; the slots on screen are refreshed by GetLsCard. A negative Index counts
// as no equipped card, and the list then starts with the inventory.
void ProfilePage::GetAllCard() {
    GameData& data = GameData::Instance();
    LsAllCard.clear();
    if (data.PlayerInfo.Card().Index >= 0)
        LsAllCard.push_back(&data.PlayerInfo.Card());
    for (PlayerCard& card : data.Inventory.Cards)
        LsAllCard.push_back(&card);
}

void ProfilePage::GetLsCard() {
    GetAllCard();
    for (const Handle<ProfileCard>& slot : ArrCardShow)
        slot->GetInfor();
}

void ProfilePage::HideToBackToPrePage() {
    // Back closes one layer at a time: an open popup first, and the page itself when neither is
    // open.
    if (UIManager::IsLockClick || Sharing())
        return;
    if (_changePopup->IsOpen())
        _changePopup->Hide();
    else if (_giftCodePopup->IsOpen())
        _giftCodePopup->Hide();
    else
        PageBase::HideToBackToPrePage();
}

void ProfilePage::OnShareClick() {
    // One share at a time, since each writes its picture to the same file.
    if (!Sharing())
        sharing = StartRoutine(Share());
}

Routine ProfilePage::Share() {
    if (!DataFolder::Exists()) {
        Log::Warning("There is no data folder to keep a picture to share in");
        co_return;
    }
    const std::string path = DataFolder::PathOf(ShareFile);
    // Shown before the request, so that it is in the picture.
    shareQrCodeImg->Object().SetActive(true);
    const std::shared_ptr<const ScreenCapture::Ticket> ticket = ScreenCapture::Request(path);
    // The ticket lives in the routine's frame, so the reference stays good while the wait is
    // suspended.
    co_await Until([&ticket] { return ticket->Progress != ScreenCapture::State::Waiting; });
    if (ticket->Progress == ScreenCapture::State::Failed) {
        shareQrCodeImg->Object().SetActive(false);
        Log::Warning("The screenshot to share could not be taken");
        UIManager::Instance->Announce->StartAnnounce({.Main = "截图失败，请稍后再试"}, true);
        co_return;
    }

    // The flash comes after the capture is done, or it could whiten the picture itself.
    co_await Seconds(0.1f);
    SoundController::PlaySoundEffect(SoundController::Instance->ScreenShot);
    // An earlier share leaves the mask faded in, so its alpha goes back to 0 before it is shown
    // again.
    screenshotMask->Tint = {1, 1, 1, 0};
    screenshotMask->Object().SetActive(true);
    WidgetTween::Fade(*screenshotMask, 1, 0.2f).Ease(Ease::OutQuad);
    // This outlasts the 0.2 fade by 0.1, which keeps the screen white for a moment before both
    // overlays go.
    co_await Seconds(0.3f);
    screenshotMask->Object().SetActive(false);
    shareQrCodeImg->Object().SetActive(false);
    TolvikSDK::instance->share({this, ShowShareDone}, path);
}
