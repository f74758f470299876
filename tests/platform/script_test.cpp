/*
 * Checks the parser for headless scripts, which turns text into a list of commands or an error
 * that starts with the number of the bad line. Parsing is all or nothing: one bad line leaves the
 * command list empty, even when the lines before it were good.
 */
#include <gtest/gtest.h>

#include "platform/headless/script.h"

using namespace zembo;

TEST(Script, ParsesEveryCommand) {
    const auto p = parse_script(
        "# a comment\n"
        "frames 5\n"
        "tap gamestart\n"
        "tap 640 360.5\n"
        "hold 10 20 30\n"
        "key A down\n"
        "\n"
        "back\n"
        "answer yes\n"
        "text hello world\n"
        "shot out.png\n"
        "dump global\n"
        "wheel 300 400 -2\n");
    ASSERT_TRUE(p.ok()) << p.error;
    // Thirteen lines go in; the comment and the blank line give no command, which leaves eleven.
    ASSERT_EQ(p.commands.size(), 11u);
    using Op = ScriptCommand::Op;
    EXPECT_EQ(p.commands[0].op, Op::frames);
    EXPECT_EQ(p.commands[0].n, 5);
    EXPECT_EQ(p.commands[1].arg, "gamestart");
    EXPECT_EQ(p.commands[2].op, Op::tap_xy);
    EXPECT_DOUBLE_EQ(p.commands[2].y, 360.5);
    EXPECT_EQ(p.commands[3].n, 30);
    EXPECT_TRUE(p.commands[4].down);
    EXPECT_EQ(p.commands[5].op, Op::back);
    EXPECT_EQ(p.commands[7].arg, "hello world");
    EXPECT_EQ(p.commands[9].arg, "global");
    EXPECT_EQ(p.commands[9].line, 12);
    EXPECT_EQ(p.commands[10].op, Op::wheel);
    EXPECT_DOUBLE_EQ(p.commands[10].x, 300);
    EXPECT_EQ(p.commands[10].n, -2);
}

TEST(Script, BadLinesNameTheirNumber) {
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {"frames 1\nframes x\n", "line 2:"}, {"frames -1\n", "line 1:"},   {"jump 3\n", "line 1:"},
        {"tap 1 2 3\n", "line 1:"},          {"hold 1 2 0\n", "line 1:"},  {"key Q down\n", "line 1:"},
        {"answer maybe\n", "line 1:"},       {"\n\ndump cats\n", "line 3:"}, {"shot\n", "line 1:"},
        {"wheel 1 2 0\n", "line 1:"},        {"wheel 1 2\n", "line 1:"},    {"wheel 1 2 1.5\n", "line 1:"},
        {"wheel 1 2 1001\n", "line 1:"},
    };
    for (const auto& c : cases) {
        const auto p = parse_script(c.text);
        EXPECT_FALSE(p.ok()) << c.text;
        // rfind from position 0 can match only at the very start, so the prefix must open the
        // message.
        EXPECT_EQ(p.error.rfind(c.line, 0), 0u) << p.error;
        EXPECT_TRUE(p.commands.empty());
    }
}
