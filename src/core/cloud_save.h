// Buttons for trying the cloud string storage out: one stores a sample text (and
// keeps a copy in the data folder), one stores a short marker text and says whether
// that worked, one synchronises and reports each step of the answer in message boxes.
// None of them touches the game's own save. Each acts on a touch released over it.
#pragma once

#include <string_view>

#include "engine/instance.h"

namespace zembo {

// Texts and local files of the buttons (the files go to the data folder).
namespace cloud_test {
constexpr std::string_view kSampleText = "This is a sample text to store in the cloud.";
constexpr std::string_view kSampleDescription = "sample text";
constexpr std::string_view kSampleFile = "sample.txt";
constexpr std::string_view kSaveText = "save.ini";
constexpr std::string_view kSaveDescription = "cloud_save";
constexpr std::string_view kReceivedFile = "sinc_received.txt";
}  // namespace cloud_test

// Stores the sample text in the cloud (the answer is not awaited) and writes it to
// "sample.txt" in the data folder: the send button's press and the lobby's "save".
void send_sample_to_cloud();

class obj_send_to_cloud : public Instance {
    ZEMBO_KIND(obj_send_to_cloud, Instance)
public:
    void create() override;
    void pointer_released(int touch) override;
};

class OBJ_CLOUD_SAVE : public Instance {
    ZEMBO_KIND(OBJ_CLOUD_SAVE, Instance)
public:
    int save_check = -1;  // request id of the last store

    void create() override;
    void pointer_released(int touch) override;
    void async(const AsyncEvent& e) override;
    void draw(Canvas& c) override { draw_self(c); }
};

class obj_sync_with_cloud : public Instance {
    ZEMBO_KIND(obj_sync_with_cloud, Instance)
public:
    int cloud_check = -1;  // request id of the last synchronisation

    void create() override;
    void pointer_released(int touch) override;
    void async(const AsyncEvent& e) override;
};

}  // namespace zembo
