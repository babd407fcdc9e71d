// The guild hall (slot 9, fixed z-order 110, refreshed every frame): the room
// with the guild NPC's talk box and three action buttons by the player's
// standing (no guild: create, apply, invitations; leader: leader room,
// notice, members; other members: notice, apply, members), the leave button
// for members who are not the leader (kind 21) and the back button. Each
// action shows one of the hall's pages (form, finding page, invitations,
// leader room) or opens a window (notice 65, guild window 64) and returns to
// the list; the guild's information lies beside the list while the player has
// a guild. Leaving (353), a banishment (360) and a leadership handed over
// (366 with grade 1) close the hall.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class GuildAdmissionPanel;
class GuildInfoPanel;
class GuildInvitationListPanel;
class GuildLeaderPanel;
class GuildManagementPanel;
class NpcDialoguePanel;

class GuildPanel : public PanelBase {
public:
    // What the room shows; the same values are the buttons' action types.
    enum ActionState : int32_t {
        ACTION_LIST = -1,
        ACTION_CREATE_GUILD = 0,
        ACTION_APPLY_GUILD = 1,
        ACTION_ADMISSION_WAITING = 2,
        ACTION_GUILD_LEADER = 3,
        ACTION_GUILD_NOTICE = 4,
        ACTION_GUILD_MEMBER = 5,
    };
    static constexpr int kZOrder = 110;
    static constexpr int kButtons = 6;
    static constexpr int32_t kNpcId = 2;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The invitations button's mark from badge 28; every frame.
    void UpdateUi(float dt) override;
    PANEL_HEARS(GuildPanel);
    // A touch no button took: the NPC says another line.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void changeActionState(int32_t state);
    void updateActionState();
    void updateActionList();

    // What the buttons do after their click.
    void TouchAction(int place);
    void TouchBack();
    void TouchLeave();

    int32_t actionState() const { return actionState_; }
    int actionCount() const { return actionCount_; }
    int32_t actionType(int place) const { return place >= 0 && place < kButtons ? actionTypes_[size_t(place)] : -1; }
    GuildManagementPanel* managementPanel() const { return management_; }
    GuildInvitationListPanel* invitationPanel() const { return invitations_; }
    GuildAdmissionPanel* admissionPanel() const { return admission_; }
    GuildLeaderPanel* leaderPanel() const { return leader_; }
    GuildInfoPanel* infoPanel() const { return info_; }
    NpcDialoguePanel* talkBox() const { return talkBox_; }

private:
    void buildChildren();
    // What each message does beside handing it to the pages that hear it.
    void onGuildCreated(const PacketBase& p);
    void onGuildInfo(const PacketBase& p);
    void onMembers(const PacketBase& p);
    void onApplied(const PacketBase& p);
    void onInvitationRefused(const PacketBase& p);
    // The player is out of the guild: the hall goes, freed at the frame's
    // end, and nothing of it is touched after.
    void onLeft(const PacketBase& p);
    void onGuildChanged(const PacketBase& p);
    void onGradeChanged(const PacketBase& p);
    void onGuildsFound(const PacketBase& p);
    void onEmblemSelected(const PacketBase& p);
    // Back to the action list, refilled.
    void backToList();
    // Hands the message to each page in order (those built).
    void handTo(const PacketBase* packet, std::initializer_list<PanelBase*> pages);

    eng::Node* background_ = nullptr;
    int actionCount_ = 0;
    std::array<int32_t, kButtons> actionTypes_{};
    int32_t actionState_ = ACTION_LIST;
    // A member who is not the leader may leave; set by updateActionState.
    bool member_ = false;
    // Whether an invitation waits (badge 28), for the invitations button's mark.
    bool invited_ = false;
    NpcDialoguePanel* talkBox_ = nullptr;
    GuildInfoPanel* info_ = nullptr;
    GuildManagementPanel* management_ = nullptr;
    GuildLeaderPanel* leader_ = nullptr;
    GuildInvitationListPanel* invitations_ = nullptr;
    GuildAdmissionPanel* admission_ = nullptr;
};
