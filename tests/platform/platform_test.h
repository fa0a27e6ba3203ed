// A Java side that records its calls and answers as a test tells it to.
#pragma once

#include "engine/core/format.h"
#include "framework/utilities/networks.h"
#include "platform/host/java_host.h"
#include "platform/start_platform.h"
#include "support/engine_test.h"

#include <set>

class ScriptedHost : public JavaHost {
public:
    /// The zones that have an ad.
    std::set<std::string> Ready = {"video", "插屏"};

    /// The calls since the last time, as "method(argument, argument)". Questions are left out.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    bool Call(const JavaCall& call) override {
        if (call.method.ends_with("Avalible"))
            return Ready.contains(call.Text(0));
        std::string arguments;
        for (const char* separator = ""; const auto& argument : call.arguments)
            arguments += std::exchange(separator, ", ") +
                         std::visit([](const auto& value) { return FormatValue(value); }, argument);
        calls.push_back(call.method + "(" + arguments + ")");
        return false;
    }

private:
    std::vector<std::string> calls;
};

class PlatformTest : public EngineTest {
protected:
    void Start(DevicePlatform platform = DevicePlatform::Android, bool reachable = true) {
        host = JavaHost::Install<ScriptedHost>();
        host->Platform = platform;
        Networks::SetReachable(reachable);
        StartPlatform();
    }

    /// Adds `name` to `ran`.
    Delegate<> Action(const std::string& name) {
        return {&Scene::PersistentRoot(), [this, name] { ran += name; }};
    }

    Handle<ScriptedHost> host;
    std::string ran;
};
