#include "Server/CommonData/CommonData.h"

#include "Server/CommonData/CommonDataTables.h"

CommonData::CommonData() : t_(new CommonDataTables()) {}

CommonData::~CommonData() { t_->Clear(COMMON_DATA_TYPE_ALL); }

bool CommonData::Initialize() {
    t_->insults.clear();
    return true;
}

void CommonData::ClearData(int type) { t_->Clear(type); }

void CommonDataTables::Clear(int type) {
    if (type == COMMON_DATA_TYPE_ALL) {
        for (int t = 1; t <= kCommonDataTypeCount; ++t) Clear(t);
        return;
    }
    switch (type) {
        case COMMON_DATA_TYPE_ARMOR:
            armorMap.clear();
            for (auto& l : armorsBySlot) l.clear();
            armors.clear();
            break;
        case COMMON_DATA_TYPE_MISSION:
            missionMap.clear();
            missions.clear();
            break;
        case COMMON_DATA_TYPE_POTION:
            potionMap.clear();
            potions.clear();
            break;
        case COMMON_DATA_TYPE_COMMON_RULE:
            // The rule record keeps its values; the next load overwrites the
            // rules it names.
            break;
        case COMMON_DATA_TYPE_DUEL_RANKING_REWARD:
            // The grids keep their values; only the derived lists go.
            for (auto& l : duelRewards) l.clear();
            break;
        case COMMON_DATA_TYPE_WEAPON_ENHANCE_PROB: weaponEnhanceProbs.clear(); break;
        case COMMON_DATA_TYPE_WEAPON_ENHANCE_VALUE: weaponEnhanceValues.clear(); break;
        case COMMON_DATA_TYPE_WEAPON:
            weaponMap.clear();
            weapons.clear();
            break;
        case COMMON_DATA_TYPE_IAP: iaps.clear(); break;
        case COMMON_DATA_TYPE_SHOP: shops.clear(); break;
        case COMMON_DATA_TYPE_PACKAGE: packages.clear(); break;
        case COMMON_DATA_TYPE_VIP: vips.clear(); break;
        case COMMON_DATA_TYPE_INSULT: insults.clear(); break;
        case COMMON_DATA_TYPE_CONTENT_QUOTA: contentQuotas.clear(); break;
        case COMMON_DATA_TYPE_ACCESSORY:
            accessoryMap.clear();
            for (auto& l : accessoriesBySlot) l.clear();
            accessories.clear();
            break;
        case COMMON_DATA_TYPE_CRAFT: crafts.clear(); break;
        case COMMON_DATA_TYPE_GROCERY: groceries.clear(); break;
        case COMMON_DATA_TYPE_FIELD: fields.clear(); break;
        case COMMON_DATA_TYPE_MONSTER: monsters.clear(); break;
        case COMMON_DATA_TYPE_ARMOR_ENHANCE_PROB: armorEnhanceProbs.clear(); break;
        case COMMON_DATA_TYPE_ARMOR_ENHANCE_VALUE: armorEnhanceValues.clear(); break;
        case COMMON_DATA_TYPE_FEVER: fevers.clear(); break;
        case COMMON_DATA_TYPE_SCARECROW: scarecrows.clear(); break;
        case COMMON_DATA_TYPE_SKILL: skills.clear(); break;
        case COMMON_DATA_TYPE_SKILL_UPGRADE: skillUpgrades.clear(); break;
        case COMMON_DATA_TYPE_SKILL_SHOW: skillShows.clear(); break;
        case COMMON_DATA_TYPE_SKILL_EFFECT: skillEffects.clear(); break;
        case COMMON_DATA_TYPE_WEAPON_ENHANCE_COST: weaponEnhanceCosts.clear(); break;
        case COMMON_DATA_TYPE_ARMOR_ENHANCE_COST: armorEnhanceCosts.clear(); break;
        case COMMON_DATA_TYPE_RANDOM_BOX: randomBoxes.clear(); break;
        case COMMON_DATA_TYPE_RANDOM_REWARD_GROUP: randomRewardGroups.clear(); break;
        case COMMON_DATA_TYPE_PET: pets.clear(); break;
        case COMMON_DATA_TYPE_COSTUME: costumes.clear(); break;
        case COMMON_DATA_TYPE_COSTUME_SCHEDULE: costumeSchedules.clear(); break;
        case COMMON_DATA_TYPE_RAID_INFO: raidInfos.clear(); break;
        case COMMON_DATA_TYPE_RAID_REWARD: raidRewards.clear(); break;
        case COMMON_DATA_TYPE_PACKAGE_EVENT: packageEvents.clear(); break;
        case COMMON_DATA_TYPE_ACCESSORY_EVENT: accessoryEvents.clear(); break;
        case COMMON_DATA_TYPE_APPEARANCE:
            // The group lists point into the rows, so they go with them rather
            // than dangle until the reader rebuilds them.
            for (auto& l : appearanceGroups) l.clear();
            appearances.clear();
            break;
        case COMMON_DATA_TYPE_REGION_MAP: regionMaps.clear(); break;
        case COMMON_DATA_TYPE_ATTENDANCE:
            // List 0 takes rows without a type; nothing reads it, but it is
            // freed with the others so reloads do not pile rows up.
            for (auto& l : attendances) l.clear();
            break;
        case COMMON_DATA_TYPE_DUEL_LEAGUE: duelLeagues.clear(); break;
        case COMMON_DATA_TYPE_GUILD_EMBLEM: guildEmblems.clear(); break;
        case COMMON_DATA_TYPE_GUILD_CONTRIBUTION_GIFT: guildContributionGifts.clear(); break;
        case COMMON_DATA_TYPE_STAMP: stamps.clear(); break;
        case COMMON_DATA_TYPE_ACCESSORY_ENHANCE_PROB: accessoryEnhanceProbs.clear(); break;
        case COMMON_DATA_TYPE_ACCESSORY_ENHANCE_VALUE: accessoryEnhanceValues.clear(); break;
        case COMMON_DATA_TYPE_ACCESSORY_ENHANCE_COST: accessoryEnhanceCosts.clear(); break;
        case COMMON_DATA_TYPE_RAID_SCHEDULE: raidSchedules.clear(); break;
        case COMMON_DATA_TYPE_ENHANCE_BONUS_GROUP: enhanceBonusGroups.clear(); break;
        case COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE: enhanceBonusSchedules.clear(); break;
        case COMMON_DATA_TYPE_RANDOM_BOX_EVENT: randomBoxEvents.clear(); break;
        case COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD: minigameRankingRewards.clear(); break;
        case COMMON_DATA_TYPE_MINIGAME_DICE_REWARD: minigameDiceRewards.clear(); break;
        case COMMON_DATA_TYPE_TRANSCEND_UPGRADE: transcendUpgrades.clear(); break;
        case COMMON_DATA_TYPE_EQUIPMENT_COMPOSE: equipmentComposes.clear(); break;
        case COMMON_DATA_TYPE_MINI_ATTENDANCE: miniAttendances.clear(); break;
        case COMMON_DATA_TYPE_CONTENTS_RELEASE: contentsReleases.clear(); break;
        case COMMON_DATA_TYPE_COMMON_RANKING_REWARD: commonRankingRewards.clear(); break;
        case COMMON_DATA_TYPE_COMMON_SCORE_REWARD: commonScoreRewards.clear(); break;
        case COMMON_DATA_TYPE_COSTUME_ABILITY: costumeAbilities.clear(); break;
        case COMMON_DATA_TYPE_KINGDOM_QUEST: kingdomQuests.clear(); break;
        case COMMON_DATA_TYPE_RANDOM_PROB_INFO: randomProbInfos.clear(); break;
        case COMMON_DATA_TYPE_BOSS_CHALLENGE_REWARD: bossChallengeRewards.clear(); break;
        case COMMON_DATA_TYPE_PALADIN_UPGRADE_COST: paladinUpgradeCosts.clear(); break;
        case COMMON_DATA_TYPE_DUNGEON_PASS: dungeonPasses.clear(); break;
        case COMMON_DATA_TYPE_PREMIUM_BENEFITS: premiumBenefits.clear(); break;
        case COMMON_DATA_TYPE_RANDOM_QUEST: randomQuests.clear(); break;
        case COMMON_DATA_TYPE_BINGO_REWARD: bingoRewards.clear(); break;
        case COMMON_DATA_TYPE_EVENT_RANKING: eventRankings.clear(); break;
        default:
            // The text tables (35-45) are not kept here; other values name no
            // table.
            break;
    }
}
