/*
 * Runs one curl transfer on a worker thread and hands its body, or its exception, to the owner
 * through a future. The constructor sets up the transfer and starts the thread, Done polls the
 * future, and TakeBody collects the result. Destruction raises a flag that the worker's loop
 * checks. Apart from that flag and the wakeup, the handles belong to the worker while it runs.
 */
#include "platform/publisher/http_request.h"

#include <curl/curl.h>

#include <atomic>

class HttpRequest::Transfer {
public:
    Transfer(const std::string& address, std::chrono::milliseconds timeout) {
        if (!easy || !multi)
            throw std::runtime_error("The HTTP client can't start");
        curl_easy_setopt(easy.get(), CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, long(timeout.count()));
        // Curl must not use signals for timeouts, as this runs beside other threads.
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        // Quitting must not wait for a name server.
        curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Append);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &received);
        curl_multi_add_handle(multi.get(), easy.get());
    }
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    std::string Run() {
        int running = 0;
        // The poll returns on network activity, on a wakeup or after a second, and then the flag
        // is checked again.
        while (!abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        int left = 0;
        const CURLMsg* end = curl_multi_info_read(multi.get(), &left);
        // An abandoned transfer has no end message, and is reported as aborted.
        const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        if (result != CURLE_OK)
            throw std::runtime_error(result == CURLE_WRITE_ERROR ? "The answer is too long"
                                                                 : curl_easy_strerror(result));
        return std::move(received);
    }

    /// May be called while another thread is in `Run`.
    void Abandon() {
        // The flag comes before the wakeup; the other way round, Run could wake, find it unset and
        // poll again.
        abandoned = true;
        curl_multi_wakeup(multi.get());
    }

private:
    static constexpr std::size_t MaxBodyBytes = 1 << 20;

    static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* body) {
        // A body of exactly 1,048,576 bytes passes. One byte more returns 0, which curl turns into
        // CURLE_WRITE_ERROR.
        return static_cast<std::string*>(body)->append(bytes, count).size() <= MaxBodyBytes ? count : 0;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    std::string received;
    std::atomic<bool> abandoned = false;
};

HttpRequest::HttpRequest(const std::string& address, std::chrono::milliseconds timeout)
    : transfer(std::make_unique<Transfer>(address, timeout)),
      body(std::async(std::launch::async, &Transfer::Run, transfer.get())) {}

HttpRequest::~HttpRequest() {
    transfer->Abandon();
}

bool HttpRequest::Done() const {
    // Not to be called after TakeBody, which leaves the future without a state.
    return body.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
