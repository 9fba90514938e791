#pragma once
// Intrusive reference counting. Objects start with a count of zero; the first RefPtr that takes
// them owns them. A parent node owns its children through RefPtrs; there is no autorelease pool.

#include <cstddef>
#include <utility>

#include "engine/base/Contract.h"

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() const { ++referenceCount_; }
    void release() const {
        TANDRELLE_ASSERT(referenceCount_ > 0);
        if (referenceCount_ == 0) return;
        if (--referenceCount_ == 0) delete this;
    }
    unsigned getReferenceCount() const { return referenceCount_; }

private:
    mutable unsigned referenceCount_ = 0;
};

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : ptr_(p) { if (ptr_) ptr_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.ptr_) {}
    RefPtr(RefPtr&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    template <typename U>
    RefPtr(RefPtr<U>&& o) noexcept : ptr_(o.detach()) {}
    ~RefPtr() { if (ptr_) ptr_->release(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(ptr_, o.ptr_);
        return *this;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    operator T*() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(ptr_, o.ptr_); }
    // Gives up ownership without releasing; used by converting moves.
    T* detach() { return std::exchange(ptr_, nullptr); }

private:
    T* ptr_ = nullptr;
};

template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
