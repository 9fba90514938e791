/*
 * Maps keys to names and back by searching one table, so both directions agree for every key
 * listed.
 */
#include "app/KeyNames.h"

#include <array>
#include <utility>

namespace tandrelle {
namespace {

using engine::KeyCode;

// The size must equal the number of rows: a spare slot would hold a null name, which the string
// comparison cannot take.
constexpr std::array<std::pair<KeyCode, const char*>, 17> kNames = {{
    {KeyCode::BACK, "back"},
    {KeyCode::LEFT_ARROW, "left"},
    {KeyCode::RIGHT_ARROW, "right"},
    {KeyCode::UP_ARROW, "up"},
    {KeyCode::DOWN_ARROW, "down"},
    {KeyCode::ENTER, "enter"},
    {KeyCode::SPACE, "space"},
    {KeyCode::DIGIT_0, "0"},
    {KeyCode::DIGIT_1, "1"},
    {KeyCode::DIGIT_2, "2"},
    {KeyCode::DIGIT_3, "3"},
    {KeyCode::DIGIT_4, "4"},
    {KeyCode::DIGIT_5, "5"},
    {KeyCode::DIGIT_6, "6"},
    {KeyCode::DIGIT_7, "7"},
    {KeyCode::DIGIT_8, "8"},
    {KeyCode::DIGIT_9, "9"},
}};

}  // namespace

// The match is exact, so "Enter" finds nothing.
std::optional<KeyCode> keyFromName(const std::string& name) {
    for (const auto& [key, keyText] : kNames)
        if (name == keyText) return key;
    return std::nullopt;
}

std::string keyName(KeyCode key) {
    for (const auto& [candidate, keyText] : kNames)
        if (candidate == key) return keyText;
    // Also the answer for a key outside the table; keyFromName does not read it back.
    return "none";
}

}  // namespace tandrelle
