// The cards of the profile: a favourite slot on the page, and a card to choose for one in the change popup.
#pragma once

#include "ui/parts.h"

struct PlayerCard;
class ProfilePage;

class ProfileCard : public Widget {
public:
    /// Which favourite slot this is; in the chooser, the card's place in the list.
    int _id = 0;

    virtual void SetCard(const PlayerCard& card, int tempId);
    /// The slot shows the first card that holds it, or its back.
    void GetInfor();

protected:
    void OnAttach() override;
    virtual void OnChangeClick();

    Handle<ProfilePage> page;
    Handle<Image> _imgIcon, _imgFrame;
    Handle<Label> _txtName, _txtEffect, _txtLvl;
    Handle<ButtonAnimation> _btnChange;
    Handle<SceneObject> _backSide;

private:
    friend class ProfilePage;
    friend class ProfileChangePopup;
};

class ProfileCardForChoose : public ProfileCard {
public:
    void SetCard(const PlayerCard& card, int tempId) override;

protected:
    void OnChangeClick() override;
};
