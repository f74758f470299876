// The window's dialog over the game reads whole, as every room's texts must: each
// question, message and prompt the game asks, in both languages, inside the panel above
// its buttons, with the captions inside the buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "core/lobby_quit.h"
#include "core/question.h"
#include "farm/pet_room.h"
#include "platform/headless/null_canvas.h"
#include "platform/sdl/dialog_overlay.h"
#include "support/text_check.h"

namespace zembo {
namespace {

struct Asked {
    DialogKind kind;
    std::string text;
    std::string yes, no;
};

std::vector<Asked> everything_asked(bool ko) {
    global.language = ko ? "ko" : "en";
    std::vector<Asked> a = {
        {DialogKind::question, back_question_text(), "", ""},
        {DialogKind::question, kQuitQuestion, "", ""},
        {DialogKind::question, ko ? kPetAskKo : kPetAskEn, "", ""},
        {DialogKind::question, ko ? kPetShortKo : kPetShortEn, "", ""},
        {DialogKind::question, "메인으로 돌아갈까요?", "", ""},
        // The farm's longest store question in each language.
        {DialogKind::question,
         ko ? "스타포인트의 저장 용량을 업그레이드 하시겠습니까?"
            : "Are you sure you want to upgrade your gold storage capacity?",
         "", ""},
        {DialogKind::question, "Would you like to check for updates?", "Yes", "Later"},
        {DialogKind::message, "Cloud Services not available. Please check connectivity. Status < 0", "", ""},
        {DialogKind::text, "NAME", "", ""},
        {DialogKind::number, "NUMBER", "", ""},
    };
    return a;
}

TEST(DialogOverlay, EveryDialogReadsWholeInsideItsPanelInBothLanguages) {
    for (const bool ko : {false, true}) {
        for (const Asked& q : everything_asked(ko)) {
            NullCanvas canvas;
            TextLog log;
            canvas.set_text_log(&log);
            DialogOverlay overlay;
            OpenDialog d;
            d.id = 1;
            d.kind = q.kind;
            d.text = q.text;
            d.default_text = "Zembo";
            d.default_number = 123456789;
            d.yes_caption = q.yes;
            d.no_caption = q.no;
            overlay.draw(canvas, d, ko);
            EXPECT_FALSE(log.texts.empty());
            for (const std::string& fault : test::text_faults(log, {&log}))
                ADD_FAILURE() << (ko ? "ko: " : "en: ") << fault;
        }
    }
}

TEST(DialogOverlay, ButtonsAnswerWhereTheyAreDrawn) {
    NullCanvas canvas;
    DialogOverlay overlay;
    OpenDialog d;
    d.id = 1;
    d.kind = DialogKind::question;
    d.text = "?";
    overlay.draw(canvas, d, false);
    EXPECT_EQ(overlay.press(450, 420), 1);  // yes, its top-left corner
    EXPECT_EQ(overlay.press(829.9, 474.9), 2);
    EXPECT_EQ(overlay.press(630, 447), -1);  // between the two
    EXPECT_EQ(overlay.press(830, 447), -1);  // just past no
}

}  // namespace
}  // namespace zembo
