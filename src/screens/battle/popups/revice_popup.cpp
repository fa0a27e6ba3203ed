#include "screens/battle/popups/revice_popup.h"

void RevicePopup::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddDialog(Object(), "继续战斗？", {900, 860});
    SceneObject& panel = dialog.panel;
    SceneObject& dial =
        AddPicture(panel, "Dial", Place::Centered({290, 290}, {0, 160}), Theme::Skin("focus_ring")).Object();
    _txtCountdown = AddText(dial, "Countdown", {}, "", Theme::Headline(150));

    const auto row = [](float width, float x, float y) { return Place::At(Anchor::Bottom, {width, 124}, {x, y}); };
    _btnCoin = AddButton(panel, "ByCoin", row(350, -190, 240), "", "button_blue", Theme::Icon("coin"));
    _btnGem = AddButton(panel, "ByGem", row(350, 190, 240), "", "button_blue", Theme::Icon("gem"));
    _btnVideo = AddButton(panel, "ByVideo", row(730, 0, 80), "免费复活", "button_gold", Theme::Icon("video"));

    _btnBack = dialog.AddClose();
    _btnGem->OnClick.Add(this, [this] { OnGemClick(); });
    _btnVideo->OnClick.Add(this, [this] { OnVideoClick(); });
    _btnCoin->OnClick.Add(this, [this] { OnCoinClick(); });
    _btnBack->OnClick.Add(this, [this] { OnBackClick(); });
    // It opens in the middle of a battle: its countdown and its prices too, not only what it reads now.
    PrewarmLabels(Object());
    TextLayout::Prewarm("0123456789", _txtCountdown->Style);
    for (const ButtonAnimation* price : {_btnCoin.Get(), _btnGem.Get()})
        TextLayout::Prewarm("0123456789", price->Object().FindInChildren<Label>()->Style);
}

void RevicePopup::StartCountdown() {
    StopCountdown();
    StartRoutine(Countdown());
}

void RevicePopup::StopCountdown() {
    isPause = false;
    StopAllRoutines();
}

Routine RevicePopup::Countdown() {
    constexpr int countdownTime = 9;
    for (int countTime = countdownTime;; --countTime) {
        while (isPause)
            co_await NextFrame();
        _txtCountdown->SetText(std::to_string(countTime));
        if (countTime == 0)
            break;
        co_await RealSeconds(1);
    }
    // A finger that went down on a way to revive while the offer stood decides it when it lifts: a tap that sank the
    // button in the last instant would otherwise end the run under it, unpaid.
    while (isPause || Choosing())
        co_await NextFrame();
    OnBackClick();
}

bool RevicePopup::Choosing() const {
    return _btnCoin->Pressed() || _btnGem->Pressed() || _btnVideo->Pressed();
}
