/*
 * Checks two ways to read JSON: parse_json gives a tree of Json nodes, and read_json gives a
 * JsonValue that write_json can write again. Both give an empty result for text they refuse. The
 * grammar is strict, nesting has a limit, and strings, numbers and the order of names must survive
 * writing.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include "platform/json_doc.h"

namespace zembo {
namespace {

using namespace std::string_literals;

TEST(Json, ParsesTheShapesOfOurFiles) {
    auto doc = parse_json(
        " {\"achievements\": [\"a\", \"b\"], \"scores\": {\"x\": 12, \"y\": -3.5e2},"
        " \"flag\": true, \"none\": null}\n");
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->is_object());
    const Json* list = doc->find("achievements");
    ASSERT_TRUE(list && list->is_array());
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[1].text, "b");
    const Json* scores = doc->find("scores");
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->members[0].name, "x");
    EXPECT_EQ(scores->find("y")->number, -350);
    EXPECT_TRUE(doc->find("flag")->boolean);
    // A name whose value is null is found and has the type null, whereas an absent name gives a
    // null pointer.
    EXPECT_EQ(doc->find("none")->type, Json::Type::null);
    EXPECT_EQ(doc->find("missing"), nullptr);
    // A name that repeats: the first place, the last value.
    auto twice = read_json("{\"a\":1,\"b\":2,\"a\":3}");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->dump(), "{\"a\":3,\"b\":2}");
}

TEST(Json, RejectsBrokenText) {
    // Besides unfinished text, this covers leading zeros, bare decimal points, a number too large
    // for a double, half of a surrogate pair and a raw line feed inside a string.
    const char* bad[] = {
        "",        "{",          "[1,]",           "{\"a\":}",  "{\"a\" 1}", "[1 2]",      "01",
        "1.",      ".5",         "-",              "1e",        "nan",       "Infinity",   "1e999",
        "\"abc",   "\"\\x\"",    "\"\\ud800\"",    "\"\\udc00\"", "tru",     "[1] [2]",    "{'a':1}",
        "\"a\nb\"",
    };
    for (const char* text : bad) EXPECT_FALSE(parse_json(text)) << text;
    // The limit is 64 levels: 65 brackets fail and 64 pass. Below, 64 arrays around one object
    // make 65 again.
    EXPECT_FALSE(parse_json(std::string(65, '[') + std::string(65, ']'))) << "too deep";
    EXPECT_TRUE(parse_json(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(read_json(std::string(64, '[') + "{\"a\":1}" + std::string(64, ']'))) << "objects count too";
    // A file of nothing but openings is refused before it is built.
    EXPECT_FALSE(read_json(std::string(std::size_t(1) << 20, '[')));
}

TEST(Json, StringsSurviveAWriteAndARead) {
    const std::string texts[] = {
        "plain",
        "quote \" backslash \\ slash /",
        "lines\nand\ttabs\r",
        "control \x01\x1f and nul \0 inside"s,
        "주인님! 농장에 생산된 골드가 가득 차",
        "emoji \xF0\x9F\x98\x80",
    };
    for (const auto& t : texts) {
        // json_quote() escapes the text but leaves out the outer quotes, so they are added here.
        auto back = parse_json("\"" + json_quote(t) + "\"");
        ASSERT_TRUE(back) << t;
        EXPECT_EQ(back->text, t);
        auto file = read_json(write_json(JsonValue{{"text", t}}));
        ASSERT_TRUE(file) << t;
        EXPECT_EQ((*file)["text"], t);
    }
    // The pair d83d de00 joins into the single code point 1F600, four bytes in UTF-8. The "A" is a
    // separate literal because the \x80 escape would otherwise swallow it as a hex digit.
    EXPECT_EQ(parse_json("\"\\u00e9\\ud83d\\ude00\\u0041\"")->text, "\xC3\xA9\xF0\x9F\x98\x80" "A");
    EXPECT_EQ(json_quote("a\"b\\c\n\x01"), "a\\\"b\\\\c\\n\\u0001");
    // Bytes that are not UTF-8 are replaced, never a failed dump nor invalid JSON.
    const std::string broken = json_quote("ok \xFF\xFE end");
    // Each bad byte gets its own replacement character, EF BF BD, so two bytes become two
    // characters.
    EXPECT_EQ(broken, "ok \xEF\xBF\xBD\xEF\xBF\xBD end");
}

TEST(Json, NumbersKeepTheFilesShape) {
    // Names keep the order given, not the alphabetical one, and whole numbers have no decimal
    // point.
    EXPECT_EQ(write_json(JsonValue{{"z", json_number(2)}, {"a", json_number(0.1)}, {"n", json_number(-1700000000)}}),
              "{\"z\":2,\"a\":0.1,\"n\":-1700000000}\n");
    EXPECT_EQ(json_number(1e300).dump(), "1e+300");
}

}  // namespace
}  // namespace zembo
