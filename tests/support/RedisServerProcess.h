#pragma once
// A `redis-server` of the test's own on 127.0.0.1 and a free port, without persistence: started
// by the constructor (waiting, bounded, until it answers), stopped by Stop() or the destructor.
// Stop() then Start() again gives the same port an empty server, as a restarted Redis without a
// saved state is.

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "RedisLink.h"

extern char** environ;

namespace relay_test {

class RedisServerProcess {
public:
    RedisServerProcess() : port_(FreeTcpPort()) { answering_ = Start(); }
    ~RedisServerProcess() { Stop(); }
    RedisServerProcess(const RedisServerProcess&) = delete;
    RedisServerProcess& operator=(const RedisServerProcess&) = delete;

    int Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    // Started and answering.
    bool Running() const { return pid_ > 0 && answering_; }
    pid_t Pid() const { return pid_; }

    // True once the server answers PING (within 10 s).
    bool Start() {
        answering_ = false;
        std::vector<std::string> arguments = {"redis-server", "--port", std::to_string(port_), "--bind", "127.0.0.1",
                                              "--save", "", "--appendonly", "no", "--loglevel", "warning"};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "redis-server", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (pid_ <= 0) return false;
        relay::RedisLink link({"127.0.0.1", port_}, std::chrono::milliseconds(200));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            std::optional<relay::RedisReply> pong = link.Command({"PING"});
            if (pong && pong->text == "PONG") return answering_ = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    static int FreeTcpPort() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        close(fd);
        return ntohs(address.sin_port);
    }

    int port_;
    pid_t pid_ = -1;
    bool answering_ = false;
};

}  // namespace relay_test
