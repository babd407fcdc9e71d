// Scarecrow and fever tables.
#include "Server/CommonData/ScarecrowFeverTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace {

const tables::Field kScarecrowFields[] = {
    TABLE_FIELD(ScarecrowData, "data_id", dataId),
    TABLE_FIELD(ScarecrowData, "next_data_id", nextDataId),
    TABLE_FIELD(ScarecrowData, "available_user_level", availableUserLevel),
    TABLE_FIELD(ScarecrowData, "purchase_price", purchasePrice),
    TABLE_FIELD(ScarecrowData, "base_upgrade_price", baseUpgradePrice),
    TABLE_FIELD(ScarecrowData, "name_alias", nameAlias),
    TABLE_FIELD(ScarecrowData, "desc_alias", descAlias),
};

// Empty text gives 0 and logs, as does an unknown name on a field still 0.
const tables::EnumRule kFeverGameTypeRule{&tables::kGameTypeNames, "invalid game type", LOG_CRASH, true};

const tables::Field kFeverFields[] = {
    TABLE_FIELD(FeverData, "data_id", dataId),
    TABLE_ENUM(FeverData, "game_type", gameType, kFeverGameTypeRule),
    TABLE_FIELD(FeverData, "gold_ratio", goldRatio),
    TABLE_FIELD(FeverData, "item_ratio", itemRatio),
    TABLE_FIELD(FeverData, "enhance_scroll_ratio", enhanceScrollRatio),
    TABLE_FIELD(FeverData, "exp_ratio", expRatio),
    TABLE_FIELD(FeverData, "craft_grocery_ratio", craftGroceryRatio),
    TABLE_FIELD(FeverData, "craft_gold_ratio", craftGoldRatio),
    TABLE_IGNORE("desc"),
};

const tables::XmlRowsLayout kScarecrowLayout = tables::XmlRows("scarecrow data", kScarecrowFields);

// The level elements and the price scale. One level counter serves the whole
// table and is not reset between records, so each record lists its levels 1
// to 20 for each of the three lists; a record that lists another number
// shifts the numbering of the next.
class ScarecrowSink : public tables::ListSink {
public:
    ScarecrowSink(tables::RowListBase& rows, const tables::Site& site)
        : ListSink(tables::RowTypeOf<ScarecrowData>(), rows, site) {}

    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        auto& r = *static_cast<ScarecrowData*>(row);
        const char* name = e->Name();
        if (tables::XmlIs(e, "upgrade_price_scale")) {
            const float s = tables::XmlFloat(e);
            float power = s;
            for (int k = 0; k < kScarecrowLevelCount; ++k, power *= s) r.upgradePriceScale[k] = power;
            return Element::Taken;
        }
        if (level_ > kScarecrowLevelCount) level_ = 1;
        const int slot = level_ - 1;
        if (tables::IsNumberedName(name, "g_", level_)) r.g[slot] = tables::XmlInt<int64_t>(e);
        else if (tables::IsNumberedName(name, "e_", level_)) r.e[slot] = tables::XmlInt<int32_t>(e);
        else if (tables::IsNumberedName(name, "m_", level_)) r.m[slot] = tables::XmlInt<int32_t>(e);
        else return Element::Unknown;
        ++level_;
        return Element::Taken;
    }

private:
    int level_ = 1;
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

const XmlRowsLayout kFeverLayout = XmlRows("fever data", kFeverFields);

}  // namespace tables::layouts

int CommonData::LoadScarecrow(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    ScarecrowSink sink(t_->scarecrows, site);
    return tables::ReadXmlRows(document, versionOnly, site, kScarecrowLayout, sink);
}

const ScarecrowData* GetScarecrowData(const CommonData& data, short dataId) {
    return data.Tables().scarecrows.first([&](const ScarecrowData& r) { return r.dataId == dataId; });
}

const FeverData* GetFeverData(const CommonData& data, short dataId) {
    return data.Tables().fevers.first([&](const FeverData& r) { return r.dataId == dataId; });
}
