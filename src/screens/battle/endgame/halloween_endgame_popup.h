// The end of a Halloween run: the pumpkins caught go to the inventory, and the waves reached to the records.
#pragma once

#include "modes/halloween/pumpkin_row.h"
#include "screens/battle/popups/popup_page.h"

class HalloweenEndgamePopup : public Widget {
public:
    explicit HalloweenEndgamePopup(PopupPage& host) : host(host) {}

    /// The most that the best wave counts towards the avatar of the pumpkin king.
    static constexpr int LastReportedWave = 9;

private:
    void OnAttach() override;
    void OnEnable() override;
    /// Once a run, however often the popup shows: a second time would pay nothing and record a run of no waves.
    void Settle();
    void SetPumpkin();
    void SetTxtWave();

    Handle<PopupPage> host;
    std::vector<Pumpkin> _lsPumpkin;
    Handle<Label> _txtWave, _txtBest;
    Handle<ButtonAnimation> _btnClaim;
    std::vector<int> caught = std::vector<int>(HalloweenItemTypeCount);
    int waves = 0;
    bool settled = false;
};
