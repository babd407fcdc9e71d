#include "Server/CommonData/CommonData.h"

#include "Server/CommonData/CommonDataTables.h"

CommonData::CommonData() : t_(new CommonDataTables()) {}

CommonData::~CommonData() { t_->Clear(COMMON_DATA_TYPE_ALL); }

bool CommonData::Initialize() {
    t_->rule = CommonRuleData{};
    for (DuelRankingRewardData& grid : t_->duelRankingRewardGrids) grid = DuelRankingRewardData{};
    t_->insults.list.clear();
    initialized_ = true;
    return true;
}

// What each type frees is what the container declared for it; the rule
// record, the league thresholds and the text tables are not among them.
void CommonData::ClearData(int type) { t_->Clear(type); }

const CommonRuleData* CommonData::GetCommonRuleData() const { return initialized_ ? &t_->rule : nullptr; }
