// The notices: the built-in four, server notices pushed in front up to ten,
// other languages dropped, the five scrolling-notice slots, and the rows
// that refuse a body before the world reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Social/Notice.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldTablesGame;

// Builds notice and scrolling-notice bodies from short specs and checks what becomes of them at
// two levels. The Notices tests hand the packets straight to the world and read back the lists its
// Notice object keeps. The built-in notices are also checked on Notice objects created per
// language, after their texts have been replaced. The last test sends raw bodies through the
// connection's rows, where the size has to match the count before anything is handed on.
struct NoticeSpec {
    int16_t id;
    int8_t language;
    std::string title;
};

// After the two-byte count each notice takes 2 + 1 + 1 + 97 + 2 + 983 = 1086 bytes, whatever the
// length of its texts, because text() fills a field of fixed width. The byte before the title and
// the 4 before the body are the lengths of those texts.
PacketBuilder noticeNotify(const std::vector<NoticeSpec>& notices) {
    PacketBuilder b(GameMessage::NoticeNotify);
    b.i16(int16_t(notices.size()));
    for (const NoticeSpec& n : notices)
        b.i16(n.id).i8(n.language).i8(int8_t(n.title.size())).text(n.title, 97).i16(4).text("body", 983);
    return b;
}

// Each entry takes 2 + 1 + 2 + 301 = 306 bytes after the count. Unlike the ordinary notice it has
// one text field and no length written from the spec.
PacketBuilder flowNotify(const std::vector<NoticeSpec>& notices) {
    PacketBuilder b(GameMessage::FlowNoticeNotify);
    b.i16(int16_t(notices.size()));
    for (const NoticeSpec& n : notices) b.i16(n.id).i8(n.language).zeros(2).text(n.title, 301);
    return b;
}

struct Notices : ::testing::Test {
    WorldTablesGame game;
    Notice* notice = nullptr;
    int8_t lang = 0;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        notice = game.world()->GetNotice();
        ASSERT_NE(notice, nullptr);
        // The tests use this value for notices that must be kept and lang + 1 for notices that
        // must be dropped, so they hold in whichever language the run starts.
        lang = int8_t(TextManager::GetInstance()->GetLanguageType());
    }
    // Skips the rows and their size check, so the bodies given here must already be well formed.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // Index 0 is the front of the list, so the expected vectors read from the newest server notice
    // back to the built-in ones.
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (int i = 0; i < notice->GetNoticeCount(); ++i) out.emplace_back(notice->GetNoticeInfo(i)->title());
        return out;
    }
    static std::string builtIn(int n) {
        return TextManager::GetInstance()->GetTextData("NOTICE_TITLE_0" + std::to_string(n));
    }
};

TEST_F(Notices, TheStartHoldsTheFourBuiltInNoticesInOrder) {
    EXPECT_EQ(titles(), (std::vector<std::string>{builtIn(1), builtIn(2), builtIn(3), builtIn(4)}));
    // Four notices take the indexes 0 to 3. One past the end and a negative index both give null
    // instead of an entry.
    EXPECT_EQ(notice->GetNoticeInfo(4), nullptr);
    EXPECT_EQ(notice->GetNoticeInfo(-1), nullptr);
    const auto* first = notice->GetNoticeInfo(0);
    EXPECT_EQ(first->noticeId(), 0);
    // The record starts with the two-byte id and the language byte, so offset 3 is the title
    // length, as in the body noticeNotify() builds.
    EXPECT_EQ(size_t(first->data()[3]), first->title().size()) << "the title length is written";
}

TEST_F(Notices, ServerNoticesGoInFrontAndOtherLanguagesAreDropped) {
    // Entries are pushed to the front one by one in body order, so A followed by B ends up as B,
    // A. The entry between them is dropped for its language and leaves no gap.
    send(noticeNotify({{1, lang, "A"}, {2, int8_t(lang + 1), "other"}, {3, lang, "B"}}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"B", "A", builtIn(1), builtIn(2), builtIn(3), builtIn(4)}));
    send(noticeNotify({{3, lang, "B"}}));
    // Six notices stood before, and id 3 is among them; the repeat is not matched by id and makes
    // seven.
    EXPECT_EQ(notice->GetNoticeCount(), 7) << "a notice sent twice stands twice";
}

TEST_F(Notices, AfterSevenServerNoticesTheFourthBuiltInHasFallenOff) {
    std::vector<NoticeSpec> seven;
    for (int16_t i = 1; i <= 7; ++i) seven.push_back({i, lang, "S" + std::to_string(i)});
    // Seven and the four built-in ones would make eleven. The list holds ten, so the one at the
    // back, built-in 4, goes.
    send(noticeNotify(seven));
    EXPECT_EQ(titles(), (std::vector<std::string>{"S7", "S6", "S5", "S4", "S3", "S2", "S1", builtIn(1), builtIn(2),
                                                  builtIn(3)}));
    send(noticeNotify({{8, lang, "S8"}}));
    EXPECT_EQ(notice->GetNoticeCount(), 10);
    EXPECT_EQ(titles().front(), "S8");
    // The eighth push moves everything back once more: built-in 3 falls off and built-in 2 becomes
    // the last.
    EXPECT_EQ(titles().back(), builtIn(2));
}

TEST_F(Notices, ASixthFlowNoticeIsDroppedAndOnesWithoutIdTakeNoSlot) {
    const char* skipped = "ERROR,flow notice without id skipped";
    // The log may already hold this line from earlier, so the checks compare against this count
    // and not against zero.
    const size_t before = eng::test::logCount(skipped);
    // Only the one without an id is logged; the other language goes silently.
    send(flowNotify({{0, lang, "no id"}, {1, int8_t(lang + 1), "other"}, {0, int8_t(lang + 1), "neither"}}));
    EXPECT_EQ(notice->GetFlowNoticeCount(), 0);
    // Two entries have id 0 but only one line is logged: the language is checked first, and the
    // entry failing on both counts goes without a word.
    EXPECT_EQ(eng::test::logCount(skipped), before + 1);
    send(flowNotify({{1, lang, "f1"}, {2, lang, "f2"}, {3, lang, "f3"}}));
    send(flowNotify({{4, lang, "f4"}, {5, lang, "f5"}, {6, lang, "f6"}}));
    EXPECT_EQ(notice->GetFlowNoticeCount(), Notice::kFlowSlots);
    // Three slots are filled by the first packet and two by the second. Entries are added at the
    // back here, so f5 sits at index 4 and f6 finds no slot.
    EXPECT_EQ(notice->GetFlowNoticeInfo(4)->body(), "f5");
    EXPECT_EQ(notice->GetFlowNoticeInfo(5), nullptr);
    EXPECT_EQ(eng::test::logCount(skipped), before + 1) << "the sixth is dropped silently";
}

// The built-in notice 4 is filled with the two ages by language; a
// translation with the wrong placeholders still shows and a long title is
// cut to its field without splitting a character.
TEST(BuiltInNotices, TheAgesFollowTheLanguageAndLongTextsAreCut) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    TextManager* texts = TextManager::GetInstance();
    // The replaced texts have to be in place before n.Init() below, which fills the built-in
    // notices from them.
    texts->Add({"NOTICE_DESC_04", "ages %d and %d"});
    // 95 single bytes and two characters of two bytes make 99. A plain cut at 96 would keep half
    // of the first accented character, so the title has to end after the 95 x.
    std::string longTitle(95, 'x');
    longTitle += "\xC3\xA9\xC3\xA9";  // two two-byte characters across the 96-byte limit
    texts->Add({"NOTICE_TITLE_01", longTitle});
    // The placeholders do not fit two numbers. In a printf format %n writes through a pointer
    // argument, so using this text as one would touch memory nobody passed.
    texts->Add({"NOTICE_DESC_02", "%s %n %d"});
    struct Case {
        int8_t language;
        const char* body;
    } cases[] = {
        {TEXT_LANGUAGE_KOREAN, "ages 8 and 9"},
        {TEXT_LANGUAGE_JAPANESE, "ages 8 and 9"},
        {TEXT_LANGUAGE_ENGLISH, "ages 7 and 8"},
        {TEXT_LANGUAGE_THAI, "ages 7 and 8"},
    };
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        textLanguage.Set(c.language);
        // A new object for each language, because the two ages are chosen while Init fills the
        // notices; one made earlier would still show the previous pair.
        Notice n;
        ASSERT_TRUE(n.Init());
        ASSERT_EQ(n.GetNoticeCount(), Notice::kBuiltInNotices);
        EXPECT_EQ(n.GetNoticeInfo(3)->body(), c.body);
        EXPECT_EQ(n.GetNoticeInfo(0)->title(), std::string(95, 'x')) << "cut before the split character";
        EXPECT_EQ(n.GetNoticeInfo(1)->body().substr(0, 5), "%s %n") << "shown, never used as a format";
    }
}

TEST(NoticeRows, BodiesThatDoNotMatchTheirCountAreRefused) {
    using namespace rowkit;
    // The all-zero bodies are one byte short of a single entry with its count: 1087 against 1088,
    // and 307 against 308. The other two carry a count that does not agree with their bytes.
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        const char* line;
    } cases[] = {
        {GameMessage::NoticeNotify, std::vector<uint8_t>(1087, 0), "ERROR,invalid"},
        {GameMessage::NoticeNotify,
         [] {
             auto b = bytesOf(noticeNotify({{1, 0, "a"}}));
             // The low byte of the count: three notices are promised and one is carried. The row
             // expects 3 * 1086 = 3258 and finds 1086, both sizes taken without the two count
             // bytes.
             b[0] = 3;
             return b;
         }(),
         "ERROR,invalid body size, noticeCount:3, expectedBodySize:3258, bodySize:1086"},
        {GameMessage::FlowNoticeNotify, std::vector<uint8_t>(307, 0), "ERROR,invalid"},
        {GameMessage::FlowNoticeNotify,
         [] {
             auto b = bytesOf(flowNotify({{1, 0, "a"}, {2, 0, "b"}}));
             // One byte too many is refused as well, 613 against 2 * 306 = 612, so the size has to
             // match exactly and not merely suffice.
             b.push_back(0);
             return b;
         }(),
         "ERROR,invalid body size, noticeCount:2, expectedBodySize:612, bodySize:613"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        rowkit::expectHandedOnToNobody(c.id, c.body, c.line);
    }
    // The counterpart to the refusals: with one matching entry both messages get past the size
    // check and are handed on.
    for (uint16_t id : {uint16_t(GameMessage::NoticeNotify), uint16_t(GameMessage::FlowNoticeNotify)}) {
        Offline o(Conn::Game);
        o.deliver(id, id == GameMessage::NoticeNotify ? bytesOf(noticeNotify({{1, 0, "a"}}))
                                                      : bytesOf(flowNotify({{1, 0, "a"}})));
        EXPECT_EQ(o.rx.handOns().size(), 2u) << id;
    }
}

}  // namespace
