/*
 * Reads the text of settings as numbers, whole numbers and flags, giving nullopt for text that
 * does not qualify so that the caller decides what happens then. ToInteger and ToFlag both rest on
 * ToNumber, and so share its strict idea of a number.
 */
#include "settings/Conversions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "model/SettingsTable.h"

namespace glimmer {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<double> ToNumber(std::string_view text) {
    text = Trimmed(text);
    // The sign is skipped only for the check; a minus stays in text for the conversion. A second
    // sign, as in "+-5", fails the check.
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
    // Only plain decimals: no exponent, no "inf" or "nan", at least one digit.
    const bool plain =
        std::all_of(body.begin(), body.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; }) &&
        std::count(body.begin(), body.end(), '.') <= 1 &&
        std::any_of(body.begin(), body.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!plain) return std::nullopt;
    // from_chars does not take a leading '+'.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits too many for a double are reported as an error and refused, not turned into infinity.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int16_t> ToInteger(std::string_view text) {
    const std::optional<double> number = ToNumber(text);
    if (!number) return std::nullopt;
    const double rounded = std::nearbyint(*number);  // the default rounding mode: halves to even
    // The range is tested after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
    // and is refused.
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<bool> ToFlag(std::string_view text) {
    if (SameName(Trimmed(text), "true")) return true;
    if (SameName(Trimmed(text), "false")) return false;
    const std::optional<double> number = ToNumber(text);
    if (!number) return std::nullopt;
    return *number != 0.0;
}

}  // namespace glimmer
