// Game messages: owned lists, missions, notices and mail.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::ExpandInventoryReq, "ExpandInventoryReq"),
    S2C(GameMessage::ExpandInventoryRes, "ExpandInventoryRes"),
    S2C(GameMessage::ExpandInventoryFail, "ExpandInventoryFail"),
    S2C(GameMessage::MissionListNotify, "MissionListNotify"),
    S2C(GameMessage::UpdateMissionNotify, "UpdateMissionNotify"),
    S2C(GameMessage::NoticeNotify, "NoticeNotify"),
    S2C(GameMessage::MailNotify, "MailNotify"),
    C2S(GameMessage::ReceiveMailAttachmentReq, "ReceiveMailAttachmentReq"),
    S2C(GameMessage::ReceiveMailAttachmentRes, "ReceiveMailAttachmentRes"),
    S2C(GameMessage::ReceiveMailAttachmentFail, "ReceiveMailAttachmentFail"),
    S2C(GameMessage::EquipmentListNotify, "EquipmentListNotify"),
    S2C(GameMessage::ItemListNotify, "ItemListNotify"),
    C2S(GameMessage::ReceiveMissionRewardReq, "ReceiveMissionRewardReq"),
    S2C(GameMessage::ReceiveMissionRewardRes, "ReceiveMissionRewardRes"),
    S2C(GameMessage::ReceiveMissionRewardFail, "ReceiveMissionRewardFail"),
    S2C(GameMessage::ContentQuotaNotify, "ContentQuotaNotify"),
    C2S(GameMessage::RetrieveContentQuotaReq, "RetrieveContentQuotaReq"),
    S2C(GameMessage::RetrieveContentQuotaRes, "RetrieveContentQuotaRes"),
    S2C(GameMessage::RetrieveContentQuotaFail, "RetrieveContentQuotaFail"),
    S2C(GameMessage::FlowNoticeNotify, "FlowNoticeNotify"),
};

}  // namespace

MessageRowSpan OwnedListMailMessageRows() { return RowSpan(kRows); }
