#pragma once
// Actions that act at once, on their first step (or when a sequence reaches them).

#include <functional>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

// Calls a function. The function may run or stop actions and add or remove nodes, including the
// target itself.
class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> function);
    RefPtr<Action> clone() const override;
    void update(float t) override;

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

    std::function<void()> function_;
};

class Show : public ActionInstant {
public:
    static RefPtr<Show> create();
    RefPtr<Action> clone() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create();
    RefPtr<Action> clone() const override;
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static RefPtr<ToggleVisibility> create();
    RefPtr<Action> clone() const override;
    void update(float t) override;
};

// Removes the target from its parent with cleanup, which also stops the target's actions.
class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create();
    RefPtr<Action> clone() const override;
    void update(float t) override;
};

// Puts the target at a position.
class Place : public ActionInstant {
public:
    static RefPtr<Place> create(const Vec2& position);
    RefPtr<Action> clone() const override;
    void update(float t) override;

private:
    explicit Place(const Vec2& position) : position_(position) {}

    Vec2 position_;
};

}  // namespace engine
