// Now and then, after a cleared level, the player is asked to rate the game. The publisher's configuration says how
// often.
#pragma once

#include "framework/services/mono_service.h"
#include "ui/pages/page_base.h"

class RatingController : public MonoService<RatingController> {
public:
    /// Counts a level, and asks when that is due.
    void ShowRatingPopup();
    bool IsRatedMax() const { return _isRatedMax; }
    /// The player is never asked again.
    void SetRatedMax();

    void OnAwake() override;

private:
    void Save() const;

    bool _isRatedMax = false;
    /// Levels since the last time, the levels between two, and the times that are left today.
    int currentLv = 0, levelRateInterval = 0, leaveRateCount = 0;
};

class RatingPopup : public PageBase {
public:
    /// Variant 1 only asks; variant 2 offers gems.
    void ShowRatingPage(int r);
    void OnConfirmClick();
    /// Closes it; the prompt that it used stays used.
    void OnCancelClick();

private:
    void Build() override;
    void OnRated();

    std::array<Handle<Label>, 2> _titleTextObjs;
    Handle<ButtonAnimation> _btnConfirm, _btnCancel;
    int rrr = 1;
};
