// The maps of the regions: the lobby (map id 0), a wide layered picture with
// the building signs, the temple billboard, the top rankers, props, the
// dungeon portal and six strolling figures; and the four hunting regions,
// parallax pictures of three or four layers behind the fight.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/MapAssets.h"
#include "Classes/Battle/WorldMap.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Base/Log.h"
#include "framework/ParallaxNodeExtras.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

// Builds the map picture for one region row: the row's map id leads either to the layered lobby or
// to one of the table-driven hunting regions. The tables below hold the art, offsets and scroll
// ratios, and the build functions walk them to hang sprites on parallax nodes. The map node and
// the parallax nodes are members shared by the whole class, so a build expects the previous map to
// have been cleared first. The temple billboard is made hidden with the lobby and shown later by a
// separate call that reuses its two nodes.
constexpr int kMapLobbyId = 0;
constexpr float kMapLobbyX = -2;
constexpr float kMapBillboardSeconds = 604800;  // one week: for as long as the lobby stands
constexpr int kMapSignZ = 20;
constexpr int kMapSignLabelZ = 100;
constexpr float kMapSignFontSize = 24;
// Fraction of the name box's height, so the text sits a little above the middle of the box.
constexpr float kMapSignLabelY = 0.595f;

// A building sign on a ground layer (4 back to 1 front).
struct MapLobbySign {
    // Matches the layer of a ground entry; the sign hangs on that layer and scrolls with it.
    int layer;
    // Points at the class constant itself, because the lobby loop compares this address to find
    // the temple row.
    const eng::Vec2* position;
    // Added to the position as further fractions of the map, so the sign can stand above its
    // building while the building position stays as it is.
    float dx, dy;
    const char* alias;
    float japaneseSize;
};
// For the shop row the box lands at 0.218 + 0.011 = 0.229 of the map's width and 0.43 + 0.108 =
// 0.538 of its height.
const MapLobbySign kLobbySigns[] = {
    {4, &WorldMap::CastleSignPos, 0, 0.115f, "LOBBY_CASTLE", 24},
    {4, &WorldMap::ArenaSignPos, 0, 0.129f, "TEXT_AREA_TRAINING", 24},
    {4, &WorldMap::TampleSignPos, 0, 0.147f, "LOBBY_TAMPLE", 24},
    {4, &WorldMap::MyPetSignPos, 0, 0.137f, "LOBBY_PET", 20},
    {3, &WorldMap::PotionShopSignPos, 0.005f, 0.09f, "LOBBY_POTION_SHOP_TITLE", 20},
    {2, &WorldMap::ShopSignPos, 0.011f, 0.108f, "LOBBY_SHOP_TITLE", 24},
    {2, &WorldMap::GuildSignPos, 0, 0.107f, "LOBBY_KNIGHTS_TEXT", 24},
    {1, &WorldMap::ForgeSignPos, 0, 0.103f, "LOBBY_FORGE_TITLE", 24},
};

// The ground layers, back (4) to front (1): z-order in the back parallax
// node, scroll ratio, and the height of the ground picture's centre.
struct MapLobbyGround {
    // Used three ways: as the index into the layer array, as the number in the picture's file name
    // and as the key for picking signs.
    int layer;
    int z;
    float ratio;
    float pictureY;
};
// With these ratios a scroll of 100 points moves layer 1 by 100 points but layer 4 by 91, which
// gives the depth. The z values start at 2 because the backdrops and the tower take 0 and 1.
const MapLobbyGround kLobbyGrounds[] = {
    {4, 2, WorldMap::Ground4ScrollRatio, 0.64f},
    {3, 3, WorldMap::Ground3ScrollRatio, 0.4f},
    {2, 4, WorldMap::Ground2ScrollRatio, 0.362f},
    {1, 5, WorldMap::Ground1ScrollRatio, 0.276f},
};

// A picture of a hunting region: file, parallax ratio and offset, and
// whether it lies in front of the fight.
struct MapRegionPicture {
    const char* file;
    float rx, ry;
    // Where the picture's lower left corner lies in the parallax node, since region pictures are
    // anchored there. An x of -128 starts the picture left of the node's origin.
    float ox, oy;
    bool front;
};
struct MapRegionLayout {
    int mapId;
    const char* music;  // null: chosen by the game type
    TextureSet sheet;
    // Whether the music starts before the sheet and pictures are loaded or after them.
    bool musicFirst;
    // Must be true for a layout with front pictures: without the front node they are skipped.
    bool hasFront;
    // Listed from the slowest scrolling to the fastest. They are all added at z 0, so this order
    // is the only stacking order they give.
    std::vector<MapRegionPicture> pictures;
};
const MapRegionLayout kRegionLayouts[] = {
    {1, "SOUND_BGM_REGION_1", kMapSheetRegionLow1, true, false,
     {{"newbie_forest_low_04.PNG", 0.5f, 0.5f, -128, 0, false},
      {"newbie_forest_low_03.PNG", 0.5f, 0.5f, 132, 4, false},
      {"newbie_forest_low_02.PNG", 0.8f, 0.5f, 211, 16, false},
      {"newbie_forest_low_01.PNG", 1.0f, 0.5f, -81, 0, false}}},
    {2, "SOUND_BGM_REGION_2", kMapSheetRegionLow1, true, true,
     {{"forest_low_04.PNG", 0.5f, 0.5f, -128, 338, false},
      {"forest_low_03.PNG", 0.8f, 0.5f, -128, 104, false},
      {"forest_low_02.PNG", 0.9f, 0.5f, -128, 0, false},
      {"forest_low_01.PNG", 1.0f, 0.5f, -128, 0, true}}},
    {3, "SOUND_BGM_REGION_3", kMapSheetRegionLow2, true, false,
     {{"orc_skelvor_low_03.png", 0.6f, 0.5f, -128, 187, false},
      {"orc_skelvor_low_02.png", 0.8f, 0.5f, -128, 170, false},
      {"orc_skelvor_low_01.png", 1.0f, 0.5f, -128, 0, false}}},
    {4, nullptr, kMapSheetRegionLow2, false, true,
     {{"dungeon_low_04.PNG", 0.5f, 0.5f, -128, 0, false},
      {"dungeon_low_03.PNG", 0.7f, 0.5f, -128, 0, false},
      {"dungeon_low_02.PNG", 0.8f, 0.5f, -128, 0, false},
      {"dungeon_low_01.PNG", 1.0f, 0.5f, -128, 0, false}}},
};

bool regionIsJapanese() { return TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE; }

// Makes a centred label, or returns null when the engine gives none, so callers test the result.
// An outline of 0 leaves the text without one.
eng::Label* regionLabel(const std::string& text, const std::string& font, float size, const eng::Color3B& colour,
                        int outline) {
    eng::Label* l = eng::Label::create(text, font, size);
    if (!l) return nullptr;
    l->setTextColor(eng::Color4B(colour, 255));
    if (outline > 0) l->setOutline(eng::Color4B::BLACK, outline);
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return l;
}

}  // namespace

// The region id only finds the table row; the row's own map id then decides between lobby and
// hunting region. An unknown id is logged and returns before a map node is made, so callers can't
// count on one afterwards.
void WorldMap::initRegionMap(GameType type, int regionId) {
    CSoundManager::GetInstance()->stopAllBgms("");
    const RegionMapData* row = FindMapRegionRow(regionId);
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, dataId:%d", LOG_SRC, regionId);
        return;
    }
    mapNode_ = makeMapNode(eng::Size(row->mapWidth, row->mapHeight));
    if (!mapNode_) return;
    const float w = row->mapWidth, h = row->mapHeight;
    if (row->mapId == kMapLobbyId) buildLobby(w, h);
    else buildRegion(row->mapId, type, w, h);
}

void WorldMap::buildLobby(float w, float h) {
    mapNode_->setPosition(eng::Vec2(kMapLobbyX, 0));
    playMusic("SOUND_BGM_LOBBY");
    // Low quality loads one sheet instead of two, leaves out the three backdrops and draws its
    // ground pictures at double scale.
    const bool low = IsLowQualityMode();
    if (low) {
        LoadMapSheet(kMapSheetLobbyLow);
    } else {
        LoadMapSheet(kMapSheetLobby2);
        LoadMapSheet(kMapSheetLobby3);
    }
    backParallax_ = ParallaxNodeExtras::node();
    // Without the parallax node the lobby has nothing to hang its layers on, so the signs,
    // figures, portal and NPCs are all left out too.
    if (!backParallax_) return;
    backParallax_->setAnchorPoint(eng::Vec2(0, 0));
    backParallax_->setPosition(eng::Vec2(0, 0));
    mapNode_->addChild(backParallax_, 10);

    const float s = low ? 2.0f : 1.0f;
    // Anchored at the left edge and half height, so the offset gives the left edge in x but the
    // picture's centre in y. The vertical ratio of 0 keeps backdrops from shifting up or down with
    // the scroll.
    auto backdrop = [&](const char* file, int z, float ratio, const eng::Vec2& offset) {
        eng::Sprite* p = CreateMapSprite(file);
        if (!p) return;
        p->setAnchorPoint(eng::Vec2(0, 0.5f));
        p->setScale(s);
        backParallax_->addChild(p, z, eng::Vec2(ratio, 0), offset);
    };
    if (!low) backdrop("lobby_bg.png", 0, 0.73f, eng::Vec2(-0.09f * w, 0.69f * h));
    // The tower is a kept skeleton reused between maps, so its visibility and animation are set
    // again here. It takes z 0, behind the mountains at z 1.
    if (tower_) {
        tower_->setVisible(true);
        backParallax_->addChild(tower_.get(), 0, eng::Vec2(0.73f, 0), eng::Vec2(0.852f * w, 0.175f * h));
        tower_->play(0, "idle", true);
    }
    if (!low) {
        backdrop("lobby_bg_mountain.png", 1, 0.74f, eng::Vec2(0, 0.61f * h));
        backdrop("night_lobby_bg_mountain.png", 1, 0.76f, eng::Vec2(0, 0.5f * h));
    }

    const std::string font = TextManager::GetInstance()->GetFont();
    const bool japanese = regionIsJapanese();
    auto sign = [&](eng::Node* layer, const MapLobbySign& row) {
        eng::Sprite* box = CreateMapSprite("lobby_namebox.png");
        if (!box) return;
        box->setPosition(eng::Vec2(w * (row.position->x + row.dx), h * (row.position->y + row.dy)));
        layer->addChild(box, kMapSignZ);
        const std::string text = TextManager::GetInstance()->GetTextData(row.alias);
        eng::Label* label = regionLabel(text, font, japanese ? row.japaneseSize : kMapSignFontSize,
                                        eng::Color3B::WHITE, 2);
        if (!label) return;
        const eng::Size size = box->contentSize();
        label->setPosition(eng::Vec2(0.5f * size.width, kMapSignLabelY * size.height));
        box->addChild(label, kMapSignLabelZ);
    };
    // Indexed by layer number 1 to 4. Slot 0 stays null, and so does the slot of a layer that
    // could not be made.
    eng::Node* layers[5] = {};
    for (const MapLobbyGround& g : kLobbyGrounds) {
        eng::Node* layer = eng::create<eng::Node>();
        if (!layer) continue;
        // Each layer is as large as the map and starts at its origin, so fractions of w and h can
        // be used directly as positions inside it.
        layer->setContentSize(eng::Size(w, h));
        layer->setAnchorPoint(eng::Vec2(0, 0));
        layer->setPosition(eng::Vec2(0, 0));
        backParallax_->addChild(layer, g.z, eng::Vec2(g.ratio, 0), eng::Vec2(0, 0));
        layers[g.layer] = layer;
        char ground[40];
        // Layer 3 gives "lobby_ground_03.png", or "low_lobby_ground_03.png" in low quality. The
        // longer form needs 24 bytes with its terminator, well within the buffer.
        std::snprintf(ground, sizeof ground, low ? "low_lobby_ground_%02d.png" : "lobby_ground_%02d.png", g.layer);
        if (eng::Sprite* p = CreateMapSprite(ground)) {
            p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            p->setScale(s);
            p->setPosition(eng::Vec2(0.5f * w, g.pictureY * h));
            layer->addChild(p);
        }
        for (const MapLobbySign& row : kLobbySigns) {
            if (row.layer != g.layer) continue;
            sign(layer, row);
            // The billboard stands between the temple and pet signs.
            if (row.position == &WorldMap::TampleSignPos) buildTempleBillboard(layer, w, h);
        }
        if (g.layer == 3) {
            const std::string title = "<" + TextManager::GetInstance()->GetTextData("LOBBY_DUEL_HONOR_RANKING") + ">";
            if (eng::Label* l = regionLabel(title, font, japanese ? 20 : 22, eng::Color3B(255, 159, 35), 1)) {
                l->setPosition(eng::Vec2(DuelHonorRankingSignPos.x * w, DuelHonorRankingSignPos.y * h));
                layer->addChild(l, 100);
            }
            buildRankerFigures(layer, w, h);
            // Has to follow the building of the figures, since it dresses the ones just made.
            updateTopRankerList();
        }
        if (g.layer == 1) buildLobbyProps(layer, w, h, low);
    }

    if (lobbyPortal_) {
        lobbyPortal_->setPosition(eng::Vec2(w * DungeonEntrancePos.x, h * DungeonEntrancePos.y));
        // Hangs on the map node rather than on a ground layer, at z 20 above the back parallax
        // node's 10, so no layer ratio applies to it.
        mapNode_->addChild(lobbyPortal_.get(), 20);
        lobbyPortal_->queue(0, "portal_lobby_idle", true, 0);
    }
    if (eng::Label* title = regionLabel(TextManager::GetInstance()->GetTextData("LOBBY_DUNGEON_TEXT"), font, 26,
                                        eng::Color3B::WHITE, 2)) {
        // Replaces the centred anchor set by the label helper and moves the text left by 2 percent
        // of its width.
        title->setAnchorPoint(eng::Vec2(0.52f, 0.5f));
        title->setPosition(eng::Vec2(w * DungeonEntrancePos.x, h * DungeonEntrancePos.y + (japanese ? 200 : 220)));
        mapNode_->addChild(title, 20);
    }

    // Comes last because the NPC figures need the finished ground layers.
    buildLobbyNpcs(layers, w, h);
}

// The billboard is two siblings on the layer: a transparent sprite that carries the animation at z
// 20, and the text at z 30 in front of it. With the temple at 0.67 they stand at 0.72 and 0.70 of
// the map's height.
void WorldMap::buildTempleBillboard(eng::Node* layer, float w, float h) {
    templeSign_ = CreateMapSprite("transparent_10x10.png");
    if (templeSign_) {
        templeSign_->setPosition(eng::Vec2(w * TampleSignPos.x, h * (TampleSignPos.y + 0.05f)));
        // Lets the fades run on the sprite reach the animation it carries; the sprite itself is
        // transparent.
        templeSign_->setCascadeOpacityEnabled(true);
        // Stays hidden until the first text arrives. The label needs no hiding because it starts
        // empty.
        templeSign_->setVisible(false);
        layer->addChild(templeSign_, kMapSignZ);
        if (SpriteCache* sprites = SpriteCache::Running()) {
            const eng::Size size = templeSign_->contentSize();
            sprites->PlayAnimation(templeSign_, 1, 20, SPRITE_TYPE_BILLBOARD,
                                   eng::Vec2(size.width / 2, size.height / 2), eng::Vec2(0.5f, 0.5f), false,
                                   kMapBillboardSeconds, 1, false, 1.0f, 255);
        }
    }
    templeLabel_ = regionLabel("", TextManager::GetInstance()->GetGlobalFont(), 20, eng::Color3B::YELLOW, 0);
    if (templeLabel_) {
        templeLabel_->setPosition(eng::Vec2(w * TampleSignPos.x, h * (TampleSignPos.y + 0.03f)));
        templeLabel_->setCascadeOpacityEnabled(true);
        layer->addChild(templeLabel_, 30);
    }
}

void WorldMap::buildLobbyProps(eng::Node* layer, float w, float h, bool low) {
    if (skel::SkeletonNode* game = CreateMapSkeleton("minigame", 0.8f)) {
        game->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The class constant is shifted by fractions of the map: 0.928 - 0.02 = 0.908 across and
        // 0.264 - 0.1 = 0.164 up.
        game->setPosition(eng::Vec2(w * (MinigameSignPos.x - 0.02f), h * (MinigameSignPos.y - 0.1f)));
        layer->addChild(game, 30);
        game->play(0, "idle", true);
    }
    if (SpriteCache* sprites = SpriteCache::Running())
        sprites->PlayAnimation(layer, 1, 30, low ? SPRITE_TYPE_FOUNTAIN_LOW : SPRITE_TYPE_FOUNTAIN,
                               eng::Vec2(0.5f * w, 0.277f * h), eng::Vec2(0.5f, 0.5f), false, kMapBillboardSeconds, 1,
                               false, low ? 2.0f : 1.0f, 255);
    if (skel::SkeletonNode* stamp = CreateMapSkeleton("stampmachine", 1.0f)) {
        // Anchored at the bottom centre, so the position is where the machine stands. The 90 below
        // is in points and doesn't grow with the map, unlike the fractions.
        stamp->setAnchorPoint(eng::Vec2(0.5f, 0));
        stamp->setPosition(eng::Vec2(w * StampMachinePos.x, h * StampMachinePos.y - 90));
        layer->addChild(stamp, 20);
        stamp->play(0, "idle", true);
    }
}

void WorldMap::buildRegion(int mapId, GameType type, float w, float h) {
    const MapRegionLayout* layout = nullptr;
    for (const MapRegionLayout& l : kRegionLayouts)
        if (l.mapId == mapId) layout = &l;
    // A map id without a layout is logged and leaves the bare map node, with no pictures or music.
    if (!layout) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no layout for map id:%d", LOG_SRC, mapId);
        return;
    }
    const bool dungeon = type == GameType::Dungeon;
    // A track named in the layout wins. Only map 4 has none, so there the game type decides: a
    // dungeon gets the prologue track, any other type the region 4 track.
    const char* music = layout->music ? layout->music : dungeon ? "SOUND_BGM_PROLOGUE_1" : "SOUND_BGM_REGION_4";
    if (layout->musicFirst) playMusic(music);
    LoadMapSheet(layout->sheet);
    backParallax_ = ParallaxNodeExtras::node();
    // Unlike in the lobby, both parallax nodes go on the parent and not on the map node, so
    // removing the map node alone doesn't remove them. The z values 0 and 80 leave room between
    // them for the fight.
    if (backParallax_) parent_->addChild(backParallax_, 0);
    if (layout->hasFront) {
        frontParallax_ = ParallaxNodeExtras::node();
        if (frontParallax_) parent_->addChild(frontParallax_, 80);
    }
    for (const MapRegionPicture& p : layout->pictures) {
        ParallaxNodeExtras* into = p.front ? frontParallax_ : backParallax_;
        // Skips a picture whose parallax node is missing, whether the layout asked for none or it
        // could not be made.
        if (!into) continue;
        eng::Sprite* picture = CreateMapSprite(p.file);
        if (!picture) continue;
        picture->setAnchorPoint(eng::Vec2(0, 0));
        picture->setScale(2.0f);
        into->addChild(picture, 0, eng::Vec2(p.rx, p.ry), eng::Vec2(p.ox, p.oy));
    }
    if (!layout->musicFirst) playMusic(music);
    // Map 4 also serves as a plain hunting region, so the exit portal is placed only when the game
    // type is a dungeon.
    if (mapId == 4 && dungeon) placeExitPortal(w, h, 30);
}

void WorldMap::UpdateTempleSignText(const std::string& text) {
    // Does nothing unless both billboard nodes exist, so a call before any lobby has been built is
    // harmless.
    if (!templeSign_ || !templeLabel_) return;
    templeLabel_->setText(text);
    templeSign_->setVisible(true);
    for (eng::Node* n : {static_cast<eng::Node*>(templeSign_), static_cast<eng::Node*>(templeLabel_)}) {
        // Ends a sequence still running from an earlier text, whose fade-out would otherwise work
        // against the new fade-in. Each call thus restarts the full 0.1 + 2.5 + 1.0 = 3.6 seconds,
        // and sprite and label stay in step.
        n->stopAllActions();
        n->runAction(eng::Sequence::make(eng::FadeIn::create(0.1f), eng::Delay::create(2.5f),
                                         eng::FadeOut::create(1.0f)));
    }
}
