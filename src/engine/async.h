// Answers of the device's asynchronous services, delivered to every instance
// at the start of a frame (HTTP, dialogs, notification receipts, cloud).
#pragma once

#include <string>

namespace zembo {

struct AsyncEvent {
    enum class Kind { http, dialog, notification, cloud } kind = Kind::http;
    int id = 0;
    int status = 0;       // http: 0 ok, -1 failed; dialog: 1 yes/ok, 0 no/cancel; cloud: 0 ok
    int http_status = 0;  // http only
    std::string text;     // http body, typed text, notification key or cloud data
    double number = 0;    // number input
};

}  // namespace zembo
