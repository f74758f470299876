#include "ui/ui_image.h"

namespace zembo {

void ui_image::create() {
    ui_button_ani::create();
    uiSprite = uiButtonSprite;
    uiHoverMode = 0;
    uiSpriteScale = 0;
    uiDrawBackColor = 0;
    set_size(64, 64);
}

void ui_image::draw(Canvas& c) {
    drawpress = 0;
    uiButtonSprite = uiSprite;
    ui_button_ani::draw(c);
}

}  // namespace zembo
