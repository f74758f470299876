/*
 * Checks the blocking yes/no question on both dialog classes: ScriptedDialogs takes its replies
 * from a queue filled beforehand, while PendingDialogs hands the question to a callback given to
 * set_modal. The rating prompt is tested on both, because its link may open only after a yes.
 */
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
    // No modal callback is set yet, so nothing can answer and the result is no.
    EXPECT_FALSE(d.question("Back?"));
    std::string seen;
    d.set_modal([&](const OpenDialog& q) {
        seen = q.text;
        return true;
    });
    EXPECT_TRUE(d.question("Back?"));
    EXPECT_EQ(seen, "Back?");
    EXPECT_EQ(d.open_dialog(), nullptr);
}

TEST(ModalQuestion, RatingPromptOpensTheStorePageOnlyOnYes) {
    ScriptedDialogs d;
    d.push_answer(false);
    d.push_answer(true);
    d.rating_prompt("Update?", "Yes", "Later", "https://store.example.com/apps/zembo");
    // The first queued answer is no, so no address is recorded; the second prompt takes the yes
    // and adds exactly one.
    EXPECT_TRUE(d.opened().empty());
    d.rating_prompt("Update?", "Yes", "Later", "https://store.example.com/apps/zembo");
    ASSERT_EQ(d.opened().size(), 1u);
    EXPECT_EQ(d.asked().back().no_caption, "Later");

    PendingDialogs w;
    std::vector<std::string> urls;
    std::string captions;
    w.set_modal([&](const OpenDialog& q) {
        captions = q.yes_caption + "/" + q.no_caption;
        return true;
    });
    w.set_url_opener([&](const std::string& u) { urls.push_back(u); });
    w.rating_prompt("업데이트?", "네", "나중에", "https://store.example.com/apps/zembo");
    EXPECT_EQ(captions, "네/나중에");
    EXPECT_EQ(urls.size(), 1u);
}
