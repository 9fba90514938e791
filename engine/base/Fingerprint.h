#pragma once
// 64-bit FNV-1a: a fingerprint that is the same on every run and build (unlike std::hash), fed
// in pieces, for names derived from outside text and for identifying files.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class Fingerprint {
public:
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= kPrime;
        }
    }
    void add(std::string_view text) { add(text.data(), text.size()); }
    uint64_t value() const { return hash_; }

    static uint64_t of(std::string_view text) {
        Fingerprint fingerprint;
        fingerprint.add(text);
        return fingerprint.value();
    }

private:
    static constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash_ = kOffsetBasis;
};

}  // namespace engine
