#include "Classes/Player/User.h"

void User::ProcessPacket(const PacketBase*) {}

void User::SetGameSession(Session* session) {
    gameSession_.reset(session);
    if (session) session->SetOwnerId(userNo_);
}

void User::SetArenaSession(Session* session) {
    arenaSession_.reset(session);
    if (session) session->SetOwnerId(userNo_);
}
