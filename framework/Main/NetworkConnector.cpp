#include "framework/Main/NetworkConnector.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/ArenaPacketHandler.h"
#include "Classes/Net/ArenaSessionManager.h"
#include "Classes/Net/CheckAliveTimerEvent.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/App/GameController.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/GamePacketHandler.h"
#include "Classes/Net/GameSessionManager.h"
#include "Classes/Net/Messages/NameDataMessages.h"
#include "Classes/Net/NetHandler.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TimerManager.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/GameScenes.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Network/HostField.h"
#include "framework/Network/InquiryChannel.h"
#include "framework/Network/InquiryMessages.h"
#include "framework/Network/InquiryPacketHandler.h"
#include "framework/Network/InquirySessionManager.h"
#include "framework/Network/LobbyChannel.h"
#include "framework/Network/LobbyPacketHandler.h"
#include "framework/Network/LobbySessionManager.h"
#include "framework/Network/NetSettings.h"
#include "framework/Network/Network.h"
#include "platform/app/Platform.h"
#include "platform/engine/FileUtilities.h"

namespace {

// Copies a host text a server sent into a connector field; a length the
// field cannot hold is refused, and the field always ends in a zero byte.
bool storeHost(char (&field)[NetworkConnector::kHostSize], const char* host, int32_t length, int32_t port) {
    // A port past 65,535 would be cut to another port by the resolver; 0
    // stays, as the mark of an address to fall back from.
    if (port < 0 || port > 65535) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid port:%d", LOG_SRC, int(port));
        return false;
    }
    if (!host || length < 0 || length > kMaxHostLength) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid host length:%d", LOG_SRC, int(length));
        return false;
    }
    std::memset(field, 0, sizeof field);
    std::memcpy(field, host, size_t(length));
    return true;
}

NetworkInfo endpoint(PacketHandler* handler, SessionManager* manager, int32_t port, const char* host) {
    NetworkInfo info;
    info.handler = handler;
    info.sessionManager = manager;
    info.connect = 1;
    info.socketCount = 1;
    info.reserved = 0;
    info.port = port;
    // Hosts reach here checked to fit the field with its terminator.
    size_t n = std::min(std::strlen(host), sizeof info.host - 1);
    std::memcpy(info.host, host, n);
    info.host[n] = 0;
    return info;
}

GameController* controller() { return GameController::GetInstance(); }

StoredData* storedData() { return Singleton<GameManager>::GetInstance()->GetStoredData(); }

// The loaded tables, null before the store exists.
const CommonData* commonData() {
    return Singleton<GameData>::Exists() ? Singleton<GameData>::GetInstance()->GetCommonData() : nullptr;
}

// Four numbers in the 16-bit range of a shared setting.
bool helloValues(const NetSettings& settings, const char* name, int16_t (&out)[4]) {
    std::vector<long long> v;
    if (!settings.Numbers(name, v) || v.size() != 4) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid net setting:%s", LOG_SRC, name);
        return false;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (v[i] < INT16_MIN || v[i] > INT16_MAX) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid net setting:%s", LOG_SRC, name);
            return false;
        }
        out[i] = int16_t(v[i]);
    }
    return true;
}

}  // namespace

NetworkConnector::NetworkConnector() {
    AddInquiryMessages(inquiryTable_);
    AddLobbyMessages(lobbyTable_);
    AddGameMessages(gameTable_);
    AddArenaMessages(arenaTable_);
}

NetworkConnector::~NetworkConnector() { Release(); }

bool NetworkConnector::Init() {
    NetSettings settings;
    std::string path = plat::setting(NetSettings::kPathSetting);
    if (path.empty()) path = eng::FileUtilities::get().fullPath(NetSettings::kAssetPath);
    if (path.empty()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,net settings not found:%s", LOG_SRC, NetSettings::kAssetPath);
        return false;
    }
    if (!settings.Load(path)) return false;
    if (!settings.BodyKey(NetSettings::kGameKey, gameKey_) || !settings.BodyKey(NetSettings::kArenaKey, arenaKey_))
        return false;
    long long constant = 0;
    if (!settings.Int(NetSettings::kLobbyClientConstant, constant) || constant < INT32_MIN || constant > INT32_MAX) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid net setting:%s", LOG_SRC, NetSettings::kLobbyClientConstant);
        return false;
    }
    lobbyClientConstant_ = int32_t(constant);
    long long installConstant = 0;
    if (!settings.Int(NetSettings::kInstallRewardConstant, installConstant) || installConstant < 0 ||
        installConstant > UINT32_MAX) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid net setting:%s", LOG_SRC, NetSettings::kInstallRewardConstant);
        return false;
    }
    installRewardConstant_ = uint32_t(installConstant);
    if (!helloValues(settings, NetSettings::kGameHello, gameHello_) ||
        !helloValues(settings, NetSettings::kArenaHello, arenaHello_))
        return false;

    // The store's download series goes out on the game connection of the
    // moment and shows its notices and overlay through this connector.
    GameDataLinks links;
    links.sendDownloadDataReq = [this](int16_t type) {
        if (gameChannel_) gameChannel_->Send(kDownloadDataReq, type);
    };
    links.showUpdateNotice = [this] { ShowUpdateNotice(); };
    links.showServerMaintenanceNotice = [this] { ShowServerMaintenanceNotice(); };
    links.hideResponseWaiting = [this] { HideResponseWaiting(); };
    Singleton<GameData>::GetInstance()->SetLinks(std::move(links));
    dataLinks_ = true;
    return true;
}

int32_t NetworkConnector::GetRelaseVersion() {
    releaseVersion_ = kClientReleaseVersion;
    return releaseVersion_;
}

int NetworkConnector::InquiryPort() {
    std::string given = plat::setting(kInquiryPortSetting);
    if (!given.empty()) {
        errno = 0;
        char* end = nullptr;
        long port = std::strtol(given.c_str(), &end, 10);
        if (errno == 0 && end && *end == 0 && port >= 1 && port <= 65535) return int(port);
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid inquiry port setting:%s", LOG_SRC, given.c_str());
    }
    return GameData::GetInstance()->GetClientRule().initial_language == 1 ? kInquiryPortLanguage1
                                                                                     : kInquiryPortOther;
}

bool NetworkConnector::openNetwork(int count, const NetworkInfo* infos) {
    network_ = std::make_unique<Network>();
    // Each stage opened is a step of the road: its greeting is awaited.
    if (onRoad_) AwaitRoadAnswer();
    if (!network_->Initialize(count, infos)) return false;
    networkUp_ = true;
    return true;
}

void NetworkConnector::StartRoad() {
    onRoad_ = true;
    AwaitRoadAnswer();
}

void NetworkConnector::AwaitRoadAnswer() {
    if (onRoad_) roadDeadlineMs_ = Clock::GetCurrentTimeMS() + kRoadAnswerTimeoutMs;
}

void NetworkConnector::RoadAnswered() {
    roadDeadlineMs_ = -1;
    roadRefused_ = false;
}

void NetworkConnector::EndRoad() {
    onRoad_ = false;
    roadDeadlineMs_ = -1;
    roadRefused_ = false;
}

// The road cannot go on: nothing more is polled, and the controller offers
// the way back.
int NetworkConnector::roadFailed() {
    roadDeadlineMs_ = -1;
    roadRefused_ = false;
    NetworkDisconnected();
    return kRecvUnreachable;
}

bool NetworkConnector::ConnectToInquiryServer() {
    releaseNetwork();
    std::string host = plat::setting(kInquiryHostSetting, "127.0.0.1");
    if (host.empty() || host.size() > size_t(kMaxHostLength)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid inquiry host:%s", LOG_SRC, host.c_str());
        return false;
    }
    inquiryChannel_ = std::make_unique<InquiryChannel>(inquiryTable_, this);
    auto* sessions = new InquirySessionManager(0);  // the network takes it
    inquiryHandler_ = std::make_unique<InquiryPacketHandler>(inquiryTable_, *this, *sessions, inquiryChannel_.get());
    NetworkInfo info = endpoint(inquiryHandler_.get(), sessions, InquiryPort(), host.c_str());
    return openNetwork(1, &info);
}

bool NetworkConnector::ConnectToLobbyServer() {
    // Cleared on the way back to the inquiry server too: a flag left set
    // would reconnect on every poll.
    lobbyPending_ = false;
    // An empty address restarts the chain one step earlier; a failure to get
    // there is reported rather than leaving the client with no network.
    if (lobbyPort_ == 0 || lobbyHost_[0] == 0) return ConnectToInquiryServer();
    releaseNetwork();
    lobbyChannel_ = std::make_unique<LobbyChannel>(lobbyTable_, this, lobbyClientConstant_);
    auto* sessions = new LobbySessionManager(0);  // the network takes it
    lobbyHandler_ = std::make_unique<LobbyPacketHandler>(lobbyTable_, *this, *sessions, lobbyChannel_.get());
    NetworkInfo info = endpoint(lobbyHandler_.get(), sessions, lobbyPort_, lobbyHost_);
    if (!openNetwork(1, &info)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to init network", LOG_SRC);
        return false;
    }
    return true;
}

bool NetworkConnector::ConnectToGameServer() {
    gamePending_ = false;
    if (gamePort_ == 0 || gameHost_[0] == 0) return ConnectToLobbyServer();
    releaseNetwork();
    gameChannel_ = std::make_unique<GameChannel>(gameTable_, this, gameKey_);
    gameChannel_->SetHelloValues(gameHello_);
    gameChannel_->SetInstallRewardConstant(installRewardConstant_);
    auto* gameSessions = new GameSessionManager();  // the network takes both managers
    gameHandler_ = std::make_unique<GamePacketHandler>(gameTable_, *this, *gameSessions, gameChannel_.get(), gameKey_);
    arenaChannel_ = std::make_unique<ArenaChannel>(arenaTable_, this, arenaKey_);
    arenaChannel_->SetHelloValues(arenaHello_);
    auto* arenaSessions = new ArenaSessionManager();
    arenaHandler_ =
        std::make_unique<ArenaPacketHandler>(arenaTable_, *this, *arenaSessions, arenaChannel_.get(), arenaKey_);
    NetworkInfo infos[2] = {endpoint(gameHandler_.get(), gameSessions, gamePort_, gameHost_),
                            endpoint(arenaHandler_.get(), arenaSessions, arenaPort_, arenaHost_)};
    if (!openNetwork(2, infos)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to init network", LOG_SRC);
        return false;
    }
    return true;
}

int NetworkConnector::ProcessRecv() {
    if (!networkUp_ || !network_) return kRecvOk;
    if (!network_->ProcessRecv()) {
        // A stage whose server could not be reached is the unreachable result.
        if (network_->ConnectFailed()) {
            const char* stage = gameChannel_ ? "game/arena" : lobbyChannel_ ? "lobby" : "inquiry";
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to connect %s", LOG_SRC, stage);
            return roadFailed();
        }
        // A server that closes once it has named the next stage has done
        // its part; the road goes on to that stage.
        if (!onRoad_ || (!lobbyPending_ && !gamePending_)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to receive network data", LOG_SRC);
            if (onRoad_) return roadFailed();
            NetworkDisconnected();
            return kRecvLost;
        }
    }
    // The answer the road waited on was refused: waiting on would only end
    // the same way, later (the refusal logged its line).
    if (roadRefused_) return roadFailed();
    if (onRoad_ && roadDeadlineMs_ >= 0 && !lobbyPending_ && !gamePending_ &&
        Clock::GetCurrentTimeMS() >= roadDeadlineMs_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no answer from the server within %lldms", LOG_SRC,
                   (long long)kRoadAnswerTimeoutMs);
        return roadFailed();
    }
    // An address of port 0 or no host names no server: asking the stage
    // before for it again would get the same answer for ever.
    if (onRoad_ && ((lobbyPending_ && (lobbyPort_ == 0 || lobbyHost_[0] == 0)) ||
                    (gamePending_ && (gamePort_ == 0 || gameHost_[0] == 0)))) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no address for the next server", LOG_SRC);
        lobbyPending_ = gamePending_ = false;
        return roadFailed();
    }
    if (lobbyPending_ && !ConnectToLobbyServer()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to connect lobby", LOG_SRC);
        return roadFailed();
    }
    if (gamePending_ && !ConnectToGameServer()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to connect game/arena", LOG_SRC);
        return roadFailed();
    }
    return kRecvOk;
}

void NetworkConnector::NetworkDisconnected() {
    networkUp_ = false;
    gameReady_ = false;
    arenaReady_ = false;
}

void NetworkConnector::UpdateServerTime(int64_t seconds) {
    serverTime_ = seconds;
    localTime_ = Clock::GetCurrentTimeS();
}

int64_t NetworkConnector::GetServerTime() const { return Clock::GetCurrentTimeS() + (serverTime_ - localTime_); }

void NetworkConnector::releaseNetwork() {
    // The network first: its managers free the sessions, which forget every
    // holder, while the senders and receivers still exist.
    network_.reset();
    networkUp_ = false;
    inquiryHandler_.reset();
    lobbyHandler_.reset();
    gameHandler_.reset();
    arenaHandler_.reset();
    inquiryChannel_.reset();
    lobbyChannel_.reset();
    gameChannel_.reset();
    arenaChannel_.reset();
}

void NetworkConnector::Release() {
    releaseNetwork();
    // The store outlives the connector; it must not call into a gone one.
    if (dataLinks_ && Singleton<GameData>::Exists()) Singleton<GameData>::GetInstance()->SetLinks(GameDataLinks());
    dataLinks_ = false;
    std::fill(std::begin(gameHello_), std::end(gameHello_), int16_t(0));
    std::fill(std::begin(arenaHello_), std::end(arenaHello_), int16_t(0));
    std::memset(gameKey_, 0, sizeof gameKey_);
    std::memset(arenaKey_, 0, sizeof arenaKey_);
    lobbyClientConstant_ = 0;
    installRewardConstant_ = 0;
    serverTime_ = 0;
    localTime_ = 0;
    releaseVersion_ = 0;
    NetworkDisconnected();
    gamePending_ = false;
    lobbyPending_ = false;
    gamePort_ = arenaPort_ = lobbyPort_ = 0;
    std::memset(gameHost_, 0, sizeof gameHost_);
    std::memset(arenaHost_, 0, sizeof arenaHost_);
    std::memset(lobbyHost_, 0, sizeof lobbyHost_);
}

// --- where the rows' words lead ---

void NetworkConnector::ToWorld(const PacketBase& packet) {
    World::GetInstance()->ProcessPacket(&packet);
    if (recordObserver_) recordObserver_(RecordReceiver::World, packet);
}

void NetworkConnector::ToController(const PacketBase& packet) {
    if (GameController* gc = controller()) gc->ProcessPacket(&packet);
}

void NetworkConnector::ToUser(const PacketBase& packet) {
    if (NetHandler* player = PlayerHandler()) player->ProcessPacket(&packet);
    if (recordObserver_) recordObserver_(RecordReceiver::User, packet);
}

void NetworkConnector::ShowResponseWaiting() {
    if (GameController* gc = controller()) gc->ShowResponseWaiting();
}

void NetworkConnector::HideResponseWaiting() {
    if (GameController* gc = controller()) gc->HideResponseWaiting();
}

// While the road waits, what comes is its own steps (the answers and the
// login's lists): one refused leaves it nothing sound to go on with. Later a
// refusal loses only that message.
void NetworkConnector::MessageRefused(const MessageRow&) {
    if (IsRoadWaiting()) roadRefused_ = true;
}

void NetworkConnector::ShowAlias(const char* alias, int type, float seconds) {
    if (!alias) return;
    if (GameController* gc = controller())
        gc->ShowSystemMessage(TextManager::GetInstance()->GetTextData(alias), type, seconds);
}

void NetworkConnector::ShowText(const std::string& text, int type, float seconds) {
    if (GameController* gc = controller()) gc->ShowSystemMessage(text, type, seconds);
}

void NetworkConnector::FinishGame() { GameManager::GetInstance()->FinishGame(); }

// A notice says why the road stops, and the language dialog is the player's
// turn: neither is a server that does not answer.
void NetworkConnector::ShowUpdateNotice() {
    RoadAnswered();
    ::ShowUpdateNotice();
}

void NetworkConnector::ShowServerMaintenanceNotice() {
    RoadAnswered();
    ::ShowServerMaintenanceNotice();
}

void NetworkConnector::ShowSelectLanguage(bool first) {
    RoadAnswered();
    ::ShowSelectLanguage(first);
}

void NetworkConnector::SetLobbyInfo(int32_t port, const char* host, int32_t length) {
    if (!storeHost(lobbyHost_, host, length, port)) return;
    lobbyPort_ = port;
    lobbyPending_ = true;
}

void NetworkConnector::SetGameInfo(int32_t port, const char* host, int32_t length) {
    if (!storeHost(gameHost_, host, length, port)) return;
    gamePort_ = port;
    gamePending_ = true;
}

void NetworkConnector::SetArenaInfo(int32_t port, const char* host, int32_t length) {
    if (!storeHost(arenaHost_, host, length, port)) return;
    arenaPort_ = port;
}

void NetworkConnector::StartKeepAlive(int setIndex, int intervalSeconds, int maxIdleSeconds) {
    TimerManager* timers = GameManager::GetInstance()->GetTimerManager();
    if (!timers) return;
    // The keep-alives run until the game restarts, each over its set of the
    // current network: the lobby's goes on checking set 0 once the game
    // connection holds it. A hello answered again replaces its own timer
    // rather than starting a second one beside it.
    timers->RemoveIf([&](const TimerEvent& job) {
        auto* check = dynamic_cast<const CheckAliveTimerEvent*>(&job);
        return check && check->GetSetIndex() == setIndex && check->GetMaxIdleSeconds() == maxIdleSeconds &&
               check->GetInterval() == float(intervalSeconds);
    });
    auto* timer = new CheckAliveTimerEvent(float(intervalSeconds));
    timer->Initialize(int8_t(setIndex), int16_t(maxIdleSeconds));
    timers->Add(timer);
}

void NetworkConnector::SetServerList(const GameServerDescInfo* servers, int count) {
    World::GetInstance()->SetServerList(servers, count);
}

int NetworkConnector::ProcessLoginState() { return World::GetInstance()->ProcessLoginState(); }

// --- where the game and arena rows' words lead ---

int16_t NetworkConnector::GetStoredClientUpdateNo() {
    StoredData* stored = storedData();
    return stored ? stored->GetSettings().clientUpdateNo : 0;
}

void NetworkConnector::SaveClientUpdateNo(int16_t number) {
    if (StoredData* stored = storedData()) stored->SaveClientUpdateNo(number);
}

bool NetworkConnector::HasStoredAccount() {
    StoredData* stored = storedData();
    return stored && stored->HasUserId();
}

int NetworkConnector::GetSelectedAccountSlot() {
    StoredData* stored = storedData();
    return stored ? stored->GetSettings().selectedHeroNo : 0;
}

void NetworkConnector::SaveAccount(int slot, const uint8_t (&id)[kAccountIdSize]) {
    if (StoredData* stored = storedData()) stored->SaveUserId(slot, id);
}

void NetworkConnector::SaveAdsBoostOn(bool on) {
    if (StoredData* stored = storedData()) stored->SaveIsAdsBoostOn(on ? 1 : 0);
}

bool NetworkConnector::IsPartyInvitationAccepted() {
    StoredData* stored = storedData();
    return stored && stored->GetSettings().receivePartyInvitation != 0;
}

void NetworkConnector::SaveClientDataToGameServer() {
    StoredData* stored = storedData();
    if (!stored) return;
    // The server's answer to a save is no change to send back: left marked,
    // every later close would send the settings again and be answered again.
    const bool unsent = stored->IsChanged();
    stored->SaveClientDataToGameServer();
    stored->SetChanged(unsent);
}

// The to-do list keeps its own copy of the notify and deleted switches, so it
// reads them again from the restored record.
void NetworkConnector::LoadAllDataFromServer(int32_t version, const uint8_t* data, size_t size) {
    StoredData* stored = storedData();
    if (!stored) return;
    stored->LoadAllDataFromServer(version, data, size);
    TodayWork::GetInstance()->SetDataFromStoredData();
}

int64_t NetworkConnector::GetKingdomQuestLevelLimit() {
    const CommonData* tables = commonData();
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    return rules ? rules->kingdom_quest_level_limit : 0;
}

void NetworkConnector::UpdateNotification(int type) {
    ContentsNotification::GetInstance()->UpdateNotification(NotificationType(type));
}

void NetworkConnector::SetCommonDataServerVersion(int16_t count, const int16_t* versions) {
    Singleton<GameData>::GetInstance()->SetCommonDataServerVersion(count, versions);
}

bool NetworkConnector::CheckCommonDataVersions() { return Singleton<GameData>::GetInstance()->CheckCommonDataVersions(); }

bool NetworkConnector::IsCommonDataUpdateRequired() {
    return Singleton<GameData>::GetInstance()->IsCommonDataUpdateRequired();
}

bool NetworkConnector::UpdateCommonData(int16_t type, int32_t size, char* data) {
    return Singleton<GameData>::GetInstance()->UpdateCommonData(type, size, data);
}

bool NetworkConnector::LoadAllCommonData() { return Singleton<GameData>::GetInstance()->LoadAllCommonData(); }

int NetworkConnector::GetRegionContentsType(int16_t regionId) {
    // -1 for a region without its row (or no tables): the enter answer then
    // leaves the to-do items alone.
    const CommonData* tables = commonData();
    const RegionMapData* row = tables ? GetRegionMapData(*tables, regionId) : nullptr;
    return row ? int(row->contentsType) : -1;
}

int NetworkConnector::GetContentQuota(int type, int subType) {
    const CommonData* tables = commonData();
    const ContentQuotaData* row =
        tables ? GetContentQuotaData(*tables, ContentQuotaType(type), int8_t(subType)) : nullptr;
    return row ? row->quota : -1;
}

int NetworkConnector::GetSoulStrengtheningReincarnationLimit() {
    const CommonData* tables = commonData();
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    return rules ? rules->soul_strengthening_reincarnation_limit : 0;
}

void NetworkConnector::SetNewPlayerBlocked(bool blocked) {
    if (GameController* gc = controller()) gc->SetNewPlayerBlocked(blocked);
}

void NetworkConnector::ShowClosePopup(const std::string& window, const std::string& button, const std::string& text,
                                      int type) {
    if (GameController* gc = controller()) gc->ShowClosePopup(window, button, text, type);
}

std::string NetworkConnector::GetText(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

int NetworkConnector::GetNotificationCount(int type) { return World::GetInstance()->GetNotificationCount(type); }

void NetworkConnector::AddNotification(int type) { World::GetInstance()->AddNotification(type); }

void NetworkConnector::DeleteNotification(int type) { World::GetInstance()->DeleteNotification(type); }

int64_t NetworkConnector::GetChattingViolationLevelLimit() {
    const CommonData* tables = commonData();
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    return rules ? rules->chatting_violation_level_limit : 0;
}

void NetworkConnector::ResetTodayWorkDeleted() {
    if (StoredData* stored = storedData()) stored->ResetTodayWorkDeleted();
}

int16_t NetworkConnector::GetCurrentRegion() { return World::GetInstance()->GetRegionId(); }

void NetworkConnector::HidePanel(PanelType type) { PanelManager::GetInstance()->HidePanel(type); }

void NetworkConnector::HideAllPanel() { PanelManager::GetInstance()->HideAllPanel(); }

void NetworkConnector::ShowUserInfoErrorMessagePanel(const std::string& text) {
    ::ShowUserInfoErrorMessagePanel(text);
}

void NetworkConnector::ShowMacroCheck() { ::ShowMacroCheck(); }

void NetworkConnector::SetCurrencyFrameDefaultLobby() {
    GameController* gc = controller();
    if (auto* scene = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr) scene->SetCurrencyFrame_DefaultLobby();
}

void NetworkConnector::RefreshTodayWork(int type, bool pending) { TodayWork::GetInstance()->Refresh(type, pending); }

void NetworkConnector::UpdateTodayWork(int type) { TodayWork::GetInstance()->UpdateState(type); }

void NetworkConnector::AchieveRandomQuest(int type, int32_t parameter) {
    if (RandomQuest* quest = PlayerRandomQuest()) quest->AchieveQuest(type, parameter);
}
