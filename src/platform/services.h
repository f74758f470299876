// The device services the game reaches, one process-wide set: the app installs the
// desktop ones, a test installs fakes.
#pragma once

#include <memory>

#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/game_services.h"
#include "platform/http.h"
#include "platform/ini.h"
#include "platform/notifications.h"
#include "platform/settings.h"

namespace zembo {

struct Services {
    IniFile* ini = nullptr;
    Http* http = nullptr;
    Notifications* notifications = nullptr;
    GameServices* game_services = nullptr;
    Analytics* analytics = nullptr;
    CloudStrings* cloud = nullptr;
    Dialogs* dialogs = nullptr;
    Device* device = nullptr;
};

// The installed set. Using it before one is installed is a fault of the program: it stops
// with a message rather than running on with null services.
Services& services();
// Installs a set (null uninstalls); the caller keeps it alive while installed.
void set_services(Services* s);
// The installed set, or null.
Services* current_services();

// One fake of each, installed for its lifetime; the set installed before comes back after.
struct FakeServices {
    FakeIni ini;
    FakeHttp http;
    FakeDevice device;
    FakeNotifications notifications{device};
    FakeGameServices game_services;
    FakeAnalytics analytics;
    FakeCloud cloud;
    FakeDialogs dialogs;
    Services view;

    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

private:
    Services* previous_ = nullptr;
};

// The real desktop services for a data folder and settings, installed for their lifetime.
// Headless runs answer dialogs from a script and wait for HTTP answers in poll(); the
// window shows dialogs itself.
struct DesktopServices {
    enum class Mode { window, headless };

    DesktopServices(const Settings& settings, Mode mode, const HttpOptions& http_options = {});
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    std::unique_ptr<DesktopDevice> device;
    std::unique_ptr<IniFile> ini;
    std::unique_ptr<Http> http;
    std::unique_ptr<FileNotifications> notifications;
    std::unique_ptr<FileGameServices> game_services;
    std::unique_ptr<FileAnalytics> analytics;
    std::unique_ptr<FileCloud> cloud;
    // Exactly one of these two, by mode.
    std::unique_ptr<PendingDialogs> window_dialogs;
    std::unique_ptr<ScriptedDialogs> scripted_dialogs;
    Services view;

private:
    Services* previous_ = nullptr;
};

}  // namespace zembo
