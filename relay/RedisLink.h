#pragma once
// One connection to a Redis server, for the relay fleet's thread (never the relay's network
// loop: every call may wait up to the timeout). A command that fails for the connection's sake
// closes it; the next call connects again, so a Redis that was away for a while is simply used
// again once it answers.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

typedef struct redisContext redisContext;

namespace relay {

struct RedisReply {
    enum class Type { Nil, Integer, Text, Array, Error };
    Type type = Type::Nil;
    long long integer = 0;
    std::string text;  // Text and Error
    std::vector<RedisReply> elements;

    bool IsNil() const { return type == Type::Nil; }
};

struct RedisEndpoint {
    std::string host;
    int port = 0;
};

// "HOST:PORT" with a port from 1 to 65535.
std::optional<RedisEndpoint> ParseRedisEndpoint(const std::string& text);

class RedisLink {
public:
    RedisLink(RedisEndpoint endpoint, std::chrono::milliseconds timeout);
    ~RedisLink();
    RedisLink(const RedisLink&) = delete;
    RedisLink& operator=(const RedisLink&) = delete;

    // The reply, or nullopt when the server could not be reached or the connection broke. A
    // Redis error (a bad script, a wrong type) is a reply of type Error, not a failure.
    std::optional<RedisReply> Command(const std::vector<std::string>& arguments);
    // True once after every new connection (the first included), so the caller can put back what
    // a restarted server has forgotten.
    bool TakeReconnected();
    bool Connected() const { return context_ != nullptr; }

private:
    bool EnsureConnected();
    void Close();

    RedisEndpoint endpoint_;
    std::chrono::milliseconds timeout_;
    redisContext* context_ = nullptr;
    bool reconnected_ = false;
};

}  // namespace relay
