// The raid display: the boss's HP gauge, number and name, the league group
// and the five top contributors with the player's own contribution, the
// potion and skill buttons, the auto-play button, the warning when the boss
// aims at the player, and the loading cover lowered at each raid enter.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Classes/Hud/HudDisplay.h"
#include "Classes/Hud/HudHears.h"
#include "framework/Base/WireRecord.h"
#include "platform/engine/Fwd.h"

class ActionSkillSlotWidget;
class IngamePotionSlot;

// CommonPacket::RaidTopContributorInfo: the contribution, the name's length
// and the 25-byte name.
struct RaidTopContributorInfo : WireRecord<34> {
    int64_t Contribution() const { return get<0, int64_t>(); }
    std::string_view Name() const { return text<9, 25>(); }
};

class UiRaidPanel : public HudDisplay {
public:
    static constexpr int kContributors = 5;

    UiRaidPanel();
    ~UiRaidPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    // What the display hears, in rows by message.
    static HudHearsSpan<UiRaidPanel> Hearing();
    // Whether its row for the id hands it on to the manager's panels itself.
    static bool HandsOnToPanels(uint16_t id);

    // The number and the gauge; a maximum of 0 or less shows 0 %.
    void updateBossHp(int64_t hp);
    void updateTopContributorInfo(const RaidTopContributorInfo* records);
    // Groups outside 1 to 7 change nothing.
    void updateDuelGroup(int8_t group);
    void showLoading();
    void showFinishSkillDesc();

    int16_t creatureId() const { return creatureId_; }
    int16_t bossDataId() const { return bossDataId_; }
    int64_t bossMaxHp() const { return bossMaxHp_; }

    // Set once the raid's reward is in; the root stops updating it then.
    bool battleFinished = false;

private:
    static const HudHears<UiRaidPanel> kHears[];

    void entered(const PacketBase& packet);
    void status(const PacketBase& packet);
    void rewarded(const PacketBase& packet);
    void skill(const PacketBase& packet);
    void effect(const PacketBase& packet);
    void potionTaken(const PacketBase& packet);
    void petTaken(const PacketBase& packet);
    void showHitNotice();

    struct Contributor {
        std::string name = "UserName", value = "1000000";
    };

    int16_t creatureId_ = 0;
    int16_t bossDataId_ = 0;
    int64_t bossMaxHp_ = 0;
    std::unique_ptr<IngamePotionSlot> potionSlot_;
    std::unique_ptr<ActionSkillSlotWidget> actionSkillSlot_;
    eng::Node* finishSkillBox_ = nullptr;
    eng::Node* hitNoticeBox_ = nullptr;
    eng::Label* hitNoticeLabel_ = nullptr;
    bool loading_ = true;  // the cover stands until the first raid enter
    // What the labels show, as built until the raid's messages change it.
    std::string bossHp_ = "100000000", bossName_, myContribution_;
    float bossHpPercent_ = 100;
    std::array<Contributor, kContributors> contributors_;
    bool ranked_ = false;  // the first contributor turns gold with the first status
    std::string leagueEmblem_ = "pvp_bronze.png", league_;
};
