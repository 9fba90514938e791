/*
 * Turns the program's arguments into RelayServerOptions, or into one error text.
 * ParseRelayCommandLine splits each argument into a name and a value and hands both to Store,
 * which checks the value and writes it into the options. An empty string means success throughout,
 * and the first error ends the parsing. Rules that involve two options are checked after the loop,
 * so options may come in any order.
 */
#include "RelayCommandLine.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace relay {
namespace {

// ENet numbers its peers with 12 bits.
constexpr int kMostClients = 4095;

// The whole text must be a number: "8s" fails because parsing stops before the end. from_chars
// ignores the locale and takes no leading space or plus sign.
std::optional<double> ParseNumber(const std::string& text, double low, double high) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Ends the error texts: 0.5 and 600 give "from 0.5 to 600".
std::string NumberRange(double low, double high) {
    char text[64];
    std::snprintf(text, sizeof text, "from %g to %g", low, high);
    return text;
}

// Seconds from `low` to `high` into `into`; an error text when the value does not fit.
std::string StoreSeconds(const std::string& name, const std::string& value, double low, double high, double& into) {
    auto seconds = ParseNumber(value, low, high);
    if (!seconds) return name + " needs seconds " + NumberRange(low, high);
    // Written only on success, so a refused value leaves the default in place.
    into = *seconds;
    return "";
}

// A whole number from `low` to `high`, handed to `store`; an error text when it does not fit.
template <typename Store>
std::string StoreWhole(const std::string& name, const std::string& value, double low, double high, Store store) {
    auto number = ParseNumber(value, low, high);
    // The cast drops a fraction, so 2.5 compares with 2 and is refused, while "1e3" passes as
    // 1000. The bounds the callers give lie well within int.
    if (!number || *number != static_cast<int>(*number)) return name + " needs a whole number " + NumberRange(low, high);
    store(static_cast<int>(*number));
    return "";
}

// Stores one option's value; an error text when it does not fit.
std::string Store(RelayServerOptions& options, std::string& publicAddress, const std::string& name,
                  const std::string& value) {
    if (name == "--bind") {
        options.bindAddress = value;
        return "";
    }
    if (name == "--port")
        return StoreWhole(name, value, 0, 65535, [&](int port) { options.port = static_cast<uint16_t>(port); });
    if (name == "--metrics-port")
        return StoreWhole(name, value, 0, 65535, [&](int port) { options.metricsPort = static_cast<uint16_t>(port); });
    if (name == "--max-clients")
        return StoreWhole(name, value, 2, kMostClients,
                          [&](int count) { options.maxClients = static_cast<size_t>(count); });
    if (name == "--max-per-address")
        return StoreWhole(name, value, 1, kMostClients,
                          [&](int count) { options.maxPerAddress = static_cast<size_t>(count); });
    if (name == "--reconnect-grace") return StoreSeconds(name, value, 0, 600, options.rooms.reconnectGraceSeconds);
    if (name == "--join-deadline") return StoreSeconds(name, value, 0.5, 600, options.rooms.joinDeadlineSeconds);
    if (name == "--redis") {
        std::optional<RedisEndpoint> endpoint = ParseRedisEndpoint(value);
        if (!endpoint) return "--redis needs HOST:PORT";
        // Created only once, so a repeated --redis replaces the endpoint and keeps the other fleet
        // settings.
        if (!options.fleet) options.fleet.emplace();
        options.fleet->redis = *endpoint;
        return "";
    }
    if (name == "--public-address") {
        // The fleet's Redis records separate their fields with '|', so an address holding one
        // would split wrongly there. As an empty value is refused too, an empty publicAddress
        // later means the option was not given.
        if (value.empty() || value.size() > relay_protocol::kMaxAddressBytes || value.find('|') != std::string::npos)
            return "--public-address needs HOST or HOST:PORT of at most 40 characters";
        publicAddress = value;
        return "";
    }
    return "unknown option \"" + name + "\"";
}

}  // namespace

// Takes both "--port=7000" and "--port 7000". The caller should look at `help` and `error` before
// using the options, which may be only partly filled.
RelayCommandLine ParseRelayCommandLine(int argc, const char* const argv[]) {
    RelayCommandLine result;
    bool portGiven = false;
    std::string publicAddress;
    for (int i = 1; i < argc && result.error.empty(); ++i) {
        std::string name = argv[i];
        // Help wins over whatever follows and skips the final checks, so "--help" alone does not
        // complain about a missing --port.
        if (name == "--help") {
            result.help = true;
            return result;
        }
        std::string value;
        // Only the first '=' splits, so a value may contain more of them.
        if (size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        } else if (i + 1 < argc) {
            // The next argument is taken whatever it looks like: "--port --bind" tries "--bind" as
            // the port and reports an error.
            value = argv[++i];
        } else {
            result.error = name + " needs a value";
            break;
        }
        // Tracked apart from the value, since port 0 is a valid choice and can't stand for "not
        // given".
        portGiven |= name == "--port";
        result.error = Store(result.options, publicAddress, name, value);
    }
    if (result.error.empty() && !portGiven) result.error = "--port is required";
    if (result.error.empty() && !publicAddress.empty() && !result.options.fleet)
        result.error = "--public-address is for a relay of a fleet (with --redis)";
    // Copied only now because --public-address may come before --redis, when there is no fleet yet
    // to hold it.
    if (result.options.fleet) result.options.fleet->publicAddress = publicAddress;
    return result;
}

// The defaults and limits quoted here are plain text, so they have to be changed by hand along
// with the options and the ranges in Store.
const char* RelayUsageText() {
    return R"(Usage: tandrelle-relay --port N [options]

Pairs the versus players of running games into rooms and relays their matches.

  --port N                 UDP port to listen on (0: a free port, printed at start)
  --bind ADDRESS           IPv4 address to listen on (default 127.0.0.1)
  --reconnect-grace SECS   how long a lost player's seat is kept for a reconnect (default 8)
  --join-deadline SECS     a connection that has not asked for a match (or its seat back)
                           this long after connecting is dropped (default 5)
  --max-clients N          connections served at once (default 4000, at most 4095)
  --max-per-address N      connections from one IP address at once, half-open ones included
                           (default 8)
  --metrics-port N         serve the relay's figures in the Prometheus text format on
                           http://127.0.0.1:N/metrics (0: a free port, printed at start)
  --redis HOST:PORT        join a fleet of relays sharing one matchmaking through this Redis
  --public-address ADDR    how players reach this relay, HOST or HOST:PORT (default: the bound
                           address and port); with --redis only
  --help                   this text
)";
}

}  // namespace relay
