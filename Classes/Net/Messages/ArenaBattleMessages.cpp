// Arena connection: battle notifications (entering, creatures, skills, moves, potions, pets).
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan ArenaBattleMessageRows() {
    using namespace ArenaMessage;
    static constexpr MessageRow kRows[] = {
        S2C(EnterRegionBattleNotify),
        S2C(RegionUserEnterNotify),
        S2C(RegionUserLeaveNotify),
        S2C(EnterRaidBattleNotify),
        S2C(RaidUserEnterNotify),
        S2C(RaidUserLeaveNotify),
        S2C(EnterDuelBattleNotify),
        S2C(PlayInfoNotify),
        S2C(ChangeCreatureStateNotify),
        S2C(SkillNotify),
        S2C(SkillFail),
        S2C(EffectNotify),
        S2C(MoveNotify),
        S2C(EmoticonNotify),
        S2C(UsePotionRes),
        S2C(UsePotionFail),
        S2C(ChangeAttackModeRes),
        S2C(ChangeAttackModeFail),
        S2C(LevelUpNotify),
        S2C(CreatureEquipmentChangedNotify),
        S2C(HpInfoNotify),
        S2C(UsePetRes),
        S2C(UsePetFail),
        S2C(PetChangedNotify),
        S2C(ReviveRes),
        S2C(ReviveFail),
        S2C(GetOnlineUserDetailRes),
        S2C(GetOnlineUserDetailFail),
    };
    return RowSpan(kRows);
}
