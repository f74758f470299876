/*
 * Checks two dialog back ends that share one calling pattern: asking returns an id at once, and
 * the answer with that id comes later from poll(). ScriptedDialogs matches its queued answers to
 * the questions when polled, while PendingDialogs keeps the questions in a line and lets a window
 * answer the front one. Typed text becomes a number by the rule that dialog_number is tested for
 * on its own.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

namespace zembo {
namespace {

TEST(DialogsScripted, AnswersFromItsQueuesAtTheNextPoll) {
    ScriptedDialogs d;
    d.push_answer(true);
    d.push_text("Kim");
    d.push_text("12");

    // Yes/no questions draw from push_answer and typed ones from push_text, while the message
    // needs neither. So "Kim" goes to the name and "12" to the count, although a message sits
    // between them.
    int quit = d.ask("Are you sure that you want to quit the game?");
    int name = d.get_string("Name?", "hero");
    int box = d.show_message("save success");
    int count = d.get_integer("How many?", 3);
    int second = d.ask("Again?");  // queue of yes/no is empty now: no

    auto answers = d.poll();
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0].id, quit);
    EXPECT_TRUE(answers[0].yes);
    EXPECT_EQ(answers[1].id, name);
    EXPECT_TRUE(answers[1].ok);
    EXPECT_EQ(answers[1].text, "Kim");
    EXPECT_EQ(answers[2].id, box);
    EXPECT_TRUE(answers[2].ok);
    EXPECT_EQ(answers[3].id, count);
    EXPECT_EQ(answers[3].kind, DialogKind::number);
    EXPECT_TRUE(answers[3].ok);
    EXPECT_EQ(answers[3].number, 12);
    EXPECT_EQ(answers[4].id, second);
    EXPECT_FALSE(answers[4].yes);
    EXPECT_TRUE(d.poll().empty()) << "each dialog answers once";

    ASSERT_EQ(d.asked().size(), 5u);
    EXPECT_EQ(d.asked()[0].text, "Are you sure that you want to quit the game?");
    EXPECT_EQ(d.asked()[1].default_text, "hero");
}

TEST(DialogsScripted, AnswerQueuedAfterTheQuestionStillCounts) {
    // The script's "answer yes" may come in the same frame as the question.
    ScriptedDialogs d;
    int id = d.ask("Quit?");
    d.push_answer(true);
    auto answers = d.poll();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].id, id);
    EXPECT_TRUE(answers[0].yes);
}

TEST(DialogsScripted, EmptyQueueOrBadNumberCancels) {
    ScriptedDialogs d;
    d.get_string("Name?", "hero");
    auto empty = d.poll();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_FALSE(empty[0].ok);
    // The default "hero" does not stand in for a missing answer: a cancelled dialog comes back
    // with empty text.
    EXPECT_EQ(empty[0].text, "");

    // The first number dialog uses up "lots" even though it cannot be read, so the second finds
    // the queue empty.
    d.push_text("lots");
    d.get_integer("How many?", 3);
    d.get_integer("And now?", 4);
    auto answers = d.poll();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].ok) << "not a number";
    EXPECT_EQ(answers[0].text, "lots");
    EXPECT_FALSE(answers[1].ok) << "nothing queued";
}

TEST(DialogsNumber, TypedTextAsAWholeNumber) {
    // Fractions round to the nearest whole number and halves go away from zero: 2.6 gives 3 and
    // -2.5 gives -3, not -2.
    const std::pair<const char*, double> good[] = {
        {"12", 12}, {" 7 ", 7}, {"-3", -3}, {"+4", 4}, {"2.6", 3}, {"-2.5", -3}, {"1e3", 1000},
    };
    for (const auto& [text, want] : good) {
        double got = 0;
        EXPECT_TRUE(dialog_number(text, got)) << text;
        EXPECT_EQ(got, want) << text;
    }
    // The whole text must be one finite decimal number, so a good start as in "12abc" is not
    // enough, and 1e999 fails because it overflows a double.
    for (const char* text : {"", " ", "abc", "12abc", "nan", "inf", "1e999", "+-1", "0x10"}) {
        double got = 0;
        EXPECT_FALSE(dialog_number(text, got)) << text;
    }
}

TEST(DialogsWindow, OneOpenDialogAtATimeAnsweredByTheWindow) {
    PendingDialogs d;
    EXPECT_EQ(d.open_dialog(), nullptr);
    int quit = d.ask("Quit?");
    int msg = d.show_message("cloud event generated");
    int name = d.get_string("Name?", "hero");
    int count = d.get_integer("How many?", 5);
    ASSERT_NE(d.open_dialog(), nullptr);
    EXPECT_EQ(d.open_dialog()->id, quit);
    // The open dialog is counted too, not just the three behind it.
    EXPECT_EQ(d.waiting(), 4u);

    d.answer_ok();  // a question needs yes or no: ignored
    d.answer_text("x");  // likewise
    EXPECT_EQ(d.open_dialog()->id, quit);
    EXPECT_TRUE(d.poll().empty());

    // The next dialog opens as soon as this one is answered, before poll() has collected the
    // answer.
    d.answer_yes_no(true);
    EXPECT_EQ(d.open_dialog()->id, msg);
    auto first = d.poll();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].id, quit);
    EXPECT_TRUE(first[0].yes);

    d.answer_ok();
    EXPECT_EQ(d.open_dialog()->kind, DialogKind::text);
    d.answer_ok();  // takes the default text
    EXPECT_EQ(d.open_dialog()->id, count);
    // Unreadable text closes the dialog instead of leaving it open for another try; its answer
    // arrives below with ok false.
    d.answer_text("nine");  // not a number: cancelled
    EXPECT_EQ(d.open_dialog(), nullptr);

    auto rest = d.poll();
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(rest[0].id, msg);
    EXPECT_TRUE(rest[0].ok);
    EXPECT_EQ(rest[1].id, name);
    EXPECT_EQ(rest[1].text, "hero");
    EXPECT_EQ(rest[2].id, count);
    EXPECT_FALSE(rest[2].ok);

    int again = d.ask("Again?");
    d.cancel();
    auto cancelled = d.poll();
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].id, again);
    EXPECT_FALSE(cancelled[0].yes);
    EXPECT_FALSE(cancelled[0].ok);
}

}  // namespace
}  // namespace zembo
