/*
 * Checks scheduled notifications against a clock that the tests set by hand, so no test has to
 * wait. A notification is pending until the clock reaches its time; from then on poll() returns
 * its key once and forgets it. FakeNotifications is used to test these rules, while
 * FileNotifications also saves the list so that it lasts from one object to the next. The file
 * tests imitate a restart by destroying one object and building another on the same folder.
 */
#include "platform/notifications.h"

#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/json.h"
#include "platform/temp_dir.h"

namespace zembo {
namespace {

constexpr std::int64_t kNow = 1'700'000'000;

std::vector<std::string> keys_of(const std::vector<Notification>& list) {
    std::vector<std::string> keys;
    for (const auto& n : list) keys.push_back(n.key);
    return keys;
}

// What a quit schedules: four notifications, minutes from now.
void schedule_quit(Notifications& n) {
    // 210 minutes are 12600 seconds, which gives the 1700012600 that the log check expects. The
    // ticket is scheduled before the catnip but due later, so order of scheduling and order of
    // time can be told apart.
    n.schedule("farm_reward", "Master!", "Gold is produced on the farm full production is not possible anymore.",
               kNow + 210 * 60);
    n.schedule("ticket_reward", "Master!", "Star point is produced on the farm full production is not possible anymore.",
               kNow + 330 * 60);
    n.schedule("catnip_reward", "Master!", "Catnip is produced on the farm full production is not possible anymore.",
               kNow + 230 * 60);
    n.schedule("egg_reward", "Master!", "Monsters have found a gold egg. Check.", kNow + 360 * 60);
}

TEST(Notifications, ListAndCancelByKeyOrId) {
    FakeDevice clock;
    clock.set_unix_seconds(kNow);
    FakeNotifications n(clock);
    schedule_quit(n);
    // A key may repeat: this adds a fifth entry and does not replace the first farm_reward.
    int extra = n.schedule("farm_reward", "Master!", "again", kNow + 60);

    auto pending = n.pending();
    EXPECT_EQ(keys_of(pending),
              (std::vector<std::string>{"farm_reward", "ticket_reward", "catnip_reward", "egg_reward", "farm_reward"}));
    EXPECT_EQ(pending[3].title, "Master!");
    EXPECT_EQ(pending[3].at, kNow + 360 * 60);

    n.cancel("farm_reward");  // every one with the key
    EXPECT_EQ(keys_of(n.pending()), (std::vector<std::string>{"ticket_reward", "catnip_reward", "egg_reward"}));
    n.cancel(extra);  // already gone: nothing changes
    // An id removes a single entry, here catnip_reward, the second in the list at this point.
    n.cancel(n.pending()[1].id);
    EXPECT_EQ(keys_of(n.pending()), (std::vector<std::string>{"ticket_reward", "egg_reward"}));
    n.cancel("no_such_key");
    EXPECT_EQ(n.pending().size(), 2u);
    // The log still starts with the first schedule call, although that notification has been
    // cancelled since.
    EXPECT_EQ(n.log().front(), "schedule farm_reward 1700012600");
}

TEST(Notifications, ReceiptComesOnceWhenTheDeviceClockPassesItsTime) {
    FakeDevice clock;
    clock.set_unix_seconds(kNow);
    FakeNotifications n(clock);
    schedule_quit(n);
    EXPECT_TRUE(n.poll().empty());

    // The time itself counts as due: at 12599 seconds nothing comes, and at 12600 the farm one
    // does.
    clock.set_unix_seconds(kNow + 210 * 60 - 1);
    EXPECT_TRUE(n.poll().empty()) << "one second early";
    clock.advance_seconds(1);
    EXPECT_EQ(n.poll(), std::vector<std::string>{"farm_reward"}) << "exactly on time";
    EXPECT_TRUE(n.poll().empty()) << "received once";
    EXPECT_EQ(keys_of(n.pending()), (std::vector<std::string>{"ticket_reward", "catnip_reward", "egg_reward"}));

    // Several due at once come in order of their time, not of scheduling.
    clock.set_unix_seconds(kNow + 1000 * 60);
    // Due after 230, 330 and 360 minutes, although the ticket was scheduled before the catnip.
    EXPECT_EQ(n.poll(), (std::vector<std::string>{"catnip_reward", "ticket_reward", "egg_reward"}));
    EXPECT_TRUE(n.pending().empty());
}

TEST(Notifications, DueButNotYetReceivedIsNoLongerPending) {
    FakeDevice clock;
    clock.set_unix_seconds(kNow);
    FakeNotifications n(clock);
    n.schedule("egg_reward", "Master!", "egg", kNow + 60);
    clock.advance_seconds(61);
    // pending() compares with the clock by itself, so the entry leaves the list before any poll()
    // has taken it.
    EXPECT_TRUE(n.pending().empty());
    EXPECT_EQ(n.poll(), std::vector<std::string>{"egg_reward"});
}

TEST(NotificationsFile, SurviveARestartAndStartUpCancelsTheFarmOnes) {
    test::TempDir dir;
    FakeDevice clock;
    clock.set_unix_seconds(kNow);
    {
        // The object ends with this scope, so what the later checks see can come only from the
        // file.
        FileNotifications n(clock, dir.path());
        schedule_quit(n);
        n.schedule("egg_reward", "주인님!", "몬스터들이 골드 에그를 발견 하였습니다. 확인해 보세요.", kNow + 7200);
        // Removes both egg notifications, the one from schedule_quit() and the one just added. Of
        // five entries three remain, and the next call makes four.
        n.cancel("egg_reward");
        n.schedule("egg_reward", "주인님!", "몬스터들이 골드 에그를 발견 하였습니다. 확인해 보세요.", kNow + 7200);
    }
    EXPECT_EQ(dir.entries(), std::set<std::string>{"notifications.json"}) << "no temporary file left";
    auto doc = parse_json(dir.read("notifications.json"));
    ASSERT_TRUE(doc && doc->is_array());
    ASSERT_EQ(doc->items.size(), 4u);
    EXPECT_EQ(doc->items[3].find("title")->text, "주인님!");
    // The time is stored as a JSON number and read as a double, which holds whole seconds of this
    // size exactly.
    EXPECT_EQ(doc->items[3].find("at")->number, double(kNow + 7200));

    // The next launch: the start-up sequence lists, cancels the three store ones, keeps the egg.
    clock.advance_seconds(60);
    FileNotifications again(clock, dir.path());
    auto pending = again.pending();
    ASSERT_EQ(keys_of(pending), (std::vector<std::string>{"farm_reward", "ticket_reward", "catnip_reward", "egg_reward"}));
    EXPECT_EQ(pending[3].body, "몬스터들이 골드 에그를 발견 하였습니다. 확인해 보세요.");
    // The loop runs over its own copy of the list, so cancelling does not disturb it.
    for (const auto& p : pending)
        if (p.key != "egg_reward") again.cancel(p.key);
    // A third object reads the file while "again" still exists, so the cancels must have been
    // saved at once and not in the destructor.
    EXPECT_EQ(keys_of(FileNotifications(clock, dir.path()).pending()), std::vector<std::string>{"egg_reward"});
}

TEST(NotificationsFile, OnesThatCameDueWhileClosedAreReceivedAtTheFirstPoll) {
    test::TempDir dir;
    FakeDevice clock;
    clock.set_unix_seconds(kNow);
    {
        FileNotifications n(clock, dir.path());
        n.schedule("egg_reward", "Master!", "egg", kNow + 360 * 60);
        n.schedule("farm_reward", "Master!", "gold", kNow + 999 * 60);
    }
    // After 400 minutes the egg at 360 is due and the farm one at 999 is not.
    clock.advance_seconds(400 * 60);
    FileNotifications n(clock, dir.path());
    EXPECT_EQ(keys_of(n.pending()), std::vector<std::string>{"farm_reward"});
    EXPECT_EQ(n.poll(), std::vector<std::string>{"egg_reward"});
    // Received is gone from the file too.
    EXPECT_EQ(notifications_from_json(dir.read("notifications.json")).size(), 1u);
}

TEST(NotificationsFile, BrokenFileOrEntriesReadAsNone) {
    // Bad entries are dropped one by one, not the whole list. In the long case "a" and "e" remain:
    // a title of the wrong type is tolerated, but a key that is no string, or a time that is
    // absent, text or as large as 1e300, is not.
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},
        {"not json", 0},
        {"{\"key\":\"farm_reward\"}", 0},
        {"[{\"key\":\"a\",\"at\":5},{\"key\":7,\"at\":5},{\"at\":5},{\"key\":\"b\"},{\"key\":\"c\",\"at\":\"5\"},"
         "{\"key\":\"d\",\"at\":1e300},3,{\"key\":\"e\",\"at\":6,\"title\":1}]",
         2},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(notifications_from_json(text).size(), count) << text;

    test::TempDir dir;
    // Text cut off in the middle counts as an empty list, and the next schedule() replaces it with
    // a valid file.
    dir.write("notifications.json", "[{\"key\":");
    FakeDevice clock;
    FileNotifications n(clock, dir.path());
    EXPECT_TRUE(n.pending().empty());
    // The clock was not set here, so the time is taken relative to whatever it shows.
    n.schedule("farm_reward", "t", "b", clock.unix_seconds() + 10);
    EXPECT_EQ(notifications_from_json(dir.read("notifications.json")).size(), 1u);
}

}  // namespace
}  // namespace zembo
