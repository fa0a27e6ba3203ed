#include "ui/tutorial/tutorial_ui.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_tweens.h"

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

/// Of the arrow, and between the end of its swing and what it points at.
constexpr float ArrowSize = 128, ArrowGap = 28;

/// How much of `rect` lies over `other`.
float OverlapArea(const Rect& rect, const Rect& other) {
    const float width = std::min(rect.max.x, other.max.x) - std::max(rect.min.x, other.min.x);
    const float height = std::min(rect.max.y, other.max.y) - std::max(rect.min.y, other.min.y);
    return std::max(width, 0.0f) * std::max(height, 0.0f);
}

bool IsWithin(const SceneObject& object, const SceneObject& tree) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at == &tree)
            return true;
    return false;
}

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

void TutorialPointer::SetRootPos(Vec2 rootPos, Vec2 away) {
    _rootPos = rootPos;
    _away = away;
    // The arrow's picture points down.
    Object().SetLocalRotation(std::atan2(-away.x, away.y) * 180 / Pi);
    Active(true);
    DoMove();
}

void TutorialPointer::DoMove() {
    const float t = PingPong(Time::RealNow() / SecondsForOneLength, 1);
    SetPosition(_rootPos + _away * Lerp(-Swing, Swing, t * t * (3 - 2 * t)));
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
    _pointer = AddPicture(screen, "Pointer", Place::Centered({128, 128}), Theme::Icon("arrow"))
                   .Object()
                   .Add<TutorialPointer>();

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

void TutorialUI::CreateHighlight() {
    const TutorialDescriptInfor& text = CurDescript();
    if (text.HighlightType == HighlightType::Both)
        return;
    if (text.HighlightType == HighlightType::None)
        _trueTarget = nullptr;
    else
        CreateTarget();
    _detail->Object().SetActive(text.HighlightType == HighlightType::Detail && text.Detail);
    _detail->Sprite = text.Detail;
    _detail->SetNativeSize();
    FollowTarget();
}

void TutorialUI::CreateTarget() {
    if (CurDescript().TargetType == TargetType::GetIngame)
        _trueTarget = ingameTarget;
    else if (CurDescript().TargetType == TargetType::NeedTarget)
        _trueTarget = Scene::FindObject(CurDescript().Target);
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
    const Rect pointed = Rect::Around(center, size * Object().Scale());
    if (std::exchange(_pointedAt, pointed) != pointed)
        PlacePointer(pointed);
}

// Beside the target, on the first side where the arrow, all along its swing, stays on the screen and leaves every
// other button and the speech in view: the side that the text asks for, then those towards the middle of the screen.
// A button whose rectangle holds the target's is what the target lies on. Where no side is clear, the one that
// hides least.
void TutorialUI::PlacePointer(const Rect& pointed) {
    const float scale = Object().Scale().x;
    const Rect screen = _btnScreen->RectTrans().WorldRect();
    std::vector<Rect> others;
    for (SceneObject* root : {&Scene::Root(), &Scene::PersistentRoot()})
        for (const Button* button : root->FindAllInChildren<Button>(SceneObject::Among::Active)) {
            const SceneObject& object = button->Object();
            const auto* rect = object.Find<RectTransform>();
            if (!rect || !button->Enabled() || IsWithin(object, Object()) || IsWithin(object, *_trueTarget) ||
                IsWithin(*_trueTarget, object))
                continue;
            const Rect shape = rect->WorldRect();
            if (!(shape.Contains(pointed.min) && shape.Contains(pointed.max)))
                others.push_back(shape);
        }
    if (speech->Object().ActiveInHierarchy()) {
        others.push_back(_borderDescription->WorldRect());
        others.push_back(_character->RectTrans().WorldRect());
    }

    const Vec2 middle = screen.Center() - pointed.Center();
    const Vec2 inwards{middle.x < 0 ? -1.0f : 1.0f, 0};
    const Vec2 up{0, 1};
    std::vector<Vec2> sides = {up, inwards, -inwards, -up};
    if (CurDescript().PointerPos == PointerPos::BottomLeft)
        std::swap(sides[0], sides[3]);

    const float arrow = ArrowSize * scale, reach = (ArrowSize / 2 + ArrowGap) * scale + TutorialPointer::Swing;
    std::optional<std::pair<float, Vec2>> best;
    for (const Vec2& away : sides) {
        const Vec2 root = pointed.Center() + away * (std::abs(Dot(away, pointed.Size())) / 2 + reach);
        // The whole of the swing.
        const Vec2 swing = Vec2{std::abs(away.x), std::abs(away.y)} * (2 * TutorialPointer::Swing);
        const Rect covered = Rect::Around(root, Vec2(arrow) + swing);
        float hidden = covered.Size().x * covered.Size().y - OverlapArea(covered, screen);
        for (const Rect& other : others)
            hidden += OverlapArea(covered, other);
        if (!best || hidden < best->first)
            best = {hidden, away};
        if (hidden <= 0)
            break;
    }
    const Vec2 away = best->second;
    _pointer->SetRootPos(pointed.Center() + away * (std::abs(Dot(away, pointed.Size())) / 2 + reach), away);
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
    const SceneObject* pressed =
        CurDescript().SideBtn.empty() ? _trueTarget.Get() : Scene::FindObject(CurDescript().SideBtn);
    const Handle<Button> button = pressed ? pressed->FindInChildren<Button>() : nullptr;
    // First, so that the control finds the game running, and may begin a tutorial of its own.
    ClickEvent(EndType::ByClick, DescriptType::ClickTarget);
    if (button)
        button->OnClick.Raise();
}

void TutorialUI::ClickEvent(EndType endType, DescriptType descriptType) {
    if (HasDescription()) {
        if (descriptType != CurDescript().DescriptType)
            return;
        ++_descriptIndex;
        ShowDescription();
    } else if (endType == _currentInfor.EndType) {
        _currentInfor = {};
        _btnScreen->Object().SetActive(false);
        if (const std::optional<float> scale = std::exchange(_timeScale, {}))
            Time::SetScale(*scale);
        onEnd.RunOnce();
    }
}
