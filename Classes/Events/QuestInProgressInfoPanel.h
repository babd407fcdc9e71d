// The lobby's box of the ongoing kingdom quest: one of the player's accepted
// kingdom quests still in progress with its count, or the notice that none
// is accepted, and a button to the castle's kingdom quests. The lobby
// display builds it hidden as its child panel; each show chooses again.
#pragma once

#include "Classes/Panels/PanelBase.h"

class QuestInProgressInfoPanel : public PanelBase {
public:
    static constexpr int kMaxCandidates = 8;

    void Init(eng::Node* parent) override;
    // Chooses the quest; with a choice, the labels written and the box shown
    // without swallowing. Nothing before Init, nor when every accepted quest
    // is done (the box keeps its state).
    void ShowPanel() override;
    void ProcessPacket(const PacketBase*) override {}

    void updateSubUi();
    // 0 when no kingdom quest is held (or one is broken, logged), -1 when
    // every one is achieved or rewarded, else one of the open ones' data id,
    // picked by the process's random numbers.
    int16_t isOngoingKingdomMissionExist() const;

    int16_t ShownMissionId() const { return shownMissionId_; }
    bool IsMissionShown() const { return isMissionShown_; }

private:
    void checkTouched();

    eng::Node* box_ = nullptr;
    eng::Node* notice_ = nullptr;  // placed by what it says
    std::string noticeText_, questText_;
    int16_t shownMissionId_ = 0;
    bool isMissionShown_ = false;
};
