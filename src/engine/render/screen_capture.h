// A picture of the screen, as the player sees it, written to a file. The game asks for one; whoever draws the frames
// serves it after the next frame. A run in which nothing draws refuses at once, so that no one waits for ever.
#pragma once

#include "engine/render/bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ScreenCapture {
public:
    enum class State { Waiting, Written, Failed };

    /// What the asker keeps and watches.
    struct Ticket {
        std::string Path;
        State Progress = State::Waiting;
    };

    /// Any file at the path is removed first, so that an old picture is never taken for the new one.
    static std::shared_ptr<const Ticket> Request(std::string pngPath);

    /// Held by whoever draws, for as long as it will serve the requests.
    class Server {
    public:
        Server();
        Server(const Server&) = delete;
        ~Server();
    };
    static bool Served();
    /// Writes every waiting picture from one capture, which is made only when one waits. A capture or a file that
    /// fails answers its tickets with `Failed`.
    static void Serve(const std::function<Bitmap()>& capture);
    /// For a server of its own: the waiting tickets, which it must answer.
    static std::vector<std::shared_ptr<Ticket>> TakeWaiting();
};
