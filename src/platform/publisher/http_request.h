// One HTTP GET on a thread of its own. The main thread asks whether it is done, so no answer can arrive unasked.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>

class HttpRequest {
public:
    HttpRequest(const std::string& address, std::chrono::milliseconds timeout);
    HttpRequest(const HttpRequest&) = delete;
    /// Abandons a request that is under way, without waiting for the server.
    ~HttpRequest();

    bool Done() const;
    /// Once, whatever the status. Throws when there was no answer, or one that is unreasonably long.
    std::string TakeBody() { return body.get(); }

private:
    class Transfer;

    std::unique_ptr<Transfer> transfer;
    // Last, so that its destructor waits for the thread while the transfer still exists.
    std::future<std::string> body;
};
