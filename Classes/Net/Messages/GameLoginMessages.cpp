// Game connection: hello, ping, disconnect, accounts and login.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    S2C(GameMessage::DisconnectClientNotify, "DisconnectClientNotify"),
    C2S(GameMessage::PingReq, "PingReq").Fields(""),
    S2C(GameMessage::PingRes, "PingRes"),
    S2C(GameMessage::AcceptNotify, "AcceptNotify").Clear(),
    S2C(GameMessage::AcceptFail, "AcceptFail").Clear(),
    C2S(GameMessage::HelloReq, "HelloReq").Clear(),
    S2C(GameMessage::HelloRes, "HelloRes").Clear(),
    S2C(GameMessage::HelloFail, "HelloFail").Clear(),
    C2S(GameMessage::CreateUserReq, "CreateUserReq"),
    S2C(GameMessage::CreateUserRes, "CreateUserRes"),
    S2C(GameMessage::CreateUserFail, "CreateUserFail"),
    C2S(GameMessage::ConnectServerReq, "ConnectServerReq"),
    S2C(GameMessage::ConnectServerRes, "ConnectServerRes"),
    S2C(GameMessage::ConnectServerFail, "ConnectServerFail"),
    C2S(GameMessage::StopPlayReq, "StopPlayReq"),
    S2C(GameMessage::StopPlayRes, "StopPlayRes"),
    C2S(GameMessage::ResumePlayReq, "ResumePlayReq"),
    S2C(GameMessage::ResumePlayRes, "ResumePlayRes"),
    C2S(GameMessage::GetUserInfoReq, "GetUserInfoReq"),
    S2C(GameMessage::GetUserInfoRes, "GetUserInfoRes"),
    S2C(GameMessage::GetUserInfoFail, "GetUserInfoFail"),
    C2S(GameMessage::DeleteUserReq, "DeleteUserReq"),
    S2C(GameMessage::DeleteUserRes, "DeleteUserRes"),
    S2C(GameMessage::DeleteUserFail, "DeleteUserFail"),
};

}  // namespace

MessageRowSpan LoginMessageRows() { return RowSpan(kRows); }
