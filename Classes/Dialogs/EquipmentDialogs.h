// The dialogs about one equipment piece: the piece shown in full, and the
// twins that confirm disassembling or selling one of the player's pieces,
// sending the list request that holds only it. The twins have no slot: the
// panel that asks holds an OwnedDialog (OwnedDialog.h).
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/EquipmentSheet.h"

class GameChannel;

class ShowEquipmentPanel : public ConfirmPanel {
public:
    // The player's piece; an id not held keeps the record shown before (all zero on a new dialog).
    void SetData(long long instanceId);
    // Another record, such as another player's piece: shown as none of the player's (id -1).
    void SetData(const EquipmentProperty& prop);
    void UpdateUi(float) override;

    const EquipmentProperty& Shown() const { return prop_; }
    const EquipmentSheet& Sheet() const { return sheet_; }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    EquipmentProperty prop_;
    eng::Label* name_ = nullptr;
    EquipmentSheet sheet_;
};

// What the disassembly and sale dialogs differ in.
struct EquipmentActionRow {
    const char* title;    // alias
    const char* confirm;  // alias of the confirm button
    const char* message;  // alias; with the price as its one text argument when sells
    bool sells;
    bool (*send)(GameChannel& channel, const int64_t* ids);
};

class EquipmentActionPanel : public ConfirmPanel {
public:
    void SetData(int64_t instanceId) { instanceId_ = instanceId; }
    int64_t InstanceId() const { return instanceId_; }
    // From the piece; a piece no longer held or without its table row changes nothing.
    void UpdateUi(float) override;

protected:
    explicit EquipmentActionPanel(const EquipmentActionRow& row) : row_(row) {}
    DialogRow Frame() override;
    void initSubUi() override;

private:
    const EquipmentActionRow& row_;
    int64_t instanceId_ = 0;
    std::string name_, message_;
    std::string icon_ = "public_equipbox1.png";
};

class DecomposeEquipmentPanel : public EquipmentActionPanel {
public:
    DecomposeEquipmentPanel();

protected:
    // The long texts' languages get wider buttons, lower.
    DialogRow Frame() override;
};

class SellEquipmentPanel : public EquipmentActionPanel {
public:
    SellEquipmentPanel();
};
