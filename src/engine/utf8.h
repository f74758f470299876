// UTF-8 text by characters, not bytes. A character is a start byte and the
// continuation bytes (10xxxxxx) after it; nothing is validated, so a broken
// sequence counts as characters by its start bytes like everywhere else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zembo {

inline bool utf8_continuation(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

// How many characters.
std::size_t utf8_length(std::string_view s);
// The byte just past the character that starts at byte i (s.size() at the end).
std::size_t utf8_next(std::string_view s, std::size_t i);
// The byte where the first n characters end (s.size() when s has n or fewer).
std::size_t utf8_offset(std::string_view s, std::size_t n);
// The byte where the last n characters start (0 when s has n or fewer).
std::size_t utf8_tail_offset(std::string_view s, std::size_t n);
// The first n characters.
std::string utf8_prefix(std::string_view s, std::size_t n);
// s without its last character (empty stays empty).
std::string_view utf8_drop_last(std::string_view s);
// Each character as its own string.
std::vector<std::string> utf8_chars(std::string_view s);

}  // namespace zembo
