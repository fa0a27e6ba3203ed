// The player's profile: avatar, name, rank and VIP mark, the favourite ship and three favourite cards, a gift code, and
// a screenshot to share.
#pragma once

#include "ui/pages/page_base.h"

struct PlayerCard;
class ProfileAircraftPanel;
class ProfileCard;
class ProfileChangePopup;
class ProfileGiftCodePopup;
class ProfilePlayerInforPanel;

class ProfilePage : public PageBase {
public:
    static constexpr const char* ShareFile = "share.png";

    /// The favourite slot that the card chooser is choosing for.
    int ChangedCardID = 0;

    /// The equipped card, if there is one, and then the inventory's: the records themselves. A resume loads new
    /// records, so this is made again before each use.
    void GetAllCard();
    const std::vector<PlayerCard*>& AllCards() const { return LsAllCard; }
    /// Every favourite slot shows its card.
    void GetLsCard();

    void OnShareClick();
    bool Sharing() const { return sharing.Running(); }

    void HideToBackToPrePage() override;

    ProfileChangePopup& ChangePopup() const { return *_changePopup; }
    ProfileGiftCodePopup& GiftCodePopup() const { return *_giftCodePopup; }
    ProfilePlayerInforPanel& PlayerPanel() const { return *_playerPanel; }
    ProfileAircraftPanel& AircraftPanel() const { return *_aircraftPanel; }

private:
    void Build() override;
    void OnEnable() override;
    /// A share cut short leaves nothing of itself behind.
    void OnDisable() override;
    void BuildCards(SceneObject& area);
    Routine Share();

    Handle<ProfileChangePopup> _changePopup;
    Handle<ProfileGiftCodePopup> _giftCodePopup;
    Handle<ProfilePlayerInforPanel> _playerPanel;
    Handle<ProfileAircraftPanel> _aircraftPanel;
    std::vector<Handle<ProfileCard>> ArrCardShow;
    std::vector<PlayerCard*> LsAllCard;
    Handle<ButtonAnimation> _btnShare, _btnGiftCode;
    Handle<Image> shareQrCodeImg, screenshotMask;
    RoutineHandle sharing;
};
