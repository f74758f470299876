// The help screen: its buttons lead where the lobby's do, its paragraphs stay put and
// fit their cards, and the back key goes home without the lobby's quit question.
#include "core/game_guide.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lobby_art.h"
#include "core/lobby_control.h"
#include "core_room_fixture.h"
#include "platform/sdl/sdl_canvas.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_button.h"

namespace zembo {
namespace {

using test::CoreRoomTest;

// Finds the guide's widgets through the live room and works them by touch, so a test covers the
// path from a finger press to the room change.
class GuideTest : public CoreRoomTest {
protected:
    // Some tests call this several times. Each call starts the room anew, so widget pointers taken
    // before it must not be used afterwards.
    void enter_guide() {
        start(kGuideRoomName);
        frames(2);
    }
    // Returns null when no button has the name; if two shared it, the later one in the room's
    // order would win.
    ui_button* button(const std::string& name) {
        ui_button* found = nullptr;
        room().each<ui_button>([&](ui_button& b) {
            if (b.uiControlName == name) found = &b;
        });
        return found;
    }
    // A failed ASSERT leaves just this helper, and the calling test carries on. The box is copied
    // first because the button may be gone once the tap has changed the room.
    void tap(const std::string& name) {
        ui_button* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        const Box box = b->bbox();
        const double x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
        // The touch is held for a frame before it is released, so the button sees a press and then
        // a release. The three frames after it leave time for the room change.
        rt().input().press(0, x, y);
        frames(1);
        rt().input().release(0, x, y);
        frames(3);
    }
    // The labels come in the room's own order, which the fit test relies on to pair them with the
    // buttons.
    std::vector<obj_ui_label*> paragraphs() {
        std::vector<obj_ui_label*> out;
        room().each<obj_ui_label>([&](obj_ui_label& l) { out.push_back(&l); });
        return out;
    }
};

TEST_F(GuideTest, TheBackKeyReturnsToTheLobbyWithoutAQuestion) {
    enter_guide();
    // The lobby's control object is absent here, so the back key has to be handled by the guide
    // itself.
    EXPECT_EQ(room().count<LOBBY_ROOM_CONTROL>(), 0);
    press_back();
    frames(1);
    EXPECT_EQ(room().name(), kLobbyRoomName);
    EXPECT_TRUE(fake.dialogs.asked().empty());
    EXPECT_FALSE(fake.device.game_ended());
}

TEST_F(GuideTest, EachButtonLeadsWhereTheLobbysDoes) {
    struct Case {
        const char* button;
        const char* room;
        bool sound;
    };
    // The dungeon and item buttons change rooms without the click sound; the other six play it
    // once.
    const Case cases[] = {
        {"gamestart", "STAGE", true},        {"dungeon", "DUNGEON_LOBBY", false}, {"upgrade", "UPGRADE_ROOM", true},
        {"skill", "SKILL_ROOM", true},       {"item", "ITEM_ROOM", false},        {"race", "RACE_ROOM", true},
        {"farm", "FARM_ROOM", true},         {"shop", "PREMIUM_SHOP", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        enter_guide();
        // Forgets sounds played while entering, so the count below belongs to the tap.
        audio.clear_calls();
        tap(c.button);
        EXPECT_EQ(room().name(), c.room);
        int clicks = 0;
        // Counts by name, so a sound the new room starts does not disturb the result.
        for (const std::string& s : audio.played()) clicks += s == "sound_button";
        EXPECT_EQ(clicks, c.sound ? 1 : 0);
    }
}

TEST_F(GuideTest, CaptionsFollowTheLanguageAndIconsMatchTheLobby) {
    struct Case {
        const char* button;
        const char* ko;
        const char* other;
        int font_ko;
        double scale;
    };
    const Case cases[] = {
        {"gamestart", "전투", "GO", 2, 3},   {"dungeon", "던전", "Leader", 2, 1},
        {"upgrade", "업그레이드", "UPGRADE", 1, 1}, {"skill", "스 킬", "SKILL", 1, 3},
        {"item", "젬보의유물", "Artifact", 1, 3},   {"race", "레이스", "RACE", 1, 3},
        {"farm", "몬스터농장", "FARM", 1, 3},       {"shop", "상 점", "SHOP", 1, 3},
    };
    // French stands for a language without captions of its own: it must get the same captions and
    // font 10 as any language other than Korean.
    for (const char* lang : {"ko", "fr"}) {
        global.language = lang;
        enter_guide();
        EXPECT_EQ(room().count<ui_button>(), 8);
        const bool ko = std::string(lang) == "ko";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(lang) + " " + c.button);
            ui_button* b = button(c.button);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->uiTextValue, ko ? c.ko : c.other);
            EXPECT_EQ(b->uiFont, ko ? c.font_ko : 10);
            EXPECT_EQ(b->uiButtonSprite, lobby_icon(c.button));
            EXPECT_EQ(b->uiSpriteScale, c.scale);
            EXPECT_EQ(b->uiAlign, 1);
            EXPECT_EQ(b->uiAlignV, 2);
            // All eight buttons report to the same kind, guide_router, which has to tell them
            // apart.
            EXPECT_EQ(b->uiEventObject.kind, &guide_router::kind_info());
        }
    }
}

TEST_F(GuideTest, TheParagraphsStayTheSameInEveryLanguage) {
    std::vector<std::string> first;
    for (const char* lang : {"en", "ko"}) {
        global.language = lang;
        enter_guide();
        std::vector<std::string> texts;
        for (obj_ui_label* l : paragraphs()) {
            texts.push_back(l->uiTextValue);
            // Searching backwards from position 0 can match at the very start alone, so a result
            // of 0 means the text begins with the line break sign.
            EXPECT_EQ(l->uiTextValue.rfind("#", 0), 0u) << "an empty first line";
            EXPECT_EQ(l->uiFont, 1);
            EXPECT_EQ(l->uiTextColor, colour::white);
            EXPECT_EQ(l->uiDrawOutlines, 2);
            EXPECT_EQ(l->uiDrawShadows, 3);
            EXPECT_EQ(l->uiAlign, 0);
            EXPECT_EQ(l->depth, 10000);
        }
        ASSERT_EQ(texts.size(), 8u);
        // The English pass fills the list and the Korean pass is compared with it. The size check
        // above guarantees that the list is no longer empty by then.
        if (first.empty()) {
            first = texts;
        } else {
            EXPECT_EQ(texts, first);
        }
    }
    // They never fade.
    frames(600);
    ASSERT_EQ(paragraphs().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(paragraphs()[i]->uiTextValue, first[i]);
        EXPECT_EQ(paragraphs()[i]->alp, 1);
    }
}

TEST_F(GuideTest, EveryParagraphFitsBesideItsButton) {
    enter_guide();
    // Measures text without a window. Font 1 must be set before measuring and must match the
    // labels' uiFont, or the widths and heights would describe other text.
    NullCanvas measure;
    measure.set_font(1);
    const double sample = measure.string_height("XgpT");
    std::vector<ui_button*> buttons;
    room().each<ui_button>([&](ui_button& b) { buttons.push_back(&b); });
    const auto texts = paragraphs();
    ASSERT_EQ(texts.size(), buttons.size());
    // Paragraph i is taken to belong to button i, so both must be created in the same order. The
    // screen has two columns that meet at x 640.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const obj_ui_label& l = *texts[i];
        const ui_button& b = *buttons[i];
        SCOPED_TRACE(b.uiControlName);
        for (const std::string& line : measure.wrap_text(l.uiTextValue, 0))
            EXPECT_LE(measure.string_width(line), kGuideTextWidth) << line;
        // Beside its own button, and within the button's row.
        EXPECT_GT(l.x, b.bbox().right);
        // A box of no height centres the sample line on the label's y; the block hangs from there.
        const double top = l.y - sample / 2, bottom = top + measure.string_height(l.uiTextValue);
        EXPECT_GE(top, b.bbox().top - 12);
        EXPECT_LE(bottom, b.bbox().bottom + 12);
        // Nothing of the other column underneath.
        EXPECT_LE(l.x + kGuideTextWidth, b.x < 640 ? 640 : 1280);
    }
}

// ZEMBO_GUIDE_SHOT=file.png draws the screen for a look.
TEST_F(GuideTest, DrawsOnARealCanvas) {
    global.language = "ko";
    enter_guide();
    auto canvas = SdlCanvas::software();
    // A machine without a software canvas skips the test instead of failing it.
    if (!canvas) GTEST_SKIP() << "no software canvas";
    rt().draw(*canvas);
    canvas->present();
    // Without the variable the test just proves that the screen can be drawn; with it, saving the
    // picture must succeed too.
    if (const char* path = std::getenv("ZEMBO_GUIDE_SHOT")) {
        EXPECT_TRUE(canvas->save_png(path));
    }
}

}  // namespace
}  // namespace zembo
