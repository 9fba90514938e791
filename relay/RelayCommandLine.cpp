#include "RelayCommandLine.h"

#include <charconv>
#include <optional>

namespace relay {
namespace {

std::optional<double> ParseNumber(const std::string& text, double low, double high) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Stores one option's value; an error text when it does not fit.
std::string Store(RelayServerOptions& options, std::string& publicAddress, const std::string& name,
                  const std::string& value) {
    if (name == "--bind") {
        options.bindAddress = value;
        return "";
    }
    if (name == "--port") {
        auto port = ParseNumber(value, 0, 65535);
        if (!port || *port != static_cast<int>(*port)) return "--port needs a whole number from 0 to 65535";
        options.port = static_cast<uint16_t>(*port);
        return "";
    }
    if (name == "--reconnect-grace") {
        auto seconds = ParseNumber(value, 0, 600);
        if (!seconds) return "--reconnect-grace needs seconds from 0 to 600";
        options.rooms.reconnectGraceSeconds = *seconds;
        return "";
    }
    if (name == "--max-clients") {
        auto count = ParseNumber(value, 2, 4000);
        if (!count || *count != static_cast<int>(*count)) return "--max-clients needs a whole number from 2 to 4000";
        options.maxClients = static_cast<size_t>(*count);
        return "";
    }
    if (name == "--redis") {
        std::optional<RedisEndpoint> endpoint = ParseRedisEndpoint(value);
        if (!endpoint) return "--redis needs HOST:PORT";
        if (!options.fleet) options.fleet.emplace();
        options.fleet->redis = *endpoint;
        return "";
    }
    if (name == "--public-address") {
        if (value.empty() || value.size() > relay_protocol::kMaxAddressBytes || value.find('|') != std::string::npos)
            return "--public-address needs HOST or HOST:PORT of at most 40 characters";
        publicAddress = value;
        return "";
    }
    return "unknown option \"" + name + "\"";
}

}  // namespace

RelayCommandLine ParseRelayCommandLine(int argc, const char* const argv[]) {
    RelayCommandLine result;
    bool portGiven = false;
    std::string publicAddress;
    for (int i = 1; i < argc && result.error.empty(); ++i) {
        std::string name = argv[i];
        if (name == "--help") {
            result.help = true;
            return result;
        }
        std::string value;
        if (size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            result.error = name + " needs a value";
            break;
        }
        portGiven |= name == "--port";
        result.error = Store(result.options, publicAddress, name, value);
    }
    if (result.error.empty() && !portGiven) result.error = "--port is required";
    if (result.error.empty() && !publicAddress.empty() && !result.options.fleet)
        result.error = "--public-address is for a relay of a fleet (with --redis)";
    if (result.options.fleet) result.options.fleet->publicAddress = publicAddress;
    return result;
}

const char* RelayUsageText() {
    return R"(Usage: tandrelle-relay --port N [options]

Pairs the versus players of running games into rooms and relays their matches.

  --port N                 UDP port to listen on (0: a free port, printed at start)
  --bind ADDRESS           IPv4 address to listen on (default 127.0.0.1)
  --reconnect-grace SECS   how long a lost player's seat is kept for a reconnect (default 8)
  --max-clients N          connections served at once (default 4000)
  --redis HOST:PORT        join a fleet of relays sharing one matchmaking through this Redis
  --public-address ADDR    how players reach this relay, HOST or HOST:PORT (default: the bound
                           address and port); with --redis only
  --help                   this text
)";
}

}  // namespace relay
