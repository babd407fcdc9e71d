// The lobby display: the row of menu icons, the corner buttons (hunting
// ground, offline reward, package banner, event shops, the menu of the
// drop-down and the daily to-do), their badges, and the invisible areas over
// the lobby's buildings on a layer that follows the map, which a drag
// scrolls. Per frame it keeps the badges, the offline reward and the
// rotating banner current and refreshes the manager's panels; on each
// arrival in the lobby it runs the pop-ups and requests of the arrival.
#pragma once

#include <cstdint>
#include <functional>

#include "Classes/Hud/HudDisplay.h"
#include "Classes/Hud/HudHears.h"
#include "Classes/Panels/RowBindings.h"
#include "platform/engine/Fwd.h"

class DropDownMenuListPanel;
class QuestInProgressInfoPanel;
class WorldMap;

class UiLobbyPanel : public HudDisplay {
public:
    static constexpr float kBannerSeconds = 5.3f;
    static constexpr float kBannerUnfoldSeconds = 1.0f;

    // What the display reads of the scene it stands on: the lobby's map
    // (null while there is none) and the scene node a menu made by a
    // message hangs under.
    struct SceneReach {
        std::function<WorldMap*()> map;
        std::function<eng::Node*()> scene;
    };

    UiLobbyPanel() : HudDisplay(110) {}
    void SetSceneReach(SceneReach reach) { reach_ = std::move(reach); }

    // The buttons, the building areas and the badges, then the lobby marked
    // ready; without the lobby map record only the buttons of the bottom
    // row stand and the lobby is never marked ready.
    void Init(eng::Node* parent) override;
    bool IsInitDone() const { return initDone_; }
    // Refreshed, the next banner, shown without swallowing.
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // Scrolls the lobby map by dx within its bounds.
    void updateParallaxNode(float dx);

    void initSpriteAnimation();
    // Opens the menu, made on first need, or closes it.
    void showDropDownMenuListPanel();
    void updatePackageBanner();
    void requestAttendance();
    void showNewbieGrowthSupportPanel();
    // The kingdom-quest box, made when missing, asked to show itself.
    void updateQuestInProgressInfoPanel();

    // What the display hears, in rows by message.
    static HudHearsSpan<UiLobbyPanel> Hearing();
    // Whether its row for the id hands it on to the manager's panels itself.
    static bool HandsOnToPanels(uint16_t id);

    DropDownMenuListPanel* dropDownMenuPanel() const { return dropDownMenuPanel_; }
    QuestInProgressInfoPanel* questInProgressPanel() const { return questInProgressPanel_; }
    int bannerIndex() const { return bannerIndex_; }
    float bannerTime() const { return bannerTime_; }

private:
    static const HudHears<UiLobbyPanel> kHears[];
    void equipmentListed(const PacketBase& packet);
    void toDropDownMenu(const PacketBase& packet);
    void raidOpened(const PacketBase& packet);
    void attendanceTaken(const PacketBase& packet);
    void attendanceFailed(const PacketBase& packet);
    void partyInvited(const PacketBase& packet);
    void worldMapOpen(const PacketBase& packet);
    void forgeOpen(const PacketBase& packet);
    void buildButtons();
    void buildBuildingAreas(float width, float height);
    void buildBadges();
    void buildToDo();
    void buildQuestBox();
    void arrive(const PacketBase& packet);
    void dropDownMenuStep(const PacketBase& packet);
    void raidNotice(const PacketBase& packet);
    void templeSign(const PacketBase& packet);
    void handOn(const PacketBase& packet);
    void unfoldBanner(float dt);
    WorldMap* lobbyMap() const;
    eng::Node* lobbyMapNode() const;

    SceneReach reach_;
    DropDownMenuListPanel* dropDownMenuPanel_ = nullptr;
    QuestInProgressInfoPanel* questInProgressPanel_ = nullptr;
    eng::Sprite* offlineRewardSprite_ = nullptr;
    eng::Node* buildingLayer_ = nullptr;
    eng::Sprite* bannerSprite_ = nullptr;
    int32_t bannerIndex_ = 1;
    float bannerTime_ = 0;
    float bannerUnfolded_ = kBannerUnfoldSeconds;
    // The menu's and the to-do's marks, applied at their own steps of the
    // update; the badges and the offline reward come with Refresh().
    Bindings menuMark_, toDoMark_;
    bool initDone_ = false;
};
