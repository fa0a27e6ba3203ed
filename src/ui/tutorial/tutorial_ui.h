// The overlay that plays a tutorial: the pilot's typed words, and a spotlight with a pointer on what they are about. It
// runs in real time, and takes all taps.
#pragma once

#include "engine/tween/tween.h"
#include "ui/parts.h"
#include "ui/tutorial/tutorial_infor.h"

/// An arrow that swings towards a point, turned from its own resting angle.
class TutorialPointer : public Component {
public:
    /// In seconds, and in world units each way.
    float _secondsForOneLength = 0.4f, _distance = 0.15f;

    /// It rests by `pointedObjPos`: above it and turned by the resting angle, or, from the bottom left, turned round.
    void SetRootPos(PointerPos pointerPos, Vec2 pointedObjPos);
    void Active(bool active) { Object().SetActive(active); }
    /// Between the ends of its swing, on real time.
    void DoMove();

    Vec2 RootPos() const { return _rootPos; }

private:
    void OnAttach() override { _baseAngle = Object().LocalRotation(); }
    void Update() override { DoMove(); }

    Vec2 _rootPos, _front, _back;
    float _baseAngle = 0;
};

class TutorialUI : public Widget {
public:
    static inline Handle<TutorialUI> Instance;

    /// Whether all the controls that it points at are on the screen.
    static bool HasTargets(const TutorialInfor& infor);

    /// Takes over from one that is showing, whose end action then never runs.
    void ShowTutorial(const TutorialInfor& infor, Delegate<> endAction, SceneObject* targetIngame);
    TutorialKey Showing() const { return _currentInfor.Key; }
    void SetDetailScale(float scale) { _detail->Object().SetLocalScale(scale); }

private:
    void OnAttach() override;
    void LateUpdate() override { FollowTarget(); }

    bool HasDescription() const { return _descriptIndex + 1 < std::ssize(_currentInfor.DescriptInfor); }
    const TutorialDescriptInfor& CurDescript() const { return _currentInfor.DescriptInfor.at(_descriptIndex); }

    void Pause();
    void ShowDescription();
    void NextDescription();
    void CreateHighlight();
    void CreateTarget();
    void CreateDetail();
    /// What a click in the spotlight presses: the target's own button, or the step's side button.
    void SetTargetClickEvent();
    void FollowTarget();
    void SetPositionCharacter();
    void OnScreenClick();
    void OnTargetClick();
    void ClickEvent(EndType endType, DescriptType descriptType);

    Handle<ButtonAnimation> _btnScreen;
    /// Lies over the true target, whose taps it passes on, in a gap of the shade.
    Handle<ButtonAnimation> _target;
    Handle<RectTransform> speech, _borderDescription;
    Handle<Image> wholeShade, _detail, _character;
    Handle<Label> _txtDescript;
    Handle<TutorialPointer> _pointer;

    TutorialInfor _currentInfor;
    int _descriptIndex = 0;
    Delegate<> onEnd;
    Handle<SceneObject> ingameTarget, _trueTarget;
    Handle<Button> pressed;
    /// Where the pointer was last placed by, in the world.
    std::optional<Vec2> _pointedAt;
    Tween _txtTween;
    /// To go back to, while a tutorial holds the game.
    std::optional<float> _timeScale;
};
