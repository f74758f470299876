/*
 * Appends each event to a log file as a single line, reporting a failed write on stderr and
 * carrying on.
 */
#include "platform/analytics.h"

#include <cstdio>

#include "platform/files.h"

namespace zembo {

std::string analytics_line(std::string_view event_name) {
    std::string line(event_name);
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative, test below
    // 0x20 and be blanked.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return line;
}

void FileAnalytics::post(const std::string& event_name) {
    if (!append_line(dir_, "analytics.log", analytics_line(event_name)))
        std::fprintf(stderr, "zembo: could not write analytics.log in the data folder\n");
}

}  // namespace zembo
