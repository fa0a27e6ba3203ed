// The names and records that a statistics or configuration server would be spoken to in.
#pragma once

#include "engine/core/archive.h"
#include "framework/namespaces.h"

namespace Brantle::Common {

// The names are views of string literals, so they last as long as the program and can be kept
// without copying.
struct Users {
    static constexpr std::string_view StatsLevelCompleted = "stats_level_end";
    static constexpr std::string_view LastLevelStart = "last_level_start";
    static constexpr std::string_view LastLevelCompleted = "last_level_end";
    static constexpr std::string_view LastLevelFailed = "last_level_failed";

    /// No statistics are collected.
    static void SetUserProperty(std::string_view /*key*/, std::string_view /*value*/) {}
};

// Each record lists its members in `Fields`, under keys spelled like the members. The keys are
// separate strings: renaming a member leaves its key as it was, and a new member stays out of the
// archive until it is listed there.
struct Config {
    struct GameInfo {
        std::string type, name, package, version_name, version_code, tracking_id, onesignal_code, facebook_name,
            facebook_app_id, developer;

        void Fields(Archive& archive) {
            // Each call on the archive gives back something that can be called again, which lets
            // the pairs follow one another in a chain.
            archive("type", type)("name", name)("package", package)("version_name", version_name);
            archive("version_code", version_code)("tracking_id", tracking_id)("onesignal_code", onesignal_code);
            archive("facebook_name", facebook_name)("facebook_app_id", facebook_app_id)("developer", developer);
        }
    };

    struct AdsInfo {
        struct Units {
            std::string banner, admob_id, interstitial, video;
            void Fields(Archive& archive) {
                archive("banner", banner)("admob_id", admob_id)("interstitial", interstitial)("video", video);
            }
        } admob;

        struct Backup {
            std::string first, second;
            void Fields(Archive& archive) { archive("first", first)("second", second); }
        } backup;

        struct Control {
            std::string interstitial, video;
            void Fields(Archive& archive) { archive("interstitial", interstitial)("video", video); }
        } control;

        struct Show {
            int x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0;
            void Fields(Archive& archive) { archive("x1", x1)("x2", x2)("x3", x3)("x4", x4)("x5", x5); }
        } show;

        // Nested records are passed like plain values, each under its own key, so the banner of
        // `admob` is listed under "admob" and then "banner".
        void Fields(Archive& archive) { archive("admob", admob)("backup", backup)("control", control)("show", show); }
    };

    // The outermost record: through `info` and `ads` it reaches every other one in `Config`.
    struct ApiInfo {
        GameInfo info;
        AdsInfo ads;

        void Fields(Archive& archive) { archive("info", info)("ads", ads); }
    };
};

struct USASpecial {
    // The size is written out, so a third entry needs a 3 here to compile.
    static constexpr std::array<std::string_view, 2> Special = {"API1", "API2"};
};

} // namespace Brantle::Common
