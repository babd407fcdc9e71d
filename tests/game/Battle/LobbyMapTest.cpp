// The lobby map: its layers in both qualities, the building signs in every
// language's sizes, the top rankers dressed from the world's list, the
// temple billboard, the props, and the six strolling figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/PTNpc.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/ParallaxNodeExtras.h"
#include "platform/engine/Label.h"
#include "tests/game/Battle/MapTestKit.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldTables.h"

namespace lobby_map_test {

using maptest::animOf;
using maptest::MapGame;
using maptest::skeletonsOf;
using maptest::spritesNamed;
namespace rows = fixtures::world_rows;

constexpr float kW = rows::kLobbyMapWidth;
constexpr float kH = rows::kLobbyMapHeight;

// Ground layer n (4 back to 1 front) of the lobby's back parallax node.
eng::Node* lobbyLayer(const WorldMap& map, int n) {
    // Null when the map has no back parallax node, as may be the case for a map that is not a
    // lobby. Callers that need the layer assert on it.
    ParallaxNodeExtras* back = map.backParallax();
    if (!back) return nullptr;
    // Layers are told apart by draw order, 6 - n: layer 4 has order 2 and layer 1 has order 5, so
    // lower numbers are drawn over higher ones. The first entry with that order is taken.
    for (const eng::ParallaxEntry& e : back->entries())
        if (e.child->localZOrder() == 6 - n) return e.child;
    return nullptr;
}

// The labels of a node's subtree showing that text.
std::vector<eng::Label*> labelsShowing(eng::Node* root, const std::string& text) {
    // The whole text must match. A label that merely contains the words does not count.
    return maptest::nodesOf<eng::Label>(root, [&](const eng::Label& l) { return l.text() == text; });
}

// Looked up in the language in force at the time of the call, so set the language before asking
// for an expected text.
std::string lobbyText(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

TEST(LobbyMap, EachQualityDrawsItsOwnPictures) {
    struct QualityCase {
        const char* name;
        int8_t low;
        float scale;
        const char* groundPrefix;
        bool backdrop;
        TextureSet sheet;
    };
    // The two rows differ in setting, scale, picture names, backdrop and sheet. The low pictures
    // are expected at scale 2, the normal ones at 1.
    for (const QualityCase& c : {QualityCase{"normal", 0, 1.0f, "lobby_ground_0", true, 30},
                                 QualityCase{"low", 1, 2.0f, "low_lobby_ground_0", false, 31}}) {
        SCOPED_TRACE(c.name);
        // A new game for each quality, so sheets loaded for one case cannot satisfy the check on
        // the other.
        MapGame g;
        ASSERT_TRUE(g.ready());
        // The setting has to be stored before build, since the map picks its pictures while it is
        // being built.
        CurrentStoredData()->SaveLowQualityEnable(c.low);
        g.build(GameType::Region, rows::kLobbyRegion);
        eng::Node* node = g.map->GetMapNode();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->position(), eng::Vec2(-2, 0));
        EXPECT_TRUE(SpriteCache::Running()->IsLoaded(c.sheet));
        for (const char* backdrop : {"lobby_bg.png", "lobby_bg_mountain.png", "night_lobby_bg_mountain.png"})
            EXPECT_EQ(spritesNamed(node, backdrop).size(), c.backdrop ? 1u : 0u) << backdrop;
        // Index 0 is filler so that the layer number can be the index into both arrays.
        const float pictureY[] = {0, 0.276f, 0.362f, 0.4f, 0.64f};
        // The ratio drops by 0.03 per layer going back. With the parallax node moved by -100,
        // layer 4 is shifted by (0.91 - 1) x -100 = +9 inside it, so on screen it travels 91 while
        // layer 1 travels the full 100.
        const float ratio[] = {0, 1.0f, 0.97f, 0.94f, 0.91f};
        for (int n = 1; n <= 4; ++n) {
            eng::Node* layer = lobbyLayer(*g.map, n);
            ASSERT_NE(layer, nullptr) << n;
            EXPECT_EQ(layer->contentSize(), eng::Size(kW, kH));
            for (const eng::ParallaxEntry& e : g.map->backParallax()->entries())
                if (e.child == layer) {
                    EXPECT_EQ(e.ratio, eng::Vec2(ratio[n], 0)) << n;
                }
            ASSERT_FALSE(layer->children().empty());
            // The ground must be the first child, so that what is added to the layer later with
            // the same draw order lies over it.
            auto* ground = dynamic_cast<eng::Sprite*>(layer->children().front());
            ASSERT_NE(ground, nullptr) << n;
            EXPECT_EQ(ground->frameName(), c.groundPrefix + std::to_string(n) + ".png");
            EXPECT_EQ(ground->scale(), c.scale);
            EXPECT_EQ(ground->position(), eng::Vec2(0.5f * kW, pictureY[n] * kH));
        }
        // The fountain: an animated sprite on the front layer, as large as the pictures.
        eng::Node* fountain = eng::test::Headless::find(lobbyLayer(*g.map, 1), [&](eng::Node* n) {
            // Found by draw order and place instead of by picture, because a playing animation
            // keeps changing the sprite's frame.
            return n->localZOrder() == 30 && n->position() == eng::Vec2(0.5f * kW, 0.277f * kH) &&
                   dynamic_cast<eng::Sprite*>(n);
        });
        ASSERT_NE(fountain, nullptr);
        EXPECT_EQ(fountain->scale(), c.scale);
        EXPECT_GT(fountain->runningActionCount(), 0) << "the fountain plays";
    }
}

TEST(LobbyMap, SignsStandOverTheirBuildingsWithTheirLanguagesSizes) {
    struct Sign {
        const char* alias;
        int layer;
        // Fractions of the lobby's width and height. The castle's box, for example, belongs at
        // 0.25 of the width and 0.67 + 0.115 = 0.785 of the height.
        eng::Vec2 at;
        float english, japanese;
    };
    // Only LOBBY_PET and LOBBY_POTION_SHOP_TITLE have a smaller Japanese size, 20 against 24.
    const Sign signs[] = {
        {"LOBBY_CASTLE", 4, {0.25f, 0.67f + 0.115f}, 24, 24},
        {"TEXT_AREA_TRAINING", 4, {0.409f, 0.67f + 0.129f}, 24, 24},
        {"LOBBY_TAMPLE", 4, {0.566f, 0.67f + 0.147f}, 24, 24},
        {"LOBBY_PET", 4, {0.705f, 0.675f + 0.137f}, 24, 20},
        {"LOBBY_POTION_SHOP_TITLE", 3, {0.308f + 0.005f, 0.494f + 0.09f}, 24, 20},
        {"LOBBY_SHOP_TITLE", 2, {0.218f + 0.011f, 0.43f + 0.108f}, 24, 24},
        {"LOBBY_KNIGHTS_TEXT", 2, {0.855f, 0.48f + 0.107f}, 24, 24},
        {"LOBBY_FORGE_TITLE", 1, {0.123f, 0.264f + 0.103f}, 24, 24},
    };
    for (int language : {TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_JAPANESE}) {
        SCOPED_TRACE(language);
        MapGame g;
        ASSERT_TRUE(g.ready());
        // Set after the game is up and before the map is built, so the labels and the texts looked
        // up by lobbyText come from the same language.
        eng::test::TextLanguage textLanguage{int8_t(language)};
        const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
        g.build(GameType::Region, rows::kLobbyRegion);
        for (const Sign& s : signs) {
            SCOPED_TRACE(s.alias);
            // Only the expected layer is searched, so a sign hung on another layer gives zero and
            // a sign made twice gives two. Both fail the next check.
            const std::vector<eng::Label*> found = labelsShowing(lobbyLayer(*g.map, s.layer), lobbyText(s.alias));
            ASSERT_EQ(found.size(), 1u);
            eng::Label* label = found[0];
            EXPECT_EQ(label->fontSize(), japanese ? s.japanese : s.english);
            EXPECT_EQ(label->localZOrder(), 100);
            EXPECT_TRUE(label->hasOutline());
            EXPECT_EQ(label->outlineWidth(), 2);
            auto* box = dynamic_cast<eng::Sprite*>(label->parent());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->frameName(), "lobby_namebox.png");
            EXPECT_EQ(box->parent(), lobbyLayer(*g.map, s.layer));
            EXPECT_EQ(box->localZOrder(), 20);
            EXPECT_EQ(box->position(), eng::Vec2(kW * s.at.x, kH * s.at.y));
            // The label is a child of its box, so this is measured from the box's own corner:
            // centred across and a little above the middle, at 0.595 of the height.
            EXPECT_EQ(label->position(),
                      eng::Vec2(0.5f * box->contentSize().width, 0.595f * box->contentSize().height));
        }
        // The angle brackets are part of the label's text, so they must be part of the exact
        // match.
        const std::vector<eng::Label*> honour =
            labelsShowing(lobbyLayer(*g.map, 3), "<" + lobbyText("LOBBY_DUEL_HONOR_RANKING") + ">");
        ASSERT_EQ(honour.size(), 1u);
        EXPECT_EQ(honour[0]->fontSize(), japanese ? 20 : 22);
        EXPECT_EQ(honour[0]->position(), eng::Vec2(0.47f * kW, 0.75f * kH));
        // Searched through the whole map node, because this label hangs on the map itself and not
        // on one of the parallax layers.
        const std::vector<eng::Label*> dungeon = labelsShowing(g.map->GetMapNode(), lobbyText("LOBBY_DUNGEON_TEXT"));
        ASSERT_EQ(dungeon.size(), 1u);
        EXPECT_EQ(dungeon[0]->parent(), g.map->GetMapNode());
        // The same point as the lobby portal, raised by 200 in Japanese and by 220 in English.
        EXPECT_EQ(dungeon[0]->position(), eng::Vec2(0.588f * kW, 0.28f * kH + (japanese ? 200 : 220)));
        // An anchor of 0.52 puts the label's middle 2% of its width left of the point: 4 units for
        // a label 200 wide.
        EXPECT_EQ(dungeon[0]->anchorPoint(), eng::Vec2(0.52f, 0.5f));
    }
}

TEST(LobbyMap, TheTowerAndThePortalsStandWhereTheLobbyNeedsThem) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    g.build(GameType::Region, rows::kLobbyRegion);
    g.h().step(1);
    skel::SkeletonNode* tower = g.map->towerSkeleton();
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->isVisible());
    EXPECT_EQ(tower->parent(), g.map->backParallax());
    for (const eng::ParallaxEntry& e : g.map->backParallax()->entries())
        if (e.child == tower) {
            // The entry's offset is checked, not the node's position, because the parallax node
            // recomputes that position from offset and ratio as it moves.
            EXPECT_EQ(e.offset, eng::Vec2(0.852f * kW, 0.175f * kH));
        }
    EXPECT_EQ(animOf(tower), "idle");
    skel::SkeletonNode* portal = g.map->lobbyPortal();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->parent(), g.map->GetMapNode());
    // The portal is a direct child of the map node, so its position can be compared as it is.
    EXPECT_EQ(portal->position(), eng::Vec2(0.588f * kW, 0.28f * kH));
    EXPECT_EQ(animOf(portal), "portal_lobby_idle");
    const std::vector<skel::SkeletonNode*> stamp = skeletonsOf(lobbyLayer(*g.map, 1), "stampmachine.skel");
    ASSERT_EQ(stamp.size(), 1u);
    // The anchor is the middle of the lower edge, so this is where the machine's foot stands, 90
    // units below 0.29 of the height.
    EXPECT_EQ(stamp[0]->position(), eng::Vec2(0.836f * kW, 0.29f * kH - 90));
    EXPECT_EQ(stamp[0]->anchorPoint(), eng::Vec2(0.5f, 0));
    // The lobby's parts go with it; the kept skeletons wait for the next map.
    g.build(GameType::Training, 0);
    // The pointer can still be read after the second build because the map holds on to this
    // skeleton. It must be off the tree and hidden.
    EXPECT_EQ(tower->parent(), nullptr);
    EXPECT_FALSE(tower->isVisible());
    EXPECT_EQ(portal->parent(), nullptr);
    EXPECT_EQ(g.map->templeSign(), nullptr);
    g.map->UpdateTempleSignText("no lobby");  // nothing to show it on
}

// Three rankers: a bow; a sword shown as a bow, whose nickname fills its
// field with no end byte before the next ranker's bytes (which begin with
// bytes this map does not read); a spear.
struct LobbyRanker {
    int16_t look[5];
    int16_t costume, weaponLook, shieldLook;
    // In the rows below, index 1 holds the weapon, 2 the helmet, 3 the body armour and 4 the
    // shield. Zero means nothing is worn there.
    int16_t worn[9];
    std::string nickname;  // up to 25 bytes
};

const LobbyRanker kLobbyRankers[3] = {
    {{101, 200, 301, 400, 510}, 0, 0, 0, {0, rows::kBow, rows::kHelmet, rows::kBody, 0, 0, 0, 0, 0}, "Archer"},
    {{110, 210, 310, 410, 500}, 0, rows::kBow, 0, {0, rows::kSword, 0, rows::kBody, rows::kShield, 0, 0, 0, 0},
     "ABCDEFGHIJKLMNOPQRSTUVWXY"},
    {{120, 200, 300, 400, 500}, 0, 0, rows::kShield, {0, rows::kSpear, rows::kHelmet2, 0, 0, 0, 0, 0, 0},
     "Lancer"},
};

// Run this after the game is up and before the map is built, so that the list is already in the
// World when the rankers are dressed.
void putLobbyRankers() {
    PacketBuilder b(GameMessage::TopRankerListNotify);
    for (const LobbyRanker& r : kLobbyRankers) {
        // Letters, not zeros, so that a name read past its field would pick up visible characters
        // from the next record.
        b.bytes("ZZZZZZZZZZZZ", 12);
        for (int16_t part : r.look) b.i16(part);
        // Ten zeros follow the five look values, which makes a 20-byte look block. The whole
        // record is 59 bytes plus the name field.
        b.zeros(10).i16(r.costume).i16(r.weaponLook).i16(r.shieldLook).zeros(2);
        for (int16_t id : r.worn) b.i16(id);
        b.zeros(1);
        std::string field = r.nickname;
        // Shorter names are padded with zeros to the field size. The 25-letter one ends up with no
        // zero after it.
        field.resize(kUserNameFieldSize, '\0');
        b.bytes(field.data(), field.size());
    }
    // Checks the hand-written layout against the size the World expects before the message is
    // handed over, so a slip in a field width shows here and not as oddly dressed figures.
    ASSERT_EQ(b.bodyLength(), World::kTopRankerListSize);
    const PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
}

std::vector<std::string> figureSlots(const skel::SkeletonNode* s) {
    // One "slot=attachment" text per slot, in skeleton order, so two figures can be compared in a
    // single check and a mismatch prints readably. No skeleton gives an empty list.
    std::vector<std::string> out;
    if (!s) return out;
    for (const skel::SlotState& slot : s->slots()) out.push_back(slot.name + "=" + slot.attachment);
    return out;
}

TEST(LobbyMap, TheTopRankersStandDressedAsTheWorldsListHasThem) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    putLobbyRankers();
    g.build(GameType::Region, rows::kLobbyRegion);
    eng::Node* layer = lobbyLayer(*g.map, 3);
    const eng::Vec2 spots[3] = {{0.481f, 0.555f}, {0.432f, 0.507f}, {0.521f, 0.486f}};
    // The second ranker wears a sword, but his weapon look is the bow, so he is expected to stand
    // in the bow's idle. The spear gets idle_robby2.
    const char* idles[3] = {"idle_dungeon_bow", "idle_dungeon_bow", "idle_robby2"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LobbyRanker& r = kLobbyRankers[i];
        UiCreature* figure = g.map->rankerFigure(i);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->node()->parent(), layer);
        EXPECT_EQ(figure->node()->position(), eng::Vec2(spots[i].x * kW, spots[i].y * kH));
        EXPECT_EQ(animOf(figure->skeleton()), idles[i]);
        // The same look and equipment handed to a figure of our own dress it
        // exactly alike.
        uint8_t lookBytes[20] = {};
        for (int p = 0; p < 5; ++p) {
            // Low byte first, as in the message. The first ranker's last value, 510, is 0x01FE and
            // becomes FE 01 in bytes 8 and 9. The upper ten bytes stay zero like the ten zeros in
            // the record.
            lookBytes[2 * p] = uint8_t(r.look[p]);
            lookBytes[2 * p + 1] = uint8_t(r.look[p] >> 8);
        }
        AppearanceProperty look;
        look.LoadBytes(lookBytes, sizeof lookBytes);
        UiCreature reference;
        reference.Init(g.parent, eng::Vec2(), 0.35f, false, 0);
        reference.UpdateApperance(look, r.costume);
        // Same order and same values as a ranker's record: appearance first, then equipment over
        // it. Comparing with this figure avoids spelling out attachment names for each item.
        reference.UpdateEquipment(r.costume, r.weaponLook, r.shieldLook, r.worn, false, false);
        EXPECT_EQ(figureSlots(figure->skeleton()), figureSlots(reference.skeleton()));
        ASSERT_NE(g.map->rankerName(i), nullptr);
        EXPECT_EQ(g.map->rankerName(i)->text(), r.nickname) << "read no further than its 25 bytes";
        EXPECT_EQ(g.map->rankerName(i)->position(), eng::Vec2(spots[i].x * kW, (spots[i].y + 0.135f) * kH));
        const std::vector<eng::Sprite*> icon = spritesNamed(layer, "ranking_icon" + std::to_string(i + 1) + ".png");
        ASSERT_EQ(icon.size(), 1u);
        // The name sits 0.135 of the height above the figure's spot and the icon 0.17, so the icon
        // is just over the name.
        EXPECT_EQ(icon[0]->position(), eng::Vec2(spots[i].x * kW, (spots[i].y + 0.17f) * kH));
        EXPECT_EQ(icon[0]->scale(), 0.5f);
    }
    // Another battle takes the figures away; a later list reaches nobody.
    eng::RefPtr<eng::Node> first = g.map->rankerFigure(0)->node();
    g.build(GameType::Training, 0);
    EXPECT_EQ(g.map->rankerFigure(0), nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    g.map->updateTopRankerList();
}

TEST(LobbyMap, TheTempleBillboardShowsEachTextForItsFullTime) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    g.build(GameType::Region, rows::kLobbyRegion);
    eng::Sprite* sign = g.map->templeSign();
    eng::Label* label = g.map->templeLabel();
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(label, nullptr);
    // The board is built hidden and stays so until a text is given to it.
    EXPECT_FALSE(sign->isVisible());
    EXPECT_EQ(sign->parent(), lobbyLayer(*g.map, 4));
    EXPECT_EQ(sign->position(), eng::Vec2(0.566f * kW, 0.72f * kH));
    EXPECT_EQ(label->position(), eng::Vec2(0.566f * kW, 0.7f * kH));
    EXPECT_EQ(label->textColor(), eng::Color4B(255, 255, 0, 255));
    EXPECT_EQ(sign->childCount(), 1u) << "the billboard's frames play on it";
    g.h().step(1);

    g.map->UpdateTempleSignText("first");
    g.h().advance(1.0f);
    // Given one second into the first text, so the timing has to start afresh. If the first text's
    // timing simply ran on, the fade would begin 1.6 seconds after this line instead of 2.6.
    g.map->UpdateTempleSignText("second");
    EXPECT_TRUE(sign->isVisible());
    EXPECT_EQ(label->text(), "second");
    // Stops two frames short of 2.6 seconds after the second text, when both nodes must still be
    // fully opaque.
    g.h().advance(0.1f + 2.5f - 2 * g.h().dt());
    EXPECT_EQ(sign->opacity(), 255) << "the second text's full time";
    EXPECT_EQ(label->opacity(), 255);
    // Adds the one-second fade and three frames, which ends one frame past 3.6 seconds and leaves
    // room for rounding in the frame times.
    g.h().advance(1.0f + 3 * g.h().dt());
    EXPECT_EQ(sign->opacity(), 0);
    EXPECT_EQ(label->opacity(), 0);
    EXPECT_TRUE(sign->isVisible()) << "left faded out, not hidden";
}

TEST(LobbyMap, RebuildingTheLobbyLeavesExactlySixStrollingFigures) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    // Holding references keeps the nodes of replaced lobbies readable, so the end of the test can
    // ask whether they were detached and stopped.
    std::vector<eng::RefPtr<eng::Node>> old;
    for (int build = 0; build < 3; ++build) {
        g.build(GameType::Region, rows::kLobbyRegion);
        // Ten frames let the figures get going, so a replaced lobby has running walks that must be
        // stopped.
        g.h().step(10);
        for (PTNpc* npc : g.map->npcs()) old.push_back(npc->node());
    }
    const std::vector<PTNpc*>& npcs = g.map->npcs();
    ASSERT_EQ(npcs.size(), 6u);
    std::vector<int> kinds;
    for (PTNpc* npc : npcs) kinds.push_back(npc->kind());
    // The order of creation matters to this check: 6 comes before 5.
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 6, 5}));
    // From kind to its ground layer and its spot as fractions of the lobby's size. The spot is the
    // middle of the stroll.
    const std::map<int, std::pair<int, eng::Vec2>> home = {
        {1, {1, {0.2f, 0.1595f}}}, {3, {2, {0.34f, 0.275f}}}, {2, {2, {0.74f, 0.275f}}},
        {4, {3, {0.37f, 0.39f}}},  {6, {3, {0.69f, 0.39f}}},  {5, {4, {0.4f, 0.48f}}}};
    size_t figures = 0;
    for (int n = 1; n <= 6; ++n)
        figures += skeletonsOf(g.parent, "npc0" + std::to_string(n) + ".skel").size();
    EXPECT_EQ(figures, 6u) << "the earlier lobbies' figures are gone";
    for (PTNpc* npc : npcs) {
        SCOPED_TRACE(npc->kind());
        const auto& [layer, at] = home.at(npc->kind());
        EXPECT_EQ(npc->node()->parent(), lobbyLayer(*g.map, layer));
        EXPECT_EQ(npc->node()->localZOrder(), 70);
        // The band reaches 120 units to each side of the home spot, 240 in total. The height does
        // not change.
        EXPECT_EQ(npc->walkMinX(), at.x * kW - 120);
        EXPECT_EQ(npc->walkMaxX(), at.x * kW + 120);
        EXPECT_EQ(npc->node()->position().y, at.y * kH);
        EXPECT_EQ(npc->node()->anchorPoint(), eng::Vec2(0.5f, 0));
        const PTNpc::Area& area = npc->GetArea();
        // The area holds whole numbers, so the node's width is cut to an integer before comparing.
        EXPECT_EQ(area.width, int32_t(npc->node()->contentSize().width));
        EXPECT_GT(area.width, 0);
    }
    // Three builds give 18 entries. The condition stops after index 11, leaving out the six
    // figures that are still strolling. Adding on the left also avoids the wrap-around that size()
    // - 6 would give for a short list.
    for (size_t i = 0; i + 6 < old.size(); ++i) {
        EXPECT_EQ(old[i]->parent(), nullptr);
        EXPECT_EQ(old[i]->runningActionCount(), 0) << "an old figure still walks";
    }
}

TEST(LobbyMap, FiguresStrollWithinTheirBandAndOnlyTheFirstLooksHappy) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    // Seeded before the map is built, so that choices drawn from rand come out the same on each
    // run with the same C library.
    std::srand(11);
    g.build(GameType::Region, rows::kLobbyRegion);
    std::map<int, std::set<std::string>> seen;
    std::map<int, float> homeY;
    for (PTNpc* npc : g.map->npcs()) homeY[npc->kind()] = npc->node()->position().y;
    // 5400 frames, or 90 seconds at 60 a second, long enough for the figures to turn around and to
    // show their different idles.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        g.h().step(1);
        for (PTNpc* npc : g.map->npcs()) {
            const eng::Vec2 at = npc->node()->position();
            // ASSERT stops at the first frame outside the band. With EXPECT, one stray figure
            // could report thousands of failures.
            ASSERT_GE(at.x, npc->walkMinX()) << npc->kind();
            ASSERT_LE(at.x, npc->walkMaxX()) << npc->kind();
            ASSERT_EQ(at.y, homeY[npc->kind()]) << npc->kind();
            seen[npc->kind()].insert(animOf(npc->skeleton()));
        }
    }
    for (const auto& [kind, anims] : seen) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(anims.count("WALK"));
        // Works both ways: kind 1 must have shown the happy idle at least once, and the other
        // kinds must not have shown it.
        EXPECT_EQ(anims.count("IDLE_HAPPY") > 0, kind == 1);
        for (const std::string& a : anims)
            EXPECT_TRUE(a == "WALK" || a == "IDLE_HAPPY" || a == "IDLE_SMILE" || a == "IDLE_SURPRISE" ||
                        a == "IDLE_NORMAL")
                << a;
    }
    // A figure faces where it walks: the skeletons are drawn facing left.
    for (PTNpc* npc : g.map->npcs()) {
        const float x = npc->node()->position().x;
        g.h().advance(0.5f);
        const float moved = npc->node()->position().x - x;
        // A figure that stood still has no direction to compare, so it is skipped. Walking right
        // needs the mirrored scale of -1.
        if (moved != 0) {
            EXPECT_EQ(npc->skeleton()->scaleX(), moved > 0 ? -1.0f : 1.0f);
        }
    }
}

TEST(LobbyMap, AFigureOnAParallaxNodeIsPlacedByItsOffset) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    ParallaxNodeExtras* layer = ParallaxNodeExtras::node();
    ASSERT_NE(layer, nullptr);
    // Moved off the origin on purpose. At zero the ratio would have no effect and a wrong one
    // would go unnoticed.
    layer->setPosition(eng::Vec2(100, 0));
    g.parent->addChild(layer, 1);
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        // Declared inside the loop so it is destroyed after each pass. That is what lets the entry
        // count be zero after the loop.
        UiCreature figure;
        EXPECT_TRUE(figure.InitParallaxNode(layer, 7, eng::Vec2(0.5f, 0), eng::Vec2(300, 50), 0.5f, mirrored));
        ASSERT_NE(figure.node(), nullptr);
        EXPECT_EQ(figure.node()->parent(), layer);
        EXPECT_EQ(figure.node()->localZOrder(), 7);
        EXPECT_EQ(figure.node()->anchorPoint(), eng::Vec2(0.5f, 0));
        // Places the children right away, without running a frame. The x expected below is 300 +
        // (0.5 - 1) x 100 = 250.
        layer->updatePositions();
        // offset + (ratio - 1) x the parallax node's position: half its motion.
        EXPECT_EQ(figure.node()->position(), eng::Vec2(300 - 50, 50));
        ASSERT_NE(figure.skeleton(), nullptr);
        EXPECT_EQ(figure.skeleton()->scaleX(), mirrored ? -1.0f : 1.0f);
        EXPECT_EQ(animOf(figure.skeleton()), "idle_robby2");
    }
    EXPECT_TRUE(layer->entries().empty()) << "each figure took its node away";
    layer->removeFromParent();
    // The test owns the reference that came with node(). Removing the layer from its parent gives
    // up only the parent's reference, so this one is released by hand.
    layer->release();
}

}  // namespace lobby_map_test
