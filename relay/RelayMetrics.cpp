/*
 * Writes the relay's figures as Prometheus text and serves them over a small loopback HTTP
 * listener. The owner calls Serve regularly; it accepts the connections already queued, reads each
 * request, and asks for fresh figures only when the request is for them. Reply then sends the
 * answer and closes the connection. All of it runs on the calling thread, so time spent on a
 * client is time taken from that thread's other work.
 */
#include "RelayMetrics.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace relay {
namespace {

// A scraper sends its request at once; one that does not is not waited for longer.
constexpr int kRequestWaitMs = 200;
// Tested before each read of up to 512 bytes, so the text can end somewhat longer, at most 2047 +
// 512 = 2559 bytes.
constexpr size_t kLargestRequest = 2048;

// Starts a metric family; the samples of that family must follow directly, before the next call.
void Metric(std::string& out, const char* name, const char* type, const char* help) {
    out += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " " + type + "\n";
}

// `name` may carry labels in braces, which go out as they stand.
void Sample(std::string& out, const std::string& name, double value) {
    char text[64];
    std::snprintf(text, sizeof text, " %.9g\n", value);
    out += name + text;
}

// Picks the nearest rank, without interpolating. With 10 values, 0.5 gives index 5 (4.5 + 0.5) and
// 0.99 gives index 9 (8.91 + 0.5, cut). It takes a copy because sorting must not reorder the
// caller's delays.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

void FormatFleetMetrics(const FleetFigures& fleet, std::string& out) {
    Metric(out, "tandrelle_relay_fleet_redis_up", "gauge", "1 while the fleet's Redis answers, else 0.");
    Sample(out, "tandrelle_relay_fleet_redis_up", fleet.redisReachable ? 1 : 0);
    Metric(out, "tandrelle_relay_fleet_queue_length", "gauge", "Players waiting in the fleet's shared queue.");
    Sample(out, "tandrelle_relay_fleet_queue_length", static_cast<double>(fleet.queueLength));
    Metric(out, "tandrelle_relay_fleet_assignments_total", "counter",
           "Matches assigned to this relay's waiting players, on any relay of the fleet.");
    Sample(out, "tandrelle_relay_fleet_assignments_total", static_cast<double>(fleet.assignments));
    Metric(out, "tandrelle_relay_fleet_tickets_refused_total", "counter",
           "Match tickets refused here: unknown, used, or for another relay.");
    Sample(out, "tandrelle_relay_fleet_tickets_refused_total", static_cast<double>(fleet.claimsRefused));
}

}  // namespace

std::string FormatMetrics(const RelayFigures& figures) {
    const RelayRoomFigures& rooms = figures.rooms;
    std::string out;
    Metric(out, "tandrelle_relay_clients", "gauge", "Connections the rooms know.");
    Sample(out, "tandrelle_relay_clients", static_cast<double>(rooms.clients));
    Metric(out, "tandrelle_relay_waiting_players", "gauge", "Players waiting for an opponent.");
    Sample(out, "tandrelle_relay_waiting_players", static_cast<double>(rooms.waiting));
    Metric(out, "tandrelle_relay_rooms", "gauge", "Rooms open, by phase.");
    Sample(out, "tandrelle_relay_rooms{phase=\"playing\"}", static_cast<double>(rooms.playing));
    // Playing rooms are part of the total, so 5 open rooms with 3 playing give 2 here.
    Sample(out, "tandrelle_relay_rooms{phase=\"other\"}", static_cast<double>(rooms.rooms - rooms.playing));
    Metric(out, "tandrelle_relay_matches_ended_total", "counter", "Matches ended, whatever the reason.");
    Sample(out, "tandrelle_relay_matches_ended_total", static_cast<double>(rooms.matchesEnded));
    Metric(out, "tandrelle_relay_resumes_refused_total", "counter", "Resume requests with an unknown seat token.");
    Sample(out, "tandrelle_relay_resumes_refused_total", static_cast<double>(rooms.resumesRefused));
    Metric(out, "tandrelle_relay_dropped_clients_total", "counter", "Clients dropped, by reason.");
    // Every reason gets a sample, even at zero. This relies on the reasons being numbered from 0
    // up to Count, so a new one belongs before Count and needs a label.
    for (size_t reason = 0; reason < static_cast<size_t>(DropReason::Count); ++reason)
        Sample(out,
               std::string("tandrelle_relay_dropped_clients_total{reason=\"") +
                   DropReasonLabel(static_cast<DropReason>(reason)) + "\"}",
               static_cast<double>(rooms.drops[reason]));
    Metric(out, "tandrelle_relay_delivery_delay_seconds", "summary",
           "One-way delay to the connected clients: half the round trip ENet measures.");
    // Without connected clients both quantiles are 0, as are the sum and count below.
    for (double q : {0.5, 0.99}) {
        char name[96];
        std::snprintf(name, sizeof name, "tandrelle_relay_delivery_delay_seconds{quantile=\"%g\"}", q);
        Sample(out, name, Quantile(figures.deliveryDelays, q));
    }
    double sum = 0;
    for (double delay : figures.deliveryDelays) sum += delay;
    Sample(out, "tandrelle_relay_delivery_delay_seconds_sum", sum);
    Sample(out, "tandrelle_relay_delivery_delay_seconds_count", static_cast<double>(figures.deliveryDelays.size()));
    // A relay outside a fleet leaves these families out altogether, rather than reporting zeros.
    if (figures.fleet) FormatFleetMetrics(*figures.fleet, out);
    return out;
}

// On failure socket_ is -1 and port_ stays 0, which turns Serve and the destructor into no-ops.
MetricsEndpoint::MetricsEndpoint(uint16_t port) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return;
    const int reuse = 1;
    // Lets a restarted relay bind its port again while old connections linger in TIME_WAIT.
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    // getsockname fills in the port the system picked when 0 was asked for.
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket_, 8) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket_);
        socket_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
}

MetricsEndpoint::~MetricsEndpoint() {
    if (socket_ >= 0) close(socket_);
}

void MetricsEndpoint::Serve(const std::function<RelayFigures()>& figures) {
    if (socket_ < 0) return;
    // The listening socket is non-blocking, so accept4 fails once no connection is queued, and
    // that ends the loop. Accepted sockets do not inherit this on Linux: they block, which is why
    // the request is polled for before reading.
    for (int client; (client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        if (IsMetricsRequest(client))
            Reply(client, "200 OK", FormatMetrics(figures()));
        else
            Reply(client, "404 Not Found", "not found\n");
    }
}

// Reads until the blank line that ends the headers, the size limit, a quiet spell or a closed
// connection, then judges whatever has come.
bool MetricsEndpoint::IsMetricsRequest(int client) {
    std::string request;
    char buffer[512];
    pollfd waiting{client, POLLIN, 0};
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kLargestRequest &&
           poll(&waiting, 1, kRequestWaitMs) > 0) {
        const ssize_t got = read(client, buffer, sizeof buffer);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
    }
    // The space or '?' after the path keeps out longer ones such as "/metricsfoo".
    return request.rfind("GET /metrics ", 0) == 0 || request.rfind("GET /metrics?", 0) == 0;
}

// Takes over `client` and closes it in every case, so the caller must not use it afterwards.
void MetricsEndpoint::Reply(int client, const char* status, const std::string& body) {
    const std::string reply =
        std::string("HTTP/1.1 ") + status +
        "\r\nContent-Type: text/plain; version=0.0.4\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    for (size_t sent = 0; sent < reply.size();) {
        // One send may take only part of the text, hence the loop. MSG_NOSIGNAL makes a scraper
        // that hung up an error here instead of a SIGPIPE, which would end the process.
        const ssize_t wrote = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) break;
        sent += static_cast<size_t>(wrote);
    }
    close(client);
}

}  // namespace relay
