#pragma once
// GET requests over HTTP(S) or file:// URLs, fetched on a worker thread. The response callback
// runs on the engine thread, in a later frame, through the scheduler's engine-thread hand-off.
// Timeouts: 10 s to connect, 30 s in all; an unreachable URL gives a failed response and a log
// line. The client is used from the engine thread.
//
// Callbacks are kept, copied, run and destroyed on the engine thread only, so they may hold
// references to nodes. Shutting down (reset, or process exit) joins the worker: transfers still
// running are aborted and no callback of this client runs afterwards, even one already handed to
// the scheduler. The client must be reset before the director, since the worker posts to the
// director's scheduler: its reset is registered as a worker's, which singleton_resets runs first.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/net/HttpResponse.h"

namespace engine {

class CurlWorker;

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient* getInstance();
    static void reset();

    // Fetches `url`; `callback` runs once on the engine thread unless the client (or the director,
    // with its queue of engine-thread calls) is reset first.
    void get(const std::string& url, Callback callback);
    // Requests made whose callback has not run yet (engine thread).
    size_t pendingRequests() const { return callbacks_.size(); }

private:
    HttpClient();
    ~HttpClient();
    friend struct std::default_delete<HttpClient>;

    void deliver(uint64_t requestId, const HttpResponse& response);

    std::unordered_map<uint64_t, Callback> callbacks_;
    uint64_t nextRequestId_ = 1;
    // Expires when the client goes, so deliveries already queued on the scheduler are skipped.
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
    std::unique_ptr<CurlWorker> worker_;
};

}  // namespace engine
