// JSON helpers over nlohmann/json that other folders use: escaping for the dumps, number
// text, and a plain tree for reading the game's JSON output. The files' own reading and
// writing is in platform/json_doc.h, which brings in the library itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembo {

// The text between quotes, escaped: quote, backslash and control characters.
std::string json_quote(std::string_view s);

// A number as text that reads back to the same double: whole numbers without decimals
// below 1e21 (3, -42, 100000000000000000000), others in the shortest exact form
// (0.1, 2.5e-07, 1e+300). Non-finite values give "nan", "inf" or "-inf", which neither
// JSON nor the ini reader takes as a number.
std::string format_real(double x);

// A plain read-only tree of a document, for code that only looks into the game's JSON
// output (the tests read the dumps and the stand-in files through it).
struct JsonMember;

struct Json {
    enum class Type { null, boolean, number, string, array, object };

    Type type = Type::null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;          // array
    std::vector<JsonMember> members;  // object, in file order

    bool is_number() const { return type == Type::number; }
    bool is_string() const { return type == Type::string; }
    bool is_array() const { return type == Type::array; }
    bool is_object() const { return type == Type::object; }

    // Member of an object by name, or null.
    const Json* find(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    Json value;
};

// read_json of platform/json_doc.h, as a plain tree.
std::optional<Json> parse_json(std::string_view bytes);

}  // namespace zembo
