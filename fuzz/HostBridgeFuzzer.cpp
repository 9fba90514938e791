// Every entry point the host calls and every host message kind. The first byte picks the entry
// point; the rest are its arguments (texts, integers, message bytes). The game state carries
// over from input to input, as in a long session with a hostile host.

#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "bridge/NativeEntryPoints.h"
#include "core/MainManager.h"

namespace {

// Reads from the front of the input; an exhausted input reads zeros.
class Arguments {
public:
    Arguments(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int32_t Int() {
        int32_t value = 0;
        const size_t n = std::min(sizeof value, size_);
        std::memcpy(&value, data_, n);
        Skip(n);
        return value;
    }
    std::string Text() {
        std::string text(reinterpret_cast<const char*>(data_), size_);
        Skip(size_);
        return text;
    }
    const signed char* Bytes() const { return reinterpret_cast<const signed char*>(data_); }
    size_t Size() const { return size_; }

private:
    void Skip(size_t n) {
        data_ += n;
        size_ -= n;
    }
    const uint8_t* data_;
    size_t size_;
};

void CallEntryPoint(uint8_t which, Arguments& in) {
    switch (which % 9) {
        case 0: Java_com_vantorel_ricobolt4_ricobolt4_doneAppName(nullptr, nullptr, in.Text().c_str()); break;
        case 1: Java_com_vantorel_ricobolt4_ricobolt4_doneAppVersion(nullptr, nullptr, in.Text().c_str()); break;
        case 2: Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayNation(nullptr, nullptr, in.Text().c_str()); break;
        case 3: Java_com_vantorel_ricobolt4_ricobolt4_doneCountryCode(nullptr, nullptr, in.Int()); break;
        case 4: Java_com_vantorel_ricobolt4_ricobolt4_doneLangageCode(nullptr, nullptr, in.Int()); break;
        case 5: Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlaySavedgameLoad(nullptr, nullptr, in.Text().c_str()); break;
        case 6: {
            // The length the host claims may differ from the bytes it hands over; never longer.
            const int32_t claimed = in.Int();
            const int32_t length = claimed < 0 ? claimed : static_cast<int32_t>(std::min<size_t>(claimed, in.Size()));
            Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(nullptr, nullptr, in.Bytes(), length);
            break;
        }
        case 7: Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameReady(nullptr, nullptr, in.Text().c_str()); break;
        default: {
            const int32_t map = in.Int();
            const int32_t mode = in.Int();
            Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameStart(nullptr, nullptr, in.Text().c_str(), map, mode);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    if (size == 0) return 0;
    Arguments in(data + 1, size - 1);
    CallEntryPoint(data[0], in);
    const UserInfo* user = MainManager::GetInstance()->GetUser();
    if (!user || user->gold < 0 || user->saveCount < 0) std::abort();
    return 0;
}
