// Game messages: owned lists, missions, notices and mail.
#include "Classes/Net/Messages/MessageCatalogue.h"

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
        S2C(EquipmentListNotify),
        S2C(ItemListNotify),
        C2S(ReceiveMissionRewardReq),
        S2C(ReceiveMissionRewardRes),
        S2C(ReceiveMissionRewardFail),
        S2C(ContentQuotaNotify),
        C2S(RetrieveContentQuotaReq),
        S2C(RetrieveContentQuotaRes),
        S2C(RetrieveContentQuotaFail),
        S2C(FlowNoticeNotify),
    };
    return RowSpan(kRows);
}
