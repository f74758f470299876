#include <gtest/gtest.h>

#include "platform/dialogs.h"

using namespace zembo;

TEST(ModalQuestion, ScriptedAnswersInOrderThenNo) {
    ScriptedDialogs d;
    d.push_answer(true);
    d.push_answer(false);
    EXPECT_TRUE(d.question("Quit?"));
    EXPECT_FALSE(d.question("Quit?"));
    EXPECT_FALSE(d.question("Quit?"));  // nothing queued: no
    ASSERT_EQ(d.asked().size(), 3u);
    EXPECT_EQ(d.asked()[0].text, "Quit?");
    EXPECT_TRUE(d.poll().empty());  // answered at once, nothing arrives later
}

TEST(ModalQuestion, WindowFormRunsItsLoopOrSaysNo) {
    PendingDialogs d;
    EXPECT_FALSE(d.question("Back?"));
    std::string seen;
    d.set_modal([&](const std::string& q) {
        seen = q;
        return true;
    });
    EXPECT_TRUE(d.question("Back?"));
    EXPECT_EQ(seen, "Back?");
    EXPECT_EQ(d.open_dialog(), nullptr);
}
