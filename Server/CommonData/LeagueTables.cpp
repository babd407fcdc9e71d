// Duel league, duel ranking reward, common ranking reward and common score
// reward tables, with the league thresholds and the duel rewards of each
// group that the first two make.
#include "Server/CommonData/LeagueTables.h"

#include <cstdio>
#include <string>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
const char* const kRankingRewardTypeList[] = {"RANKING_REWARD_TYPE_RANKER_CUT", "RANKING_REWARD_TYPE_10000LV",
                                              "RANKING_REWARD_TYPE_WEEKLY_EVENT_RANKING"};
const char* const kRankingRewardTargetList[] = {"RANKING_REWARD_TARGET_TOP_RANKER",
                                                "RANKING_REWARD_TARGET_HIGH_RANKER"};
}  // namespace
const EnumNames kRankingRewardTypeNames = NamesOf(kRankingRewardTypeList, RANKING_REWARD_TYPE_RANKER_CUT);
const EnumNames kRankingRewardTargetNames = NamesOf(kRankingRewardTargetList, RANKING_REWARD_TARGET_TOP_RANKER);
}  // namespace tables

namespace {

// These three speak only of an element without text, which ends the load;
// a name of nothing leaves the value silently.
const tables::EnumRule kRankingTypeRule{&tables::kRankingRewardTypeNames, "invalid ranking reward type", LOG_ERROR,
                                        false, true, true};
const tables::EnumRule kRankingTargetRule{&tables::kRankingRewardTargetNames, "invalid reward target type",
                                          LOG_ERROR, false, true, true};
const tables::EnumRule kScoreRewardTypeRule{&tables::kRewardAttachmentTypeNames, "invalid reward target type",
                                            LOG_ERROR, false, true, true};

const tables::Field kDuelLeagueFields[] = {
    TABLE_FIELD(DuelLeagueData, "data_id", dataId),
    TABLE_FIELD(DuelLeagueData, "entrance_level", entranceLevel),
    TABLE_FIELD(DuelLeagueData, "reward_gold_min", rewardGoldMin),
    TABLE_FIELD(DuelLeagueData, "reward_gold_max", rewardGoldMax),
    TABLE_FIELD(DuelLeagueData, "reward_exp_min", rewardExpMin),
    TABLE_FIELD(DuelLeagueData, "reward_exp_max", rewardExpMax),
    TABLE_FIELD(DuelLeagueData, "reward_enhance_min", rewardEnhanceMin),
    TABLE_FIELD(DuelLeagueData, "reward_enhance_max", rewardEnhanceMax),
    TABLE_FIELD(DuelLeagueData, "name_alias", nameAlias),
    TABLE_FIELD(DuelLeagueData, "icon_name", iconName),
};

// The reward elements are the sink's: they are numbered.
const tables::Field kRankingRewardFields[] = {
    TABLE_ENUM(RankingRewardData, "ranking_type", rankingType, kRankingTypeRule),
    TABLE_FIELD(RankingRewardData, "data_id", dataId),
    TABLE_ENUM(RankingRewardData, "reward_target", rewardTarget, kRankingTargetRule),
    TABLE_FIELD(RankingRewardData, "target_count", targetCount),
};

const tables::Field kScoreRewardFields[] = {
    TABLE_ENUM(ScoreRewardData, "ranking_type", rankingType, kRankingTypeRule),
    TABLE_FIELD(ScoreRewardData, "data_id", dataId),
    TABLE_FIELD(ScoreRewardData, "score", score),
    TABLE_ENUM(ScoreRewardData, "reward_type", reward.type, kScoreRewardTypeRule),
    TABLE_FIELD(ScoreRewardData, "reward_data_id", reward.dataId),
    TABLE_FIELD(ScoreRewardData, "reward_value", reward.value),
};

// The server's reader names the league table's fields "duel reward data".
const tables::XmlRowsLayout kDuelLeagueLayout = tables::XmlRows("duel reward data", kDuelLeagueFields);
const tables::XmlRowsLayout kRankingRewardLayout =
    tables::XmlRows("common ranking reward data", kRankingRewardFields);

// A record's rewards come in order: the three elements of reward 1, then of
// 2, then of 3; the value closes a reward. A fourth reward has no place in
// the row, so its elements are unknown ones.
class RankingRewardSink : public tables::ListSink {
public:
    RankingRewardSink(tables::RowListBase& rows, const tables::Site& site)
        : ListSink(tables::RowTypeOf<RankingRewardData>(), rows, site) {}
    void* NewRow() override {
        reward_ = 1;
        return ListSink::NewRow();
    }
    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        if (reward_ > kRankingRewardCount) return Element::Unknown;
        PackageRewardData& r = static_cast<RankingRewardData*>(row)->rewards[reward_ - 1];
        const char* name = e->Name();
        if (tables::IsNumberedName(name, "reward_type_", reward_)) {
            tables::XmlEnum(e, tables::kRewardAttachmentTypeNames, r.type);
        } else if (tables::IsNumberedName(name, "reward_data_id_", reward_)) {
            r.dataId = tables::XmlInt<int16_t>(e);
        } else if (tables::IsNumberedName(name, "reward_value_", reward_)) {
            r.value = tables::XmlInt<int64_t>(e);
            ++reward_;
        } else {
            return Element::Unknown;
        }
        return Element::Taken;
    }

private:
    int reward_ = 1;
};

// Where a duel ranking reward key puts its seven numbers, for the record's
// number n in its run of ten: the group, diamonds or gold of top or high
// row n. Null for a key of another name or number.
int64_t* duelGridCell(DuelRankingRewardData& grid, const char* key, int n, int16_t*& group) {
    DuelRankingRewardData::Row& top = grid.top[n - 1];
    DuelRankingRewardData::Row& high = grid.high[n - 1];
    group = nullptr;
    if (tables::IsNumberedName(key, "top_group_", n)) group = &top.group;
    else if (tables::IsNumberedName(key, "high_group_", n)) group = &high.group;
    else if (tables::IsNumberedName(key, "top_", n, "_dia")) return &top.dia;
    else if (tables::IsNumberedName(key, "top_", n, "_gold")) return &top.gold;
    else if (tables::IsNumberedName(key, "high_", n, "_dia")) return &high.dia;
    else if (tables::IsNumberedName(key, "high_", n, "_gold")) return &high.gold;
    return nullptr;
}

bool duelIsGroup(int group) { return group >= DUEL_GROUP_BEGINNER && group <= DUEL_GROUP_INCARNATION; }

// The ranking and score rewards: the n-th row after the type's first row,
// whatever its own type, and how many rows the type has.
template <class Row>
const Row* rankingRowAfterFirst(const tables::TableRows<Row>& rows, int type, int n) {
    if (n < 0) return nullptr;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i)->rankingType == type) return rows.at(int64_t(i) + n);
    return nullptr;
}

template <class Row>
int rankingRowCount(const tables::TableRows<Row>& rows, int type) {
    return rows.count([&](const Row& r) { return r.rankingType == type; });
}

// The common rules name the bounds of the first seven top rows and the
// first five high rows; the rows after them take 0.
constexpr int kDuelTopRankerRuleCount = 7;
constexpr int kDuelHighRankRuleCount = 5;

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

const XmlRowsLayout kScoreRewardLayout = XmlRows("common score reward data", kScoreRewardFields);

}  // namespace tables::layouts

int CommonData::LoadDuelLeague(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    tables::ListSink sink(tables::RowTypeOf<DuelLeagueData>(), t_->duelLeagues, site);
    sink.Keyed(TABLE_KEY(DuelLeagueData, dataId));
    bool failed = false;
    const int version = tables::ReadXmlRows(document, versionOnly, site, kDuelLeagueLayout, sink, &failed);
    if (versionOnly || failed) return version;
    // Threshold k is where the league after row k begins; the last row's is
    // 10,000,000. There are 35 of them; rows past the 35th get none.
    const int rows = t_->duelLeagues.size();
    if (rows > kDuelLeagueCount)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,too many duel leagues, count:%d", site.file, site.func, site.line, rows);
    for (int k = 0; k < rows && k < kDuelLeagueCount; ++k) {
        const DuelLeagueData* next = t_->duelLeagues.at(k + 1);
        t_->leagueThresholds[k] = next ? int64_t(next->entranceLevel) : kDuelLeagueLastThreshold;
    }
    return version;
}

// Records run in tens: the n-th record of a run carries the key numbered n,
// whose seven "league_%d" siblings are the values of the duel groups 1 to 7.
int CommonData::LoadDuelRankingReward(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    int n = 0;
    bool stopped = false;
    const int version = tables::ReadXmlTable(
        document, versionOnly, site, [&] { n = n % kDuelRankingRewardRowCount + 1; },
        [&](const tinyxml2::XMLElement*& e) {
            if (!tables::XmlIs(e, "key")) {
                tables::LogInvalidField(site, "ranking reward data", e);
                stopped = true;
                return tables::FieldStep::Stop;
            }
            const char* key = e->GetText() ? e->GetText() : "";
            int64_t values[8] = {};
            const tinyxml2::XMLElement* last = e;
            char name[16];
            for (int g = DUEL_GROUP_BEGINNER; g <= DUEL_GROUP_INCARNATION; ++g) {
                std::snprintf(name, sizeof name, "league_%d", g);
                const tinyxml2::XMLElement* v = last->NextSiblingElement(name);
                if (!v) continue;  // a missing column counts as 0
                values[g] = tables::XmlInt<int64_t>(v);
                last = v;
            }
            int16_t* group = nullptr;
            int64_t* cell = duelGridCell(t_->duelRankingRewardGrids[DUEL_GROUP_BEGINNER], key, n, group);
            if (!cell && !group) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field type of ranking reward data, textValue:%s",
                           site.file, site.func, site.line, key);
                stopped = true;
                return tables::FieldStep::Stop;
            }
            for (int g = DUEL_GROUP_BEGINNER; g <= DUEL_GROUP_INCARNATION; ++g) {
                cell = duelGridCell(t_->duelRankingRewardGrids[g], key, n, group);
                if (group) *group = static_cast<int16_t>(values[g]);
                else *cell = values[g];
            }
            e = last;
            return tables::FieldStep::Next;
        },
        [] { return true; });
    if (versionOnly || stopped) return version;
    const CommonRuleData& rule = t_->rule;
    for (int g = DUEL_GROUP_BEGINNER; g <= DUEL_GROUP_INCARNATION; ++g) {
        const DuelRankingRewardData& grid = t_->duelRankingRewardGrids[g];
        for (int r = 1; r <= kDuelRankingRewardRowCount; ++r) {
            const DuelRankingRewardData::Row& row = grid.top[r - 1];
            if (row.dia == 0 && row.gold == 0) break;
            const int16_t bound = r <= kDuelTopRankerRuleCount ? rule.duel_top_ranker_group[r] : 0;
            t_->duelRewards[g].push(new DuelRewardData{DUEL_REWARD_TOP_RANKER, bound, row.dia, row.gold});
        }
        for (int r = 1; r <= kDuelRankingRewardRowCount; ++r) {
            const DuelRankingRewardData::Row& row = grid.high[r - 1];
            if (row.group == 0) break;
            const int16_t bound = r <= kDuelHighRankRuleCount ? rule.duel_high_rank_group[r] : 0;
            t_->duelRewards[g].push(new DuelRewardData{DUEL_REWARD_HIGH_RANK, bound, row.dia, row.gold});
        }
    }
    return version;
}

int CommonData::LoadCommonRankingReward(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    RankingRewardSink sink(t_->commonRankingRewards, site);
    return tables::ReadXmlRows(document, versionOnly, site, kRankingRewardLayout, sink);
}

const DuelLeagueData* GetDuelLeagueData(const CommonData& data, int16_t dataId) {
    return data.Tables().duelLeagues.firstWithKey(dataId);
}

const DuelLeagueData* GetDuelLeagueDataByIndex(const CommonData& data, int index) {
    return data.Tables().duelLeagues.at(index);
}

int GetDuelLeagueIndex(const CommonData& data, int64_t userLevel) {
    int k = 0;
    while (k < kDuelLeagueCount && data.Tables().leagueThresholds[k] <= userLevel) ++k;
    return k;
}

const DuelRewardData* GetDuelRewardDataByIndex(const CommonData& data, DuelGroup group, int index) {
    return duelIsGroup(group) ? data.Tables().duelRewards[group].at(index) : nullptr;
}

const DuelRankingRewardData* GetDuelRankingRewardData(const CommonData& data, DuelGroup group) {
    if (!duelIsGroup(group)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid league index, duelGroup:%d", LOG_SRC, static_cast<int>(group));
        return nullptr;
    }
    return &data.Tables().duelRankingRewardGrids[group];
}

const RankingRewardData* GetRankingRewardData(const CommonData& data, RankingRewardType type, int n) {
    return rankingRowAfterFirst(data.Tables().commonRankingRewards, type, n);
}

int GetRankingRewardDataCountByType(const CommonData& data, RankingRewardType type) {
    return rankingRowCount(data.Tables().commonRankingRewards, type);
}

const ScoreRewardData* GetScoreRewardDataByIndex(const CommonData& data, RankingRewardType type, int n) {
    return rankingRowAfterFirst(data.Tables().commonScoreRewards, type, n);
}

int GetScoreRewardDataCountByType(const CommonData& data, RankingRewardType type) {
    return rankingRowCount(data.Tables().commonScoreRewards, type);
}

const ScoreRewardData* GetScoreRewardData(const CommonData& data, RankingRewardType type, int16_t dataId) {
    return data.Tables().commonScoreRewards.first(
        [&](const ScoreRewardData& r) { return r.rankingType == type && r.dataId == dataId; });
}
