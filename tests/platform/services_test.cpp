/*
 * Checks how a set of services becomes the current one: constructing a FakeServices or
 * DesktopServices makes its view the result of services(), and destroying it puts back the set
 * that was current before. Sets can nest, and the tests rely on scopes to end them in reverse
 * order.
 */
#include "platform/services.h"

#include <gtest/gtest.h>

#include "platform/temp_dir.h"

namespace zembo {
namespace {

TEST(Services, FakesInstallThemselvesAndRestoreThePreviousSet) {
    // There may be no set at this point, so this asks current_services(); services() dies when
    // none is installed.
    Services* before = current_services();
    {
        FakeServices outer;
        EXPECT_EQ(&services(), &outer.view);
        EXPECT_EQ(services().ini, &outer.ini);
        EXPECT_EQ(services().device, &outer.device);
        {
            FakeServices inner;
            EXPECT_EQ(services().http, &inner.http);
        }
        EXPECT_EQ(&services(), &outer.view);
    }
    EXPECT_EQ(current_services(), before);
}

TEST(Services, FakeNotificationsRunOnTheFakeDeviceClock) {
    FakeServices fake;
    fake.device.set_unix_seconds(1000);
    // The last argument is an absolute time on the fake device's clock. Nothing is due at 1000,
    // and advancing by 60 reaches 1060 exactly, which already counts as due.
    services().notifications->schedule("egg_reward", "Master!", "egg", 1060);
    EXPECT_TRUE(services().notifications->poll().empty());
    fake.device.advance_seconds(60);
    EXPECT_EQ(services().notifications->poll(), std::vector<std::string>{"egg_reward"});
}

TEST(ServicesDeathTest, UsingNoneIsAFault) {
    // The block runs in a child process, so removing the current set there does not affect this
    // one.
    EXPECT_DEATH(
        {
            set_services(nullptr);
            services();
        },
        "before any were installed");
}

TEST(Services, DesktopSetWorksInItsDataFolder) {
    test::TempDir dir;
    Settings s;
    s.data_dir = dir.file("zembo");
    s.language = "ko";
    Services* before = current_services();
    {
        DesktopServices desktop(s, DesktopServices::Mode::headless);
        ASSERT_EQ(&services(), &desktop.view);
        EXPECT_NE(desktop.scripted_dialogs, nullptr);
        EXPECT_EQ(desktop.window_dialogs, nullptr);
        EXPECT_EQ(services().device->language(), "ko");

        services().ini->open("kwado_zembo.ini");
        services().ini->write_real("game_statement", "global.gold", 10);
        services().ini->close();
        services().analytics->post("GAME_LOBBY");
        services().game_services->post_achievement("achievement_stage_clear_1");
        services().notifications->schedule("farm_reward", "주인님!", "gold", services().device->unix_seconds() + 600);
        services().cloud->put("save.ini", "cloud_save");
        services().dialogs->ask("Quit?");
        EXPECT_EQ(services().dialogs->poll().size(), 1u);
    }
    EXPECT_EQ(current_services(), before);
    EXPECT_EQ(dir.entries("zembo"), (std::set<std::string>{"kwado_zembo.ini", "analytics.log", "game_services.json",
                                                            "notifications.json", "cloud.json"}));

    DesktopServices window(s, DesktopServices::Mode::window);
    EXPECT_NE(window.window_dialogs, nullptr);
    EXPECT_EQ(services().dialogs, window.window_dialogs.get());
    // The second set reads the same folder, so the reminder scheduled 600 seconds ahead is still
    // pending.
    EXPECT_EQ(services().notifications->pending().size(), 1u);
}

}  // namespace
}  // namespace zembo
