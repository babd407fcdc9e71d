#include "Server/CommonData/CommonData.h"

#include <cstring>

#include "Server/CommonData/CommonDataCatalog.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "framework/Base/Log.h"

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

namespace {

// The sink of a table read by its catalogue row, set up as the row says; null
// (with a line) when the row names no layout of the form asked for.
const CommonDataTypeInfo* commonDataRowsOf(int type, bool binary) {
    const CommonDataTypeInfo* info = GetCommonDataTypeInfo(type);
    if (!info || (binary ? info->rows.binary == nullptr : info->rows.xml == nullptr)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no rows to load, dataType:%d", LOG_SRC, type);
        return nullptr;
    }
    return info;
}

// The reader's log lines name the table's loader and its catalogue row.
tables::Site commonDataRowsSite(const CommonDataTypeInfo& info) {
    const char* name = info.loader;
    if (const char* p = std::strstr(name, "::")) name = p + 2;
    return tables::Site{"CommonDataCatalog.cpp", name, info.rows.line};
}

tables::ListSink commonDataRowsSink(const tables::TableLoad& l, CommonDataTables& t, const tables::Site& site) {
    tables::ListSink sink(tables::RowType{l.makeRow, l.freeRow}, l.list(t), site);
    if (l.keyName) sink.Keyed(l.key, l.keyName);
    if (l.slots) sink.Slots(l.slots(t), l.slot, l.firstSlot, l.lastSlot);
    if (l.map) sink.Map(l.map(t), l.mapKey);
    return sink;
}

}  // namespace

int CommonData::LoadRows(int type, tinyxml2::XMLDocument& document, bool versionOnly) {
    const CommonDataTypeInfo* info = commonDataRowsOf(type, false);
    if (!info) return 0;
    const tables::Site site = commonDataRowsSite(*info);
    tables::ListSink sink = commonDataRowsSink(info->rows, *t_, site);
    return tables::ReadXmlRows(document, versionOnly, site, *info->rows.xml, sink);
}

int CommonData::LoadRowsFromBinary(int type, const char* data, size_t size, bool versionOnly) {
    const CommonDataTypeInfo* info = commonDataRowsOf(type, true);
    if (!info) return 0;
    const tables::Site site = commonDataRowsSite(*info);
    tables::ListSink sink = commonDataRowsSink(info->rows, *t_, site);
    return tables::ReadBinaryRows(data, size, versionOnly, site, *info->rows.binary, sink);
}
