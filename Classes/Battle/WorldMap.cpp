/*
 * Builds the backdrop for a game type with its music, scrolls it together with its parallax
 * layers, and opens the exit portal when a run is finished. CreateMap clears the previous map and
 * then chooses a fixed screen or a region map. ScrollMap either moves the view at once or adds the
 * distance to pendingScroll_, which Update works off in limited steps. Init makes the tower and
 * portal skeletons, which are held across maps, while the map node and the figures are dropped by
 * clearMap.
 */
#include "Classes/Battle/WorldMap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/FigureServices.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpineManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/Battle/MapAssets.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/ParallaxNodeExtras.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

constexpr float kMapGameWidth = 1280;
constexpr float kMapGameHeight = 720;
constexpr int kMapNodeZ = 10;
// Half of the 1280 by 720 view; the scroll methods use these to keep the view from running past
// the map's edges.
constexpr float kMapViewHalfWidth = 640;
constexpr float kMapViewHalfHeight = 360;
constexpr float kMapExitPortalY = 0.21f;
// Seconds between the finish message and the portal's appearance.
constexpr float kMapTowerPortalDelay = 2.0f;
constexpr float kMapDungeonPortalDelay = 1.0f;

// Map ids in the region table that lead to a fixed screen instead of a region map.
constexpr int16_t kMapTowerId = 100;
constexpr int16_t kMapOrcDungeonId = 200;

// The six torches of the tower, as fractions of the tower picture.
const eng::Vec2 kMapTowerTorches[] = {{0.1648f, 0.5465f}, {0.189f, 0.5465f}, {0.4906f, 0.6058f},
                                   {0.5148f, 0.6058f}, {0.8148f, 0.541f}, {0.839f, 0.541f}};

// Limits one frame's movement on an axis to kScrollStep in either direction.
float wmClampStep(float v) { return std::max(-WorldMap::kScrollStep, std::min(WorldMap::kScrollStep, v)); }

// Takes the pointer by reference and nulls it, so a second call does nothing. The release gives up
// the reference the map itself holds, after the node has left its parent.
void wmRelease(ParallaxNodeExtras*& p) {
    if (!p) return;
    p->removeAllChildren(true);
    if (p->parent()) p->removeFromParent(true);
    p->release();
    p = nullptr;
}

}  // namespace

WorldMap::WorldMap() = default;

WorldMap::~WorldMap() {
    deleteRankerFigures();
    deleteNpcs();
    // The kept skeletons may still hang in a live map: nothing they run may
    // call back into a map that is gone.
    for (skel::SkeletonNode* s : {tower_.get(), exitPortal_.get(), lobbyPortal_.get()})
        if (s) s->stopAllActions();
    if (backParallax_) backParallax_->release();
    if (frontParallax_) frontParallax_->release();
    backParallax_ = frontParallax_ = nullptr;
}

bool WorldMap::Init(eng::Node* parent) {
    // Kept refers to the members themselves, so assigning k.node below stores straight into
    // tower_, exitPortal_ or lobbyPortal_.
    parent_ = parent;
    struct Kept {
        eng::RefPtr<skel::SkeletonNode>& node;
        const char* file;
        eng::Vec2 anchor;
        bool visible;
    };
    const Kept kept[] = {{tower_, "deviltower", {0.5f, 0.5f}, false},
                         {exitPortal_, "portal", {0.5f, 0.5f}, false},
                         {lobbyPortal_, "portal_lobby", {0.5f, 0}, true}};
    for (const Kept& k : kept) {
        skel::SkeletonNode* s = CreateMapSkeleton(k.file, 1.0f);
        // A skeleton that cannot be made leaves its member null and Init still succeeds; the uses
        // below test for null.
        if (!s) continue;
        s->setAnchorPoint(k.anchor);
        s->setVisible(k.visible);
        k.node = s;
    }
    return true;
}

void WorldMap::clearMap() {
    deleteRankerFigures();
    // The figures stop and leave their layers while the layers still exist.
    deleteNpcs();
    wmRelease(backParallax_);
    wmRelease(frontParallax_);
    if (mapNode_) {
        // This also takes the kept skeletons out of the tree. Their RefPtr members keep them alive
        // for the next map.
        mapNode_->removeAllChildren(true);
        if (mapNode_->parent()) mapNode_->removeFromParent(true);
        mapNode_ = nullptr;
    }
    templeSign_ = nullptr;
    templeLabel_ = nullptr;
    if (tower_) tower_->setVisible(false);
    if (exitPortal_) exitPortal_->setVisible(false);
    // The next map's first scroll then places the view outright, and no distance left over from
    // this map is applied to it.
    placed_ = false;
    pendingScroll_ = eng::Vec2();
}

void WorldMap::CreateMap(GameType type, int regionId) {
    if (IsLowQualityMode()) SpriteCache::ClearRunning({kMapSheetLobbyLow});
    else SpriteCache::ClearRunning({kMapSheetLobby2, kMapSheetLobby3});
    SpriteCache::ClearRunning({kMapSheetBattle, kMapSheetRegionLow1, kMapSheetRegionLow2});
    clearMap();
    // These four types ignore regionId. Any other type goes by the region's row, whose map id may
    // still select the tower or the orc dungeon.
    switch (type) {
        case GameType::Training:
        case GameType::Raid:
        case GameType::Tower:
        case GameType::RankerCut: initGameMap(type); return;
        default: break;
    }
    const RegionMapData* row = FindMapRegionRow(regionId);
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, dataId:%d", LOG_SRC, regionId);
        // The old map is already cleared, so an unknown region leaves no map node, a state the
        // scroll methods check for.
        return;
    }
    if (row->mapId == kMapTowerId) initGameMap(GameType::Tower);
    else if (row->mapId == kMapOrcDungeonId) initGameMap(GameType::Dungeon);
    else initRegionMap(type, regionId);
}

// Null without a parent or when the node cannot be created. Anchor and position at the origin make
// child coordinates equal the parent's until the map scrolls.
eng::Node* WorldMap::makeMapNode(const eng::Size& size) {
    if (!parent_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,map view without a parent", LOG_SRC);
        return nullptr;
    }
    eng::Node* node = eng::create<eng::Node>();
    if (!node) return nullptr;
    node->setContentSize(size);
    node->setAnchorPoint(eng::Vec2(0, 0));
    node->setPosition(eng::Vec2(0, 0));
    parent_->addChild(node, kMapNodeZ);
    return node;
}

void WorldMap::playMusic(const char* alias) {
    // The alias is a key into the sound data, which yields the file to play.
    const std::string file = SoundManager::GetInstance()->GetSoundData(alias);
    CSoundManager::GetInstance()->playBgm(file, true, true, 1.0f);
}

// Relies on clearMap having taken the portal off the previous map, since a node can have only one
// parent. On a 1280 by 720 screen it stands at (640, 151.2), hidden until showPortalEffect.
void WorldMap::placeExitPortal(float w, float h, int z) {
    if (!exitPortal_ || !mapNode_) return;
    exitPortal_->setPosition(eng::Vec2(w / 2, kMapExitPortalY * h));
    exitPortal_->setVisible(false);
    mapNode_->addChild(exitPortal_.get(), z);
}

void WorldMap::initGameMap(GameType type) {
    CSoundManager::GetInstance()->stopAllBgms("");
    mapNode_ = makeMapNode(eng::Size(kMapGameWidth, kMapGameHeight));
    if (!mapNode_) return;
    const float w = kMapGameWidth, h = kMapGameHeight;
    const eng::Vec2 centre(w / 2, h / 2);
    // Returns null when the sprite is missing, and the case goes on without it.
    auto picture = [&](const char* name, int z) -> eng::Sprite* {
        eng::Sprite* s = CreateMapSprite(name);
        if (!s) return nullptr;
        s->setPosition(centre);
        mapNode_->addChild(s, z);
        return s;
    };
    auto animated = [&](const char* name, const eng::Vec2& anchor, int z) {
        skel::SkeletonNode* s = CreateMapSkeleton(name, 1.0f);
        if (!s) return;
        s->setAnchorPoint(anchor);
        s->setPosition(eng::Vec2(w / 2, 0));
        mapNode_->addChild(s, z);
        s->play(0, "idle", true);
    };
    switch (type) {
        case GameType::Training:
            LoadMapSheet(kMapSheetBattle);
            playMusic("SOUND_BGM_DUEL");
            picture("map_arena.png", 10);
            break;
        case GameType::Raid:
            LoadMapSheet(kMapSheetBattle);
            // raidMapKind_ has to be set before CreateMap; a kind other than 1 or 2 leaves the map
            // node empty, with an error line.
            if (raidMapKind_ == 1) {
                playMusic("SOUND_BGM_RAID_HYDRA");
                animated("raidmap", eng::Vec2(0.5f, 0.5f), 10);
            } else if (raidMapKind_ == 2) {
                playMusic("SOUND_BGM_RAID_HYDRA");
                picture("raidboss_leviathan_map.png", 10);
            } else {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no raid map of kind:%d", LOG_SRC, raidMapKind_);
            }
            break;
        case GameType::Tower: {
            LoadMapSheet(kMapSheetTower);
            playMusic("SOUND_BGM_TOWER");
            eng::Sprite* tower = picture("bg_tower.png", 10);
            placeExitPortal(w, h, 10);
            // The portal is placed before this test, so a missing picture costs the torches but
            // not the way out.
            if (!tower) break;
            const eng::Size size = tower->contentSize();
            for (const eng::Vec2& at : kMapTowerTorches) {
                skel::SkeletonNode* torch = CreateMapSkeleton("effect_dungeon", 1.0f);
                if (!torch) continue;
                torch->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                // The torches are children of the picture, so their places come from its size and
                // not the screen's: at a width of 1000 the first is at x = 164.8.
                torch->setPosition(eng::Vec2(at.x * size.width, at.y * size.height));
                tower->addChild(torch, 1);
                torch->play(0, "fire_red", true);
            }
            break;
        }
        case GameType::RankerCut:
            playMusic("SOUND_BGM_CUT_OFF_100USERS");
            picture("bg_ranker_cut.png", 10);
            animated("100map_eff", eng::Vec2(0.5f, 1.0f), 20);
            placeExitPortal(w, h, 30);
            break;
        case GameType::Dungeon:
            LoadMapSheet(kMapSheetOrcDungeon);
            playMusic("SOUND_BGM_ORC_DUNGEON");
            picture("bg_orc_dungeon.png", 10);
            placeExitPortal(w, h, 50);
            break;
        default:
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no map for game type:%d", LOG_SRC, int(type));
            break;
    }
}

// Centres the view on x and stops at the edges. On a map 2000 wide, x = 500 puts the node at 0, x
// = 1000 at -360 and x = 1900 at -720, which is the view's width less the map's. The height stays
// at 0 whatever y is.
void WorldMap::ScrollMap(float x, float y, bool jump) {
    World* world = World::GetInstance();
    const GameType type = world->GetGameType();
    if (type == GameType::Training || type == GameType::Raid || world->IsInLobby() || !mapNode_) return;
    const float w = mapNode_->contentSize().width;
    float nx = 0;
    if (x < kMapViewHalfWidth) nx = 0;
    else if (x <= w - kMapViewHalfWidth) nx = -(x - kMapViewHalfWidth);
    else nx = -(w - 2 * kMapViewHalfWidth);
    const eng::Vec2 old = mapNode_->position();
    const eng::Vec2 now(nx, 0);
    mapNode_->setPosition(now);
    // The first call after clearMap places the map at once even without jump, so a new map does
    // not glide in from its origin. The parallax layers move by the same distance.
    if (!placed_) {
        placed_ = true;
        updateParallaxNode(eng::Vec2(-now.x, -now.y));
    } else if (!jump) {
        // The distance is left for Update to cover, so the node goes back to where it was.
        pendingScroll_ += old - now;
        mapNode_->setPosition(old);
    } else {
        updateParallaxNode(old - now);
    }
}

// Moves by a distance instead of to a point. An axis moves only while the point is more than half
// a view from both edges: on a map 2000 wide, with x between 640 and 1360. On a map 720 high no y
// passes both tests, so dy is dropped.
void WorldMap::ScrollMap(float x, float y, float dx, float dy, bool jump) {
    if (!mapNode_) return;
    const eng::Size size = mapNode_->contentSize();
    if (!(x > kMapViewHalfWidth && x < size.width - kMapViewHalfWidth)) dx = 0;
    if (!(y > kMapViewHalfHeight && y < size.height - kMapViewHalfHeight)) dy = 0;
    const eng::Vec2 delta(dx, dy);
    if (!jump) {
        pendingScroll_ += delta;
        return;
    }
    // The map moves against the view: a positive dx carries it to the left.
    mapNode_->setPosition(mapNode_->position() - delta);
    updateParallaxNode(delta);
}

void WorldMap::updateParallaxNode(const eng::Vec2& delta) {
    // initGameMap makes no parallax nodes and clearMap nulls both, so the fixed screens pass
    // through here unchanged.
    for (ParallaxNodeExtras* p : {backParallax_, frontParallax_})
        if (p) p->setPosition(p->position() - delta);
}

void WorldMap::Update(float dt) {
    if (pendingScroll_ != eng::Vec2()) {
        // With 2.5 steps pending on an axis, three frames move 1, 1 and 0.5 steps. The last step
        // equals the remainder, so the pending distance ends at exactly zero. Map and parallax
        // layers get the same step and stay aligned.
        const eng::Vec2 step(wmClampStep(pendingScroll_.x), wmClampStep(pendingScroll_.y));
        if (mapNode_) mapNode_->setPosition(mapNode_->position() - step);
        pendingScroll_ = pendingScroll_ - step;
        updateParallaxNode(step);
    }
    updateNpcs(dt);
}

void WorldMap::ProcessPacket(const PacketBase* packet) {
    if (!packet || !exitPortal_) return;
    const GameType type = World::GetInstance()->GetGameType();
    // Stays negative when the message does not belong to the game being played, and then no portal
    // is scheduled.
    float delay = -1;
    switch (packet->type()) {
        case GameMessage::FinishTowerNotify:
        case GameMessage::FinishRankerCutNotify:
            if (type == GameType::Tower || type == GameType::RankerCut) delay = kMapTowerPortalDelay;
            break;
        case GameMessage::FinishDungeonNotify:
            // The length is checked before the first byte is read; a zero there means no portal.
            if (type == GameType::Dungeon && packet->has(0, 1) && packet->u8(0) != 0) delay = kMapDungeonPortalDelay;
            break;
        default: break;
    }
    if (delay < 0) return;
    // The wait runs as an action of the portal, and the destructor stops the portal's actions, so
    // the callback cannot reach a deleted map.
    exitPortal_->runAction(eng::Sequence::make(eng::Delay::create(delay), eng::Call::create([this] {
        showPortalEffect();
    })));
}

void WorldMap::showPortalEffect() {
    const GameType type = World::GetInstance()->GetGameType();
    // Asked again because the game type may have changed during the delay.
    if (type != GameType::Tower && type != GameType::RankerCut && type != GameType::Dungeon) return;
    if (!exitPortal_) return;
    exitPortal_->setVisible(true);
    exitPortal_->play(0, "portal_summon", false);
    // Queued behind the summoning, so the idle loop begins when that has played through once.
    exitPortal_->queue(0, "portal_idle", true, 0);
}

int WorldMap::usedCloudRows() const { return int(std::count(std::begin(cloudRows_), std::end(cloudRows_), true)); }

void WorldMap::addCloudObject(eng::Node* parent, bool) {
    if (!parent) return;
    // Has to come before the random draws below: with every row or column taken, their loops would
    // never end.
    const bool rowsFull = std::all_of(std::begin(cloudRows_), std::end(cloudRows_), [](bool b) { return b; });
    const bool columnsFull = std::all_of(std::begin(cloudColumns_), std::end(cloudColumns_), [](bool b) { return b; });
    if (rowsFull || columnsFull) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no free cloud slot, clouds:%d", LOG_SRC, usedCloudRows());
        return;
    }
    const eng::Size size = parent->contentSize();
    const float w = size.width, h = size.height;
    const bool low = IsLowQualityMode();
    const int kind = std::rand() % 3 + 1;
    char name[32];
    std::snprintf(name, sizeof name, low ? "low_cloud_%d.PNG" : "cloud_%d.png", kind);
    const int z = (std::rand() % 2) ? 10 : 20;
    // Drawn again until a free column turns up; rows work the same way, so no two clouds share a
    // column or a row until the slots are cleared.
    int column = std::rand() % kCloudColumns;
    while (cloudColumns_[column]) column = std::rand() % kCloudColumns;
    cloudColumns_[column] = true;
    int row = std::rand() % kCloudRows;
    while (cloudRows_[row]) row = std::rand() % kCloudRows;
    cloudRows_[row] = true;
    // The starting point as fractions of the parent: column 3 and row 2 give 0.35 and 0.65.
    const float fx = 0.05f + 0.1f * float(column);
    const float fy = 0.55f + 0.05f * float(row);
    // A full round is 1.4 widths long, from -0.2 to 1.2, and takes 60 to 89 seconds.
    const float speed = 1.4f * w / float(std::rand() % 30 + 60);
    eng::Sprite* cloud = CreateMapSprite(name);
    if (!cloud) return;
    cloud->setScale(low ? 2.0f : 1.0f);
    const eng::Vec2 start(fx * w, fy * h);
    cloud->setPosition(start);
    parent->addChild(cloud, z);
    // The cloud drifts out past the right edge, jumps to the left of the view and returns to its
    // start, so the loop has no visible break. With fx = 0.35 the legs are 0.85 and 0.55 widths,
    // both at the same speed.
    const float out = w * (1.2f - fx);
    const float back = w * (fx + 0.2f);
    cloud->runAction(eng::RepeatForever::create(eng::Sequence::make(
        eng::MoveBy::create(out / speed, eng::Vec2(out, 0)), eng::Place::create(eng::Vec2(-0.2f * w, fy * h)),
        eng::MoveTo::create(back / speed, start))));
}

// clearMap does not free the cloud slots, so without this call a later set of clouds would find
// them still taken.
void WorldMap::clearSelectedCloudIndex() {
    std::fill(std::begin(cloudColumns_), std::end(cloudColumns_), false);
    std::fill(std::begin(cloudRows_), std::end(cloudRows_), false);
}

skel::SkeletonNode* CreateMapSkeleton(const std::string& baseName, float scale) {
    SpineManager* spines = CurrentSpineManager();
    // The name comes without an ending: "portal" loads portal.skel and portal.atlas.txt. Null when
    // there is no spine manager.
    return spines ? spines->CreateWithBinary(baseName + ".skel", baseName + ".atlas.txt", scale, true) : nullptr;
}

eng::Sprite* CreateMapSprite(const std::string& name) {
    SpriteCache* sprites = SpriteCache::Running();
    // Null when no sprite cache is running, which callers have to check.
    return sprites ? sprites->GetSprite(name) : nullptr;
}

void LoadMapSheet(TextureSet sheet) {
    SpriteCache::InitRunning({sheet});
}

const RegionMapData* FindMapRegionRow(int regionId) {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    // The range is tested before narrowing to 16 bits; otherwise 65636 would wrap to 100 and find
    // another region's row.
    if (!tables || regionId < INT16_MIN || regionId > INT16_MAX) return nullptr;
    return GetRegionMapData(*tables, int16_t(regionId));
}
