// Collects the answers of the asynchronous services and hands them to every
// instance of the room at the start of a frame.
#pragma once

namespace zembo {

class Runtime;
struct Services;

void pump_async(Services& s, Runtime& rt);

}  // namespace zembo
