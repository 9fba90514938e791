#pragma once
// Base of the game's managers: one lazily created instance per class that lives until the
// process ends. Tests may drop the instance to start the next case from a clean state; each
// instance registers its reset, so engine::singleton_resets::ResetManagers drops them all (and
// ResetAll the engine's services with them).

#include <memory>

#include "engine/base/SingletonHolder.h"

template <typename T>
class TemplateSingleton {
    using Holder = engine::SingletonHolder<T, engine::singleton_resets::Kind::Manager>;

public:
    static T* GetInstance() {
        return Holder::get([] { return new T(); });
    }
    static bool HasInstance() { return Holder::exists(); }
    // Destroys the instance; the next GetInstance creates a fresh one.
    static void ResetInstance() { Holder::reset(); }

protected:
    TemplateSingleton() = default;
    virtual ~TemplateSingleton() = default;

private:
    friend struct std::default_delete<T>;
};
