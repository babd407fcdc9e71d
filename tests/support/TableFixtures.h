// Builders for data-table fixtures: XML and binary tables, cache entries as
// the phone keeps them, and the game server's hello and download answers.
// Header-only, so the table tests use them without linking the game. The
// compression and scrambling here are written from the stored format, not
// taken from the client, so a slip on one side shows in the tests.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

// --- XML tables ---

// One root, one element per record, one child per field, in the order given.
class XmlTable {
public:
    explicit XmlTable(std::string root = "root", std::string recordTag = "data")
        : root_(std::move(root)), tag_(std::move(recordTag)) {}

    // Starts a record; fields and versions go into the last record.
    XmlTable& record() {
        records_.emplace_back();
        return *this;
    }
    XmlTable& record(std::initializer_list<std::pair<const char*, std::string>> fields) {
        record();
        for (auto& f : fields) field(f.first, f.second);
        return *this;
    }
    XmlTable& field(const std::string& name, const std::string& text) {
        if (records_.empty()) record();
        records_.back().push_back({name, text, true});
        return *this;
    }
    XmlTable& field(const std::string& name, long long value) { return field(name, std::to_string(value)); }
    // An element without text: <name/>.
    XmlTable& empty(const std::string& name) {
        if (records_.empty()) record();
        records_.back().push_back({name, "", false});
        return *this;
    }
    XmlTable& version(int v) { return field("version", static_cast<long long>(v)); }

    size_t records() const { return records_.size(); }

    std::string text() const {
        std::string out;
        out.reserve(64 + records_.size() * 64);
        out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root_ + ">\n";
        for (const auto& r : records_) {
            out += "  <" + tag_ + ">";
            for (const auto& f : r) {
                if (!f.hasText) {
                    out += "<" + f.name + "/>";
                    continue;
                }
                out += "<" + f.name + ">";
                escape(f.text, out);
                out += "</" + f.name + ">";
            }
            out += "</" + tag_ + ">\n";
        }
        out += "</" + root_ + ">\n";
        return out;
    }

    static void escape(const std::string& s, std::string& out) {
        for (char c : s) {
            switch (c) {
                case '&': out += "&amp;"; break;
                case '<': out += "&lt;"; break;
                case '>': out += "&gt;"; break;
                default: out += c;
            }
        }
    }

private:
    struct Field {
        std::string name, text;
        bool hasText;
    };
    std::string root_, tag_;
    std::vector<std::vector<Field>> records_;
};

// The common rule table of these key and value pairs, at version 5.
inline XmlTable RuleTable(std::initializer_list<std::pair<const char*, const char*>> values) {
    XmlTable rules;
    for (const auto& v : values) {
        rules.record({{"key", v.first}, {"value", v.second}});
        if (rules.records() == 1) rules.version(5);
    }
    return rules;
}

// --- binary tables and message bodies (packed, little-endian) ---

class Bytes {
public:
    Bytes& i8(int8_t v) { return put(static_cast<uint8_t>(v), 1); }
    Bytes& u8(uint8_t v) { return put(v, 1); }
    Bytes& i16(int16_t v) { return put(static_cast<uint16_t>(v), 2); }
    Bytes& i32(int32_t v) { return put(static_cast<uint32_t>(v), 4); }
    Bytes& i64(int64_t v) { return put(static_cast<uint64_t>(v), 8); }
    Bytes& f32(float v) {
        uint32_t b;
        std::memcpy(&b, &v, 4);
        return put(b, 4);
    }
    Bytes& raw(const std::string& s) {
        s_ += s;
        return *this;
    }
    Bytes& zeros(size_t n) {
        s_.append(n, '\0');
        return *this;
    }
    // A table string: 16-bit byte length, then the bytes, no terminator.
    Bytes& str(const std::string& s) { return i16(static_cast<int16_t>(s.size())).raw(s); }
    // A table string whose length field says `length` whatever follows.
    Bytes& strWithLength(int16_t length, const std::string& s) { return i16(length).raw(s); }

    // The binary table header: version, then the record count.
    static Bytes table(int16_t version, int16_t count) { return Bytes().i16(version).i16(count); }

    const std::string& str() const { return s_; }
    size_t size() const { return s_.size(); }

private:
    Bytes& put(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) s_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string s_;
};

// --- cache entries ---

// The table as the game server sends it: a zlib stream (header, deflate data,
// Adler-32 trailer).
inline std::string Deflate(const std::string& raw, int level = Z_DEFAULT_COMPRESSION) {
    uLongf cap = compressBound(static_cast<uLong>(raw.size()));
    std::string out(cap, '\0');
    if (compress2(reinterpret_cast<Bytef*>(&out[0]), &cap, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), level) != Z_OK)
        return std::string();
    out.resize(cap);
    return out;
}

// The stored form of a stream: byte i XOR byte (i mod 23) of the 23-byte
// cache key, whose 23rd byte is the key's terminating zero, so bytes 22, 45,
// 68, ... stay as they are.
inline std::string Scramble(const std::string& stream, const std::string& key22) {
    std::string out = stream;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t k = i % 23;
        if (k < 22 && k < key22.size()) out[i] = static_cast<char>(out[i] ^ key22[k]);
    }
    return out;
}

// Compress first, scramble second: what the phone keeps for a table.
inline std::string CacheEntry(const std::string& table, const std::string& key22) {
    return Scramble(Deflate(table), key22);
}

// The check that holds for any key: a stored entry has the received bytes at
// positions 22, 45, 68, ... and the same length. Returns the first position
// that differs, or -1.
inline long long FirstUnscrambledMismatch(const std::string& stored, const std::string& received) {
    if (stored.size() != received.size()) return 0;
    for (size_t i = 22; i < stored.size(); i += 23)
        if (stored[i] != received[i]) return static_cast<long long>(i);
    return -1;
}

// A cache key for tests, handed to the client through its "table_cache_key"
// setting.
inline constexpr const char kTestCacheKey[] = "Fixture0Key1For2Tables";
inline constexpr const char kCacheKeySetting[] = "table_cache_key";

// The stored key of each type 1..81, written out here rather than taken from
// the client.
inline constexpr const char* kStoredKeys[81] = {
    "data_10_4",    "data_12_6",    "data_13_3",    "data_14_3",    "data_15_3",    "data_16_3",
    "data_18_3",    "data_19_4",    "data_20_4",    "data_21_6",    "data_22_3",    "data_23_3",
    "data_24_4",    "data_25_3",    "data_26_4",    "data_27_4",    "data_28_3",    "data_29_9",
    "data_30_11",   "data_31_3",    "data_33_3",    "data_34_4",    "data_35_3",    "data_36_4",
    "data_37_5",    "data_38_3",    "data_39_3",    "data_17_3",    "data_32_3",    "data_40_4",
    "data_a_3",     "data_b_3",     "data_d_4",     "data_i1_1",    "data_map_a_3", "data_map_d_3",
    "data_map_b_3", "data_map_g_1", "data_map_e_3", "data_map_f_1", "data_map_c_3", "data_map_h_1",
    "data_map_i_1", "data_map_j_1", "data_map_k_1", "data_f_3",     "data_g_3",     "data_j_3",
    "data_k_3",     "data_l_3",     "data_m_4",     "data_n_3",     "data_p_3",     "data_q_1",
    "data_r_1",     "data_s_1",     "data_t_4",     "data_v_4",     "data_u_4",     "data_x_1",
    "data_y_4",     "data_z_1",     "data_a1_2",    "data_a2_1",    "data_a3_1",    "data_f1_1",
    "data_m1_1",    "data_a5_1",    "data_a6_1",    "data_a7_1",    "data_a8_1",    "data_b1_1",
    "data_c1_1",    "data_d1_1",    "data_e1_1",    "data_g1_1",    "data_h1_1",    "data_j1_1",
    "data_k1_1",    "data_l1_1",    "data_o1_1",
};

inline const char* StoredKeyOf(int type) { return type >= 1 && type <= 81 ? kStoredKeys[type - 1] : ""; }

// The tables the server sends in the binary form.
inline bool IsBinaryType(int type) {
    return type == 2 || type == 13 || type == 18 || type == 19 || type == 25 || type == 57 || type == 58 ||
           type == 59;
}
inline bool IsTextType(int type) { return type >= 35 && type <= 45; }

// The fields of a valid record n (0, 1, ...) of an XML table of that type:
// what its reader needs to store a row, with distinct keys for distinct n.
// Tables whose fields are not read yet take a data id.
inline void ValidRecord(XmlTable& t, int type, int n) {
    const long long id = type + 1000LL * n;
    switch (type) {
        case 1:  // armor
            t.field("data_id", id).field("equipment_type", "EQUIPMENT_HELMET");
            break;
        case 4:  // common rule: key/value pairs
            t.field("key", "max_energy").field("value", 100 + n);
            break;
        case 6:  // weapon enhance probability
            t.field("equipment_grade", "EQUIPMENT_GRADE_NORMAL").field("p_1", 900 - n);
            break;
        case 20:  // armor enhance probability
            t.field("equipment_grade", "EQUIPMENT_GRADE_NORMAL").field("prob_1", 900 - n);
            break;
        case 28:  // weapon enhance cost
            t.field("equipment_grade", "EQUIPMENT_GRADE_NORMAL").field("g_1", 100 + n);
            break;
        case 29:  // armor enhance cost
            t.field("equipment_grade", "EQUIPMENT_GRADE_NORMAL").field("gold_1", 100 + n);
            break;
        case 7:  // weapon enhance value
            t.field("weapon_type", "WEAPON_SWORD").field("one_hand", n % 2 ? "n" : "y");
            break;
        case 21:  // armor enhance value
            t.field("equipment_type", "EQUIPMENT_BODY").field("armor_type", "ARMOR_PLATE");
            break;
        case 14:  // content quota
            t.field("content_type", "CONTENT_QUOTA_ENTER_FIELD").field("sub_type", n).field("quota", 5);
            break;
        case 15:  // accessory
            t.field("data_id", id).field("type", "EQUIPMENT_RING");
            break;
        case 22:  // fever
            t.field("data_id", id).field("game_type", "GAME_FIELD");
            break;
        case 47:  // raid reward: a group of one row
            t.field("data_id", id).field("reward_target", "RAID_REWARD_TARGET_TOP_RANKER").field("reward_value_2", n);
            break;
        case 46:  // raid info
            t.field("data_id", id).field("raid_type", "RAID_TYPE_FAFNIR");
            break;
        case 60:  // raid schedule
            t.field("raid_type", "RAID_TYPE_FAFNIR").field("schedule_id", id);
            break;
        case 69:  // contents release
            t.field("contents_type", n % 2 ? "CONTENTS_PET" : "CONTENTS_RAID").field("release", "y");
            break;
        case 75:  // boss challenge reward
            t.field("region_id", id).field("reward_type_1", "REWARD_ATTACHMENT_GOLD");
            break;
        case 11:  // package
        case 12:  // premium pass
            t.field("iap_data_id", id);
            break;
        case 27:  // skill effect
            t.field("effect_type", n % 2 ? "SKILL_EFFECT_CHARGE" : "SKILL_EFFECT_METEOR");
            break;
        case 78:  // premium benefits
            t.field("type", "PREMIUM_BENEFITS_FORGE_DISCOUNT").field("level", n);
            break;
        case 5:  // duel ranking reward: the n-th record of a run of ten carries the key numbered n
            t.field("key", "top_group_" + std::to_string(n % 10 + 1)).field("league_1", 1 + n).field("league_7", 2);
            break;
        case 31:  // random reward group: a group of one reward
            t.field("group_id", id).field("reward_type", "REWARD_ATTACHMENT_GOLD").field("value", 100 + n);
            break;
        case 51:  // region map
            t.field("region_id", id).field("contents_type", "FIELD_CONTENTS_HUNTING");
            break;
        case 55:  // guild contribution gift
            t.field("contribution_step", 1000 * (n + 1)).field("random_reward_id", id);
            break;
        case 61:  // enhance bonus group
            t.field("group_id", id).field("equipment_type", "EQUIPMENT_WEAPON").field("weapon_type", "WEAPON_AXE");
            break;
        case 62:  // enhance bonus schedule
            t.field("schedule_id", id).field("minigame_1", "MINIGAME_DICE_GAME");
            break;
        case 66:  // transcend upgrade
        case 67:  // equipment compose
            t.field("transcend_level", n + 1).field(type == 66 ? "cost" : "cost_gold", 10);
            if (type == 67) t.field("equipment_grade", "EQUIPMENT_GRADE_RARE");
            break;
        case 70:  // common ranking reward
        case 71:  // common score reward
            t.field("ranking_type", "RANKING_REWARD_TYPE_RANKER_CUT").field("data_id", n + 1);
            break;
        case 72:  // costume ability
            t.field("costume_id", id).field("hp", 10 + n);
            break;
        case 73:  // kingdom quest
            t.field("mission_id", id).field("rank_id", 1);
            break;
        case 74:  // random probability info
            t.field("scene", "costume_group_set").field("dataid", id);
            break;
        default:  // 8 weapon, 23 scarecrow, 77 dungeon pass and the tables read for their version
            t.field("data_id", id);
            break;
    }
}

// The record size of the binary tables whose records are read (a mission
// and a monster with empty strings, a field, the accessory enhance
// probability, value and cost, the skill upgrade), 0 for the others.
inline size_t BinaryRecordSize(int type) {
    switch (type) {
        case 2: return 37;
        case 18: return 205;
        case 19: return 132;
        case 57: return 12;
        case 58: return 44;
        case 59: return 24;
        case 25: return 152;  // skill upgrade
        default: return 0;
    }
}

// A small table of a type carrying `version`: a binary header with one
// record (a word for the forbidden words), a text table with two aliases, or
// two valid XML records.
inline std::string SmallTable(int type, int16_t version) {
    if (IsBinaryType(type)) {
        if (type == 13) return Bytes::table(version, 1).str("word13").str();  // one forbidden word
        const size_t n = BinaryRecordSize(type);
        if (n) return Bytes::table(version, 1).i16(static_cast<int16_t>(type)).zeros(n - 2).str();
        return Bytes::table(version, 1).i16(static_cast<int16_t>(type)).zeros(30).str();
    }
    XmlTable t;
    if (IsTextType(type)) {
        t.record().version(version).field("alias", "ALIAS_" + std::to_string(type)).field("eng", "text");
        t.record().field("alias", "OTHER_" + std::to_string(type)).field("eng", "more text");
    } else {
        t.record().version(version);
        ValidRecord(t, type, 0);
        t.record();
        ValidRecord(t, type, 1);
    }
    return t.text();
}

// --- the game server's answers ---

// Server versions by table type 1..81 (index 0 unused).
using TableVersions = std::array<int16_t, 82>;

// HelloRes body (170 bytes): table count, 82 version slots (slot 0 unused),
// client update number, then the two flag bytes.
inline std::string HelloResBody(const TableVersions& versions, int16_t count = 81, int16_t clientUpdateNo = 0,
                                uint8_t newAccountsClosed = 0, int8_t skipDataCheck = 0) {
    Bytes b;
    b.i16(count);
    for (int t = 0; t < 82; ++t) b.i16(t == 0 ? 0 : versions[t]);
    b.i16(clientUpdateNo).u8(newAccountsClosed).i8(skipDataCheck);
    return b.str();
}

// DownloadDataRes body: table type, data size, then the data (the stream).
inline std::string DownloadDataResBody(int16_t type, const std::string& stream) {
    return Bytes().i16(type).i32(static_cast<int32_t>(stream.size())).raw(stream).str();
}

}  // namespace fixtures
