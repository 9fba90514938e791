#pragma once
// A thread that runs GET transfers with libcurl, many at a time. Completions are reported on the
// worker thread; handing them to the engine thread is the caller's business. Destroying the
// worker aborts the transfers still running without reporting them.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/net/HttpResponse.h"

namespace engine {

class CurlWorker {
public:
    using Completion = std::function<void(HttpResponse&&)>;

    CurlWorker();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Queues a GET; `done` runs once, on the worker thread, unless the worker is destroyed first.
    void submit(const std::string& url, Completion done);

private:
    struct Request {
        std::string url;
        Completion done;
    };
    struct Transfer;

    void run();
    void startQueuedRequests();
    void startTransfer(Request request);
    void finishCompletedTransfers();
    void finishTransfer(CURL* easy, CURLcode result);
    void abortActiveTransfers();

    CURLM* multi_ = nullptr;
    std::mutex queueMutex_;
    std::vector<Request> queue_;
    bool stopping_ = false;
    // Touched by the worker thread only.
    std::map<CURL*, std::unique_ptr<Transfer>> active_;
    std::thread thread_;
};

}  // namespace engine
