/*
 * Turns a link event into the panels it leads to. RunTodayWorkLink and RunRandomQuestLink read the
 * type from the packet, find the first matching row in a static table and run that row's steps. A
 * type with no row opens nothing. Boss quests take one more path: their row's Call step reaches
 * bossQuestField, which stores the selected field and shows its region. The to-do link also
 * settles mission entries, whether or not a row matched.
 */
#include "Classes/Panels/ContentLinks.h"

#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Player/World.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"

namespace content_links {

using namespace panel_steps;
using Slot = PanelType;

constexpr size_t kLinkTypeAt = 0;    // int16 TodayWorkType or RandomQuestType
// Follows directly on the two bytes of the type; only random quest links read it.
constexpr size_t kQuestDataAt = 2;   // int16 data id of the random quest record
// To-do entries from here on follow the daily missions: a visit settles them.
constexpr int kFirstMissionEntry = 16;

struct TodayWorkRow {
    std::vector<int> types;
    Steps steps;
};

// Built on the first call and shared afterwards. No type stands in two rows, so row order is free;
// a type added twice would run only its first row, as the search stops there. Within a row the
// order counts: the world map comes before the panel that follows it.
const std::vector<TodayWorkRow>& todayWorkRows() {
    static const std::vector<TodayWorkRow> rows = {
        {{0, 22, 23}, {Open(Slot::ForgePanel), Hand(Slot::ForgePanel)}},
        {{1}, {Open(Slot::MiniGamePanel)}},
        {{3}, {Open(Slot::FriendPanel)}},
        {{4, 6, 14, 26, 27}, {Open(Slot::IapShopPanel), Hand(Slot::IapShopPanel)}},
        {{5}, {Open(Slot::MyPetPanel), Hand(Slot::MyPetPanel)}},
        {{7, 30}, {Open(Slot::GroceryShopPanel), Hand(Slot::GroceryShopPanel)}},
        {{8, 33}, {Open(Slot::WorldMapPanel), Open(Slot::GuildOccupationPanel)}},
        {{9, 31}, {Open(Slot::WorldMapPanel), Open(Slot::ChallengeTowerPanel)}},
        {{10}, {Open(Slot::WorldMapPanel), Open(Slot::RaidPanel)}},
        {{11}, {Open(Slot::DungeonEntrancePanel)}},
        {{12, 17, 18}, {Open(Slot::ArenaPanel), Hand(Slot::ArenaPanel)}},
        {{13}, {Open(Slot::CastlePanel), KingdomQuest(false)}},
        {{16, 19}, {Open(Slot::WorldMapPanel)}},
        {{32}, {Open(Slot::GuildPanel)}},
    };
    return rows;
}

// The region type of a boss quest's data id; -1 for a data id of no boss quest.
int bossQuestRegionType(int16_t dataId) {
    struct RegionIds {
        int regionType;
        int16_t ids[8];
    };
    // No id stands under two regions; data id 93, for example, gives region type 3. Each region
    // fills all eight places: a shorter list would be padded with zeros, and data id 0 would then
    // match it.
    static const RegionIds kRegions[] = {
        {3, {34, 35, 36, 93, 110, 111, 116, 141}},
        {1, {12, 17, 18, 61, 62, 63, 70, 133}},
        {2, {23, 24, 25, 79, 80, 81, 85, 136}},
        {0, {1, 4, 5, 37, 43, 44, 49, 123}},
    };
    for (const RegionIds& r : kRegions)
        for (int16_t id : r.ids)
            if (id == dataId) return r.regionType;
    return -1;
}

// A boss quest's field, after the world map opened: the held quest's
// condition is region type x 100 + field index + 1. The index is stored only
// when the condition names a field of that region type, so a record of
// another region never stores a negative or huge index.
void bossQuestField(PanelManager& pm, const PacketBase& event) {
    int32_t condition = 0;
    const RandomQuest* quest = PlayerRandomQuest();
    if (!quest || !quest->GetHeldCondition(&condition)) return;
    const int regionType = bossQuestRegionType(event.i16(kQuestDataAt));
    // Without a region type neither the index nor the region to show can be worked out, so nothing
    // is stored or shown.
    if (regionType < 0) return;
    // Condition 204 in region type 2 gives 204 - 200 - 1 = 3; condition 200 gives -1 and 300 gives
    // 99, both turned away below. The accepted 0 to 98 fits the int8 cast.
    const int32_t fieldIndex = condition - 100 * regionType - 1;
    if (fieldIndex >= 0 && fieldIndex < 99) {
        if (StoredData* stored = GameManager::GetInstance()->GetStoredData())
            stored->SaveSelectedFieldIndex(int8_t(fieldIndex));
    }
    // Runs even when the index was rejected or there is no store: the region still shows and the
    // field stored earlier stays.
    ShowRegion(regionType);
}

// Rows of the random quest link; dataIds empty means any data id.
struct RandomQuestRow {
    std::vector<int> types;
    std::vector<int16_t> dataIds;
    Steps steps;
};

// Types 21 and 29 stand in several rows told apart by data id: type 29 with 51 opens IapShopPanel,
// with 103 StampMachinePanel. A row with empty dataIds takes every event of its types, so one
// placed ahead of such rows would hide them.
const std::vector<RandomQuestRow>& randomQuestRows() {
    static const std::vector<RandomQuestRow> rows = {
        {{4, 17, 40, 45, 54}, {}, {Open(Slot::WorldMapPanel), StoredRegion()}},
        {{1, 31}, {}, {Open(Slot::WorldMapPanel), Call(bossQuestField)}},
        {{2, 7, 41}, {}, {Open(Slot::ForgePanel), Hand(Slot::ForgePanel)}},
        {{3, 18}, {}, {Open(Slot::PotionShopPanel), Hand(Slot::PotionShopPanel)}},
        {{9, 56}, {}, {EquipmentGuide(0)}},
        {{12}, {73}, {Open(Slot::TemplePanel)}},
        {{19}, {}, {Open(Slot::WorldMapPanel), Open(Slot::ChallengeTowerPanel), Hand(Slot::ChallengeTowerPanel)}},
        {{20}, {}, {Open(Slot::GuildPanel)}},
        {{21}, {30, 120}, {Open(Slot::WorldMapPanel), Open(Slot::GuildOccupationPanel), Hand(Slot::GuildOccupationPanel)}},
        {{21}, {128}, {Open(Slot::DungeonEntrancePanel)}},
        {{21}, {140}, {Open(Slot::ArenaPanel), Hand(Slot::ArenaPanel)}},
        {{22}, {}, {Open(Slot::WorldMapPanel), Open(Slot::GuildOccupationPanel), Hand(Slot::GuildOccupationPanel)}},
        {{23}, {}, {Open(Slot::MiniGamePanel)}},
        {{24}, {}, {Open(Slot::OptionPanel), Hand(Slot::OptionPanel)}},
        {{26}, {}, {Open(Slot::WorldMapPanel), Region(0), Hand(Slot::RegionPanel)}},
        {{27}, {}, {Open(Slot::OfflineRewardPanel)}},
        {{28}, {}, {Open(Slot::EventTabPanel), Hand(Slot::EventTabPanel)}},
        {{29}, {47, 126}, {Open(Slot::CostumeShopPanel), Hand(Slot::CostumeShopPanel)}},
        {{29}, {51, 89}, {Open(Slot::IapShopPanel), Hand(Slot::IapShopPanel)}},
        {{29}, {99, 100}, {Open(Slot::MyPetPanel), Hand(Slot::MyPetPanel)}},
        {{29}, {103}, {Open(Slot::StampMachinePanel)}},
        {{32, 33, 43}, {}, {Open(Slot::ArenaPanel), Hand(Slot::ArenaPanel)}},
        {{35}, {}, {Open(Slot::GroceryShopPanel)}},
        {{37, 38, 39}, {}, {Open(Slot::FriendPanel), Hand(Slot::FriendPanel)}},
        {{44}, {}, {Open(Slot::MailboxPanel), Hand(Slot::MailboxPanel)}},
        {{46}, {}, {Open(Slot::CastlePanel), Hand(Slot::CastlePanel)}},
        {{47}, {}, {Open(Slot::CastlePanel), KingdomQuest(false)}},
        {{48}, {}, {Open(Slot::CastlePanel), KingdomQuest(true)}},
        {{49, 50}, {}, {Open(Slot::WorldMapPanel), Open(Slot::RaidPanel), Hand(Slot::RaidPanel)}},
        {{51, 52}, {}, {Open(Slot::MyPetPanel), Hand(Slot::MyPetPanel)}},
        {{60}, {}, {Open(Slot::DungeonEntrancePanel)}},
        {{62}, {}, {Open(Slot::RankingTabMenuPanel), Hand(Slot::RankingTabMenuPanel)}},
        {{63}, {}, {Open(Slot::IapShopPanel), Hand(Slot::IapShopPanel)}},
    };
    return rows;
}

template <class T>
bool listed(const std::vector<T>& values, int value) {
    for (T v : values)
        if (int(v) == value) return true;
    return false;
}

}  // namespace content_links

void RunTodayWorkLink(PanelManager& pm, const PacketBase& event) {
    using namespace content_links;
    const int type = event.i16(kLinkTypeAt);
    for (const TodayWorkRow& row : todayWorkRows()) {
        if (!listed(row.types, type)) continue;
        Run(pm, event, row.steps);
        // Leaves the loop only, since the mission step below must still run.
        break;
    }
    // Type 17 opens the arena and is then settled, type 12 opens it and is left alone; type 20 has
    // no row but is settled too.
    if (type >= kFirstMissionEntry) {
        TodayWork* work = TodayWork::GetInstance();
        work->Refresh(type, false);
        work->DeleteTodayWork(type, true);
    }
}

void RunRandomQuestLink(PanelManager& pm, const PacketBase& event) {
    using namespace content_links;
    const int type = event.i16(kLinkTypeAt);
    const int16_t dataId = event.i16(kQuestDataAt);
    for (const RandomQuestRow& row : randomQuestRows()) {
        // Type 12 with a data id other than 73 passes every row, and nothing opens.
        if (!listed(row.types, type) || (!row.dataIds.empty() && !listed(row.dataIds, dataId))) continue;
        Run(pm, event, row.steps);
        return;
    }
}
