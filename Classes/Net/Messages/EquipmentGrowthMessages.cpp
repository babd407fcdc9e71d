// Game messages: equipment lock, enchant, disassembly and growth.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::ChangeLockStateReq, "ChangeLockStateReq"),
    S2C(GameMessage::ChangeLockStateRes, "ChangeLockStateRes"),
    S2C(GameMessage::ChangeLockStateFail, "ChangeLockStateFail"),
    C2S(GameMessage::ChangeEquipmentOptionReq, "ChangeEquipmentOptionReq"),
    S2C(GameMessage::ChangeEquipmentOptionRes, "ChangeEquipmentOptionRes"),
    S2C(GameMessage::ChangeEquipmentOptionFail, "ChangeEquipmentOptionFail"),
    C2S(GameMessage::ReincarnationReq, "ReincarnationReq"),
    S2C(GameMessage::ReincarnationRes, "ReincarnationRes"),
    S2C(GameMessage::ReincarnationFail, "ReincarnationFail"),
    S2C(GameMessage::SkillListNotify, "SkillListNotify"),
    C2S(GameMessage::UpgradeSkillReq, "UpgradeSkillReq"),
    S2C(GameMessage::UpgradeSkillRes, "UpgradeSkillRes"),
    S2C(GameMessage::UpgradeSkillFail, "UpgradeSkillFail"),
    C2S(GameMessage::DisassembleEquipmentListReq, "DisassembleEquipmentListReq"),
    S2C(GameMessage::DisassembleEquipmentListRes, "DisassembleEquipmentListRes"),
    S2C(GameMessage::DisassembleEquipmentListFail, "DisassembleEquipmentListFail"),
    S2C(GameMessage::PotionDeckNotify, "PotionDeckNotify"),
};

}  // namespace

MessageRowSpan EquipmentGrowthMessageRows() { return RowSpan(kRows); }
