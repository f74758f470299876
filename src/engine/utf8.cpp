/*
 * Finds character boundaries by skipping continuation bytes, forwards through utf8_next or
 * backwards from the end. Offsets are byte positions, so they can be passed straight to substr.
 */
#include "engine/utf8.h"

namespace zembo {

std::size_t utf8_length(std::string_view s) {
    std::size_t n = 0;
    for (char ch : s)
        if (!utf8_continuation(ch)) ++n;
    return n;
}

std::size_t utf8_next(std::string_view s, std::size_t i) {
    if (i >= s.size()) return s.size();
    // Steps at least one byte even from a stray continuation byte, so the loop in utf8_chars
    // always advances.
    ++i;
    while (i < s.size() && utf8_continuation(s[i])) ++i;
    return i;
}

std::size_t utf8_offset(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < s.size(); ++k) i = utf8_next(s, i);
    return i;
}

std::size_t utf8_tail_offset(std::string_view s, std::size_t n) {
    std::size_t start = s.size();
    // Counts a character only on reaching its start byte: for bytes 61 C3 A9 and n = 1, start goes
    // from 3 to 2 to 1 and stops.
    for (std::size_t k = 0; k < n && start > 0;) {
        --start;
        if (!utf8_continuation(s[start])) ++k;
    }
    return start;
}

std::string utf8_prefix(std::string_view s, std::size_t n) { return std::string(s.substr(0, utf8_offset(s, n))); }

std::string_view utf8_drop_last(std::string_view s) {
    if (s.empty()) return s;
    std::size_t i = s.size() - 1;
    while (i > 0 && utf8_continuation(s[i])) --i;
    return s.substr(0, i);
}

std::vector<std::string> utf8_chars(std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t j = utf8_next(s, i);
        out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace zembo
