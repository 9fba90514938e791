#pragma once
// Base of the game's managers: one lazily created instance per class that lives until the
// process ends. Tests may drop the instance to start the next case from a clean state; each
// instance registers its reset, so singleton_resets::ResetAll drops them all.

#include <memory>

#include "common/SingletonResets.h"

template <typename T>
class TemplateSingleton {
public:
    static T* GetInstance() {
        std::unique_ptr<T>& instance = Holder();
        if (!instance) {
            instance.reset(new T());
            singleton_resets::Register(&ResetInstance);
        }
        return instance.get();
    }
    static bool HasInstance() { return Holder() != nullptr; }
    // Destroys the instance; the next GetInstance creates a fresh one.
    static void ResetInstance() {
        singleton_resets::Forget(&ResetInstance);
        Holder().reset();
    }

protected:
    TemplateSingleton() = default;
    virtual ~TemplateSingleton() = default;

private:
    friend struct std::default_delete<T>;
    static std::unique_ptr<T>& Holder() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
