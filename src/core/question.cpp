/*
 * Puts yes/no questions to the player through the platform's dialogs and supplies the back key's
 * wording.
 */
#include "core/question.h"

#include "core/global.h"
#include "platform/services.h"

namespace zembo {

bool ask_yes_no(const std::string& text) {
    Services* s = current_services();
    return s && s->dialogs && s->dialogs->question(text);
}

std::string back_question_text() {
    return global.language == "ko" ? "로비로 돌아갈까요?" : "Returning to the lobby?";
}

}  // namespace zembo
