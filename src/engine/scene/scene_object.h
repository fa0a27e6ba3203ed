// A node of the scene tree: a name, a placement in the plane, children and components.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Template;

/// A destroyed object keeps its memory until the end of the step, so a reference that is in use stays harmless.
class SceneObject final : public Tracked {
public:
    /// A new, active object at the top of the running scene.
    static SceneObject& Create(std::string name);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    std::string Name;
    /// What the object is to those that it touches, and which layers it can touch.
    std::string Tag;
    int Layer = 0;

    // Tree

    SceneObject& AddChild(std::string name, Vec2 position = {});
    /// For a child that must not wake yet.
    SceneObject& AddInactiveChild(std::string name);

    /// Null at the top of the scene.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    enum class Keep { WorldPlacement, LocalPlacement };
    /// With no parent, moves the object to the top of the running scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPlacement);
    /// Moves the object to the top of the part of the tree that outlives scene changes.
    void KeepAcrossScenes();
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return int(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy of the list, so that the tree may change during a walk.
    std::vector<SceneObject*> Children() const;
    /// By a path of names such as "Panel/Title", active or not.
    SceneObject* FindChild(std::string_view path) const;
    /// From the top of the scene.
    std::string Path() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Grows whenever a child is added, removed, moved in the list, shown or hidden.
    std::uint64_t ChildrenVersion() const { return childrenVersion; }

    // Life

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return active; }
    void SetActive(bool value);

    /// At the end of the step, or of the one in which `delay` seconds of game time have passed.
    void Destroy(float delay = 0);
    void DestroyImmediate();

    /// The template that built this object, if it is the root of one.
    const std::shared_ptr<const Template>& Origin() const { return origin; }

    // Components

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a T, which may be an interface; or null. Quickest for a final class.
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (T* found = As<T>(component.get()))
                return found;
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    enum class Among { All, Active };

    /// On this object or below it, depth first.
    template <class T>
    T* FindInChildren(Among among = Among::All) const {
        if (among == Among::Active && !active)
            return nullptr;
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->FindInChildren<T>(among);
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Among among = Among::All) const {
        std::vector<T*> all;
        Collect(all, among);
        return all;
    }

    int ComponentCount() const { return int(components.size()); }
    Component& ComponentAt(int index) const { return *components[index]; }

    // Placement. Rotations are degrees, counter-clockwise.

    Vec2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return ToWorld().origin; }
    float Rotation() const;
    /// The product of the scales from here to the top.
    Vec2 Scale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    /// By a distance in the world.
    void Move(Vec2 by) { SetPosition(Position() + by); }
    void Rotate(float degrees) { SetLocalRotation(std::remainder(localRotation + degrees, 360.0f)); }
    /// The object's own axes in the world, as unit vectors.
    Vec2 Right() const;
    Vec2 Up() const;

    const Affine& ToWorld() const {
        if (moved)
            Place();
        return toWorld;
    }

private:
    friend class Scene;
    friend class Template;

    SceneObject(std::string name, bool activeSelf);

    // A final class needs no search through the bases: the game is one program, so each type has one `type_info`.
    template <class T, class Base>
    static T* As(Base* component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Base, T>)
            return &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }

    template <class T>
    void Collect(std::vector<T*>& all, Among among) const {
        if (among == Among::Active && !active)
            return;
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        for (const auto& child : children)
            child->Collect(all, among);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& newParent, Keep keep);

    void RefreshActive();
    void SpreadActive(bool parentActive);
    void CatchUpComponents();
    template <class Action>
    void ForEachChild(Action action);
    void RunDestroyHooks();
    void ExpireTree();

    void MarkMoved();
    void Place() const;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 localPosition, localScale{1, 1};
    float localRotation = 0;
    Vec2 localRight{1, 0};
    mutable Affine toWorld;
    mutable bool moved = true;

    bool activeSelf = true;
    bool active = false;
    bool dying = false;
    std::uint64_t childrenVersion = 0;
    std::shared_ptr<const Template> origin;
};
