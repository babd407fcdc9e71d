// What the game and arena rows tell the connector: which connections are
// ready, and the server's clock.
#pragma once

#include <cstdint>

class ConnectionService {
public:
    virtual ~ConnectionService() = default;

    virtual void SetGameReady(bool ready) = 0;
    virtual void SetArenaReady(bool ready) = 0;
    virtual void UpdateServerTime(int64_t seconds) = 0;  // NetworkConnector::UpdateServerTime
    virtual int64_t GetServerTime() const = 0;           // NetworkConnector::GetServerTime
};
