// Loads all content with the game's own loaders, and reports what is broken.
#pragma once

#include <string>
#include <vector>

struct CheckResult {
    int assets = 0;
    /// Each begins with its file.
    std::vector<std::string> faults;
};

CheckResult CheckContent();
