/*
 * Finds a window id at the end of a text by trying its tails from the longest to the shortest.
 * AsNumber splits a tail into sign, digits and base, and AsWindowId then checks the range.
 */
#include "shell/WindowIdText.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace glimmer {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool AllDigits(std::string_view text, int base) {
    const auto isDigit = [base](unsigned char c) { return base == 16 ? std::isxdigit(c) : std::isdigit(c); };
    for (const char c : text)
        if (!isDigit(static_cast<unsigned char>(c))) return false;
    // No digits is no number, so a lone sign or "0x" does not pass.
    return !text.empty();
}

struct NumberText {
    bool negative = false;
    std::string_view digits;
    int base = 10;
};

// The parts of a text that reads as a number, or none.
std::optional<NumberText> AsNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // Tried before decimal: otherwise "0x10" would fail as a whole, and its tail "10" would name
    // window 10 instead of 16.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && AllDigits(text.substr(2), 16))
        return NumberText{false, text.substr(2), 16};
    NumberText number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!AllDigits(text, 10)) return std::nullopt;
    number.digits = text;
    return number;
}

std::optional<std::uint32_t> AsWindowId(const NumberText& number) {
    std::uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(number.digits.data(), number.digits.data() + number.digits.size(), value, number.base);
    // Reading into 64 bits lets 4294967296 be refused instead of wrapping to 0; longer digits come
    // back as an error.
    if (error != std::errc() || value == 0 || number.negative || value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<std::uint32_t> WindowIdInText(std::string_view text) {
    // The first tail that reads as a number settles the answer, even when it is refused. For "/p
    // -5" that is " -5", which gives none; searching on would wrongly find window 5.
    for (std::size_t start = 0; start < text.size(); ++start)
        if (const std::optional<NumberText> number = AsNumber(text.substr(start))) return AsWindowId(*number);
    return std::nullopt;
}

}  // namespace glimmer
