// The detail of one stamp kind the player owns: its icon, name and
// description, the bonus it gives at the count owned and the count. Opened
// from the stamp tab and by the manager when a stamp list arrives in the
// lobby, when it also plays the reward fly-in for a newly won stamp. Slot 100
// of the panel manager.
#pragma once

#include "Classes/Panels/PanelBase.h"

class StampDetailPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // Takes the stamp and shows; while shown only the id changes.
    void SetData(int16_t stampDataId);
    void ShowPanel() override;
    // The widgets from the player's stamp; a stamp not owned, or one without
    // its table row, leaves them as they are.
    void UpdateUi(float dt) override;

    int16_t GetStampDataId() const { return stampDataId; }

private:
    eng::NineSliceSprite* popupWindow = nullptr;
    // What the pop-up shows of the stamp.
    struct View {
        std::string icon = "stamp_field_atk_n.png", name, desc, ability, value, count;
    };
    View view_;
    eng::Sprite* stampIcon = nullptr;
    eng::Label* abilityNameLabel = nullptr;
    eng::Label* abilityValueLabel = nullptr;
    int16_t stampDataId = 0;
};
