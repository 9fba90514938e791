/*
 * Each action does its whole work in update() and ignores t, so every update() call repeats the
 * effect. All but CallFunc act on target_, which has to be set before then.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) {
    return RefPtr<CallFunc>(new CallFunc(std::move(function)));
}

// The copy shares whatever the function captured by pointer or reference.
RefPtr<Action> CallFunc::clone() const { return create(function_); }

void CallFunc::update(float t) {
    // Calling an empty std::function would throw std::bad_function_call, so an action without a
    // function does nothing.
    if (function_) function_();
}

RefPtr<Show> Show::create() { return makeRef<Show>(); }

RefPtr<Action> Show::clone() const { return create(); }

void Show::update(float t) { target_->setVisible(true); }

RefPtr<Hide> Hide::create() { return makeRef<Hide>(); }

RefPtr<Action> Hide::clone() const { return create(); }

void Hide::update(float t) { target_->setVisible(false); }

RefPtr<ToggleVisibility> ToggleVisibility::create() { return makeRef<ToggleVisibility>(); }

RefPtr<Action> ToggleVisibility::clone() const { return create(); }

// Reads the visibility at the moment it runs, so two toggles in a row cancel out.
void ToggleVisibility::update(float t) { target_->setVisible(!target_->isVisible()); }

RefPtr<RemoveSelf> RemoveSelf::create() { return makeRef<RemoveSelf>(); }

RefPtr<Action> RemoveSelf::clone() const { return create(); }

// The cleanup stops this very action; the action manager keeps both it and the node alive until
// its update has finished.
void RemoveSelf::update(float t) { target_->removeFromParent(true); }

RefPtr<Place> Place::create(const Vec2& position) { return RefPtr<Place>(new Place(position)); }

RefPtr<Action> Place::clone() const { return create(position_); }

void Place::update(float t) { target_->setPosition(position_); }

}  // namespace engine
