/*
 * Draws the world map, works out which regions are locked and sends touches on to the region
 * window, the tower, the raid or the guild occupation. Init creates the nodes once, with callbacks
 * that read members such as locked_ and offlineField_; the update methods change those members and
 * call Refresh. updateUi sets locks and texts, while UpdateUi, a separate method, advances the
 * countdown. ShowPanel runs both, makes the map visible and then chooses what opens over it. The
 * table at the end changes the same state from server messages and client events.
 */
#include "Classes/Field/WorldMapPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Field/FieldReads.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Raid/BossChallenge.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/RaidTables.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Layout.h"
#include "platform/skeleton/SkeletonNode.h"

namespace world_map {

// The sheets: the region window's, then the map's in either quality.
constexpr TextureSet kRegionSheet = 5;
// Each pair holds one quality's sheets: Init loads one pair, the destructor clears both.
constexpr TextureSet kMapSheets[2] = {8, 9};
constexpr TextureSet kLowQualityMapSheets[2] = {10, 11};

constexpr int kGuildOccupationGameType = 9;  // GameType of 282 and 283's first byte
constexpr int8_t kOccupationQuotaSubType = 1;
constexpr int16_t kRaidTypes[2] = {1, 2};
constexpr float kToastSeconds = 0.85f;
constexpr int kToastType = 0;
constexpr int kWorldMapTutorial = 9;  // TUTORIAL_WORLD_MAP
constexpr float kRefreshSeconds = 1.0f;

struct RegionLook {
    const char* nameAlias;
    const char* on;   // map picture, "" none
    const char* off;  // locked picture, "" none
    float x, y;       // the entry, fractions of the map
    float picX, picY; // the picture
};
// The index is the region number used throughout: 0 to 3 are fields with a picture and a region
// window, then come the tower and the raid. Those two have empty picture names, which is why the
// picture loops in buildMap stop at 4. Region 0 has one picture for both states; the loop in
// updateUi starts at 1 and leaves its lock alone.
constexpr RegionLook kRegions[WorldMapPanel::kRegionCount] = {
    {"REGION_NAME_NEWBIE_FOREST", "map_beginneron.png", "map_beginneron.png", 0.22f, 0.345f, 0.24f, 0.41f},
    {"REGION_NAME_ZOMBIE_FOREST", "map_zombieon.png", "map_zombieoff.png", 0.548f, 0.203f, 0.554f, 0.259f},
    {"REGION_NAME_ORC_VILLAGE", "map_orcon.png", "map_orcoff.png", 0.845f, 0.288f, 0.829f, 0.45f},
    {"REGION_NAME_SKELETON_DUNGEON", "map_skeletonon.png", "map_skeletonoff.png", 0.7f, 0.5f, 0.738f, 0.65f},
    {"REGION_NAME_TOWER", "", "", 0.55f, 0.71f, 0, 0},
    {"REGION_NAME_RAID", "", "", 0.875f, 0.72f, 0, 0},
};

// The random quests the map leaves the region window closed for: clear a
// boss challenge, the tower, set up the offline field, defeat a boss, enter
// the raid.
constexpr int32_t kQuestsWithoutRegion[] = {1, 19, 26, 31, 49};

using field_reads::Player;
const CommonData* mapTables() { return field_reads::Tables(); }
void toast(const std::string& message) { ShowToast(message, kToastType, kToastSeconds); }

int playerLevel() {
    const User* u = Player();
    return u ? u->GetUserLevel() : 0;
}
// Without the rules the limit is 0, so the level test passes for everyone. A missing player has
// level 0 and fails any limit above that.
int towerLevelLimit() {
    const CommonData* t = mapTables();
    const CommonRuleData* rules = t ? t->GetCommonRuleData() : nullptr;
    return rules ? rules->challenge_tower_enterance_level_limit : 0;
}
bool towerQuotaLeft() {
    const User* u = Player();
    return u && u->IsQuotaRemainedForPremiumBenefits(CONTENT_QUOTA_ENTER_CHALLENGE_TOWER,
                                                     PREMIUM_BENEFITS_TOWER_ADMISSIONS_INCREASE);
}
const ContentsReleaseData* releaseRow(ContentsType type) {
    const CommonData* t = mapTables();
    return t ? GetContentsReleaseData(*t, type) : nullptr;
}

}  // namespace world_map

using namespace world_map;

// The panel doesn't remember which quality was loaded, so both map pairs are cleared along with
// the region sheet.
WorldMapPanel::~WorldMapPanel() {
    SpriteCache::ClearRunning({kRegionSheet});
    SpriteCache::ClearRunning(kMapSheets);
    SpriteCache::ClearRunning(kLowQualityMapSheets);
}

// The sheets are loaded before the nodes that draw from them are built. The panel hides itself at
// the end on every path, so one created just to receive a message stays unseen until ShowPanel.
void WorldMapPanel::Init(eng::Node* parent) {
    const bool lowQuality = IsLowQualityMode();
    SpriteCache::InitRunning({kRegionSheet});
    SpriteCache::InitRunning(lowQuality ? kLowQualityMapSheets : kMapSheets);
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    BuiltNodes root = BuildNodes(this, {GroupRow(OfParent(1, 1), {0, 0}, 100).Anchor(0, 0).Name("map")}, this);
    mapRoot_ = root[0];
    rootNode = mapRoot_;
    if (mapRoot_) {
        buildMap(lowQuality);
        buildEntries();
        // A missing release row leaves the entries around the map unbuilt;
        // the map is hidden all the same, so it never shows unasked.
        buildAroundMap();
    }
    HidePanel(false);
}

void WorldMapPanel::buildMap(bool lowQuality) {
    const std::string low = lowQuality ? "low_" : "";
    // Low quality takes the pictures with low_ in front of the name and doubles their scale:
    // low_map_orcon.png at scale 2 stands where map_orcon.png stands at 1.
    const float s = lowQuality ? 2.0f : 1.0f;
    std::vector<NodeRow> rows;
    AddRow(rows, SpriteRow(low + "map_sky_normal.png", {0.5f, 1}, 100).Anchor(0.5f, 1).Scale(s).Name("sky"));
    // The cloud keeps its own scale.
    if (lowQuality) AddRow(rows, SpriteRow("low_map_cloud1.png", {0.5f, 1}, 100).Anchor(0.5f, 1));
    AddRow(rows, SpriteRow(low + "map_sea_normal.png", {0.5f, 0}, 100).Anchor(0.5f, 0).Scale(s).Name("sea"));
    AddRow(rows, SpriteRow(low + "map_mountain.png", {0.562f, 0.548f}, 100).Anchor(0.5f, 0.5f).Scale(s));
    for (int i = 0; i < 4; ++i)
        AddRow(rows, SpriteRow(low + kRegions[i].on, {kRegions[i].picX, kRegions[i].picY}, 100).Anchor(0.5f, 0.5f)
                         .Scale(s).Name("regionOn" + std::to_string(i)));
    AddRow(rows, SpriteRow(low + "map_tower.png", {0.553f, 0.63f}, 100).Anchor(0.5f, 0.5f).Scale(s).Name("tower"));
    AddRow(rows, SpriteRow(low + "map_towercloud.png", {lowQuality ? 0.463f : 0.534f, 0.72f}, 101).Anchor(0.5f, 0.5f)
                     .Scale(s));
    AddRow(rows, SkeletonRow("worldmap_eye", {0.5455f, 0.909f}, 100).Scale(1).Plays("idle", true)
                     .Keep(eyeSkeleton_));
    AddRow(rows, SkeletonRow("worldmap_effect", {0.5455f, 0.55f}, 100).Scale(1).Plays("idle", true)
                     .Keep(effectSkeleton_));
    AddRow(rows, SkeletonRow("worldmap_castle", {0.875f, 0.665f}, 100).Scale(1).Plays("idle", true)
                     .Keep(castleSkeleton_));
    AddRow(rows, SpriteRow("symbol_worldmap.png", {0.03f, 0.9f}, 100).Anchor(0, 0.5f).Name("title"));
    for (int i = 0; i < 4; ++i)
        AddRow(rows, SpriteRow(low + kRegions[i].off, {kRegions[i].picX, kRegions[i].picY}, 100).Anchor(0.5f, 0.5f)
                         .Scale(s).Hidden().Name("regionOff" + std::to_string(i))
                         .Shown([this, i] { return locked_[size_t(i)]; }));
    BuildNodes(mapRoot_, rows, this);
    // The two moves cancel out, 25 down in 3 seconds and 25 up in 2.4, so the castle floats in a
    // cycle of 5.4 seconds. MoveBy is relative: unequal distances would carry it a little further
    // off each round.
    if (castleSkeleton_)
        castleSkeleton_->runAction(eng::RepeatForever::create(eng::Sequence::make(
            eng::MoveBy::create(3.0f, eng::Vec2(0, -25)), eng::MoveBy::create(2.4f, eng::Vec2(0, 25)))));
}

// Each entry is built from a list of its own, so its frame is the first row again and the other
// rows hang on it by that index. The callbacks capture i by value because they are read after the
// loop is over.
void WorldMapPanel::buildEntries() {
    for (int i = 0; i < kRegionCount; ++i) {
        WorldMapRegionEntry& e = regionEntries_[size_t(i)];
        const std::string n = std::to_string(i);
        std::vector<NodeRow> rows;
        const int frame = AddRow(rows, LayoutRow(i < 4 ? "title_worldmap_normal.png" : "title_worldmap_special.png",
                                                 Points(282, 67), {kRegions[i].x, kRegions[i].y}, 101)
                                           .Anchor(0.5f, 0.5f).Scale(0.8f).SlicedBackground().Name("entry" + n)
                                           .Keep(e.frame));
        // The touch area is a transparent button of 250 by 150 on a title 67 high, so touches
        // around the title count too. The tag tells regionTouched which entry was meant.
        AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100,
                               [this](eng::ui::Button* b) { regionTouched(b ? b->tag() : -1); })
                         .Under(frame).Size(Points(250, 150)).Tag(i).Name("region" + n).Keep(e.button));
        AddRow(rows, LabelRow(kRegions[i].nameAlias, 30, {0.5f, 0.58f}, 100).Under(frame).Alias().Anchor(0.5f, 0.5f)
                         .Color(eng::Color3B::WHITE).Outline(eng::Color4B::BLACK, 2)
                         .Lang(SmallTextLanguages(), Look().FontSize(24)).Name("regionName" + n).Keep(e.nameLabel));
        AddRow(rows, SpriteRow("worldmap_lock.png", {0.5f, 1.9f}, 100).Under(frame).Anchor(0.5f, 0.5f).Scale(0.4f)
                         .Hidden().Name("lock" + n).Keep(e.lockIcon).Shown([this, i] { return locked_[size_t(i)]; }));
        // Kept in a variable because the Shown rule is added for regions 1 to 3 alone. updateUi
        // doesn't erase their condition text when they open, so the lock has to hide it.
        NodeRow condition = LabelRow("", 24, {0.5f, 1.1f}, 100).Under(frame).Anchor(0.5f, 0).Color(214, 219, 223)
                                .Outline().Name("condition" + n).Keep(e.conditionLabel)
                                .Text([this, i] { return conditions_[size_t(i)]; });
        if (i >= 1 && i <= 3) condition.Shown([this, i] { return locked_[size_t(i)]; });
        AddRow(rows, condition);
        if (i == kTowerRegion)
            AddRow(rows, SpriteRow("icon_exclamation.png", {0.06f, 0.83f}, 100).Under(frame).Anchor(0.5f, 0.5f)
                             .Name("towerNotice").Shown([this] { return towerNotice_; }));
        if (i == kRaidRegion)
            AddRow(rows, SpriteRow("icon_exclamation.png", {0.06f, 0.83f}, 100).Under(frame).Anchor(0.5f, 0.5f)
                             .Name("raidNotice"));
        BuildNodes(mapRoot_, rows, this);
    }
    const int back = 0;
    BuildNodes(mapRoot_, {
        ButtonRow("talk_back.png", {0.995f, 0.0085f}, 100, [this](eng::ui::Button*) { backTouched(); })
            .Anchor(1, 0).Name("back"),
        LabelRow("COMMON_TEXT_GO_BACK", 30, {0.55f, 0.5f}, 100).Under(back).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()),
    }, this);
}

// Builds the occupation button, the boss ranking button and the offline field box. A missing
// release row stops all three; the release flag inside the row decides just about the occupation
// button.
bool WorldMapPanel::buildAroundMap() {
    const ContentsReleaseData* occupation = releaseRow(CONTENTS_GUILD_OCCUPATION);
    if (!occupation) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, data type: %d", LOG_SRC, int(CONTENTS_GUILD_OCCUPATION));
        return false;
    }
    if (occupation->release) {
        const std::vector<int32_t>& english = LongTextLanguages();
        // Under(0) means the button, the first row of this list. It starts inactive and follows
        // occupationOpen_, and the remaining time is shown under the same condition.
        BuildNodes(mapRoot_, {
            ButtonRow("worldmap_scramblebutton.png", {0.117f, 0.105f}, 100,
                      [this](eng::ui::Button*) { occupationTouched(); })
                .Anchor(0.5f, 0.5f).Name("occupation").Inactive().Enabled([this] { return occupationOpen_; })
                .Lang(english, Look().Scale(1.1f).At(0.118f, 0.107f)),
            LabelRow("GUILD_OCCUPATION", 28, {0.6f, 0.345f}, 100).Under(0).Alias().Anchor(0.5f, 0.5f)
                .Looks(Plain()).Lang(english, Look().FontSize(18).At(0.55f, 0.29f)),
            LabelRow("", 21, {0.6f, 0.16f}, 100).Under(0).Anchor(0.5f, 0.5f).Color(255, 206, 34).Outline()
                .Lang(english, Look().FontSize(20).At(0.6f, 0.5f).Anchor(0.5f, 0)).Name("occupationTime").Hidden()
                .Shown([this] { return occupationOpen_; }).Text([this] { return occupationTime_; }),
        }, this);
    }
    // Under(1) hangs the text on the offline box, the second row, so reordering these rows means
    // changing that number.
    BuildNodes(mapRoot_, {
        ButtonRow("icon_boss_ranking.png", {0.28f, 0.07f}, 100,
                  [](eng::ui::Button*) { PostClientEvent(ClientEvent::BossChallengeRankingOpenEvent); })
            .Anchor(0.5f, 0.5f).Name("bossRanking").Lang(SmallTextLanguages(), Look().At(0.265f, 0.07f)),
        NineSliceRow("skill_namebox.png", Points(505, 65), {0.54f, 0.063f}, 100).Anchor(0.5f, 0.5f)
            .Lang(SmallTextLanguages(), Look().Size(Points(600, 65))).Name("offlineBox"),
        LabelRow("", 22, {0.495f, 0.5f}, 100).Under(1).Anchor(0.5f, 0.5f).Looks(Plain())
            .Name("offlineField").Text([this] { return offlineField_; }),
    }, this);
    return true;
}

// An index outside the regions counts as not locked, so a caller has to check the range itself.
bool WorldMapPanel::IsRegionLocked(int index) const {
    return index >= 0 && index < kRegionCount && locked_[size_t(index)];
}

// Regions 0 to 3 open the region window unless locked, and a locked one stays silent because its
// condition already stands above the entry. The tower and the raid have conditions of their own
// and answer with a toast when these aren't met.
void WorldMapPanel::regionTouched(int tag) {
    if (tag < 0 || tag >= kRegionCount) return;
    selectedRegion_ = tag;
    if (tag < 4) {
        if (IsRegionLocked(tag)) return;
        ShowRegion(tag);
        return;
    }
    if (tag == kTowerRegion) {
        const int limit = towerLevelLimit();
        if (playerLevel() < limit) {
            toast(TextFormat::Format(field_reads::Text("CHALLENGE_TOWER_LIMIT_CONDITOIN"), limit));
            return;
        }
        StoredData* stored = CurrentStoredData();
        // The first visit shows the prologue in place of the tower window and stores the flag, so
        // the next touch opens the window. Without stored data the flag can't be kept and the
        // prologue comes each time.
        if (stored && stored->GetSettings().playChallengeTowerPrologue != 0) {
            PanelManager::GetInstance()->ShowSlot(PanelType::ChallengeTowerPanel);
        } else {
            ShowProloguePanel();
            if (stored) stored->SavePlayChallengeTowerPrologue(1);
        }
        return;
    }
    const ContentsReleaseData* raid = releaseRow(CONTENTS_RAID);
    if (!raid) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, data type: %d", LOG_SRC, int(CONTENTS_RAID));
        return;
    }
    if (!raid->release) {
        toast(field_reads::Text("OPTION_PREPARING"));
        return;
    }
    // The first raid's entrance level stands for all raids: if it is 50, a hero of level 49 gets
    // the toast with 50 in it. After that, one open raid type is enough to enter.
    const CommonData* t = mapTables();
    const RaidInfoData* first = t ? GetRaidInfoDataByIndex(*t, 0) : nullptr;
    if (!first) return;
    if (playerLevel() < first->entranceLevel) {
        toast(TextFormat::Format(field_reads::Text("TEXT_CONTENT_AVALIABLE_OVER_HERO_LEVEL"), int(first->entranceLevel)));
        return;
    }
    World* w = World::GetInstance();
    for (int16_t type : kRaidTypes)
        if (w && w->GetOpenRaidDataId(type) > 0) {
            PanelManager::GetInstance()->ShowSlot(PanelType::RaidPanel);
            return;
        }
    toast(field_reads::Text("OPEN_SOON"));
}

void WorldMapPanel::backTouched() {
    selectedRegion_ = 0;
    PanelManager::GetInstance()->HidePanel(PanelType::WorldMapPanel);
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
}

// The opening is tested before the guild, so a player without a guild hears first that the
// occupation is closed. A guild number of 0 or less means no guild.
void WorldMapPanel::occupationTouched() {
    World* w = World::GetInstance();
    const User* u = Player();
    if (!w || !w->IsRegion9Open()) {
        toast(field_reads::Text("GUILD_OCCUPATION_NOT_OPEN"));
        return;
    }
    if (!u || u->GetGuildNo() <= 0) {
        toast(field_reads::Text("ONLY_GUILD_MEMBER_AVAILABLE"));
        return;
    }
    PanelManager::GetInstance()->ShowSlot(PanelType::GuildOccupationPanel);
}

// Works out the locks of regions 1 to 3, then the offline text and the tower mark. Its name
// differs from UpdateUi in the case of one letter, and the two do different work.
void WorldMapPanel::updateUi(float) {
    const CommonData* t = mapTables();
    for (int i = 1; i <= 3; ++i) {
        // Region 2 gives 201, its first stage; the region opens once the boss of that stage's
        // preceding field is beaten.
        const int16_t fieldId = int16_t(100 * i + 1);
        const FieldData* field = t ? GetFieldData(*t, fieldId) : nullptr;
        if (!field) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, fieldId:%d", LOG_SRC, int(fieldId));
            Refresh();
            return;
        }
        eng::Label* name = regionEntries_[size_t(i)].nameLabel;
        if (field_reads::BossDefeated(field->precedingFieldId)) {
            locked_[size_t(i)] = false;
            field_reads::Paint(name, eng::Color3B::WHITE);
            continue;
        }
        const RegionMapData* before = GetRegionMapData(*t, field->precedingFieldId);
        if (!before) break;
        conditions_[size_t(i)] = TextFormat::Format(field_reads::Text("TEXT_FIELD_PRE_REQUIRE_CONDITION"),
                                                    field_reads::Text(before->nameAlias));
        locked_[size_t(i)] = true;
        field_reads::Paint(name, eng::Color3B::GRAY);
    }
    Refresh();
    updateOfflineFieldInfo();
    updateNotification();
}

// No player and no chosen region both give 0 and the same text. Besides updateUi, the
// ChangeOfflineRegionRes handler calls this, so a new choice shows without reopening the map.
void WorldMapPanel::updateOfflineFieldInfo() {
    const User* u = Player();
    const int16_t regionId = u ? u->GetRecord().offlineRegion() : 0;
    if (regionId == 0) {
        offlineField_ = field_reads::Text("OFFLINE_FIELD_INFO_NOT_SELECTED");
        Refresh();
        return;
    }
    const CommonData* t = mapTables();
    const RegionMapData* region = t ? GetRegionMapData(*t, regionId) : nullptr;
    if (!region) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid region id, regionId:%d", LOG_SRC, int(regionId));
        return;
    }
    const std::string difficulty = field_reads::Text("FIELD_DIFFICULTY_" + std::to_string(region->difficulty));
    offlineField_ = TextFormat::Format(field_reads::Text("OFFLINE_FIELD_INFO"), difficulty,
                                       field_reads::Text(region->nameAlias));
    Refresh();
}

// The mark means that the tower can be entered now: the level is reached and admissions are left.
void WorldMapPanel::updateNotification() {
    towerNotice_ = playerLevel() >= towerLevelLimit() && towerQuotaLeft();
    Refresh();
}

void WorldMapPanel::updateRefreshTime(float dt) {
    refreshTimer_ += dt;
    if (refreshTimer_ < kRefreshSeconds) return;
    // Subtracting keeps the remainder, so the beat doesn't slow down: 0.98 + 0.05 = 1.03 refreshes
    // and leaves 0.03. A step of 2.5 from 0 refreshes once and leaves 1.5, so the next call
    // refreshes again.
    refreshTimer_ -= kRefreshSeconds;
    const World* w = World::GetInstance();
    const int64_t seconds = w ? w->GetResetCountdown(World::RESET_WORLD_MAP) : 0;
    occupationTime_ = GameLogic::GetTimeInfo(seconds);
    Refresh();
}

// Switches the occupation button and its time on or off. buildAroundMap creates them when the row
// says released, so without a release there is nothing to switch and the flag keeps its value.
void WorldMapPanel::changeGuildOccupationState(bool open) {
    const ContentsReleaseData* occupation = releaseRow(CONTENTS_GUILD_OCCUPATION);
    if (!occupation) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, data type, %d", LOG_SRC, int(CONTENTS_GUILD_OCCUPATION));
        return;
    }
    if (!occupation->release) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,guild occupation, not released", LOG_SRC);
        return;
    }
    occupationOpen_ = open;
    Refresh();
}

void WorldMapPanel::UpdateUi(float dt) { updateRefreshTime(dt); }

// Locks and texts are brought up to date before the map becomes visible; what opens over it is
// then decided in the order tutorial, quest, last selection. A map already visible is left as it
// is, so a second call changes nothing.
void WorldMapPanel::ShowPanel() {
    if (!mapRoot_ || isVisible()) return;
    updateUi(0);
    // A full second passes the test in updateRefreshTime whatever the timer holds, so the
    // countdown is fresh when the map appears.
    UpdateUi(1.0f);
    setVisible(true);
    touchEnable(true);
    const World* w = World::GetInstance();
    changeGuildOccupationState(w && w->IsRegion9Open());
    StoredData* stored = CurrentStoredData();
    selectedRegion_ = stored ? stored->GetSettings().selectedRegionType : -1;
    PanelManager* pm = PanelManager::GetInstance();
    // Missing stored data counts as a tutorial not done. Past this block stored is therefore not
    // null, which SaveSelectedFieldIndex below relies on.
    if (!stored || !stored->IsTutorialDone(kWorldMapTutorial)) {
        pm->HidePanel(PanelType::RegionPanel);
        ShowTutorialOfType(kWorldMapTutorial);
        return;
    }
    const User* u = Player();
    if (const RandomQuest* quest = u ? u->GetRandomQuest() : nullptr) {
        const RandomQuestData* data = quest->GetQuestData();
        if (!data) return;
        // While the player's quest is one of these, the region window is closed and the stored
        // field index goes back to 0.
        for (int32_t type : kQuestsWithoutRegion)
            if (data->questType == type) {
                pm->HidePanel(PanelType::RegionPanel);
                stored->SaveSelectedFieldIndex(0);
                return;
            }
    }
    if (selectedRegion_ >= 0 && selectedRegion_ < 4) {
        const ContentQuotaManager* quotas = u ? u->GetContentQuotaManager() : nullptr;
        const bool occupationLeft = quotas && quotas->IsQuotaRemained(CONTENT_QUOTA_GUILD_OCCUPATION,
                                                                      kOccupationQuotaSubType, 1);
        // A guild member with an occupation entry left stays on the map instead of being taken to
        // the last region. u can't be null where it is read: occupationLeft needs quotas, and
        // quotas needs u.
        if (!(occupationLeft && u->GetGuildNo() > 0)) ShowRegion(selectedRegion_);
    } else if (selectedRegion_ == kTowerRegion) {
        // The same two conditions as the tower mark, so the tower window opens by itself when it
        // can be entered. The return also leaves the currency frame as it was.
        if (playerLevel() < towerLevelLimit() || !towerQuotaLeft()) return;
        pm->ShowSlot(PanelType::ChallengeTowerPanel);
    }
    SetWorldCurrencyFrame(CurrencyFrame::Empty);
}

// The map is built hidden for the occupation messages and the two events,
// so that it is ready when opened.
const PanelHear<WorldMapPanel> WorldMapPanel::kHears[] = {
    {ByHud(GameMessage::OpenRegionNotify),
     [](WorldMapPanel& p, const PacketBase& packet) {
         // The message's first byte is the game type; a notice about another game leaves the state
         // alone.
         if (packet.i8(0) == kGuildOccupationGameType) p.changeGuildOccupationState(true);
     },
     kCreateFirst},
    {ByHud(GameMessage::CloseRegionNotify),
     [](WorldMapPanel& p, const PacketBase& packet) {
         if (packet.i8(0) == kGuildOccupationGameType) p.changeGuildOccupationState(false);
     },
     kCreateFirst},
    {ByController(ClientEvent::FirstRegionOpenEvent),
     [](WorldMapPanel& p, const PacketBase&) {
         p.selectedRegion_ = 0;
         ShowRegion(0);
     },
     kCreateFirst},
    {ByController(ClientEvent::WorldMapSelectionResetEvent),
     [](WorldMapPanel& p, const PacketBase&) { p.selectedRegion_ = 0; }, kCreateFirst},
    {ByController(GameMessage::ChangeOfflineRegionRes),
     [](WorldMapPanel& p, const PacketBase&) { p.updateOfflineFieldInfo(); }},
};

PanelHearsSpan WorldMapPanel::Hearing() { return PanelHearsOf(kHears); }
