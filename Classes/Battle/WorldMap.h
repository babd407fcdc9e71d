// The map layer of the battle-field view: the background under the figures
// of the current game, chosen by the world's game type and region. It plays
// the map's music, keeps the view on the player's character (an 80-point
// smooth scroll per frame), walks the lobby's NPC figures and shows the exit
// portal of a cleared tower floor, ranker cut or dungeon. Not a node itself:
// it builds and owns engine nodes under the parent given to Init.
//
// The lobby's building positions are class constants (fractions of the
// lobby map's size), which the lobby display reads for its touch areas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Net/NetHandler.h"
#include "Server/CommonData/GameType.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"
namespace skel {
class SkeletonNode;
}
class ParallaxNodeExtras;
class PTNpc;
class UiCreature;

class WorldMap : public NetHandler {
public:
    // Horizontal parallax ratios of the lobby's ground layers, front to back.
    static constexpr float Ground1ScrollRatio = 1.0f;
    static constexpr float Ground2ScrollRatio = 0.97f;
    static constexpr float Ground3ScrollRatio = 0.94f;
    static constexpr float Ground4ScrollRatio = 0.91f;
    // The lobby's buildings, as fractions of the lobby map's width and height.
    static inline const eng::Vec2 CastleSignPos{0.25f, 0.67f};
    static inline const eng::Vec2 ArenaSignPos{0.409f, 0.67f};
    static inline const eng::Vec2 DuelHonorRankingSignPos{0.47f, 0.75f};
    static inline const eng::Vec2 TampleSignPos{0.566f, 0.67f};
    static inline const eng::Vec2 MyPetSignPos{0.705f, 0.675f};
    static inline const eng::Vec2 PotionShopSignPos{0.308f, 0.494f};
    static inline const eng::Vec2 ShopSignPos{0.218f, 0.43f};
    static inline const eng::Vec2 GuildSignPos{0.855f, 0.48f};
    static inline const eng::Vec2 ForgeSignPos{0.123f, 0.264f};
    static inline const eng::Vec2 MinigameSignPos{0.928f, 0.264f};
    static inline const eng::Vec2 StampMachinePos{0.836f, 0.29f};
    static inline const eng::Vec2 DungeonEntrancePos{0.588f, 0.28f};

    static constexpr int kRankerFigures = 3;
    static constexpr int kCloudColumns = 10;
    static constexpr int kCloudRows = 9;
    // At most this many points of pending scroll are carried out per frame
    // and axis.
    static constexpr float kScrollStep = 80;

    WorldMap();
    // Stops and releases the kept skeletons and deletes the figures; the map
    // node stays with its parent.
    ~WorldMap() override;
    WorldMap(const WorldMap&) = delete;
    WorldMap& operator=(const WorldMap&) = delete;

    // Keeps the parent and makes the tower, exit portal and lobby portal
    // skeletons, which every map reuses. Always true.
    bool Init(eng::Node* parent);
    // Clears the current map, then builds the one of the game type and region.
    void CreateMap(GameType type, int regionId);
    // The maps of the game modes: duel, raid, tower, ranker cut, dungeon.
    void initGameMap(GameType type);
    // The lobby (map id 0) and the hunting regions (map ids 1 to 4).
    void initRegionMap(GameType type, int regionId);
    // The pending scroll (at most kScrollStep per axis), then the NPC figures.
    void Update(float dt);
    // Keeps the view on a point of the map (the player's figure): at once
    // when jump is set, else through the pending scroll. Only the x counts.
    void ScrollMap(float x, float y, bool jump);
    // Scrolls by a delta while the point is away from the map's edges.
    void ScrollMap(float x, float y, float dx, float dy, bool jump);
    // Moves both parallax nodes by minus the delta.
    void updateParallaxNode(const eng::Vec2& delta);
    // The end of a tower floor, a ranker cut or a dungeon shows the exit portal.
    void ProcessPacket(const PacketBase* packet) override;
    void showPortalEffect();
    // One drifting cloud on the parent, in a free column and row; nothing
    // once the rows or columns are all taken.
    void addCloudObject(eng::Node* parent, bool unused = false);
    void clearSelectedCloudIndex();
    // Dresses the ranker figures from the world's top-ranker list.
    void updateTopRankerList();
    // Shows the text on the temple billboard for a moment.
    void UpdateTempleSignText(const std::string& text);
    // Written before a raid map is made: 1 the hydra's map, 2 the leviathan's.
    void SetRaidMapKind(int32_t kind) { raidMapKind_ = kind; }
    int32_t GetRaidMapKind() const { return raidMapKind_; }

    // The root of the current map (figures hang below it), or null.
    eng::Node* GetMapNode() const { return mapNode_; }
    ParallaxNodeExtras* backParallax() const { return backParallax_; }
    ParallaxNodeExtras* frontParallax() const { return frontParallax_; }
    const eng::Vec2& pendingScroll() const { return pendingScroll_; }
    bool isPlaced() const { return placed_; }
    const std::vector<PTNpc*>& npcs() const { return npcs_; }
    skel::SkeletonNode* towerSkeleton() const { return tower_.get(); }
    skel::SkeletonNode* exitPortal() const { return exitPortal_.get(); }
    skel::SkeletonNode* lobbyPortal() const { return lobbyPortal_.get(); }
    UiCreature* rankerFigure(int i) const { return i >= 0 && i < kRankerFigures ? rankers_[i] : nullptr; }
    eng::Label* rankerName(int i) const { return i >= 0 && i < kRankerFigures ? rankerNames_[i] : nullptr; }
    eng::Sprite* templeSign() const { return templeSign_; }
    eng::Label* templeLabel() const { return templeLabel_; }
    int usedCloudRows() const;

private:
    void clearMap();
    eng::Node* makeMapNode(const eng::Size& size);
    void buildLobby(float w, float h);
    void buildTempleBillboard(eng::Node* layer, float w, float h);
    void buildLobbyProps(eng::Node* layer, float w, float h, bool low);
    void buildRegion(int mapId, GameType type, float w, float h);
    // The ranker figures with their icons and names on a lobby layer, and
    // their teardown (Classes/Battle/UiWorldMapRankers.cpp).
    void buildRankerFigures(eng::Node* layer, float w, float h);
    void deleteRankerFigures();
    // The six strolling NPC figures on the lobby's ground layers (index by
    // layer), their walk and their teardown (Classes/Battle/UiWorldMapNpcs.cpp).
    void buildLobbyNpcs(eng::Node* const (&layers)[5], float w, float h);
    void updateNpcs(float dt);
    void deleteNpcs();
    void placeExitPortal(float w, float h, int z);
    void playMusic(const char* alias);

    eng::Node* parent_ = nullptr;
    eng::Node* mapNode_ = nullptr;              // on the parent; freed with it
    ParallaxNodeExtras* backParallax_ = nullptr;  // one reference held here
    ParallaxNodeExtras* frontParallax_ = nullptr;
    eng::Vec2 pendingScroll_;
    bool placed_ = false;
    std::vector<PTNpc*> npcs_;
    eng::RefPtr<skel::SkeletonNode> tower_;
    eng::RefPtr<skel::SkeletonNode> exitPortal_;
    eng::RefPtr<skel::SkeletonNode> lobbyPortal_;
    UiCreature* rankers_[kRankerFigures] = {};
    eng::Label* rankerNames_[kRankerFigures] = {};
    bool cloudColumns_[kCloudColumns] = {};
    bool cloudRows_[kCloudRows] = {};
    int32_t raidMapKind_ = 0;
    eng::Sprite* templeSign_ = nullptr;
    eng::Label* templeLabel_ = nullptr;
};
