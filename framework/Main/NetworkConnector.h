// Owns the server connections. Start-up makes it and the frame loop polls it;
// the connection chain comes with the network work.
#pragma once

class NetworkConnector {
public:
    bool Init() { return true; }
    // 0 nothing wrong, 1 a connection was lost, 2 the next server was unreachable.
    int ProcessRecv() { return 0; }
    bool IsGameReady() const { return false; }
    bool HasGameChannel() const { return false; }
    void SendSaveClientData() {}
};
