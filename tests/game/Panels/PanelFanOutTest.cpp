// The panel manager's fan-out: each message in, then which slots were
// created or handed the message, in order. Every slot holds a recording
// panel that keeps its class's rows and its catalogue row's steps. Who hears
// what is read from the catalogue; only the order where several panels hear
// one message, and what a call decides from the body, are written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/MessageTable.h"
#include "framework/Main/GameManager.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/TextLanguage.h"

namespace {

using eng::test::GameInScene;
using eng::test::Lines;
using eng::test::logCount;
using eng::test::RecordingPanels;
using panel_steps::Road;

// The effects of a message, in letters: H hand, C create (the init
// opener), O open (the show opener), V hand while visible, R refresh, X hide
// when shown; each followed by its slot.
struct FanCase {
    std::vector<int> types;
    std::string steps;
    std::vector<uint8_t> body = {};
};

// The order where several panels hear one message: the slots in the order
// they are handed it.
const struct {
    std::vector<int> types;
    std::vector<int> slots;
} kOrders[] = {
    {{141}, {14, 15, 16, 17, 7, 10, 13, 34, 20}},
    {{177}, {55, 77, 15, 8}},
    {{139}, {14, 15, 16, 17, 13, 20}},
    {{171}, {14, 15, 13}},
    {{118, 167}, {55, 8}},
    {{190}, {11, 108}},
    {{187}, {7, 11}},
    {{267}, {7, 10}},
    {{72, 2019}, {12, 44}},
    {{250, 453}, {35, 13}},
    {{332, 360}, {64, 9}},
    {{409}, {33, 78}},
    {{418}, {97, 77}},
    {{420}, {77, 76}},
    {{423}, {75, 74, 77, 76, 102}},
    {{447}, {108, 33, 51, 55, 57}},
};

// Where what happens depends on the body or the state, not on who hears.
const FanCase kCalls[] = {
    {{83}, "C54 H54 H12", {2}},
    {{83}, "C83 H83 H12", {8}},
    {{83}, "C38 H38 H12", {10}},
    {{83}, "C40 H40 H12", {1}},
    {{83}, "C40 H40 H12", {}},
    {{379}, "C54 H54", {2}},
    {{379}, "C40 H40", {1}},
    {{473}, "H12", {1}},
    {{473}, "H12 R96", {2}},
    {{506}, "H48"},  // the option panel closes the explanation itself
};

enum class Start { Empty, Hidden, Shown };

// What the recording panels write for the steps, from the slots' start.
Lines expected(const std::string& steps, int type, Start start) {
    std::map<int, bool> exists, visible;
    if (start != Start::Empty)
        for (int t = 0; t < kPanelTypeCount; ++t) {
            exists[t] = true;
            visible[t] = start == Start::Shown;
        }
    Lines out;
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        const char verb = step[0];
        const int slot = std::stoi(step.substr(1));
        const std::string s = std::to_string(slot);
        switch (verb) {
            case 'H':
                if (exists[slot]) out.push_back("packet " + s + " " + std::to_string(type));
                break;
            case 'V':
                if (exists[slot] && visible[slot]) out.push_back("packet " + s + " " + std::to_string(type));
                break;
            case 'C':
                if (!exists[slot]) out.push_back("new " + s);
                exists[slot] = true;
                break;
            case 'O':
                if (!exists[slot]) out.push_back("new " + s);
                exists[slot] = true;
                out.push_back("show " + s);
                if (!visible[slot]) out.push_back("update " + s + " 0");
                visible[slot] = true;
                break;
            case 'R':
                if (exists[slot]) out.push_back("update " + s + " 0");
                break;
            case 'X':
                if (exists[slot] && visible[slot]) out.push_back("hide " + s);
                break;
        }
    }
    return out;
}

struct FanOut : ::testing::Test {
    GameInScene game{SceneType::World};
    RecordingPanels rec;
    PanelManager* pm = PanelManager::GetInstance();
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        rec.fillAll();
    }
    // Every slot closed and freed, the journal empty.
    void reset() {
        pm->HideAllPanel();
        game.h.step(1);
        rec.clear();
    }
    void startFrom(Start start) {
        reset();
        if (start == Start::Empty) return;
        for (int t = 0; t < kPanelTypeCount; ++t) {
            PanelBase* p = pm->InitSlot(PanelType(t), nullptr);
            if (p && start == Start::Shown) p->ShowPanel();
        }
        rec.clear();
    }
    Lines feed(int type, const std::vector<uint8_t>& body) {
        PacketBase p(uint16_t(type), body.empty() ? nullptr : body.data(), body.size());
        pm->ProcessPacket(&p);
        return rec.take();
    }
};

// The slots that hear in the order they are handed the message.
std::vector<int> slotsHanded(const Lines& lines, int type) {
    std::vector<int> slots;
    const std::string tail = " " + std::to_string(type);
    for (const std::string& l : lines) {
        if (l.rfind("packet ", 0) != 0 || l.size() <= tail.size() ||
            l.compare(l.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        slots.push_back(std::stoi(l.substr(7)));
    }
    return slots;
}

TEST_F(FanOut, MessagesSeveralPanelsHearReachThemInTheirOrder) {
    rec.recordOpeners(false);
    for (const auto& o : kOrders) {
        for (int type : o.types) {
            startFrom(Start::Shown);
            EXPECT_EQ(slotsHanded(feed(type, {}), type), o.slots) << "message " << type;
        }
    }
    EXPECT_EQ(logCount("ERROR,panel left out of the hearing order", eng::test::Match::Part), 0u);
}

TEST_F(FanOut, WhatACallDecidesFollowsTheBody) {
    rec.recordOpeners(false);
    for (const FanCase& c : kCalls) {
        for (int type : c.types) {
            for (Start start : {Start::Empty, Start::Hidden, Start::Shown}) {
                startFrom(start);
                EXPECT_EQ(feed(type, c.body), expected(c.steps, type, start))
                    << "message " << type << " from start " << int(start);
            }
        }
    }
}

// The controller hands on what the panels hear on its road, the world HUD
// what they hear on its own; neither hands on the other's.
TEST_F(FanOut, EachRoadHandsOnOnlyWhatThePanelsHearOnIt) {
    rec.recordOpeners(false);
    using panel_steps::Road;
    const struct {
        int type;
        Road road;
        const char* slot;
    } cases[] = {
        {89, Road::Controller, "59"},   // RequestFriendRes
        {177, Road::Controller, "8"},   // ContentQuotaNotify
        {20, Road::Hud, "15"},          // UpdateMoneyNotify
        {141, Road::Hud, "34"},         // ItemListNotify
        {331, Road::Hud, "9"},          // GuildInfoNotify
    };
    for (const auto& c : cases) {
        const Road other = c.road == Road::Controller ? Road::Hud : Road::Controller;
        startFrom(Start::Hidden);
        PacketBase p(uint16_t(c.type), nullptr, 0);
        EXPECT_FALSE(pm->HandOn(p, other, true, true)) << c.type;
        EXPECT_TRUE(rec.take().empty()) << c.type;
        EXPECT_TRUE(pm->HandOn(p, c.road, true, true)) << c.type;
        const Lines got = rec.take();
        EXPECT_NE(std::find(got.begin(), got.end(), "packet " + std::string(c.slot) + " " + std::to_string(c.type)),
                  got.end())
            << c.type;
    }
    // The costume and stamp lists wait for their marks.
    PacketBase costumes(uint16_t(250), nullptr, 0);
    EXPECT_FALSE(pm->Hears(250, Road::Controller, false, true));
    EXPECT_TRUE(pm->Hears(250, Road::Controller, true, false));
    EXPECT_FALSE(pm->Hears(394, Road::Controller, true, false));
    EXPECT_TRUE(pm->Hears(394, Road::Controller, false, true));
    EXPECT_FALSE(pm->Hears(9999, Road::Controller, true, true));
}

// A built panel says what it hears in its catalogue row; it hears after the
// panels not built yet that hear the same message.
TEST_F(FanOut, ACatalogueRowHearsWhatItsPanelDeclares) {
    rec.recordOpeners(false);
    using namespace panel_steps;
    const PanelRow* recording = pm->Catalogue().Row(PanelType::CouponPanel);
    ASSERT_NE(recording, nullptr);
    static const PanelHears kHears[] = {
        {{ByController(10009), ByHud(9999)}, {Create(PanelType::CouponPanel), Hand(PanelType::CouponPanel)}},
    };
    const PanelRow row = PanelHearing(*recording, kHears);
    ASSERT_EQ(row.type, recording->type);
    ASSERT_EQ(row.make, recording->make);
    pm->PutPanelRow(PanelType::CouponPanel, &row);
    startFrom(Start::Hidden);
    const std::string coupon = std::to_string(int(PanelType::CouponPanel));
    PacketBase potionShopOpen(uint16_t(10009), nullptr, 0);
    EXPECT_TRUE(pm->HandOn(potionShopOpen, Road::Controller, false, false));
    EXPECT_EQ(rec.take(), (Lines{"show 11", "update 11 0", "packet " + coupon + " 10009"}))
        << "the potion shop's row first, then the coupon panel's";
    PacketBase other(uint16_t(9999), nullptr, 0);
    EXPECT_FALSE(pm->HandOn(other, Road::Controller, false, false));
    EXPECT_TRUE(pm->HandOn(other, Road::Hud, false, false));
    EXPECT_EQ(rec.take(), (Lines{"packet " + coupon + " 9999"}));
    pm->PutPanelRow(PanelType::CouponPanel, recording);
    EXPECT_FALSE(pm->Hears(9999, Road::Hud, false, false)) << "the row put back hears nothing";
}

// A recording panel that says what it hears in its own rows: each handler
// writes "ear <slot> <id>" (the free function "fn <slot> <id>").
class EarPanel : public eng::test::RecordingPanel {
public:
    PANEL_HEARS(EarPanel)
    // What PanelBase answers, not the recording panel's journal line.
    void ProcessPacket(const PacketBase* packet) override { PanelBase::ProcessPacket(packet); }
    void heard(const PacketBase& packet) { write("ear", packet); }
    static void byFunction(EarPanel& panel, const PacketBase& packet) { panel.write("fn", packet); }
    void ran() {
        if (RecordingPanels* rec = RecordingPanels::current()) rec->add("ran " + std::to_string(int(GetPanelType())));
    }

private:
    void write(const char* what, const PacketBase& packet) const {
        if (RecordingPanels* rec = RecordingPanels::current())
            rec->add(std::string(what) + " " + std::to_string(int(GetPanelType())) + " " +
                     std::to_string(packet.type()));
    }
};

using namespace panel_steps;

const PanelHear<EarPanel> EarPanel::kHears[] = {
    {ByController(9001), &EarPanel::heard},
    {ByHud(9002), &EarPanel::heard, kCreateFirst},
    {ByController(9003), &EarPanel::heard, kWhileVisible},
    {Asked(9004), &EarPanel::heard},
    {ByController(9005), &EarPanel::byFunction, kOnceBuilt},
    {ByController(9006, Gate::StampListInLobby), &EarPanel::heard},
    {ByController(9007), &UpdatesUi<EarPanel>},
    {ByController(9008), &Runs<&EarPanel::ran>, kOnceBuilt},
};
PanelHearsSpan EarPanel::Hearing() { return PanelHearsOf(kHears); }

// The catalogue row's own steps for a message the class hears too: heard
// after the class's rows.
const PanelHears kEarRowSteps[] = {
    {{ByController(9001)}, {Refresh(PanelType::CouponPanel)}},
};

struct EarInSlot : FanOut {
    const PanelRow* kept = nullptr;
    PanelRow row;
    const std::string slot = std::to_string(int(PanelType::CouponPanel));
    void SetUp() override {
        FanOut::SetUp();
        rec.recordOpeners(false);
        row = PanelHearing(WithClassHears<EarPanel>(PanelRow{PanelType::CouponPanel, "EarPanel", &MakePanel<EarPanel>}),
                           kEarRowSteps);
        kept = pm->PutPanelRow(PanelType::CouponPanel, &row);
    }
    void TearDown() override { pm->PutPanelRow(PanelType::CouponPanel, kept); }
    Lines hand(int type, Road road, Start start) {
        startFrom(start);
        PacketBase p(uint16_t(type), nullptr, 0);
        pm->HandOn(p, road, false, true);
        return rec.take();
    }
};

TEST_F(EarInSlot, TheClassRowsAreHeardInTheirSlotByTheirRoadAndNeeds) {
    ASSERT_TRUE(row.classHears) << "PANEL_HEARS is picked up";
    const std::string s = slot;
    const struct {
        int type;
        Road road;
        Start start;
        Lines lines;
    } cases[] = {
        {9001, Road::Controller, Start::Empty, {}},
        {9001, Road::Controller, Start::Hidden, {"ear " + s + " 9001", "update " + s + " 0"}},
        {9001, Road::Hud, Start::Hidden, {}},
        {9002, Road::Hud, Start::Empty, {"new " + s, "ear " + s + " 9002"}},
        {9002, Road::Hud, Start::Hidden, {"ear " + s + " 9002"}},
        {9002, Road::Controller, Start::Empty, {}},
        {9003, Road::Controller, Start::Hidden, {}},
        {9003, Road::Controller, Start::Shown, {"ear " + s + " 9003"}},
        {9004, Road::Controller, Start::Shown, {}},
        {9004, Road::Hud, Start::Shown, {}},
        {9005, Road::Controller, Start::Hidden, {"fn " + s + " 9005"}},
        {9006, Road::Controller, Start::Hidden, {"ear " + s + " 9006"}},
        {9007, Road::Controller, Start::Hidden, {"update " + s + " 0"}},
        {9008, Road::Controller, Start::Hidden, {"ran " + s}},
        {9008, Road::Hud, Start::Hidden, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hand(c.type, c.road, c.start), c.lines) << c.type << " start " << int(c.start);
    EXPECT_TRUE(pm->Hears(9001, Road::Controller, false, false));
    EXPECT_FALSE(pm->Hears(9004, Road::Controller, true, true)) << "asked only";
    EXPECT_FALSE(pm->Hears(9004, Road::Hud, true, true));
    EXPECT_FALSE(pm->Hears(9006, Road::Controller, true, false)) << "the stamp list's gate";
    const std::vector<uint16_t> ids = pm->HeardIds();
    for (uint16_t id : {9001, 9002, 9003, 9005, 9006, 9008})
        EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
    EXPECT_FALSE(std::binary_search(ids.begin(), ids.end(), uint16_t(9004)));
    startFrom(Start::Hidden);
    PacketBase asked(uint16_t(9004), nullptr, 0);
    pm->ProcessPacket(&asked);
    EXPECT_TRUE(rec.take().empty()) << "no road of the manager's brings an asked row";
}

TEST_F(EarInSlot, APanelAskedDirectlyAnswersFromItsRows) {
    startFrom(Start::Hidden);
    PanelBase* panel = pm->GetPanel(PanelType::CouponPanel);
    ASSERT_NE(panel, nullptr);
    const std::string s = slot;
    for (int type : {9001, 9003, 9004, 9005, 9008, 9999}) {
        PacketBase p(uint16_t(type), nullptr, 0);
        panel->ProcessPacket(&p);
    }
    panel->ProcessPacket(nullptr);
    EXPECT_EQ(rec.take(),
              (Lines{"ear " + s + " 9001", "ear " + s + " 9003", "ear " + s + " 9004", "fn " + s + " 9005",
                     "ran " + s}));
    // Not built: the rows that wait for it are not heard, the others are.
    EarPanel* loose = eng::create<EarPanel>();
    ASSERT_NE(loose, nullptr);
    for (int type : {9005, 9008, 9001}) {
        PacketBase p(uint16_t(type), nullptr, 0);
        loose->ProcessPacket(&p);
    }
    EXPECT_EQ(rec.take(), (Lines{"ear -1 9001"})) << "in no slot";
}

// What each panel class of the game says it hears, checked against the
// manager: every row names a message of the server's tables or a client
// event, once in its class; a row on a road reaches the panel in its slot
// through that road (built first where the row asks for it, only while
// shown where it waits for that).
TEST_F(FanOut, EveryClassRowOfTheGameReachesItsPanelInItsSlot) {
    rec.recordOpeners(false);
    MessageTable gameRows{"GamePacketHandler", kGameAcceptFailId};
    MessageTable arenaRows{"ArenaPacketHandler", kArenaAcceptFailId};
    ASSERT_TRUE(AddGameMessages(gameRows));
    ASSERT_TRUE(AddArenaMessages(arenaRows));
    auto known = [&](uint16_t id) {
        if (id >= PacketBase::kClientEventType) return id <= ClientEvent::WeeklyEventRankingOpenEvent;
        const MessageRow* r = id >= 2000 && id < PacketBase::kClientEventType ? arenaRows.Find(id) : gameRows.Find(id);
        return r && r->dir == MessageDir::ToClient;
    };
    auto has = [](const Lines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    int classes = 0, onRoads = 0;
    for (PanelType t : pm->Catalogue().Filled()) {
        const PanelRow* row = pm->Catalogue().Row(t);
        const PanelHearsSpan own = row->ClassHears();
        if (own.count == 0) continue;
        ++classes;
        const std::string slot = std::to_string(int(t));
        std::set<uint16_t> ids;
        for (size_t i = 0; i < own.count; ++i) {
            const PanelHearRow& r = own[i];
            const uint16_t id = r.heard.id;
            SCOPED_TRACE(std::string(pm->Catalogue().Row(t)->className) + " slot " + slot + " id " +
                         std::to_string(id));
            EXPECT_TRUE(known(id)) << "no message of the server's tables and no client event";
            EXPECT_TRUE(ids.insert(id).second) << "named twice in one class";
            if (r.heard.road == Road::Asked) continue;
            ++onRoads;
            const bool stamp = r.heard.gate == panel_steps::Gate::StampListInLobby;
            const bool costume = r.heard.gate == panel_steps::Gate::CostumeListInLobby;
            EXPECT_TRUE(pm->Hears(id, r.heard.road, costume, stamp));
            PacketBase p(id, nullptr, 0);
            startFrom((r.when & panel_steps::kWhileVisible) ? Start::Shown : Start::Hidden);
            EXPECT_TRUE(pm->HandOn(p, r.heard.road, costume, stamp));
            EXPECT_TRUE(has(rec.take(), "packet " + slot + " " + std::to_string(id)));
            if (r.when & panel_steps::kWhileVisible) {
                startFrom(Start::Hidden);
                pm->HandOn(p, r.heard.road, costume, stamp);
                EXPECT_FALSE(has(rec.take(), "packet " + slot + " " + std::to_string(id))) << "hidden";
            }
            if (r.when & panel_steps::kCreateFirst) {
                startFrom(Start::Empty);
                pm->HandOn(p, r.heard.road, costume, stamp);
                const Lines got = rec.take();
                const auto made = std::find(got.begin(), got.end(), "new " + slot);
                EXPECT_NE(made, got.end()) << "built first";
                EXPECT_NE(std::find(made, got.end(), "packet " + slot + " " + std::to_string(id)), got.end());
            }
        }
    }
    EXPECT_GT(classes, 0);
    EXPECT_GT(onRoads, 0);
}

// Every message the panels hear does exactly what its hearers' rows say, in
// the catalogue's order: a class's row hands its panel the message (built
// first, or only while shown, where the row says so), a row's steps run in
// their slots; no other slot is touched. A message with a step of its own
// (a call, a region) stands in its own tests.
TEST_F(FanOut, EveryHeardMessageDoesWhatItsHearersSayAndNothingElse) {
    rec.recordOpeners(false);
    auto code = [](const PanelCatalogue::Hearer& h, std::string& out) {
        auto add = [&](char verb, PanelType slot) {
            out += (out.empty() ? "" : " ") + std::string(1, verb) + std::to_string(int(slot));
        };
        if (!h.steps) {
            if (h.when & panel_steps::kCreateFirst) add('C', h.slot);
            add((h.when & panel_steps::kWhileVisible) ? 'V' : 'H', h.slot);
            return true;
        }
        for (const panel_steps::Step& st : *h.steps) {
            switch (st.verb) {
                case panel_steps::Verb::Hand: add('H', st.slot); break;
                case panel_steps::Verb::HandWhileVisible: add('V', st.slot); break;
                case panel_steps::Verb::Create: add('C', st.slot); break;
                case panel_steps::Verb::Open: add('O', st.slot); break;
                case panel_steps::Verb::Refresh: add('R', st.slot); break;
                default: return false;
            }
        }
        return true;
    };
    int checked = 0;
    for (uint16_t id : pm->HeardIds()) {
        const std::vector<PanelCatalogue::Hearer>* hearers = pm->Catalogue().HearersOf(id);
        ASSERT_NE(hearers, nullptr) << id;
        std::string steps;
        if (!std::all_of(hearers->begin(), hearers->end(),
                         [&](const PanelCatalogue::Hearer& h) { return code(h, steps); }))
            continue;
        ++checked;
        for (Start start : {Start::Empty, Start::Hidden, Start::Shown}) {
            startFrom(start);
            EXPECT_EQ(feed(id, {}), expected(steps, id, start)) << "message " << id << " steps " << steps
                                                                << " from start " << int(start);
        }
    }
    EXPECT_GT(checked, 0);
}

// A message no panel hears changes nothing, whatever the slots hold.
TEST_F(FanOut, AMessageNoPanelHearsChangesNothing) {
    rec.recordOpeners(false);
    const std::vector<uint16_t> heard = pm->HeardIds();
    for (Start start : {Start::Empty, Start::Shown}) {
        startFrom(start);
        for (uint32_t id = 0; id < 65536; ++id)
            if (!std::binary_search(heard.begin(), heard.end(), uint16_t(id))) feed(int(id), {});
        EXPECT_TRUE(rec.take().empty()) << "from start " << int(start);
    }
    for (uint16_t id : {1, 9999, 10000, 10038})
        EXPECT_FALSE(std::binary_search(heard.begin(), heard.end(), id)) << id;
}

// The manager's own orders: a slot an order leaves out hears after the
// slots it names, and the catalogue says so.
TEST(FanOutOrder, ASlotTheOrderLeavesOutHearsLastAndIsLogged) {
    using namespace panel_steps;
    static const PanelHears kFirst[] = {{{ByController(9001), ByController(9002)}, {Hand(PanelType::ForgePanel)}}};
    static const PanelHears kSecond[] = {{{ByController(9001), ByController(9002)}, {Hand(PanelType::GroceryShopPanel)}}};
    static const PanelHears kThird[] = {{{ByController(9001)}, {Hand(PanelType::CostumeShopPanel)}}};
    auto make = [](const PanelRow&) -> PanelBase* { return nullptr; };
    static const PanelRow rows[] = {
        PanelHearing(PanelRow{PanelType::ForgePanel, "First", make}, kFirst),
        PanelHearing(PanelRow{PanelType::GroceryShopPanel, "Second", make}, kSecond),
        PanelHearing(PanelRow{PanelType::CostumeShopPanel, "Third", make}, kThird),
    };
    static const std::vector<PanelHears> own = {{{ByController(9001)}, {Refresh(PanelType::HelpPanel)}}};
    static const std::vector<PanelHearingOrder> orders = {
        {{9001, 9002}, {PanelType::CostumeShopPanel, PanelType::ForgePanel}},
    };
    const std::string line = "ERROR,panel left out of the hearing order, id:9001, slot:10";
    const size_t before = logCount(line, eng::test::Match::Part);
    const PanelCatalogue catalogue({PanelRowSpan{rows, 3}}, own, orders);
    EXPECT_EQ(logCount(line, eng::test::Match::Part), before + 1);
    auto slots = [&](uint16_t id) {
        std::vector<int> out;
        for (const PanelCatalogue::Hearer& h : *catalogue.HearersOf(id)) out.push_back(int(h.slot));
        return out;
    };
    EXPECT_EQ(slots(9001), (std::vector<int>{-1, 13, 7, 10})) << "the manager's own row first";
    EXPECT_EQ(slots(9002), (std::vector<int>{7, 10}));
    EXPECT_EQ(catalogue.HeardIds(), (std::vector<uint16_t>{9001, 9002}));
}

TEST_F(FanOut, ANullPacketChangesNothing) {
    pm->ProcessPacket(nullptr);
    EXPECT_TRUE(rec.lines().empty());
}

TEST_F(FanOut, TheOfflineRewardAnswerTakesOneBadgeNeverBelowZero) {
    World* world = World::GetInstance();
    world->AddNotification(20);
    rec.recordOpeners(false);
    EXPECT_EQ(feed(213, {}), (Lines{"new 53", "packet 53 213"}));
    EXPECT_EQ(world->GetNotificationCount(20), 0);
    EXPECT_EQ(pm->IsVisible(PanelType::OfflineRewardPanel), false) << "created hidden";
    feed(213, {});
    EXPECT_EQ(world->GetNotificationCount(20), 0);
}

TEST_F(FanOut, TheStampListOpensTheFirstStampAndAnEmptyListNothing) {
    // count 2: stamps 7001 and 7002 (int16 data id, int16 more). The
    // recording panel in slot 100 is no detail panel: made, not handed the
    // stamp (the detail's own tests show it).
    EXPECT_EQ(feed(394, {2, 0, 0x59, 0x1b, 1, 0, 0x5a, 0x1b, 1, 0}),
              (Lines{"ShowStampDetailPanel(7001)", "new 100"}));
    startFrom(Start::Empty);
    EXPECT_TRUE(feed(394, {0, 0}).empty());
    // A count past the entries is an empty list too (logged), never an overread.
    EXPECT_TRUE(feed(394, {5, 0, 1, 0, 1, 0}).empty());
}

// The recording panel in slot 15 is no package shop: made, not told the
// tab nor shown (the shop's own tests show it), then handed the event.
TEST_F(FanOut, ThePackageShopEventOpensTheFirstTabThenHandsItOn) {
    EXPECT_EQ(feed(10004, {}), (Lines{"ShowPackageShopPanel(0)", "new 15", "packet 15 10004"}));
}

// 10041 as its senders post it: the action, the name's length and the name
// in a 25-byte zero-filled field; cut short to `size` bytes when given.
std::vector<uint8_t> actionMenu(int8_t action, const std::string& name, size_t size = 27) {
    std::vector<uint8_t> b(27, 0);
    b[0] = uint8_t(action);
    b[1] = uint8_t(name.size());
    std::copy(name.begin(), name.begin() + std::min<size_t>(name.size(), 25), b.begin() + 2);
    b.resize(size);
    return b;
}

TEST_F(FanOut, TheActionMenuInvitesOrBefriendsTheNamedPlayer) {
    // The dialog shows itself once it has the name; a recording panel takes
    // no name (the dialog's own tests show it, tests/game/Dialogs).
    EXPECT_EQ(feed(10041, actionMenu(3, "Alice")), (Lines{"InvitePartyMemberPanel::SetData(Alice)", "new 103"}));
    EXPECT_EQ(feed(10041, actionMenu(3, "Bob")), (Lines{"InvitePartyMemberPanel::SetData(Bob)"}))
        << "one dialog, given the second name";
    EXPECT_EQ(feed(10041, actionMenu(4, "Carol")),
              (Lines{"FriendPanel::ShowTabRegisterWithFriendName(Carol)", "new 59"}))
        << "a recording panel takes no name (the window's own tests show it)";
    for (int8_t other : {0, 1, 2, 5, -1}) EXPECT_TRUE(feed(10041, actionMenu(other, "Dan")).empty()) << int(other);
    // A name of the field's whole width has no terminator and is whole; one
    // whose length runs past the event is dropped with a line.
    EXPECT_EQ(feed(10041, actionMenu(3, "Twentyfivecharacterslong1")),
              (Lines{"InvitePartyMemberPanel::SetData(Twentyfivecharacterslong1)"}));
    EXPECT_EQ(feed(10041, actionMenu(3, "Frederica", 5)), Lines{});
    EXPECT_TRUE(feed(10041, {3}).empty());
    EXPECT_GE(logCount("ERROR,", eng::test::Match::Prefix), 1u);
}

// Message 2011, the event pop-up and the repeated duel.
struct EventPopup : FanOut {
    eng::test::TextLanguage shownIn;
    StoredData* stored = nullptr;
    void SetUp() override {
        FanOut::SetUp();
        stored = GameManager::GetInstance()->GetStoredData();
        ASSERT_NE(stored, nullptr);
        stored->SaveTutorial(14);
        stored->SaveUpdateEventVersionNo(3);
        shownIn.Set(1);
        World::GetInstance()->SetRegionId(0);
        event(4, true);
    }
    void event(int32_t version, bool show) {
        auto e = std::make_unique<EventImage>();
        e->SetEventVersion(version);
        e->SetShow(show);
        World::GetInstance()->SetEventImage(std::move(e));
    }
    Lines enter() {
        Lines lines = feed(2011, {7, 0, 0});
        game.h.step(1);
        Lines freed = rec.take();
        lines.insert(lines.end(), freed.begin(), freed.end());
        return lines;
    }
};

TEST_F(EventPopup, ANewVersionInTheLobbyShowsThePopupOnceAndStoresIt) {
    EXPECT_EQ(enter(), (Lines{"InitEventPopup()", "new 32", "ShowEventPopup()", "show 32", "update 32 0"}));
    EXPECT_EQ(stored->GetSettings().updateEventVersionNo, 4);
    startFrom(Start::Empty);
    EXPECT_EQ(enter(), (Lines{"InitEventPopup()", "new 32", "free 32"})) << "the same version again closes it";
}

TEST_F(EventPopup, AHigherVersionWithTheShowFlagClearShowsNothingAndStoresNothing) {
    event(5, false);
    EXPECT_EQ(enter(), (Lines{"InitEventPopup()", "new 32"}));
    EXPECT_EQ(stored->GetSettings().updateEventVersionNo, 3);
}

TEST_F(EventPopup, EachGateClosesThePopupAndTheDungeonEntranceStillHearsOfIt) {
    struct Gate {
        const char* what;
        std::function<void()> set;
        const char* line;
    } gates[] = {
        {"tutorial 14 not done", [&] { stored->ResetTutorial(); }, nullptr},
        {"outside the lobby", [] { World::GetInstance()->SetRegionId(12); }, "DEBUG,Not in Lobby"},
        {"not Korean", [] { TextManager::GetInstance()->Init(0); }, "DEBUG,Text Language is English"},
        {"no banner state", [] { World::GetInstance()->SetEventImage(nullptr); }, nullptr},
    };
    for (const Gate& g : gates) {
        SetUp();
        g.set();
        startFrom(Start::Empty);
        pm->InitSlot(PanelType::DungeonEntrancePanel, nullptr);
        rec.clear();
        Lines lines = enter();
        EXPECT_EQ(lines, (Lines{"InitEventPopup()", "new 32", "packet 117 2011", "free 32"})) << g.what;
        if (g.line) {
            EXPECT_GE(logCount(g.line), 1u) << g.what;
            const Lines own = eng::test::logLinesOf("PanelFanOut.cpp", "enterRegionBattle");
            EXPECT_NE(std::find(own.begin(), own.end(), g.line), own.end()) << g.what << ": logged under its function";
        }
    }
}

TEST_F(EventPopup, OutsideTheLobbyTheArenaIsNotTouched) {
    World::GetInstance()->SetRegionId(12);
    World::GetInstance()->AddNotification(2);
    startFrom(Start::Hidden);
    Lines lines = feed(2011, {7, 12, 0});
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "packet 12 2011"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "packet 117 2011"), 1);
}

TEST_F(EventPopup, AnotherDuelAskedForOpensTheArenaInTheLobby) {
    event(3, true);  // no new event
    World::GetInstance()->AddNotification(2);
    rec.recordOpeners(false);
    EXPECT_EQ(feed(2011, {7, 0, 0}), (Lines{"new 32", "new 12", "show 12", "update 12 0", "packet 12 2011"}));
    // An arena left hidden in its slot is shown again before it hears the
    // message, so the search it switches to is on the screen.
    startFrom(Start::Empty);
    pm->InitSlot(PanelType::ArenaPanel, nullptr);
    rec.clear();
    EXPECT_EQ(feed(2011, {7, 0, 0}), (Lines{"new 32", "show 12", "update 12 0", "packet 12 2011"}));
    // Without the badge the arena is only handed the message, when it exists.
    World::GetInstance()->DeleteNotification(2);
    startFrom(Start::Empty);
    EXPECT_EQ(feed(2011, {7, 0, 0}), (Lines{"new 32"}));
}

}  // namespace
