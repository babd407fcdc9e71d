// Random boxes and reward groups.
#include "Server/CommonData/RandomBoxTables.h"

#include <cstdlib>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace {

// Turns random box and reward group XML into rows, then answers lookups, draws and checks over
// them. Boxes need just a field list, while LoadRandomRewardGroup drives RandomRewardSink, which
// reads each record into one scratch row and appends a copy to the group opened by the latest
// group id. The order of records therefore decides which rows belong together. A draw finds its
// group by key and walks the rows in load order. The checks look up other rows, so the grocery and
// random box tables have to be loaded before the reward groups are checked.
const tables::Field kRandomBoxFields[] = {
    TABLE_FIELD(RandomBoxData, "data_id", dataId),
    TABLE_FIELD(RandomBoxData, "equipment_reward_group_id", equipmentRewardGroupId),
    TABLE_FIELD(RandomBoxData, "equipment_ability_prob_index", equipmentAbilityProbIndex),
    TABLE_FIELD(RandomBoxData, "random_reward_group_id", randomRewardGroupId),
    TABLE_FIELD(RandomBoxData, "repeat", repeat),
    TABLE_FIELD(RandomBoxData, "is_pet", isPet),
    TABLE_FIELD(RandomBoxData, "name_alias", nameAlias),
    TABLE_FIELD(RandomBoxData, "icon_img", iconImg),
    TABLE_IGNORE("desc"),
};

// A reward kind of no name on a row still without one ends the load.
const tables::EnumRule kRandomRewardTypeRule{&tables::kRewardAttachmentTypeNames, "invalid random box reward",
                                             LOG_ERROR, false, true};

// "group_id" is the sink's: it opens the groups.
const tables::Field kRandomRewardFields[] = {
    TABLE_ENUM(RandomRewardData, "reward_type", rewardType, kRandomRewardTypeRule),
    TABLE_FIELD(RandomRewardData, "reward_data_id", rewardDataId),
    TABLE_FIELD(RandomRewardData, "value", value),
    TABLE_FIELD(RandomRewardData, "additional_value", additionalValue),
    TABLE_IGNORE("prob"),
    TABLE_IGNORE("desc"),
};

// Used by LoadRandomRewardGroup alone, together with the sink that handles the group id, an
// element this field list does not hold.
const tables::XmlRowsLayout kRandomRewardLayout = tables::XmlRows("random reward group data", kRandomRewardFields);

// Records of one group id in a row fill one group; a group id that differs
// from the current one opens a new group, also when a group of that id
// exists already (which the lookup never finds). A row with no group to join
// (before any group id, or under the id 0) ends the load with 0.
class RandomRewardSink : public tables::RowSink {
public:
    // The sink keeps a reference to the table, which therefore has to outlive it.
    RandomRewardSink(tables::TableRows<RandomRewardGroupData>& groups, const tables::Site& site)
        : groups_(groups), site_(site) {}
    // The rows are values kept in their group, so one row is read at a time.
    void* NewRow() override {
        // Clears what the previous record left, so an element absent from this record reads as
        // zero and not as the last record's value.
        row_ = RandomRewardData{};
        return &row_;
    }
    // Nothing to release: the row is a member of the sink, not an allocation of its own.
    void FreeRow(void*) override {}
    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        if (!tables::XmlIs(e, "group_id")) return Element::Unknown;
        const int16_t id = tables::XmlInt<int16_t>(e);
        // Group ids 5, 5, 7, 5 on four records give three groups: 5 with two rows, 7 with one, and
        // a second 5 with one.
        if (id == currentId_) return Element::Taken;
        auto* g = new RandomRewardGroupData();
        g->groupId = id;
        // The group enters the table while still empty. Its rows arrive later through current_, so
        // the stored object has to stay alive as long as the sink runs.
        tables::StoreKeyed(groups_, g, id, id, site_, "groupId");
        current_ = g;
        currentId_ = id;
        return Element::Taken;
    }
    bool StoreRow(void*) override {
        // Stays null until a group id other than 0 has been read.
        if (!current_) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,random reward group data is null, groupId:%d", site_.file,
                       site_.func, site_.line, currentId_);
            return false;
        }
        // Copies the scratch row, which leaves row_ free for the next record.
        current_->rows.push_back(row_);
        return true;
    }

private:
    tables::TableRows<RandomRewardGroupData>& groups_;
    tables::Site site_;
    RandomRewardGroupData* current_ = nullptr;
    // Starting at 0 makes a leading group id of 0 look like the current one, so no group is opened
    // for it.
    int16_t currentId_ = 0;
    RandomRewardData row_;
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

const XmlRowsLayout kRandomBoxLayout = XmlRows("random box data", kRandomBoxFields);

}  // namespace tables::layouts

// Subtracts each share until the rest of the roll fits. With shares 3000, 5000 and 2000, roll 3500
// misses the first row, becomes 500 and takes the second; roll 3000 becomes 0 and also takes the
// second.
RandomRewardData PickRandomReward(const RandomRewardGroupData& group, int roll) {
    RandomRewardData result;
    for (const RandomRewardData& r : group.rows) {
        // Copied before the test, so that the last row is the result when the loop runs out.
        result = r;
        if (roll < r.prob) return result;
        roll -= r.prob;
    }
    return result;
}

int CommonData::LoadRandomRewardGroup(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    // A new sink for each load, so no group carries over from an earlier one.
    RandomRewardSink sink(t_->randomRewardGroups, site);
    return tables::ReadXmlRows(document, versionOnly, site, kRandomRewardLayout, sink);
}

const RandomBoxData* GetRandomBoxData(const CommonData& data, int16_t dataId) {
    return data.Tables().randomBoxes.firstWithKey(dataId);
}

const RandomRewardGroupData* GetRandomRewardGroupData(const CommonData& data, int16_t groupId) {
    return data.Tables().randomRewardGroups.firstWithKey(groupId);
}

RandomRewardData PickRandomBoxRewardData(const CommonData& data, int16_t groupId) {
    RandomRewardData result;
    const RandomRewardGroupData* g = GetRandomRewardGroupData(data, groupId);
    if (!g) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid group id, groupId:%d", LOG_SRC, groupId);
        return result;
    }
    // The remainder gives 0 to 9999, the range the draw expects.
    return PickRandomReward(*g, std::rand() % 10000);
}

bool CheckRandomBox(const CommonData& data) {
    for (const RandomBoxData* b : data.Tables().randomBoxes) {
        const int e = b->equipmentRewardGroupId, r = b->randomRewardGroupId;
        // Exactly one of the two ids may be set: 3 and 0 passes, while 3 and 4, or 0 and 0, is
        // reported.
        if ((e > 0 && r > 0) || (e == 0 && r == 0))
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid random box data, dataId:%d", LOG_SRC, b->dataId);
    }
    return true;
}

// Stops at the first row or group that fails. An empty table passes, but a group without rows
// fails because its total is 0.
bool CheckRandomRewardGroup(const CommonData& data) {
    for (const RandomRewardGroupData* g : data.Tables().randomRewardGroups) {
        int total = 0;
        for (const RandomRewardData& r : g->rows) {
            if (r.rewardType == REWARD_ATTACHMENT_GROCERY && !GetGroceryData(data, r.rewardDataId)) {
                Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid grocery data, groupId:%d, dataId:%d", LOG_SRC,
                           g->groupId, r.rewardDataId);
                return false;
            }
            if (r.rewardType == REWARD_ATTACHMENT_RANDOM_BOX && !GetRandomBoxData(data, r.rewardDataId)) {
                Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid randombox data, groupId:%d, dataId:%d", LOG_SRC,
                           g->groupId, r.rewardDataId);
                return false;
            }
            if (r.prob == 0 || r.value == 0) {
                Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid reward data, groupId:%d, prob:%d, value:%lld", LOG_SRC,
                           g->groupId, r.prob, static_cast<long long>(r.value));
                return false;
            }
            // Only logged; the row still counts towards the total and the check goes on.
            if (r.additionalValue > r.value)
                Log::Print(LOG_DEBUG,
                           "%s,%s,%d,DEBUG,invalid additional data, groupId:%d, prob:%d, value:%lld, "
                           "additionalValue:%lld",
                           LOG_SRC, g->groupId, r.prob, static_cast<long long>(r.value),
                           static_cast<long long>(r.additionalValue));
            total += r.prob;
        }
        // With positive shares that add up to 10000, each roll from 0 to 9999 lands inside some
        // row's share. Shares 2500, 2500 and 5000 pass; a total of 9999 fails.
        if (total != 10000) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid random reward group prob, groupId:%d, totalProb:%d", LOG_SRC,
                       g->groupId, total);
            return false;
        }
    }
    return true;
}
