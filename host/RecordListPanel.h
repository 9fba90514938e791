#pragma once
// The panel the desktop host draws when the game asks to show its leaderboards or achievements:
// an opaque board in the game's popup colours over a dimmed game, a title band and one row per
// record (its name on the left, its value on the right); a tap closes it.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class RecordListPanel {
public:
    struct Line {
        std::string label;
        std::string value;
    };
    static constexpr size_t kMaxLines = 10;

    ~RecordListPanel();

    // Replaces a panel that is open; lines past kMaxLines are left out.
    void Show(const std::string& title, const std::vector<Line>& lines);
    void Close();
    bool IsShown() const { return panel_ != nullptr; }

private:
    engine::RefPtr<engine::Node> panel_;
};
