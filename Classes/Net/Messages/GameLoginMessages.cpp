// Game connection: hello, ping, disconnect, accounts and login.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan LoginMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(DisconnectClientNotify),
        C2S(PingReq).Fields(""),
        S2C(PingRes),
        S2C(AcceptNotify).Clear(),
        S2C(AcceptFail).Clear(),
        C2S(HelloReq).Clear(),
        S2C(HelloRes).Clear(),
        S2C(HelloFail).Clear(),
        C2S(CreateUserReq),
        S2C(CreateUserRes),
        S2C(CreateUserFail),
        C2S(ConnectServerReq),
        S2C(ConnectServerRes),
        S2C(ConnectServerFail),
        C2S(StopPlayReq),
        S2C(StopPlayRes),
        C2S(ResumePlayReq),
        S2C(ResumePlayRes),
        C2S(GetUserInfoReq),
        S2C(GetUserInfoRes),
        S2C(GetUserInfoFail),
        C2S(DeleteUserReq),
        S2C(DeleteUserRes),
        S2C(DeleteUserFail),
    };
    return RowSpan(kRows);
}
