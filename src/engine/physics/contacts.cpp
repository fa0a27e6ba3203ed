/*
 * Each step sorts the enabled colliders into layers, pairs the layers that the matrix lets meet,
 * and keeps the pairs whose outlines overlap. The sorted list from the step before then tells a
 * new overlap from a lasting one. The search is finished before the first hook runs, so what a
 * hook changes can't disturb it; delivery checks the state of both sides again before each call.
 */
#include "engine/physics/contacts.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/prefetch.h"

#include <box2d/b2_dynamic_tree.h>

namespace {

/// A collider in one of its lives.
struct Party {
    Collider* collider = nullptr;
    std::uint64_t life = 0;

    // Disabling leaves the number as it is, so a collider that is merely disabled isn't reborn;
    // another enabling makes this true.
    bool Reborn() const { return collider->Life() != life; }
    bool Present() const { return collider->ActiveAndEnabled() && !Reborn(); }
};

// The two life numbers are the contact's identity. A collider that was enabled anew makes a
// contact that the last step's list doesn't hold, so its overlap begins with Enter again.
struct Contact {
    Party older, newer;

    // Reads no collider: those of the last step's contacts may be gone.
    bool operator<(const Contact& other) const {
        return std::pair(older.life, newer.life) < std::pair(other.older.life, other.newer.life);
    }
};

struct Placed {
    Collider* collider = nullptr;
    Rect bounds;
};

b2AABB ToBox2d(const Rect& rect) {
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

/// One layer's colliders as they stand in this step.
class Layer {
public:
    const std::vector<Placed>& Members() const { return members; }

    void Clear() {
        members.clear();
        // The tree and its proxies outlast the step. Without this the next query would use last
        // step's bounds.
        indexed = false;
    }

    void Add(Collider& collider) {
        const Rect bounds = collider.WorldOutline().Bounds();
        // One broken position would spoil the tree for all.
        if (std::isfinite(bounds.min.x + bounds.min.y + bounds.max.x + bounds.max.y))
            members.push_back({&collider, bounds});
    }

    /// Visits the members whose bounds overlap `area`.
    template <class Visit>
    void Near(const Rect& area, Visit visit) {
        // Left until the first query, so a layer that is never searched costs no tree work in that
        // step.
        if (!indexed)
            Index();
        struct Visitor {
            const Layer& layer;
            const Rect& area;
            Visit& visit;

            bool QueryCallback(int proxy) {
                // Box2D's tree stores slightly enlarged boxes, so it also reports near misses. The
                // exact bounds sort them out.
                if (const Placed& member = layer.members[layer.memberOfProxy[proxy]]; member.bounds.Overlaps(area))
                    visit(member);
                // False would end the query at this member.
                return true;
            }
        } visitor{*this, area, visit};
        tree.Query(&visitor, ToBox2d(area));
    }

private:
    // The nth proxy stands for whichever member is nth. That is mostly the same one as before, and then rarely moves.
    void Index() {
        for (; proxies.size() > members.size(); proxies.pop_back())
            tree.DestroyProxy(proxies.back());
        for (std::size_t i = 0; i < proxies.size(); ++i)
            tree.MoveProxy(proxies[i], ToBox2d(members[i].bounds), {0, 0});
        for (std::size_t i = proxies.size(); i < members.size(); ++i) {
            const int proxy = proxies.emplace_back(tree.CreateProxy(ToBox2d(members[i].bounds), nullptr));
            // Proxy numbers are the tree's node indices, and its inner nodes use up numbers too.
            // In a fresh tree the third member gets proxy 3, so entry 3 holds 2. An entry stays
            // right for as long as its proxy lives, because proxies are removed from the end only.
            memberOfProxy.resize(std::max(memberOfProxy.size(), std::size_t(proxy) + 1));
            memberOfProxy[proxy] = i;
        }
        indexed = true;
    }

    std::vector<Placed> members;
    b2DynamicTree tree;
    std::vector<int> proxies;
    std::vector<std::size_t> memberOfProxy;
    bool indexed = false;
};

class ContactFinder {
public:
    void Step() {
        // The last step's list is already sorted, as the binary search in `Deliver` needs, and
        // swapping reuses the memory of both.
        std::swap(contacts, previous);
        contacts.clear();
        SortIntoLayers();
        // With b starting at a, each pair of layers is taken once, a layer with itself included.
        // That is enough because the matrix is symmetric.
        for (int a = 0; a < LayerCount; ++a)
            for (int b = a; b < LayerCount && !layers[a].Members().empty(); ++b)
                if (LayerMatrix::MetBy(a).Has(b))
                    Match(layers[a], layers[b]);
        // Sets the order of delivery by the older life, then the newer: (1, 5) comes before (2,
        // 3).
        std::sort(contacts.begin(), contacts.end());
        for (const Contact& contact : contacts)
            Deliver(contact);
    }

private:
    void SortIntoLayers() {
        for (Layer& layer : layers)
            layer.Clear();
        const Roster<Collider>& colliders = Collider::AllEnabled();
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            PrefetchAhead(colliders, i);
            if (const int layer = colliders[i]->Object().Layer; layer >= 0 && layer < LayerCount)
                layers[layer].Add(*colliders[i]);
        }
    }

    // Only the smaller side goes into a tree: keeping thousands of bullets in one costs far more than asking it.
    void Match(Layer& few, Layer& many) {
        // With 5 targets and 2000 bullets, the 5 are indexed and asked 2000 times. Equal sizes
        // don't swap, so this calls itself once at most.
        if (few.Members().size() > many.Members().size())
            return Match(many, few);
        if (few.Members().empty())
            return;
        // Within one layer both references point into the same vector, so comparing addresses lets
        // one of the two orders through and also drops a member that met itself.
        for (const Placed& one : many.Members())
            few.Near(one.bounds, [&](const Placed& other) {
                // Within one layer, each pair turns up twice.
                if (&few != &many || &one < &other)
                    Consider(*one.collider, *other.collider);
            });
    }

    void Consider(Collider& a, Collider& b) {
        if (a.Life() > b.Life())
            return Consider(b, a);
        // Up to here only the bounds have met; a turned box or a circle may still miss. Two
        // colliders on one object never make a contact.
        if (&a.Object() != &b.Object() && a.WorldOutline().Overlaps(b.WorldOutline()))
            contacts.push_back({{&a, a.Life()}, {&b, b.Life()}});
    }

    void Deliver(const Contact& contact) const {
        // A hook of an earlier contact in this step may have disabled either side, or enabled it
        // again in a new life.
        if (!contact.older.Present() || !contact.newer.Present())
            return;
        const bool known = std::binary_search(previous.begin(), previous.end(), contact);
        const auto hook = known ? &Component::OnTriggerStay : &Component::OnTriggerEnter;
        Tell(contact.older, contact.newer, hook);
        Tell(contact.newer, contact.older, hook);
    }

    // The hearer has to be present before each call, so a component that disables its own collider
    // silences those after it. The other side may be disabled, but not reborn.
    static void Tell(Party hearer, Party other, void (Component::*hook)(Collider&)) {
        const SceneObject& object = hearer.collider->Object();
        for (int i = 0, count = object.ComponentCount(); i < count && hearer.Present() && !other.Reborn(); ++i)
            if (Component& component = object.ComponentAt(i); component.ActiveAndEnabled())
                Guarded("A contact", [&] { (component.*hook)(*other.collider); });
    }

    std::array<Layer, LayerCount> layers;
    std::vector<Contact> contacts, previous;
};

PerRun<ContactFinder> finder;

} // namespace

void Contacts::Step() {
    finder->Step();
}
