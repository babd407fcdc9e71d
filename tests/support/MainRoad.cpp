/*
 * Builds the scenario texts of three test-peer roads out of .scenario assets and fixture tables.
 * MainRoadScenario() writes the variables, listeners, table answers and the inquiry and lobby
 * steps, then adds road.scenario; the new player's and the field road take that finished text and
 * cut or replace parts of it. They find those parts by exact wording, so a changed comment,
 * variable line or step here or in an asset can break them. A missing asset or searched mark gives
 * an empty string instead of a half-built scenario. Nothing is cached: each call reads the assets
 * and builds the tables again.
 */
#include "tests/support/MainRoad.h"

#include <fstream>
#include <sstream>

#include "tests/support/Fixtures.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldTables.h"

namespace eng::test {

namespace {

// ok tells only whether the file opened; if it did not, the text returned is empty.
std::string readAsset(const std::string& name, bool& ok) {
    std::ifstream f(sourceDir() + "/assets/testpeer/" + name);
    ok = bool(f);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The loop variable is unsigned so that bytes from 0x80 up give a valid index: 0xaf becomes
// digits[10] and digits[15], "af".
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

// The i32 is the size of the deflated stream, not of the raw table. FieldRoadScenario() calls this
// again with the same table to find the line it replaces, so equal input has to give equal text.
std::string tableAnswer(int type, const std::string& raw) {
    const std::string stream = fixtures::Deflate(raw);
    return "answerif game 42 i16:" + std::to_string(type) + " 43 i16:" + std::to_string(type) + " i32:" +
           std::to_string(stream.size()) + " hex:" + mainRoadHex(stream) + "\n";
}

// Tables 18, 51 and 75 all run over the ids 1 to this number, so they describe the same stages.
constexpr int kFieldRoadStages = 18;

// The fixture's small monster table holds this row; it stands on every
// boss stage of the field road.
constexpr int16_t kFieldRoadBoss = 19;

// A field record of the binary table: 85 bytes of the field, then three
// 40-byte monster slots (id, spawn share, scales, drop shares, gold), the
// third holding the boss on every third stage.
void fieldRecord(fixtures::Bytes& b, int16_t id, int16_t preceding) {
    // The five values written here take 2 + 2 + 4 + 4 + 2 = 14 bytes, hence the 85 - 14 zeros
    // after them. The 2 for stages 10 to 18 goes with FIELD_DIFFICULTY_HARD in table 51.
    b.i16(id).i16(0).i32(1 /* hunting */).i32(id > 9 && id <= kFieldRoadStages ? 2 : 1).i16(preceding);
    b.zeros(85 - 14).zeros(2 * 40);
    // The upper bound matters: 201 is divisible by 3 as well and would otherwise get the boss. The
    // id and 38 zeros make up the 40-byte slot.
    b.i16(id <= kFieldRoadStages && id % 3 == 0 ? kFieldRoadBoss : 0).zeros(38);
}

// Stage n of the first map needs the boss of stage 3k before it (stages 1
// to 3 need nothing); each later map's first field needs the first map's
// last boss, then the one of the map before.
int16_t fieldRoadPreceding(int16_t id) {
    // Integer division does the grouping: stages 4 to 6 give 3, stage 7 gives 6, stage 18 gives
    // 15. Among the later maps 101 needs 18, 201 needs 101 and 301 needs 201.
    if (id > kFieldRoadStages) return int16_t(id == 101 ? kFieldRoadStages : id - 100);
    return id <= 3 ? 0 : int16_t((id - 1) / 3 * 3);
}

// The XML table text with one more record at its end.
std::string withRecord(const std::string& table, const fixtures::XmlTable& one) {
    // Relies on the layout of the XML text: a record starts on a line indented by two spaces and
    // the root's closing tag has its own line. The piece copied starts with its newline and stops
    // before the closing one, so the lines stay whole. If a mark is not found, the table comes
    // back unchanged.
    const std::string line = one.text();
    const size_t from = line.find("\n  <"), to = line.rfind("\n</");
    const size_t end = table.rfind("\n</");
    if (from == std::string::npos || to == std::string::npos || end == std::string::npos) return table;
    return table.substr(0, end) + line.substr(from, to - from) + table.substr(end);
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
    // The end mark starts with its newline and is not erased itself, so the arena section still
    // begins on a line of its own. The check for to < from keeps the length below from wrapping
    // around.
    const size_t to = road.find("\non arena\naccept 2003");
    if (from == std::string::npos || to == std::string::npos || to < from) return "";
    road.erase(from, to - from);

    std::string out =
        "# The main road of a returning player, from the inquiry server to the\n"
        "# lobby region entered. Written by the tests' MainRoadScenario() from the\n"
        "# fixture tables and road.scenario; the tests check it is still that.\n";
    // This must stay the first line that starts with "var ": the other two builders take it as the
    // end of the head comment.
    out += "var server_time " + std::to_string(kMainRoadServerTime) + "\n";
    // The 81 passed along with the table versions is also the last table type answered in the loop
    // below.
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
    for (int t = 1; t <= 81; ++t) out += tableAnswer(t, fixtures::WorldTable(t));
    // Each server hands out the port of the next: inquiry names the lobby, the lobby names game
    // and arena. The i8:9 before each address is its length in characters.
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
    // Everything from this heading on is the returning player's game and arena part, which
    // newplayer.scenario replaces.
    const size_t cut = front.find("# The game and arena servers of a returning player's road");
    if (body == std::string::npos || cut == std::string::npos || cut < body) return "";
    front = front.substr(body + 1, cut - body - 1);
    // The account is the one the server makes for the new player.
    const std::string mainAccount = "var account " + mainRoadAccountHex() + "\n";
    // The search text includes "var account ", so the same digits in the slot1 line are left
    // alone.
    const size_t at = front.find(mainAccount);
    if (at == std::string::npos) return "";
    front.replace(at, mainAccount.size(), "var account " + std::string(kNewPlayerAccount) + "\n");
    return "# The road of a new player, from the inquiry server to the lobby region\n"
           "# entered: the main road's values, listeners, table answers, inquiry and\n"
           "# lobby, then newplayer.scenario. Written by the tests'\n"
           "# NewPlayerRoadScenario(); the tests check it is still that.\n" +
           front + servers;
}

// Gives the raw table, before deflating. A type handled specially here reaches the scenario only
// if it is also in the list that FieldRoadScenario() loops over.
std::string FieldRoadTable(int type) {
    if (type == 18) {
        const int16_t later[] = {101, 201, 301};
        // The 3 is the number of ids in later; the header's count has to match the records
        // written, 21 in all.
        fixtures::Bytes b = fixtures::Bytes::table(fixtures::kWorldTableVersion, int16_t(kFieldRoadStages + 3));
        for (int16_t id = 1; id <= kFieldRoadStages; ++id) fieldRecord(b, id, fieldRoadPreceding(id));
        for (int16_t id : later) fieldRecord(b, id, fieldRoadPreceding(id));
        return b.str();
    }
    if (type == 69) {
        // The fixture's two releases, and the guild occupation's.
        fixtures::XmlTable t;
        t.record().version(fixtures::kWorldTableVersion);
        fixtures::ValidRecord(t, type, 0);
        t.record();
        fixtures::ValidRecord(t, type, 1);
        t.record({{"contents_type", "CONTENTS_GUILD_OCCUPATION"}, {"release", "y"}});
        return t.text();
    }
    if (type == 75) {
        // Each stage's boss brings gold.
        fixtures::XmlTable t;
        // The amounts differ by stage, 1000 for stage 1 up to 18000 for stage 18, so a reward
        // shows which stage it came from.
        for (int id = 1; id <= kFieldRoadStages; ++id) {
            t.record({{"region_id", std::to_string(id)}, {"reward_type_1", "REWARD_ATTACHMENT_GOLD"},
                      {"reward_data_id_1", "0"}, {"reward_value_1", std::to_string(1000 * id)}});
            if (id == 1) t.version(fixtures::kWorldTableVersion);
        }
        return t.text();
    }
    if (type == 8) {
        // The sword the main road's player wears, which a field fight reads.
        fixtures::XmlTable sword;
        sword.record({{"data_id", "8"}, {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "y"},
                      {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"}, {"max_damage", "120"}, {"min_damage", "90"},
                      {"melee", "y"}, {"name_alias", "WEAPON_NAME_8"}});
        return withRecord(fixtures::WorldTable(type), sword);
    }
    if (type != 51) return fixtures::WorldTable(type);
    fixtures::XmlTable t;
    // Region 0 comes first and therefore carries the table's version; the stages follow it.
    t.record({{"region_id", "0"}, {"contents_type", "FIELD_CONTENTS_HUNTING"}, {"map_id", "0"}, {"map_width", "3000"},
              {"map_height", "720"}});
    t.version(fixtures::kWorldTableVersion);
    for (int id = 1; id <= kFieldRoadStages; ++id) {
        const std::string sid = std::to_string(id);
        t.record({{"region_id", sid}, {"field_id", sid}, {"contents_type", "FIELD_CONTENTS_HUNTING"},
                  {"difficulty", id <= 9 ? "FIELD_DIFFICULTY_NORMAL" : "FIELD_DIFFICULTY_HARD"},
                  {"map_id", std::to_string(1 + (id - 1) % 4)}, {"map_width", "3000"}, {"map_height", "720"},
                  {"region_alias", "REGION_NAME_MAP_0"}, {"name_alias", "FIELD_NAME_" + sid},
                  {"map_img", "map_stage_0.png"}});
    }
    return t.text();
}

std::string FieldRoadScenario() {
    std::string front = MainRoadScenario();
    bool ok = false;
    const std::string field = readAsset("field.scenario", ok);
    if (front.empty() || !ok) return "";
    const size_t body = front.find("\nvar ");
    if (body == std::string::npos) return "";
    for (int t : {8, 18, 51, 69, 75}) {
        // Rebuilds the exact line the main road holds for this table, then swaps it in place, so
        // the order of the answers does not change.
        const std::string was = tableAnswer(t, fixtures::WorldTable(t));
        const size_t at = front.find(was);
        if (at == std::string::npos) return "";
        front.replace(at, was.size(), tableAnswer(t, FieldRoadTable(t)));
    }
    // "battle-notify N": the main road's battle notification, in region N.
    std::string notify;
    {
        const std::string road = readAsset("road.scenario", ok);
        const size_t at = road.find("\nsend 2011 ");
        if (!ok || at == std::string::npos) return "";
        // Takes the line without the newlines around it.
        notify = road.substr(at + 1, road.find('\n', at + 1) - at - 1);
    }
    std::string steps;
    std::istringstream lines(field);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("battle-notify ", 0) == 0) {
            std::string one = notify;
            const std::string var = "${region}";
            // 14 is the length of "battle-notify ", so the rest of the line is N: "battle-notify
            // 3" becomes the notification with each ${region} turned into 3.
            for (size_t at; (at = one.find(var)) != std::string::npos;) one.replace(at, var.size(), line.substr(14));
            line = one;
        }
        // getline drops the newline, so it is put back; the last step ends in one even if the
        // asset does not.
        steps += line + "\n";
    }
    return "# The field road of a returning player: the main road, its region and\n"
           "# field tables holding the first map's fields, then field.scenario.\n"
           "# Written by the tests' FieldRoadScenario(); the tests check it is still\n"
           "# that.\n" +
           front.substr(body + 1) + steps;
}

}  // namespace eng::test
