// Game messages: equipment lock, enchant, disassembly and growth.
#include "Classes/Net/Messages/MessageCatalogue.h"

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
        S2C(SkillListNotify),
        C2S(UpgradeSkillReq),
        S2C(UpgradeSkillRes),
        S2C(UpgradeSkillFail),
        C2S(DisassembleEquipmentListReq),
        S2C(DisassembleEquipmentListRes),
        S2C(DisassembleEquipmentListFail),
        S2C(PotionDeckNotify),
    };
    return RowSpan(kRows);
}
