// Arena connection: battle notifications (entering, creatures, skills, moves, potions, pets).
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    S2C(ArenaMessage::EnterRegionBattleNotify, "EnterRegionBattleNotify"),
    S2C(ArenaMessage::RegionUserEnterNotify, "RegionUserEnterNotify"),
    S2C(ArenaMessage::RegionUserLeaveNotify, "RegionUserLeaveNotify"),
    S2C(ArenaMessage::EnterRaidBattleNotify, "EnterRaidBattleNotify"),
    S2C(ArenaMessage::RaidUserEnterNotify, "RaidUserEnterNotify"),
    S2C(ArenaMessage::RaidUserLeaveNotify, "RaidUserLeaveNotify"),
    S2C(ArenaMessage::EnterDuelBattleNotify, "EnterDuelBattleNotify"),
    S2C(ArenaMessage::PlayInfoNotify, "PlayInfoNotify"),
    S2C(ArenaMessage::ChangeCreatureStateNotify, "ChangeCreatureStateNotify"),
    S2C(ArenaMessage::SkillNotify, "SkillNotify"),
    S2C(ArenaMessage::SkillFail, "SkillFail"),
    S2C(ArenaMessage::EffectNotify, "EffectNotify"),
    S2C(ArenaMessage::MoveNotify, "MoveNotify"),
    S2C(ArenaMessage::EmoticonNotify, "EmoticonNotify"),
    S2C(ArenaMessage::UsePotionRes, "UsePotionRes"),
    S2C(ArenaMessage::UsePotionFail, "UsePotionFail"),
    S2C(ArenaMessage::ChangeAttackModeRes, "ChangeAttackModeRes"),
    S2C(ArenaMessage::ChangeAttackModeFail, "ChangeAttackModeFail"),
    S2C(ArenaMessage::LevelUpNotify, "LevelUpNotify"),
    S2C(ArenaMessage::CreatureEquipmentChangedNotify, "CreatureEquipmentChangedNotify"),
    S2C(ArenaMessage::HpInfoNotify, "HpInfoNotify"),
    S2C(ArenaMessage::UsePetRes, "UsePetRes"),
    S2C(ArenaMessage::UsePetFail, "UsePetFail"),
    S2C(ArenaMessage::PetChangedNotify, "PetChangedNotify"),
    S2C(ArenaMessage::ReviveRes, "ReviveRes"),
    S2C(ArenaMessage::ReviveFail, "ReviveFail"),
    S2C(ArenaMessage::GetOnlineUserDetailRes, "GetOnlineUserDetailRes"),
    S2C(ArenaMessage::GetOnlineUserDetailFail, "GetOnlineUserDetailFail"),
};

}  // namespace

MessageRowSpan ArenaBattleMessageRows() { return RowSpan(kRows); }
