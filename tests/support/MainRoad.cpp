#include "tests/support/MainRoad.h"

#include <fstream>
#include <sstream>

#include "tests/support/Fixtures.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldTables.h"

namespace eng::test {

namespace {

std::string readAsset(const std::string& name, bool& ok) {
    std::ifstream f(sourceDir() + "/assets/testpeer/" + name);
    ok = bool(f);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string mainRoadHex(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string mainRoadAccountHex() {
    std::string out;
    for (const char* p = kMainRoadAccount; *p; ++p)
        if (*p != '-') out += *p;
    return out;
}

}  // namespace

std::string MainRoadScenario() {
    bool ok = false;
    std::string road = readAsset("road.scenario", ok);
    if (!ok) return "";
    // The road downloads a given set of tables in turn; here every table is
    // answered by its own rule instead, whenever the phone asks for it.
    const size_t from = road.find("# The download series");
    const size_t to = road.find("\non arena\naccept 2003");
    if (from == std::string::npos || to == std::string::npos || to < from) return "";
    road.erase(from, to - from);

    std::string out =
        "# The main road of a returning player, from the inquiry server to the\n"
        "# lobby region entered. Written by the tests' MainRoadScenario() from the\n"
        "# fixture tables and road.scenario; the tests check it is still that.\n";
    out += "var server_time " + std::to_string(kMainRoadServerTime) + "\n";
    out += "var hello_body " + mainRoadHex(fixtures::HelloResBody(fixtures::WorldTableVersions(), 81, 0, 0, 0)) + "\n";
    out += "var account " + mainRoadAccountHex() + "\n";
    out += "var language " + std::to_string(kMainRoadLanguage) + "\n";
    out += "var slot1 " + mainRoadAccountHex() + "\nvar slot2 " + std::string(32, '0') + "\nvar slot3 " +
           std::string(32, '0') + "\n";
    out += "var region 0\n";
    out +=
        "listen inquiry\nlisten lobby\n"
        "listen game key=game_key clear=5,6,7,8,9\n"
        "listen arena key=arena_key clear=2003,2004,2005,2006,2007\n"
        "pings lobby 10 11\n"
        "pings game 3 4 i32:${server_time}\n"
        "pings arena 2001 2002 i32:0\n";
    out += "# DownloadDataRes for each table the phone asks for: type, size, stream.\n";
    for (int t = 1; t <= 81; ++t) {
        const std::string stream = fixtures::Deflate(fixtures::WorldTable(t));
        out += "answerif game 42 i16:" + std::to_string(t) + " 43 i16:" + std::to_string(t) + " i32:" +
               std::to_string(stream.size()) + " hex:" + mainRoadHex(stream) + "\n";
    }
    out +=
        "\non inquiry\naccept 5\nexpect 1 i32:154\n"
        "send 2 i32:0 i32:${lobby_port} i8:9 text33:\"127.0.0.1\"\n"
        "closed\n"
        "\non lobby\naccept 5\nexpect 1 u8:2\n"
        "send 2 i8:1 i8:1 i8:0 zeros:26 i8:2 i8:3 i8:0 zeros:26 zeros:232\n"
        "expect 7 u8:1 i32:${lobby_client_constant}\n"
        "send 8 i8:1 i32:${game_port} i8:9 text33:\"127.0.0.1\" i32:${arena_port} i8:9 text33:\"127.0.0.1\"\n"
        "closed\n\n";
    return out + road;
}

std::string NewPlayerRoadScenario() {
    std::string front = MainRoadScenario();
    bool ok = false;
    const std::string servers = readAsset("newplayer.scenario", ok);
    if (front.empty() || !ok) return "";
    // Its own head comment in place of the main road's.
    const size_t body = front.find("\nvar ");
    const size_t cut = front.find("# The game and arena servers of a returning player's road");
    if (body == std::string::npos || cut == std::string::npos || cut < body) return "";
    front = front.substr(body + 1, cut - body - 1);
    // The account is the one the server makes for the new player.
    const std::string mainAccount = "var account " + mainRoadAccountHex() + "\n";
    const size_t at = front.find(mainAccount);
    if (at == std::string::npos) return "";
    front.replace(at, mainAccount.size(), "var account " + std::string(kNewPlayerAccount) + "\n");
    return "# The road of a new player, from the inquiry server to the lobby region\n"
           "# entered: the main road's values, listeners, table answers, inquiry and\n"
           "# lobby, then newplayer.scenario. Written by the tests'\n"
           "# NewPlayerRoadScenario(); the tests check it is still that.\n" +
           front + servers;
}

}  // namespace eng::test
