// A shot of the window for drawing tests: the room drawn on a software canvas, its
// pixels read back, and the picture kept as prefix-NAME.png when the fixture's
// environment variable names a prefix. `Base` is the fixture that runs the room.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/global.h"
#include "engine/instance.h"
#include "platform/sdl/sdl_canvas.h"

namespace zembo::test {

// Shows one sprite frame where it is put.
class shot_sprite : public Instance {
    ZEMBO_KIND(shot_sprite, Instance)
public:
    void create() override { image_speed = 0; }
};

template <typename Base>
class ShotTest : public Base {
protected:
    explicit ShotTest(const char* keep_env) : keep_env_(keep_env) {}

    void SetUp() override {
        Base::SetUp();
        global.skill_fireball = 1;  // no hint bubble over the picture
        global.review = 0;
        canvas_ = SdlCanvas::software();
        ASSERT_NE(canvas_, nullptr) << SDL_GetError();
    }
    void shoot(const char* name) {
        this->rt().draw(*canvas_);
        canvas_->present();
        if (const char* prefix = std::getenv(keep_env_)) {
            const std::string path = std::string(prefix) + "-" + name + ".png";
            EXPECT_TRUE(canvas_->save_png(path)) << SDL_GetError();
        }
    }
    Colour at(double x, double y) {
        return canvas_->read_pixel(static_cast<int>(x), static_cast<int>(y)).colour();
    }
    // How many of a grid of points inside the box differ from `back`.
    int painted(const Box& b, Colour back) {
        int n = 0;
        for (int i = 1; i < 10; ++i)
            for (int j = 1; j < 10; ++j)
                if (at(b.left + (b.right - b.left) * i / 10, b.top + (b.bottom - b.top) * j / 10) != back) ++n;
        return n;
    }
    std::unique_ptr<SdlCanvas> canvas_;

private:
    const char* keep_env_;
};

}  // namespace zembo::test
