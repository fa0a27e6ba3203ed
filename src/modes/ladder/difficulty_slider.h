// Switches the boss-battle page between its three ladders, which lie side by side one screen apart. Choosing one
// starts that difficulty afresh at its first boss, and shows its title, badge and completion gift. It also owns the
// column of stage numbers beside the ladders and the marker on it, which the three lists share.
#pragma once

#include "modes/ladder/boss_ladder_view.h"

class SlideBossBattleController : public Widget {
public:
    static constexpr float _constAnchorX = ScrollLevelBossBattleController::_constAnchorX;
    /// The least distance between two ladders: more on a wider screen, so that only one is ever in view.
    static constexpr float _widthScreen = 1080;

    // Made by the page.
    Handle<RectTransform> _leftIconLevel;
    Handle<SceneObject> _giftWinModeTrans, _focusTrans;
    Handle<Image> _iLevelOfDifficult;
    Handle<Label> _tLevelOfDifficult;
    SpriteRef _easyTopIcon, _mediumTopIcon, _hardTopIcon;
    std::array<Handle<ScrollLevelBossBattleController>, 3> _contentsLOD;
    Handle<ButtonAnimation> _preButton, _nextButton;
    /// The fuel that a run of the difficulty in view costs.
    Handle<Label> _fuelNeed;

    /// Builds the column for the longest of these ladders, and hands it to the lists.
    void InitVariable(const BossBattleData& data);
    void SlideLevelOfDifficult(int indexVisible, float time);
    void SetButtonCountLevel(int contentChildCount);
    void AssignGiftInfoInView(int kindOfGift, int numOfGift);
    void ShowIFocus(bool state, bool def);
    /// As many stage numbers as the longest ladder has bosses.
    void SpawnIconLevel(const BossBattleData& data);
    void SpawnIconLevels(int iconLevels);
    void BeforeJumpEleInScroll() { _allowSlide = true; }
    /// Reshades the ladder in view.
    void ReloadUI();
    float Spacing() const;

    int IndexLOD() const { return _indexLOD; }
    bool AllowSlide() const { return _allowSlide; }
    const std::vector<Handle<ButtonAnimation>>& IconButtonLevels() const { return _iconButtonLevels; }

private:
    void Start() override;
    void SetEventToSlideButton();
    void Press(int step);

    std::vector<Handle<ButtonAnimation>> _iconButtonLevels;
    std::vector<Handle<SceneObject>> _iconVerticalLevels;
    SpriteRef _iBadGift, _iNormalGift, _iGoodGift;
    int _indexLOD = 0;
    Handle<Image> _iFocus;
    Color _cFocus = White;
    bool _allowSlide = true;
    int _preIndexVisible = 0;
};
