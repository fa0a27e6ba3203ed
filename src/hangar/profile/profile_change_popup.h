// The popup in which the player chooses an avatar, the favourite ship or a favourite card. Its cells are made as they
// are needed and kept for the next opening.
#pragma once

#include "ui/parts.h"

class ProfileCardForChoose;
class ProfileChangePopup;
class ProfilePage;
class ScrollView;

enum class ProfileChangeType { Ship, Avatar, Card };

class ProfileChangeItem : public Widget, public PressHandler {
public:
    int _id = 0;
    bool IsLock = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    friend class ProfileChangePopup;

    void Build(ProfileChangePopup& owner);
    void OnChoose();

    Handle<ProfileChangePopup> popup;
    Handle<Image> _icon, _frame, _lock;
    Handle<ButtonAnimation> _btnChoose;
};

class ProfileChangePopup : public Widget {
public:
    ProfileChangeType CurType = ProfileChangeType::Ship;
    SpriteRef NormalFrame = Theme::Skin("well"), SelectedFrame = Theme::Skin("focus_frame");

    void OpenChangeItem(ProfileChangeType type);
    void OpenChangeCard();
    /// The locked avatar's condition, over its cell.
    void SetDescript(int id, bool isActive, const SceneObject* target);
    void Hide();
    bool IsOpen() const { return Object().ActiveSelf(); }

    const std::vector<Handle<ProfileChangeItem>>& Items() const { return _lsItem; }
    const std::vector<Handle<ProfileCardForChoose>>& Cards() const { return _lsCard; }

private:
    friend class ProfilePage;
    friend class ProfileChangeItem;

    void Build(ProfilePage& owner);
    /// Hides every cell of `items`, shows the popup and the content asked for, and scrolls to its start.
    template <class T>
    void SettingPopup(const std::vector<Handle<T>>& items, bool isActiveCard, bool isActiveItem,
                      RectTransform& content);
    void ShowAvatars();
    void ShowShips();
    ProfileChangeItem& Item(int index);
    ProfileCardForChoose& Card(int index);
    void Choose(ProfileChangeItem& item);

    Handle<ProfilePage> page;
    Handle<Label> _txtTitle, _dontHaveCard;
    Handle<ScrollView> _itemList;
    Handle<RectTransform> _shipAndAvatar, _cards;
    std::vector<Handle<ProfileChangeItem>> _lsItem;
    std::vector<Handle<ProfileCardForChoose>> _lsCard;
    Handle<ButtonAnimation> _btnBack;
    Handle<SceneObject> _descriptFrame;
    Handle<Label> _descriptText;
};
