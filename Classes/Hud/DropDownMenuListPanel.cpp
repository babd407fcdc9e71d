/*
 * Builds the menu's grid once from a table of icons and captions and keeps it current through
 * flags that the rows' conditions read. Opening the menu and each heard answer go through
 * UpdateUi, which recounts the marks from the world's notifications and then refreshes the nodes.
 * A touch on an entry carries its index as the button's tag to showMenuListPanel, which picks the
 * action.
 */
#include "Classes/Hud/DropDownMenuListPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Social/SocialOpeners.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "Server/CommonData/ShopTables.h"

namespace drop_down_menu {

struct MenuEntry {
    const char* icon;
    const char* caption;
};
// The order must be that of the Entry enum: the index here becomes the button's tag, the switch
// case and the place in marked_ and badges_.
const MenuEntry kMenuEntries[DropDownMenuListPanel::kEntryCount] = {
    {"icon_option.png", "OPTION_TITLE"},
    {"icon_book.png", "LOBBY_BOOK_TEXT"},
    {"icon_guide.png", "OPTION_GUIDE"},
    {"icon_small_friend.png", "LOBBY_FRIEND_TEXT"},
    {"icon_small_offline.png", "LOBBY_OFFLINE_REWARD_TEXT"},
    {"icon_logout.png", "LOBBY_CHA_LOG_OUT"},
    {"icon_character_offline.PNG", "TEXT_USER_WITHDROWAL"},
    {"icon_newbie_attend.png", "ICON_NEWBIE_ATTENDANCE_TABLE"},
};

constexpr int kMenuZ = 120;
constexpr int32_t kFriendLevel = 30;
constexpr size_t kAttendanceNewbieAt = 4;  // RequestAttendanceRes: the second int32

// Without a world nothing counts, so the marks stay off.
bool counted(NotificationType type) {
    World* w = HudWorld();
    return w && w->GetNotificationCount(type) > 0;
}

}  // namespace drop_down_menu

using namespace drop_down_menu;

void DropDownMenuListPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    backKeyBlocked = true;
    AttachAt(parent, kMenuZ);
    enum { kClose, kWindow };
    std::vector<NodeRow> rows = {
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100, [this](eng::ui::Button*) { HidePanel(false); })
            .Scale(200, 100).Sound(Click::None).Name("close"),
        NineSliceRow("hide_window.png", Points(384, 334), {0.83f, 0.65f}, 110).Name("window").Keep(menuWindow_),
        NineSliceRow("hide_edge.png", Points(386, 336), {0.5f, 0.5f}, 100).Under(kWindow),
    };
    // Three to a row; a new row starts one step further in than the first.
    float x = 0.17f, y = 0.73f;
    std::vector<int> buttonRows;
    for (int i = 0; i < kEntryCount; ++i) {
        const MenuEntry& e = kMenuEntries[i];
        const std::string n = std::to_string(i);
        NodeRow entry = ButtonRow(e.icon, {x, y}, 100, [this](eng::ui::Button* b) { showMenuListPanel(b->tag()); })
                            .Under(kWindow).Anchor(0.5f, 0).Tag(i).OnBegan().Name("entry" + n);
        NodeRow caption = LabelRow(e.caption, 22, {x, y - 0.05f}, 100).Under(kWindow).Alias().Color(255, 255, 255)
                              .Outline().Anchor(0.5f, 0.5f).Name("caption" + n);
        // These two entries come and go with their condition, caption and button together. The
        // index is captured by value because the conditions run long after this loop has ended.
        if (i == ENTRY_WITHDRAWAL || i == ENTRY_NEWBIE_ATTENDANCE) {
            entry.Shown([this, i] { return optionalShown(i); });
            caption.Shown([this, i] { return optionalShown(i); });
        }
        // The button's place in rows is kept as the parent of its mark. Caption and mark have to
        // be added straight after it, since the loop below finds them at the next two places.
        buttonRows.push_back(AddRow(rows, std::move(entry)));
        AddRow(rows, std::move(caption));
        AddRow(rows, SpriteRow("icon_exclamation.png", {0.84f, 0.84f}, 100).Under(buttonRows.back()).Hidden()
                         .Name("mark" + n).Shown([this, i] { return marked_[size_t(i)]; }));
        // Entries 0 to 2 stand at x 0.17, 0.49 and 0.81 with y 0.73; entry 3 starts the next row
        // at 0.18, 0.42, and entry 6 the last one at 0.18, 0.11.
        if ((i + 1) % 3 == 0) {
            x = 0.18f;
            y -= 0.31f;
        } else {
            x += 0.32f;
        }
    }
    const BuiltNodes n = BuildNodes(this, rows, this);
    // Once set, this makes a second Init return at its first check.
    rootNode = menuWindow_;
    for (int i = 0; i < kEntryCount; ++i) {
        // Three fixed rows come first and each entry adds three, so entry 2 has its button at 9,
        // its caption at 10 and its mark at 11.
        const size_t at = size_t(buttonRows[size_t(i)]);
        entries_.push_back({dynamic_cast<eng::ui::Button*>(n[at]), dynamic_cast<eng::Label*>(n[at + 1])});
        badges_[size_t(i)] = dynamic_cast<eng::Sprite*>(n[at + 2]);
    }
    HidePanel(false);
}

void DropDownMenuListPanel::ShowPanel() {
    if (!menuWindow_) return;
    // Refreshed before it becomes visible, so the menu never opens with the marks of its last
    // showing.
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
}

bool DropDownMenuListPanel::optionalShown(int index) const {
    // Init asks this for the two optional entries alone; an index other than the withdrawal's gets
    // the newbie attendance answer.
    return index == ENTRY_WITHDRAWAL ? CurrentMarketType() == MARKET_IOS : newbieAttendanceOn_;
}

void DropDownMenuListPanel::UpdateUi(float) { updateNotification(); }

void DropDownMenuListPanel::updateNotification() {
    bool guideReward = false;
    // One waiting reward is enough for the mark, so the walk over the guide types stops at the
    // first one found.
    for (NotificationType t = NOTIFICATION_WEAPON_GUIDE_FIRST; t <= kLastNotificationType && !guideReward; ++t)
        guideReward = counted(t);
    // Cleared first so that a mark goes out when its count drops to zero; entries other than the
    // book and the friends never get one.
    marked_.fill(false);
    marked_[ENTRY_BOOK] = guideReward;
    marked_[ENTRY_FRIEND] = counted(NOTIFICATION_FRIEND_ENERGY);
    Refresh();
}

// Reads the badges as they are drawn, so the answer is as old as the last updateNotification.
bool DropDownMenuListPanel::CheckDropMenuNotification() const {
    for (eng::Sprite* b : badges_)
        if (b && b->isVisible()) return true;
    return false;
}

// What its host, the lobby display, hands it: the energy, attendance and
// equipment-book answers redraw the entries and marks.
const PanelHear<DropDownMenuListPanel> DropDownMenuListPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::SendEnergyRes), &DropDownMenuListPanel::redraw},
    {panel_steps::Asked(GameMessage::RequestAttendanceFail), &DropDownMenuListPanel::redraw},
    {panel_steps::Asked(GameMessage::SendAllEnergyRes), &DropDownMenuListPanel::redraw},
    {panel_steps::Asked(GameMessage::ReceiveEquipmentGuideRewardRes), &DropDownMenuListPanel::redraw},
    {panel_steps::Asked(GameMessage::RequestAttendanceRes), &DropDownMenuListPanel::attended},
};

PanelHearsSpan DropDownMenuListPanel::Hearing() { return PanelHearsOf(kHears); }

void DropDownMenuListPanel::redraw(const PacketBase&) { UpdateUi(0); }

void DropDownMenuListPanel::attended(const PacketBase& packet) {
    // The flag is read from the four bytes at offset 4, and its low byte decides. A shorter answer
    // is logged and leaves the last known state.
    if (packet.has(kAttendanceNewbieAt, 4))
        newbieAttendanceOn_ = uint8_t(packet.i32(kAttendanceNewbieAt)) != 0;
    else
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short attendance answer, length:%d", LOG_SRC, int(packet.bodyLength()));
    UpdateUi(0);
}

void DropDownMenuListPanel::showMenuListPanel(int index) {
    User* u = HudUser();
    switch (index) {
        case ENTRY_OPTION: ShowOption(); break;
        case ENTRY_BOOK: ShowEquipmentGuide(0); break;
        case ENTRY_GUIDE: ShowGuide(); break;
        case ENTRY_FRIEND:
            // Level 30 itself is enough; at level 29, or without a user, the toast names the level
            // needed.
            if (u && u->GetUserLevel() >= kFriendLevel) {
                ShowFriend();
            } else {
                ShowToast(TextFor("FRIEND_LIMIT_CONDITION", kFriendLevel),
                          0, 0.85f);
            }
            break;
        case ENTRY_OFFLINE_REWARD:
            OpenOfflineRewardEntry();
            break;
        case ENTRY_LOG_OUT: RestartGame(); break;
        case ENTRY_WITHDRAWAL:
            if (u) ShowOptionWithdrawalPanel(u->GetUserId());
            break;
        case ENTRY_NEWBIE_ATTENDANCE: ShowNewbieAttendance(true); break;
        default: break;
    }
}
