// The settings the game's own code reads: the time service, the game-service
// identifiers and the store page. The app hands them over once, before the first
// room; until then the defaults stand. Nothing here prints or logs a value.
#pragma once

#include "platform/settings.h"

namespace zembo {

const Settings& core_settings();
void set_core_settings(const Settings& settings);

}  // namespace zembo
