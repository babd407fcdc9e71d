// The status side of the character screen: the battle values of the status
// tab and their formats, the status upgrade panel's levels, prices, uses and
// free-reincarnation countdown, and the two soul-stone dialogs with the
// requests they send and the answers that close them; a dialog that cannot
// be built is never shown.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/CharacterStatusPanel.h"
#include "Classes/Character/CharacterStatusUpgradePanel.h"
#include "Classes/Character/ReincarnationPanel.h"
#include "Classes/Character/SoulStrengthPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Label.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace status_tab_test {

using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// The screen's frames as its menu lays them over a root of the visible size.
CharacterFrames ScreenFrames() {
    // Only the base's position depends on the visible size. The left and right positions are
    // fractions of the 1160 by 610 base itself, so they come to about (274.9, 305) and (844.5,
    // 305) on a screen of any size.
    const eng::Size v = eng::engine().visibleSize();
    CharacterFrames f;
    f.baseSize = eng::Size(1160, 610);
    f.leftSize = eng::Size(527, 590);
    f.rightSize = eng::Size(606, 590);
    f.basePos = eng::Vec2(0.535f * v.width, 0.45f * v.height);
    f.leftPos = eng::Vec2(0.237f * 1160, 0.5f * 610);
    f.rightPos = eng::Vec2(0.728f * 1160, 0.5f * 610);
    return f;
}

// A record of battle values laid out as the server sends it.
struct Values {
    // The fields start at zero, so a test sets just the values it checks and the others read as
    // zero.
    int64_t hp = 0;
    float defence = 0, maxDamage = 0, minDamage = 0, speed = 0, critical = 0, criticalDamage = 0,
          resistance = 0, balance = 0, accuracy = 0, dodge = 0, penetration = 0;
    std::vector<uint8_t> bytes() const {
        // 84 bytes, zeroed first. The offsets not written below, such as 8 to 11, 24 to 31 and 76
        // to 83, stay zero in the record.
        std::vector<uint8_t> b(84, 0);
        // Copies the float's bits and writes them lowest byte first, so the layout is the same
        // whatever the byte order of the machine running the test. 1.0f has the bits 0x3F800000
        // and is written as 00 00 80 3F.
        auto at = [&](size_t offset, float v) {
            uint32_t u;
            std::memcpy(&u, &v, 4);
            for (int i = 0; i < 4; ++i) b[offset + size_t(i)] = uint8_t(u >> (8 * i));
        };
        // The hit points take eight bytes, lowest first: 4321 is 0x10E1 and starts E1 10. The cast
        // to unsigned comes before the shift, so a negative value would be written as its plain
        // bit pattern.
        for (int i = 0; i < 8; ++i) b[size_t(i)] = uint8_t(uint64_t(hp) >> (8 * i));
        at(12, defence), at(16, maxDamage), at(20, minDamage), at(32, speed), at(40, critical);
        at(44, criticalDamage), at(48, resistance), at(52, balance), at(56, accuracy), at(60, dodge);
        at(72, penetration);
        return b;
    }
    // The record is filled through LoadBytes and not field by field, so the tests also depend on
    // the byte offsets above matching those that the game reads.
    BattleParameter record() const {
        BattleParameter p;
        const std::vector<uint8_t> b = bytes();
        p.LoadBytes(b.data(), b.size());
        return p;
    }
};

TEST(StatusValues, EachRowShowsItsFieldInItsFormat) {
    Values v;
    // Larger than 32 bits can hold, so the row is right only if all eight bytes are read and
    // printed.
    v.hp = 1234567890123LL;
    v.defence = 0.155f, v.minDamage = 10.4f, v.maxDamage = 20.6f, v.speed = 1.25f, v.critical = 0.05f;
    v.criticalDamage = 1.5f, v.balance = 0.333f, v.accuracy = 0.9f, v.dodge = 0.001f, v.penetration = 0;
    v.resistance = 0.125f;
    const BattleParameter p = v.record();
    // Fractions become percentages with one decimal, 0.155 giving 15.5%, while the speed keeps
    // three decimals. Both ends of the damage range are rounded: 10.4 and 20.6 give 10~21. Rows 0
    // and 12 lie just outside the valid 1 to 11 and give an empty text.
    const struct {
        int row;
        const char* text;
    } cases[] = {
        {1, "1234567890123"}, {2, "15.5%"},  {3, "10~21"},  {4, "1.250/sec"}, {5, "5.0%"},  {6, "150.0%"},
        {7, "33.3%"},         {8, "90.0%"},  {9, "0.1%"},   {10, "0.0%"},     {11, "12.5%"},
        {0, ""},              {12, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CharacterStatusPanel::ParameterText(c.row, p), c.text) << "row " << c.row;
}

TEST(StatusValues, TheBattlePowerIsTruncatedAndGrouped) {
    // 999.99 and 1234567.9 tell truncation from rounding, which would give 1,000 and 1,234,568.
    // 999 and 1,000 stand on either side of the first grouping comma.
    const struct {
        float power;
        const char* text;
    } cases[] = {
        {1234567.9f, "1,234,567"}, {0, "0"}, {999.99f, "999"}, {1000, "1,000"},
        // Not a number or past the 64-bit range: nothing to show but 0.
        {std::numeric_limits<float>::quiet_NaN(), "0"}, {std::numeric_limits<float>::infinity(), "0"}, {1e30f, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CharacterStatusPanel::PowerText(c.power), c.text) << c.power;
}

TEST(StatusValues, TheLeagueGradeIsTheFifthRoundedUp) {
    // Five leagues share a grade, so the pairs sit on the edges: 5 is the last league of grade 1
    // and 6 the first of grade 2, 10 and 11 part grades 2 and 3, and 35 / 5 gives 7.
    const int cases[][2] = {{1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {35, 7}};
    for (const auto& c : cases) EXPECT_EQ(CharacterStatusUpgradePanel::GradeOfLeague(c[0]), c[1]) << c[0];
}

// The texts the panels fill, as a translation would word them.
void AddStatusTexts() {
    // The tests compare the filled texts, so the placeholders here must suit the arguments the
    // panels pass: hours, minutes and seconds of 0, 9 and 0 read "free in 00:09:00".
    TextManager* tm = TextManager::GetInstance();
    for (const auto& [alias, text] : std::vector<std::pair<std::string, std::string>>{
             {"COMMON_TEXT_FREE", "Free"},
             {"TEXT_REINCARNATION_FREE", "free in %02d:%02d:%02d"},
             {"TEXT_SOUL_STRENGTH_LEFT_TIME", "%d of %d left"},
             {"REINCARNATION_SKILL_POINT_ACQUISITION", "x%d"},
             {"SOULSTRENGTH_SKILL_POINT_ACQUISITION", "%d~%d SP"},
             {"TOWER_REMAINED_QUOTA", "Uses"},
             {"ERROR_CONTENT_QUOTA_LIMIT", "No uses left"},
             {"SYSTEM_MSG_SP_RESET_SUCCESS", "SP reset"},
             {"ERROR_REINCARNATION_FAIL_COST_NOT_ENOUGH", "Not enough soul stones"},
             {"TEXT_HERO_GRADE_1", "Grade one"},
         })
        tm->Add({alias, text});
}

// The tab made as the character screen makes it, on the world scene.
struct StatusTab : ::testing::Test {
    // The player is settled when the world fixture is constructed, before SetUp runs. A derived
    // fixture that needs other quotas or a scripted peer therefore has to pass its player in here.
    explicit StatusTab(WorldPlayer player = WorldPlayer::Default()) : w(std::move(player), WorldStage::InWorld) {}
    WorldFixture w;
    CharacterStatusPanel* tab = nullptr;

    // The tab is not made here: each test first sets the quotas or times it needs and then calls
    // open(). If the world is not ready, the fatal assertion keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        AddStatusTexts();
    }
    // A test that made no tab has nothing to release. Otherwise the tab is hidden, queued for
    // release, and one frame is run so that the release happens while the world fixture still
    // stands.
    void TearDown() override {
        if (!tab) return;
        tab->HidePanel(false);
        eng::releaseAtFrameEnd(tab);
        w.frame();
    }
    // Made and shown, after the state it is to show was set.
    CharacterStatusUpgradePanel* open() {
        // The maker returns a PanelBase, so this cast relies on it having built a
        // CharacterStatusPanel. A null result stays null through the cast and is caught on the
        // next line.
        tab = static_cast<CharacterStatusPanel*>(MakeCharacterStatusTab(w.scene(), ScreenFrames()));
        if (!tab) return nullptr;
        EXPECT_FALSE(tab->isVisible()) << "built hidden";
        tab->ShowPanel();
        w.frame();
        return tab->upgradePanel();
    }
    // The tab shown with that many soul strengthening uses left, and its
    // dialog opened from its button; null when any of it failed.
    SoulStrengthPanel* openSoulStrength(int16_t remaining) {
        // The default player has no quota of this kind, hence Add and not Update. It goes in
        // before open(), so the first texts the panel writes already count these uses.
        quotas().Add(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, remaining));
        CharacterStatusUpgradePanel* up = open();
        if (!up || !tap(up, "soulStrength")) return nullptr;
        return up->soulStrengthPanel();
    }
    User& user() { return *w.user(); }
    ContentQuotaManager& quotas() { return *user().GetContentQuotaManager(); }
    // Under the tab, or under its upgrade panel, which stands beside it on the screen's root.
    eng::Node* node(const std::string& name) const {
        // The tab is searched first, so a name found in both panels gives the tab's node. The
        // upgrade panel is asked for only when there is a tab and the name was not in it.
        eng::Node* n = eng::test::FindNode(tab, name);
        return n || !tab ? n : eng::test::FindNode(tab->upgradePanel(), name);
    }
    // Null both when no node has the name and when the node is not a label.
    eng::Label* label(const std::string& name) const { return dynamic_cast<eng::Label*>(node(name)); }
    // A missing label gives a marker with its name, such as "<no label level>", so a comparison
    // fails with a readable message and nothing is dereferenced.
    std::string text(const std::string& name) const {
        eng::Label* l = label(name);
        return l ? l->text() : "<no label " + name + ">";
    }
    bool shown(const std::string& name) { return w.h().isShown(node(name)); }
    // The packet goes to the tab alone, with a body of zeros. The player's own state does not
    // change, so a test that wants new numbers shown must update the quotas before calling this.
    void hand(uint16_t id, size_t bodyLength = 0) {
        PacketBuilder b(id);
        b.zeros(bodyLength);
        PacketBase p = b.packet();
        tab->ProcessPacket(&p);
    }
    // The player's own answers applied by the player first, as the game does.
    void apply(uint16_t id, const std::vector<uint8_t>& body) {
        // The tab writes its values from the player, so the player has to take the packet first;
        // the other way round the tab would write the old values.
        PacketBuilder b(id);
        b.bytes(body.data(), body.size());
        PacketBase p = b.packet();
        user().ProcessPacket(&p);
        tab->ProcessPacket(&p);
    }
    // Copies the texts in queue order, so back() is the newest. A message that has already left
    // the queue for the screen is not among them.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& m : GameController::GetInstance()->systemMessageQueue()) out.push_back(m.text);
        return out;
    }
    // The button of that name taken, then a frame.
    bool tap(eng::Node* root, const std::string& name) {
        // Gives false when the button is missing or the tap is not taken. As a frame follows the
        // tap, a test that needs the toast raised by that tap calls the headless tap directly and
        // reads the queue first.
        eng::Node* n = eng::test::FindNode(root, name);
        if (!n || !w.h().tap(n)) return false;
        w.frame();
        return true;
    }
};

TEST_F(StatusTab, TheValuesComeFromThePlayerAlsoWhileTheTabIsHidden) {
    ASSERT_NE(open(), nullptr);
    const BattleParameter& now = user().GetBattleParameter();
    // The expected texts come from the panel's own formatters: this test checks where the values
    // come from, while the StatusValues tests check the formats with literal texts.
    EXPECT_EQ(text("value1"), CharacterStatusPanel::ParameterText(1, now));
    EXPECT_EQ(text("power"), CharacterStatusPanel::PowerText(GameLogic::CalcBattlePower(now, 1.0f)));

    tab->HidePanel(false);
    Values v;
    // The fields left out are zero in the synced record. The damage ends 3 and 7.5 are shown as
    // 3~8, the resistance 0.2 as 20.0%.
    v.hp = 4321, v.minDamage = 3, v.maxDamage = 7.5f, v.speed = 2, v.resistance = 0.2f;
    apply(GameMessage::BattleParameterSyncNotify, v.bytes());
    EXPECT_EQ(text("value1"), "4321") << "81 rewrites the values of a hidden tab";
    EXPECT_EQ(text("value3"), "3~8");
    EXPECT_EQ(text("value4"), "2.000/sec");
    EXPECT_EQ(text("value11"), "20.0%");
    EXPECT_EQ(text("power"), CharacterStatusPanel::PowerText(GameLogic::CalcBattlePower(v.record(), 1.0f)));
    // Row 11 takes its name from an alias of its own, whereas row 10 follows the numbered
    // BATTLE_PARAMETER_ pattern.
    EXPECT_EQ(text("name11"), TextManager::GetInstance()->GetTextData("SKILL_UPGRADE_ABILITY_CRITICAL_RESISTANCE"));
    EXPECT_EQ(text("name10"), TextManager::GetInstance()->GetTextData("BATTLE_PARAMETER_10"));
}

TEST_F(StatusTab, ShowingShowsTheUpgradePanelAndHidingHidesBothAndTheStatusBar) {
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(w.h().isShown(tab));
    EXPECT_TRUE(w.h().isShown(up));
    EXPECT_FALSE(tab->isSwallowingTouches()) << "the screen around it swallows";
    EXPECT_FALSE(up->isSwallowingTouches());
    // The status preset is set first so that hiding has something to undo. Without it the soul
    // stone's frame would be hidden already and the last check would prove nothing.
    w.scene()->SetCurrencyFrame_CharacterStatus();
    const GameCurrencyFrameSetting* status = WorldScene::CurrencyPreset(1);
    ASSERT_NE(status, nullptr);
    tab->HidePanel(false);
    EXPECT_FALSE(tab->isVisible());
    EXPECT_FALSE(up->isVisible());
    // The soul stone's frame (kind 3) shows only with the status preset.
    ASSERT_NE(w.scene()->currencyFrame(3), nullptr);
    EXPECT_FALSE(w.h().isShown(w.scene()->currencyFrame(3))) << "hiding puts back the lobby's gold and ruby";
}

TEST_F(StatusTab, TheHelpOpensTheAbilitiesTopic) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap(tab, "help"));
    EXPECT_NE(PanelManager::GetInstance()->GetPanel(PanelType::HelpPanel), nullptr);
    // The help panel is held by the panel manager and not by the tab, so the test closes it
    // itself; TearDown releases just the tab.
    PanelManager::GetInstance()->HidePanel(PanelType::HelpPanel);
}

TEST_F(StatusTab, TheLevelsAndExpAreWrittenOnEveryUpdate) {
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    // The expected numbers are read from the player, so the test does not depend on the default
    // player's level. Both experience texts have the form "current / next".
    EXPECT_EQ(text("level"), std::to_string(user().GetHeroLevel()));
    EXPECT_EQ(text("exp"), std::to_string(user().GetHeroExp()) + " / " + std::to_string(user().GetHeroNextExp()));
    EXPECT_EQ(text("spLevel"), std::to_string(user().GetRecord().spLevel()));
    EXPECT_EQ(text("spExp"), std::to_string(user().GetSpExp()) + " / " + std::to_string(user().GetSpNextExp()));
    EXPECT_EQ(text("name"), "Hero");
}

// The soul strengthening button opens its dialog only while uses remain.
TEST_F(StatusTab, SoulStrengtheningNeedsAUseLeft) {
    // The price grows with the uses already spent. With 1 of 5 left, 4 are used and the price is
    // 21 x 5 = 105; with none left it still reads 21 x 6 = 126, although the dialog does not open.
    // That row's stones text is empty because it is not read.
    struct Case {
        int16_t remaining;  // of 5
        bool opens;
        const char* leftText;
        const char* price;   // (group 1 + base 20) x (used + 1)
        const char* stones;  // the dialog's
    } cases[] = {
        {5, true, "5 of 5 left", "-21", "x21"},
        {1, true, "1 of 5 left", "-105", "x105"},
        {0, false, "0 of 5 left", "-126", ""},
    };
    // The quota is added once and then updated in the loop, so the cases differ in nothing but the
    // uses left.
    quotas().Add(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, 5));
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        quotas().Update(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, c.remaining));
        hand(GameMessage::StrengthenSoulRes);  // what a use's answer refreshes
        EXPECT_EQ(text("leftCount"), c.leftText);
        EXPECT_EQ(text("soulStrengthPrice"), c.price);
        const size_t toastsBefore = toasts().size();
        // Read before the next frame, which may take the toast out of the queue.
        ASSERT_TRUE(w.h().tap(eng::test::FindNode(up, "soulStrength")));
        const std::vector<std::string> after = toasts();
        w.frame();
        // The panel may still hold the dialog of an earlier case, hidden. The check therefore asks
        // whether it is visible and not just whether it exists.
        SoulStrengthPanel* d = up->soulStrengthPanel();
        EXPECT_EQ(d && d->isVisible(), c.opens);
        if (c.opens) {
            EXPECT_EQ(after.size(), toastsBefore);
            EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "uses")->text(),
                      "Uses (" + std::to_string(c.remaining) + "/5)");
            EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "stones")->text(), c.stones);
            // The range of skill points is the same with 5 uses left as with 1; unlike the price,
            // it does not grow with use.
            EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "spRange")->text(), "3~8 SP");
            // Closed here so that the next case starts without a visible dialog and its button can
            // be tapped.
            d->HidePanel(false);
        } else {
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after.back(), "No uses left");
        }
    }
}

TEST_F(StatusTab, WithoutTheSoulQuotaTheButtonDoesNothingAndThePriceIsFree) {
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(text("soulStrengthPrice"), "Free") << "never -0";
    EXPECT_EQ(text("leftCount"), "0 of 5 left") << "no use left of the table's five; the format filled";
    // A missing quota is not the same as one with no uses left: that one answers the tap with a
    // toast, while here the tap neither opens a dialog nor adds a message.
    const size_t toastsBefore = toasts().size();
    ASSERT_TRUE(tap(up, "soulStrength"));
    EXPECT_EQ(up->soulStrengthPanel(), nullptr);
    EXPECT_EQ(toasts().size(), toastsBefore);
}

// The reincarnation price and the countdown to the next free one.
struct FreeReincarnationCase {
    // One row of the table below. Without the free quota freeLeft and lastUseAgo are not used, and
    // countdownText is compared only when a countdown is expected.
    const char* what;
    bool freeQuota;
    int16_t freeLeft;    // of 6
    int64_t lastUseAgo;  // seconds
    int16_t pricedLeft;  // of 4, -1 without the priced quota
    const char* price;
    bool countdown;
    const char* countdownText;
};

// Sub type 2 of the reincarnation quota is the free one and sub type 1 the priced one. Just the
// free one is dropped; the default player's other quotas keep their order.
WorldPlayer PlayerWithoutFreeQuota() {
    WorldPlayer p = WorldPlayer::Default();
    std::vector<ContentQuotaProperty> kept;
    for (const ContentQuotaProperty& q : p.quotas)
        if (!(q.quotaType() == CONTENT_QUOTA_REINCARNATION && q.subType() == 2)) kept.push_back(q);
    p.quotas = kept;
    return p;
}

// The daily reset a day away, so only the cooldowns bound the countdown.
void ResetInADay(World& world) {
    PacketBuilder b(GameMessage::ContentsResetTimeNotify);
    b.i32(0);
    // Each of the world's countdowns gets the same end, 86400 seconds from now. The longest
    // cooldown in the cases is 30 minutes, so the reset cannot come first and shorten the expected
    // text.
    for (int i = 0; i < World::kResetCountdowns; ++i) b.i32(int32_t(CurrentServerTime() + 86400));
    PacketBase p = b.packet();
    world.ProcessPacket(&p);
}

struct StatusCountdown : StatusTab, ::testing::WithParamInterface<FreeReincarnationCase> {
    // The choice is made in the constructor because the player cannot be changed once the world is
    // built. GetParam() can be read here, as googletest sets the parameter before it constructs
    // the fixture.
    StatusCountdown() : StatusTab(GetParam().freeQuota ? WorldPlayer::Default() : PlayerWithoutFreeQuota()) {}
};

TEST_P(StatusCountdown, ThePriceAndTheCountdownFollowTheFreeQuota) {
    const FreeReincarnationCase& c = GetParam();
    ResetInADay(*w.world());
    // The countdown is what remains of the cooldown: 600 s less the 60 s since one use leaves 540
    // s, or 00:09:00, and 1800 s less 1 s after two uses leaves 00:29:59.
    const int64_t now = CurrentServerTime();
    if (c.freeQuota)
        quotas().Update(WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 2, c.freeLeft, int32_t(now - c.lastUseAgo)));
    // The priced quota sets the amount. With 4 of 4 left the price is 31 x 1; with 2 left, two are
    // used and it is 31 x 3 = 93. A free one that is due overrides this and shows "Free".
    if (c.pricedLeft >= 0) quotas().Add(WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 1, c.pricedLeft));
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(text("reincarnationPrice"), c.price);
    EXPECT_EQ(shown("freeCountdown"), c.countdown);
    if (c.countdown) {
        EXPECT_EQ(text("freeCountdown"), c.countdownText);
    }
    // 120 ticks of a sixtieth make about two seconds, enough for the once-a-second refresh to ask
    // for the free quota again. The log count afterwards shows that the repeated asking adds no
    // further error lines.
    for (int frame = 0; frame < 120; ++frame) up->UpdateUi(1.0f / 60);
    EXPECT_EQ(logCount("ERROR,free quota is null"), c.freeQuota ? 0u : 1u) << "asked by the world and every second here, logged once in the run";
}

// The rules' cooldowns: 10 minutes after one use, 30 after two.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusCountdown,
    ::testing::Values(
        FreeReincarnationCase{"free now", true, 6, 0, 4, "Free", false, ""},
        FreeReincarnationCase{"one used a minute ago", true, 5, 60, 4, "-31", true, "free in 00:09:00"},
        FreeReincarnationCase{"two used, priced twice", true, 4, 1, 2, "-93", true, "free in 00:29:59"},
        // No free quota: no free one to count down to, and the price stands.
        FreeReincarnationCase{"no free quota", false, 0, 0, 4, "-31", false, ""},
        FreeReincarnationCase{"no quota at all", false, 0, 0, -1, "Free", false, ""}),
    [](const ::testing::TestParamInfo<FreeReincarnationCase>& i) {
        // Googletest accepts only letters, digits and underscores in a parameter's name, so "free
        // now" becomes "free_now". The names must also stay distinct after the replacement. The
        // cast is needed because isalnum is undefined for negative char values.
        std::string n = i.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(StatusTab, TheCountdownRefreshesOncePerWholeSecond) {
    ResetInADay(*w.world());
    const int64_t now = CurrentServerTime();
    // One free use spent a minute ago leaves nine minutes to run, so the countdown is shown and
    // has something to refresh.
    quotas().Update(WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 2, 5, int32_t(now - 60)));
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    eng::Label* countdown = label("freeCountdown");
    ASSERT_NE(countdown, nullptr);
    // A marker the panel would not write itself, so a rewrite is noticed even if the countdown's
    // own text were unchanged.
    countdown->setText("stale");
    // The fifth tick refreshes only if the 0.2 s left over at the third is carried on: 0.2 + 0.4 +
    // 0.4 = 1.0. Starting again from zero would reach just 0.8 and the refresh would come a tick
    // late.
    const bool refreshed[] = {false, false, true, false, true};  // 0.4 s frames: 1.2 s, then 2.0 s
    for (bool r : refreshed) {
        up->UpdateUi(0.4f);
        EXPECT_EQ(countdown->text() != "stale", r);
        // The marker is put back after each tick, so the next check sees that tick's work alone.
        countdown->setText("stale");
    }
}

TEST_F(StatusTab, TheFreeBadgeFollowsItsCounter) {
    World* world = w.world();
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    // Cleared first so that the start does not depend on what the world counted while the player
    // logged in. The badge is brought up to date by the call that follows each change of the
    // counter.
    world->ClearNotification(NOTIFICATION_FREE_REINCARNATION);
    up->updateNotification();
    EXPECT_FALSE(shown("reincarnationBadge"));
    world->AddNotification(NOTIFICATION_FREE_REINCARNATION);
    up->updateNotification();
    EXPECT_TRUE(shown("reincarnationBadge"));
}

TEST_F(StatusTab, ReincarnationYesRaisesTheCounterAndSendsTheRequestNoSendsNothing) {
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    World* world = w.world();
    // The counter is compared with its value at the start, not with a fixed number, as the test
    // does not set it itself.
    const int32_t pending = world->GetNotificationCount(NOTIFICATION_REINCARNATION_PENDING);
    ASSERT_TRUE(tap(up, "reincarnation"));
    ReincarnationPanel* d = up->reincarnationPanel();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(w.h().isShown(d));
    EXPECT_TRUE(d->isSwallowingTouches());

    // Marks where the sent packets stood before the first answer. Both checks below count from
    // here: none after No, and exactly one after Yes.
    const size_t sentBefore = w.sent("game").size();
    ASSERT_TRUE(tap(d, "no"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(world->GetNotificationCount(NOTIFICATION_REINCARNATION_PENDING), pending);
    EXPECT_TRUE(eng::test::SentRequests(w, "game", sentBefore).empty());

    // The screen's forwarding of the tutorial's event opens it as well.
    hand(ClientEvent::ReincarnationPanelOpenEvent);
    // No merely hid the dialog, so the event shows the same object again and the pointer d stays
    // good.
    EXPECT_TRUE(d->isVisible());
    ASSERT_TRUE(tap(d, "yes"));
    EXPECT_EQ(world->GetNotificationCount(NOTIFICATION_REINCARNATION_PENDING), pending + 1);
    EXPECT_EQ(eng::test::SentRequests(w, "game", sentBefore), std::vector<std::string>{"285 "});
    EXPECT_TRUE(d->isVisible()) << "open until the answer";
}

TEST_F(StatusTab, TheReincarnationAnswerClosesTheDialogAndTellsThePlayer) {
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    ASSERT_TRUE(tap(up, "reincarnation"));
    ASSERT_NE(up->reincarnationPanel(), nullptr);
    EXPECT_TRUE(up->reincarnationPanel()->isVisible());
    // Read before the answer is handed over, because the answer may start the tutorial. The last
    // check then holds whether or not the stored data already had tutorial 14 done.
    const bool tutorialDone = stored->IsTutorialDone(14);
    hand(GameMessage::ReincarnationRes);
    EXPECT_FALSE(up->reincarnationPanel()->isVisible());
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), "SP reset");
    EXPECT_EQ(GameController::GetInstance()->IsTutorialVisible(), !tutorialDone) << "the status upgrade tutorial";
}

TEST_F(StatusTab, AReincarnationAnswerWithoutItsDialogStillTellsThePlayer) {
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    // Tutorial 14 is saved as done so that the answer has no tutorial to start. Clearing the log
    // afterwards makes the error count cover the answer alone.
    GameManager::GetInstance()->GetStoredData()->SaveTutorial(14);
    plat::state().platformLog.clear();
    hand(GameMessage::ReincarnationRes);
    // The dialog was never opened here, and the answer must not create one just to close it; the
    // toast does not depend on it.
    EXPECT_EQ(up->reincarnationPanel(), nullptr);
    EXPECT_EQ(logCount("ERROR,", eng::test::Match::Prefix), 0u);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), "SP reset");
    EXPECT_FALSE(GameController::GetInstance()->IsTutorialVisible()) << "tutorial 14 is done";
}

TEST_F(StatusTab, TheSoulStrengthAnswerClosesItsDialogAndRefreshesTheUses) {
    SoulStrengthPanel* d = openSoulStrength(3);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    const size_t sentBefore = w.sent("game").size();
    ASSERT_TRUE(tap(d, "yes"));
    EXPECT_EQ(eng::test::SentRequests(w, "game", sentBefore), std::vector<std::string>{"415 "});
    EXPECT_TRUE(d->isVisible()) << "open until the answer";
    // The packet handed to the tab carries no new quota, so the quota is lowered first and the
    // packet then makes the panel read it. With 2 of 5 left, 3 are used and the price is 21 x 4 =
    // 84.
    quotas().Update(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, 2));
    hand(GameMessage::StrengthenSoulRes);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(text("leftCount"), "2 of 5 left");
    EXPECT_EQ(text("soulStrengthPrice"), "-84");
}

// Shown as English, the soul strength windows stack under a wider talk box.
TEST_F(StatusTab, TheSoulStrengthDialogStacksItsWindowsInEnglish) {
    SoulStrengthPanel* d = openSoulStrength(3);
    ASSERT_NE(d, nullptr);
    const eng::Node* mask = eng::test::FindNode(d, "mask");
    const eng::Node* stone = eng::test::FindNode(d, "stoneWindow");
    const eng::Node* sp = eng::test::FindNode(d, "spWindow");
    ASSERT_TRUE(mask && stone && sp);
    // The expected positions are fractions of the mask's size. In English both windows stand at
    // 0.765 of the width, one above the other; otherwise they stand side by side at 0.29 of the
    // height.
    const eng::Size m = mask->contentSize();
    // The expectation follows the display language of the run, so a single run checks one of the
    // two layouts.
    const bool english = TextManager::GetInstance()->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH;
    const eng::Vec2 stoneAt = english ? eng::Vec2(0.765f, 0.44f) : eng::Vec2(0.507f, 0.29f);
    const eng::Vec2 spAt = english ? eng::Vec2(0.765f, 0.34f) : eng::Vec2(0.765f, 0.29f);
    EXPECT_NEAR(stone->position().x, stoneAt.x * m.width, 0.5f);
    EXPECT_NEAR(stone->position().y, stoneAt.y * m.height, 0.5f);
    EXPECT_NEAR(sp->position().x, spAt.x * m.width, 0.5f);
    EXPECT_NEAR(sp->position().y, spAt.y * m.height, 0.5f);
}

// The upgrade panel's ticking of the reincarnation dialog: the free one costs nothing.
TEST_F(StatusTab, TheReincarnationDialogAsksNothingForAFreeOne) {
    ResetInADay(*w.world());
    const int64_t now = CurrentServerTime();
    // The priced quota has 2 of its 4 uses spent, but the free one is still due, so the dialog
    // first shows x0. The price of 93 appears once the free one is on cooldown.
    quotas().Add(WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 1, 2));
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(tap(up, "reincarnation"));
    ReincarnationPanel* d = up->reincarnationPanel();
    ASSERT_NE(d, nullptr);
    eng::Label* stones = eng::test::FindNode<eng::Label>(d, "stones");
    ASSERT_NE(stones, nullptr);
    EXPECT_EQ(stones->text(), "x0") << "the default player's free one is due";
    quotas().Update(WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 2, 5, int32_t(now - 1)));
    // One short tick of the upgrade panel is enough to change the open dialog's price, with no
    // need to close it and open it again.
    up->UpdateUi(1.0f / 60);
    EXPECT_EQ(stones->text(), "x93") << "(1 + 30) x (2 used + 1)";
}

// The text language sets the title's and the rows' sizes.
TEST(StatusTabLanguages, TitleAndRowSizesFollowTheLanguage) {
    // The fixture is built directly and not through StatusTab, because one world serves all the
    // languages while the tab is made anew for each.
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // The upgrade panel's captions follow the display language: the languages
    // shown as English (0, 5, 6, 7) take 24, the SP description 19 in Japanese.
    const struct {
        int8_t language;
        float title, row, caption, description;
    } cases[] = {{0, 30, 19, 24, 21}, {1, 35, 24, 27, 21}, {2, 28, 17, 27, 19}, {3, 33, 22, 27, 21},
                 {4, 33, 22, 27, 21}, {5, 30, 19, 24, 21}, {7, 30, 19, 24, 21}, {9, 35, 24, 27, 21}};
    eng::test::TextLanguage textLanguage;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        // The language is set before the tab is made: the tab is never shown here, so the sizes
        // checked below are those it gets while being built.
        textLanguage.Set(c.language);
        PanelBase* tab = MakeCharacterStatusTab(w.scene(), ScreenFrames());
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(tab, "title")->fontSize(), c.title);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(tab, "name1")->fontSize(), c.row);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(tab, "value11")->fontSize(), c.row);
        auto* status = static_cast<CharacterStatusPanel*>(tab);
        ASSERT_NE(status->upgradePanel(), nullptr);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(status->upgradePanel(), "soulStrengthCaption")->fontSize(), c.caption);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(status->upgradePanel(), "reincarnationCaption")->fontSize(), c.caption);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(status->upgradePanel(), "spDescription")->fontSize(), c.description);
        // Each tab is released and a frame run before the next is made, so tabs of different
        // languages do not pile up on the scene.
        eng::releaseAtFrameEnd(tab);
        w.frame();
    }
}

}  // namespace status_tab_test

namespace status_tab_test {

// Without the soul stone's row (the run's own assets hold no tables), a
// dialog stops before its buttons: it never shows its swallowing mask, and
// the upgrade panel does not keep it.
TEST(SoulStoneDialogs, WithoutTheSoulStoneRowNoDialogShowsOrIsKept) {
    eng::test::GameInScene game(SceneType::World);
    ASSERT_TRUE(game.ready());
    plat::state().platformLog.clear();
    ReincarnationPanel* d = eng::create<ReincarnationPanel>();
    ASSERT_NE(d, nullptr);
    d->Init(game.scene());
    EXPECT_FALSE(d->IsComplete());
    EXPECT_EQ(eng::test::FindNode(d, "yes"), nullptr);
    d->ShowPanel();
    EXPECT_FALSE(d->isVisible()) << "a mask without buttons would leave the player no way on";
    // Building and then trying to show the dialog log this error once between them.
    EXPECT_EQ(logCount("ERROR,invalid soul stone data"), 1u);
    // Released and stepped away now, so that the search of the scene's children at the end cannot
    // meet this dialog.
    eng::releaseAtFrameEnd(d);
    game.h.step(1);

    CharacterStatusUpgradePanel* up = eng::create<CharacterStatusUpgradePanel>();
    ASSERT_NE(up, nullptr);
    // The upgrade panel is made here without its tab, so the test has to give it the frames
    // itself, and does so before Init.
    up->SetFrames(ScreenFrames());
    up->Init(game.scene());
    up->ShowPanel();
    // As the failed dialog is not kept, the second press tries to build it again and fails again,
    // which is why two errors are expected below.
    for (int press = 0; press < 2; ++press) {
        up->functionReincarnation();
        EXPECT_EQ(up->reincarnationPanel(), nullptr);
    }
    game.h.step(2);
    EXPECT_EQ(logCount("ERROR,soul stone dialog not built"), 2u);
    for (eng::Node* child : game.scene()->children()) {
        // The cast is to the base that both soul-stone dialogs share, so a leftover of either kind
        // would be found.
        auto* panel = dynamic_cast<SoulStoneDialogPanel*>(child);
        EXPECT_EQ(panel, nullptr) << "a dialog that was not kept is taken off the UI root";
    }
    up->HidePanel(false);
    eng::releaseAtFrameEnd(up);
    game.h.step(1);
}

// Through the test peer: the reincarnation and soul strengthening requests
// as the server reads them, a failure that ends the request in flight and
// leaves the dialog open, and a success that the screen hands on.
WorldPlayer PeerPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    // A soul strengthening answer: the player record at level 45, SP level 7,
    // and 2 skill points gained.
    std::string record(228, '\0');
    // The level and the SP level are written as single bytes into a record of zeros; 45 and 7 are
    // the numbers the last test reads back from the labels.
    record[24] = 45;
    record[40] = 7;
    std::string hex;
    static const char* digits = "0123456789abcdef";
    // The length 4 is needed because the literal holds zero bytes; without it the string would end
    // after the first. With the record's 228 bytes that makes 232. Each byte becomes two digits,
    // high half first, so 45 is written as 2d.
    for (unsigned char ch : record + std::string("\x02\0\0\0", 4)) hex += {digits[ch >> 4], digits[ch & 15]};
    // The script runs in order: the peer waits for 285 and answers with a failure, and only then
    // waits for 415 and sends the record. A test using this player must send its requests in that
    // order.
    p.afterLists = "expect 285 any\nsend 287 i32:671\nexpect 415 any\nsend 416 hex:" + hex + "\n";
    return p;
}

// A text in the queue of system messages or already on the screen.
bool ShowsText(const eng::Node* node, const std::string& text) {
    // Searches the node and then its children, depth first, for an exact match. A null node gives
    // false, and a node without a text of its own is passed over.
    if (!node) return false;
    if (const std::string* shown = node->shownText(); shown && *shown == text) return true;
    for (const eng::Node* child : node->children())
        if (ShowsText(child, text)) return true;
    return false;
}

struct StatusWithPeer : StatusTab {
    StatusWithPeer() : StatusTab(PeerPlayer()) {}
    // A message leaves the queue when it goes on screen, so both places are searched: the queue
    // first, then the running scene.
    bool told(const std::string& text) {
        for (const std::string& t : toasts())
            if (t == text) return true;
        return ShowsText(eng::engine().runningScene(), text);
    }
};

TEST_F(StatusWithPeer, AFailedReincarnationEndsTheRequestAndASoulStrengtheningRefreshes) {
    quotas().Add(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, 3));
    CharacterStatusUpgradePanel* up = open();
    ASSERT_NE(up, nullptr);
    World* world = w.world();
    const int32_t pending = world->GetNotificationCount(NOTIFICATION_REINCARNATION_PENDING);
    const size_t sentBefore = w.sent("game").size();

    ASSERT_TRUE(tap(up, "reincarnation"));
    ReincarnationPanel* rebirth = up->reincarnationPanel();
    ASSERT_NE(rebirth, nullptr);
    ASSERT_TRUE(tap(rebirth, "yes"));
    EXPECT_EQ(world->GetNotificationCount(NOTIFICATION_REINCARNATION_PENDING), pending + 1);
    // Remembers that the message was seen at some point, since it may be gone by the time the
    // counter drops. The message is looked for before the counter is compared, so the last pass
    // still looks for it.
    bool toldCost = false;
    ASSERT_TRUE(w.until([&] {
        toldCost = toldCost || told("Not enough soul stones");
        return world->GetNotificationCount(NOTIFICATION_REINCARNATION_PENDING) == pending;
    })) << "the failure never lowered the counter";
    EXPECT_TRUE(toldCost);
    EXPECT_TRUE(rebirth->isVisible()) << "a failure leaves the dialog open";
    // The open dialog swallows touches, so it has to be closed before the soul strengthening
    // button behind it can be tapped.
    ASSERT_TRUE(tap(rebirth, "no"));

    ASSERT_TRUE(tap(up, "soulStrength"));
    SoulStrengthPanel* soul = up->soulStrengthPanel();
    ASSERT_NE(soul, nullptr);
    ASSERT_TRUE(tap(soul, "yes"));
    // Waits until the peer's record has reached the player. The tab is given its packet only after
    // that, as it would otherwise write the old levels.
    ASSERT_TRUE(w.until([&] { return user().GetHeroLevel() == 45; })) << "the answer never reached the player";
    // The screen hands the answer on to its status tab.
    hand(GameMessage::StrengthenSoulRes, 232);
    EXPECT_FALSE(soul->isVisible());
    // The body handed to the tab was all zeros, so the 45 and the 7 can only come from the
    // player's record that the peer sent.
    EXPECT_EQ(text("level"), "45");
    EXPECT_EQ(text("spLevel"), "7");
    EXPECT_EQ(eng::test::SentRequests(w, "game", sentBefore), (std::vector<std::string>{"285 ", "415 "}));
}

}  // namespace status_tab_test
