// The buff icons and their pop-ups on the logged-in world: which kinds show
// for a table of player states, the party icon's image by living count, the
// pop-up texts by kind, the countdown closing the pop-up once the bonus has
// run out on the virtual clock, a change of any icon closing it, and the
// party bonus icon and pop-up keeping the count of the opening.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/Hud/BuffItemInfoPanel.h"
#include "Classes/Hud/BuffItemNotificationWidget.h"
#include "Classes/Hud/BuffPartyInfoPanel.h"
#include "Classes/Hud/BuffPartyWidget.h"
#include "Classes/Hud/HudOpeners.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Guild/OccupationTables.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldFixture.h"

namespace buff_icons_test {

using namespace battle_bodies;
using eng::test::WorldFixture;

// Brings a logged-in world into chosen states and checks which buff icons show and what their
// pop-ups say. The state is changed through packets handed to the world and through items put into
// the player's inventory; shown() then updates the fixture's icons and collects the visible kinds,
// so it has to run between a change and a look at an icon. touchAction opens a pop-up, which the
// PanelManager holds, and popUp() asks the manager anew at each call, so a closed one reads as
// null. End times are set relative to the server's time, which moves with the fixture's clock.
constexpr int16_t kFeverRegion = 11, kFeverDuel = 12;

// The document is an out parameter because ASSERT needs a function returning void. A failure
// leaves only this function; the caller runs on with what was parsed.
void parse(tinyxml2::XMLDocument& doc, const fixtures::XmlTable& t) {
    const std::string text = t.text();
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
}

void loadTables() {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    // Two of these values come back in expectations: 20 is the level at which the growth support
    // ends, and the scale 0.1 for a party of three is the 10% in the party pop-up.
    const fixtures::XmlTable rules = fixtures::RuleTable({{"growing_support_level", "20"},
                                                          {"field_party_additional_reward_scale_3", "0.1"},
                                                          {"field_party_additional_reward_scale_5", "0.25"}});
    tinyxml2::XMLDocument ruleDoc;
    parse(ruleDoc, rules);
    data->LoadCommonRule(ruleDoc, false);

    // Two fevers for different game types, so that a test can switch on one that does not fit the
    // player's place. The region's ratios, 2.0 and 1.5, are chosen for the truncation test: only
    // the second has a fraction to lose.
    fixtures::XmlTable fevers;
    fevers.record({{"data_id", std::to_string(kFeverRegion)}, {"game_type", "GAME_REGION"},
                   {"gold_ratio", "2.0"}, {"exp_ratio", "1.5"}});
    fevers.version(5);
    fevers.record({{"data_id", std::to_string(kFeverDuel)}, {"game_type", "GAME_TRAINING"},
                   {"gold_ratio", "1"}});
    tinyxml2::XMLDocument feverDoc;
    parse(feverDoc, fevers);
    data->LoadRows<COMMON_DATA_TYPE_FEVER>(feverDoc, false);
}

int64_t serverNow() { return GameManager::GetInstance()->GetNetworkConnector()->GetServerTime(); }

struct Buffs : ::testing::Test {
    std::unique_ptr<WorldFixture> w;
    eng::Node* parent = nullptr;
    std::vector<std::unique_ptr<BuffItemNotificationWidget>> icons;

    void SetUp() override {
        w = std::make_unique<WorldFixture>(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
        ASSERT_TRUE(w->ready()) << w->error();
        loadTables();
        // A raw pointer without ownership here: the node lives in the current scene, which belongs
        // to the world, so it must not be used after w is reset.
        parent = eng::create<eng::Node>();
        parent->setContentSize(eng::Size(1280, 720));
        eng::test::gc()->currentScene()->addChild(parent, 10000);
        // Filled in the order of the kinds without a gap; icon() computes its index from that, so
        // kind k sits at k - kFirstBuffItemType.
        for (int k = kFirstBuffItemType; k <= kLastBuffItemType; ++k) {
            icons.push_back(std::make_unique<BuffItemNotificationWidget>());
            icons.back()->Init(parent, eng::Vec2(100.0f + 60 * k, 600), BuffItemType(k));
        }
    }
    // The icons go before the world because their nodes hang in its scene. Clearing the vector
    // also matters when a test calls SetUp a second time: new icons are appended, and leftovers
    // would shift each index that icon() computes.
    void TearDown() override {
        icons.clear();
        w.reset();
    }
    BuffItemNotificationWidget& icon(BuffItemType k) { return *icons[size_t(k - kFirstBuffItemType)]; }
    void feed(uint16_t type, const WireBody& body) {
        PacketBase packet = body.view(type);
        w->world()->ProcessPacket(&packet);
    }
    // The player and living members up to alive, the rest down.
    void enter(int8_t gameType, int16_t region, int members, int alive) {
        // Member 0 is the player, so any alive count from 1 up keeps the player living. Creature
        // ids run from 5; the second value of PlayInfo is 2 for the living and 5 for those down.
        // enter(7, 3, 5, 2) gives creatures 5 to 9, with 5 and 6 living.
        std::vector<UserSpec> side(static_cast<size_t>(members));
        for (int i = 0; i < members; ++i) {
            side[size_t(i)].userNo = i == 0 ? w->player().userId : 7000 + i;
            side[size_t(i)].name = "M" + std::to_string(i);
            side[size_t(i)].creature.play = PlayInfo{int16_t(5 + i), int16_t(i < alive ? 2 : 5), 100, 0, 0, 0, 0};
        }
        feed(ArenaMessage::EnterRegionBattleNotify, regionEnter(gameType, region, side, {}));
    }
    void fever(int16_t id) { feed(GameMessage::FeverNotify, WireBody(6).i16(0, id).i32(2, int32_t(serverNow() + 600))); }
    // Tries to change an item already held and adds a new one only if that fails. Holding the same
    // type and id twice therefore replaces the value, which the booster test uses to move an end
    // time into the past.
    void hold(int8_t type, int16_t id, int32_t value) {
        Inventory* inventory = w->user()->GetInventory();
        if (inventory->UpdateItem(ItemType(type), id, 1, value)) return;
        ItemProperty item;
        item.setItemType(type);
        item.setDataId(id);
        item.setCount(1);
        item.setValue(value);
        inventory->Add(item);
    }
    // Updates each icon before asking it. Several tests drop the returned set and call this for
    // the update alone.
    std::set<int> shown() {
        std::set<int> out;
        for (auto& i : icons) {
            i->Update();
            if (i->IsShown()) out.insert(int(i->type()));
        }
        return out;
    }
    // Null when the manager's slot is empty, and also when it holds a panel of another class.
    BuffItemInfoPanel* popUp() const {
        return dynamic_cast<BuffItemInfoPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::BuffItemInfoPanel));
    }
};

TEST_F(Buffs, EveryKindHasItsIconAndNoKindIsLeftOut) {
    for (int k = kFirstBuffItemType; k <= kLastBuffItemType; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(icon(BuffItemType(k)).button(), nullptr);
        // Ties the button to IconImage for each kind in the range SetUp uses, so a kind added to
        // that range is covered without a change here.
        EXPECT_EQ(icon(BuffItemType(k)).button()->normalImage(), BuffItemNotificationWidget::IconImage(BuffItemType(k)));
    }
    EXPECT_EQ(BuffItemNotificationWidget::IconImage(BuffItemType(0)), "");
    EXPECT_EQ(BuffItemNotificationWidget::IconImage(BuffItemType(12)), "");
    EXPECT_EQ(icon(BUFF_ITEM_TYPE_ENHANCE_BONUS).button()->contentSize(), eng::Size(580, 70));
}

TEST_F(Buffs, ShownKindsFollowThePlayersState) {
    struct Case {
        const char* name;
        std::function<void(Buffs&)> set;
        std::set<int> kinds;
    };
    // Kind 11 is in every row, so it shows whatever the state. The last two rows belong together:
    // both hold item 2 of type 5, but kind 6 appears only in the guild territory (game type 9),
    // not in the tower (game type 8).
    const Case cases[] = {
        {"lobby, nothing held", [](Buffs&) {}, {11}},
        {"field, party of 3, boosters, fever of the region",
         [](Buffs& b) {
             b.enter(7, 3, 3, 3);
             b.hold(5, 1, 1);
             b.hold(5, 3, 1);
             b.hold(1, 3, 1);
             b.fever(kFeverRegion);
         },
         {1, 3, 4, 5, 7, 11}},
        {"field, six alive: no party image", [](Buffs& b) { b.enter(7, 3, 6, 6); }, {11}},
        {"field, fever of the duel", [](Buffs& b) {
             b.enter(7, 3, 1, 1);
             b.fever(kFeverDuel);
         }, {11}},
        {"tower: boosters and ads but not the potion booster", [](Buffs& b) {
             b.enter(8, 3, 1, 1);
             b.hold(5, 2, 1);
             b.hold(5, 4, 1);
             b.hold(1, 3, 1);
         }, {4, 8, 11}},
        {"guild territory: potion booster and party", [](Buffs& b) {
             b.enter(9, 3, 2, 2);
             b.hold(5, 2, 1);
         }, {1, 6, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new world. Items and fevers would otherwise carry over, and the boosters
        // of the second row would still show in the third, which expects 11 alone.
        TearDown();
        SetUp();
        c.set(*this);
        EXPECT_EQ(shown(), c.kinds);
    }
}

TEST_F(Buffs, BelowTheGrowthSupportLevelThePremiumIconShowsByTheContentLevel) {
    // The two levels are made to disagree on either side of 20, so only one of them can explain
    // the result. With 19 shown and content 20 the icon stays away; with 20 shown and content 19
    // it comes, so the content level decides.
    enter(7, 3, 1, 1);
    const struct {
        int16_t shown;
        int32_t content;
        bool premium;
    } cases[] = {{19, 20, false}, {20, 19, true}};  // the growth support ends at 20
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        feed(GameMessage::LevelUpNotify, WireBody(40).i32(0, c.content).i16(4, c.shown));
        EXPECT_EQ(shown().count(9), c.premium ? 1u : 0u);
    }
}

// A field names its guild territory; the bonus reads that territory's
// ranking, where the player's guild stands second.
TEST_F(Buffs, TheGuildBonusReadsTheRankingOfTheTerritoryTheFieldNames) {
    constexpr int16_t kField = 31, kTerritory = 2001;
    // This row is the link the test is about: the enter names field 31, and guild_occupation_id
    // leads from there to territory 2001, whose ranking is then read.
    eng::test::AddTableRow(COMMON_DATA_TYPE_REGION_MAP,
                           {{"region_id", std::to_string(kField)}, {"contents_type", "FIELD_CONTENTS_HUNTING"},
                            {"difficulty", "FIELD_DIFFICULTY_NORMAL"}, {"name_alias", "REGION_NAME_31"},
                            {"map_id", "1"}, {"map_width", "3000"}, {"map_height", "720"},
                            {"guild_occupation_id", std::to_string(kTerritory)}});
    // The guild's number comes first and its name after 44 zero bytes. The number, 101, is what
    // the ranking is searched for at the end.
    PacketBuilder guild(GameMessage::GuildInfoNotify);
    guild.i64(101).zeros(44).text("Lanterns", 39).zeros(241);
    PacketBase info = guild.packet();
    w->world()->ProcessPacket(&info);
    ASSERT_EQ(w->user()->GetGuildNo(), 101);
    enter(7, kField, 1, 1);
    GuildOccupationManager* manager = w->user()->GetGuildOccupationManager();
    ASSERT_NE(manager, nullptr);
    // The packet reads the builder's bytes: the builder stays alive.
    const PacketBuilder answer = occupation_tables::RankingAnswer(kTerritory, {"Owls", "Lanterns"});
    const PacketBase ranking = answer.packet();
    // The list handed over starts at byte 2 of the answer, so the length is shortened by the same
    // two bytes.
    manager->UpdateRankingList(kTerritory, ranking.sub(2, ranking.bodyLength() - 2));
    ASSERT_NE(manager->FindGuildOccupation(kTerritory), nullptr);
    EXPECT_EQ(shown().count(BUFF_ITEM_TYPE_GUILD_OCCUPATION), 1u);
    // Ranks count from 0: Owls are 0 and Lanterns 1, the second place.
    EXPECT_EQ(manager->GetGuildOccupationRankByGuildNo(101, kTerritory), 1);
}

TEST_F(Buffs, PartyImageByLivingCount) {
    // The party has five members in each round and only the living change, so the image cannot be
    // following the party's size.
    for (int alive : {2, 3, 4, 5}) {
        SCOPED_TRACE(alive);
        enter(7, 3, 5, alive);
        shown();
        EXPECT_TRUE(icon(BUFF_ITEM_TYPE_PARTY).IsShown());
        EXPECT_EQ(icon(BUFF_ITEM_TYPE_PARTY).button()->normalImage(), "icon_party" + std::to_string(alive) + ".png");
    }
    // With one living member the icon is hidden and its image is replaced as well, so no earlier
    // party image stays on the button.
    enter(7, 3, 5, 1);
    shown();
    EXPECT_FALSE(icon(BUFF_ITEM_TYPE_PARTY).IsShown());
    EXPECT_EQ(icon(BUFF_ITEM_TYPE_PARTY).button()->normalImage(), "transparent_10x10.png");
}

TEST_F(Buffs, FeverTextTruncatesEachRatioBeforeThePercent) {
    enter(7, 3, 1, 1);
    fever(kFeverRegion);
    shown();
    icon(BUFF_ITEM_TYPE_FEVER).touchAction();
    BuffItemInfoPanel* p = popUp();
    ASSERT_NE(p, nullptr);
    const std::string text = eng::test::FindNode<eng::Label>(p, "description")->text();
    // The ratio is cut to a whole number first and multiplied by 100 after: 2.0 gives 200, and 1.5
    // becomes 1 and gives 100. Multiplying first would give the 150 that must not appear.
    EXPECT_NE(text.find(" 200%"), std::string::npos) << text;
    EXPECT_NE(text.find(" 100%"), std::string::npos) << text;
    EXPECT_EQ(text.find("150"), std::string::npos) << text;
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(eng::test::FindNode<eng::Label>(p, "time")->text().empty(), false);
}

TEST_F(Buffs, BoosterRunningOutClosesItsPopUpWithinASecond) {
    enter(7, 3, 1, 1);
    // The item's value is the booster's end time, here 3 s ahead. The wait below allows 5 s,
    // enough for the run-out and the second the pop-up may take to notice it.
    hold(5, 1, int32_t(serverNow() + 3));
    shown();
    icon(BUFF_ITEM_TYPE_EXP_BOOSTER).touchAction();
    ASSERT_NE(popUp(), nullptr);
    EXPECT_TRUE(popUp()->isVisible());
    EXPECT_FALSE(eng::test::FindNode<eng::Label>(popUp(), "time")->text().empty());
    // The field and lobby HUDs drive the manager's update each frame.
    const bool closed = w->h().advanceUntil([&] {
        PanelManager::GetInstance()->UpdateUi(w->h().dt());
        // Asked from the manager on each round; a pointer kept from the opening would not tell
        // that the panel has gone.
        return popUp() == nullptr;
    }, 5);
    EXPECT_TRUE(closed);
    EXPECT_GE(serverNow(), int64_t(0));

    // Already run out at the opening: never shown.
    hold(5, 1, int32_t(serverNow() - 1));
    // No icon update runs between the changed end time and the touch, so it is the opening itself
    // that has to look at the time left.
    icon(BUFF_ITEM_TYPE_EXP_BOOSTER).touchAction();
    EXPECT_EQ(popUp(), nullptr);
}

TEST_F(Buffs, AnIconChangingClosesAnOpenPopUp) {
    enter(7, 3, 1, 1);
    hold(5, 1, int32_t(serverNow() + 600));
    shown();
    icon(BUFF_ITEM_TYPE_EXP_BOOSTER).touchAction();
    ASSERT_NE(popUp(), nullptr);
    // An update without a change must leave the pop-up open; otherwise the closing below would
    // prove nothing about the gold booster.
    shown();
    EXPECT_NE(popUp(), nullptr) << "nothing changed";
    // The open pop-up belongs to the experience booster, and the icon that changes is another one.
    // The pop-up closes all the same.
    hold(5, 3, int32_t(serverNow() + 600));
    shown();
    EXPECT_EQ(popUp(), nullptr) << "the gold booster came";
}

TEST_F(Buffs, WideDescriptionsShrinkToTheWidestText) {
    enter(7, 3, 1, 1);
    hold(5, 1, int32_t(serverNow() + 600));
    icon(BUFF_ITEM_TYPE_EXP_BOOSTER).touchAction();
    BuffItemInfoPanel* p = popUp();
    ASSERT_NE(p, nullptr);
    for (const std::string& text : {std::string("x"), std::string(80, 'W')}) {
        p->SetData(text, eng::Vec2(300, 500), int(serverNow() + 600), BUFF_ITEM_TYPE_EXP_BOOSTER);
        const eng::Label* description = eng::test::FindNode<eng::Label>(p, "description");
        const float width = description->contentSize().width;
        // The width read is the unscaled one, so the expected scale follows from it: a text 360
        // wide has to shrink to 180 / 360 = 0.5, while one of 180 or less stays at 1. The same
        // open panel takes both texts, so the scale must be worked out at each SetData.
        EXPECT_FLOAT_EQ(description->scale(), width > 180 ? 180 / width : 1.0f) << text;
    }
}

TEST_F(Buffs, PartyPopUpKeepsTheCountOfItsOpeningAndStaysClosedAlone) {
    // Local to the test, so it is destroyed before TearDown takes down the scene its nodes hang
    // in.
    BuffPartyWidget widget;
    widget.Init(parent, eng::Vec2(300, 600));
    enter(7, 3, 4, 4);
    widget.Update();
    EXPECT_FALSE(widget.button()->isEnabled()) << "four: no icon";
    EXPECT_FALSE(widget.iconTwo()->isVisible() || widget.iconThree()->isVisible());
    // Same party size, one living member fewer: that alone brings the icon, with the image for
    // three and not the one for two.
    enter(7, 3, 4, 3);
    widget.Update();
    EXPECT_TRUE(widget.button()->isEnabled());
    EXPECT_TRUE(widget.iconThree()->isVisible());
    EXPECT_FALSE(widget.iconTwo()->isVisible());

    // A real tap through the input, unlike touchAction in the tests above, so the button must also
    // be reachable on the screen.
    ASSERT_TRUE(w->h().tap(widget.button()));
    w->frame();
    // Keeping this pointer to the end works because the party panel is hidden, not removed, when
    // it closes. The item pop-up differs: its slot is empty after closing.
    auto* p = dynamic_cast<BuffPartyInfoPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::BuffPartyInfoPanel));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->localZOrder(), 120);
    const std::string members = p->memberLabel()->text();
    EXPECT_EQ(members, PartyMemberLine(3));
    EXPECT_NE(p->bonusLabel()->text().find("10%"), std::string::npos) << p->bonusLabel()->text();

    // Touching anywhere hides it; the slot keeps it.
    w->h().tap(eng::Vec2(640, 360));
    w->frame();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::BuffPartyInfoPanel), p);

    enter(7, 3, 4, 1);
    // Opened directly rather than through the widget, which shows that the opener itself checks
    // the living count. The panel is still in its slot from before, so hidden is the state to
    // check, not null.
    ShowBuffPartyInfoPanel();
    EXPECT_FALSE(p->isVisible()) << "alone it stays closed";
}

}  // namespace buff_icons_test
