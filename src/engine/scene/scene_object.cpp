/*
 * Keeps the scene tree: ownership, activity, the end of an object's life, and placement. A parent
 * owns its children, so moving an object means taking it out of one list with Detach and putting
 * it into another with Adopt. Activity and world placement are cached in each object and spread
 * downwards: SpreadActive settles the flags before CatchUpComponents lets components respond,
 * while MarkMoved only marks placements, which Place works out at the next read. Destruction shuts
 * the tree down, runs its hooks, expires it, and then hands a detached object to the scene.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/names.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <stdexcept>

SceneObject::SceneObject(std::string name, bool activeSelf) : Name(std::move(name)), activeSelf(activeSelf) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return Scene::Root().AddChild(std::move(name));
}

// Tree

SceneObject& SceneObject::AddChild(std::string name, Vec2 position) {
    SceneObject& child = AddInactiveChild(std::move(name));
    // Written straight to the field: a new child still has `moved` set, so there is no old
    // placement to mark.
    child.localPosition = position;
    child.SetActive(true);
    return child;
}

SceneObject& SceneObject::AddInactiveChild(std::string name) {
    // `std::make_unique` can't reach the private constructor.
    return Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), false)));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    // A child that was placed under another parent holds a `toWorld` that no longer applies, and
    // so do those below it.
    child->MarkMoved();
    ++childrenVersion;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Reads `parent` unchecked, so this must not be called on a root.
    const auto place = parent->children.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise delete the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    ++parent->childrenVersion;
    parent = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    MoveUnder(newParent ? *newParent : Scene::Root(), keep);
}

void SceneObject::KeepAcrossScenes() {
    MoveUnder(Scene::PersistentRoot(), Keep::WorldPlacement);
}

void SceneObject::MoveUnder(SceneObject& newParent, Keep keep) {
    if (&newParent == parent || dying)
        return;
    // IsWithin also holds for the object itself. Moving under a descendant would make a ring that
    // owns itself and hangs from nothing.
    if (newParent.IsWithin(*this) || !newParent.Alive())
        throw std::logic_error(fmt::format("Can't move \"{}\" under \"{}\"", Path(), newParent.Path()));

    // Read before Detach, because all three are worked out through the old parent.
    const Vec2 position = Position(), scale = Scale();
    const float rotation = Rotation();
    newParent.Adopt(Detach());
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale is a product, so a world scale of 6 under a parent of scale 2 needs a local
        // 3. If the parent is flat on either axis there is no such quotient, and the local scale
        // stays as it was.
        if (const Vec2 above = newParent.Scale(); above.x != 0 && above.y != 0)
            SetLocalScale(scale / above);
    }
    // Components are called only if the move changed whether the object is active, as when it goes
    // from a shown parent to a hidden one.
    RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& child : children)
        list.push_back(child.get());
    return list;
}

// For "Panel/Title" this looks for a child "Panel" and searches it for "Title". Siblings may share
// a name: if the first "Panel" has no "Title", the search goes on to the next.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children)
        if (child->Name == path.substr(0, slash))
            if (SceneObject* found = slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1)))
                return found;
    return nullptr;
}

// Parent() is null for a top object, so the scene's root adds nothing to the path.
std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + Name : Name;
}

int SceneObject::SiblingIndex() const {
    // From the back, where short-lived objects are.
    int index = parent ? parent->ChildCount() - 1 : 0;
    // Index 0 is not compared: an object that is nowhere else in the list must be there. A root
    // gets 0 as well.
    while (index > 0 && parent->children[index].get() != this)
        --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent)
        return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // The objects in between close the gap and keep their order. In A B C D, moving B to 3 gives A
    // C D B, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    ++parent->childrenVersion;
}

void SceneObject::SetAsLastSibling() {
    // One past the end, which SetSiblingIndex clamps to the last place.
    SetSiblingIndex(parent ? parent->ChildCount() : 0);
}

// Life

void SceneObject::SetActive(bool value) {
    if (activeSelf == value)
        return;
    activeSelf = value;
    if (parent)
        ++parent->childrenVersion;
    RefreshActive();
}

// All flags change before any hook runs, so that a hook sees the whole tree in its new state.
void SceneObject::RefreshActive() {
    const bool before = active;
    // A root counts as having an active parent, so its own flag decides.
    SpreadActive(!parent || parent->active);
    if (active != before)
        CatchUpComponents();
}

void SceneObject::SpreadActive(bool parentActive) {
    // If the result is the same, everything below already agrees with it and the walk can stop.
    // `dying` keeps a hook from reviving a destroyed object with SetActive.
    if (active == (parentActive && activeSelf && !dying))
        return;
    active = !active;
    if (!active)
        for (const auto& component : components)
            component->StopAllRoutines();
    for (const auto& child : children)
        child->SpreadActive(active);
}

// Hooks may rearrange the children, so the walk goes over a copy. The copies share one stack and allocate nothing.
template <class Action>
void SceneObject::ForEachChild(Action action) {
    static std::vector<SceneObject*> stack;
    const std::size_t first = stack.size(), end = first + children.size();
    for (const auto& child : children)
        stack.push_back(child.get());
    // By index, since a nested walk pushes onto the same vector and may move its storage. Each
    // level reads only its own part: with 3 entries there already and 2 children, it visits 3 and
    // 4, then cuts the stack back to 3.
    for (std::size_t i = first; i < end; ++i)
        action(*stack[i]);
    stack.resize(first);
}

void SceneObject::CatchUpComponents() {
    // The count is read again each time, because a hook may add a component. Parents go before
    // their children.
    for (int i = 0; i < ComponentCount(); ++i)
        components[i]->CatchUp();
    ForEachChild([](SceneObject& child) { child.CatchUpComponents(); });
}

void SceneObject::Destroy(float delay) {
    Scene::DestroyLater(*this, delay);
}

void SceneObject::DestroyImmediate() {
    if (dying)
        return;
    // Set before any hook runs, so that a hook which destroys this object again returns at once.
    dying = true;
    // Not through RefreshActive: this may be called from a hook while others of the tree are still owed theirs.
    SpreadActive(false);
    CatchUpComponents();
    RunDestroyHooks();
    // After the hooks, so that they run before anything in the tree has expired.
    ExpireTree();
    if (parent)
        Scene::Bury(Detach());
}

void SceneObject::RunDestroyHooks() {
    // Set on each object of the tree, so that a hook can't move a child out of it or destroy the
    // child a second time.
    dying = true;
    // Clearing `awake` here means that OnDestroy runs at most once, and not at all for a component
    // that never woke.
    for (int i = 0; i < ComponentCount(); ++i)
        if (std::exchange(components[i]->awake, false))
            components[i]->RunHook("OnDestroy", &Component::OnDestroy);
    ForEachChild([](SceneObject& child) { child.RunDestroyHooks(); });
}

void SceneObject::ExpireTree() {
    Expire();
    for (const auto& component : components)
        component->Expire();
    for (const auto& child : children)
        child->ExpireTree();
}

// Components

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Must come before the two calls below, in which the component may already use its object.
    added.object = this;
    added.OnAttach();
    added.CatchUp();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

// Placement

void SceneObject::SetLocalPosition(Vec2 position) {
    localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    localRotation = degrees;
    // Kept along with the angle, so that Right and Place need no trigonometry. The two must change
    // together.
    localRight = DirectionOf(degrees);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    localScale = scale;
    MarkMoved();
}

// A plain sum that is not wrapped: 350 under 20 gives 370.
float SceneObject::Rotation() const {
    return parent ? parent->Rotation() + localRotation : localRotation;
}

Vec2 SceneObject::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->ToWorld().InversePoint(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    // A world rotation of 30 under a parent at 90 is stored as -60.
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec2 SceneObject::Right() const {
    const float above = parent ? parent->Rotation() : 0;
    return above == 0 ? localRight : Rotated(localRight, above);
}

Vec2 SceneObject::Up() const {
    const Vec2 right = Right();
    return {-right.y, right.x};
}

// An object that is marked has only marked children, so the walk can stop at it.
void SceneObject::MarkMoved() {
    if (std::exchange(moved, true))
        return;
    for (const auto& child : children)
        child->MarkMoved();
}

void SceneObject::Place() const {
    // The columns are the object's axes, stretched by its scale, and its origin. At 90 degrees
    // with a scale of (2, 3), `localRight` is about (0, 1), which gives the axes (0, 2) and (-3,
    // 0).
    const Affine local{localRight * localScale.x, Vec2{-localRight.y, localRight.x} * localScale.y, localPosition};
    // ToWorld places the parent first if it is marked. So no unmarked object ever sits below a
    // marked one, which MarkMoved relies on.
    toWorld = parent ? parent->ToWorld() * local : local;
    moved = false;
}
