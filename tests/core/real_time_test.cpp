/*
 * Checks the client that asks a time server for the current time and publishes it in global.
 * get_time sends a request and sets timeStatus to 0; a later frame delivers the answer as an async
 * event, which ends in status 1 with realTime set, or in -1 with the last good time kept. The
 * tests queue answers before calling get_time, or use an Http that stays silent and broadcast the
 * event by hand.
 */
#include "core/real_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "core_room_fixture.h"

namespace zembo {
namespace {

using test::CoreRoomTest;
using test::ScopedRoom;

RoomDef time_room(const char* name) {
    RoomDef d;
    d.name = name;
    d.place<real_time>(0, 0);
    return d;
}

// Accepts requests and never answers.
class SilentHttp : public Http {
public:
    int request(const std::string& url) override {
        urls.push_back(url);
        return next_++;
    }
    std::vector<HttpAnswer> poll() override { return {}; }
    std::vector<std::string> urls;

private:
    int next_ = 50;
};

class RealTimeTest : public CoreRoomTest {
protected:
    void SetUp() override {
        CoreRoomTest::SetUp();
        start("CORE_TIME_ROOM");
    }
    // Dereferences without a check, so a real_time must exist in the current room.
    real_time& client() { return *room().first<real_time>(); }

    ScopedRoom room_a_{time_room("CORE_TIME_ROOM")};
    // Places no client of its own, so one found here after a room change has been carried over.
    ScopedRoom room_b_{[] {
        RoomDef d;
        d.name = "CORE_TIME_ROOM_B";
        return d;
    }()};
};

struct AnswerCase {
    const char* what;
    HttpAnswer answer;
    double real_time;  // expected, from a last good time of 5
    double status;
};

TEST_F(RealTimeTest, AnswersAreReadFromTheLastElevenCharacters) {
    // Digits are picked from the last eleven characters and joined. In the first body these are
    // 1700000123}, so the brace falls away. In 91é700000000 they are 1é700000000, giving
    // 1700000000; counting bytes would lose the 1 and leave 700000000, which is before 2020. The
    // body with code 429 yields 429, and ten nines exceed 4102444800, so both are refused.
    const AnswerCase cases[] = {
        {"long body: ten digits and a brace", FakeHttp::ok(200, R"({"status":"OK","timestamp":1700000123})"),
         1700000123, 1},
        {"digits further back are not read", FakeHttp::ok(200, "99999999 x 1734567890}"), 1734567890, 1},
        {"a short body is taken whole", FakeHttp::ok(200, "1700000000"), 1700000000, 1},
        {"exactly eleven characters, the digits joined", FakeHttp::ok(200, "17:00000000"), 1700000000, 1},
        {"a multi-byte character counts as one", FakeHttp::ok(200, "91é700000000"), 1700000000, 1},
        // Only a moment from 2020-01-01 to 2100-01-01, both taken, is a time.
        {"an error code in a 200 body", FakeHttp::ok(200, R"({"code":429})"), 5, -1},
        {"the far future", FakeHttp::ok(200, R"({"timestamp":99999999999})"), 5, -1},
        {"the first plausible second", FakeHttp::ok(200, "1577836800"), 1577836800, 1},
        {"a second before it", FakeHttp::ok(200, "1577836799"), 5, -1},
        {"the last plausible second", FakeHttp::ok(200, "4102444800"), 4102444800, 1},
        {"a second after it", FakeHttp::ok(200, "4102444801"), 5, -1},
        {"zero", FakeHttp::ok(200, "0000000000}"), 5, -1},
        {"404 keeps the last good time", FakeHttp::ok(404, "1700000000}"), 5, -1},
        {"a failed transfer", FakeHttp::error(), 5, -1},
        {"no digit at the end", FakeHttp::ok(200, "1700000000 and no time"), 5, -1},
        {"an empty body", FakeHttp::ok(200, ""), 5, -1},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // 5 lies outside the accepted range, so seeing it afterwards proves that the answer left
        // the time alone. The status is reset so that a 1 can come only from this case.
        global.realTime = 5;
        global.timeStatus = -1;
        fake.http.push_answer(c.answer);
        ASSERT_EQ(get_time(), 1);
        EXPECT_EQ(global.timeStatus, 0);
        frames(1);
        EXPECT_EQ(global.realTime, c.real_time);
        EXPECT_EQ(global.timeStatus, c.status);
    }
}

TEST_F(RealTimeTest, GameStartClearsTheTime) {
    EXPECT_EQ(global.realTime, 0);
    EXPECT_EQ(global.timeStatus, -1);
}

TEST_F(RealTimeTest, TwoCallsInOneFrameSendOneRequest) {
    fake.http.push_answer(FakeHttp::ok(200, "1700000000}"));
    // 1 reports that a request went out, 0 that one is still awaited.
    EXPECT_EQ(get_time(), 1);
    EXPECT_EQ(get_time(), 0);
    EXPECT_EQ(fake.http.requested().size(), 1u);
    frames(1);
    EXPECT_EQ(global.realTime, 1700000000);
    EXPECT_EQ(global.timeStatus, 1);
    EXPECT_EQ(get_time(), 1);
}

TEST_F(RealTimeTest, AFailureAllowsTheNextRequest) {
    fake.http.push_answer(FakeHttp::ok(404, "not found"));
    get_time();
    frames(1);
    ASSERT_EQ(global.timeStatus, -1);
    fake.http.push_answer(FakeHttp::ok(200, "1700000000}"));
    EXPECT_EQ(get_time(), 1);
    frames(1);
    EXPECT_EQ(fake.http.requested().size(), 2u);
    EXPECT_EQ(global.realTime, 1700000000);
    EXPECT_EQ(global.timeStatus, 1);
}

TEST_F(RealTimeTest, AnAnswerForAnotherRequestIsIgnored) {
    SilentHttp silent;  // the test delivers the answers itself
    fake.view.http = &silent;
    get_time();
    AsyncEvent e;
    e.kind = AsyncEvent::Kind::http;
    // An id the client is not waiting for: the request must stay open, so the status remains 0 and
    // a further get_time is refused.
    e.id = client().index + 1;
    e.status = 0;
    e.http_status = 200;
    e.text = "1700000000}";
    rt().broadcast_async(e);
    EXPECT_EQ(global.realTime, 0);
    EXPECT_EQ(global.timeStatus, 0);
    EXPECT_EQ(get_time(), 0);
    e.id = client().index;
    rt().broadcast_async(e);
    EXPECT_EQ(global.realTime, 1700000000);
    EXPECT_EQ(global.timeStatus, 1);
}

TEST_F(RealTimeTest, ARequestWithoutAnswerFailsAfterTenSeconds) {
    SilentHttp silent;
    fake.view.http = &silent;
    ASSERT_EQ(get_time(), 1);
    // Kept now because the late answer further down has to carry this request's id.
    const int sent = client().index;
    // At 30 frames a second the limit is 300 frames: after 299 the request is still open, and the
    // next frame fails it.
    frames(10 * 30 - 1);
    EXPECT_EQ(global.timeStatus, 0);
    EXPECT_EQ(get_time(), 0);
    frames(1);
    EXPECT_EQ(global.timeStatus, -1);

    // The late answer is no longer awaited.
    AsyncEvent late;
    late.kind = AsyncEvent::Kind::http;
    late.id = sent;
    late.status = 0;
    late.http_status = 200;
    late.text = "1700000000}";
    rt().broadcast_async(late);
    EXPECT_EQ(global.realTime, 0);
    EXPECT_EQ(global.timeStatus, -1);

    EXPECT_EQ(get_time(), 1);
    EXPECT_EQ(silent.urls.size(), 2u);
}

TEST_F(RealTimeTest, AnAnswerAfterARoomChangeIsStillHandled) {
    fake.http.push_answer(FakeHttp::ok(200, "1700000000}"));
    get_time();
    rt().room_goto("CORE_TIME_ROOM_B");
    frames(1);
    ASSERT_EQ(room().name(), "CORE_TIME_ROOM_B");
    ASSERT_NE(room().first<real_time>(), nullptr);
    frames(1);
    EXPECT_EQ(global.realTime, 1700000000);
    EXPECT_EQ(global.timeStatus, 1);
}

TEST_F(RealTimeTest, TheRequestCarriesTheSettingsAndKeepsTheKeyInItsPlace) {
    Settings s;
    s.time_url = "http://time.test/";
    s.time_key = "ABC123DEF456";
    set_core_settings(s);
    get_time();
    ASSERT_EQ(fake.http.requested().size(), 1u);
    EXPECT_EQ(fake.http.requested()[0], "http://time.test/?zone=America/Toronto&format=json&key=ABC123DEF456");

    // This address already has a query, so the parameters are joined with an ampersand; the one
    // above had none and got a question mark.
    EXPECT_EQ(time_request_url("https://t.test/get?lang=en", "K1"),
              "https://t.test/get?lang=en&zone=America/Toronto&format=json&key=K1");
    // A key cannot add parameters or break the request.
    EXPECT_EQ(time_request_url("http://t.test/", "A&zone=X #/"),
              "http://t.test/?zone=America/Toronto&format=json&key=A%26zone%3DX%20%23%2F");
}

TEST_F(RealTimeTest, NotificationReceiptsMarkOnlyTheEgg) {
    // The client looks at text for the key and at status for success, so the same event is sent
    // again with one field changed at a time.
    AsyncEvent e;
    e.kind = AsyncEvent::Kind::notification;
    e.text = "farm_reward";
    rt().broadcast_async(e);
    EXPECT_EQ(global.egg_reward_bolean, 0);
    e.text = "egg_reward";
    e.status = -1;  // an error receipt
    rt().broadcast_async(e);
    EXPECT_EQ(global.egg_reward_bolean, 0);
    e.status = 0;
    rt().broadcast_async(e);
    EXPECT_EQ(global.egg_reward_bolean, 1);
}

TEST_F(RealTimeTest, AnEggNotificationDueWhilePlayingReachesTheClient) {
    fake.notifications.schedule("egg_reward", "Master!", "egg", fake.device.unix_seconds() + 60);
    frames(1);
    EXPECT_EQ(global.egg_reward_bolean, 0);
    // The clock has to reach the due time before a frame can deliver the receipt.
    fake.device.advance_seconds(60);
    frames(1);
    EXPECT_EQ(global.egg_reward_bolean, 1);
}

TEST_F(RealTimeTest, ServerTimeNowAddsTheWholeSecondsPlayedSinceTheAnswer) {
    EXPECT_EQ(server_time_now(), 0);  // no time yet: nothing to add to
    // These five seconds pass before the answer and must not be counted.
    fake.device.advance_micros(5'000'000);
    fake.http.push_answer(FakeHttp::ok(200, "1700000000}"));
    get_time();
    frames(1);
    EXPECT_EQ(server_time_now(), 1700000000);
    // 90.7 seconds are cut to 90, giving 1700000090.
    fake.device.advance_micros(90'700'000);
    EXPECT_EQ(server_time_now(), 1700000090);

    // A fresh answer restarts the count.
    fake.http.push_answer(FakeHttp::ok(200, "1700000200}"));
    get_time();
    frames(1);
    // If the earlier 90 seconds were carried over, this would be 1700000290.
    EXPECT_EQ(server_time_now(), 1700000200);
}

}  // namespace
}  // namespace zembo
