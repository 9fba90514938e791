#pragma once
// The relay's figures in the Prometheus text format, served on a loopback HTTP port for the
// operator's scraper: GET /metrics answers the figures, anything else 404. One request per
// connection, answered within the relay's service loop (a scrape is a few hundred bytes).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FleetMatchmaking.h"
#include "RelayRooms.h"

namespace relay {

struct RelayFigures {
    RelayRoomFigures rooms;
    // Half the round-trip time ENet measures to each connected client, in seconds.
    std::vector<double> deliveryDelays;
    // A relay of a fleet only.
    std::optional<FleetFigures> fleet;
};

std::string FormatMetrics(const RelayFigures& figures);

class MetricsEndpoint {
public:
    // Listens on 127.0.0.1:port (0: a free port); Port() is 0 when it could not.
    explicit MetricsEndpoint(uint16_t port);
    ~MetricsEndpoint();
    MetricsEndpoint(const MetricsEndpoint&) = delete;
    MetricsEndpoint& operator=(const MetricsEndpoint&) = delete;

    uint16_t Port() const { return port_; }
    // Answers the requests waiting, without blocking for new ones; `figures` is called once per
    // scrape.
    void Serve(const std::function<RelayFigures()>& figures);

private:
    bool IsMetricsRequest(int client);
    void Reply(int client, const char* status, const std::string& body);

    int socket_ = -1;
    uint16_t port_ = 0;
};

}  // namespace relay
