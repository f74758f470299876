// The device-service files in the data folder (notifications.json, game_services.json,
// cloud.json), read and written through nlohmann/json. Reading is tolerant: a broken file
// reads as nothing, so the caller starts afresh instead of failing.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zembo {

// Objects keep the order of their members, as the files had it.
using JsonValue = nlohmann::ordered_json;

// One JSON document (surrounding white space allowed), or nothing on any fault, including
// nesting deeper than 64 levels. A name that repeats keeps its first place and last value.
std::optional<JsonValue> read_json(std::string_view bytes);

// Compact text of a value with a line end, as the files are written. Bytes that are not
// UTF-8 inside a string become U+FFFD rather than failing the write.
std::string write_json(const JsonValue& value);

// A number as the files hold it: a whole value as an integer (3, not 3.0), others as reals.
JsonValue json_number(double x);

}  // namespace zembo
