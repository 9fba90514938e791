/*
 * Runs a relay as a child process and follows its standard output through a pipe. The constructor
 * starts it on a free port and waits for the line naming that port, while a reader thread collects
 * the other lines for Lines and WaitForLine. The mutex guards the port and the lines, and the
 * destructor stops the child before joining the reader.
 */
#include "RelayProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

extern char** environ;

namespace relay {
namespace {

constexpr const char* kListeningPrefix = "tandrelle-relay listening on ";
constexpr auto kStartTimeout = std::chrono::seconds(10);

}  // namespace

RelayProcess::RelayProcess(std::vector<std::string> extraArguments) {
    std::vector<std::string> arguments = {TANDRELLE_RELAY_EXECUTABLE, "--port", "0"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    std::vector<char*> argv;
    // These pointers lead into `arguments`, which must stay unchanged until posix_spawn returns.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const bool started = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the reader would never see end of file
    // after the child exits.
    close(output[1]);
    if (!started) {
        pid_ = -1;
        close(output[0]);
        return;
    }
    reader_ = std::thread([this, fd = output[0]] { ReadOutput(fd); });
    std::unique_lock<std::mutex> lock(mutex_);
    // After the timeout the constructor returns all the same, with port_ still 0.
    lineArrived_.wait_for(lock, kStartTimeout, [this] { return port_ != 0; });
}

RelayProcess::~RelayProcess() {
    // The check matters: kill with -1 would signal every process this one may signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // Joined last, because the reader ends only when the child's exit closes the pipe.
    if (reader_.joinable()) reader_.join();
}

// Owns `fd` through the stream. The lock is taken after each read, so waiting for output never
// blocks the other methods.
void RelayProcess::ReadOutput(int fd) {
    FILE* stream = fdopen(fd, "r");
    char buffer[512];
    while (stream && std::fgets(buffer, sizeof buffer, stream)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        std::lock_guard<std::mutex> lock(mutex_);
        if (port_ == 0 && line.rfind(kListeningPrefix, 0) == 0)
            port_ = static_cast<uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
        else
            lines_.push_back(line);
        lineArrived_.notify_all();
    }
    if (stream) std::fclose(stream);
}

std::vector<std::string> RelayProcess::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

// Lines that came before the call count too, and the oldest match wins. An empty result means the
// time ran out.
std::string RelayProcess::WaitForLine(const std::string& part, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    std::string found;
    lineArrived_.wait_for(lock, timeout, [&] {
        for (const std::string& line : lines_)
            if (line.find(part) != std::string::npos) {
                found = line;
                return true;
            }
        return false;
    });
    return found;
}

long RelayProcess::PeakMemoryKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    // "VmHWM:  5120 kB" gives 5120: stol skips the blanks and stops at the unit. The child must
    // still be running for its status to be there.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

}  // namespace relay
