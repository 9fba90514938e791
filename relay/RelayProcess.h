#pragma once
// The relay program run as a child process on 127.0.0.1 and a free port, for the tests and the
// bench: it waits (bounded) for the program's "listening" line, keeps every later output line
// and stops the program with SIGTERM when destroyed.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace relay {

class RelayProcess {
public:
    // `extraArguments` follow "--port 0"; e.g. {"--reconnect-grace", "1"}.
    explicit RelayProcess(std::vector<std::string> extraArguments = {});
    ~RelayProcess();
    RelayProcess(const RelayProcess&) = delete;
    RelayProcess& operator=(const RelayProcess&) = delete;

    // 0 when the program did not start or did not report its port within 10 s.
    uint16_t Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    pid_t Pid() const { return pid_; }
    // The output lines after the "listening" line, so far. The reader thread fills them: a test
    // that expects a line waits for it with WaitForLine.
    std::vector<std::string> Lines() const;
    // The first line holding `part`, once the program has printed it; empty after `timeout`.
    std::string WaitForLine(const std::string& part, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Peak resident memory in KiB (VmHWM), while it runs; 0 if unknown.
    long PeakMemoryKiB() const;

private:
    void ReadOutput(int fd);

    pid_t pid_ = -1;
    uint16_t port_ = 0;
    std::thread reader_;
    mutable std::mutex mutex_;
    mutable std::condition_variable lineArrived_;
    std::vector<std::string> lines_;
};

}  // namespace relay
