// Owns the client's current connection and walks the chain of servers: the
// inquiry server names the lobby, the lobby lists the game servers and names
// the game and arena endpoints of the chosen one, which are then held
// together. One network exists at a time; moving on releases the previous
// one, and the next stage is opened after the poll in which its address
// arrived, never from inside a message handler.
//
// The connector is also where the message rows' words lead: it hands each
// call on to the world, the controller, the panels and the game manager.
#pragma once

#include <cstdint>
#include <memory>
#include <functional>

#include "Classes/Net/AccountService.h"
#include "Classes/Net/BadgeService.h"
#include "Classes/Net/ConnectionService.h"
#include "Classes/Net/ControllerService.h"
#include "Classes/Net/DailyService.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/PanelService.h"
#include "Classes/Net/TableService.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "framework/Network/BodyKey.h"
#include "framework/Network/MessageReceiver.h"
#include "framework/Network/MessageTable.h"

class Network;
struct NetworkInfo;
class InquiryChannel;
class LobbyChannel;
class GameChannel;
class ArenaChannel;
class InquiryPacketHandler;
class LobbyPacketHandler;
class GamePacketHandler;
class ArenaPacketHandler;

class NetworkConnector : public SelfServingReceiver<NetworkConnector>,
                         public ConnectionService,
                         public AccountService,
                         public TableService,
                         public ControllerService,
                         public BadgeService,
                         public PanelService,
                         public DailyService {
public:
    // Results of ProcessRecv.
    enum : int { kRecvOk = 0, kRecvLost = 1, kRecvUnreachable = 2 };
    // The inquiry server's ports, by the client rule's initial language.
    static constexpr int kInquiryPortLanguage1 = 27000;
    static constexpr int kInquiryPortOther = 27001;
    // Run settings: the inquiry host, and a port that overrides the rule.
    static constexpr const char* kInquiryHostSetting = "inquiry_host";
    static constexpr const char* kInquiryPortSetting = "inquiry_port";
    static constexpr int kHostSize = 32;

    NetworkConnector();
    ~NetworkConnector() override;
    NetworkConnector(const NetworkConnector&) = delete;
    NetworkConnector& operator=(const NetworkConnector&) = delete;

    // Builds the game and arena keys and reads the lobby's client constant
    // and the game and arena hello values from the shared net settings;
    // false when they cannot be read, since no server could be spoken to.
    // Plugs the data store's downloads, notices and overlay in here.
    bool Init();
    int32_t GetRelaseVersion();

    // Open the next stage of the chain, releasing the current one first.
    bool ConnectToInquiryServer();
    bool ConnectToLobbyServer();
    bool ConnectToGameServer();

    // The per-frame poll: kRecvOk, kRecvLost or kRecvUnreachable.
    int ProcessRecv();

    // The road to the lobby, begun by the title: while it is under way a
    // stage that cannot be opened, a connection lost before the stage's
    // answer and an answer that does not come within kRoadAnswerTimeoutMs
    // (game clock) make the poll report kRecvUnreachable, so the player is
    // offered the way back instead of a screen that waits for ever; so does
    // a message refused for its body while the road waits, at once.
    static constexpr int64_t kRoadAnswerTimeoutMs = 15000;
    void StartRoad();
    // A request the road waits on was sent, or a step of it answered: the
    // count starts again.
    void AwaitRoadAnswer();
    // Nothing is awaited: it is the player's turn, or a notice said why.
    void RoadAnswered();
    // In the world: a later loss is a lost connection again.
    void EndRoad();
    bool IsOnRoad() const { return onRoad_; }
    bool IsRoadWaiting() const { return onRoad_ && roadDeadlineMs_ >= 0; }
    void NetworkDisconnected();

    // --- ConnectionService ---
    // The server clock: the last server time and the phone's time then.
    void UpdateServerTime(int64_t seconds) override;
    int64_t GetServerTime() const override;

    void releaseNetwork();
    void Release();

    bool IsNetworkUp() const { return networkUp_; }
    bool IsGameReady() const { return gameReady_; }
    bool IsArenaReady() const { return arenaReady_; }
    void SetGameReady(bool ready) override { gameReady_ = ready; }
    void SetArenaReady(bool ready) override { arenaReady_ = ready; }
    bool IsLobbyAddressPending() const { return lobbyPending_; }
    bool IsGameAddressPending() const { return gamePending_; }

    // The restart sends the client settings while the game is ready and a
    // game sender exists.
    bool HasGameChannel() const { return gameChannel_ != nullptr; }

    Network* GetNetwork() const { return network_.get(); }
    InquiryChannel* GetInquiryChannel() const { return inquiryChannel_.get(); }
    LobbyChannel* GetLobbyChannel() const { return lobbyChannel_.get(); }
    GameChannel* GetGameChannel() const { return gameChannel_.get(); }
    ArenaChannel* GetArenaChannel() const { return arenaChannel_.get(); }
    const char* GetGameKey() const { return gameKey_; }
    const char* GetArenaKey() const { return arenaKey_; }

    int32_t GetLobbyPort() const { return lobbyPort_; }
    const char* GetLobbyHost() const { return lobbyHost_; }
    int32_t GetGamePort() const { return gamePort_; }
    const char* GetGameHost() const { return gameHost_; }
    int32_t GetArenaPort() const { return arenaPort_; }
    const char* GetArenaHost() const { return arenaHost_; }
    // The inquiry endpoint ConnectToInquiryServer uses.
    static int InquiryPort();
    // The rows of the game and arena connections.
    const MessageTable& GetGameTable() const { return gameTable_; }
    const MessageTable& GetArenaTable() const { return arenaTable_; }

    // Told of each record the rows hand to the world or to the player, after
    // they took it; the tests watch the road through it, a run leaves it
    // empty. It keeps nothing itself.
    enum class RecordReceiver : uint8_t { World, User };
    using RecordObserver = std::function<void(RecordReceiver, const PacketBase&)>;
    void SetRecordObserver(RecordObserver observer) { recordObserver_ = std::move(observer); }

    // --- MessageReceiver: where the rows' words lead ---
    void ToWorld(const PacketBase& packet) override;
    void ToController(const PacketBase& packet) override;
    void ToUser(const PacketBase& packet) override;
    void ShowResponseWaiting() override;
    void HideResponseWaiting() override;
    void ShowAlias(const char* alias, int type, float seconds) override;
    void ShowText(const std::string& text, int type, float seconds) override;
    void MessageRefused(const MessageRow& row) override;
    void FinishGame() override;
    void ShowUpdateNotice() override;
    void ShowServerMaintenanceNotice() override;
    void ShowSelectLanguage(bool first) override;
    void SetLobbyInfo(int32_t port, const char* host, int32_t length) override;
    void SetGameInfo(int32_t port, const char* host, int32_t length) override;
    void SetArenaInfo(int32_t port, const char* host, int32_t length) override;
    void StartKeepAlive(int setIndex, int intervalSeconds, int maxIdleSeconds) override;
    void SetServerList(const GameServerDescInfo* servers, int count) override;
    int ProcessLoginState() override;

    // --- AccountService ---
    int16_t GetStoredClientUpdateNo() override;
    void SaveClientUpdateNo(int16_t number) override;
    bool HasStoredAccount() override;
    int GetSelectedAccountSlot() override;
    void SaveAccount(int slot, const uint8_t (&id)[kAccountIdSize]) override;
    void SaveAdsBoostOn(bool on) override;
    bool IsPartyInvitationAccepted() override;
    void ResetTodayWorkDeleted() override;
    void SaveClientDataToGameServer() override;
    void LoadAllDataFromServer(int32_t version, const uint8_t* data, size_t size) override;

    // --- TableService ---
    void SetCommonDataServerVersion(int16_t count, const int16_t* versions) override;
    bool CheckCommonDataVersions() override;
    bool IsCommonDataUpdateRequired() override;
    bool UpdateCommonData(int16_t type, int32_t size, char* data) override;
    bool LoadAllCommonData() override;
    int GetRegionContentsType(int16_t regionId) override;
    int GetContentQuota(int type, int subType) override;
    int GetSoulStrengtheningReincarnationLimit() override;
    int64_t GetChattingViolationLevelLimit() override;
    int64_t GetKingdomQuestLevelLimit() override;

    // --- ControllerService ---
    void SetNewPlayerBlocked(bool blocked) override;
    void ShowClosePopup(const std::string& window, const std::string& button, const std::string& text,
                        int type) override;
    std::string GetText(const std::string& alias) override;

    // --- BadgeService ---
    int GetNotificationCount(int type) override;
    void AddNotification(int type) override;
    void UpdateNotification(int type) override;
    void DeleteNotification(int type) override;
    int16_t GetCurrentRegion() override;

    // --- PanelService ---
    void HidePanel(PanelType type) override;
    void HideAllPanel() override;
    void ShowUserInfoErrorMessagePanel(const std::string& text) override;
    void ShowMacroCheck() override;
    void SetCurrencyFrameDefaultLobby() override;

    // --- DailyService ---
    void RefreshTodayWork(int type, bool pending) override;
    void UpdateTodayWork(int type) override;
    void AchieveRandomQuest(int type, int32_t parameter) override;

private:
    bool openNetwork(int count, const NetworkInfo* infos);
    int roadFailed();

    MessageTable inquiryTable_{"InquiryPacketHandler", 6};
    MessageTable lobbyTable_{"LobbyPacketHandler", 6};
    MessageTable gameTable_{"GamePacketHandler", kGameAcceptFailId};
    MessageTable arenaTable_{"ArenaPacketHandler", kArenaAcceptFailId};

    std::unique_ptr<Network> network_;
    std::unique_ptr<GameChannel> gameChannel_;
    std::unique_ptr<InquiryChannel> inquiryChannel_;
    std::unique_ptr<LobbyChannel> lobbyChannel_;
    std::unique_ptr<ArenaChannel> arenaChannel_;
    std::unique_ptr<GamePacketHandler> gameHandler_;
    std::unique_ptr<InquiryPacketHandler> inquiryHandler_;
    std::unique_ptr<LobbyPacketHandler> lobbyHandler_;
    std::unique_ptr<ArenaPacketHandler> arenaHandler_;
    char gameKey_[kBodyKeyLength + 1] = {};
    char arenaKey_[kBodyKeyLength + 1] = {};
    int32_t lobbyClientConstant_ = 0;
    uint32_t installRewardConstant_ = 0;
    int16_t gameHello_[4] = {};
    int16_t arenaHello_[4] = {};
    bool dataLinks_ = false;
    RecordObserver recordObserver_;
    int64_t serverTime_ = 0;
    int64_t localTime_ = 0;
    int32_t releaseVersion_ = 0;
    bool networkUp_ = false;
    bool onRoad_ = false;
    int64_t roadDeadlineMs_ = -1;
    bool roadRefused_ = false;
    bool gamePending_ = false;
    bool lobbyPending_ = false;
    bool gameReady_ = false;
    bool arenaReady_ = false;
    int32_t gamePort_ = 0;
    char gameHost_[kHostSize] = {};
    int32_t arenaPort_ = 0;
    char arenaHost_[kHostSize] = {};
    int32_t lobbyPort_ = 0;
    char lobbyHost_[kHostSize] = {};
};
