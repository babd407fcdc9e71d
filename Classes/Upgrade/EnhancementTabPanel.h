// The enhancement tabs the character screen shows beside its inventory:
// enhance, transcend and compose, one shown at a time. It lets a picked piece
// into the open tab by that tab's rules, remembers one piece per tab, keeps
// the compose tab closed below the duel league of the compose limit and hands
// its tabs their messages. Its tab buttons lie on its parent.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelShapes.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "platform/engine/Ref.h"

class ComposeEnhancementPanel;
class EquipmentEnhancementPanel;
class TranscendEnhancementPanel;

class EnhancementTabPanel : public PanelBase {
public:
    enum EnhanceType : int32_t { ENHANCE = 0, TRANSCEND = 1, COMPOSE = 2 };
    static constexpr int kTabCount = 3;

    EnhancementTabPanel();
    ~EnhancementTabPanel() override;

    void SetHost(const CharacterFrames& frame, std::function<void()> lobbyCurrency) {
        frame_ = frame;
        lobbyCurrency_ = std::move(lobbyCurrency);
    }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    PANEL_HEARS(EnhancementTabPanel)
    // A piece picked in the inventory, for the open tab.
    void Show(long long instanceId);
    // quiet: from the tab buttons, the piece only shown again.
    void changeTab(int32_t type, bool quiet);

    int32_t CurrentTab() const { return current_; }
    uint64_t Remembered(int32_t tab) const { return tab >= 0 && tab < kTabCount ? pieces_[size_t(tab)] : 0; }
    EquipmentEnhancementPanel* EnhanceTab() const;
    TranscendEnhancementPanel* TranscendTab() const;
    ComposeEnhancementPanel* ComposeTab() const;

private:
    // What it hears.
    void toPages(const PacketBase& packet);
    void onTranscendReset(const PacketBase& packet);
    void onComposeReset(const PacketBase& packet);
    // False (with its toast or log line) while compose stays closed.
    bool composeOpen() const;
    void showButtons(bool shown);

    CharacterFrames frame_;
    std::function<void()> lobbyCurrency_;
    int32_t current_ = ENHANCE;
    std::array<uint64_t, kTabCount> pieces_{};
    // Held: the pages and buttons lie on the parent, which may go before
    // this panel.
    std::array<eng::RefPtr<PanelBase>, kTabCount> pages_;
    std::array<eng::RefPtr<eng::Node>, kTabCount> buttons_;
    TabWindow tabs_;
};
