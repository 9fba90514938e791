#pragma once
// The simple list the desktop host draws when the game asks to show its leaderboards or
// achievements: a title and one line per entry over a dimmed game; a tap closes it.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class RecordListPanel {
public:
    static constexpr size_t kMaxLines = 12;

    ~RecordListPanel();

    // Replaces a list that is open. With no lines the panel says the list is empty; past
    // kMaxLines the rest is summed up in one line.
    void Show(const std::string& title, const std::vector<std::string>& lines);
    void Close();
    bool IsShown() const { return panel_ != nullptr; }

private:
    engine::RefPtr<engine::Node> panel_;
};
