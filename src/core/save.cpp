#include "core/save.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <utility>

#include "core/global.h"
#include "platform/ini.h"
#include "platform/services.h"

namespace zembo {

namespace {

std::function<void()>& pre_save_hook() {
    static std::function<void()> hook;
    return hook;
}

// Set when the launch's load found the save unreadable; stops every save of the run.
std::string& unreadable_reason() {
    static std::string reason;
    return reason;
}

// The keys as strings once, so a save builds none.
const std::vector<std::string>& saved_keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const GlobalField& f : global_saved_fields()) k.emplace_back(f.key);
        return k;
    }();
    return keys;
}

// Values a hand-edited or damaged file may hold that the game cannot work with.
void normalise_loaded() {
    if (global.egg < 0) global.egg = 0;
    // Rounds halves to even, as the engine does.
    global.ticket = std::nearbyint(global.ticket);
    global.catnip = std::nearbyint(global.catnip);

    // Monster strength and the upgrade prices grow from level 1.
    global.stickman_attack_level = std::max(global.stickman_attack_level, 1.0);
    global.stickman_health_level = std::max(global.stickman_health_level, 1.0);
    global.stickman_lucky_level = std::max(global.stickman_lucky_level, 1.0);

    // A picture number outside the pet picture table falls back to its default.
    const Global defaults{};
    for (int i = 0; i < 3; ++i)
        if (!pet_sprite_valid(global.pet_image[i])) global.pet_image[i] = defaults.pet_image[i];
}

}  // namespace

void scr_save_fields(IniFile& ini) {
    const auto& keys = saved_keys();
    const auto fields = global_saved_fields();
    ini.open(kSaveFileName);
    for (std::size_t i = 0; i < fields.size(); ++i)
        ini.write_real(kSaveSection, keys[i], fields[i].number(global));
    ini.close();
}

FileStatus load_save(IniFile& ini) {
    FileStatus status = FileStatus::missing;
    unreadable_reason().clear();
    if (ini.exists(kSaveFileName)) {
        status = ini.open(kSaveFileName);
        if (status == FileStatus::read) {
            const auto& keys = saved_keys();
            const auto fields = global_saved_fields();
            for (std::size_t i = 0; i < fields.size(); ++i) {
                double& field = fields[i].number(global);
                const double v = ini.read_real(kSaveSection, keys[i], field);
                if (std::isfinite(v)) field = v;  // anything else counts as missing
            }
        } else if (status == FileStatus::unreadable) {
            unreadable_reason() = ini.unreadable_reason();
            if (unreadable_reason().empty()) unreadable_reason() = "cannot be read";
        }
        ini.close();
    }
    normalise_loaded();
    TOTAL_ITEM();
    TOTAL_SKILL();
    return status;
}

const std::string& save_unreadable_reason() { return unreadable_reason(); }

void set_pre_save_hook(std::function<void()> hook) { pre_save_hook() = std::move(hook); }

void scr_save() {
    if (pre_save_hook()) pre_save_hook()();
    if (!unreadable_reason().empty()) return;
    if (IniFile* ini = services().ini) scr_save_fields(*ini);
}

}  // namespace zembo
