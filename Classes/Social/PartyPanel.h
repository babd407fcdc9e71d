// The party tab of the community box: up to three member cells (league,
// level, whereabouts, the leader's mark), the invitation box, and the party
// actions of the touched cell (banish, disband, leave, hand over the lead).
// Everything drawn comes from the player's party model; the requests change
// nothing here until the server's notifications have changed the model.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class BattleGroup;

class PartyPanel : public PanelBase {
public:
    static constexpr int kCells = 3;
    // The touched cell's action.
    enum GetOutType : int8_t { kNoGetOut = -1, kBanish = 0, kDisband = 1, kLeave = 2 };

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float) override { updateMemberList(); }
    PANEL_HEARS(PartyPanel)

    // Redraws the invitation box and the cells from the model.
    void updateMemberList();
    // "difficulty / name" of a region; "" without its row.
    std::string getRegionName(int16_t regionId) const;
    GetOutType getPartyFuncGetOutType() const;
    void sendPacketByGetOutType();
    void updateSelectPartyMemberFunction(int index);

    int SelectedIndex() const { return selected_; }

private:
    // What a member cell shows, as its rows read it: actions are the arrow
    // and the get-out button (its caption getOut), authority the hand-over.
    struct PartyMemberCell {
        std::string league = "pvp_bronze.png", level = "Lv.1", name, area, getOut;
        bool shown = false, leader = true, actions = false, authority = false;
    };

    void showActions(PartyMemberCell& cell, bool shown, GetOutType type);
    void delegateLead();
    void invite();

    std::array<PartyMemberCell, kCells> cells_{};
    eng::Node* invitationBox_ = nullptr;
    int selected_ = 0;
};
