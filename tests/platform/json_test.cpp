#include "platform/json.h"

#include <gtest/gtest.h>

#include <limits>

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
    EXPECT_EQ(doc->find("none")->type, Json::Type::null);
    EXPECT_EQ(doc->find("missing"), nullptr);
}

TEST(Json, RejectsBrokenText) {
    const char* bad[] = {
        "",        "{",          "[1,]",           "{\"a\":}",  "{\"a\" 1}", "[1 2]",      "01",
        "1.",      ".5",         "-",              "1e",        "nan",       "Infinity",   "1e999",
        "\"abc",   "\"\\x\"",    "\"\\ud800\"",    "\"\\udc00\"", "tru",     "[1] [2]",    "{'a':1}",
        "\"a\nb\"",
    };
    for (const char* text : bad) EXPECT_FALSE(parse_json(text)) << text;
    EXPECT_FALSE(parse_json(std::string(65, '[') + std::string(65, ']'))) << "too deep";
    EXPECT_TRUE(parse_json(std::string(64, '[') + std::string(64, ']')));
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
        auto back = parse_json(to_json(Json::make_string(t)));
        ASSERT_TRUE(back) << t;
        EXPECT_EQ(back->text, t);
    }
    EXPECT_EQ(parse_json("\"\\u00e9\\ud83d\\ude00\\u0041\"")->text, "\xC3\xA9\xF0\x9F\x98\x80" "A");
}

TEST(Json, WriterKeepsMemberOrderAndSetReplacesInPlace) {
    Json o = Json::make_object();
    o.set("z", Json::make_number(1));
    o.set("a", Json::make_number(0.1));
    o.set("z", Json::make_number(2));
    Json arr = Json::make_array();
    arr.items.push_back(Json::make_string("x"));
    o.set("list", arr);
    o.set("bad", Json::make_number(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(to_json(o), "{\"z\":2,\"a\":0.1,\"list\":[\"x\"],\"bad\":null}");
}

}  // namespace
}  // namespace zembo
