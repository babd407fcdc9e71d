// The paid shop frame: the tab each opening event lands on, and the
// currency bar it gives back by what lies beneath.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"

namespace {

using T = IapShopPanel::TabType;

// Each row builds one packet and asks IapShopLandingTab for its tab, with no world or panel set
// up. A tab of -1 means the event selects none: a to-do type such as 5, a quest id such as 52, or
// a message that is no opening event, as in the last row.
TEST(IapShopFrame, OpeningEventsLandOnTheirTab) {
    const struct {
        uint16_t event;
        int16_t type;  // the to-do type, or the quest's RandomQuestType
        int16_t dataId;  // the quest's data id
        int tab;
    } cases[] = {
        {ClientEvent::IapShopOpenEvent, 0, 0, T::TAB_CONSUMABLE_ITEM},
        {ClientEvent::IapShopGoldOpenEvent, 0, 0, T::TAB_CONSUMABLE_ITEM},
        {ClientEvent::IapShopRubyOpenEvent, 0, 0, T::TAB_CONSUMABLE_ITEM},
        {ClientEvent::TodayWorkGoEvent, 4, 0, T::TAB_CONSUMABLE_ITEM},
        {ClientEvent::TodayWorkGoEvent, 6, 0, T::TAB_RANDOM_BOX},
        {ClientEvent::TodayWorkGoEvent, 14, 0, T::TAB_FREE},
        {ClientEvent::TodayWorkGoEvent, 26, 0, T::TAB_FREE},
        {ClientEvent::TodayWorkGoEvent, 27, 0, T::TAB_BOOSTER},
        {ClientEvent::TodayWorkGoEvent, 5, 0, -1},
        {ClientEvent::RandomQuestGoEvent, 29, 51, T::TAB_CONSUMABLE_ITEM},
        {ClientEvent::RandomQuestGoEvent, 29, 89, T::TAB_GUILD_SHOP},
        {ClientEvent::RandomQuestGoEvent, 63, 138, T::TAB_BOOSTER},
        {ClientEvent::RandomQuestGoEvent, 1, 138, T::TAB_BOOSTER},  // by data id, whatever the type
        {ClientEvent::RandomQuestGoEvent, 29, 52, -1},
        {GameMessage::BuyShopItemRes, 0, 0, -1},
    };
    for (const auto& c : cases) {
        PacketBuilder b(c.event);
        // Both fields are written for every event, so a row whose event has no use for them
        // carries zeros. A to-do row fills only the first, and a quest row needs both because its
        // tab hangs on the data id.
        b.i16(c.type).i16(c.dataId);
        const PacketBase p = b.packet();
        EXPECT_EQ(IapShopLandingTab(p), c.tab) << c.event << " " << c.type << "/" << c.dataId;
    }
}

// A body too short for the fields its event needs must give -1 and not a tab picked from a partial
// read.
TEST(IapShopFrame, ShortOpeningEventsLandNowhere) {
    PacketBuilder todo(ClientEvent::TodayWorkGoEvent);
    EXPECT_EQ(IapShopLandingTab(todo.packet()), -1);
    PacketBuilder quest(ClientEvent::RandomQuestGoEvent);
    // Complete, 29 with 51 lands on the consumables in the table above. Here three bytes stand
    // where four are needed, so the lone byte 51 must not pass for the id.
    quest.i16(29).i8(51);  // the data id cut short
    EXPECT_EQ(IapShopLandingTab(quest.packet()), -1);
}

struct Frame {
    bool shown;
    float x;
};
// The first entry of the kind counts. A kind with no entry reads as hidden at x -1, which equals
// none of the expected positions, so callers need not tell absent from hidden.
Frame frameOf(const IapShopBar& s, int32_t kind) {
    for (const auto& e : s.places)
        if (e.kind == kind) return {e.shown, e.x};
    return {false, -1};
}

TEST(IapShopFrame, BarGivenBackByWhatLiesBeneath) {
    const struct {
        const char* beneath;
        // Filled by position, so the order of the flags in IapShopBeneath matters: status tab,
        // temple, pet, forge, arena, grocery. The lobby row sets none of them.
        IapShopBeneath b;
        float goldX, rubyX;
        int32_t third;  // -1: no third frame
    } cases[] = {
        {"lobby", {}, 0.667f, 0.84f, -1},
        {"status tab", {true}, 0.6163f, 0.785f, CURRENCY_FRAME_SOUL_STONE},
        {"temple", {false, true}, 0.6163f, 0.785f, CURRENCY_FRAME_SOUL_STONE},
        {"pet", {false, false, true}, 0.6163f, 0.785f, CURRENCY_FRAME_GUILD_COIN},
        {"forge", {false, false, false, true}, 0.6163f, 0.785f, CURRENCY_FRAME_EQUIPMENT_COIN},
        {"arena", {false, false, false, false, true}, 0.6163f, 0.785f, CURRENCY_FRAME_DIMENSION_STONE},
        {"grocery", {false, false, false, false, false, true}, 0.6163f, 0.785f, -1},
        // Later tests add their frame to what earlier ones showed.
        {"pet and arena", {false, false, true, false, true}, 0.6163f, 0.785f, CURRENCY_FRAME_DIMENSION_STONE},
    };
    const int32_t thirds[] = {CURRENCY_FRAME_SOUL_STONE, CURRENCY_FRAME_GUILD_COIN, CURRENCY_FRAME_EQUIPMENT_COIN,
                              CURRENCY_FRAME_DIMENSION_STONE};
    for (const auto& c : cases) {
        const IapShopBar s = IapShopRestoredBar(c.b);
        EXPECT_FALSE(s.mask) << c.beneath;
        const Frame gold = frameOf(s, CURRENCY_FRAME_GOLD), ruby = frameOf(s, CURRENCY_FRAME_RUBY);
        EXPECT_TRUE(gold.shown && ruby.shown) << c.beneath;
        EXPECT_FLOAT_EQ(gold.x, c.goldX) << c.beneath;
        EXPECT_FLOAT_EQ(ruby.x, c.rubyX) << c.beneath;
        if (c.third >= 0) {
            const Frame third = frameOf(s, c.third);
            EXPECT_TRUE(third.shown) << c.beneath;
            EXPECT_FLOAT_EQ(third.x, 0.461f) << c.beneath;
        }
        // Counting over the four kinds catches a frame shown in excess, which the check of the
        // expected one would miss. With pet and arena both beneath, third names only the dimension
        // stone, so the count of 2 is what requires another frame beside it.
        int shownThirds = 0;
        for (int32_t k : thirds) shownThirds += frameOf(s, k).shown;
        if (std::string(c.beneath) == "pet and arena") EXPECT_EQ(shownThirds, 2);
        else EXPECT_EQ(shownThirds, c.third >= 0 ? 1 : 0) << c.beneath;
        // Hidden entries may hold any height; those shown, whatever their kind, share one line.
        for (const auto& e : s.places) {
            if (!e.shown) continue;
            EXPECT_FLOAT_EQ(e.y, 0.934f) << c.beneath << " frame " << e.kind;
        }
    }
}

}  // namespace
