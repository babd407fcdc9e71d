// The main road of a returning player as the test peer plays it: the
// inquiry server, the lobby, the game and arena servers with the fixture
// tables (each one answered when the phone asks for it, so a phone that has
// them cached downloads nothing), the accounts, the login with the player's
// lists, the arena join and the lobby region entered with its first battle
// notifications. assets/testpeer/main.scenario is this text; the host's run
// and the tests play it.
#pragma once

#include <string>

namespace eng::test {

// The player's account (slot 1) and the language its phone chose.
constexpr const char kMainRoadAccount[] = "6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab";
constexpr int kMainRoadLanguage = 0;
constexpr long long kMainRoadServerTime = 1767225700;

// The scenario text, built from the fixture tables and the returning
// player's road (assets/testpeer/road.scenario); "" when that file is missing.
std::string MainRoadScenario();

// The account the new player's road creates (16 bytes, hex).
constexpr const char kNewPlayerAccount[] = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

// The new player's road: the main road up to its game and arena servers
// (values, listeners, table answers, inquiry and lobby), the new account,
// then the new player's servers (assets/testpeer/newplayer.scenario).
// assets/testpeer/newplayer-road.scenario is this text; "" when a file is
// missing.
std::string NewPlayerRoadScenario();

// The field road of the returning player: the main road with the fields of
// the first map in its region and field tables (FieldRoadTable), then
// assets/testpeer/field.scenario: from the lobby to a field of the first
// map, its fight and back to the lobby. assets/testpeer/field-road.scenario
// is this text; "" when a file is missing.
std::string FieldRoadScenario();
// The raw table of type 1..81 on the field road: the fixture's own, but the
// region maps and the fields, which hold the lobby, the eighteen stages of
// the first map (regions and fields 1 to 18) and the first field of the
// three maps after it (101, 201, 301, each after the boss before it).
std::string FieldRoadTable(int type);

}  // namespace eng::test
