/*
 * Passes datagrams between two loopback sockets on a thread of its own. The client sends to the
 * port given by Port(), and the server sees the traffic coming from the second socket. While the
 * cut is set, datagrams in both directions are read and thrown away, so neither side gets an error
 * or a late delivery.
 */
#pragma once
// A UDP forwarder on 127.0.0.1 between one client and a server, whose line can be cut for a
// while: the way a player's network drops out for a moment.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <thread>

class UdpCutProxy {
public:
    explicit UdpCutProxy(uint16_t serverPort) {
        listen_ = Bound();
        upstream_ = Bound();
        sockaddr_in server = Loopback(serverPort);
        // On a UDP socket this only fixes the peer: Run can then use plain send and recv, and
        // datagrams from other senders are filtered out.
        connect(upstream_, reinterpret_cast<sockaddr*>(&server), sizeof server);
        sockaddr_in own{};
        socklen_t length = sizeof own;
        // The socket was bound to port 0, so the system chose the port and it has to be read back.
        getsockname(listen_, reinterpret_cast<sockaddr*>(&own), &length);
        port_ = ntohs(own.sin_port);
        // Started last, once both sockets are ready for Run.
        thread_ = std::thread([this] { Run(); });
    }
    ~UdpCutProxy() {
        // Run notices the flag within one poll timeout, about 10 ms. The sockets are closed only
        // after the join, since the thread uses them until then.
        stop_ = true;
        thread_.join();
        close(listen_);
        close(upstream_);
    }

    uint16_t Port() const { return port_; }
    void SetCut(bool cut) { cut_ = cut; }

private:
    static sockaddr_in Loopback(uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static int Bound() {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address = Loopback(0);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        return fd;
    }
    void Run() {
        pollfd fds[2] = {{listen_, POLLIN, 0}, {upstream_, POLLIN, 0}};
        char buffer[2048];
        sockaddr_in client{};
        bool haveClient = false;
        while (!stop_) {
            // The timeout lets the loop look at stop_ even when there is no traffic.
            if (poll(fds, 2, 10) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                // Set anew for each call, since recvfrom overwrites it. The sender's address is
                // kept too, so answers follow a client that comes back from another port.
                socklen_t length = sizeof client;
                const ssize_t size = recvfrom(listen_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&client), &length);
                haveClient = true;
                if (size > 0 && !cut_) send(upstream_, buffer, static_cast<size_t>(size), 0);
            }
            if (fds[1].revents & POLLIN) {
                const ssize_t size = recv(upstream_, buffer, sizeof buffer, 0);
                if (size > 0 && haveClient && !cut_)
                    sendto(listen_, buffer, static_cast<size_t>(size), 0, reinterpret_cast<sockaddr*>(&client), sizeof client);
            }
        }
    }

    int listen_ = -1, upstream_ = -1;
    uint16_t port_ = 0;
    // Written by the test's thread and read by Run.
    std::atomic<bool> cut_{false}, stop_{false};
    std::thread thread_;
};
