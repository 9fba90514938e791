/*
 * Carries commands to a Redis server over a single hiredis connection and turns the replies into
 * values the caller owns. Command connects if need be, sends, copies the reply and frees hiredis's
 * own; when no reply comes it closes the connection, so the next call starts afresh. Nothing here
 * locks, so a link belongs to one thread at a time.
 */
#include "RedisLink.h"

#include <hiredis/hiredis.h>
#include <sys/time.h>

#include "RelayProtocol.h"

namespace relay {
namespace {

// The remainder is scaled to microseconds: 1500 ms gives 1 s and 500000 us.
timeval ToTimeval(std::chrono::milliseconds duration) {
    timeval value{};
    value.tv_sec = static_cast<time_t>(duration.count() / 1000);
    value.tv_usec = static_cast<suseconds_t>((duration.count() % 1000) * 1000);
    return value;
}

// Nil, and a type without a case here, stays Nil. Arrays convert recursively, so {1, text} becomes
// an Array of an Integer and a Text.
RedisReply Convert(const redisReply& reply) {
    RedisReply converted;
    switch (reply.type) {
        case REDIS_REPLY_INTEGER:
            converted.type = RedisReply::Type::Integer;
            converted.integer = reply.integer;
            break;
        case REDIS_REPLY_STRING:
        case REDIS_REPLY_STATUS:
            converted.type = RedisReply::Type::Text;
            converted.text.assign(reply.str, reply.len);
            break;
        case REDIS_REPLY_ERROR:
            converted.type = RedisReply::Type::Error;
            converted.text.assign(reply.str, reply.len);
            break;
        case REDIS_REPLY_ARRAY:
            converted.type = RedisReply::Type::Array;
            for (size_t i = 0; i < reply.elements; ++i) converted.elements.push_back(Convert(*reply.element[i]));
            break;
        default: break;
    }
    return converted;
}

}  // namespace

std::optional<RedisEndpoint> ParseRedisEndpoint(const std::string& text) {
    std::optional<relay_protocol::HostAndPort> parsed = relay_protocol::ParseHostAndPort(text);
    if (!parsed) return std::nullopt;
    return RedisEndpoint{parsed->host, parsed->port};
}

RedisLink::RedisLink(RedisEndpoint endpoint, std::chrono::milliseconds timeout)
    : endpoint_(std::move(endpoint)), timeout_(timeout) {}

RedisLink::~RedisLink() { Close(); }

bool RedisLink::EnsureConnected() {
    if (context_) return true;
    context_ = redisConnectWithTimeout(endpoint_.host.c_str(), endpoint_.port, ToTimeval(timeout_));
    if (!context_ || context_->err) {
        Close();
        return false;
    }
    // The timeout given above covers connecting only; this one bounds the reads and writes of
    // later commands.
    redisSetTimeout(context_, ToTimeval(timeout_));
    reconnected_ = true;
    return true;
}

void RedisLink::Close() {
    if (context_) redisFree(context_);
    context_ = nullptr;
}

std::optional<RedisReply> RedisLink::Command(const std::vector<std::string>& arguments) {
    if (!EnsureConnected()) return std::nullopt;
    std::vector<const char*> pointers;
    std::vector<size_t> lengths;
    for (const std::string& argument : arguments) {
        pointers.push_back(argument.data());
        lengths.push_back(argument.size());
    }
    auto* reply = static_cast<redisReply*>(
        redisCommandArgv(context_, static_cast<int>(arguments.size()), pointers.data(), lengths.data()));
    // A context that failed or timed out can't be used again. Redis may still have run the
    // command, so a caller that repeats it must allow for that.
    if (!reply) {
        Close();
        return std::nullopt;
    }
    RedisReply converted = Convert(*reply);
    freeReplyObject(reply);
    return converted;
}

// Several new connections between two calls are reported as one.
bool RedisLink::TakeReconnected() {
    const bool value = reconnected_;
    reconnected_ = false;
    return value;
}

}  // namespace relay
