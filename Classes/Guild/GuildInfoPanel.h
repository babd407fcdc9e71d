// The guild hall's view of the player's own guild: name and emblem, leader,
// members against the most a guild may have, the join type, the contribution
// gauge towards the next gift step and the guild funds with the account
// book's button. It reads the guild model and sends nothing.
#pragma once

#include <string>

#include "Classes/Guild/GuildShapes.h"
#include "platform/engine/Fwd.h"

class GuildInfoPanel : public GuildPage {
public:
    GuildInfoPanel();

    void UpdateUi(float dt) override;
    // 331 names the guild again; 377 refreshes the gauge; shown or not.
    PANEL_HEARS(GuildInfoPanel);

    // The gauge: the guild contribution against the next gift step.
    void updateContribution();
    // The funds label.
    void updateGuildAccount();

protected:
    void BuildPage(eng::Node* content) override;

private:
    void onGuildInfo(const PacketBase& p);
    void onContribution(const PacketBase& p);
    // What the labels show, placeholders until the guild is read; the gauge
    // full without a text until then.
    struct View {
        std::string name = "<TOP GUILD>", leader = "LEADER", memberCount = "10/10", joinType = "Free",
                    funds = "0 G";
        std::string gauge;
        float gaugePercent = 100;
    };
    View view_;
    eng::Sprite* emblem_ = nullptr;
};
