#pragma once
// For the desktop host's tests of what it hands to the desktop: environment variables set for
// one test, and a stand-in "xdg-open" that writes down what it was given.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game_testing {

// Sets the environment variables for the scope of a test and puts the old values back.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// An executable "xdg-open" in `dataDir`/bin (put that folder on PATH) that records the number of
// its arguments and the first one, each call replacing the record whole.
class StandInOpener {
public:
    explicit StandInOpener(const std::string& dataDir) : folder_(dataDir + "bin"), record_(dataDir + "opened.txt") {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ + "/xdg-open") << "#!/bin/sh\nprintf '%s %s' \"$#\" \"$1\" > " << record_
                                            << ".part && /bin/mv " << record_ << ".part " << record_ << "\n";
        std::filesystem::permissions(folder_ + "/xdg-open", std::filesystem::perms::owner_all);
    }
    const std::string& Folder() const { return folder_; }

    // "COUNT FIRST-ARGUMENT" of the call, waiting for it up to 5 s; the record is then removed,
    // so the next call is waited for anew. Empty when none came.
    std::string WaitForOpened() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!std::filesystem::exists(record_) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record_);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(record_);
        return text;
    }

private:
    std::string folder_;
    std::string record_;
};

}  // namespace game_testing
