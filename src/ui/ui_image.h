// The picture control: a ui_button_ani that shows the sprite named in uiSprite
// stretched over its whole box, never looks pressed and does not react to hovering.
// A tap on an image with an owner reports like a button.
#pragma once

#include <string>

#include "ui/ui_button_ani.h"

namespace zembo {

class ui_image : public ui_button_ani {
    ZEMBO_KIND(ui_image, ui_button_ani)
public:
    std::string uiSprite;  // the picture; empty = none

    void create() override;
    void draw(Canvas& c) override;
};

}  // namespace zembo
