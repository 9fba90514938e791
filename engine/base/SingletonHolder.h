#pragma once
// The one instance of an engine service (or, through TemplateSingleton, a game manager): made on
// first use, destroyed by reset() or at process exit. Making it registers its reset
// (singleton_resets), so that one ResetAll drops every instance there is and a singleton held
// here cannot be left out of it.

#include <memory>

#include "engine/base/SingletonResets.h"

namespace engine {

template <typename T, singleton_resets::Kind kind = singleton_resets::Kind::Service>
class SingletonHolder {
public:
    // The instance; `create` (returning a new T) makes it when there is none. The owner's code
    // passes it, so that T's constructor may stay private to the owner.
    template <typename Create>
    static T* get(Create create) {
        std::unique_ptr<T>& held = Held();
        if (!held) {
            held.reset(create());
            singleton_resets::Register(&reset, kind);
        }
        return held.get();
    }
    static bool exists() { return Held() != nullptr; }
    // Destroys the instance; the next get makes a fresh one.
    static void reset() {
        singleton_resets::Forget(&reset);
        Held().reset();
    }

private:
    static std::unique_ptr<T>& Held() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace engine
