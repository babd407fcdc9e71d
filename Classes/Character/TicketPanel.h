// The mailbox's ticket page: the change tickets the player holds (nickname
// 4000, guild name 4010, appearance 4020), each with its count and a use
// button. The nickname and guild-name tickets open the rename dialog, the
// guild name for the guild leader only; the appearance ticket opens the
// appearance panel. The page has no slot: its host builds it, shows it and
// hands it ItemListNotify (141) and ChangeAppearanceRes (296). The dialogs it
// opens live on the UI root and go when the page goes.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Ref.h"

class ConfirmChangeNickNamePanel;
class CustomizeCharacterPanel;

class TicketPanel : public PanelBase {
public:
    static constexpr int16_t kNicknameTicket = 4000;
    static constexpr int16_t kGuildNameTicket = 4010;
    static constexpr int16_t kAppearanceTicket = 4020;
    static constexpr int kTicketKinds = 3;
    static constexpr int kZOrder = 120;

    TicketPanel();
    // Hides the rename dialog and the appearance panel and takes them off the
    // UI root, so none outlives the page.
    ~TicketPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    // Rebuilds the list from the player's items.
    void UpdateUi(float dt) override;
    PANEL_HEARS(TicketPanel)

    void showChangeNamePanel(int16_t ticketDataId);
    void showCustomizeCharacterPanel();

    // --- for the tests ---
    // The ticket ids listed, in list order.
    std::vector<int16_t> listedTickets() const;
    ConfirmChangeNickNamePanel* nameChangeDialog() const { return nameChangeDialog_.get(); }
    CustomizeCharacterPanel* customizePanel() const { return customizePanel_.get(); }

private:
    // What it hears.
    void onItemList(const PacketBase& packet);
    void onAppearanceChanged(const PacketBase& packet);
    void onUse(int16_t ticketDataId);

    // What a listed ticket's row shows.
    struct TicketView {
        int16_t id = 0;
        std::string icon, name, count;
    };

    eng::ui::ListView* ticketList_ = nullptr;
    RowPool ticketCells_;
    std::vector<TicketView> listed_;
    // Held, so the destructor may reach them whatever went first.
    eng::RefPtr<ConfirmChangeNickNamePanel> nameChangeDialog_;
    eng::RefPtr<CustomizeCharacterPanel> customizePanel_;
};
