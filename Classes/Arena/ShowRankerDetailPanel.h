// One player in full (slot 24): a title, the character dressed in the
// player's costume, look and worn pieces, the eight worn pieces as icons, the
// level, the rank and the name, and the buttons of the place it was opened
// from. Filled by the ranker, friend, guild member and online user detail
// answers, or by SetData for the player's own character (a costume preview).
// It sends nothing itself. Nodes: "title", "rank", "level", "name", "exit",
// "confirm", "delete_friend", "party", "piece1".."piece8".
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/PanelBase.h"

class UiCreature;

class ShowRankerDetailPanel : public PanelBase {
public:
    static constexpr int kPieces = 9;       // by EquipmentType; 0 is never shown
    static constexpr size_t kPartyNameMax = 25;

    ShowRankerDetailPanel();
    ~ShowRankerDetailPanel() override;

    void Init(eng::Node* host) override;
    void ShowPanel() override { ShowAsModal(); }
    PANEL_HEARS(ShowRankerDetailPanel);

    // The player's own character under the title of titleAlias; no
    // delete-friend button.
    void SetData(const std::string& titleAlias, const EquipmentProperty* pieces, const AppearanceProperty& look,
                 int16_t costumeId, int16_t weaponLookId, int16_t shieldLookId, int32_t rank, int32_t level,
                 const std::string& name);
    void updateDetail(const EquipmentProperty* pieces, const AppearanceProperty& look, int16_t costumeId,
                      int16_t weaponLookId, int16_t shieldLookId, int32_t rank, int32_t level,
                      const std::string& name);

    const EquipmentProperty& Piece(int type) const { return pieces_[size_t(type)]; }
    const EquipmentIcon& Icon(int type) const { return icons_[size_t(type)]; }
    int64_t FriendUserNo() const { return friendUserNo_; }
    // The name the party invitation carries: at most 25 bytes.
    std::string PartyName() const { return std::string(partyName_.data(), partyNameLength_); }
    const UiCreature* Figure() const { return figure_.get(); }

private:
    // How one kind of answer shows the detail.
    struct DetailLook {
        const char* title;
        size_t detailAt;
        bool confirm, deleteFriend, party;
        float partyAt;
        bool otherCharacterQuest;  // seeing another character is a quest step
    };
    void onRankerDetail(const PacketBase& p);
    void onFriendDetail(const PacketBase& p);
    void onMemberDetail(const PacketBase& p);
    void onOnlineDetail(const PacketBase& p);
    void showDetail(const PacketBase& p, const DetailLook& look);
    void fill(const UserDetailInfo& detail);
    void touchPiece(int type);
    void inviteToParty();

    std::unique_ptr<UiCreature> figure_;
    std::array<EquipmentIcon, kPieces> icons_;
    std::array<EquipmentProperty, kPieces> pieces_{};
    int64_t friendUserNo_ = 0;
    uint8_t partyNameLength_ = 0;
    std::array<char, kPartyNameMax> partyName_{};
    eng::Node* window_ = nullptr;
    eng::Node* rankPlate_ = nullptr;
    // What the title, the plates and the buttons show; until a detail
    // comes they stand as built.
    struct View {
        std::string title, rank, level, name;
        bool ranked = true;  // the level sits under the rank, else alone higher up
        bool confirm = true, deleteFriend = true, party = true;
        float partyAt = 0.7f;
    };
    View view_;
};
