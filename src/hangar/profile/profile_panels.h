// The two panels at the top of the profile: the player's avatar, name, rank and VIP mark, and the favourite ship.
#pragma once

#include "engine/animation/skeleton.h"
#include "ui/parts.h"

class InputField;
class ProfilePage;

class ProfilePlayerInforPanel : public Widget {
public:
    /// In characters, Chinese or not.
    static constexpr int NameLimit = 12;

    void SetAvatar();
    void SetVipIcon();
    /// Rank, VIP mark and name. A player without a name is given one, and it is saved.
    void GetInfor();
    /// An empty entry keeps the old name; blanks are taken out of any other.
    void Rename(const std::string& newName);

    /// "VUNN#0042": a number from 1 to 9999, in four digits.
    static std::string DefaultName(int number);

    ButtonAnimation& AvatarButton() const { return *_btnAvatar; }
    InputField& NameField() const { return *_nameField; }

private:
    friend class ProfilePage;

    void Build(ProfilePage& owner);
    void Start() override;
    void OnEnable() override { GetInfor(); }
    void OnVipClick();

    Handle<ProfilePage> page;
    Handle<ButtonAnimation> _btnAvatar, _btnVip;
    Handle<Image> _avatar, _vipIcon, _rankIcon;
    Handle<InputField> _nameField;
    Handle<Label> _txtRank;
};

class ProfileAircraftPanel : public Widget {
public:
    void UpdateShipInfor();

    /// "100 %" for a ship that has never fought.
    static std::string WinRate(int win, int fight);

private:
    friend class ProfilePage;

    void Build(ProfilePage& owner);
    void OnEnable() override { UpdateShipInfor(); }

    Handle<ButtonAnimation> _btnChange;
    Handle<Label> _txtName, _txtLvl, _txtPower, _txtWinrate;
    Handle<Skeleton> _ship;
};
