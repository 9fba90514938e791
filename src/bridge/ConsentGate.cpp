#include "bridge/ConsentGate.h"

#include <utility>
#include <vector>

namespace consent_gate {
namespace {

struct Waiting {
    int ticket;
    std::function<void()> work;
};

struct GateState {
    bool open = false;
    int nextTicket = 1;
    std::vector<Waiting> waiting;
};

GateState& State() {
    static GateState state;
    return state;
}

}  // namespace

bool Permits() { return State().open; }

void Decide(bool permits) {
    GateState& state = State();
    state.open = permits;
    // Work queued while running the waiting list waits for the next opening or runs at once.
    while (state.open && !state.waiting.empty()) {
        std::vector<Waiting> due = std::move(state.waiting);
        state.waiting.clear();
        for (Waiting& entry : due) {
            if (state.open)
                entry.work();
            else
                state.waiting.push_back(std::move(entry));  // closed again by work that ran before it
        }
    }
}

void Reset() { State() = GateState{}; }

int WhenPermitted(std::function<void()> work) {
    GateState& state = State();
    const int ticket = state.nextTicket++;
    if (state.open)
        work();
    else
        state.waiting.push_back({ticket, std::move(work)});
    return ticket;
}

void Forget(int ticket) {
    std::vector<Waiting>& waiting = State().waiting;
    std::erase_if(waiting, [ticket](const Waiting& entry) { return entry.ticket == ticket; });
}

}  // namespace consent_gate
