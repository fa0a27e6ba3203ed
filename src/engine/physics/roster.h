// The components of one kind that are enabled. Joining and leaving take constant time, and leaving changes the order.
#pragma once

#include <cstddef>
#include <vector>

/// A T keeps its own place, in a member `rosterIndex`.
template <class T>
class Roster {
public:
    void Add(T& member) {
        member.rosterIndex = members.size();
        members.push_back(&member);
    }

    void Remove(T& member) {
        members.back()->rosterIndex = member.rosterIndex;
        members[member.rosterIndex] = members.back();
        members.pop_back();
    }

    std::size_t size() const { return members.size(); }
    T* operator[](std::size_t index) const { return members[index]; }
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    std::vector<T*> members;
};
