#include "engine/net/HttpClient.h"

#include "engine/base/SingletonHolder.h"
#include "engine/director/Director.h"
#include "engine/net/CurlWorker.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

// Reset first: the worker posts to the director's scheduler.
using Holder = SingletonHolder<HttpClient, singleton_resets::Kind::Worker>;

}  // namespace

HttpClient* HttpClient::getInstance() {
    return Holder::get([] { return new HttpClient(); });
}

void HttpClient::reset() { Holder::reset(); }

HttpClient::HttpClient() : worker_(std::make_unique<CurlWorker>()) {}

// The worker is joined first, then the lifetime token expires.
HttpClient::~HttpClient() { worker_.reset(); }

void HttpClient::get(const std::string& url, Callback callback) {
    // Made here, on the engine thread, so the worker only ever reads a director that exists.
    Director::getInstance();
    uint64_t requestId = nextRequestId_++;
    callbacks_[requestId] = std::move(callback);
    std::weak_ptr<const bool> alive = lifetime_;
    worker_->submit(url, [this, alive, requestId](HttpResponse&& response) {
        Director::getInstance()->getScheduler()->performFunctionInEngineThread(
            [this, alive, requestId, response = std::move(response)] {
                if (alive.lock()) deliver(requestId, response);
            });
    });
}

void HttpClient::deliver(uint64_t requestId, const HttpResponse& response) {
    auto it = callbacks_.find(requestId);
    if (it == callbacks_.end()) return;
    Callback callback = std::move(it->second);
    callbacks_.erase(it);
    if (callback) callback(response);
}

}  // namespace engine
