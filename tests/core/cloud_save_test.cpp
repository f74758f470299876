// The cloud test buttons against the fake cloud: what they store, the message boxes
// each answer shows, and the local files they leave in the data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cloud_save.h"
#include "core/core_settings.h"
#include "platform/temp_dir.h"
#include "support/room_fixture.h"

namespace zembo {
namespace {

// Each test gets its own data folder and fake device, so a file or a log entry found in it can
// only come from that test's own presses.
class CloudButtons : public ::testing::Test {
protected:
    void SetUp() override {
        // The core settings are shared by the whole process; this copy lets TearDown put them back
        // for the tests that follow.
        saved_ = core_settings();
        Settings s = saved_;
        s.data_dir = dir.path();
        // Comes before the room starts, so that nothing in it can run with another data folder.
        set_core_settings(s);
        f.start();
    }
    void TearDown() override { set_core_settings(saved_); }

    void tap(Instance* i) {
        // Presses the middle of the instance's box, so the tests hold whatever the size or origin
        // of the button's sprite.
        const Box b = i->bbox();
        f.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    // The message boxes shown so far.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& d : f.fake.dialogs.asked())
            if (d.kind == DialogKind::message) out.push_back(d.text);
        return out;
    }
    bool has_file(const std::string& name) const { return dir.entries().count(name) == 1; }

    test::TempDir dir;
    RoomFixture f;

private:
    Settings saved_;
};

TEST_F(CloudButtons, SendStoresTheSampleAndWritesItLocally) {
    auto* send = f.room().create<obj_send_to_cloud>(100, 100);
    tap(send);
    // Compares the whole log, so a second request would fail the test as well.
    EXPECT_EQ(f.fake.cloud.log(),
              (std::vector<std::string>{"put sample text This is a sample text to store in the cloud."}));
    EXPECT_EQ(dir.read("sample.txt"), "This is a sample text to store in the cloud.");
    // Gives the answer time to arrive; without these frames the empty list below would prove
    // nothing.
    f.frames(2);
    EXPECT_TRUE(messages().empty()) << "it never looks at the answer";
}

TEST_F(CloudButtons, SendWritesTheFileEvenWhenTheCloudIsAway) {
    f.fake.cloud.push_answer(CloudAnswer{0, kCloudUnavailable, ""});
    auto* send = f.room().create<obj_send_to_cloud>(100, 100);
    tap(send);
    // No frame has run since the tap, so the file is written on the press itself and cannot depend
    // on the answer.
    EXPECT_EQ(dir.read("sample.txt"), "This is a sample text to store in the cloud.");
}

struct SaveCase {
    int status;
    // An empty list means that the status must pass without a box.
    std::vector<std::string> expect;
};

class CloudSaveAnswers : public CloudButtons, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(CloudSaveAnswers, StoreAnswerIsReportedByItsStatus) {
    f.fake.cloud.push_answer(CloudAnswer{0, GetParam().status, ""});
    auto* save = f.room().create<OBJ_CLOUD_SAVE>(100, 100);
    tap(save);
    f.frames(1);
    EXPECT_EQ(f.fake.cloud.log(), (std::vector<std::string>{"put cloud_save save.ini"}));
    // The field is -1 until the button has made a request, so a value above 0 shows that it kept
    // the id of this one.
    EXPECT_GT(save->save_check, 0);
    EXPECT_EQ(messages(), GetParam().expect);
}

// Negative statuses share one text, while 0 and 2 stay silent: only the stored status counts as a
// success.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudSaveAnswers,
    ::testing::Values(SaveCase{kCloudStored, {"save success"}},
                      SaveCase{-1, {"Cloud Services not available. Please check connectivity."}},
                      SaveCase{-7, {"Cloud Services not available. Please check connectivity."}},
                      SaveCase{0, {}}, SaveCase{2, {}}));

TEST_F(CloudButtons, SaveIgnoresAnswersToOtherRequests) {
    auto* save = f.room().create<OBJ_CLOUD_SAVE>(100, 100);
    auto* send = f.room().create<obj_send_to_cloud>(400, 100);
    tap(send);
    f.frames(1);
    EXPECT_TRUE(messages().empty());
    // The other button's answer reached the room, but this one was never pressed and so has no id
    // to match.
    EXPECT_EQ(save->save_check, -1);
}

// The boxes trace the handler's path: event, id, sign of the status, status 0, then the text that
// arrived. The tests below leave this path at different points, and their shorter lists show
// where.
TEST_F(CloudButtons, SyncReportsEveryStepAndKeepsWhatArrived) {
    f.fake.cloud.push_answer(CloudAnswer{0, kCloudSynced, "gold=120"});
    auto* sync = f.room().create<obj_sync_with_cloud>(100, 100);
    tap(sync);
    f.frames(1);
    EXPECT_EQ(f.fake.cloud.log(), (std::vector<std::string>{"synchronise"}));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "cloud event generated",
                              "cloud event received, recognized id from code",
                              "cloud event received, status >= 0",
                              "cloud event received, status = 0",
                              "received from cloud: gold=120",
                          }));
    EXPECT_EQ(dir.read("sinc_received.txt"), "gold=120");
}

// Status 2 passes the sign check but not the check for 0, so its text is neither shown nor
// written.
TEST_F(CloudButtons, SyncWithAnotherStatusWritesNothing) {
    f.fake.cloud.push_answer(CloudAnswer{0, 2, "ignored"});
    auto* sync = f.room().create<obj_sync_with_cloud>(100, 100);
    tap(sync);
    f.frames(1);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "cloud event generated",
                              "cloud event received, recognized id from code",
                              "cloud event received, status >= 0",
                          }));
    EXPECT_FALSE(has_file("sinc_received.txt"));
}

// The id is checked before the status, so the recognised box still comes ahead of the failure
// text.
TEST_F(CloudButtons, SyncWithTheCloudAway) {
    f.fake.cloud.push_answer(CloudAnswer{0, kCloudUnavailable, ""});
    auto* sync = f.room().create<obj_sync_with_cloud>(100, 100);
    tap(sync);
    f.frames(1);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "cloud event generated",
                              "cloud event received, recognized id from code",
                              "Cloud Services not available. Please check connectivity. Status < 0",
                          }));
    EXPECT_FALSE(has_file("sinc_received.txt"));
}

// An answer goes to every button in the room, and each compares the id with its own. The sync
// button's boxes come first here, then the save button's. No answer is queued, so the fake replies
// with its own successful one.
TEST_F(CloudButtons, SyncHearsTheSaveButtonsAnswerAsForeign) {
    auto* sync = f.room().create<obj_sync_with_cloud>(100, 100);
    auto* save = f.room().create<OBJ_CLOUD_SAVE>(400, 100);
    tap(save);
    f.frames(1);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "cloud event generated",
                              "cloud event received, but don't recognized id from code",
                              "save success",
                          }));
    EXPECT_EQ(sync->cloud_check, -1);
}

TEST_F(CloudButtons, ANewPressMakesTheEarlierRequestForeign) {
    auto* sync = f.room().create<obj_sync_with_cloud>(100, 100);
    // Two releases before any answer is delivered: only the second is recognised.
    sync->pointer_released(0);
    sync->pointer_released(0);
    // The second release overwrote the id of the first, and the button remembers only one.
    EXPECT_EQ(sync->cloud_check, 2);
    f.frames(1);
    const auto m = messages();
    // Two boxes for the foreign answer and five for the recognised one. The size has to be
    // asserted before m[1] and m[3] are read, and the second answer's boxes start at m[2].
    ASSERT_EQ(m.size(), 7u);
    EXPECT_EQ(m[1], "cloud event received, but don't recognized id from code");
    EXPECT_EQ(m[3], "cloud event received, recognized id from code");
}

TEST_F(CloudButtons, NoDataFolderNoLocalFile) {
    // Starts from the settings SetUp made and empties only the folder, after the room is running;
    // TearDown still restores the original ones.
    Settings s = core_settings();
    s.data_dir.clear();
    set_core_settings(s);
    auto* send = f.room().create<obj_send_to_cloud>(100, 100);
    tap(send);
    // The cloud request does not depend on the local copy and is still sent.
    EXPECT_EQ(f.fake.cloud.log().size(), 1u);
    EXPECT_TRUE(dir.entries().empty());
}

}  // namespace
}  // namespace zembo
