// The open dialog as the window draws it over the game: a panel with its text, a field
// for typed answers and one or two buttons. Kept apart from the window so its layout can
// be checked headless like any room's.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "platform/dialogs.h"

namespace zembo {

struct DialogOverlay {
    struct Button {
        double x1, y1, x2, y2;
        int action;  // 0 ok, 1 yes, 2 no, 3 cancel
    };
    std::vector<Button> buttons;
    std::string typed;
    int shown_id = 0;

    void draw(Canvas& c, const OpenDialog& d, bool ko);
    // The action of the button under the point: 0 ok, 1 yes, 2 no, 3 cancel; -1 none.
    int press(double x, double y) const;
    void apply(PendingDialogs& dialogs, const OpenDialog& d, int action);
};

}  // namespace zembo
