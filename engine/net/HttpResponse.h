#pragma once
// What an HTTP GET gave back.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    // The URL that was requested (before any redirect).
    std::string url;
    // The transfer completed with a 2xx status; a file:// URL read whole counts as status 200.
    bool succeeded = false;
    // The HTTP status; 0 when no answer came.
    long statusCode = 0;
    std::vector<uint8_t> body;
    // Why it failed; empty on success.
    std::string error;

    std::string bodyAsString() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
