#include "Classes/Player/World.h"

#include <algorithm>

#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Player/User.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"

World::World() : user_(std::make_unique<User>()) {}
World::~World() = default;

void World::Init() {}
void World::Play(float) {}
void World::Release() {
    currentGameType_ = GameType::None;
    currentRegion_ = 0;
    std::fill(std::begin(notificationCount_), std::end(notificationCount_), 0);
    user_ = std::make_unique<User>();
    eventImage_.reset();
    std::fill(std::begin(serverList_), std::end(serverList_), GameServerDescInfo());
    loginState_ = 0;
}
void World::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    // The region-battle notification says where the player now is: game
    // type int8, region int16.
    if (packet->type() == ArenaMessage::EnterRegionBattleNotify) {
        currentGameType_ = GameType(packet->i8(0));
        currentRegion_ = packet->i16(1);
    }
}

void World::SetEventImage(std::unique_ptr<EventImage> image) { eventImage_ = std::move(image); }

int32_t World::GetNotificationCount(int type) const {
    return type >= 1 && type < kNotificationTypes ? notificationCount_[type] : 0;
}

void World::AddNotification(int type) {
    if (type >= 1 && type < kNotificationTypes) ++notificationCount_[type];
}

void World::DeleteNotification(int type) {
    if (type >= 1 && type < kNotificationTypes && notificationCount_[type] > 0) --notificationCount_[type];
}

void World::SetServerList(const GameServerDescInfo* servers, int count) {
    std::fill(std::begin(serverList_), std::end(serverList_), GameServerDescInfo());
    if (!servers) return;
    std::copy(servers, servers + std::clamp(count, 0, GameServerDescInfo::kListCount), serverList_);
}

int World::GetSelectedServerStatus(int serverNo) const {
    for (const GameServerDescInfo& s : serverList_)
        if (s.serverNo == serverNo) return s.status;
    return 0;
}

namespace {

// What the phone remembers that decides the login state.
struct LoginFacts {
    bool languageChosen = false;
    bool firstTutorialDone = false;
    bool accountStored = false;
};

LoginFacts loginFacts(const StoredData* stored) {
    LoginFacts f;
    if (!stored) return f;
    f.languageChosen = stored->GetSettings().isSelectLanguage != 0;
    f.firstTutorialDone = stored->IsTutorialDone(1);
    f.accountStored = stored->HasUserId();
    return f;
}

}  // namespace

int World::DecideLoginState(bool languageChosen, bool firstTutorialDone, bool accountStored) {
    if (!languageChosen) return 1;
    if (firstTutorialDone) return 3;
    return accountStored ? 3 : 2;
}

int World::ProcessLoginState() {
    if (loginState_ != 0) return loginState_;
    LoginFacts f = loginFacts(GameManager::GetInstance()->GetStoredData());
    loginState_ = DecideLoginState(f.languageChosen, f.firstTutorialDone, f.accountStored);
    return loginState_;
}
