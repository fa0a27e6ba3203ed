// The pause: the controls' settings, and the ways on, back to the map, or into the level afresh.
#pragma once

#include "screens/battle/popups/popup_page.h"

class PopupPause : public Widget {
public:
    explicit PopupPause(PopupPage& host) : host(host) {}

    /// Set by the host: is-win and from-in-game-popup; is-win; nothing.
    Delegate<bool, bool> OnMapClick;
    Delegate<bool> OnReplayClick;
    Delegate<> OnPlayClick;

    void ChangePopup();
    void ChangeSkin(SpriteRef btnBlue, SpriteRef btnYellow, SpriteRef popup);

private:
    void OnAttach() override;
    void OnEnable() override { ChangePopup(); }
    void OnDisable() override;

    Handle<PopupPage> host;
    Handle<ButtonAnimation> _btnMap, _btnReplay, _btnPlay;
    Handle<Image> _imgPopup;
    Handle<Label> _txtTitle;
};
