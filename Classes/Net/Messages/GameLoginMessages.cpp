// Game connection: hello, ping, disconnect, accounts and login.
#include "Classes/Net/Messages/GameLoginMessages.h"

#include <uuid/uuid.h>

#include <cstring>
#include <string>
#include <string_view>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/AccountService.h"
#include "Classes/Net/BadgeService.h"
#include "Classes/Net/ConnectionService.h"
#include "Classes/Net/ControllerService.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/PanelService.h"
#include "Classes/Net/TableService.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "framework/Main/GameManager.h"
#include "framework/Network/Session.h"

namespace {

// A badge counter that, when raised, lets the hello skip the table check.
constexpr int kLoginBadgeSkipsTableCheck = 10;
// Account slots the account messages carry.
constexpr int kLoginFirstAccountSlot = 1;
constexpr int kLoginAccountSlots = 3;
// The quit popup of the account failures and blocked players.
constexpr const char* kLoginPopupWindow = "popup_window1.png";
constexpr const char* kLoginPopupButton = "public_button4.png";
constexpr int kLoginClosePopupQuits = 2;  // ClosePopupType: one button that quits
constexpr int8_t kLoginBlockedForGood = 1;
constexpr int8_t kLoginBlockedUntil = 2;
constexpr int8_t kLoginAdsBoostKept = 3;

void loginClosePopup(GameMessageReceiver& g, const std::string& text) {
    g.Control().ShowClosePopup(kLoginPopupWindow, kLoginPopupButton, text, kLoginClosePopupQuits);
}

bool loginFinishGame(RowCall& c) {
    c.receiver.FinishGame();
    return true;
}

bool loginPingRes(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Connection().UpdateServerTime(c.packet.i32(0));
    return true;
}

bool loginAcceptNotify(RowCall& c) {
    if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,accept", ROW_LOG_SRC(c));
    if (auto* channel = dynamic_cast<GameChannel*>(c.channel)) SendHelloReq(*channel);
    return true;
}

bool loginAcceptFail(RowCall& c) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,accept failure", ROW_LOG_SRC(c));
    c.receiver.FinishGame();
    return true;
}

// The version check, the table check and the keep-alive; the record then
// goes to the controller and the first ping leaves.
bool loginHelloRes(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    HelloResRecord hello(c.packet);
    if (hello.clientUpdateNo() > g->Accounts().GetStoredClientUpdateNo()) {
        g->Accounts().SaveClientUpdateNo(hello.clientUpdateNo());
        g->ShowUpdateNotice();
        return false;
    }
    int16_t versions[HelloResRecord::kVersionSlots];
    hello.tableVersions(versions);
    g->Tables().SetCommonDataServerVersion(hello.tableCount(), versions);
    g->Control().SetNewPlayerBlocked(hello.newAccountsClosed() != 0);

    if (g->Badges().GetNotificationCount(kLoginBadgeSkipsTableCheck) != 0) {
        g->Connection().SetGameReady(true);
    } else if (hello.skipDataCheck() > 0 && !g->Accounts().HasStoredAccount()) {
        g->Connection().SetGameReady(true);
    } else if (g->Tables().CheckCommonDataVersions()) {
        if (!g->Tables().LoadAllCommonData()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid common data", ROW_LOG_SRC(c));
            g->FinishGame();
            return false;
        }
        g->Connection().SetGameReady(true);
    } else if (!g->Tables().IsCommonDataUpdateRequired()) {
        // The store asked for the first stale table; the last download
        // answer sets game ready and hides the overlay. A table list of
        // another build asks for nothing, so nothing would hide it.
        g->ShowResponseWaiting();
        if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,downloading data", ROW_LOG_SRC(c));
    }
    g->StartKeepAlive(0, 40, 300);
    return true;
}

bool loginHeartBeat(RowCall& c) {
    if (c.session) c.session->HeartBeat();
    return true;
}

bool loginHelloFail(RowCall& c) {
    int code = c.packet.i16(0);
    if (code == 100) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid packet version", ROW_LOG_SRC(c));
    if (code >= 100 && code <= 102)
        c.receiver.ShowUpdateNotice();
    else
        c.receiver.ShowServerMaintenanceNotice();
    return true;
}

bool loginCreateUserRes(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    uint8_t id[AccountService::kAccountIdSize];
    c.packet.copy(0, id, sizeof id);
    g->Accounts().SaveAccount(g->Accounts().GetSelectedAccountSlot(), id);
    if (Log::DebugEnabled()) {
        char text[37];
        uuid_unparse_upper(id, text);
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,new user created, userId:%s", ROW_LOG_SRC(c), text);
    }
    return true;
}

// A blocked player sees the quit popup and never reaches the model.
bool loginConnectServerRes(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    LoginRecord login(c.packet);
    g->Connection().UpdateServerTime(login.serverTime());
    PlayerBaseRecord base = login.base();
    if (base.blockState() == kLoginBlockedForGood) {
        loginClosePopup(*g, g->Control().GetText("BLOCK_REASON_PERMANENT_DESC"));
        return false;
    }
    if (base.blockState() == kLoginBlockedUntil) {
        int64_t left = int64_t(base.blockEnd()) - g->Connection().GetServerTime();
        loginClosePopup(*g, TextFormat::Format(g->Control().GetText("BLOCK_REASON_DESC"), int32_t(left)));
        return false;
    }
    if (login.adsBoostKind() != kLoginAdsBoostKept) g->Accounts().SaveAdsBoostOn(false);
    return true;
}

// What the account failures show: the error dialog for one code, the
// maintenance notice for others, the quit popup for the rest.
void loginAccountFailure(RowCall& c, int panelCode, std::initializer_list<int> maintenanceCodes) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return;
    int code = c.packet.i16(0);
    if (code == panelCode) {
        g->Panels().ShowUserInfoErrorMessagePanel(g->Control().GetText("ERROR_CONNECT_SERVER_RES_TEXT"));
        return;
    }
    for (int m : maintenanceCodes) {
        if (code == m) {
            g->ShowServerMaintenanceNotice();
            return;
        }
    }
    loginClosePopup(*g, TextFormat::Format("%s, %d", g->Control().GetText("ERROR_CONNECT_SERVER_RES_TITLE"), code));
}

bool loginConnectServerFail(RowCall& c) {
    loginAccountFailure(c, 111, {112, 113});
    return true;
}
bool loginGetUserInfoFail(RowCall& c) {
    loginAccountFailure(c, 1121, {1120});
    return true;
}
bool loginDeleteUserFail(RowCall& c) {
    loginAccountFailure(c, 1131, {1130});
    return true;
}

bool loginDeleteUserRes(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    const uint8_t none[AccountService::kAccountIdSize] = {};
    for (int slot = kLoginFirstAccountSlot; slot < kLoginFirstAccountSlot + kLoginAccountSlots; ++slot)
        g->Accounts().SaveAccount(slot, none);
    return true;
}

constexpr FailCode kCreateUserFailCodes[] = {
    {140, "ERROR_NAME_DUPLICATED_NAME"},
    {141, "ERROR_NAME_INVALID_NAME"},
    {142, "ERROR_NAME_INSULT_FAIL"},
    {143, "GAME_SERVER_STATUS_STOPPED_TEXT"},
    {144, "ERROR_IP_CREATION_COUNT_EXCEEDED"},
};

}  // namespace

MessageRowSpan LoginMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(DisconnectClientNotify).Fixed(2).ReceivedText("received DisconnectClientNotify").ErrorCode()
            .Hook(loginFinishGame),
        C2S(PingReq).Fields(""),
        S2C(PingRes).Fixed(4).Hook(loginPingRes),
        S2C(AcceptNotify).Clear().AnyBody().Hook(loginAcceptNotify),
        S2C(AcceptFail).Clear().AnyBody().Hook(loginAcceptFail),
        C2S(HelloReq).Clear().Fields("i16 i16 i16 i16"),
        S2C(HelloRes).Clear().Fixed(170).Received().Hook(loginHelloRes).ToController().Hook(loginHeartBeat),
        S2C(HelloFail).Clear().Fixed(2).Received().Hook(loginHelloFail),
        // kind, language, the name with its length
        C2S(CreateUserReq).Fields("u8 i8 i8 c25").Wait(),
        S2C(CreateUserRes).Fixed(16).Received().Hook(loginCreateUserRes).ToController().Unwait(),
        S2C(CreateUserFail).Fixed(2).ErrorCode().Unwait()
            .FailCodes(Fails(kCreateUserFailCodes, Unlisted::ErrorCodeAlias)).ToController(),
        // kind, language, the selected account
        C2S(ConnectServerReq).Fields("u8 i8 b16"),
        S2C(ConnectServerRes).Fixed(4607).Received().Hook(loginConnectServerRes).ToWorld().ToController(),
        S2C(ConnectServerFail).Fixed(2).ErrorCode().Hook(loginConnectServerFail).ToController(),
        C2S(StopPlayReq).Fields(""),
        S2C(StopPlayRes).Fixed(0).Received().ToController(),
        C2S(ResumePlayReq).Fields(""),
        S2C(ResumePlayRes).Fixed(0).Received().ToController(),
        // the accounts of slots 1, 2 and 3
        C2S(GetUserInfoReq).Fields("b16 b16 b16"),
        S2C(GetUserInfoRes).Fixed(1446).Received().ToWorld().ToController(),
        S2C(GetUserInfoFail).Fixed(2).ErrorCode().Hook(loginGetUserInfoFail),
        C2S(DeleteUserReq).Fields("b16 b16 b16").Wait(),
        // The overlay goes before the app ends, as every waited answer hides it.
        S2C(DeleteUserRes).Fixed(0).Received().Hook(loginDeleteUserRes).Unwait().Hook(loginFinishGame),
        S2C(DeleteUserFail).Fixed(2).Unwait().ErrorCode().Hook(loginDeleteUserFail),
    };
    static_assert(RowsHaveFieldsOf(kRows, kPingReq, kHelloReq, kCreateUserReq, kConnectServerReq,
                                   kStopPlayReq,
                                   kResumePlayReq, kGetUserInfoReq,
                                   kDeleteUserReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

// --- senders ---

namespace {

// The account and login requests say which kind of client they come from.
constexpr uint8_t kLoginClientKind = 1;

StoredData* loginStored() { return GameManager::GetInstance()->GetStoredData(); }

// The 16 bytes of a slot's account; zero for an empty slot or no settings.
std::string loginAccount(int slot) {
    uuid_t id = {};
    if (StoredData* stored = loginStored()) stored->GetUserId(slot, id);
    return std::string(reinterpret_cast<const char*>(id), sizeof id);
}

int8_t loginLanguage() { return int8_t(TextManager::GetInstance()->GetLanguageType()); }

}  // namespace

bool SendHelloReq(GameChannel& channel) {
    const auto& v = channel.HelloValues();
    return channel.Send(kHelloReq, v[0], v[1], v[2], v[3]);
}

bool SendCreateUserReq(GameChannel& channel, int8_t nameLength, const char* name) {
    std::string_view text = SendableText(name, nameLength, kUserNameMaxLength);
    return channel.Send(kCreateUserReq, kLoginClientKind, loginLanguage(), int8_t(text.size()), text);
}

bool SendConnectServerReq(GameChannel& channel) {
    StoredData* stored = loginStored();
    int slot = stored ? stored->GetSettings().selectedHeroNo : 0;
    return channel.Send(kConnectServerReq, kLoginClientKind, loginLanguage(), loginAccount(slot));
}

bool SendGetUserInfoReq(GameChannel& channel) {
    int s = kLoginFirstAccountSlot;
    return channel.Send(kGetUserInfoReq, loginAccount(s), loginAccount(s + 1), loginAccount(s + 2));
}

bool SendDeleteUserReq(GameChannel& channel) {
    int s = kLoginFirstAccountSlot;
    return channel.Send(kDeleteUserReq, loginAccount(s), loginAccount(s + 1), loginAccount(s + 2));
}
