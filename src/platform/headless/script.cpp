/*
 * Turns the text of a headless script into a list of commands and loads such a text from disk.
 * parse_script walks the text line by line, checks the arguments and appends one ScriptCommand per
 * valid line. Both entry points report trouble in the error string of their result, so a caller
 * looks at ok() first. The first bad line ends the parse and empties the list, so a script is
 * taken whole or not at all.
 */
#include "platform/headless/script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/utf8.h"
#include "platform/files.h"

namespace zembo {

namespace {
// strtoll sets errno when a number is out of range but never clears it, hence the reset first. A
// non-zero *end means text was left over, as in "12abc". out is untouched on failure.
bool to_int(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno || *end) return false;
    out = v;
    return true;
}
// Overflow needs no errno here: "1e999" comes back as infinity, which isfinite refuses along with
// "inf" and "nan".
bool to_num(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (*end || !std::isfinite(v)) return false;
    out = v;
    return true;
}
// '\r' counts as a blank, so a file with CR LF line ends parses the same.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// At most `chars` UTF-8 characters of s, so a long line is shown by its start.
std::string first_chars(const std::string& s, std::size_t chars) {
    const std::size_t cut = utf8_offset(s, chars);
    return cut < s.size() ? s.substr(0, cut) + "..." : s;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kShownChars = 80;
}  // namespace

ScriptFile read_script_file(const std::string& path) {
    ScriptFile out;
    FileRead r = read_data_file(path, std::size_t(kMaxScriptBytes));
    // A missing file is told by its status, so it is mapped to the open fault and gets the
    // system's ENOENT text.
    switch (r.status == FileStatus::missing ? FileFault::open : r.fault) {
        case FileFault::none: out.text = std::move(r.bytes); break;
        case FileFault::open:
            out.error = "cannot open the script: " + (r.status == FileStatus::missing ? std::strerror(ENOENT) : r.reason);
            break;
        case FileFault::not_regular: out.error = "the script is not a regular file"; break;
        // The limit is written out by hand here and has to change together with kMaxScriptBytes.
        case FileFault::too_large: out.error = "the script is larger than 1 MiB"; break;
        case FileFault::read: out.error = "cannot read the script: " + r.reason; break;
    }
    return out;
}

ScriptParse parse_script(const std::string& text) {
    ScriptParse out;
    std::istringstream in(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int line = 0;
    // Reads raw and line as they stand at the call. Clearing the commands keeps a caller from
    // running the part before the bad line.
    auto fail = [&](const std::string& why) {
        out.error = "line " + std::to_string(line) + ": " + why + ": \"" + first_chars(trim(raw), kShownChars) + "\"";
        out.commands.clear();
        return out;
    };
    while (std::getline(in, raw)) {
        // Counted before the skip below, so blank and comment lines keep the number in step with
        // the file.
        ++line;
        const std::string s = trim(raw);
        // '#' starts a comment only at the head of a line: "back # go" is back with two arguments
        // and fails.
        if (s.empty() || s[0] == '#') continue;
        std::istringstream ls(s);
        std::string word;
        ls >> word;
        std::vector<std::string> args;
        for (std::string a; ls >> a;) args.push_back(a);
        ScriptCommand c{};
        c.line = line;
        if (word == "frames") {
            c.op = ScriptCommand::Op::frames;
            if (args.size() != 1 || !to_int(args[0], c.n) || c.n < 0) return fail("frames needs a count of 0 or more");
        } else if (word == "tap") {
            // One word is a name even if it looks like a number, as in "tap 12". Two words must
            // both be numbers, so a name with a space fails.
            if (args.size() == 1) {
                c.op = ScriptCommand::Op::tap_name;
                c.arg = args[0];
            } else if (args.size() == 2 && to_num(args[0], c.x) && to_num(args[1], c.y)) {
                c.op = ScriptCommand::Op::tap_xy;
            } else {
                return fail("tap needs a control name or X Y");
            }
        } else if (word == "hold") {
            c.op = ScriptCommand::Op::hold;
            if (args.size() != 3 || !to_num(args[0], c.x) || !to_num(args[1], c.y) || !to_int(args[2], c.n) || c.n < 1)
                return fail("hold needs X Y and a frame count of 1 or more");
        } else if (word == "wheel") {
            c.op = ScriptCommand::Op::wheel;
            if (args.size() != 3 || !to_num(args[0], c.x) || !to_num(args[1], c.y) || !to_int(args[2], c.n) ||
                c.n == 0 || c.n < -1000 || c.n > 1000)
                return fail("wheel needs X Y and a notch count from -1000 to 1000, not 0");
        } else if (word == "key") {
            c.op = ScriptCommand::Op::key;
            if (args.size() != 2 || (args[0] != "A" && args[0] != "D" && args[0] != "back") ||
                (args[1] != "down" && args[1] != "up"))
                return fail("key needs A, D or back and down or up");
            c.arg = args[0];
            c.down = args[1] == "down";
        } else if (word == "back") {
            c.op = ScriptCommand::Op::back;
            if (!args.empty()) return fail("back takes nothing");
        } else if (word == "answer") {
            c.op = ScriptCommand::Op::answer;
            if (args.size() != 1 || (args[0] != "yes" && args[0] != "no")) return fail("answer needs yes or no");
            c.arg = args[0];
        } else if (word == "text") {
            c.op = ScriptCommand::Op::text;
            // Taken from the line rather than from args, to keep the spacing between words. A bare
            // "text" gives an empty string.
            const auto sp = s.find_first_of(" \t");
            c.arg = sp == std::string::npos ? "" : trim(s.substr(sp));
        } else if (word == "shot") {
            c.op = ScriptCommand::Op::shot;
            if (args.size() != 1) return fail("shot needs one file name");
            c.arg = args[0];
        } else if (word == "dump") {
            c.op = ScriptCommand::Op::dump;
            if (args.size() != 1 || (args[0] != "global" && args[0] != "room" && args[0] != "instances"))
                return fail("dump needs global, room or instances");
            c.arg = args[0];
        } else {
            return fail("unknown command");
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

}  // namespace zembo
