// The popup for a costume just received (slot 35): a costume new to the
// player, from the costume list that brought it, or a duplicate the server
// turned into extraction coins. Picture, name, a state line and a
// description, and one confirm button that closes it. It sends nothing.
// Nodes: "frame", "picture", "namePlate", "name", "state", "description",
// "confirm".
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"

class ReceiveCostumeInfoPanel : public PanelBase {
public:
    enum CostumeReceiveState : int8_t { RECEIVE_NEW = 0, RECEIVE_DUPLICATE = 1 };

    ReceiveCostumeInfoPanel() = default;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // 250 and 453 only.
    PANEL_HEARS(ReceiveCostumeInfoPanel)

    // False, changing nothing, when the costume has no row.
    bool updateCostumeInfo(int16_t dataId, CostumeReceiveState state, int16_t count);

private:
    void onCostumeList(const PacketBase& packet);
    void onExtraction(const PacketBase& packet);

    eng::Node* frameSprite_ = nullptr;
    eng::Node* namePlate_ = nullptr;
    eng::Sprite* costumePicture_ = nullptr;
    eng::Label* nameLabel_ = nullptr;
    // What the labels show, applied by their rows.
    std::string name_ = "Costume Name", state_, description_;
};
