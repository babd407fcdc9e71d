// Game messages: equipment lock, enchant, disassembly and growth.
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

// The upgrade answer closes the confirmation it came from.
bool growthCloseConfirm(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->HidePanel(PanelType::ConfirmActionPanel);
    return true;
}

}  // namespace

MessageRowSpan EquipmentGrowthMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(ChangeLockStateReq),
        S2C(ChangeLockStateRes),
        S2C(ChangeLockStateFail),
        C2S(ChangeEquipmentOptionReq),
        S2C(ChangeEquipmentOptionRes),
        S2C(ChangeEquipmentOptionFail),
        C2S(ReincarnationReq),
        S2C(ReincarnationRes),
        S2C(ReincarnationFail),
        S2C(SkillListNotify)
            .Counted(2, 0, 8, "invalid body size, equipmentCount:%d, expectedBodySize:%d, bodySize:%d")
            .ReceivedEmpty()
            .ToWorld()
            .ToController(),
        C2S(UpgradeSkillReq),
        S2C(UpgradeSkillRes).Fixed(6).ToWorld().ToController().Unwait().Hook(growthCloseConfirm),
        S2C(UpgradeSkillFail),
        C2S(DisassembleEquipmentListReq),
        S2C(DisassembleEquipmentListRes),
        S2C(DisassembleEquipmentListFail),
        S2C(PotionDeckNotify).Fixed(100).ToWorld(),
    };
    return RowSpan(kRows);
}
