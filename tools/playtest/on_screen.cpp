/*
 * Searches the active objects of both scene roots for a text or a path, and asks the pointer code
 * what a press at their centre would reach. FindOnScreen gathers the matches, and the other
 * lookups take the first one that serves, so the order of the search matters. WhenReady repeats
 * the lookup while the driver runs the game.
 */
#include "playtest/on_screen.h"

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"
#include "playtest/driver.h"
#include "playtest/values.h"
#include "ui/theme.h"

#include <fmt/core.h>

namespace {

// Matches the last name here and looks for the rest among the objects above: "Shop/Buy" fits a Buy
// inside a Panel inside a Shop. Without a slash, npos + 1 wraps to 0, so the whole text is
// compared.
bool PathEndsIn(const SceneObject& object, std::string_view names) {
    const std::size_t slash = names.rfind('/');
    if (object.Name != names.substr(slash + 1))
        return false;
    // Objects between two names may be left out, so that a script need not know a page's layout.
    for (const SceneObject* above = object.Parent(); above && slash != names.npos; above = above->Parent())
        if (PathEndsIn(*above, names.substr(0, slash)))
            return true;
    return slash == names.npos;
}

// An inactive object ends the search of its branch, but one that is off the screen doesn't, since
// its children may be on it. Parents are found before their children.
void Collect(SceneObject& object, std::string_view wanted, std::vector<SceneObject*>& found) {
    if (!object.ActiveInHierarchy())
        return;
    const auto* label = object.Find<Label>();
    const bool matches = (label && label->Text() == wanted) || PathEndsIn(object, wanted);
    if (matches && Rect{{}, Screen::Size()}.Contains(Pointers::ScreenCenter(object)))
        found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        Collect(object.Child(i), wanted, found);
}

} // namespace

std::vector<SceneObject*> FindOnScreen(std::string_view textOrPath) {
    std::vector<SceneObject*> found;
    Collect(Scene::Root(), textOrPath, found);
    Collect(Scene::PersistentRoot(), textOrPath, found);
    return found;
}

std::optional<Vec2> TapPoint(std::string_view textOrPath) {
    for (const SceneObject* object : FindOnScreen(textOrPath))
        if (const std::optional<Vec2> point = TapPoint(*object))
            return point;
    return std::nullopt;
}

std::optional<Vec2> TapPoint(const SceneObject& object) {
    const Vec2 point = Pointers::ScreenCenter(object);
    const SceneObject* pressed = Pointers::PressTarget(point);
    // A label on a button is pressed through the button above it, and a page may be pressed
    // through something inside it, so both directions count.
    if (pressed && (object.IsWithin(*pressed) || pressed->IsWithin(object)))
        return point;
    return std::nullopt;
}

std::string TextOn(std::string_view textOrPath) {
    for (const SceneObject* object : FindOnScreen(textOrPath))
        if (const auto* label = object->FindInChildren<Label>(SceneObject::Among::Active))
            return label->Text();
    return "";
}

std::optional<Vec2> WhenReady(Driver& driver, std::string_view textOrPath, float patience) {
    std::optional<Vec2> last;
    // Needs two checks in a row less than a pixel apart: x at 100, 140 and 140.5 is at rest on the
    // third. A moment without input clears the last point, so the count starts again.
    const auto atRest = [&] {
        const std::optional<Vec2> now = TakesInput() ? TapPoint(textOrPath) : std::nullopt;
        const std::optional<Vec2> before = std::exchange(last, now);
        return now && before && Distance(*now, *before) < 1;
    };
    return driver.RunUntil(atRest, patience) ? last : std::nullopt;
}

std::string WhyNotTappable(std::string_view textOrPath) {
    const std::vector<SceneObject*> found = FindOnScreen(textOrPath);
    if (found.empty())
        return fmt::format("\"{}\" is not on the screen", textOrPath);
    const SceneObject* hit = Pointers::HitTest(Pointers::ScreenCenter(*found.front()));
    return fmt::format("a tap on {} lands on {}", found.front()->Path(), hit ? hit->Path() : "nothing");
}

std::vector<Vec2> ButtonsToTap() {
    std::vector<Vec2> points;
    for (const Button* button : Scene::Root().FindAllInChildren<Button>(SceneObject::Among::Active)) {
        const Vec2 point = Pointers::ScreenCenter(button->Object());
        const auto* skin = button->Object().Find<Image>();
        // One gold button and two others make ten points, so a random pick hits the gold one eight
        // times in ten.
        if (Pointers::PressTarget(point) == &button->Object())
            points.insert(points.end(), skin && skin->Sprite == Theme::Skin("button_gold") ? 8 : 1, point);
    }
    return points;
}
