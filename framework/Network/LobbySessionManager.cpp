#include "framework/Network/LobbySessionManager.h"

#include "framework/Network/Network.h"

LobbySessionManager::~LobbySessionManager() { ReleaseAll(); }

void LobbySessionManager::releaseSession(Session* session) {
    if (!session) return;
    // While the network itself is being destroyed its sockets are closed
    // already and this closes nothing.
    if (Network* net = Network::Current()) net->CloseClientSocket(setIndex_, session->GetSocket());
    delete session;
}
