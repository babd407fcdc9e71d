// Game messages: region entry and fields.
#include "Classes/Net/Messages/RegionMessages.h"

#include <cstdio>

#include "Classes/Net/BadgeService.h"
#include "Classes/Net/ControllerService.h"
#include "Classes/Net/DailyService.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/PanelService.h"
#include "Classes/Net/TableService.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/MessageDispatch.h"

namespace {

constexpr int kRegionContentsDungeon = 5;     // FieldContentsType
constexpr int kRegionTodayWorkDungeon = 11;   // TodayWorkType: the dungeon entrance
constexpr int kRegionOfflineRewardBadge = 20;  // NOTIFICATION_OFFLINE_REWARD
constexpr int kRegionClosePopupQuits = 2;      // ClosePopupType: one button that quits
constexpr int kRegionMacroCheckCode = 10;
constexpr int kRegionSilentCode = 645;

// The to-do items the reset times bear on, in the order they are re-read:
// the shop's training, pet and skill-book offers, guild occupation, the
// tower, raids, ranker cut, ad rewards and soul strengthening.
constexpr int kRegionResetTodayWorks[] = {4, 5, 6, 8, 9, 10, 12, 14, 15};

bool regionEnterRes(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    if (g->Tables().GetRegionContentsType(g->Badges().GetCurrentRegion()) == kRegionContentsDungeon)
        g->Daily().RefreshTodayWork(kRegionTodayWorkDungeon, false);
    g->Panels().HidePanel(PanelType::ConfirmActionPanel);
    return true;
}

constexpr FailCode kEnterRegionFailCodes[] = {
    {8, "ERROR_CONTENT_QUOTA_LIMIT"},
    {640, "ERROR_ENTER_RAID_FAIL_WEIGHT_EXCEEDED"},
    {641, "ERROR_ENTER_RAID_FAIL_NOT_OPEN"},
    {642, "ERROR_ENTER_RAID_FAIL_USER_LEVEL_LIMIT"},
    {643, "ENTER_REGION_FAIL_PASS_EXPIRED"},
    {644, "ENTER_REGION_FAIL_DUEL_GROUP_LIMIT"},
    {646, "ENTER_REGION_FAIL_TICKET_NOT_ENOUGH"},
    {647, "ERROR_ENTER_REGION_FAIL_NO_AUTHORITY"},
    {648, "ERROR_ENTER_REGION_FAIL_USER_FULL"},
    {649, "ENTER_REGION_FAIL_NOT_IN_LOBBY"},
    {1140, "ENTER_REGION_FAIL_PARTY_MEMBER_NO_QUOTA"},
};

// After the overlay and the auto-entrance panel: the code's text, the
// anti-macro check, nothing, or for a code of no row the quit popup, which
// the player reads before the app ends.
bool regionEnterFail(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    g->Panels().HidePanel(PanelType::AutoActionPanel);
    int32_t code = FailureCode(c.row, c.packet);
    for (const FailCode& f : kEnterRegionFailCodes) {
        if (f.code == code) {
            g->ShowAlias(f.alias, c.row.toastType, c.row.toastSeconds);
            return true;
        }
    }
    if (code == kRegionMacroCheckCode) {
        g->Panels().ShowMacroCheck();
        return true;
    }
    if (code == kRegionSilentCode) return true;
    char text[32];
    std::snprintf(text, sizeof text, "error code %d", int(code));
    g->Control().ShowClosePopup("popup_window1.png", "public_button4.png", text, kRegionClosePopupQuits);
    return true;
}

bool regionOfflineReward(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    if (g->Badges().GetNotificationCount(kRegionOfflineRewardBadge) <= 0) g->Badges().AddNotification(kRegionOfflineRewardBadge);
    return true;
}

bool regionResetTimes(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    for (int item : kRegionResetTodayWorks) g->Daily().UpdateTodayWork(item);
    return true;
}

}  // namespace

MessageRowSpan RegionMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        // region, auto entry
        C2S(EnterRegionReq).Fields("i16 i8").Wait(),
        S2C(EnterRegionRes).Fixed(0).ReceivedEmpty().Unwait().Hook(regionEnterRes),
        S2C(EnterRegionFail).Fixed(4).CodeBytes(4).ErrorCodeDebug().Unwait().Hook(regionEnterFail),
        C2S(LeaveRegionReq).Fields("").Wait(),
        S2C(LeaveRegionRes).Fixed(0).Received().Unwait(),
        // The leave request waited: its failure ends the wait too.
        S2C(LeaveRegionFail).Fixed(2).ErrorCode().Unwait(),
        S2C(OpenRegionNotify).Fixed(3).ToWorld().ToController(),
        S2C(CloseRegionNotify).Fixed(3).ReceivedEmpty().ToWorld().ToController(),
        S2C(RegionRewardNotify).Fixed(33).ToController(),
        S2C(OfflineRewardNotify).Fixed(0).Hook(regionOfflineReward),
        S2C(PartyRewardNotify).Fixed(18).ToController(),
        S2C(ChangeChannelGroupNotify).Fixed(5),
        S2C(ContentsResetTimeNotify).Fixed(48).ReceivedEmpty().ToWorld().ToController().Hook(regionResetTimes),
        S2C(ChallengeClearStageNotify).Fixed(3).ToWorld(),
        S2C(FinishTowerNotify).Fixed(0).ToWorld().ToController(),
    };
    static_assert(RowsHaveFieldsOf(kRows, kEnterRegionReq, kLeaveRegionReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}
