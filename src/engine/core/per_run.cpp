/*
 * Links the values that have been made, newest first, until a reset empties the list.
 */
#include "engine/core/per_run.h"

#include <utility>

namespace {
PerRunBase* newest = nullptr;
}

void PerRunBase::Enlist() {
    older = std::exchange(newest, this);
}

void PerRunBase::ResetAll() {
    // Unlinked before its reset, so a value that a destructor makes meanwhile is reset too.
    while (newest)
        std::exchange(newest, newest->older)->Reset();
}
