// What the character earned while the app was closed: the time, the field
// and its difficulty, gold and experience, equipment pieces by grade and up
// to three materials, from the last offline hunting result the game server
// sent (40 bytes). A result with nothing to report leaves a new panel
// hidden. Its nodes: "title", "help", "timeValue", "fieldValue",
// "fieldImage", "bossIcon", "equip0".."equip3", "gold", "exp",
// "materials" (the list), its rows "material0".."material9" with their
// "icon", "fatigue", "name" and "count", and "confirm".
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "platform/engine/Types.h"

class OfflineHuntingResultPanel : public PanelBase {
public:
    static constexpr size_t kBodySize = 40;
    static constexpr int kMaterialRows = 10;

    ~OfflineHuntingResultPanel() override;

    void Init(eng::Node* parent) override;
    // Refreshes from the result at once and shows when it had something to
    // report. A result shorter than its 40 bytes is logged and dropped.
    void SetData(const PacketBase* result);
    // Shows without refreshing.
    void ShowPanel() override;
    void UpdateUi(float) override;
    void ProcessPacket(const PacketBase*) override {}
    void updateWidget(int row, int16_t groceryId, int count);

    bool HasReported() const { return reported_; }

private:
    // The material rows, retained.
    std::vector<eng::ui::Widget*> rows_;
    // What the nodes show: the equipment lines (each shown or not, in its
    // grade's colour), the title, the time and field values, the field's
    // pictures, the gold and the experience.
    struct View {
        std::array<std::string, 4> equipment;
        std::array<bool, 4> equipmentShown{{true, true, true, true}};
        std::array<eng::Color3B, 4> equipmentColour{{eng::Color3B::WHITE, eng::Color3B::WHITE, eng::Color3B::WHITE,
                                                     eng::Color3B::WHITE}};
        std::string title, time, field, gold, exp;
        std::string fieldImage = "stage_beginnermap.png";
        std::string bossIcon = "stage_beginnermap.png";
    };
    View view_;
    // Whether a material row shows, its icon (at its own scale until
    // filled), name and count.
    struct Material {
        bool shown = true;
        std::string icon = "public_equipbox1.png";
        float iconScale = 0;
        std::string name, count;
    };
    std::array<Material, kMaterialRows> materials_{};
    eng::ui::ListView* list_ = nullptr;
    // The result being shown, copied from the record handed over.
    std::array<uint8_t, kBodySize> result_{};
    bool hasResult_ = false;
    bool reported_ = false;
};
