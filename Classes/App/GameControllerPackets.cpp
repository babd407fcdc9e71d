// Fan-out of decoded messages and client events to the panels and the scene
// that hear them, the response-waiting overlay, the reward pacing and the
// touch-rate check.
#include <algorithm>
#include <cstdio>

#include "Classes/App/GameController.h"
#include "Classes/App/FanOutRoutes.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Scenes/SceneFactory.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Net/NetHandler.h"
#include "Classes/App/TextManager.h"
#include "Classes/Player/World.h"
#include "framework/Base/Clock.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {

constexpr size_t kHelloSkipDataCheck = 169;  // last byte of the 170-byte hello body
constexpr size_t kOfflineResultBytes = 40;
// Bounds both the number of places kept in touchList_ and the number of times kept for each place.
constexpr size_t kTouchSlots = 31;

// The stamp list reaches the scene only once one came in the lobby.
bool sceneTakes(uint16_t type, SceneType scene, bool stampListInLobby) {
    if (type == GameMessage::StampListNotify && !stampListInLobby) return false;
    return SceneOfTypeHears(scene, type);
}

}  // namespace

// Answers who would hear a record of this type without handing anything on. It puts the same two
// questions as ProcessPacket, by the same road, so a change to the routing there belongs here too.
// It does not look at whether a scene is running or can take records.
FanOutTargets FanOutTargetsOf(uint16_t type, SceneType scene, bool costumeListInLobby, bool stampListInLobby) {
    FanOutTargets to;
    to.panels = PanelManager::GetInstance()->Hears(type, panel_steps::Road::Controller, costumeListInLobby,
                                                   stampListInLobby);
    to.scene = sceneTakes(type, scene, stampListInLobby);
    return to;
}

// Runs in a fixed order: the lock flag from the hello, the offline result kept aside, the panels,
// then the scene. Everything happens within the call, on the caller's packet.
void GameController::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    uint16_t type = packet->type();
    if (type == GameMessage::HelloRes) sceneLocked_ = packet->u8(kHelloSkipDataCheck) != 0;
    // This record goes to no panel, scene or observer; it waits here until
    // GetOfflineHuntingResultPacket reads it. The store is zeroed first, so a 12-byte body leaves
    // 28 zero bytes after it, and a body over 40 bytes is cut at 40.
    if (type == GameMessage::OfflineHuntingResultNotify) {
        offlineHuntingResult_.assign(kOfflineResultBytes, 0);
        size_t n = std::min(kOfflineResultBytes, packet->bodyLength());
        if (n) packet->copy(0, offlineHuntingResult_.data(), n);
        return;
    }
    // Read once, before the panels get the record, so that the scene is judged by the same state
    // as the panels even if a panel's handler changes it.
    const CostumeManager* costumes = PlayerCostumes();
    const StampManager* stamps = PlayerStamps();
    const bool costume = costumes && costumes->IsListReceived(), stamp = stamps && stamps->IsListReceived();
    // HandOn has to stay on the left of the test: with the observer asked first, the panels would
    // get nothing in a run that has none.
    if (PanelManager::GetInstance()->HandOn(*packet, panel_steps::Road::Controller, costume, stamp) &&
        packetObserver_)
        packetObserver_(PacketReceiver::Panels, *packet);
    if (sceneTakes(type, currentSceneType_, stamp) && currentScene_) {
        // A scene that is no NetHandler is passed over, and the observer is not told.
        if (NetHandler* handler = dynamic_cast<NetHandler*>(currentScene_)) {
            handler->ProcessPacket(packet);
            if (packetObserver_) packetObserver_(PacketReceiver::Scene, *packet);
        }
    }
}

PacketBase GameController::GetOfflineHuntingResultPacket() const {
    return PacketBase(GameMessage::OfflineHuntingResultNotify, offlineHuntingResult_.data(),
                      offlineHuntingResult_.size());
}

void GameController::ShowResponseWaiting() {
    if (!responseWaitingPanel_) return;
    // Counted from when it goes up: requests sent again and again behind it
    // do not keep it up for good.
    if (!responseWaitingPanel_->isVisible()) responseWaitingSinceMs_ = Clock::GetCurrentTimeMS();
    responseWaitingPanel_->ShowPanel();
}

// Has a side effect: while the road waits, each call moves the overlay's start to now. It
// therefore has to be polled, and the full time-out runs from the last poll that found the road
// waiting. A hidden overlay never times out.
bool GameController::responseWaitingTimedOut(const NetworkConnector* net) {
    if (!responseWaitingPanel_ || !responseWaitingPanel_->isVisible()) return false;
    const int64_t now = Clock::GetCurrentTimeMS();
    // Each answer of the road gives the next step its own time; the
    // overlay's count starts once the road no longer waits.
    if (net && net->IsRoadWaiting()) {
        responseWaitingSinceMs_ = now;
        return false;
    }
    return now - responseWaitingSinceMs_ >= NetworkConnector::kRoadAnswerTimeoutMs;
}

void GameController::HideResponseWaiting() {
    if (responseWaitingPanel_) responseWaitingPanel_->HidePanel(false);
}

void GameController::ShowTutorialType(int type) {
    if (tutorialPanel_) tutorialPanel_->SetTutorialType(type);
    // Fits any int: 19 characters of prefix, at most 11 of number with its sign, and the closing
    // zero make 31.
    char name[32];
    // Type 3 is logged as step 13. The event is written even when there is no panel to show.
    std::snprintf(name, sizeof name, "newbie_test_2_step_%d", type + 10);
    ExternalManager::GetInstance()->WriteEventLog(name, "", "");
}

bool GameController::IsTutorialVisible() const { return tutorialPanel_ && tutorialPanel_->isVisible(); }

void GameController::ShowItemReceiveEffect(int32_t attachmentType, int32_t equipmentType, int16_t dataId,
                                           int64_t amount) {
    itemReceiveQueue_.push_back(ItemReceiveEffectInfo{attachmentType, equipmentType, dataId, amount});
}

// Shows at most one queued reward per call, oldest first. An empty queue holds the timer at 1
// second, so a reward that comes after a pause passes the 0.1 second gate on the next call. With
// more waiting and steps of 0.016 seconds, the next try comes on the seventh step, at 0.112.
void GameController::processItemReceiveEffect(float dt) {
    if (itemReceiveQueue_.empty()) {
        itemReceiveSeconds_ = 1.0f;
        return;
    }
    itemReceiveSeconds_ += dt;
    if (itemReceiveSeconds_ < 0.1f) return;
    // Set back before the panel is looked at, so a panel still showing is asked again after 0.1
    // seconds, not each frame; the reward stays at the front of the queue.
    itemReceiveSeconds_ = 0;
    PanelManager* pm = PanelManager::GetInstance();
    if (pm->IsVisible(PanelType::ItemReceiveEffectPanel)) return;
    // Copied, since pop_front destroys the entry.
    ItemReceiveEffectInfo info = itemReceiveQueue_.front();
    itemReceiveQueue_.pop_front();
    ShowItemReceiveEffectPanel(info.attachmentType, info.equipmentType, info.dataId, info.amount);
}

std::string GameController::GetTimeInfo(int64_t seconds) { return GameLogic::GetTimeInfo(seconds); }

std::string GameController::GetTimeInfo2(int64_t seconds) { return GameLogic::GetTimeInfo2(seconds); }

void GameController::AddTouchInfo(const eng::Vec2& pos) {
    int64_t now = Clock::GetCurrentTimeMS();
    World* world = World::GetInstance();
    const PlayerBaseRecord* record = PlayerRecord();
    // Without a player record this count is skipped, and only the check by place below runs.
    if (world->GetGameType() == GameType::Region && record && record->userLevel() > 5000) {
        if (now - lastTouchTimeMs_ > 2500) {
            touchCounter_ = 1;
            lastTouchTimeMs_ = now;
        } else {
            lastTouchTimeMs_ = now;
            // Touches no more than 2500 ms apart build one run. The 400th brings the count to 400;
            // the 401st sets it to 0, shows the warning and is not entered in the list of places.
            if (touchCounter_ + 1 > 400) {
                touchCounter_ = 0;
                ShowMacroWarning();
                return;
            }
            ++touchCounter_;
        }
    }
    if (touchList_.size() >= kTouchSlots) touchList_.pop_front();
    for (TouchInfo& t : touchList_) {
        // Places match by exact coordinates; a touch slightly off gets an entry of its own.
        if (t.x == pos.x && t.y == pos.y) {
            if (t.times.size() >= kTouchSlots) t.times.pop_front();
            t.times.push_back(now);
            checkTouchInterval();
            return;
        }
    }
    TouchInfo t;
    t.x = pos.x;
    t.y = pos.y;
    t.times.push_back(now);
    touchList_.push_back(std::move(t));
    checkTouchInterval();
}

// Looks for a steady beat at one place. The first gap is the reference, and later gaps within 49
// ms of it count as regular: with a first gap of 200 ms, those from 151 to 249 do. More than 10
// are needed, so 13 touches at the least: 12 gaps, one of them the reference.
void GameController::checkTouchInterval() {
    for (const TouchInfo& t : touchList_) {
        int regular = 0;
        bool haveRef = false;
        int64_t ref = 0, prev = 0;
        bool havePrev = false;
        for (int64_t time : t.times) {
            if (time <= 0) continue;
            if (havePrev) {
                // Taken without its sign, so a clock that went back still gives a positive gap.
                int64_t gap = time > prev ? time - prev : prev - time;
                if (!haveRef) {
                    ref = gap;
                    haveRef = true;
                } else if ((gap > ref ? gap - ref : ref - gap) <= 49) {
                    ++regular;
                }
            }
            prev = time;
            havePrev = true;
        }
        if (regular > 10) {
            // Ends the life of t and of the loop's iterators, so the return below must stay. The
            // places are forgotten even when no warning is shown.
            touchList_.clear();
            PanelManager* pm = PanelManager::GetInstance();
            if (!pm->IsVisible() && World::GetInstance()->GetGameType() == GameType::Region)
                ShowMacroWarning();
            return;
        }
    }
}

void GameController::ResetTouchInfoList() { touchList_.clear(); }
