// Finds things on the screen as a player would: by what they say, or else by the end of their object's path.
#pragma once

#include "engine/scene/scene_object.h"

#include <optional>

class Driver;

/// The active objects on the screen that are a label with this text, or whose path ends in these names.
std::vector<SceneObject*> FindOnScreen(std::string_view textOrPath);

/// Where a tap reaches one of those, in screen pixels. Nothing when all are missing or covered.
std::optional<Vec2> TapPoint(std::string_view textOrPath);
/// The same for one object.
std::optional<Vec2> TapPoint(const SceneObject& object);
/// The text of the first active label on or under one of those; empty when there is none.
std::string TextOn(std::string_view textOrPath);
/// Waits, as a player would, until one of those has appeared and come to rest where a tap reaches it. Nothing when it
/// hasn't within that many seconds.
std::optional<Vec2> WhenReady(Driver& driver, std::string_view textOrPath, float patience);
/// Why there is no such point.
std::string WhyNotTappable(std::string_view textOrPath);

/// Where the buttons that a tap would reach are, a page's main action eight times over, so that a random pick of them
/// more often gets somewhere.
std::vector<Vec2> ButtonsToTap();
