// The player's duel league popup (slot 113): the current league and the one
// above it with their icons, names and entrance levels, the player's level
// on a gauge between the two, what a duel win pays in both leagues, and the
// league skill values of the dash and the charging shot. Shows data only;
// its close button ends it. Nodes: "window", "name", "currentCard" and
// "nextCard" (each "icon", "name", "level"), "progress", "gauge" (the
// gauge's background), "marker", "subTitle", "rewardArrow", "skillArrow",
// rows "gold", "scroll", "exp", "dash", "charge" (each "icon", "first",
// "second"), "close".
#pragma once

#include <memory>

#include "Classes/Panels/PanelBase.h"

class ProgressBarWidget;
class UserLeagueInfoPanel : public PanelBase {
public:
    static constexpr int32_t kTutorialType = 20;  // TUTORIAL_LEAGUE_INFO

    // A card or a row: the layout, its icon and its two labels (a card's
    // name and level; a row's current and next value).
    struct LeagueInfoSlot {
        eng::Node* layout = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Label* first = nullptr;
        eng::Label* second = nullptr;
    };
    enum { kGold, kScroll, kExp, kRewardRows };
    enum { kDash, kCharge, kSkillRows };

    UserLeagueInfoPanel();
    ~UserLeagueInfoPanel() override;

    void Init(eng::Node* parent) override;
    // Refills and shows, also when shown already; starts the tutorial while
    // it is not done.
    void ShowPanel() override;

    void updateUserLeagueInfo();
    void checkUserLeagueTutorial();

    // The league skill values of k league steps: the damage percent and the
    // cooldown in seconds.
    static int32_t SkillPercent(float factor, int k, float upByLeague);
    static float SkillCooldown(float cooltime, int k, float downByLeague);
    // The gauge's fill from the player's level between two entrance levels.
    static float GaugePercent(int32_t level, int32_t current, int32_t next);

    bool IsTopLeagueLayout() const { return topLayout_; }
    const LeagueInfoSlot& Card(int i) const { return i == 0 ? current_ : next_; }
    const LeagueInfoSlot& RewardRow(int i) const { return rewards_[i]; }
    const LeagueInfoSlot& SkillRow(int i) const { return skills_[i]; }
    ProgressBarWidget* Gauge() const { return gauge_.get(); }

private:
    // What a slot's two labels show.
    struct SlotText {
        std::string first, second;
        bool secondShown = true;
    };
    void takeTopLeagueLayout();
    void placeMarker();

    std::string name_;
    LeagueInfoSlot current_, next_;
    SlotText currentText_, nextText_;
    std::string progress_ = "0 / 0";
    std::unique_ptr<ProgressBarWidget> gauge_;
    LeagueInfoSlot rewards_[kRewardRows];
    SlotText rewardTexts_[kRewardRows];
    LeagueInfoSlot skills_[kSkillRows];
    SlotText skillTexts_[kSkillRows];
    std::string subTitle_;
    eng::Sprite* marker_ = nullptr;
    // The arrow to the next league's skill values (a league of a skill step).
    bool skillStep_ = true;
    bool topLayout_ = false;
};
