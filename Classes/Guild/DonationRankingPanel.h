// The donations of the members of the player's guild, a popup of the temple's
// donation view.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/WireRecord.h"
#include "platform/engine/Fwd.h"

namespace ClientGamePacket {
// One member of the guild's donation ranking (555 carries thirty).
struct GuildMemberDonationRankingInfo : WireRecord<42> {
    static constexpr size_t kNameField = 25;
    int64_t userNo() const { return get<0, int64_t>(); }
    // Above 0 in a filled row.
    int8_t marker() const { return get<8, int8_t>(); }
    std::string_view name() const { return text<9, kNameField>(); }
    int64_t donation() const { return get<34, int64_t>(); }
};
}  // namespace ClientGamePacket

// The donations of the members of the player's guild, filled from 555.
class DonationRankingPanel : public PanelBase {
public:
    static constexpr int kRows = 30;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float dt) override;
    PANEL_HEARS(DonationRankingPanel);

    const RowPool& Rows() const { return rows_; }

private:
    // What a row and the player's box show; a row without a mark in the last
    // answer keeps what it showed.
    struct Line {
        std::string name = "username";
        std::string amount = "8,888,888,888";
    };
    void onRanking(const PacketBase& p);
    eng::Node* window_ = nullptr;
    eng::ui::ListView* list_ = nullptr;
    RowPool rows_;
    std::array<Line, kRows> members_{};
    std::string guildName_ = "Guild NAME";
    eng::Sprite* emblem_ = nullptr;
    std::string myRank_ = "15";
    Line mine_{"username", "0"};
};
