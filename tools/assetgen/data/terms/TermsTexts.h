#pragma once
// The two legal texts of the Korean terms agreement screen, one paragraph per entry: the terms
// of use (first panel) and the notice on the handling of user information (second panel).

#include <array>

namespace assetgen {

constexpr int kTermsParagraphCount = 38;
constexpr int kPrivacyParagraphCount = 15;

extern const std::array<const char*, kTermsParagraphCount> termsOfUseParagraphs;
extern const std::array<const char*, kPrivacyParagraphCount> privacyNoticeParagraphs;

}  // namespace assetgen
