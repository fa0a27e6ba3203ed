// Switches that could come from a server. None stands behind this: every key is answered from a table of defaults, and
// a key that the table lacks reads as empty, false or zero.
#pragma once

#include "framework/services/mono_service.h"

#include <map>
#include <variant>

namespace Brantle::Common {

/// A `configNamespace` has no effect. Reading a default as a type that it does not have throws.
class RemoteConfig : public MonoService<RemoteConfig> {
public:
    using Value = std::variant<std::string, bool, std::int64_t, double>;
    using Defaults = std::map<std::string, Value>;

    bool isAvailable = false;
    bool isInitialize = false;

    static std::string GetString(const std::string& key, std::string_view configNamespace = {});
    static bool GetBool(const std::string& key, std::string_view configNamespace = {});
    static std::int64_t GetLong(const std::string& key, std::string_view configNamespace = {});
    static double GetDouble(const std::string& key, std::string_view configNamespace = {});

    // These answer at once, or else when the service wakes.
    static void GetStringAsync(const std::string& key, const Delegate<std::string>& action,
                               std::string_view configNamespace = {});
    static void GetLongAsync(const std::string& key, const Delegate<std::int64_t>& action,
                             std::string_view configNamespace = {});
    static void GetBoolAsync(const std::string& key, const Delegate<bool>& action,
                             std::string_view configNamespace = {});
    static void GetBoolAsync(const std::string& key, const Delegate<double>& action,
                             std::string_view configNamespace = {});

    /// Throws for a key that is already there.
    static void AddDefault(const std::string& key, Value value);
    static Defaults& GetDefaults() { return *defaults; }
    static void SetDefault() {}

    std::string GetInternalDefaultString(const std::string& key) const;
    bool GetInternalDefaultBool(const std::string& key) const;
    std::int64_t GetInternalDefaultLong(const std::string& key) const;
    double GetInternalDefaultDouble(const std::string& key) const;

    void WaitForFetchKey(const std::string& key, Delegate<> task);
    /// The queue runs only when the service wakes.
    void CallWhenInitialized(Delegate<> action) { waitForInitializeds.push_back(std::move(action)); }
    void RunAfterInitialized();

    void OnAwake() override;

private:
    template <class T>
    void Answer(const std::string& key, const Delegate<T>& action, T (*get)(const std::string&, std::string_view));

    std::vector<Delegate<>> waitForInitializeds;
    static inline PerRun<Defaults> defaults;
};

} // namespace Brantle::Common
