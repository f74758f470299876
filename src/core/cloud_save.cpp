/*
 * Draws the one three-sign button picture and turns a touch released over a button into a request
 * to the cloud strings. A store or synchronise call returns an id at once, and the answer comes
 * later as an async event. The save and synchronise buttons keep that id to tell their own answer
 * from others, while the sample sender drops it. Without services or a cloud no request is made
 * and the kept ids stay as they were.
 */
#include "core/cloud_save.h"

#include <string>

#include "core/core_settings.h"
#include "engine/sprite.h"
#include "platform/files.h"
#include "platform/services.h"

namespace zembo {

namespace {

// A cloud with a sign on it: frame 0 an arrow up (send), 1 a disk (save), 2 two
// turning arrows (synchronise).
void draw_cloud_button(Canvas& c, int frame, double w, double h) {
    const Colour edge = make_colour_rgb(70, 110, 170);
    const Colour fill = make_colour_rgb(236, 244, 255);
    auto puffs = [&](double grow) {
        c.circle(w * 0.30, h * 0.58, h * 0.26 + grow, false);
        c.circle(w * 0.50, h * 0.42, h * 0.32 + grow, false);
        c.circle(w * 0.70, h * 0.58, h * 0.24 + grow, false);
        c.round_rect(w * 0.14 - grow, h * 0.52 - grow, w * 0.86 + grow, h * 0.86 + grow, h * 0.16, false);
    };
    c.set_colour(edge);
    // The grown shape goes first: the pass at its own size then covers all but a rim 3 wide. In
    // the other order the edge colour would hide the fill.
    puffs(3);
    c.set_colour(fill);
    puffs(0);
    const Colour ink = make_colour_rgb(40, 80, 150);
    c.set_colour(ink);
    // At 128 by 80 this gives cx 64, cy 48 and s 14.4, so the arrow's shaft ends at 62.4.
    const double cx = w * 0.5, cy = h * 0.6, s = h * 0.18;
    switch (frame) {
        case 0:
            c.triangle(cx - s, cy, cx + s, cy, cx, cy - s * 1.2, false);
            c.rectangle(cx - s * 0.4, cy, cx + s * 0.4, cy + s, false);
            break;
        case 1:
            c.rectangle(cx - s, cy - s, cx + s, cy + s, false);
            // Back to the fill colour, so the next two rectangles look cut out of the ink square.
            c.set_colour(fill);
            c.rectangle(cx - s * 0.6, cy - s, cx + s * 0.5, cy - s * 0.3, false);
            c.rectangle(cx - s * 0.6, cy + s * 0.1, cx + s * 0.6, cy + s * 0.8, false);
            break;
        default:
            c.circle(cx, cy, s, true);
            c.triangle(cx + s - 5, cy - 2, cx + s + 5, cy - 2, cx + s, cy + 5, false);
            c.triangle(cx - s - 5, cy + 2, cx - s + 5, cy + 2, cx - s, cy - 5, false);
            break;
    }
}

// A frame added here needs its own case in draw_cloud_button(), or it shows the turning arrows of
// the default.
const SpriteEntry s_cloud_button{Sprite{"spr_cloud_button", 128, 80, 0, 0, 3, {}, draw_cloud_button}};

void message(std::string_view text) {
    if (Services* s = current_services(); s && s->dialogs) s->dialogs->show_message(std::string(text));
}

// Replaces a local file of the buttons in the data folder; no folder set, no file.
void write_local(std::string_view name, std::string_view text) {
    const std::string& dir = core_settings().data_dir;
    if (dir.empty()) return;
    write_file_atomic(dir, name, text);
}

// Null both without services and without a cloud among them, so callers test this one pointer.
CloudStrings* cloud() {
    Services* s = current_services();
    return s ? s->cloud : nullptr;
}

void use_sprite(Instance& i, int frame) {
    i.set_sprite("spr_cloud_button");
    i.image_index = frame;
    // Holds the chosen sign still; the frames are three different buttons, not an animation.
    i.image_speed = 0;
}

}  // namespace

// ---- obj_send_to_cloud --------------------------------------------------------------

void obj_send_to_cloud::create() { use_sprite(*this, 0); }

void send_sample_to_cloud() {
    using namespace cloud_test;
    if (CloudStrings* c = cloud()) c->put(std::string(kSampleText), std::string(kSampleDescription));
    // Written whatever the cloud answers: the answer is never looked at.
    write_local(kSampleFile, kSampleText);
}

void obj_send_to_cloud::pointer_released(int) { send_sample_to_cloud(); }

// ---- OBJ_CLOUD_SAVE -----------------------------------------------------------------

void OBJ_CLOUD_SAVE::create() { use_sprite(*this, 1); }

void OBJ_CLOUD_SAVE::pointer_released(int) {
    using namespace cloud_test;
    // A second tap replaces the id, so the answer to the earlier store is then ignored.
    if (CloudStrings* c = cloud()) save_check = c->put(std::string(kSaveText), std::string(kSaveDescription));
}

void OBJ_CLOUD_SAVE::async(const AsyncEvent& e) {
    if (e.kind != AsyncEvent::Kind::cloud || e.id != save_check) return;
    if (e.status < 0) message("Cloud Services not available. Please check connectivity.");
    else if (e.status == kCloudStored) message("save success");
}

// ---- obj_sync_with_cloud --------------------------------------------------------------

void obj_sync_with_cloud::create() { use_sprite(*this, 2); }

void obj_sync_with_cloud::pointer_released(int) {
    if (CloudStrings* c = cloud()) cloud_check = c->synchronise();
}

void obj_sync_with_cloud::async(const AsyncEvent& e) {
    if (e.kind != AsyncEvent::Kind::cloud) return;
    message("cloud event generated");
    // A foreign id is reported here, not passed over as in OBJ_CLOUD_SAVE: two messages, then out.
    // An own answer shows three when the status is negative and five when it is kCloudSynced.
    if (e.id != cloud_check) {
        message("cloud event received, but don't recognized id from code");
        return;
    }
    message("cloud event received, recognized id from code");
    if (e.status < 0) {
        message("Cloud Services not available. Please check connectivity. Status < 0");
        return;
    }
    message("cloud event received, status >= 0");
    if (e.status == kCloudSynced) {
        message("cloud event received, status = 0");
        write_local(cloud_test::kReceivedFile, e.text);
        message("received from cloud: " + e.text);
    }
}

}  // namespace zembo
