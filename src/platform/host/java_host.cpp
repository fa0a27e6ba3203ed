/*
 * Queues messages by object name and delivers them from Update to the JavaReceiver on the named
 * object.
 */
#include "platform/host/java_host.h"

#include "engine/core/log.h"

void JavaHost::Send(std::string objectName, std::string method, std::string text) {
    messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void JavaHost::Update() {
    // The queue is emptied first, so a receiver may call Send: its message waits for the next
    // update.
    for (const Message& message : std::exchange(messages, {})) {
        const SceneObject* object = Scene::PersistentRoot().FindChild(message.objectName);
        if (auto* receiver = object ? object->Find<JavaReceiver>() : nullptr)
            Guarded(message.method.c_str(), [&] { receiver->OnJavaMessage(message.method, message.text); });
        else
            Log::Warning("There is no \"{}\" to receive {}", message.objectName, message.method);
    }
}
