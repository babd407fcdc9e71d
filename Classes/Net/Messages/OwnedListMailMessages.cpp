// Game messages: owned lists, missions, notices and mail.
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

// The daily to-do items a quota change recomputes, in this order.
constexpr int kOwnedQuotaTodayWorks[] = {1, 8, 9, 10, 12, 14, 11};

bool ownedQuotaTodayWorks(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c))
        for (int type : kOwnedQuotaTodayWorks) g->UpdateTodayWork(type);
    return true;
}

}  // namespace

MessageRowSpan OwnedListMailMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(ExpandInventoryReq),
        S2C(ExpandInventoryRes),
        S2C(ExpandInventoryFail),
        S2C(MissionListNotify),
        S2C(UpdateMissionNotify),
        S2C(NoticeNotify),
        S2C(MailNotify),
        C2S(ReceiveMailAttachmentReq),
        S2C(ReceiveMailAttachmentRes),
        S2C(ReceiveMailAttachmentFail),
        S2C(EquipmentListNotify)
            .Counted(2, 0, 36, "invalid body size, equipmentCount:%d, expectedBodySize:%d, bodySize:%d")
            .ReceivedEmpty()
            .ToWorld()
            .ToController(),
        S2C(ItemListNotify)
            .Counted(2, 0, 24, "invalid body size, itemCount:%d, expectedBodySize:%d, bodySize:%d")
            .ToWorld()
            .ToController(),
        C2S(ReceiveMissionRewardReq),
        S2C(ReceiveMissionRewardRes),
        S2C(ReceiveMissionRewardFail),
        S2C(ContentQuotaNotify)
            .Counted(3, 1, 8, "invalid body size, count:%d, expectedBodySize:%d, bodySize:%d")
            .ToWorld()
            .ToController()
            .Hook(ownedQuotaTodayWorks),
        C2S(RetrieveContentQuotaReq),
        S2C(RetrieveContentQuotaRes),
        S2C(RetrieveContentQuotaFail),
        S2C(FlowNoticeNotify),
    };
    return RowSpan(kRows);
}
