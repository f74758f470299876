// A small JSON reader and writer for the device-service files in the data folder
// (notifications.json, game_services.json, cloud.json). Reading is tolerant: a broken
// file reads as nothing, so the caller starts afresh instead of failing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembo {

struct JsonMember;

struct Json {
    enum class Type { null, boolean, number, string, array, object };

    Type type = Type::null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;                             // array
    std::vector<JsonMember> members;  // object, in file order

    static Json make_number(double n);
    static Json make_string(std::string s);
    static Json make_array();
    static Json make_object();

    bool is_number() const { return type == Type::number; }
    bool is_string() const { return type == Type::string; }
    bool is_array() const { return type == Type::array; }
    bool is_object() const { return type == Type::object; }

    // Member of an object by name (the last one when a name repeats), or null.
    const Json* find(std::string_view name) const;
    // Sets a member of an object, keeping the position of an existing one.
    void set(std::string name, Json value);
};

struct JsonMember {
    std::string name;
    Json value;
};

// Parses one JSON document (surrounding white space allowed). Nothing on any fault,
// including nesting deeper than 64 levels.
std::optional<Json> parse_json(std::string_view bytes);

// The text between quotes, escaped: quote, backslash and control characters.
std::string json_quote(std::string_view s);

// Compact JSON text of a value; objects keep their member order.
std::string to_json(const Json& value);

// A number as text that reads back to the same double: whole numbers without decimals
// below 1e21 (3, -42, 100000000000000000000), others in the shortest exact form
// (0.1, 2.5e-07, 1e+300). Non-finite values give "nan", "inf" or "-inf", which neither
// JSON nor the ini reader takes as a number; to_json writes them as null.
std::string format_real(double x);

}  // namespace zembo
