/*
 * Checks an address by its scheme and characters, and passes addresses to the desktop through SDL.
 */
#include "platform/host/web_address.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>

bool IsSafeToOpen(std::string_view address) {
    const auto hasScheme = [&](std::string_view scheme) {
        return address.size() > scheme.size() && SDL_strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://") || hasScheme("market://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Can't open {} in a browser: {}", address, SDL_GetError());
}
