/*
 * Spawns the child in the constructor and polls it from the test's thread. Signal and WaitForExit
 * use pid_ directly, so they need a child that started. Once WaitForExit has reaped the child it
 * sets exited_, which keeps the destructor from killing or waiting for it again; a child still
 * outstanding is killed and reaped there. Log reads the file anew on each call, so it also shows
 * what a running child has written so far.
 */
#pragma once
// The `tandrelle` executable run as a child process with its log in a file, for the tests that
// play it against another game through the relay.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class GameProcess {
public:
    GameProcess(std::vector<std::string> arguments, const std::string& logPath) : logPath_(logPath) {
        arguments.insert(arguments.begin(), TANDRELLE_EXECUTABLE);
        std::vector<char*> argv;
        // The pointers lead into the strings of `arguments`, so they are collected only after the
        // insertion above, which may move those strings.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Comes after the open, so that the error stream follows standard output into the log
        // file.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool Started() const { return pid_ > 0; }
    void Signal(int signal) { kill(pid_, signal); }
    // The exit code, or -1 when it did not exit normally within `timeout`.
    int WaitForExit(std::chrono::seconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    std::string Log() const {
        std::ifstream in(logPath_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool LogHas(const std::string& part) const { return Log().find(part) != std::string::npos; }

private:
    std::string logPath_;
    pid_t pid_ = -1;
    bool exited_ = false;
};
