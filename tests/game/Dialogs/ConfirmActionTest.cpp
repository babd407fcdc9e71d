// The action confirmation on the logged-in player's world: every kind opened
// with its values and a caption in each language group, then its title,
// message and layout; confirmed, then the request's bytes at the peer (or the
// gauge started and the request after it) and the answer that closes it; the
// kinds that stay open, the cloud save, the graphics switch and a kind
// outside the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "tests/game/Dialogs/DialogTexts.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/TextLanguage.h"

namespace {

using eng::test::PanelTest;
using Requests = std::vector<std::string>;
using dialog_fixtures::frameButton;
using dialog_fixtures::frameLabel;

// Drives the confirmation dialog from one table of cases. A row gives a kind with its three
// values, the texts and layout expected per language group, the request a confirm sends and what
// happens to the dialog afterwards. The layout test walks the rows in four languages and the
// confirm test walks them in English against a scripted peer. The fixture opens and closes one
// dialog to get a running game, and each test leaves the slot closed before its next case, since
// the panel and the waiting overlay are shared state.
constexpr float kW = 469, kH = 279;              // the frame's window
constexpr float kInnerW = 450, kInnerH = 194;    // its inner window
const char* const kCaption = "Step +4";

// "<id> <body in hex>" of a request of little-endian fields (value, bytes).
std::string req(int id, std::initializer_list<std::pair<int64_t, int>> fields = {}) {
    // Writes each field low byte first, two hex digits per byte. 7001 is 0x1b59, so with 8 bytes
    // it becomes 591b000000000000. A request without fields is its id and the space alone.
    static const char* digits = "0123456789abcdef";
    std::string out = std::to_string(id) + " ";
    for (const auto& [v, n] : fields)
        for (int i = 0; i < n; ++i) {
            // The value is made unsigned before the shift, so a negative one gives its two's
            // complement bytes.
            const unsigned byte = unsigned(uint64_t(v) >> (8 * i)) & 0xff;
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    return out;
}

// Font sizes and heights (fractions of the window) of the title and message.
struct Look {
    float titleSize, messageSize, titleY, messageY;
};
// The usual looks: kEn for English and kPlain for the other three groups. Rows that differ replace
// them through looks().
constexpr Look kEn{20, 20, 0.78f, 0.6f}, kPlain{30, 25, 0.78f, 0.6f};

// The message box: none, of the window or of the inner window.
struct Box {
    // The default of zero by zero means that no box is expected.
    float fw = 0, fh = 0;
    bool inner = false;
    // Fractions become points here. kEnBox is 0.95 x 469 by 0.5 x 279, or 445.55 by 139.5, while
    // 0.95 by 0.4 of the inner window is 427.5 by 77.6.
    eng::Size size() const {
        return inner ? eng::Size(fw * kInnerW, fh * kInnerH) : eng::Size(fw * kW, fh * kH);
    }
};
const Box kEnBox{0.95f, 0.5f};

// What a confirm does to the dialog: the peer's answer closes it, nothing closes it, it gives way
// at once to a gauge that sends the request when full, or the game is asked to restart.
enum class After { Answer, Stays, Gauge, Restart };

struct KindCase {
    int8_t kind;
    // Their meaning depends on the kind. In kind 1 a is the price in the message and b the 8-byte
    // id in the request; in kind 5 a goes out as a single byte.
    int64_t a, b, c;
    std::string title;
    std::string message;       // in the long-text languages
    std::string otherMessage;  // in the others; "" the same
    // English, Japanese, Chinese, Korean.
    Look looks[4];
    // Indexed like looks, by the position of the language in kGroups.
    Box boxes[4];
    std::string request;  // "" none
    After after;
};

// The order is shared with the looks and boxes of a case, and English has to stay first because
// the layout test takes index 0 for the long message.
const int8_t kGroups[4] = {TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_CHINESE, TEXT_LANGUAGE_KOREAN};

// Fills in the common layout, where English alone has a message box. The helpers below take a case
// by value and return the changed copy, so a row can nest them.
KindCase plain(int8_t kind, int64_t a, int64_t b, int64_t c, std::string title, std::string message,
               std::string request, After after = After::Answer) {
    return KindCase{kind, a, b, c, std::move(title), std::move(message), "", {kEn, kPlain, kPlain, kPlain},
                    {kEnBox, {}, {}, {}}, std::move(request), after};
}
KindCase looks(KindCase k, Look en, Look ja, Look zh, Look ko) {
    k.looks[0] = en;
    k.looks[1] = ja;
    k.looks[2] = zh;
    k.looks[3] = ko;
    return k;
}
// Replaces the box in all four groups, including the English one that plain() set.
KindCase boxed(KindCase k, Box box) {
    for (Box& b : k.boxes) b = box;
    return k;
}
// Sets the message of the non-English groups where the word order differs, as in "3 of Powder"
// against "Powder: 3".
KindCase others(KindCase k, std::string message) {
    k.otherMessage = std::move(message);
    return k;
}

const std::vector<KindCase>& kindCases() {
    // Kinds with several rows cover their branches. Kind 3 prints -5 as it is and says "free" for
    // 0. Kind 12 asks for gold, or for b in rubies when a is 0. Kind 6 picks its message by a and
    // sends its request even without one. Kinds 9 and 10 share request 521, with b as the second
    // id in one and b and c as the last two fields in the other. In kind 32 the value of a picks
    // request 204, request 277 or none.
    static const std::vector<KindCase> cases = {
        plain(1, 300, 7001, 0, "", "Change the options for 300 rubies?", req(274, {{7001, 8}})),
        looks(plain(2, 40, 7002, 0, "", "Change the ring for 40 scrolls?", req(274, {{7002, 8}})),
              {20, 22, 0.78f, 0.6f}, {30, 22, 0.78f, 0.6f}, kPlain, kPlain),
        plain(3, -5, 0, 0, "", "Refresh the store for -5 gold?", req(50)),
        plain(3, 0, 0, 0, "", "Refresh the store for free?", req(50)),
        plain(4, 20, 0, 0, "", "New goods for 20 rubies?", req(313, {{1, 1}})),
        plain(4, 0, 0, 0, "", "New goods for free?", req(313, {{1, 1}})),
        plain(5, 3, 0, 0, "", "Buy this good?", req(316, {{1, 1}, {3, 1}})),
        plain(6, 4, 120, 2, kCaption, "Craft the piece?", req(186, {{4, 1}, {120, 2}, {2, 4}}), After::Gauge),
        plain(6, 6, 121, 1, kCaption, "Craft the skin?", req(186, {{6, 1}, {121, 2}, {1, 4}}), After::Gauge),
        plain(6, 9, 122, 1, kCaption, "", req(186, {{9, 1}, {122, 2}, {1, 4}}), After::Gauge),
        looks(plain(7, 11, 1, 500, "Paladin", "Train for 500 gold?", req(289, {{11, 1}, {0, 2}})),
              {20, 20, 0.78f, 0.51f}, {30, 25, 0.78f, 0.51f}, {30, 25, 0.78f, 0.51f}, {30, 25, 0.78f, 0.51f}),
        looks(plain(7, 11, 7, 20, "Paladin", "Train for 20 rubies?", req(289, {{11, 1}, {0, 2}})),
              {20, 20, 0.78f, 0.51f}, {30, 25, 0.78f, 0.51f}, {30, 25, 0.78f, 0.51f}, {30, 25, 0.78f, 0.51f}),
        looks(plain(7, 11, 3, 9, "Paladin", "", req(289, {{11, 1}, {0, 2}})), {20, 20, 0.78f, 0.51f},
              {30, 25, 0.78f, 0.51f}, {30, 25, 0.78f, 0.51f}, {30, 25, 0.78f, 0.51f}),
        plain(7, 2101, 1, 0, kCaption, "Raise the skill?", req(289, {{0, 1}, {2101, 2}})),
        looks(plain(8, 9001, 5, 0, kCaption, "Enhance the piece?", req(62, {{9001, 8}, {5, 1}, {0, 1}}), After::Gauge),
              {22, 20, 0.78f, 0.6f}, kPlain, kPlain, kPlain),
        looks(plain(9, 9001, 9002, 0, kCaption, "Transcend with the piece?",
                    req(521, {{9001, 8}, {9002, 8}, {0, 2}, {0, 4}}), After::Gauge),
              {22, 20, 0.78f, 0.6f}, kPlain, kPlain, kPlain),
        looks(plain(10, 9001, 3010, 4, kCaption, "Transcend with items?", req(521, {{9001, 8}, {0, 8}, {3010, 2}, {4, 4}}),
                    After::Gauge),
              {22, 20, 0.78f, 0.6f}, kPlain, kPlain, kPlain),
        looks(plain(11, 9001, 9003, 0, kCaption, "Compose the pieces?", req(558, {{9001, 8}, {9003, 8}}), After::Gauge),
              {22, 20, 0.78f, 0.6f}, kPlain, kPlain, kPlain),
        looks(plain(12, 700, 30, 0, kCaption, "Upgrade for 700 gold?", req(215)), {20, 20, 0.78f, 0.5f},
              {30, 25, 0.78f, 0.5f}, {30, 25, 0.78f, 0.5f}, {30, 25, 0.78f, 0.5f}),
        looks(plain(12, 0, 30, 0, kCaption, "Upgrade for 30 rubies?", req(215)), {20, 20, 0.78f, 0.5f},
              {30, 25, 0.78f, 0.5f}, {30, 25, 0.78f, 0.5f}, {30, 25, 0.78f, 0.5f}),
        plain(13, 120, 7, 12, kCaption, "Buy for 120 rubies?", req(138, {{7, 1}, {12, 2}, {0, 4}})),
        looks(plain(14, 5000, 1, 4, kCaption, "Buy for 5000 gold?", req(138, {{1, 1}, {4, 2}, {0, 4}})),
              {30, 22, 0.78f, 0.6f}, {30, 22, 0.78f, 0.6f}, kPlain, kPlain),
        boxed(looks(others(plain(15, 5, dialog_fixtures::kGuildShopType, dialog_fixtures::kGuildGood, kCaption,
                                 "5 of Soul stone", req(138, {{11, 1}, {3, 2}, {0, 4}})),
                           "Soul stone: 5"),
                    {25, 20, 0.78f, 0.6f}, {25, 20, 0.78f, 0.6f}, kPlain, kPlain),
              Box{0.95f, 0.4f, true}),
        boxed(plain(15, 5, dialog_fixtures::kGuildShopType, 99, kCaption, "", req(138, {{11, 1}, {99, 2}, {0, 4}})),
              Box{0.95f, 0.4f, true}),
        plain(16, 900, 2, 1, kCaption, "Buy for 900 rubies?", req(56, {{2, 1}, {1, 1}})),
        others(plain(17, 3, 2, 0, kCaption, "3 of Powder", req(56, {{2, 1}, {0, 1}})), "Powder: 3"),
        boxed(looks(plain(18, 0, 0, 0, "Save", "Save your account to the cloud?", "", After::Stays),
                    {25, 18, 0.86f, 0.5f}, {25, 18, 0.86f, 0.43f}, {25, 19, 0.86f, 0.41f}, {28, 22, 0.86f, 0.43f}),
              Box{0.94f, 0.4f}),
        boxed(looks(plain(19, 0, 0, 0, "Load", "Load your account from the cloud?", "", After::Stays),
                    {25, 18, 0.84f, 0.5f}, {25, 18, 0.84f, 0.37f}, {25, 19, 0.84f, 0.37f}, {28, 23, 0.82f, 0.37f}),
              Box{0.94f, 0.4f}),
        plain(20, 880022, 0, 0, "", "Banish the member?", req(358, {{880022, 8}})),
        plain(21, 0, 0, 0, "", "Leave the guild?", req(352)),
        plain(22, 0, 0, 0, "", "Disband the guild?", req(355)),
        plain(23, 4400, 1, 0, "", "Join the guild?", req(333, {{4400, 8}, {1, 1}})),
        plain(24, 4400, 0, 0, "", "Apply to the guild?", req(333, {{4400, 8}, {0, 1}})),
        plain(25, 880022, 2, 0, "", "Hand over the lead?", req(365, {{880022, 8}, {2, 1}})),
        plain(26, 300, 505, 0, kCaption, "Buy for 300 rubies?", req(251, {{505, 2}})),
        plain(27, 71, 40, 0, kCaption, "Complete now for 40 rubies?", req(513, {{71, 2}, {40, 8}})),
        plain(28, 1201, 0, 0, kCaption, "Use a dungeon pass?", req(277, {{1201, 2}, {0, 1}})),
        looks(plain(29, 0, 0, 0, "Low quality", "The game restarts now.", "", After::Restart),
              {20, 20, 0.75f, 0.45f}, {24, 25, 0.75f, 0.45f}, {29, 25, 0.8f, 0.45f}, kPlain),
        boxed(looks(plain(30, 3, 0, 0, kCaption, "Draw with Soul stone x3?", req(551)), {20, 20, 0.78f, 0.45f},
                    {30, 25, 0.78f, 0.4f}, {30, 25, 0.78f, 0.4f}, {30, 25, 0.78f, 0.4f}),
              Box{0.9f, 0.5f}),
        plain(31, 0, 0, 0, kCaption, "Back to town?", req(301), After::Stays),
        boxed(looks(plain(32, 6, 3, 1, kCaption, "The weapon bonus does not match.", req(204, {{3, 2}})),
                    {20, 20, 0.78f, 0.55f}, {30, 23, 0.78f, 0.43f}, {30, 25, 0.78f, 0.4f}, {30, 25, 0.78f, 0.4f}),
              Box{0.9f, 0.5f}),
        boxed(looks(plain(32, 8, 5, 2, kCaption, "The skill set does not match.", req(277, {{5, 2}, {0, 1}})),
                    {20, 20, 0.78f, 0.55f}, {30, 23, 0.78f, 0.43f}, {30, 25, 0.78f, 0.4f}, {30, 25, 0.78f, 0.4f}),
              Box{0.9f, 0.5f}),
        boxed(looks(plain(32, 7, 5, 0, kCaption, "", "", After::Stays), {20, 20, 0.78f, 0.55f},
                    {30, 23, 0.78f, 0.43f}, {30, 25, 0.78f, 0.4f}, {30, 25, 0.78f, 0.4f}),
              Box{0.9f, 0.5f}),
    };
    return cases;
}

// The peer answers each request with its success answer of the size the
// messages give (the entries to a region by their bodies: the lobby's own
// entry is answered by the road).
std::string answers() {
    struct Answer {
        int request, answer, size;
    };
    // The requests sent after a gauge (186, 62, 521, 558) and 301 of kind 31 have no entry, since
    // no test waits for their answers.
    const Answer list[] = {{274, 275, 26}, {50, 51, 18},   {313, 314, 128}, {316, 317, 2},  {289, 290, 6},
                           {215, 216, 4},  {138, 139, 147}, {56, 57, 18},   {358, 359, 0},  {352, 353, 0},
                           {355, 356, 0},  {333, 334, 9},   {365, 366, 1},  {251, 252, 2},  {513, 514, 2},
                           {551, 552, 12}, {204, 205, 0}};
    std::string s;
    for (const Answer& a : list) {
        // Each entry becomes one script line, for example "answer game 274 275 zeros:26". The
        // zeros part is left out when the answer has no body.
        s += "answer game " + std::to_string(a.request) + " " + std::to_string(a.answer);
        if (a.size) s += " zeros:" + std::to_string(a.size);
        s += "\n";
    }
    // Request 277 is answered by its exact body: 1201 is 0x04b1, giving b10400 for kind 28, and 5
    // gives 050000 for kind 32. Other values in those rows would need their own line here.
    s += "answerif game 277 hex:b10400 278\nanswerif game 277 hex:050000 278\n";
    return s;
}

// The default player with the answers appended to its script. A request has to be listed in them
// for the confirm test to see its dialog close.
eng::test::WorldPlayer answeringPlayer() {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    p.afterLists = answers();
    return p;
}

void openKind(const KindCase& k) { ShowConfirmAction(k.kind, k.a, k.b, k.c, kCaption); }

// The game in t is built first and destroyed last, so it still exists when shownIn goes. The first
// opening with kind 1 serves to bring the game up, and SetUp closes it again.
struct ConfirmAction : ::testing::Test {
    PanelTest<ConfirmActionPanel> t{PanelType::ConfirmActionPanel,
                                    [](PanelManager&) { ShowConfirmAction(1, 0, 0, 0, kCaption); }, answeringPlayer()};
    eng::test::TextLanguage shownIn;
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        // Some messages are made from shop goods and rule values, so both tables have to be loaded
        // before a test opens its first kind.
        ASSERT_TRUE(dialog_fixtures::LoadShops());
        ASSERT_TRUE(dialog_fixtures::LoadRulesWithEventItem(fixtures::world_rows::kSoulStone));
        close();
    }
    // The language and the texts have to change together: English gets the long wording, the other
    // groups the short one.
    void language(int8_t language) {
        shownIn.Set(language);
        dialog_fixtures::AddTexts(language == TEXT_LANGUAGE_ENGLISH);
    }
    // The overlay is lowered as well, because a request without an answer would leave it up for
    // the next case. The two frames let the closing finish.
    void close() {
        PanelManager::GetInstance()->HidePanel(PanelType::ConfirmActionPanel);
        GameController::GetInstance()->HideResponseWaiting();
        t.frame(2);
    }
    ConfirmActionPanel* dialog() const { return t.panel(); }
    // The requests since the mark, without the store records the client asks
    // for by itself now and then.
    Requests sent() const {
        // A match at position 0 compares the start of the request, and the space in "47 " keeps
        // ids such as 470 from being filtered out too.
        Requests out;
        for (const std::string& r : t.requests())
            if (r.rfind("47 ", 0) != 0 && r.rfind("310 ", 0) != 0) out.push_back(r);
        return out;
    }
};

TEST_F(ConfirmAction, EveryKindShowsItsTextsInItsLayoutInEachLanguageGroup) {
    for (const KindCase& k : kindCases()) {
        for (int g = 0; g < 4; ++g) {
            SCOPED_TRACE("kind " + std::to_string(k.kind) + " a " + std::to_string(k.a) + " language " +
                         std::to_string(kGroups[g]));
            language(kGroups[g]);
            // Opened anew for each language, as texts, sizes and positions are chosen on opening.
            openKind(k);
            ConfirmActionPanel* d = dialog();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(frameLabel(d, "title")->text(), k.title);
            // Index 0 is English. An empty otherMessage means that the wording is the same in all
            // groups, including the rows whose message is itself empty.
            EXPECT_EQ(frameLabel(d, "message")->text(), g == 0 || k.otherMessage.empty() ? k.message : k.otherMessage);
            const Look& l = k.looks[g];
            EXPECT_EQ(frameLabel(d, "title")->fontSize(), l.titleSize);
            EXPECT_EQ(frameLabel(d, "message")->fontSize(), l.messageSize);
            EXPECT_EQ(frameLabel(d, "title")->position(), eng::Vec2(0.5f * kW, l.titleY * kH));
            EXPECT_EQ(frameLabel(d, "message")->position(), eng::Vec2(0.5f * kW, l.messageY * kH));
            EXPECT_EQ(frameLabel(d, "message")->box(), k.boxes[g].size());
            // The button text is sized by group and not by kind: 17 in English and Japanese, 25 in
            // Chinese and Korean.
            EXPECT_EQ(frameLabel(d, "confirmLabel")->fontSize(), g < 2 ? 17 : 25);
            close();
        }
    }
}

TEST_F(ConfirmAction, ConfirmingSendsTheKindsRequestAndItsAnswerClosesTheDialog) {
    language(TEXT_LANGUAGE_ENGLISH);
    PanelManager* pm = PanelManager::GetInstance();
    for (const KindCase& k : kindCases()) {
        if (k.after == After::Restart) continue;  // its own test below
        SCOPED_TRACE("kind " + std::to_string(k.kind) + " a " + std::to_string(k.a));
        // Taken before the opening and compared after the close, so a kind that raises the counter
        // without giving it back is caught on its own row.
        const int32_t z = pm->GetZOrder();
        openKind(k);
        // Set after the opening, so the sounds and requests counted below belong to the tap.
        t.mark();
        ASSERT_TRUE(t.tap("confirm"));
        EXPECT_EQ(t.sounds(), std::vector<std::string>{t.sound("SOUND_EFFECT_BUTTON")});
        // Rows without a request must send nothing at all, which an empty list checks.
        const Requests want = k.request.empty() ? Requests{} : Requests{k.request};
        switch (k.after) {
            case After::Answer:
                EXPECT_EQ(sent(), want);
                // The answer comes back after the tap, so the dialog is waited for instead of
                // being checked at once.
                EXPECT_TRUE(t.world().until([&] { return dialog() == nullptr; }, 30)) << "its answer closes it";
                break;
            case After::Stays:
                // Gives a late closing the time to show up before the dialog is expected to be
                // still there.
                t.frame(5);
                EXPECT_EQ(sent(), want);
                EXPECT_NE(dialog(), nullptr) << "nothing closes it but the player";
                break;
            case After::Gauge:
                EXPECT_EQ(dialog(), nullptr) << "closed at once for the gauge";
                EXPECT_NE(pm->GetPanel(PanelType::ActionProgressEffectPanel), nullptr);
                EXPECT_TRUE(sent().empty()) << "nothing before the gauge is full";
                // Long enough for the gauge to fill; the request is expected after this wait and
                // not before it.
                t.frame(125);
                EXPECT_EQ(sent(), want) << "the request when the gauge is full";
                EXPECT_EQ(pm->GetPanel(PanelType::ActionProgressEffectPanel), nullptr);
                break;
            case After::Restart: break;
        }
        if (k.kind == 12) {
            // The upgrade's answer builds the offline reward panel hidden in its slot.
            const PanelBase* reward = pm->GetPanel(PanelType::OfflineRewardPanel);
            ASSERT_NE(reward, nullptr);
            EXPECT_FALSE(reward->isVisible());
            // Hidden again so that the panel and its place in the order do not carry over into the
            // next row.
            pm->HidePanel(PanelType::OfflineRewardPanel);
        }
        close();
        EXPECT_EQ(pm->GetZOrder(), z) << "the counter back where it was";
    }
}

TEST_F(ConfirmAction, CancelOnlyClosesAndAKindOutsideTheTableShowsNothingAndDoesNothing) {
    // 13 is a valid kind for comparison. 0 and 33 lie just outside the range 1 to 32, and -1
    // checks a negative byte.
    for (int8_t kind : {int8_t(13), int8_t(0), int8_t(33), int8_t(-1)}) {
        SCOPED_TRACE(int(kind));
        // The log keeps earlier lines, so the count is compared with its value before the opening.
        const size_t errors = eng::test::logCount("ERROR,invalid confirm action type:" + std::to_string(kind));
        ShowConfirmAction(kind, 120, 7, 12, kCaption);
        ASSERT_NE(dialog(), nullptr);
        const bool known = kind == 13;
        EXPECT_EQ(frameLabel(dialog(), "title")->text(), known ? kCaption : "");
        // !known adds 1 for an invalid kind and 0 for 13, so the valid kind must not log the
        // error.
        EXPECT_EQ(eng::test::logCount("ERROR,invalid confirm action type:" + std::to_string(kind)), errors + !known);
        t.mark();
        // Kind 13 is not confirmed here, because that would send its purchase and the check for no
        // requests below would fail.
        if (!known) {
            ASSERT_TRUE(t.tap("confirm"));
            t.frame(3);
            EXPECT_EQ(dialog() != nullptr, true) << "a kind it does not know leaves it open";
        }
        ASSERT_TRUE(t.tap("close"));
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(sent().empty());
        close();
    }
}

TEST_F(ConfirmAction, TheColoursOfTheOfflineRewardAndTheLineForAPlayerWithoutAParty) {
    language(TEXT_LANGUAGE_ENGLISH);
    struct Case {
        int8_t kind;
        int64_t a, b;
        eng::Color4B title, message;
        bool notInParty;
    };
    const eng::Color4B gold(255, 189, 0, 255), white(255, 255, 255, 255), orange(255, 127, 0, 255);
    // For kind 12 the sign of a decides: 700 gives a gold title, while 0 and -4 give a white title
    // over an orange message. For kind 28 b decides: 0 and -1 show the extra line, 1 does not.
    const Case cases[] = {{12, 700, 30, gold, white, false}, {12, 0, 30, white, orange, false},
                          {12, -4, 30, white, orange, false}, {28, 1201, 0, gold, white, true},
                          {28, 1201, -1, gold, white, true},  {28, 1201, 1, gold, white, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
        ShowConfirmAction(c.kind, c.a, c.b, 0, kCaption);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(frameLabel(dialog(), "title")->textColor(), c.title);
        EXPECT_EQ(frameLabel(dialog(), "message")->textColor(), c.message);
        // The line does not exist at all when it is not needed, so its node is looked up instead
        // of its visibility.
        EXPECT_EQ(t.node("notInParty") != nullptr, c.notInParty);
        if (c.notInParty) {
            auto* line = t.node<eng::Label>("notInParty");
            EXPECT_EQ(line->text(), "You are not in a party.");
            EXPECT_EQ(line->position(), eng::Vec2(0.5f * kW, 0.37f * kH));
        }
        close();
    }
}

TEST_F(ConfirmAction, ABingoDrawWithoutItsEventItemShowsNoMessageInThePlainLayoutAndStillDraws) {
    for (int eventItem : {0, 9999}) {
        SCOPED_TRACE(eventItem);
        // Replaces the event item that SetUp loaded. The first value is 0 and the second an id for
        // which no message can be made; both must end in the same plain layout.
        ASSERT_TRUE(dialog_fixtures::LoadRules({{"event_item_grocery_id", eventItem}}));
        language(TEXT_LANGUAGE_ENGLISH);
        ShowConfirmAction(30, 3, 0, 0, kCaption);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(frameLabel(dialog(), "message")->text(), "");
        EXPECT_EQ(frameLabel(dialog(), "message")->box(), kEnBox.size()) << "the language's box, not the bingo's";
        // The usual height of 0.6, where a draw with its item has the message at 0.45 in English.
        EXPECT_EQ(frameLabel(dialog(), "message")->position(), eng::Vec2(0.5f * kW, 0.6f * kH));
        t.mark();
        ASSERT_TRUE(t.tap("confirm"));
        // The missing message does not stop the confirm: the draw is still sent, with an empty
        // body.
        EXPECT_EQ(sent(), Requests{req(551)});
        close();
    }
}

TEST_F(ConfirmAction, ATitleWiderThanTheWindowShrinksByFourOnce) {
    // Korean gives the title its size of 30, on which the widths below are based.
    language(TEXT_LANGUAGE_KOREAN);
    // At size 30 a letter is 15 points wide: 30 letters fit 0.985 of the window, 31 do not.
    for (const auto& [caption, size] : {std::pair<std::string, float>{std::string(30, 'W'), 30},
                                        {std::string(31, 'W'), 26},
                                        {std::string(80, 'W'), 26}}) {
        SCOPED_TRACE(caption.size());
        ShowConfirmAction(13, 1, 1, 1, caption);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(frameLabel(dialog(), "title")->fontSize(), size);
        close();
    }
}

TEST_F(ConfirmAction, ANewOpeningOfAShownDialogShowsTheNewKind) {
    language(TEXT_LANGUAGE_ENGLISH);
    const int32_t z = PanelManager::GetInstance()->GetZOrder();
    ShowConfirmAction(21, 0, 0, 0, kCaption);
    // Opened over the first without closing it. Kind 21 would send 352, so the request below also
    // proves that the confirm follows the new kind.
    ShowConfirmAction(26, 300, 505, 0, kCaption);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(frameLabel(dialog(), "message")->text(), "Buy for 300 rubies?");
    // The second opening must not raise the counter again, or closing the dialog once would leave
    // it too high.
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z + 1) << "one show, one step";
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(sent(), Requests{req(251, {{505, 2}})});
    close();
}

TEST_F(ConfirmAction, TheCloudSaveHandsTheWholeBackupOverEachPressAndTheLoadAsksThePlatform) {
    language(TEXT_LANGUAGE_ENGLISH);
    eng::test::Headless& h = t.h();
    ShowConfirmAction(18, 0, 0, 0, "");
    // Counted after the opening, so the presses are measured from here and a save made by merely
    // opening would not be mistaken for one.
    const size_t saves = eng::test::helperCalls(h.jni(), "saveData").size();
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(t.tap("confirm"));
        const auto calls = eng::test::helperCalls(h.jni(), "saveData");
        ASSERT_EQ(calls.size(), saves + press) << "each press saves";
        EXPECT_NE(dialog(), nullptr) << "the save leaves it open";
        // The overlay stays up until it is lowered by hand below, which stands in for the
        // platform's answer and frees the dialog for the second press.
        EXPECT_TRUE(GameController::GetInstance()->responseWaitingPanel()->isVisible()) << "until the platform answers";
        // The platform's answer lowers the overlay, and the dialog takes a press again.
        GameController::GetInstance()->HideResponseWaiting();
    }
    close();

    ShowConfirmAction(19, 0, 0, 0, "");
    // As with the save, the count is taken before the press and one more call is expected, with
    // the dialog left open.
    const size_t loads = eng::test::helperCalls(h.jni(), "loadData").size();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(eng::test::helperCalls(h.jni(), "loadData").size(), loads + 1);
    EXPECT_NE(dialog(), nullptr);
    close();
}

// The graphics switch follows the settings' own toggle rule: 1 for a stored
// byte of 0 or below, else 0; then the restart is asked for.
TEST(ConfirmActionGraphics, TheSwitchStoresTheToggledFlagAndAsksForTheRestart) {
    // 0 and -3 become 1, while 1 and 5 become 0, so the result is a clean flag and not the negated
    // byte.
    struct Case {
        int8_t stored, written;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{5, 0}, Case{-3, 1}}) {
        SCOPED_TRACE(int(c.stored));
        // A new game for each value, because every round ends with a restart pending.
        eng::test::GameInScene game{SceneType::World};
        ASSERT_TRUE(game.ready());
        StoredData* stored = GameManager::GetInstance()->GetStoredData();
        // Stored before the opening, so that the confirm finds the byte it has to toggle.
        stored->SaveLowQualityEnable(c.stored);
        ShowConfirmAction(29, 0, 0, 0, "");
        auto* d = dynamic_cast<ConfirmActionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel));
        ASSERT_NE(d, nullptr);
        // Opening the dialog must not ask for the restart by itself; the confirm does.
        EXPECT_FALSE(GameController::GetInstance()->restartPending());
        // The checks follow the tap directly, without a frame in between, so the restart is still
        // pending when it is looked at.
        ASSERT_TRUE(game.h.tap(frameButton(d, "confirm")));
        EXPECT_EQ(stored->GetSettings().lowQualityEnable, c.written);
        EXPECT_TRUE(GameController::GetInstance()->restartPending());
    }
}

}  // namespace
