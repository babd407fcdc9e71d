// The values the client shares with the servers it talks to (the numbers
// the body keys are built from, the lobby's client constant, ...), read from
// one plain settings file: "name = value" lines, '#' starts a comment. The
// local test servers read the same file, so no value is written twice.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Network/BodyKey.h"

class NetSettings {
public:
    // The run setting that names the file, and its place under the assets.
    static constexpr const char* kPathSetting = "net_settings";
    static constexpr const char* kAssetPath = "net/keys.conf";
    // The entries the client reads.
    static constexpr const char* kGameKey = "game_key";
    static constexpr const char* kArenaKey = "arena_key";
    static constexpr const char* kLobbyClientConstant = "lobby_client_constant";
    static constexpr const char* kInstallRewardConstant = "install_reward_constant";
    // The four 16-bit values of the game and arena hellos.
    static constexpr const char* kGameHello = "game_hello";
    static constexpr const char* kArenaHello = "arena_hello";

    // False (and an ERROR line) when the file cannot be read or a line is
    // not "name = value"; nothing of a bad file is kept.
    bool Load(const std::string& path);
    bool LoadText(const std::string& text);

    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    std::string Get(const std::string& name, const std::string& def = "") const;
    // The whitespace-separated integers of an entry; false when it is missing
    // or holds anything else.
    bool Numbers(const std::string& name, std::vector<long long>& out) const;
    bool Int(const std::string& name, long long& out) const;
    // A body key from an entry of three numbers of 0..999.
    bool BodyKey(const std::string& name, char out[kBodyKeyLength + 1]) const;

private:
    std::map<std::string, std::string> values_;
};
