// Loads assets and logs how long that took. A missing asset is logged as an error; what it means is up to the caller.
#pragma once

#include "engine/assets/assets.h"
#include "framework/utilities/logs.h"

namespace Brantle {

class ResourceLogger {
public:
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path) {
        const double start = Stopwatch();
        auto asset = Assets::Find<T>(path);
        if (asset)
            Logs::LogFormat("Found {0} object at {1} in {2}s", TypeName(typeid(T)), path, Stopwatch() - start);
        else
            Logs::LogErrorFormat("Can not load resource {0} in {1}", TypeName(typeid(T)), path);
        return asset;
    }

    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAll(const std::string& path) {
        const double start = Stopwatch();
        auto assets = Assets::LoadAll<T>(path);
        if (assets.empty())
            Logs::LogErrorFormat("Can not load all resources {0} in {1}", TypeName(typeid(T)), path);
        else
            Logs::LogFormat("Found {0} {1} object at {2} in {3}s", assets.size(), TypeName(typeid(T)), path,
                            Stopwatch() - start);
        return assets;
    }

private:
    /// Seconds on the machine's clock, which only the log ever sees.
    static double Stopwatch();
};

} // namespace Brantle
