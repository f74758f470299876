/*
 * Keeps one Settings object, built on first use; replacing it leaves references valid.
 */
#include "core/core_settings.h"

namespace zembo {

namespace {
Settings& held() {
    static Settings s;
    return s;
}
}  // namespace

const Settings& core_settings() { return held(); }

void set_core_settings(const Settings& settings) { held() = settings; }

}  // namespace zembo
