// The temple's donation view: the guild donation ranking (ten places), the
// player's guild with its rank and total, the season's time left, and the
// stepper that picks the gold to give. Its popups: the member ranking of the
// player's guild and the reward window (opened by nothing yet).
// Nodes of the view: "window", "season", "help", "ranking", rows "guild<n>"
// ("rankIcon", "rankNumber", "emblem", "guildName", "amount"), "myRank",
// "myEmblem", "myName", "myTotal", "amount", "bigMinus", "smallMinus",
// "smallPlus", "bigPlus", "donate", "myGuild".
#pragma once

#include <array>
#include <string_view>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/Countdown.h"
#include "framework/Base/WireRecord.h"

namespace ClientGamePacket {
// One guild of the donation ranking (525 carries ten).
struct GuildDonationRankingInfo : WireRecord<57> {
    static constexpr size_t kNameField = 37;
    int16_t emblemId() const { return get<8, int16_t>(); }
    std::string_view name() const { return text<12, kNameField>(); }
    // Below 1: an empty row.
    int64_t donation() const { return get<49, int64_t>(); }
};
}  // namespace ClientGamePacket

// What one press of the stepper makes of the chosen amount.
struct DonationStep {
    int64_t amount = 0;    // the chosen amount after the press
    bool enabled = false;  // the donate button
    bool refused = false;  // more than the gold held: the amount stays
    bool relabel = false;  // the amount label shows the new amount
};
// type 1 adds step, 2 takes it off, anything else clears; outside a guild
// every press only clears.
DonationStep StepDonation(int64_t amount, int type, int64_t step, int64_t gold, bool inGuild);

class DonationRankingPanel;

class DonationPanel : public PanelBase {
public:
    enum PlusMinusType : int { PLUS = 1, MINUS = 2 };
    static constexpr int kRows = 10;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The season label, once a whole second has gathered.
    void UpdateUi(float dt) override;
    PANEL_HEARS(DonationPanel);

    void setCost(int type, int64_t step);
    void updateMyGuildRank();

    int64_t ChosenAmount() const { return amount_; }
    int64_t GuildTotal() const { return guildTotal_; }
    DonationRankingPanel* MemberRanking() const { return memberRanking_; }
    const RowPool& Rows() const { return rows_; }

private:
    // What a guild row shows; a fill that gives up leaves the rest as they were.
    struct Line {
        std::string name = "username";
        std::string amount = "98,888,888,888";
    };
    void onRanking(const PacketBase& p);
    void onDonated(const PacketBase& p);
    void onMemberRanking(const PacketBase& p);
    void onGuildDonation(const PacketBase&) { updateMyGuildRank(); }
    void showTotal();

    eng::Node* window_ = nullptr;
    eng::ui::ListView* list_ = nullptr;
    RowPool rows_;
    std::array<Line, kRows> lines_{};
    int64_t amount_ = 0;
    std::string amountText_ = "0";
    std::string season_;
    SecondTicker second_;
    std::string rank_, name_, total_;
    eng::Sprite* emblem_ = nullptr;
    eng::ui::Button* donateButton_ = nullptr;
    DonationRankingPanel* memberRanking_ = nullptr;
    int64_t guildTotal_ = 0;
};
