// The overlay that plays a tutorial: the pilot's typed words, and a spotlight with a pointer on what they are about. It
// runs in real time, and takes all taps.
#pragma once

#include "engine/tween/tween.h"
#include "ui/parts.h"
#include "ui/tutorial/tutorial_infor.h"

/// An arrow that swings towards a point.
class TutorialPointer : public Component {
public:
    /// Each way from where it rests, in world units, and how long a swing one way takes.
    static constexpr float Swing = 0.12f, SecondsForOneLength = 0.4f;

    /// It rests at `rootPos` and points back along `away`, a unit direction.
    void SetRootPos(Vec2 rootPos, Vec2 away);
    void Active(bool active) { Object().SetActive(active); }
    void DoMove();

private:
    void Update() override { DoMove(); }

    Vec2 _rootPos, _away{0, 1};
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
    void CreateHighlight();
    void CreateTarget();
    void FollowTarget();
    void PlacePointer(const Rect& pointed);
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
    /// Where the pointer was last placed round, in the world.
    std::optional<Rect> _pointedAt;
    Tween _txtTween;
    /// To go back to, while a tutorial holds the game.
    std::optional<float> _timeScale;
};
