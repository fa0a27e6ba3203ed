// The values of the game that a script can read, and those that it can set to prepare a save. A value is named by one
// word, with its argument after a colon: "gold", "ship-level:2".
#pragma once

#include <string>

class Driver;

/// Both throw a Failure for a name that they don't know.
std::string ReadValue(Driver& driver, const std::string& name);
void SetValue(const std::string& name, const std::string& value);

/// False while the game would ignore a tap because it is between two pages or scenes.
bool TakesInput();

double ToNumber(const std::string& word);
