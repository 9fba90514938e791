/*
 * Checks that a package name has only characters that need no escaping in a web address; UrlFor
 * appends the name as it is, without checking.
 */
#include "host/StorePage.h"

#include <cctype>

namespace store_page {
namespace {
constexpr const char* kStorePagePrefix = "https://play.google.com/store/apps/details?id=";
}  // namespace

bool IsPlainPackageName(const std::string& package) {
    if (package.empty()) return false;
    // Taken as unsigned char, because isalnum is undefined for negative values.
    for (unsigned char c : package)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

std::string UrlFor(const std::string& package) { return kStorePagePrefix + package; }

}  // namespace store_page
