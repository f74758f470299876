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
    // A picture is a board the texts placed on it lie on (a result panel, a plate).
    if (c.text_log() != nullptr && !uiSprite.empty()) {
        const Box b = text_box();
        c.text_panel(b.left, b.top, b.right, b.bottom, kind_name());
    }
}

}  // namespace zembo
