/*
 * Reads JSON text into trees and writes values back as text over nlohmann/json. Reading goes over
 * the bytes twice: a first pass only counts nesting, and a second builds the document. parse_json
 * then copies that document into the plain tree, so it accepts exactly what read_json accepts, and
 * malformed text gives an empty optional. The writing helpers share no state with the readers or
 * each other.
 */
#include "platform/json.h"

#include "platform/json_doc.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zembo {

namespace {

constexpr std::size_t kMaxDepth = 64;

// Fails the parse at the first level too deep, before anything of it is built.
class DepthCheck : public nlohmann::json_sax<JsonValue> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    // The 64th open level makes depth_ 64 and passes; the 65th returns false, which stops
    // sax_parse.
    bool start_object(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool key(string_t&) override { return true; }
    // Closing a level gives its place back, so siblings do not add up: [[],[]] peaks at 2.
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool end_array() override { return --depth_, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    std::size_t depth_ = 0;
};

// Recurses once per level, which the depth limit in read_json keeps shallow. A null matches no
// branch and leaves the default Json. Integers become doubles, so those beyond 2^53 may be
// rounded.
Json plain(const JsonValue& v) {
    Json out;
    if (v.is_boolean()) {
        out.type = Json::Type::boolean;
        out.boolean = v.get<bool>();
    } else if (v.is_number()) {
        out.type = Json::Type::number;
        out.number = v.get<double>();
    } else if (v.is_string()) {
        out.type = Json::Type::string;
        out.text = v.get<std::string>();
    } else if (v.is_array()) {
        out.type = Json::Type::array;
        for (const auto& item : v) out.items.push_back(plain(item));
    } else if (v.is_object()) {
        out.type = Json::Type::object;
        for (const auto& [name, value] : v.items()) out.members.push_back(JsonMember{name, plain(value)});
    }
    return out;
}

}  // namespace

std::optional<JsonValue> read_json(std::string_view bytes) {
    DepthCheck depth;
    // This must come before the parse below, so that text nested too deep never becomes a tree for
    // plain() or dump() to recurse through.
    if (!JsonValue::sax_parse(bytes, &depth)) return std::nullopt;
    JsonValue doc = JsonValue::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

std::string write_json(const JsonValue& value) {
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace) + "\n";
}

// NaN fails the first comparison and an infinity the second, so both stay doubles, which the
// library dumps as null. The size test also keeps the integer cast in range.
JsonValue json_number(double x) {
    // Below 2^53 every whole double is exact as an integer.
    if (x == std::trunc(x) && std::fabs(x) < 9007199254740992.0) return JsonValue(std::int64_t(x));
    return JsonValue(x);
}

std::string json_quote(std::string_view s) {
    const std::string quoted = JsonValue(std::string(s)).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
    // The dump has a quote at each end, so its size is at least 2. For a"b it is the six
    // characters "a\"b", and the middle four are kept.
    return quoted.substr(1, quoted.size() - 2);
}

std::string format_real(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    char buf[64];
    if (x == std::trunc(x) && std::fabs(x) < 1e21) {
        // Every whole double prints exactly with no decimals.
        int n = std::snprintf(buf, sizeof buf, "%.0f", x);
        return std::string(buf, n > 0 ? std::size_t(n) : 0);
    }
    // to_chars writes no terminating zero, so the string is built from the two pointers.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

// Gives the first match, or null for anything but an object, since members is then empty. The
// pointer leads into this tree and lasts only while members stays unchanged.
const Json* Json::find(std::string_view name) const {
    for (const auto& [key, value] : members)
        if (key == name) return &value;
    return nullptr;
}

std::optional<Json> parse_json(std::string_view bytes) {
    auto doc = read_json(bytes);
    if (!doc) return std::nullopt;
    return plain(*doc);
}

}  // namespace zembo
