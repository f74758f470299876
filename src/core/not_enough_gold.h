// The short "not enough gold" message the shop screens show when a price is out of reach.
#pragma once

#include <string>

namespace zembo {

// Clears the open bubbles and animations, clicks, and shows `ko` when the language is
// "ko", `other` otherwise, in a short-message bubble at the screen's centre.
void not_enough_gold(const std::string& ko, const std::string& other);

}  // namespace zembo
