// The lobby's menu window: eight entries in a grid (options, equipment book,
// guide, friends, offline reward, log out, withdrawal, newbie attendance)
// dropped over the lobby display's top-right corner, with the marks of the
// equipment-book rewards and of the friends who can still be sent energy.
// Entries act when a touch begins on them and leave the menu open; a touch
// that ends anywhere else closes it.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"

struct DropDownMenuItem {
    eng::ui::Button* button = nullptr;
    eng::Label* label = nullptr;
};

class DropDownMenuListPanel : public PanelBase {
public:
    static constexpr int kEntryCount = 8;
    enum Entry : int {
        ENTRY_OPTION = 0,
        ENTRY_BOOK = 1,
        ENTRY_GUIDE = 2,
        ENTRY_FRIEND = 3,
        ENTRY_OFFLINE_REWARD = 4,
        ENTRY_LOG_OUT = 5,
        ENTRY_WITHDRAWAL = 6,
        ENTRY_NEWBIE_ATTENDANCE = 7,
    };

    void Init(eng::Node* parent) override;
    // Nothing before Init; else refreshed, shown and swallowing.
    void ShowPanel() override;
    // The optional entries by their conditions, then the marks.
    void UpdateUi(float dt) override;
    // What the menu hears from its host.
    PANEL_HEARS(DropDownMenuListPanel)

    void updateNotification();
    // Any of the eight marks shown.
    bool CheckDropMenuNotification() const;
    // The entry's action; other indices do nothing.
    void showMenuListPanel(int index);

    bool IsNewbieAttendanceOn() const { return newbieAttendanceOn_; }
    const std::vector<DropDownMenuItem>& Entries() const { return entries_; }
    eng::Sprite* Badge(int index) const {
        return index >= 0 && index < kEntryCount ? badges_[size_t(index)] : nullptr;
    }

private:
    void redraw(const PacketBase& packet);
    void attended(const PacketBase& packet);
    // The withdrawal entry on one market only, the newbie one while it runs.
    bool optionalShown(int index) const;

    eng::Node* menuWindow_ = nullptr;
    std::vector<DropDownMenuItem> entries_;
    bool newbieAttendanceOn_ = false;
    std::array<eng::Sprite*, kEntryCount> badges_{};
    std::array<bool, kEntryCount> marked_{};  // what the badges show
};
