/*
 * Collects finished answers from the platform services and broadcasts each to the runtime as an
 * AsyncEvent. A service that is not set is skipped. Within one call the order is fixed: http,
 * dialogs, notifications, then cloud.
 */
#include "platform/async_pump.h"

#include "engine/runtime.h"
#include "platform/services.h"

namespace zembo {

void pump_async(Services& s, Runtime& rt) {
    if (s.http) {
        for (auto& a : s.http->poll()) {
            AsyncEvent e;
            e.kind = AsyncEvent::Kind::http;
            e.id = a.id;
            e.status = a.status;
            e.http_status = a.http_status;
            e.text = std::move(a.body);
            rt.broadcast_async(e);
        }
    }
    if (s.dialogs) {
        for (auto& a : s.dialogs->poll()) {
            AsyncEvent e;
            e.kind = AsyncEvent::Kind::dialog;
            e.id = a.id;
            // Status 1 means yes for a question and ok for other dialogs; a refusal or cancel is
            // still broadcast, with status 0, so whoever asked gets an answer.
            e.status = a.kind == DialogKind::question ? (a.yes ? 1 : 0) : (a.ok ? 1 : 0);
            e.text = std::move(a.text);
            e.number = a.number;
            rt.broadcast_async(e);
        }
    }
    if (s.notifications) {
        for (auto& key : s.notifications->poll()) {
            AsyncEvent e;
            e.kind = AsyncEvent::Kind::notification;
            // A notification carries only its key, as text; id and status keep their defaults.
            e.text = std::move(key);
            rt.broadcast_async(e);
        }
    }
    if (s.cloud) {
        for (auto& a : s.cloud->poll()) {
            AsyncEvent e;
            e.kind = AsyncEvent::Kind::cloud;
            e.id = a.id;
            e.status = a.status;
            e.text = std::move(a.text);
            rt.broadcast_async(e);
        }
    }
}

}  // namespace zembo
