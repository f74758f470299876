#include "core/save.h"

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
    // File or not: every field in its range (eggs 0 or more, whole tickets and catnip,
    // a stage of 1 or more, ...), then the totals.
    clamp_saved_ranges();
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
