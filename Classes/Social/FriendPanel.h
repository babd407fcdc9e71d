// The friends window (slot 59): four tabs (friend list, requests,
// recommended, register by name) on the tab window, the requests badge and
// the friend count refreshed every frame, and the friend answers routed to
// the tabs.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelShapes.h"

class FriendListPanel;
class FriendRequestPanel;
class FriendRecommendPanel;
class FriendRegisterPanel;

class FriendPanel : public PanelBase {
public:
    enum TabType : int32_t { kTabFriendList = 0, kTabRequest = 1, kTabRecommend = 2, kTabRegister = 3 };
    static constexpr int kTabCount = 4;
    // The friends the window is built for; the count shows against it.
    static constexpr int kMaxFriendCount = 50;
    // The random quests whose link opens a tab.
    static constexpr int16_t kRecommendQuestDataId = 64;
    static constexpr int16_t kFriendListQuestDataId = 66;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Every frame: the requests badge, the count and its box.
    void UpdateUi(float dt) override;
    PANEL_HEARS(FriendPanel)

    // Shows the tab (refreshed, also when it is the open one); nothing for a
    // tab outside 0..3.
    void changeTab(int tab);
    // The register tab with the name filled in, then the window.
    void ShowTabRegisterWithFriendName(const std::string& name);
    static std::string getFriendCountText();

    int CurrentTab() const { return current_; }
    FriendListPanel* ListTab() const;
    FriendRequestPanel* RequestTab() const;
    FriendRecommendPanel* RecommendTab() const;
    FriendRegisterPanel* RegisterTab() const;

private:
    // An answer handed to the tab pages that list it.
    void handTab(int tab, const PacketBase& packet) const;
    void handRecommend(const PacketBase& packet) { handTab(kTabRecommend, packet); }
    void handRequests(const PacketBase& packet) { handTab(kTabRequest, packet); }
    void handList(const PacketBase& packet) { handTab(kTabFriendList, packet); }
    void handListAndRequests(const PacketBase& packet);
    void followQuestLink(const PacketBase& packet);
    TabWindow tabs_;
    int current_ = kTabFriendList;
    // The requests badge and the count as the last frame found them.
    bool requests_ = false;
    std::string countText_;
};
