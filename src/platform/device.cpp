/*
 * Supplies the desktop's language and clocks. The language is settled once, at construction, from
 * the settings or else the locale variables; the clocks are read at each call.
 */
#include "platform/device.h"

#include <cctype>
#include <cstdlib>

#include "platform/settings.h"

namespace zembo {

std::string language_from_locale(const char* lc_all, const char* lang) {
    const char* locale = lc_all && *lc_all ? lc_all : lang;
    // Tested left to right, so an empty or one-letter string is never read past its terminating
    // null.
    if (!locale || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
        !std::isalpha(static_cast<unsigned char>(locale[1])))
        return "en";
    // "C" and "POSIX" are no language; "C.UTF-8" fails the two-letter test above.
    std::string code;
    code += char(std::tolower(static_cast<unsigned char>(locale[0])));
    code += char(std::tolower(static_cast<unsigned char>(locale[1])));
    // A third letter means a word and not a code: "POSIX" has S here and gives "en", while "ko_KR"
    // has an underscore and gives "ko".
    char third = locale[2];
    if (third != '\0' && third != '_' && third != '-' && third != '.' && third != '@') return "en";
    return code;
}

DesktopDevice::DesktopDevice(const Settings& settings)
    : language_(settings.language.empty()
                    ? language_from_locale(std::getenv("LC_ALL"), std::getenv("LANG"))
                    : settings.language),
      network_up_(settings.network_up) {}

std::int64_t DesktopDevice::unix_seconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DesktopDevice::micros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now() - start_).count();
}

}  // namespace zembo
