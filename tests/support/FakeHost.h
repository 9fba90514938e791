#pragma once
// A recording stand-in for the host application: keeps every request the bridge sends, in
// order, and answers nothing; its consent class reports `country` and keeps the pages opened. Installed by GameTestFixture for every game test.

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/HostConnection.h"

namespace game_testing {

struct SentMessage {
    enum class Form { kIntegers, kText, kBytes };
    Form form = Form::kIntegers;
    int id = 0;
    int a = 0, b = 0, c = 0;
    std::string text;
    std::vector<signed char> bytes;
};

class FakeHost : public HostConnection {
public:
    ~FakeHost() override { HostConnection::Uninstall(this); }

    void doJniMessage(int id, int a, int b, int c) override {
        sent_.push_back({SentMessage::Form::kIntegers, id, a, b, c, {}, {}});
    }
    void doJniMessage(int id, const std::string& text) override {
        sent_.push_back({SentMessage::Form::kText, id, 0, 0, 0, text, {}});
    }
    void doJniMessage(int id, const std::vector<signed char>& bytes) override {
        sent_.push_back({SentMessage::Form::kBytes, id, 0, 0, 0, {}, bytes});
    }

    std::string gdpr_getCountry() override { return country; }
    void gdpr_openUrl(const std::string& url) override { openedUrls.push_back(url); }

    const std::vector<SentMessage>& Sent() const { return sent_; }
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const SentMessage& message : sent_) ids.push_back(message.id);
        return ids;
    }
    int Count(int id) const {
        return static_cast<int>(std::count_if(sent_.begin(), sent_.end(),
                                              [id](const SentMessage& m) { return m.id == id; }));
    }
    // The last message with this id; a default one (id 0) when none was sent.
    SentMessage Last(int id) const {
        auto found = std::find_if(sent_.rbegin(), sent_.rend(), [id](const SentMessage& m) { return m.id == id; });
        return found == sent_.rend() ? SentMessage{} : *found;
    }
    void Clear() {
        sent_.clear();
        country.clear();
        openedUrls.clear();
    }

    std::string country;
    std::vector<std::string> openedUrls;

private:
    std::vector<SentMessage> sent_;
};

}  // namespace game_testing
