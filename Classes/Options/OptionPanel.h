// The options window (slot 48): three tabs (function, community, game) of 23
// option buttons. A switch flips its setting and shows it on or off; the
// others open a confirmation, another panel or a page of the platform. The
// looks are read from their owners at each refresh; the window itself keeps
// only the tab shown.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class OptionPanel : public PanelBase {
public:
    enum TabType : int32_t { TAB_FUNCTION = 0, TAB_COMMUNITY = 1, TAB_GAME = 2 };
    enum OptionType : int32_t {
        OPTION_SAVE_ID, OPTION_LOAD_ID, OPTION_BUG_REPORT, OPTION_SOUND_BGM, OPTION_SOUND_EFFECT, OPTION_PUSH,
        OPTION_SHARE, OPTION_GAME_RECOMMEND, OPTION_GOOGLE, OPTION_LEADER_BOARD, OPTION_ACHIEVEMENT,
        OPTION_HOMEPAGE, OPTION_CAFE, OPTION_LOW_QUALITY, OPTION_ATTENDANCE, OPTION_HELMET_SHOW,
        OPTION_SHIELD_SHOW, OPTION_COUPON, OPTION_RECOMMENDER, OPTION_SELECT_LANGUAGE, OPTION_AUTO_TRANSLATION,
        OPTION_PARTY_INVITATION, OPTION_ADS_BOOST, kOptionCount
    };
    static constexpr int kTabCount = 3;
    static TabType TabOf(int option);

    ~OptionPanel() override;
    void Init(eng::Node* host) override;
    void ShowPanel() override;
    void UpdateUi(float) override;
    PANEL_HEARS(OptionPanel)

    void changeTab(int tab);
    void enableOptionWidget(int option, bool on);

    int CurrentTab() const { return currentTab_; }
    // The option shows its on look.
    bool IsOn(int option) const;

private:
    void press(int option);
    void close();
    // The answers to the switches it flipped: refreshed, and told the new state.
    void equipmentHidden(const PacketBase&) { UpdateUi(0); }
    void adsBoostChanged(const PacketBase&);
    void translationChanged(const PacketBase&);
    // The random quest's link opens the tab of its option.
    void followQuestLink(const PacketBase& packet);

    int currentTab_ = TAB_FUNCTION;
    std::array<eng::Node*, kTabCount> pages_{};
};
