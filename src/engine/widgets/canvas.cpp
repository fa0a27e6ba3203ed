/*
 * Keeps a list of enabled canvases, fits them to the screen and paints their widget trees.
 * RefreshAll first sizes a canvas, then lays out its widgets and makes it the host of the other
 * drawables below it. Draw walks the same tree from the root, carrying opacity down and opening a
 * clip for each mask.
 */
#include "engine/widgets/canvas.h"

#include "engine/core/per_run.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace {

/// In the order in which they were enabled.
PerRun<std::vector<Canvas*>> liveCanvases;

} // namespace

Canvas& Canvas::Create(std::string name, int order, SceneObject* parent) {
    return (parent ? parent->AddChild(std::move(name)) : SceneObject::Create(std::move(name))).Add<Canvas>(order);
}

void Canvas::SetMatch(Match value) {
    match = value;
    FitScreen();
}

Vec2 Canvas::Size() const {
    const Vec2 screen = Screen::Size();
    // Compares the aspect ratios without dividing. A screen of 1080 x 2400 is narrow and measures
    // 1080 x 2400 units; one of 1536 x 2048 is wide and measures 1440 x 1920.
    const bool narrow = screen.x * ReferenceResolution.y <= screen.y * ReferenceResolution.x;
    if (match == Match::Width || (match == Match::Expand && narrow))
        return {ReferenceResolution.x, ReferenceResolution.x * screen.y / screen.x};
    return {ReferenceResolution.y * screen.x / screen.y, ReferenceResolution.y};
}

float Canvas::PixelsPerUnit() const {
    // Either axis would do, because Size keeps the screen's proportions.
    return Screen::Size().x / Size().x;
}

void Canvas::FitScreen() {
    Object().GetOrAdd<RectTransform>().SetPlace(Place::Centered(Size()));
    if (const Vec2 scale(Screen::View().Size().x / Size().x); scale != Object().LocalScale())
        Object().SetLocalScale(scale);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    liveCanvases->push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(*liveCanvases, this);
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> canvases = *liveCanvases;
    // Sorts a copy, so the list stays in enabling order. Being stable, the sort puts the later
    // enabled of two equal canvases in front.
    std::ranges::stable_sort(canvases, {},
                             [](const Canvas* canvas) { return std::pair(canvas->Layer(), canvas->Order()); });
    return canvases;
}

void Canvas::RefreshAll() {
    for (Canvas* canvas : *liveCanvases) {
        // Comes before the layout, which starts from the canvas's own rectangle.
        canvas->FitScreen();
        RefreshLayout(canvas->Object());
        for (Drawable* drawable : canvas->Object().FindAllInChildren<Drawable>(SceneObject::Among::Active))
            if (drawable != canvas)
                drawable->SetHost(*canvas);
    }
}

void Canvas::Draw(DrawList& list) {
    DrawTree(list, Object(), 1);
}

void Canvas::DrawTree(DrawList& list, const SceneObject& object, float alpha) {
    if (const auto* group = FindEnabled<CanvasGroup>(object))
        alpha *= Clamp01(group->Alpha);
    // Leaves before the clip is pushed, so pushes and pops stay paired.
    if (alpha <= 0)
        return;
    const auto* mask = FindEnabled<Mask>(object);
    if (mask)
        list.PushClip(mask->RectTrans().WorldRect());

    const Color fade = White.WithAlpha(alpha);
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        // The canvas is itself a drawable on the root object; drawing it here would recurse
        // without end.
        if (!component.Enabled() || &component == this)
            continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
            graphic->Draw(list, {graphic->Tint * fade, graphic->Additive, 0, graphic->Greyscale ? 1.0f : 0.0f});
        } else if (auto* guest = dynamic_cast<Drawable*>(&component)) {
            // A drawable takes no paint, so the fade goes into its tint for this one call. Without
            // putting the tint back, a fade of 0.5 would become 0.25 in the next frame.
            const Color own = std::exchange(guest->Tint, guest->Tint * fade);
            guest->Draw(list);
            guest->Tint = own;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).ActiveSelf())
            DrawTree(list, object.Child(i), alpha);

    // Popped only after the children, so that the mask clips the whole subtree.
    if (mask)
        list.PopClip();
}

bool SafeArea::UpdateLayout() {
    const auto* canvas = Object().FindInParents<Canvas>();
    if (!canvas)
        return false;
    const Rect view = Screen::View(), safe = Screen::SafeArea();
    // Canvas units per world unit. With a view 10 high and a canvas 1920 high, 0.5 covered at the
    // top becomes an inset of 96.
    const float scale = canvas->Size().y / view.Size().y;
    const Place place =
        Place::Fill({.top = (view.max.y - safe.max.y) * scale, .bottom = (safe.min.y - view.min.y) * scale});
    // Compared first, because SetPlace overwrites the old place.
    const bool changed = place != RectTrans().GetPlace();
    RectTrans().SetPlace(place);
    return changed;
}

SceneObject& AddWorldSpace(SceneObject& parent, std::string name, Vec2 position, float scale) {
    SceneObject& child = AddRect(parent, std::move(name), Place::Centered({}, position)).Object();
    child.SetLocalScale(scale * ArtUnitsPerWorldUnit);
    return child;
}
