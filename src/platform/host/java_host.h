// The Java side of a phone, where the ad and publisher libraries live: calls go out by name, and messages come back by
// name. A desktop has `DesktopHost` in its place, and tests have hosts of their own.
#pragma once

#include "engine/scene/scene.h"

#include <variant>

enum class DevicePlatform { Android, IOS, Other };

struct JavaCall {
    /// Stands for the current activity, as a target or as an argument.
    static constexpr const char* Activity = "currentActivity";

    /// The activity, or the full name of a class for one of its static methods.
    std::string target;
    std::string method;
    std::vector<std::variant<std::string, int, bool>> arguments;

    const std::string& Text(int index) const { return std::get<std::string>(arguments.at(index)); }
};

/// A component that hears the messages sent to its object, which must be one of those kept across scenes.
class JavaReceiver {
public:
    virtual ~JavaReceiver() = default;
    virtual void OnJavaMessage(std::string_view method, const std::string& text) = 0;
};

class JavaHost : public Component {
public:
    /// Makes a T the host for the rest of the run.
    template <class T, class... Args>
    static T& Install(Args&&... args) {
        T& host = Scene::PersistentRoot().AddChild("JavaHost").Add<T>(std::forward<Args>(args)...);
        current = host;
        return host;
    }
    static bool Installed() { return bool(current); }
    static JavaHost& Current() { return *current; }

    DevicePlatform Platform = DevicePlatform::Android;
    /// The development environment has no Java side: ads are always ready, and complete at once.
    bool Development = false;

    bool OnAndroid() const { return Platform == DevicePlatform::Android && !Development; }

    /// Returns the answer of a method that has one.
    virtual bool Call(const JavaCall& call) = 0;

    /// Messages arrive in order with the next update, never inside the call that caused them.
    void Send(std::string objectName, std::string method, std::string text = "");

private:
    struct Message {
        std::string objectName, method, text;
    };

    void Update() override;

    std::vector<Message> messages;
    static inline Handle<JavaHost> current;
};
