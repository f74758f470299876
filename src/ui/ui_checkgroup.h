// The check group: a column of lines, each with a tick mark; one line ticked (single
// choice) or any number (multiple choice, uiMultiSelect 1). It reports in the press.
#pragma once

#include <string>
#include <vector>

#include "ui/ui_defaults.h"

namespace zembo {

class ui_checkgroup : public ui_defaults {
    ZEMBO_KIND(ui_checkgroup, ui_defaults)
public:
    std::vector<std::string> items{"Items Not Set"};
    std::vector<int> itemschecked{0};  // a line without a flag is not ticked
    int itemindex = -1;
    int lineheight = 24;

    void create() override;
    void pointer_pressed(int touch) override;

    int line_count() const { return items.empty() ? 1 : static_cast<int>(items.size()); }
    bool line_ticked(int i) const;

protected:
    void draw_control(Canvas& c) override;
};

}  // namespace zembo
