// Game messages: equipment transform, guide, transcend, compose and decks.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan EquipmentTransformMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(TransformEquipmentReq),
        S2C(TransformEquipmentRes),
        S2C(TransformEquipmentFail),
        S2C(EquipmentGuideListNotify).Counted(2, 0, 6, nullptr).ToWorld().ToController(),
        C2S(ReceiveEquipmentGuideRewardReq),
        S2C(ReceiveEquipmentGuideRewardRes),
        S2C(ReceiveEquipmentGuideRewardFail),
        C2S(ExtractEquipmentAppearanceReq),
        S2C(ExtractEquipmentAppearanceRes),
        S2C(ExtractEquipmentAppearanceFail),
        C2S(EquipEquipmentAppearanceReq),
        S2C(EquipEquipmentAppearanceRes),
        S2C(EquipEquipmentAppearanceFail),
        S2C(EnhancementBonusNotify),
        C2S(ChangeEquipmentDeckReq),
        S2C(ChangeEquipmentDeckRes),
        S2C(ChangeEquipmentDeckFail),
        C2S(UpgradeTranscendReq),
        S2C(UpgradeTranscendRes),
        S2C(UpgradeTranscendFail),
        C2S(EquipmentComposeReq),
        S2C(EquipmentComposeRes),
        S2C(EquipmentComposeFail),
    };
    return RowSpan(kRows);
}
