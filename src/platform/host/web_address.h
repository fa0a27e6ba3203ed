// Addresses that come from outside the game, and are shown to the player in another program.
#pragma once

#include <string>

/// True for http, https and market addresses without blanks or control characters.
bool IsSafeToOpen(std::string_view address);

/// Hands the address to the desktop's opener as a single argument. Warns when that fails.
void OpenInBrowser(const std::string& address);
