/*
 * Answers each key from the table of defaults and logs what it gave. The direct getters go through
 * the instance to a typed lookup. The asynchronous ones wrap the matching getter in a task, which
 * runs at once after the service has woken and otherwise waits in a queue that `OnAwake` empties.
 */
#include "framework/config/remote_config.h"

#include "framework/utilities/logs.h"

namespace Brantle::Common {
namespace {

std::string TextOf(const RemoteConfig::Value& value) {
    return std::visit([](const auto& held) { return FormatValue(held); }, value);
}

template <class T>
T DefaultOf(const std::string& key) {
    const auto entry = RemoteConfig::GetDefaults().find(key);
    // A missing key gives `T{}`, but a key held as another type makes `std::get` throw: a default
    // stored as the integer 3 cannot be read as a double.
    return entry == RemoteConfig::GetDefaults().end() ? T{} : std::get<T>(entry->second);
}

template <class T>
T Logged(const std::string& key, T value) {
    Logs::LogFormat("[REMOTE-CONFIG] Get default key={0}, value=[{1}]", key, value);
    return value;
}

} // namespace

std::string RemoteConfig::GetString(const std::string& key, std::string_view) {
    return Logged(key, Instance().GetInternalDefaultString(key));
}

bool RemoteConfig::GetBool(const std::string& key, std::string_view) {
    return Logged(key, Instance().GetInternalDefaultBool(key));
}

std::int64_t RemoteConfig::GetLong(const std::string& key, std::string_view) {
    return Logged(key, Instance().GetInternalDefaultLong(key));
}

double RemoteConfig::GetDouble(const std::string& key, std::string_view) {
    return Logged(key, Instance().GetInternalDefaultDouble(key));
}

template <class T>
void RemoteConfig::Answer(const std::string& key, const Delegate<T>& action,
                          T (*get)(const std::string&, std::string_view)) {
    // Key and action are captured by value because the task may run long after the caller's
    // references have gone. The default is looked up when the task runs, so one added during the
    // wait still counts.
    const auto task = [key, action, get] { action(get(key, {})); };
    if (isInitialize)
        task();
    else
        WaitForFetchKey(key, {this, task});
}

void RemoteConfig::GetStringAsync(const std::string& key, const Delegate<std::string>& action, std::string_view) {
    Instance().Answer(key, action, GetString);
}

void RemoteConfig::GetLongAsync(const std::string& key, const Delegate<std::int64_t>& action, std::string_view) {
    Instance().Answer(key, action, GetLong);
}

void RemoteConfig::GetBoolAsync(const std::string& key, const Delegate<bool>& action, std::string_view) {
    Instance().Answer(key, action, GetBool);
}

void RemoteConfig::GetBoolAsync(const std::string& key, const Delegate<double>& action, std::string_view) {
    Instance().Answer(key, action, GetDouble);
}

void RemoteConfig::AddDefault(const std::string& key, Value value) {
    // Logged before the move below, which may leave `value` without its text.
    Logs::LogFormat("[REMOTE-CONFIG] Add Default {0}={1}", key, TextOf(value));
    // `emplace` leaves an existing entry untouched, so after the throw the first default still
    // holds.
    if (!defaults->emplace(key, std::move(value)).second)
        throw std::invalid_argument("There already is a default for \"" + key + "\"");
}

std::string RemoteConfig::GetInternalDefaultString(const std::string& key) const {
    // Unlike the other lookups this one accepts a default of any type and turns it into text, so
    // it does not throw for a number or a bool.
    return defaults->contains(key) ? TextOf(defaults->at(key)) : "";
}

bool RemoteConfig::GetInternalDefaultBool(const std::string& key) const {
    return DefaultOf<bool>(key);
}

std::int64_t RemoteConfig::GetInternalDefaultLong(const std::string& key) const {
    return DefaultOf<std::int64_t>(key);
}

double RemoteConfig::GetInternalDefaultDouble(const std::string& key) const {
    return DefaultOf<double>(key);
}

void RemoteConfig::WaitForFetchKey(const std::string& key, Delegate<> task) {
    Logs::LogFormat("[REMOTE-CONFIG] Wait for fetch key  : {0}", key);
    CallWhenInitialized(std::move(task));
}

void RemoteConfig::RunAfterInitialized() {
    // An action may ask for another key, which joins the queue.
    while (!waitForInitializeds.empty())
        for (const Delegate<>& action : std::exchange(waitForInitializeds, {}))
            Guarded("A remote-config action", action);
}

void RemoteConfig::OnAwake() {
    RunAfterInitialized();
    isInitialize = true;
}

} // namespace Brantle::Common
