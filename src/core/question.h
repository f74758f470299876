// The modal yes/no question the rooms ask through the device's dialogs, and the
// back key's question of the runs.
#pragma once

#include <string>

namespace zembo {

// Answered before it returns: the game waits for the player. Without dialogs the answer is no.
bool ask_yes_no(const std::string& text);

// The back key's question in a run, in the device language.
std::string back_question_text();

}  // namespace zembo
