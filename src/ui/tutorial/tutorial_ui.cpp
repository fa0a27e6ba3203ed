#include "ui/tutorial/tutorial_ui.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/pages/ui_manager.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr Color Shade = Color::Hex(0x02040f, 0.62f);
/// How far the focus frame stands out of the spotlight.
constexpr float FrameOutset = 10;
constexpr Vec2 SpeechSize{1050, 260};
/// Between the speech and the edge of the screen, with room for the pilot, who is taller than the bubble.
constexpr float SpeechMargin = 60;

/// The arrow's resting turn, and its size. Its tip is where the pointer stands. In a battle it points straight down,
/// so that it stays on the screen over the bomb in the corner; in the menus it leans in from the left.
constexpr float BattlePointerAngle = 0, MenusPointerAngle = 20, ArrowSize = 128;

/// Darkens all round the rectangle of `gap`.
void AddShadeAround(SceneObject& gap) {
    constexpr float Far = 4000;
    for (const Place& side : {Place::AlongTop(Far, -Far, -Far), Place::AlongBottom(Far, -Far, -Far),
                              Place{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Right, {}, {Far, 0}},
                              Place{Anchor::BottomRight, Anchor::TopRight, Anchor::Left, {}, {Far, 0}}})
        AddWidget<Image>(gap, "Shade", side, Shade).BlocksPointer = false;
}

/// The control's rectangle, and the texts that hang outside it, as an icon button's caption does below it: a frame
/// round the rectangle alone would run through their words.
Rect ShownArea(const RectTransform& control) {
    Rect area = control.WorldRect();
    for (const Label* label : control.Object().FindAllInChildren<Label>(SceneObject::Among::Active)) {
        const RectTransform& box = label->RectTrans();
        const Vec2 local = box.LocalRect().Size();
        if (label->Text().empty() || local.x <= 0 || local.y <= 0)
            continue;
        const Rect world = box.WorldRect();
        const Vec2 scale = world.Size() / local;
        const Rect words = Rect::Around(world.Center(), glm::min(label->PreferredSize() * scale, world.Size()));
        area = Rect{glm::min(area.min, words.min), glm::max(area.max, words.max)};
    }
    return area;
}

} // namespace

void TutorialPointer::SetRootPos(PointerPos pointerPos, Vec2 pointedObjPos) {
    Active(true);
    Object().SetAsLastSibling();
    const float a = std::abs(_baseAngle) * Pi / 180;
    const Vec2 along{std::sin(a), -std::cos(a)};
    const Vec2 above = pointedObjPos - along;
    if (pointerPos == PointerPos::TopRight) {
        Object().SetLocalRotation(_baseAngle);
        _rootPos = above;
    } else if (pointerPos == PointerPos::BottomLeft) {
        Object().SetLocalRotation(_baseAngle + 180);
        _rootPos = 1.75f * pointedObjPos - above;
    }
    _back = _rootPos - _distance * along;
    _front = _rootPos + _distance * along;
    DoMove();
}

void TutorialPointer::DoMove() {
    const float t = PingPong(Time::RealNow() / _secondsForOneLength, 1);
    SetPosition(Lerp(_front, _back, t * t * (3 - 2 * t)));
}

void TutorialUI::OnAttach() {
    Widget::OnAttach();
    Instance = this;
    _btnScreen = AddTapArea(Object(), "Screen");
    SceneObject& screen = _btnScreen->Object();
    wholeShade = AddWidget<Image>(screen, "Shade", {}, Shade);
    _target = AddTapArea(screen, "Spotlight", Place::Centered({}));
    AddShadeAround(_target->Object());
    AddSkin(_target->Object(), "Frame", Place::Fill(Padding::All(-FrameOutset)), "focus_frame");
    _detail = AddPicture(_target->Object(), "Detail", Place::Centered({}));
    SceneObject& pointer = AddRect(screen, "Pointer", Place::Centered({})).Object();
    // The picture points down, so that its tip is below it.
    AddPicture(pointer, "Arrow", Place::Centered(Vec2(ArrowSize), {0, ArrowSize / 2}), Theme::Icon("arrow"));
    pointer.SetLocalRotation(UIManager::Instance && !UIManager::Instance->IsUIScene ? BattlePointerAngle
                                                                                    : MenusPointerAngle);
    _pointer = pointer.Add<TutorialPointer>();

    speech = AddRect(screen, "Speech", Place::At(Anchor::Top, SpeechSize, {0, -SpeechMargin}));
    SceneObject& room = AddRect(speech->Object(), "Room", Place::Fill({30, 0, 110, 0})).Object();
    _borderDescription = AddSkin(room, "Bubble", {}, "bubble").RectTrans();
    _txtDescript = AddText(_borderDescription->Object(), "Words", Place::Fill({50, 30, 50, 30}), "",
                           Theme::Plain(42, White, TextAlign::Left));
    _character = AddPicture(speech->Object(), "Pilot", Place::At(Anchor::Right, {250, 310}),
                            Theme::Picture("interface/guide/pilot"));

    _btnScreen->canUseAni = _target->canUseAni = false;
    _btnScreen->OnClick.Add(this, &TutorialUI::OnScreenClick);
    _target->OnClick.Add(this, &TutorialUI::OnTargetClick);
    screen.SetActive(false);
}

bool TutorialUI::HasTargets(const TutorialInfor& infor) {
    return std::ranges::all_of(infor.DescriptInfor, [](const TutorialDescriptInfor& text) {
        return text.Target.empty() || Scene::FindObject(text.Target);
    });
}

void TutorialUI::ShowTutorial(const TutorialInfor& infor, Delegate<> endAction, SceneObject* targetIngame) {
    _currentInfor = infor;
    _descriptIndex = 0;
    onEnd = std::move(endAction);
    ingameTarget = targetIngame;
    SetDetailScale(1);
    _btnScreen->Object().SetActive(true);
    Pause();
    ShowDescription();
}

void TutorialUI::Pause() {
    if (!CurDescript().IsPause)
        return;
    if (!_timeScale)
        _timeScale = Time::Scale();
    Time::SetScale(0);
}

void TutorialUI::ShowDescription() {
    constexpr float CharactersPerSecond = 50;
    _pointedAt.reset();
    CreateHighlight();
    SetPositionCharacter();
    _txtTween.Kill();
    _txtTween =
        WidgetTween::Type(*_txtDescript, CurDescript().Description, CharactersPerSecond).SpeedBased().RealTime();
}

void TutorialUI::NextDescription() {
    if (_txtTween.Active())
        _txtTween.Complete();
    ++_descriptIndex;
    ShowDescription();
}

void TutorialUI::CreateHighlight() {
    const TutorialDescriptInfor& text = CurDescript();
    if (text.HighlightType == HighlightType::Both)
        return;
    if (text.HighlightType == HighlightType::None) {
        _trueTarget = nullptr;
        _detail->Object().SetActive(false);
    } else {
        CreateTarget();
        if (text.HighlightType == HighlightType::Detail)
            CreateDetail();
        else
            _detail->Object().SetActive(false);
    }
    FollowTarget();
}

void TutorialUI::CreateTarget() {
    const TutorialDescriptInfor& text = CurDescript();
    if (text.TargetType == TargetType::KeepOldTarget || text.TargetType == TargetType::None)
        return;
    _trueTarget = text.TargetType == TargetType::GetIngame ? ingameTarget.Get() : Scene::FindObject(text.Target);
    SetTargetClickEvent();
}

// In the spotlight, over the target.
void TutorialUI::CreateDetail() {
    const SpriteRef& detail = CurDescript().Detail;
    _detail->Sprite = detail;
    _detail->SetNativeSize();
    _detail->Object().SetActive(bool(detail));
}

void TutorialUI::SetTargetClickEvent() {
    const std::string& side = CurDescript().SideBtn;
    const SceneObject* button = side.empty() ? _trueTarget.Get() : Scene::FindObject(side);
    pressed = button ? button->FindInChildren<Button>() : nullptr;
}

void TutorialUI::FollowTarget() {
    if (Showing() == TutorialKey::None)
        return;
    wholeShade->Object().SetActive(!_trueTarget);
    _target->Object().SetActive(bool(_trueTarget));
    if (!_trueTarget)
        return _pointer->Active(false);

    // What is in the battle has no rectangle, and is about as large as the aircraft.
    const auto* control = _trueTarget->Find<RectTransform>();
    const Rect shown = control ? ShownArea(*control) : Rect{};
    const Vec2 center = control ? shown.Center() : _trueTarget->Position();
    const Vec2 size = control ? shown.Size() / Object().Scale() + 24.0f : Vec2{300, 300};
    _target->RectTrans().SetSize(size);
    // A pickup may drop by the edge of the field: the frame then stays whole on the screen, still round it.
    const Vec2 half = (size / 2.0f + FrameOutset) * Object().Scale();
    const Rect screen = _btnScreen->RectTrans().WorldRect();
    const Vec2 framed =
        control
            ? center
            : Vec2{std::clamp(center.x, screen.min.x + half.x, std::max(screen.min.x + half.x, screen.max.x - half.x)),
                   std::clamp(center.y, screen.min.y + half.y, std::max(screen.min.y + half.y, screen.max.y - half.y))};
    _target->SetPosition(framed);
    // A control's position is the middle of its rectangle, wherever its pivot was put to lay it out.
    const Vec2 pointed = control ? control->WorldRect().Center() : _trueTarget->Position();
    if (std::exchange(_pointedAt, pointed) != pointed)
        _pointer->SetRootPos(CurDescript().PointerPos, pointed);
}

void TutorialUI::SetPositionCharacter() {
    const bool left = CurDescript().ShowLeft;
    _character->Object().SetLocalScale({left ? -1 : 1, 1});
    _character->RectTrans().SetAnchoredPosition({left ? -950 : -100, 0});
    _borderDescription->SetOffsets({left ? 270 : 0, 0}, {left ? 90 : -180, 0});
    // At the edge of the screen away from the target: there it lies over the page's frame, and not over what the
    // target belongs to, such as the chest above its open button, however tall the screen.
    speech->SetPlace(_trueTarget && _trueTarget->Position().y < 0.5f
                         ? Place::At(Anchor::Top, SpeechSize, {0, -SpeechMargin})
                         : Place::At(Anchor::Bottom, SpeechSize, {0, SpeechMargin}));
}

void TutorialUI::OnScreenClick() {
    if (_txtTween.Active())
        _txtTween.Complete();
    else
        ClickEvent(EndType::EndDescription, DescriptType::TapToNext);
}

void TutorialUI::OnTargetClick() {
    const bool wanted = HasDescription() ? CurDescript().DescriptType == DescriptType::ClickTarget
                                         : _currentInfor.EndType == EndType::ByClick;
    if (!wanted)
        return OnScreenClick();
    const Handle<Button> button = pressed;
    // First, so that the control finds the game running, and may begin a tutorial of its own.
    ClickEvent(EndType::ByClick, DescriptType::ClickTarget);
    if (button)
        button->OnClick.Raise();
}

void TutorialUI::ClickEvent(EndType endType, DescriptType descriptType) {
    if (HasDescription()) {
        if (descriptType == CurDescript().DescriptType)
            NextDescription();
    } else if (endType == _currentInfor.EndType) {
        _currentInfor = {};
        _btnScreen->Object().SetActive(false);
        if (const std::optional<float> scale = std::exchange(_timeScale, {}))
            Time::SetScale(*scale);
        onEnd.RunOnce();
    }
}
