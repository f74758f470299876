/*
 * Keeps one process-wide pointer to the installed service set, along with the two owners that fill
 * it. Each owner builds its services, gathers raw pointers to them in its own view and installs
 * that view over the set it found. Its destructor puts the earlier set back if its own is still
 * current, so nested owners must end in reverse order.
 */
#include "platform/services.h"

#include <cstdio>
#include <cstdlib>

namespace zembo {

namespace {
Services* g_services = nullptr;
}

Services& services() {
    if (!g_services) {
        std::fprintf(stderr, "zembo: device services used before any were installed\n");
        std::abort();
    }
    return *g_services;
}

void set_services(Services* s) { g_services = s; }

Services* current_services() { return g_services; }

FakeServices::FakeServices()
    : view{&ini, &http, &notifications, &game_services, &analytics, &cloud, &dialogs, &device},
      previous_(current_services()) {
    set_services(&view);
}

FakeServices::~FakeServices() {
    if (current_services() == &view) set_services(previous_);
}

DesktopServices::DesktopServices(const Settings& settings, Mode mode, const HttpOptions& http_options)
    : device(std::make_unique<DesktopDevice>(settings)),
      ini(make_file_ini(settings.data_dir)),
      notifications(std::make_unique<FileNotifications>(*device, settings.data_dir)),
      game_services(std::make_unique<FileGameServices>(settings.data_dir)),
      analytics(std::make_unique<FileAnalytics>(settings.data_dir)),
      cloud(std::make_unique<FileCloud>(settings.data_dir)),
      previous_(current_services()) {
    HttpOptions options = http_options;
    // Headless mode turns waiting on whatever the caller passed; window mode keeps the caller's
    // value.
    if (mode == Mode::headless) options.await_answers = true;
    http = make_curl_http(options);
    Dialogs* dialogs = nullptr;
    if (mode == Mode::window) {
        window_dialogs = std::make_unique<PendingDialogs>();
        dialogs = window_dialogs.get();
    } else {
        scripted_dialogs = std::make_unique<ScriptedDialogs>();
        dialogs = scripted_dialogs.get();
    }
    // Filled last, since http and the dialogs do not exist before this point. The view owns
    // nothing and is valid only as long as the members it points to.
    view = Services{ini.get(), http.get(), notifications.get(), game_services.get(),
                    analytics.get(), cloud.get(), dialogs, device.get()};
    set_services(&view);
}

DesktopServices::~DesktopServices() {
    // Only uninstall ourselves; another set installed later stays.
    if (current_services() == &view) set_services(previous_);
}

}  // namespace zembo
