// Battle and region power, soul-stone prices, the name-length check, screen
// anchors and the Thai test. Each figure is computed in the width the rules
// give it: the screens show these numbers, and a wider sum shows another one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "Classes/Arena/Ranking.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/SkillShowTables.h"

namespace {

// The combat values the power reads, as a BattleParameter holds them.
struct PowerValues {
    int64_t hp = 0;
    float defense = 0;
    float maxDamage = 0;
    float minDamage = 0;
    float attackSpeed = 0;
    float criticalProb = 0;
    float criticalDamage = 0;
    float balance = 0;
    float accuracy = 0;
    float dodge = 0;
    float penetration = 0;
};

// Dodge and defence count up to 0.9 each, so the survival term stays finite.
constexpr float kPowerRateCap = 0.9f;

float powerOf(const PowerValues& v, float multiplier) {
    const float spread = v.maxDamage - v.minDamage;
    const double balance = v.balance;
    const float averageHit =
        float((double(spread) * balance * balance + double(v.maxDamage) + double(v.minDamage)) / 2.0);
    const float critical = v.criticalProb * v.criticalDamage;
    const float hitRate = float((double(critical) + (1.0 - double(v.criticalProb))) * double(v.attackSpeed));
    const float offence = averageHit * hitRate * multiplier * v.accuracy;
    const double survival = double(v.hp) * 0.1 /
                            ((1.0 - double(std::min(v.dodge, kPowerRateCap))) *
                             (1.0 - double(std::min(v.defense, kPowerRateCap))));
    return float(double(offence) * (1.0 + double(v.penetration)) + survival);
}

// A table percentage as a fraction: the product in double, kept as a float.
float powerFraction(float percent) { return float(double(percent) * 0.01); }

// Toward zero, held within 64 bits.
int64_t powerWhole(float f) {
    if (!(f > -9223372036854775808.0f)) return INT64_MIN;
    if (!(f < 9223372036854775808.0f)) return INT64_MAX;
    return int64_t(f);
}

// The monster of a region's field in its third slot, and that slot.
struct RegionMonster {
    const MonsterData* monster = nullptr;
    const FieldMonsterSlot* slot = nullptr;
};

// The field's boss stands in its third slot.
constexpr int kRegionPowerSlot = 2;

RegionMonster regionMonster(int regionId) {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    if (!tables) return {};
    const RegionMapData* region = GetRegionMapData(*tables, int16_t(regionId));
    if (!region || region->regionId != regionId) return {};
    const FieldData* field = GetFieldData(*tables, region->fieldId);
    if (!field) return {};
    const FieldMonsterSlot& slot = field->monsters[kRegionPowerSlot];
    const MonsterData* monster = slot.monsterId != 0 ? GetMonsterData(*tables, slot.monsterId) : nullptr;
    if (!monster) return {};
    return {monster, &slot};
}

// (group + base) times (uses + 1), wrapping at 32 bits as the price always has.
int32_t soulStonePrice(int32_t consumed, DuelGroup group, int32_t base) {
    const uint32_t sum = uint32_t(int32_t(group)) + uint32_t(base);
    return int32_t(sum * (uint32_t(consumed) + 1u));
}

}  // namespace

float GameLogic::CalcBattlePower(const BattleParameter& p, float multiplier) {
    PowerValues v;
    v.hp = p.hitPoints();
    v.defense = p.defenceRate();
    v.maxDamage = p.maxDamage();
    v.minDamage = p.minDamage();
    v.attackSpeed = p.attackSpeed();
    v.criticalProb = p.criticalProbability();
    v.criticalDamage = p.criticalDamage();
    v.balance = p.balanceRate();
    v.accuracy = p.accuracyRate();
    v.dodge = p.dodgeRate();
    v.penetration = p.penetrationRate();
    return powerOf(v, multiplier);
}

float GameLogic::CalcRegionPower(int regionId) {
    const RegionMonster r = regionMonster(regionId);
    if (!r.monster) return 0;
    const MonsterData& m = *r.monster;
    const CommonRuleData* rule = CurrentCommonRules();
    const float partyScale = rule ? rule->field_party_additional_reward_scale[1] : 0.0f;
    PowerValues v;
    v.hp = powerWhole(float(m.hp) * (r.slot->hpScale + partyScale));
    v.defense = powerFraction(m.defense);
    v.maxDamage = m.maxDamage * r.slot->attackScale;
    v.minDamage = m.minDamage * r.slot->attackScale;
    v.attackSpeed = m.attackSpeed;
    v.criticalProb = powerFraction(m.criticalProb);
    v.criticalDamage = m.criticalDamage;
    v.balance = powerFraction(m.balance);
    v.accuracy = powerFraction(m.accuracy);
    v.dodge = powerFraction(m.dodge);
    v.penetration = powerFraction(m.penetration);
    return powerOf(v, 1.0f);
}

float GameLogic::CalcRecommendRegionPower(int regionId) {
    const RegionMonster r = regionMonster(regionId);
    if (!r.monster) return 0;
    const float x = std::fma(CalcRegionPower(regionId), 0.1f, 200.0f);
    return r.monster->potionPhase > 0 ? x * 1.5f : x;
}

int32_t GameLogic::GetRequiredStoneSoulStrength(std::optional<int32_t> consumedUses, DuelGroup group) {
    if (!consumedUses) return 0;
    const CommonRuleData* rule = CurrentCommonRules();
    return soulStonePrice(*consumedUses, group, rule ? rule->soul_strengthening_base_cost : 0);
}

int32_t GameLogic::GetRequiredStoneReincarnation(std::optional<int32_t> consumedUses, DuelGroup group) {
    if (!consumedUses || *consumedUses < 0) return 0;
    const CommonRuleData* rule = CurrentCommonRules();
    const int64_t base = rule ? rule->reincarnation_base_soul_stone_cost : 0;
    return soulStonePrice(*consumedUses, group, int32_t(uint32_t(uint64_t(base))));
}

namespace {

// The uses consumed of the player's quota of that type, sub-type 1; none
// without a player or such a quota.
std::optional<int32_t> stonePriceConsumedUses(ContentQuotaType type) {
    const User* user = World::CurrentUser();
    const ContentQuotaManager* quotas = user ? user->GetContentQuotaManager() : nullptr;
    const ContentQuota* quota = quotas ? quotas->FindContentQuota(type, 1) : nullptr;
    if (!quota) return std::nullopt;
    return quota->GetConsumedQuotaCount();
}

DuelGroup stonePriceDuelGroup() {
    const User* user = World::CurrentUser();
    const Ranking* ranking = user ? user->GetRanking() : nullptr;
    return ranking ? ranking->GetDuelGroup() : DUEL_GROUP_NONE;
}

}  // namespace

int32_t GameLogic::GetRequiredStoneSoulStrength() {
    return GetRequiredStoneSoulStrength(stonePriceConsumedUses(CONTENT_QUOTA_STRENGTHEN_SOUL), stonePriceDuelGroup());
}

int32_t GameLogic::GetRequiredStoneReincarnation() {
    return GetRequiredStoneReincarnation(stonePriceConsumedUses(CONTENT_QUOTA_REINCARNATION), stonePriceDuelGroup());
}

bool GameLogic::CheckValidationOfUserName(int length, const char*, int minLength, int maxLength) {
    return minLength <= length && length <= maxLength;
}

eng::Vec2 GameLogic::GetUiAlignPos(UiAlignType align) {
    switch (align) {
        case UI_LEFT_TOP: return {0, 1};
        case UI_LEFT_MIDDLE: return {0, 0.5f};
        case UI_LEFT_BOTTOM: return {0, 0};
        case UI_CENTER_TOP: return {0.5f, 1};
        case UI_CENTER_MIDDLE: return {0.5f, 0.5f};
        case UI_CENTER_BOTTOM: return {0.5f, 0};
        case UI_RIGHT_TOP: return {1, 1};
        case UI_RIGHT_MIDDLE: return {1, 0.5f};
        case UI_RIGHT_BOTTOM: return {1, 0};
        default: return {0, 0};
    }
}

// The phone's C library reads multibyte text as UTF-8 whatever the locale,
// so the text is decoded as UTF-8 here too rather than by the host's locale.
bool GameLogic::IsThaiText(const char* text) {
    constexpr int kThaiCharacters = 100;
    if (!text) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    bool thai = false;
    for (int n = 0; n < kThaiCharacters && *p; ++n) {
        uint32_t c = *p;
        int more = 0;
        if (c < 0x80) more = 0;
        else if (c >= 0xC2 && c <= 0xDF) c &= 0x1F, more = 1;
        else if (c >= 0xE0 && c <= 0xEF) c &= 0x0F, more = 2;
        else if (c >= 0xF0 && c <= 0xF4) c &= 0x07, more = 3;
        else return false;
        ++p;
        for (int i = 0; i < more; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) return false;
            c = (c << 6) | (*p & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if ((more == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (more == 3 && (c < 0x10000 || c > 0x10FFFF)))
            return false;
        if (c >= 0x0E00 && c <= 0x0E7F) thai = true;
    }
    return thai;
}
