// Game messages: equipment transform, guide, transcend, compose and decks.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::TransformEquipmentReq, "TransformEquipmentReq"),
    S2C(GameMessage::TransformEquipmentRes, "TransformEquipmentRes"),
    S2C(GameMessage::TransformEquipmentFail, "TransformEquipmentFail"),
    S2C(GameMessage::EquipmentGuideListNotify, "EquipmentGuideListNotify"),
    C2S(GameMessage::ReceiveEquipmentGuideRewardReq, "ReceiveEquipmentGuideRewardReq"),
    S2C(GameMessage::ReceiveEquipmentGuideRewardRes, "ReceiveEquipmentGuideRewardRes"),
    S2C(GameMessage::ReceiveEquipmentGuideRewardFail, "ReceiveEquipmentGuideRewardFail"),
    C2S(GameMessage::ExtractEquipmentAppearanceReq, "ExtractEquipmentAppearanceReq"),
    S2C(GameMessage::ExtractEquipmentAppearanceRes, "ExtractEquipmentAppearanceRes"),
    S2C(GameMessage::ExtractEquipmentAppearanceFail, "ExtractEquipmentAppearanceFail"),
    C2S(GameMessage::EquipEquipmentAppearanceReq, "EquipEquipmentAppearanceReq"),
    S2C(GameMessage::EquipEquipmentAppearanceRes, "EquipEquipmentAppearanceRes"),
    S2C(GameMessage::EquipEquipmentAppearanceFail, "EquipEquipmentAppearanceFail"),
    S2C(GameMessage::EnhancementBonusNotify, "EnhancementBonusNotify"),
    C2S(GameMessage::ChangeEquipmentDeckReq, "ChangeEquipmentDeckReq"),
    S2C(GameMessage::ChangeEquipmentDeckRes, "ChangeEquipmentDeckRes"),
    S2C(GameMessage::ChangeEquipmentDeckFail, "ChangeEquipmentDeckFail"),
    C2S(GameMessage::UpgradeTranscendReq, "UpgradeTranscendReq"),
    S2C(GameMessage::UpgradeTranscendRes, "UpgradeTranscendRes"),
    S2C(GameMessage::UpgradeTranscendFail, "UpgradeTranscendFail"),
    C2S(GameMessage::EquipmentComposeReq, "EquipmentComposeReq"),
    S2C(GameMessage::EquipmentComposeRes, "EquipmentComposeRes"),
    S2C(GameMessage::EquipmentComposeFail, "EquipmentComposeFail"),
};

}  // namespace

MessageRowSpan EquipmentTransformMessageRows() { return RowSpan(kRows); }
