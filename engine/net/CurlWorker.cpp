/*
 * Moves requests from a mutex-guarded queue into a curl multi handle that one thread drives.
 * submit() only appends to the queue and wakes the poll; the worker loop then empties the queue,
 * gives each request an easy handle and a Transfer, lets curl make progress and reports what has
 * finished. The queue and the stop flag are shared under the lock, while the map of active
 * transfers belongs to the loop. A Transfer has to outlive its easy handle, because curl holds raw
 * pointers to it and to its error buffer.
 */
#include "engine/net/CurlWorker.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "HttpClient";
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTotalTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;
// Bounds the wait for socket activity, so a lost wake-up costs at most this long.
constexpr int kPollMilliseconds = 1000;
// Nothing the game fetches comes near this; a larger body is refused rather than filling memory.
constexpr size_t kMaxBodyBytes = 64u << 20;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct CurlWorker::Transfer {
    HttpResponse response;
    Completion done;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool bodyTooLarge = false;

    // Curl calls this for each piece of the body as it arrives. The limit is tested before the
    // insert, so the body never exceeds 67108864 bytes: with 67108860 held, a piece of 4 is
    // accepted and a piece of 5 refused.
    static size_t receive(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        size_t bytes = size * count;
        if (transfer->response.body.size() + bytes > kMaxBodyBytes) {
            transfer->bodyTooLarge = true;
            return 0;  // makes curl abort with a write error
        }
        transfer->response.body.insert(transfer->response.body.end(), data, data + bytes);
        return bytes;
    }
};

CurlWorker::CurlWorker() {
    initCurlOnce();
    multi_ = curl_multi_init();
    // Started last, since run() uses multi_ at once.
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // The worker uses multi_ until it returns, so the join must precede the cleanup. A completion
    // must not destroy the worker, or the thread would join itself.
    thread_.join();
    curl_multi_cleanup(multi_);
}

void CurlWorker::submit(const std::string& url, Completion done) {
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back({url, std::move(done)});
    }
    curl_multi_wakeup(multi_);
}

void CurlWorker::run() {
    while (true) {
        {
            std::lock_guard lock(queueMutex_);
            // Requests still queued at this point are dropped along with their completions.
            if (stopping_) break;
        }
        startQueuedRequests();
        int running = 0;
        curl_multi_perform(multi_, &running);
        finishCompletedTransfers();
        curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    abortActiveTransfers();
}

void CurlWorker::startQueuedRequests() {
    std::vector<Request> requests;
    {
        std::lock_guard lock(queueMutex_);
        // Swapping keeps the lock short and leaves it free while transfers start, so a completion
        // run on failure can call submit() without deadlock.
        requests.swap(queue_);
    }
    for (Request& request : requests) startTransfer(std::move(request));
}

void CurlWorker::startTransfer(Request request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->response.url = request.url;
    transfer->done = std::move(request.done);
    CURL* easy = curl_easy_init();
    if (!easy) {
        transfer->response.error = "cannot start a transfer";
        Log::debug(kTag, "GET %s failed: %s", request.url.c_str(), transfer->response.error.c_str());
        transfer->done(std::move(transfer->response));
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tandrelle");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(multi_, easy);
    active_[easy] = std::move(transfer);
}

void CurlWorker::finishCompletedTransfers() {
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        // Removing the handle invalidates the message, so its fields are passed by value and it is
        // not read again.
        if (message->msg == CURLMSG_DONE) finishTransfer(message->easy_handle, message->data.result);
    }
}

void CurlWorker::finishTransfer(CURL* easy, CURLcode result) {
    auto it = active_.find(easy);
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    active_.erase(it);
    HttpResponse& response = transfer->response;
    // The status must be read before the handle is cleaned up.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);

    if (result == CURLE_OK) {
        // A file read whole has no status of its own; 200 lets callers treat it like an HTTP success.
        if (response.statusCode == 0) response.statusCode = 200;
        response.succeeded = response.statusCode >= 200 && response.statusCode < 300;
        // A 404 arrives here with CURLE_OK, since curl counts any complete answer as success; the
        // response then fails but keeps its body.
        if (!response.succeeded) response.error = "HTTP status " + std::to_string(response.statusCode);
    } else if (transfer->bodyTooLarge) {
        response.error = "response larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    } else {
        response.error = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
    }
    if (!response.succeeded) Log::debug(kTag, "GET %s failed: %s", response.url.c_str(), response.error.c_str());
    transfer->done(std::move(response));
}

void CurlWorker::abortActiveTransfers() {
    for (auto& [easy, transfer] : active_) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
    active_.clear();
}

}  // namespace engine
