// The game's root controller: start-up, the per-frame loop, scene changes,
// the restart in place, and the fan-out of messages to scenes and panels.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <utility>
#include <vector>

#include "Classes/App/Controller.h"
#include "framework/Base/PacketBase.h"


class TutorialPanel;
class ResponseWaitingPanel;
class NetworkConnector;

struct ItemReceiveEffectInfo {
    int32_t attachmentType = 0;  // RewardAttachmentType
    int32_t equipmentType = 0;   // EquipmentType
    int16_t dataId = 0;
    int64_t amount = 0;
};

class GameController : public Controller {
public:
    struct TouchInfo {
        float x = 0, y = 0;
        std::list<int64_t> times;  // oldest first
    };

    GameController();
    ~GameController() override;

    static eng::Scene* createScene();
    // The one controller, set by InitGame; the engine's root scene owns it,
    // so it is reached like a singleton but made by createScene.
    static GameController* GetInstance() { return _instance; }

    bool init() override;
    void InitGame() override;
    void changeScene(SceneType type) override;
    void update(float dt) override;

    // Asks for a restart; it runs at the start of the next controller step,
    // so nothing is torn down under a running handler or callback.
    void Restart();
    // The road to the lobby failed (a server unreachable, gone, silent or
    // refused), or a request that waits got no answer: the unreachable-server
    // notice, whose button then tries the chain again by the restart instead
    // of quitting.
    void ShowConnectionFailure();
    bool IsConnectionRetryOffered() const { return connectionRetry_; }
    void release();
    void initMember();

    // Fade-out and fade-in seconds of a scene type.
    static void transitionTimes(SceneType type, float& fadeOut, float& fadeIn);

    // Message fan-out to the scene and the panels.
    void ProcessPacket(const PacketBase* packet);
    // Who took a record from the fan-out.
    enum class PacketReceiver : uint8_t { Panels, Scene };
    // Told of each record after a receiver took it; the tests watch the
    // fan-out through it, a run leaves it empty. It keeps nothing itself.
    using PacketObserver = std::function<void(PacketReceiver, const PacketBase&)>;
    void SetPacketObserver(PacketObserver observer) { packetObserver_ = std::move(observer); }
    PacketBase GetOfflineHuntingResultPacket() const;
    // A request that waits: an answer has the road's time-out
    // (NetworkConnector::kRoadAnswerTimeoutMs) from when the overlay goes up
    // to take it down, after which the controller's step ends on the
    // connection notice with its retry.
    void ShowResponseWaiting();
    void HideResponseWaiting();
    void ShowTutorialType(int type);
    bool IsTutorialVisible() const;
    void ShowItemReceiveEffect(int32_t attachmentType, int32_t equipmentType, int16_t dataId, int64_t amount);
    void processItemReceiveEffect(float dt);
    size_t itemReceiveQueueSize() const { return itemReceiveQueue_.size(); }
    static std::string GetTimeInfo(int64_t seconds);
    static std::string GetTimeInfo2(int64_t seconds);
    void AddTouchInfo(const eng::Vec2& pos);
    void checkTouchInterval();
    void ResetTouchInfoList();
    size_t touchListSize() const { return touchList_.size(); }
    // The count of rapid touches the macro warning reads, back to 0 (a battle enter).
    void ResetRapidTouchCount() { touchCounter_ = 0; }

    TutorialPanel* tutorialPanel() const { return tutorialPanel_; }
    ResponseWaitingPanel* responseWaitingPanel() const { return responseWaitingPanel_; }
    bool restartPending() const { return restartPending_; }

    // Scenes ask for a scene change at the next frame; the last ask before
    // it counts. SceneType::None when nothing is asked.
    void SetPendingSceneType(SceneType type) { pendingSceneType_ = type; }
    SceneType GetPendingSceneType() const { return pendingSceneType_; }
    // newAccountsClosed of the game server's hello, kept as not 0.
    void SetNewPlayerBlocked(bool blocked) { newPlayerBlocked_ = blocked; }
    bool IsNewPlayerBlocked() const { return newPlayerBlocked_; }
    // skipDataCheck of the game server's hello; while set, no scene past the
    // title is entered.
    bool IsSceneLocked() const { return sceneLocked_; }

protected:
    void restartNow();
    // Start-up after the game manager; false when a step cannot go on.
    bool startServices();
    // The overlay has been up past the time-out with no answer taking it
    // down; while the road waits, the road's own time-out counts instead.
    bool responseWaitingTimedOut(const NetworkConnector* net);

    static GameController* _instance;
    int32_t screenEnablePeriod_ = 5;
    SceneType pendingSceneType_ = SceneType::None;
    TutorialPanel* tutorialPanel_ = nullptr;
    ResponseWaitingPanel* responseWaitingPanel_ = nullptr;
    int64_t responseWaitingSinceMs_ = 0;
    std::list<ItemReceiveEffectInfo> itemReceiveQueue_;
    float itemReceiveSeconds_ = 0;
    bool newPlayerBlocked_ = false;
    std::list<TouchInfo> touchList_;
    int64_t lastTouchTimeMs_ = 0;
    int32_t touchCounter_ = 0;
    std::vector<uint8_t> offlineHuntingResult_;
    PacketObserver packetObserver_;
    float screenEnableCountdown_ = 5;
    bool sceneLocked_ = false;
    bool restartPending_ = false;
    bool connectionRetry_ = false;
};
