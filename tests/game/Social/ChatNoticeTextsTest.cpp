// The chat lines composed from broadcasts and notifications, against a
// marked text table: each rule's alias, its arguments in their order, the
// item word order by display language, the lines left out, and bodies that
// are short, hold too few fields or carry counts past their records.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Social/ChatNoticeTexts.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/LogLines.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

// Lines print as their fields when a case fails.
inline void PrintTo(const ChatNoticeLine& l, std::ostream* os) {
    *os << "{" << int(l.type) << ", \"" << l.name << "\", \"" << l.text << "\"}";
}

namespace chat_notice_texts_test {

using eng::test::logged;
using eng::test::Match;
using eng::test::WorldTablesGame;
using Lines = std::vector<ChatNoticeLine>;

// Must match the number in MONSTER_NAME_4, the alias that SetUp stores in this monster's row and
// that the marked table turns into "Wolf".
constexpr int16_t kMonster = 4;
constexpr int16_t kItem = 2010;  // in the fixture's grocery table
// The marked table names these three through WEAPON_NAME_101, ARMOR_NAME_201 and
// ACCESSORY_NAME_301, so a changed id needs a changed alias there.
constexpr int16_t kWeapon = 101, kArmor = 201, kAccessory = 301;

// Each text shows its alias and every argument, so order and kind show.
const std::pair<const char*, const char*> kMarked[] = {
    {"CHATTING_SYSTEM", "SYS"},
    {"EQUIPMENT_GRADE_NORMAL", "g1"},
    {"EQUIPMENT_GRADE_RARE", "g2"},
    {"EQUIPMENT_GRADE_UNIQUE", "g3"},
    {"EQUIPMENT_GRADE_LEGEND", "g4"},
    {"", "gEmpty"},
    {"SWORD_ALIAS", "Sword"},
    {"CHAT_MESSAGE_ENHANCE_EQUIPMENT", "enh[%s|%s|%s|%s]"},
    {"CHAT_MESSAGE_ACQUIRE_EQUIPMENT", "acq[%s|%s|%s|%s]"},
    {"CHAT_MESSAGE_TRANSCEND_EQUIPMENT", "tr[%s|%s|%s|%s]"},
    {"CHAT_MESSAGE_ACQUIRE_COSTUME", "cos[%s|%s|%s]"},
    {"CHAT_MESSAGE_ACQUIRE_PET", "pet[%s|%s|%s]"},
    {"CHAT_MESSAGE_RAID_AUCTION_GIFT_BOTH", "both[%s|%s|%s]"},
    {"CHAT_MESSAGE_RAID_AUCTION_GIFT_GOLD", "gold[%s|%s]"},
    {"CHAT_MESSAGE_RAID_AUCTION_GIFT_RUBY", "ruby[%s|%s]"},
    {"MONSTER_NAME_4", "Wolf"},
    {"GROCERY_NAME_2010", "Stone"},
    {"WEAPON_NAME_101", "Blade"},
    {"ARMOR_NAME_201", "Helm"},
    {"ACCESSORY_NAME_301", "Ring"},
    {"CHATTING_MSG_MSG_KILL_MONSTER_REWARD_1", "k1[%s|%d|%lld|%d]"},
    {"CHATTING_MSG_MSG_KILL_MONSTER_REWARD_2", "k2[%s|%d|%lld|%d|%d|%s]"},
    {"CHATTING_MSG_ACQUIRE_EQUIPMENT", "eq[%s]"},
    {"CHATTING_MSG_ACQUIRE_PARTY_REWARD_1", "p1[%lld|%d]"},
    {"CHATTING_MSG_ACQUIRE_PARTY_REWARD_2", "p2[%lld|%d|%d|%s]"},
    {"CHAT_MESSAGE_GUILD_ADD_MEMBER", "in[%s]"},
    {"CHAT_MESSAGE_GUILD_DELETE_MEMBER", "out[%s]"},
    {"CHAT_MESSAGE_GUILD_SUPPORT", "sup[%s|%lld]"},
    {"TEXT_VIP_FEVER_TITLE", "vip[%s]"},
    {"TEXT_VIP_FEVER_DESC2", "desc"},
    {"CHATTING_MSG_LEVEL_UP", "lv[%d]"},
};

// Gives each test loaded game tables, the marked texts and one monster. Expected strings below can
// be read straight off kMarked: the tag before the bracket tells which alias was used, and the
// bars separate its arguments.
struct ChatNotices : ::testing::Test {
    WorldTablesGame game;
    eng::test::TextLanguage shownIn;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        for (const auto& [alias, text] : kMarked) TextManager::GetInstance()->Add({alias, text});
        // One monster row named MONSTER_NAME_4 (the fixture has none).
        fixtures::Bytes monsters = fixtures::Bytes::table(1, 1).i16(kMonster).zeros(118);
        // The row's strings follow its fixed-size part in order. The second one is the name alias,
        // as the check on nameAlias below confirms.
        monsters.str("spine").str("MONSTER_NAME_4");
        for (int s = 0; s < 4; ++s) monsters.str("");
        GameData::GetInstance()->GetCommonData()->LoadRowsFromBinary<COMMON_DATA_TYPE_MONSTER>(
            monsters.str().data(), monsters.size(), false);
        // Reading the row back proves that the hand-built bytes line up with the loader. A shifted
        // field would otherwise surface later as missing reward lines.
        const MonsterData* m = GameData::GetInstance()->GetMonsterData(kMonster);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->nameAlias, "MONSTER_NAME_4");
    }
    void language(int8_t type) { shownIn.Set(type); }
};

// Expected lines that share one type and carry the sender "SYS", which is the marked text of
// CHATTING_SYSTEM. An empty list of texts gives no lines.
Lines sys(int8_t type, const std::vector<std::string>& texts) {
    Lines out;
    for (const std::string& t : texts) out.push_back(ChatNoticeLine{type, "SYS", t});
    return out;
}

// --- broadcasts ---

struct BroadcastCase {
    int8_t type;
    const char* text;
    // Missing and empty differ: "Cy,0,0" of type 12 yields a text that is empty, while "Cy,,5"
    // yields no value because it has too few fields.
    std::optional<std::string> want;  // no value: no line
};

// For type 7, "Ann,3,SWORD_ALIAS,12" splits into four fields: the name stays as it is, grade 3
// becomes "g3", the item alias becomes "Sword" and 12 is passed on, giving "enh[Ann|g3|Sword|12]".
// For type 12 the two amounts choose the text: both above zero use "both", a single one uses
// "gold" or "ruby", and none leaves the text empty.
TEST_F(ChatNotices, BroadcastsRebuildTheirTextFromTheFieldList) {
    const BroadcastCase cases[] = {
        {7, "Ann,3,SWORD_ALIAS,12", "enh[Ann|g3|Sword|12]"},
        {8, "Ann,1,SWORD_ALIAS,0", "acq[Ann|g1|Sword|0]"},
        {14, "Ann,4,SWORD_ALIAS,5", "tr[Ann|g4|Sword|5]"},
        {7, "Ann,2,SWORD_ALIAS,7,extra", "enh[Ann|g2|Sword|7]"},
        // A grade without its alias uses the empty alias's text.
        {7, "Ann,9,SWORD_ALIAS,1", "enh[Ann|gEmpty|Sword|1]"},
        {9, "Bo,2,SWORD_ALIAS", "cos[Bo|g2|Sword]"},
        {10, "Bo,4,SWORD_ALIAS", "pet[Bo|g4|Sword]"},
        {12, "Cy,100,5", "both[Cy|100|5]"},
        {12, "Cy,100,0", "gold[Cy|100]"},
        {12, "Cy,-3,5", "ruby[Cy|5]"},
        {12, "Cy,0,0", ""},
        // Empty fields are dropped before the fields are counted.
        {12, "Cy,,250,9", "both[Cy|250|9]"},
        {7, ",,Ann,,1,SWORD_ALIAS,,2,", "enh[Ann|g1|Sword|2]"},
        // Too few fields: no line, never a read past the pieces.
        {7, "Ann,3,SWORD_ALIAS", std::nullopt},
        {8, "Ann", std::nullopt},
        {14, "", std::nullopt},
        {9, "Bo,2", std::nullopt},
        {10, ",,,", std::nullopt},
        {12, "Cy,,5", std::nullopt},
        // Text that is not a broadcast is shown as received, never as a format.
        {1, "hello %s %d %n", "hello %s %d %n"},
    };
    for (const BroadcastCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.text);
        EXPECT_EQ(ChatNoticeTexts::BroadcastText(c.type, c.text), c.want);
    }
    // Left by the case with grade 9, which still gets a line, with the empty alias's text in the
    // grade's place.
    EXPECT_TRUE(logged("ERROR,invalid grade"));
    EXPECT_TRUE(logged("ERROR,too few broadcast fields, type:7, fields:3, needed:4"));
    // "Cy,,5" counts as two fields, since the empty piece is dropped first.
    EXPECT_TRUE(logged("ERROR,too few broadcast fields, type:12, fields:2, needed:3"));
}

// A translator handed a type that belongs to another one answers with an empty string, even when
// the fields themselves are well formed.
TEST_F(ChatNotices, EachTranslatorAnswersOnlyItsOwnTypes) {
    EXPECT_EQ(ChatNoticeTexts::translateNotificationMessage2(7, "Ann,3,SWORD_ALIAS,12"), std::string());
    EXPECT_EQ(ChatNoticeTexts::translateNotificationMessage(12, "Cy,1,1"), std::string());
    EXPECT_EQ(ChatNoticeTexts::translateNotificationMessage3(7, "Ann,3,SWORD_ALIAS,12"), std::string());
    for (int8_t t : {7, 8, 9, 10, 12, 14}) EXPECT_TRUE(ChatNoticeTexts::IsBroadcast(t)) << int(t);
    for (int8_t t : {0, 1, 2, 3, 4, 5, 6, 11, 13, 15, 16}) EXPECT_FALSE(ChatNoticeTexts::IsBroadcast(t)) << int(t);
}

// --- reward notifications ---

struct Region {
    // The defaults describe a plain reward without item or equipment, which reads
    // "k1[Wolf|25|1500|7]". Each case changes only the fields it is about.
    int16_t monster = kMonster;
    int64_t gold = 1500;
    int32_t amount = 7;
    int16_t item = 0;
    int32_t count = 0;
    int16_t weapon = 0, armor = 0, accessory = 0;
    float rate = 0.25f;
};

// Writes the fields in body order: 2+2+1+8+4+2+4+2+2+2+4 = 33 bytes, the exact size
// RegionRewardLines accepts. The leading 11 and the zero byte after the monster do not show in any
// expected line.
PacketBuilder regionBody(const Region& r) {
    PacketBuilder b(GameMessage::RegionRewardNotify);
    b.i16(11).i16(r.monster).i8(0).i64(r.gold).i32(r.amount).i16(r.item).i32(r.count).i16(r.weapon).i16(r.armor)
        .i16(r.accessory).f32(r.rate);
    return b;
}

Lines region(const Region& r) { return ChatNoticeTexts::RegionRewardLines(regionBody(r).packet()); }

// The longer text needs both an item and a count; if either is zero the short one is used. At most
// one equipment line follows, for the first id above zero in the order weapon, armor, accessory,
// so a weapon of -1 is passed over. An unknown weapon ends the search: the armor set beside it is
// not named instead.
TEST_F(ChatNotices, RegionRewardMakesItsRewardAndEquipmentLines) {
    struct Case {
        const char* what;
        Region r;
        Lines want;
    };
    auto withItem = [](int16_t item, int32_t count) {
        Region r;
        r.item = item;
        r.count = count;
        return r;
    };
    auto equip = [](int16_t w, int16_t a, int16_t c) {
        Region r;
        r.weapon = w;
        r.armor = a;
        r.accessory = c;
        return r;
    };
    // The rate is shown as a percentage, so 1.5 reads 150. These values are exact in binary, which
    // keeps rounding out of the expected numbers.
    Region rates[3];
    rates[0].rate = 0.5f;
    rates[1].rate = 1.5f;
    rates[2].rate = -0.25f;
    const Case cases[] = {
        {"no item", Region{}, sys(5, {"k1[Wolf|25|1500|7]"})},
        {"item, count 0", withItem(kItem, 0), sys(5, {"k1[Wolf|25|1500|7]"})},
        {"count, item 0", withItem(0, 3), sys(5, {"k1[Wolf|25|1500|7]"})},
        {"item and count", withItem(kItem, 3), sys(5, {"k2[Wolf|25|1500|7|3|Stone]"})},
        {"unknown item: no line at all", [&] { Region r = withItem(999, 2); r.weapon = kWeapon; return r; }(), {}},
        {"weapon first", equip(kWeapon, kArmor, kAccessory), sys(5, {"k1[Wolf|25|1500|7]", "eq[Blade]"})},
        {"armor", equip(0, kArmor, kAccessory), sys(5, {"k1[Wolf|25|1500|7]", "eq[Helm]"})},
        {"accessory", equip(-1, 0, kAccessory), sys(5, {"k1[Wolf|25|1500|7]", "eq[Ring]"})},
        {"unknown weapon: no second line", equip(999, kArmor, 0), sys(5, {"k1[Wolf|25|1500|7]"})},
        {"rate 0.5", rates[0], sys(5, {"k1[Wolf|50|1500|7]"})},
        {"rate 1.5", rates[1], sys(5, {"k1[Wolf|150|1500|7]"})},
        {"rate cut toward zero", rates[2], sys(5, {"k1[Wolf|-25|1500|7]"})},
        {"unknown monster", [] { Region r; r.monster = 77; return r; }(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(region(c.r), c.want);
    }
    // Comes from the case that also sets a valid weapon: an unknown item drops the equipment line
    // together with the reward line.
    EXPECT_TRUE(logged("ERROR,invalid grocery data, dataId:999"));
    EXPECT_TRUE(logged("ERROR,invalid weapon data, dataId:999"));
    EXPECT_TRUE(logged("ERROR,invalid monster id, monsterId:77"));
}

// Converting a float to an integer type that cannot hold it is undefined in C++. Both 1e30 and NaN
// must therefore show as 0, while the rest of the line is still made.
TEST_F(ChatNotices, ARateWithoutAWholeNumberShowsZero) {
    Region r;
    r.rate = 1e30f;
    EXPECT_EQ(region(r), sys(5, {"k1[Wolf|0|1500|7]"}));
    r.rate = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(region(r), sys(5, {"k1[Wolf|0|1500|7]"}));
}

TEST_F(ChatNotices, ItemWordOrderFollowsTheDisplayLanguage) {
    PacketBuilder party(GameMessage::PartyRewardNotify);
    // The amount is past 32 bits, so it comes out right only if it is read and printed as a 64-bit
    // value.
    party.i64(9000000000LL).i32(12).i16(kItem).i32(4);
    Region r;
    r.item = kItem;
    r.count = 4;
    // English goes first because the marked table has the count before the item. The loop below
    // replaces those two texts, after which the English order would no longer fit them.
    language(TEXT_LANGUAGE_ENGLISH);
    EXPECT_EQ(ChatNoticeTexts::PartyRewardLines(party.packet()), sys(5, {"p2[9000000000|12|4|Stone]"}));
    EXPECT_EQ(region(r), sys(5, {"k2[Wolf|25|1500|7|4|Stone]"}));
    for (int8_t lang : {TEXT_LANGUAGE_KOREAN, TEXT_LANGUAGE_JAPANESE}) {
        language(lang);
        // These languages' texts name the item before its count.
        TextManager::GetInstance()->Add({"CHATTING_MSG_MSG_KILL_MONSTER_REWARD_2", "k2[%s|%d|%lld|%d|%s|%d]"});
        // The format has to change along with the argument order: a %s that is handed the integer
        // count would treat it as a pointer.
        TextManager::GetInstance()->Add({"CHATTING_MSG_ACQUIRE_PARTY_REWARD_2", "p2[%lld|%d|%s|%d]"});
        EXPECT_EQ(ChatNoticeTexts::PartyRewardLines(party.packet()), sys(5, {"p2[9000000000|12|Stone|4]"}));
        EXPECT_EQ(region(r), sys(5, {"k2[Wolf|25|1500|7|Stone|4]"}));
    }
}

// An item id with count 0 counts as no item, so the short text is used, and a negative amount is
// printed as it stands. An id missing from the grocery table drops the whole line, not just the
// item.
TEST_F(ChatNotices, PartyRewardWithoutItemOrWithUnknownItem) {
    PacketBuilder plain(GameMessage::PartyRewardNotify);
    plain.i64(-5).i32(3).i16(kItem).i32(0);
    EXPECT_EQ(ChatNoticeTexts::PartyRewardLines(plain.packet()), sys(5, {"p1[-5|3]"}));
    PacketBuilder unknown(GameMessage::PartyRewardNotify);
    unknown.i64(1).i32(1).i16(555).i32(2);
    EXPECT_TRUE(ChatNoticeTexts::PartyRewardLines(unknown.packet()).empty());
    EXPECT_TRUE(logged("ERROR,invalid grocery data, dataId:555"));
}

// Each body must have exactly its message's size. Party is 16 bytes instead of 18, region 34
// instead of 33, premium 8 instead of 30 and level-up 2 instead of 4.
TEST_F(ChatNotices, ShortOrLongBodiesMakeNoLine) {
    PacketBuilder party(GameMessage::PartyRewardNotify);
    party.i64(1).i32(1).i16(0).i16(0);  // 16 bytes
    EXPECT_TRUE(ChatNoticeTexts::PartyRewardLines(party.packet()).empty());
    PacketBuilder longRegion = regionBody(Region{});
    // One byte too many is refused as well, although every field could be read.
    longRegion.i8(0);
    EXPECT_TRUE(ChatNoticeTexts::RegionRewardLines(longRegion.packet()).empty());
    PacketBuilder premium(GameMessage::PremiumBuffNotify);
    premium.i32(100).i8(3).bytes("Ann", 3);
    EXPECT_TRUE(ChatNoticeTexts::PremiumBuffLines(premium.packet()).empty());
    PacketBuilder level(ArenaMessage::LevelUpNotify);
    level.i16(5);
    // The id matches and the flag is true, so the size alone can be what stops the line.
    EXPECT_TRUE(ChatNoticeTexts::LevelUpLines(level.packet(), 5, true).empty());
    EXPECT_TRUE(logged("ERROR,invalid notice size, type:319, bodySize:16, expected:18"));
    EXPECT_TRUE(logged("ERROR,invalid notice size, type:284, bodySize:34, expected:33"));
}

// --- guild, VIP fever and level-up ---

PacketBuilder members(int8_t kind, int16_t count, const std::vector<std::string>& names) {
    // Three bytes of header, then 84 bytes per member: 58 zeros and a 26-byte name field. The
    // count is passed apart from the names so that a test can claim more members than it writes.
    PacketBuilder b(GameMessage::GuildMemberListNotify);
    b.i8(kind).i16(count);
    for (const std::string& n : names) {
        std::string field = n;
        // Pads the name with zero bytes to the full field. A name of exactly 26 leaves no zero
        // byte at the end.
        field.resize(26, '\0');
        b.zeros(58).bytes(field.data(), 26);
    }
    return b;
}

// Kind 2 gives the joining text and kind 3 the leaving text; the other kinds tried give no lines.
// These lines have type 13 and an empty sender name, unlike the "SYS" lines above.
TEST_F(ChatNotices, GuildMemberChangesMakeOneLinePerMember) {
    const Lines three = {{13, "", "in[Ann]"}, {13, "", "in[Bo]"}, {13, "", "in[Cy]"}};
    EXPECT_EQ(ChatNoticeTexts::GuildMemberLines(members(2, 3, {"Ann", "Bo", "Cy"}).packet()), three);
    EXPECT_EQ(ChatNoticeTexts::GuildMemberLines(members(3, 1, {"Bo"}).packet()), (Lines{{13, "", "out[Bo]"}}));
    for (int8_t kind : {1, 4, 0})
        EXPECT_TRUE(ChatNoticeTexts::GuildMemberLines(members(kind, 1, {"Bo"}).packet()).empty()) << int(kind);
    // A name filling its whole field stays within it.
    const std::string full(26, 'n');
    EXPECT_EQ(ChatNoticeTexts::GuildMemberLines(members(2, 1, {full}).packet()),
              (Lines{{13, "", "in[" + full + "]"}}));
    // A count past its records reads only the records there are.
    EXPECT_EQ(ChatNoticeTexts::GuildMemberLines(members(2, 5, {"Ann"}).packet()), (Lines{{13, "", "in[Ann]"}}));
    // The body claims five members and holds one, so Ann's line is still made and the mismatch is
    // logged.
    EXPECT_TRUE(logged("ERROR,count past its records, type:332, count:5, records:1"));
}

TEST_F(ChatNotices, GuildSupportLinesNameEachLedgerRow) {
    // Rows are 46 bytes: the amount spent, a second 64-bit value, a 32-bit value, the name's
    // length and a 25-byte name field. An override of 0 means the name's true length is written;
    // another value replaces it to test a length that does not fit.
    auto book = [](int8_t kind, const std::vector<std::pair<std::string, int64_t>>& rows, int8_t lengthOverride = 0) {
        PacketBuilder b(GameMessage::GuildAccountBookNotify);
        b.i8(kind).i16(int16_t(rows.size()));
        for (const auto& [name, spent] : rows) {
            std::string field = name;
            field.resize(25, '\0');
            b.i64(spent).i64(0).i32(0).i8(lengthOverride ? lengthOverride : int8_t(name.size())).bytes(field.data(), 25);
        }
        return b;
    };
    EXPECT_EQ(ChatNoticeTexts::GuildAccountBookLines(book(2, {{"Ann", 5000000000LL}, {"Bo", 3}}).packet()),
              (Lines{{13, "", "sup[Ann|5000000000]"}, {13, "", "sup[Bo|3]"}}));
    // The row is the same in form as the ones above, so the kind alone is what leaves it out.
    EXPECT_TRUE(ChatNoticeTexts::GuildAccountBookLines(book(1, {{"Ann", 5}}).packet()).empty());
    // A length past the field reads the field only.
    const std::string full(25, 'x');
    // The length byte says 100 for a field of 25, and the name must stop at 25.
    EXPECT_EQ(ChatNoticeTexts::GuildAccountBookLines(book(2, {{full, 1}}, 100).packet()),
              (Lines{{13, "", "sup[" + full + "|1]"}}));
}

TEST_F(ChatNotices, VipFeverNamesItsStarter) {
    // The body is 4+1+25 = 30 bytes whatever the name, so the length byte can disagree with the
    // field while the size check still passes.
    auto premium = [](int8_t length, const std::string& name) {
        std::string field = name;
        field.resize(25, '\0');
        PacketBuilder b(GameMessage::PremiumBuffNotify);
        b.i32(1700000000).i8(length).bytes(field.data(), 25);
        return b;
    };
    // The text joins two table entries with a space: the title with the name put in, then the
    // description.
    EXPECT_EQ(ChatNoticeTexts::PremiumBuffLines(premium(3, "Ann").packet()), (Lines{{16, "SYS", "vip[Ann] desc"}}));
    // A length of zero or below means no starter, even though the field still holds "Ann".
    EXPECT_TRUE(ChatNoticeTexts::PremiumBuffLines(premium(0, "Ann").packet()).empty());
    EXPECT_TRUE(ChatNoticeTexts::PremiumBuffLines(premium(-2, "Ann").packet()).empty());
    // A name with no zero byte in its field stays within the field.
    const std::string full(25, 'z');
    EXPECT_EQ(ChatNoticeTexts::PremiumBuffLines(premium(100, full).packet()),
              (Lines{{16, "SYS", "vip[" + full + "] desc"}}));
    // The starter's name is not a format.
    EXPECT_EQ(ChatNoticeTexts::PremiumBuffLines(premium(4, "%s%n").packet()), (Lines{{16, "SYS", "vip[%s%n] desc"}}));
}

// A line needs both conditions: the creature id in the body must equal the second argument, and
// the flag must be true. The last two checks break one of them at a time.
TEST_F(ChatNotices, LevelUpOnlyForThePlayersOwnCreature) {
    PacketBuilder b(ArenaMessage::LevelUpNotify);
    // Creature id 42 first, then the new level 31, which is the only number shown in the text.
    b.i16(42).i16(31);
    EXPECT_EQ(ChatNoticeTexts::LevelUpLines(b.packet(), 42, true), sys(4, {"lv[31]"}));
    EXPECT_TRUE(ChatNoticeTexts::LevelUpLines(b.packet(), 43, true).empty());
    EXPECT_TRUE(ChatNoticeTexts::LevelUpLines(b.packet(), 42, false).empty());
}

}  // namespace chat_notice_texts_test
