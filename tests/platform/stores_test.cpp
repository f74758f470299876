// The desktop stand-ins that keep a phone service in a file: game services, analytics and
// cloud strings.
#include <gtest/gtest.h>

#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/game_services.h"
#include "platform/json.h"
#include "platform/temp_dir.h"

#include <sys/stat.h>

namespace zembo {
namespace {

TEST(GameServicesFile, KeepsAchievementsOnceAndTheLastScore) {
    test::TempDir dir;
    {
        // This instance ends with its block, so the one opened further down knows only what the
        // file holds.
        FileGameServices gs(dir.path());
        EXPECT_TRUE(gs.available());
        EXPECT_TRUE(gs.signed_in());
        gs.post_achievement("achievement_stage_clear_1");
        gs.post_achievement("achievement_destroyer_1");
        // A repeated achievement is ignored and keeps its first place, so the list stays in the
        // order of first posting.
        gs.post_achievement("achievement_stage_clear_1");
        gs.post_score("leaderboard_slayer", 120);
        gs.post_score("leaderboard_wave", 3.5);
        gs.post_score("leaderboard_slayer", 98);  // the last one counts, even when lower
    }
    EXPECT_EQ(dir.read("game_services.json"),
              "{\"achievements\":[\"achievement_stage_clear_1\",\"achievement_destroyer_1\"],"
              "\"scores\":{\"leaderboard_slayer\":98,\"leaderboard_wave\":3.5}}\n");
    // Writes go through a second file that is renamed into place, so this also shows that no such
    // file is left behind.
    EXPECT_EQ(dir.entries(), std::set<std::string>{"game_services.json"});

    FileGameServices again(dir.path());
    // The new achievement is added after the two read from the file and does not replace them.
    again.post_achievement("achievement_destroyer_2");
    EXPECT_EQ(again.record().achievements,
              (std::vector<std::string>{"achievement_stage_clear_1", "achievement_destroyer_1",
                                        "achievement_destroyer_2"}));
    ASSERT_NE(again.record().score("leaderboard_slayer"), nullptr);
    EXPECT_EQ(*again.record().score("leaderboard_slayer"), 98);
    again.show_leaderboards();
    EXPECT_EQ(again.leaderboards_shown(), 1);
}

TEST(GameServicesFile, ScoresPostedTogetherLandInOneFileAndUnchangedOnesRewriteNothing) {
    test::TempDir dir;
    FileGameServices gs(dir.path());
    const std::vector<std::pair<std::string, double>> scores{{"leaderboard_slayer", 0}, {"leaderboard_wave", 2}};
    // Zero is a score like any other: it is written to the file and not treated as missing.
    gs.post_scores(scores);
    const std::string text = "{\"achievements\":[],\"scores\":{\"leaderboard_slayer\":0,\"leaderboard_wave\":2}}\n";
    EXPECT_EQ(dir.read("game_services.json"), text);
    // Each write renames a new file into place; the same scores again leave the file alone.
    const auto inode = [&] {
        // An inode number identifies the file itself and not its name, so it changes when a rename
        // puts another file in its place. 0 stands for a file that could not be found.
        struct stat st {};
        return ::stat(dir.file("game_services.json").c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto before = inode();
    gs.post_scores(scores);
    gs.post_score("leaderboard_wave", 2);
    EXPECT_EQ(inode(), before);
    gs.post_score("leaderboard_wave", 3);
    // The old file still exists while the new one is written, so the two cannot share an inode
    // number.
    EXPECT_NE(inode(), before);
    EXPECT_EQ(*gs.record().score("leaderboard_wave"), 3);
}

TEST(GameServicesFile, BrokenFileStartsAfresh) {
    struct Case {
        const char* text;
        std::size_t achievements, scores;
    };
    // Whatever has the wrong type is dropped and the rest is kept. In the last row the number 1
    // and the string "7" go, while "ok" and the 7 under b stay, which leaves one of each.
    const Case cases[] = {
        {"", 0, 0},
        {"[1,2]", 0, 0},
        {"{\"achievements\":\"x\",\"scores\":[1]}", 0, 0},
        {"{\"achievements\":[", 0, 0},
        {"{\"achievements\":[1,\"ok\"],\"scores\":{\"a\":\"7\",\"b\":7}}", 1, 1},
    };
    for (const auto& c : cases) {
        auto r = GameServicesRecord::from_json(c.text);
        EXPECT_EQ(r.achievements.size(), c.achievements) << c.text;
        EXPECT_EQ(r.scores.size(), c.scores) << c.text;
    }
    test::TempDir dir;
    dir.write("game_services.json", "garbage");
    FileGameServices gs(dir.path());
    // The unreadable file counts as an empty record, and this first post replaces it with a valid
    // one.
    gs.post_score("leaderboard_combo", 7);
    EXPECT_EQ(GameServicesRecord::from_json(dir.read("game_services.json")).scores.size(), 1u);
}

TEST(GameServicesFake, RecordsPostsAndLogsCalls) {
    FakeGameServices gs;
    gs.set_available(false);
    gs.set_signed_in(false);
    EXPECT_FALSE(gs.available());
    // Signing in works on the fake even while it is set to be unavailable; the two flags are
    // independent.
    gs.sign_in();
    EXPECT_TRUE(gs.signed_in());
    gs.post_achievement("a1");
    gs.post_score("slayer", 12);
    gs.show_achievements();
    EXPECT_EQ(gs.log(), (std::vector<std::string>{"sign_in", "achievement a1", "score slayer 12", "show_achievements"}));
    EXPECT_TRUE(gs.record().has_achievement("a1"));
}

TEST(AnalyticsFile, OneEventNameALineAcrossLaunches) {
    test::TempDir dir;
    // This temporary is gone at the end of the statement, so the next instance acts as a second
    // launch and has to append to the log. Nothing in the test creates the data folder beforehand.
    FileAnalytics(dir.file("data")).post("GAME_LOBBY");
    FileAnalytics a(dir.file("data"));
    a.post("STAGE");
    // A line break inside a name would split one event over two lines, so \n and \r each become a
    // space: the name is logged as "bad name " with a trailing space.
    a.post("bad\nname\r");
    a.post("FARM_ROOM");
    EXPECT_EQ(dir.read("data/analytics.log"), "GAME_LOBBY\nSTAGE\nbad name \nFARM_ROOM\n");
}

TEST(CloudFile, StoreThenSynchroniseAnswersAtTheNextPoll) {
    test::TempDir dir;
    FileCloud cloud(dir.path());
    // Synchronising before anything is stored is not an error; it answers kCloudSynced with an
    // empty text.
    int sync_empty = cloud.synchronise();
    int put = cloud.put("This is a sample text to store in the cloud.", "sample text");
    int sync = cloud.synchronise();

    // Answers wait for poll and come in the order of the calls, each with the id its call
    // returned. Polling empties the queue, so a second poll finds nothing.
    auto answers = cloud.poll();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].id, sync_empty);
    EXPECT_EQ(answers[0].status, kCloudSynced);
    EXPECT_EQ(answers[0].text, "");
    EXPECT_EQ(answers[1].id, put);
    EXPECT_EQ(answers[1].status, kCloudStored);
    EXPECT_EQ(answers[2].id, sync);
    EXPECT_EQ(answers[2].text, "This is a sample text to store in the cloud.");
    EXPECT_TRUE(cloud.poll().empty());

    auto doc = parse_json(dir.read("cloud.json"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->find("description")->text, "sample text");

    // A new instance has only cloud.json to go by, so this shows that the text outlives the object
    // that stored it.
    FileCloud later(dir.path());
    later.synchronise();
    EXPECT_EQ(later.poll().at(0).text, "This is a sample text to store in the cloud.");
}

TEST(CloudFile, UnwritableStoreAnswersUnavailable) {
    test::TempDir dir;
    // A plain file stands where the folder should be. Nothing can be created below it, even by a
    // user whom permission bits would not stop.
    dir.write("not-a-folder", "x");
    FileCloud cloud(dir.file("not-a-folder"));
    cloud.put("save.ini", "cloud_save");
    EXPECT_EQ(cloud.poll().at(0).status, kCloudUnavailable);
}

TEST(CloudFake, WorksInMemoryUnlessAnswersAreQueued) {
    FakeCloud cloud;
    cloud.put("save.ini", "cloud_save");
    cloud.synchronise();
    // A queued answer replaces the result of the next call only. Its id of 0 is not what comes
    // back: the answer carries the id of the put that used it.
    cloud.push_answer(CloudAnswer{0, kCloudUnavailable, {}});
    int failed = cloud.put("other", "sample text");
    cloud.synchronise();
    auto answers = cloud.poll();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].status, kCloudStored);
    EXPECT_EQ(answers[1].text, "save.ini");
    EXPECT_EQ(answers[2].id, failed);
    EXPECT_EQ(answers[2].status, kCloudUnavailable);
    EXPECT_EQ(answers[3].text, "save.ini") << "a refused store changes nothing";
    // The refused put is logged as well, and each put entry names the description before the text.
    EXPECT_EQ(cloud.log(), (std::vector<std::string>{"put cloud_save save.ini", "synchronise", "put sample text other",
                                                     "synchronise"}));
}

}  // namespace
}  // namespace zembo
