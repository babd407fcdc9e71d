// Game messages: owned lists, missions, notices and mail.
#include "Classes/Net/BadgeService.h"
#include "Classes/Net/DailyService.h"
#include "Classes/Net/Messages/OwnedListMailMessages.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// The daily to-do items a quota change recomputes, in this order.
constexpr int kOwnedQuotaTodayWorks[] = {1, 8, 9, 10, 12, 14, 11};

// Hook of ContentQuotaNotify. It reads nothing from the packet and recomputes the whole list
// whichever quota changed.
bool ownedQuotaTodayWorks(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c))
        for (int type : kOwnedQuotaTodayWorks) g->Daily().UpdateTodayWork(type);
    // True even without a game receiver: a false would end the row's handling, as it does for a
    // refused message.
    return true;
}

// ReceiveMailAttachmentRes: the mail, the attachment type, the amount and
// the object.
bool ownedMailReceivedLine(RowCall& c) {
    // The reads rely on the row's Fixed(26): the last one covers bytes 17 to 24. Bytes 9 to 16 are
    // not printed. The casts to long long match %lld on platforms where int64_t is a plain long.
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%lld %d %lld", ROW_LOG_SRC(c), (long long)c.packet.i64(0),
                   int(c.packet.i8(8)), (long long)c.packet.i64(17));
    return true;
}

// The claimable-mission badge follows a claimed reward.
constexpr int kOwnedMissionBadge = 18;

// The answer has an empty body, so the hook cannot tell which mission was claimed and refreshes
// the badge as a whole.
bool ownedMissionRewardBadge(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Badges().UpdateNotification(kOwnedMissionBadge);
    return true;
}

// These codes arrive in a four-byte body, so their row passes 4 to both CodeBytes and FailCodes.
// The mail codes below come in two bytes and use neither argument.
constexpr FailCode kReceiveMissionRewardFailCodes[] = {
    {470, "ERROR_RECEIVE_MISSION_REWARD_FAIL_NOT_COMPLETED_MISSION"},
    {471, "ERROR_RECEIVE_MISSION_REWARD_FAIL_FINISHED"},
    {472, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL"},
};

// Texts are shared between groups: 373 shows the same full-grocery text as mission code 472, and
// 372 borrows a shop text. Rewording one of them changes the other places that use it.
constexpr FailCode kReceiveMailAttachmentFailCodes[] = {
    {370, "ERROR_RECEIVE_MAIL_ATTACHMENT_FAIL_NO_MAIL"},
    {371, "ERROR_RECEIVE_MAIL_ATTACHMENT_FAIL_EQUIP_INVENTORY_EXCEEDED"},
    {372, "ERROR_BUY_SHOP_ITEM_FAIL_ENERGY_ALREADY_FULL"},
    {373, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL"},
};

}  // namespace

// Only the mail attachment and mission reward requests start a wait here. Their Res and Fail rows
// both carry Unwait, so either answer ends it.
MessageRowSpan OwnedListMailMessageRows() {
    using namespace GameMessage;
    // The numbers in Counted are the bytes before the records, the offset of the count and the
    // size of one record. Three mails therefore need 2 + 3 * 450 = 1352 bytes. ContentQuotaNotify
    // has one more byte ahead of its count, so four quotas need 3 + 4 * 8 = 35. A record that
    // changes size must change its number here too.
    static constexpr MessageRow kRows[] = {
        C2S(ExpandInventoryReq).Fields(""),
        S2C(ExpandInventoryRes).Fixed(2),
        S2C(ExpandInventoryFail).Fixed(2).ErrorCode().Unwait(),
        S2C(MissionListNotify)
            .Counted(2, 0, 13, "invalid body size, propCount:%d, expectedBodySize:%d, bodySize:%d")
            .ReceivedEmpty()
            .ToWorld(),
        S2C(UpdateMissionNotify).Fixed(13).ToWorld().ToController(),
        S2C(NoticeNotify)
            .Counted(2, 0, 1086, "invalid body size, noticeCount:%d, expectedBodySize:%d, bodySize:%d")
            .ReceivedEmpty()
            .ToWorld()
            .ToController(),
        S2C(MailNotify)
            .Counted(2, 0, 450, "invalid body size, mailCount:%d, expectedBodySize:%d, bodySize:%d")
            .ReceivedEmpty()
            .ToWorld()
            .ToController(),
        C2S(ReceiveMailAttachmentReq).Fields("i64").Wait(),
        S2C(ReceiveMailAttachmentRes).Fixed(26).Hook(ownedMailReceivedLine).ToWorld().ToController().Unwait(),
        S2C(ReceiveMailAttachmentFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kReceiveMailAttachmentFailCodes, Unlisted::ErrorcodeBlank)),
        S2C(EquipmentListNotify)
            .Counted(2, 0, 36, "invalid body size, equipmentCount:%d, expectedBodySize:%d, bodySize:%d")
            .ReceivedEmpty()
            .ToWorld()
            .ToController(),
        S2C(ItemListNotify)
            .Counted(2, 0, 24, "invalid body size, itemCount:%d, expectedBodySize:%d, bodySize:%d")
            .ToWorld()
            .ToController(),
        C2S(ReceiveMissionRewardReq).Fields("i16").Wait(),
        S2C(ReceiveMissionRewardRes).Fixed(0).Unwait().ToController().Hook(ownedMissionRewardBadge),
        S2C(ReceiveMissionRewardFail)
            .Fixed(4)
            .CodeBytes(4)
            .ErrorCodeDebug()
            .Unwait()
            .FailCodes(Fails(kReceiveMissionRewardFailCodes, Unlisted::Nothing), 4),
        S2C(ContentQuotaNotify)
            .Counted(3, 1, 8, "invalid body size, count:%d, expectedBodySize:%d, bodySize:%d")
            .ToWorld()
            .ToController()
            .Hook(ownedQuotaTodayWorks),
        C2S(RetrieveContentQuotaReq).Fields(""),
        S2C(RetrieveContentQuotaRes).Fixed(0),
        S2C(RetrieveContentQuotaFail).Fixed(4).CodeBytes(4).ErrorCodeDebug(),
        S2C(FlowNoticeNotify)
            .Counted(2, 0, 306, "invalid body size, noticeCount:%d, expectedBodySize:%d, bodySize:%d")
            .ToWorld()
            .ToController(),
    };
    // A request's field text and its descriptor are written in two files. This stops the build
    // when they part, for example if "i64" stayed here while kReceiveMailAttachmentReq took
    // another type.
    static_assert(RowsHaveFieldsOf(kRows, kExpandInventoryReq, kReceiveMailAttachmentReq, kReceiveMissionRewardReq,
                                   kRetrieveContentQuotaReq),
                  "a request's fields are its row's");
    // The span outlives this call, which is why the rows are static.
    return RowSpan(kRows);
}
