// Fan-out of decoded messages and client events to the scene and the panels,
// the response-waiting overlay, the reward pacing and the touch-rate check.
#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "Classes/App/GameController.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Net/NetHandler.h"
#include "Classes/App/TextManager.h"
#include "Classes/Player/World.h"
#include "framework/Base/Clock.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "framework/External/ExternalManager.h"

namespace {

// Where a record type goes. Scene routes name the scene types that take it.
enum : uint8_t {
    kPanels = 1,          // always to the panels
    kWorldScene = 2,      // to the scene in the world scene
    kCostumeGate = 4,     // panels only after a costume list came in the lobby
    kStampGate = 8,       // panels only after a stamp list came in the lobby
};
struct Route {
    uint8_t flags = 0;
    uint8_t sceneMask = 0;  // bit n: scene type n takes it
};

constexpr uint8_t scenes(std::initializer_list<int> types) {
    uint8_t m = 0;
    for (int t : types) m |= uint8_t(1u << t);
    return m;
}

const int kWorldList[] = {
    20, 37, 40, 45, 48, 51, 57, 60, 63, 73, 77, 81, 110, 118, 123, 125, 128, 139, 141, 164, 167, 171, 187, 199,
    210, 218, 219, 220, 224, 227, 252, 255, 267, 275, 282, 283, 284, 288, 290, 293, 299, 300, 311, 314, 317, 319,
    322, 325, 329, 331, 334, 350, 353, 356, 359, 363, 366, 372, 375, 377, 396, 398, 416, 433, 445, 447, 451, 452,
    461, 463, 467, 480, 485, 487, 491, 495, 499, 503, 504, 510, 514, 516, 522, 531, 542, 543, 544, 559,
    2011, 2012, 2013, 2014, 2015, 2016, 2017, 2030, 2031, 2033, 2034, 2036, 2038, 2039, 2042, 2045, 2047, 2048,
    2049, 2051, 2053, 2055,
    10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10010, 10013, 10014, 10020, 10021, 10023,
    10024, 10028, 10029, 10030, 10031, 10035, 10039, 10040, 10044, 10045, 10046, 10048, 10052, 10053};

const int kPanelList[] = {
    22, 25, 66, 70, 83, 86, 89, 90, 93, 94, 97, 101, 102, 105, 112, 146, 177, 190, 193, 213, 214, 216, 222, 235,
    240, 269, 305, 336, 338, 339, 342, 343, 369, 379, 385, 388, 392, 403, 406, 409, 413, 420, 423, 426, 429, 439,
    441, 443, 449, 453, 469, 473, 478, 506, 512, 528, 534, 552, 555, 557, 2058,
    10009, 10011, 10012, 10015, 10016, 10017, 10018, 10019, 10022, 10025, 10026, 10027, 10032, 10033, 10034,
    10037, 10042, 10043, 10047, 10056};

const int kPanelsAndWorldList[] = {72, 161, 237, 286, 332, 360, 382, 390, 400, 418, 438, 444, 471, 525, 561, 2019,
                                   10041};

const std::unordered_map<int, Route>& routes() {
    static const std::unordered_map<int, Route>* table = [] {
        auto* t = new std::unordered_map<int, Route>();
        auto scene = [&](int type, uint8_t mask) { (*t)[type].sceneMask |= mask; };
        for (int type : {8, 43, 537, 10038}) scene(type, scenes({1}));
        scene(458, scenes({2}));
        scene(10036, scenes({3}));
        for (int type : {11, 12, 10049, 10050, 10051}) scene(type, scenes({4}));
        for (int type : {14, 2009}) scene(type, scenes({2, 4}));
        scene(296, scenes({4, 5}));
        for (int type : kWorldList) scene(type, scenes({5}));
        for (int type : kPanelList) (*t)[type].flags |= kPanels;
        for (int type : kPanelsAndWorldList) {
            (*t)[type].flags |= kPanels;
            scene(type, scenes({5}));
        }
        (*t)[250].flags |= kCostumeGate;
        (*t)[394].flags |= kStampGate;
        scene(394, scenes({5}));
        return t;
    }();
    return *table;
}

constexpr size_t kHelloSkipDataCheck = 169;  // last byte of the 170-byte hello body
constexpr size_t kOfflineResultBytes = 40;
constexpr size_t kTouchSlots = 31;

}  // namespace

void GameController::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    int type = packet->type();
    if (type == 8) sceneLocked = packet->u8(kHelloSkipDataCheck) != 0;
    if (type == 411) {
        offlineHuntingResult_.assign(kOfflineResultBytes, 0);
        size_t n = std::min(kOfflineResultBytes, packet->bodyLength());
        if (n) packet->copy(0, offlineHuntingResult_.data(), n);
        return;
    }
    auto it = routes().find(type);
    if (it == routes().end()) return;
    const Route& r = it->second;
    bool toPanels = (r.flags & kPanels) != 0;
    User* user = World::GetInstance()->GetUser();
    if (r.flags & kCostumeGate) toPanels = user->costumeListInLobby;
    if (r.flags & kStampGate) toPanels = user->stampListInLobby;
    if (toPanels) {
        PanelManager::GetInstance()->ProcessPacket(packet);
        if (packetObserver_) packetObserver_(PacketReceiver::Panels, *packet);
    }
    if (currentSceneType_ >= 0 && currentSceneType_ <= 5 && (r.sceneMask & (1u << currentSceneType_)) &&
        currentScene_) {
        if (type == 394 && !user->stampListInLobby) return;
        if (NetHandler* handler = dynamic_cast<NetHandler*>(currentScene_)) {
            handler->ProcessPacket(packet);
            if (packetObserver_) packetObserver_(PacketReceiver::Scene, *packet);
        }
    }
}

PacketBase GameController::GetOfflineHuntingResultPacket() const {
    return PacketBase(411, offlineHuntingResult_.data(), offlineHuntingResult_.size());
}

void GameController::ShowResponseWaiting() {
    if (responseWaitingPanel_) responseWaitingPanel_->ShowPanel();
}

void GameController::HideResponseWaiting() {
    if (responseWaitingPanel_) responseWaitingPanel_->HidePanel(false);
}

void GameController::ShowTutorialType(int type) {
    if (tutorialPanel_) tutorialPanel_->SetTutorialType(type);
    char name[32];
    std::snprintf(name, sizeof name, "newbie_test_2_step_%d", type + 10);
    ExternalManager::GetInstance()->WriteEventLog(name, "", "");
}

bool GameController::IsTutorialVisible() const { return tutorialPanel_ && tutorialPanel_->isVisible(); }

void GameController::ShowItemReceiveEffect(int32_t attachmentType, int32_t equipmentType, int16_t dataId,
                                           int64_t amount) {
    itemReceiveQueue_.push_back(ItemReceiveEffectInfo{attachmentType, equipmentType, dataId, amount});
}

void GameController::processItemReceiveEffect(float dt) {
    if (itemReceiveQueue_.empty()) {
        itemReceiveSeconds_ = 1.0f;
        return;
    }
    itemReceiveSeconds_ += dt;
    if (itemReceiveSeconds_ < 0.1f) return;
    itemReceiveSeconds_ = 0;
    PanelManager* pm = PanelManager::GetInstance();
    if (pm->IsVisible(PANEL_ITEM_RECEIVE_EFFECT)) return;
    ItemReceiveEffectInfo info = itemReceiveQueue_.front();
    itemReceiveQueue_.pop_front();
    pm->ShowItemReceiveEffectPanel(info.attachmentType, info.equipmentType, info.dataId, info.amount);
}

std::string GameController::GetTimeInfo(int64_t seconds) {
    int32_t d, h, m, s;
    GameLogic::GetDateInfo(int32_t(seconds), d, h, m, s);
    char buf[64];
    if (d >= 1) std::snprintf(buf, sizeof buf, "%dd %02d:%02d:%02d", d, h, m, s);
    else std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

std::string GameController::GetTimeInfo2(int64_t seconds) {
    int32_t d, h, m, s;
    GameLogic::GetDateInfo(int32_t(seconds), d, h, m, s);
    TextManager* tm = TextManager::GetInstance();
    // The texts are formats from the text tables: filled as data, never handed to printf.
    if (d > 0) return TextFormat::Format(tm->GetTextData("LEFT_TIME_DAY_HOUR"), d, h);
    if (h > 0) return TextFormat::Format(tm->GetTextData("LEFT_TIME_HOUR_MIN"), h, m);
    if (m > 0) return TextFormat::Format(tm->GetTextData("LEFT_TIME_MIN_SEC"), m, s);
    return TextFormat::Format(tm->GetTextData("LEFT_TIME_SEC"), s);
}

void GameController::AddTouchInfo(const eng::Vec2& pos) {
    int64_t now = Clock::GetCurrentTimeMS();
    World* world = World::GetInstance();
    if (world->GetCurrentGameType() == 7 && world->GetUser()->GetHeroLevel() > 5000) {
        if (now - lastTouchTimeMs_ > 2500) {
            touchCounter_ = 1;
            lastTouchTimeMs_ = now;
        } else {
            lastTouchTimeMs_ = now;
            if (touchCounter_ + 1 > 400) {
                touchCounter_ = 0;
                PanelManager::GetInstance()->ShowMacroWarning();
                return;
            }
            ++touchCounter_;
        }
    }
    if (touchList_.size() >= kTouchSlots) touchList_.pop_front();
    for (TouchInfo& t : touchList_) {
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

void GameController::checkTouchInterval() {
    for (const TouchInfo& t : touchList_) {
        int regular = 0;
        bool haveRef = false;
        int64_t ref = 0, prev = 0;
        bool havePrev = false;
        for (int64_t time : t.times) {
            if (time <= 0) continue;
            if (havePrev) {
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
            touchList_.clear();
            PanelManager* pm = PanelManager::GetInstance();
            if (!pm->IsVisible() && World::GetInstance()->GetCurrentGameType() == 7) pm->ShowMacroWarning();
            return;
        }
    }
}

void GameController::ResetTouchInfoList() { touchList_.clear(); }
