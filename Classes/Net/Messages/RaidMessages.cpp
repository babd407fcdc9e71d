// Game messages: raids.
#include "Classes/Net/Messages/RaidMessages.h"

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// Describes the raid messages as a table of rows and supplies the hooks for answers that need more
// than plain delivery. A failed entry sends the player back through a region request, and a reward
// notice has its names checked before delivery and its gift announced afterwards. The hooks work
// through the RowCall they are given and keep no state; their return value decides whether the row
// goes on.
constexpr int16_t kRaidLobbyRegion = 0;
// One less than the 25-byte name field, which leaves room for a closing zero.
constexpr int kRaidUserNameMaxLength = 24;
// RaidRewardNotify: gift, then the two names (a length byte and 25 bytes).
constexpr size_t kRaidRewardGiftAt = 6;
// The gift is 8 bytes from offset 6, so this length byte follows at 14 and its text fills 15 to
// 39.
constexpr size_t kRaidRewardFirstNameAt = 14;
// 14 + 1 + 25 = 40; this text fills 41 to 65, which ends the body at the 66 bytes its row fixes.
constexpr size_t kRaidRewardSecondNameAt = 40;

constexpr RowHook raidCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;

// Code 8 lies apart from the 520 range but is looked up in the same table. The code takes 4 bytes
// in this failure, so the row passes 4 along with the table.
constexpr FailCode kEnterRaidFailCodes[] = {
    {8, "ERROR_CONTENT_QUOTA_LIMIT"},
    {520, "ERROR_ENTER_RAID_FAIL_BROKEN_EQUIPMENT"},
    {521, "ERROR_ENTER_RAID_FAIL_WEIGHT_EXCEEDED"},
    {522, "ERROR_ENTER_RAID_FAIL_NOT_OPEN"},
    {523, "ERROR_ENTER_RAID_FAIL_WAITING_TIME"},
    {524, "ERROR_ENTER_RAID_FAIL_USER_LEVEL_LIMIT"},
    {525, "ERROR_ENTER_RAID_FAIL_ENTRANCE_COUNT_LIMIT"},
    {526, "ENTER_RAID_FAIL_SKILL_RESURRECTION_CANNOT_BE_USED"},
};

constexpr FailTable kRaidInfoFails{nullptr, 0, Unlisted::ErrorCodeText};

// Whatever stopped the entry, the player goes back to the lobby town.
bool raidBackToLobby(RowCall& c) {
    // The cast gives null for a channel of another kind; no region request goes out then, and the
    // row continues as usual.
    if (auto* channel = dynamic_cast<GameChannel*>(c.channel))
        channel->Send(kEnterRegionReq, kRaidLobbyRegion, false);
    return true;
}

// Both names must fit their fields; a length outside them drops the notice.
bool raidRewardNames(RowCall& c) {
    for (size_t at : {kRaidRewardFirstNameAt, kRaidRewardSecondNameAt}) {
        // The byte is signed: 0xFF reads as -1, so the lower bound is needed as much as the upper
        // one. A length of 0 passes.
        int length = c.packet.i8(at);
        if (length < 0 || length > kRaidUserNameMaxLength) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid userName length:%d", ROW_LOG_SRC(c), length);
            return false;
        }
    }
    return true;
}

bool raidRewardGift(RowCall& c) {
    // Only a positive gift is announced; 0 or a negative value stays silent. The notice has been
    // delivered by then, so this affects the toast alone.
    if (c.packet.i64(kRaidRewardGiftAt) > 0) c.receiver.ShowAlias("RAID_CLEAR_GIFT", c.row.toastType, c.row.toastSeconds);
    return true;
}

}  // namespace

MessageRowSpan RaidMessageRows() {
    using namespace GameMessage;
    // The order in RaidRewardNotify matters: raidRewardNames stands before ToWorld and
    // ToController so that a bad length stops the notice before either gets it, and raidRewardGift
    // comes last.
    static constexpr MessageRow kRows[] = {
        // raid id
        C2S(EnterRaidReq).Fields("i16").Wait(),
        S2C(EnterRaidRes).Fixed(0).Unwait().Hook(raidCloseConfirm),
        S2C(EnterRaidFail)
            .Fixed(4)
            .CodeBytes(4)
            .ErrorCodeDebug()
            .Unwait()
            .FailCodes(Fails(kEnterRaidFailCodes, Unlisted::ErrorCodeText), 4)
            .Hook(raidBackToLobby),
        S2C(OpenRaidNotify).Fixed(2).ToWorld().ToController(),
        S2C(CloseRaidNotify).Fixed(6).ToWorld().ToController(),
        S2C(RaidStatusNotify).Fixed(205).ToWorld().ToController(),
        C2S(RaidInfoReq).Fields("i16").Wait(),
        S2C(RaidInfoRes).Fixed(34).ToWorld().ToController().Unwait(),
        S2C(RaidInfoFail).Fixed(4).CodeBytes(4).ErrorCodeDebug().Unwait().FailCodes(kRaidInfoFails, 4),
        S2C(RaidRewardNotify).Fixed(66).Hook(raidRewardNames).ToWorld().ToController().Hook(raidRewardGift),
        C2S(GetRaidRankingListReq).Fields("i16").Wait(),
        S2C(GetRaidRankingListRes).Fixed(1749).ReceivedEmpty().ToController().Unwait(),
        // The ranking request waited: its failure ends the wait too.
        S2C(GetRaidRankingListFail).Fixed(2).ErrorCode().Unwait(),
    };
    // A raid request added to the header has to be listed here, or its fields are not compared
    // with its row.
    static_assert(RowsHaveFieldsOf(kRows, kEnterRaidReq, kRaidInfoReq, kGetRaidRankingListReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}
