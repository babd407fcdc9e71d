// The sides of the battle the server runs; the battle owns it.
#pragma once

class PartyManager {
public:
    PartyManager() = default;
    PartyManager(const PartyManager&) = delete;
    PartyManager& operator=(const PartyManager&) = delete;
};
