/*
 * Queues requests for screenshots and answers them all from one capture. A ticket is shared
 * between the asker and the queue, so its `Progress` reaches the asker once `Serve` has set it.
 */
#include "engine/render/screen_capture.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <filesystem>
#include <utility>

namespace {

// A server outlives the runs that it draws, so it is counted across them.
int servers = 0;
PerRun<std::vector<std::shared_ptr<ScreenCapture::Ticket>>> waiting;

} // namespace

std::shared_ptr<const ScreenCapture::Ticket> ScreenCapture::Request(std::string pngPath) {
    auto ticket = std::make_shared<Ticket>(Ticket{.Path = std::move(pngPath)});
    std::error_code ignored;
    std::filesystem::remove(ticket->Path, ignored);
    // A file that couldn't be removed would pass for the new picture, so its ticket fails at once.
    if (std::filesystem::exists(ticket->Path, ignored) || !Served())
        ticket->Progress = State::Failed;
    else
        waiting->push_back(ticket);
    return ticket;
}

ScreenCapture::Server::Server() {
    ++servers;
}

ScreenCapture::Server::~Server() {
    --servers;
}

bool ScreenCapture::Served() {
    return servers > 0;
}

std::vector<std::shared_ptr<ScreenCapture::Ticket>> ScreenCapture::TakeWaiting() {
    // The queue is emptied before the capture, so a request made meanwhile waits for the next one.
    return std::exchange(*waiting, {});
}

void ScreenCapture::Serve(const std::function<Bitmap()>& capture) {
    if (waiting->empty())
        return;
    const std::vector<std::shared_ptr<Ticket>> tickets = TakeWaiting();
    std::optional<Bitmap> picture;
    try {
        picture = capture();
    } catch (const std::exception& error) {
        Log::Warning("No screenshot: {}", error.what());
    }
    for (const std::shared_ptr<Ticket>& ticket : tickets) {
        // Set first, so that a failed capture or save leaves the ticket answered.
        ticket->Progress = State::Failed;
        if (!picture)
            continue;
        // Caught for each ticket, so that one bad path doesn't cost the others their picture.
        try {
            picture->SavePng(ticket->Path);
            ticket->Progress = State::Written;
        } catch (const std::exception& error) {
            Log::Warning("No screenshot: {}", error.what());
        }
    }
}
