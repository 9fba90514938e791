/*
 * Stateless text helpers for the configuration's lists and identifiers.
 */
#include <cctype>

#include "promotion/MoreManager.h"

bool MoreManager::iequals(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative character values, which
    // bytes above 127 can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Appends without clearing `out`. "KR||US" gives "KR", an empty piece and "US"; "KR|" gives only
// "KR".
void MoreManager::parse(std::vector<std::string>& out, const std::string& text, char separator) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}
