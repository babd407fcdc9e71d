// The received costume popup on the lobby road: the costume lists and the
// extraction notices as the game receiver hands them on, a new costume and
// a duplicate, with and without their rows, a notice while it is up, and
// the confirm button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Costume/ReceiveCostumeInfoPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Costume/CostumeRows.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace receive_costume_test {

namespace G = GameMessage;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

struct Received : ::testing::Test {
    std::unique_ptr<WorldFixture> w = std::make_unique<WorldFixture>(WorldPlayer::Default(), WorldStage::InWorld);

    void SetUp() override {
        ASSERT_TRUE(w->ready()) << w->error();
        costume_rows::costumeRows();
        TextManager::GetInstance()->Add({"TEXT_RECEIVE_DUPLICATION_COSTUME_DESC", "Turned into %s x%d"});
        TextManager::GetInstance()->Add({"GROCERY_NAME_1100", "Coin"});
    }
    void coinRow() {
        fixtures::XmlTable g;
        g.record({{"data_id", "1100"}, {"title_alias", "GROCERY_NAME_1100"}, {"icon_img", "grocery_1100.png"}});
        costume_rows::loadInto(COMMON_DATA_TYPE_GROCERY, &CommonData::LoadRows<COMMON_DATA_TYPE_GROCERY>, g, false);
    }
    // As the game receiver hands a message on: the world, then the
    // controller; the frame after it opens the queued fly-in over the popup.
    void hear(const PacketBuilder& b, bool frame = true) {
        PacketBase p = b.packet();
        w->world()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        if (frame) w->frame();
    }
    // The fly-in's receipt is tapped away, as a player does first.
    void closeReceipt() {
        auto close = [] {
            PanelBase* receipt = PanelManager::GetInstance()->GetPanel(PanelType::ItemReceiveEffectPanel);
            auto* b = receipt ? FindNamed<eng::ui::Button>(receipt, "close") : nullptr;
            return b && b->isEnabled() ? b : nullptr;
        };
        if (!w->until([&] { return close() != nullptr; }, 300)) return;
        w->h().tap(close());
        w->frame();
    }
    void list(std::initializer_list<std::pair<int16_t, int8_t>> held, bool frame = true) {
        PacketBuilder b(G::CostumeListNotify);
        b.i16(int16_t(held.size()));
        for (const auto& h : held) b.i16(h.first).i8(h.second);
        hear(b, frame);
    }
    void extraction(int16_t id, int32_t count) {
        PacketBuilder b(G::CostumeExtractionNotify);
        b.i16(id).i32(count);
        hear(b);
    }
    ReceiveCostumeInfoPanel* popup() const {
        return dynamic_cast<ReceiveCostumeInfoPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ReceiveCostumeInfoPanel));
    }
    bool shown() const { return popup() && w->h().isShown(popup()); }
    std::string label(const char* name) const {
        auto* l = popup() ? FindNamed<eng::Label>(popup(), name) : nullptr;
        return l ? l->text() : "<none>";
    }
    std::string picture() const {
        auto* s = popup() ? FindNamed<eng::Sprite>(popup(), "picture") : nullptr;
        return s ? s->frameName() : "<none>";
    }
    size_t flyIns() const { return GameController::GetInstance()->itemReceiveQueueSize(); }
};

TEST_F(Received, ANewCostumeShowsItsPictureNameAndTextsWithOneFlyIn) {
    const size_t before = flyIns();
    list({{3, 0}}, false);
    EXPECT_EQ(flyIns(), before + 1);
    w->frame();
    ASSERT_TRUE(shown());
    EXPECT_TRUE(popup()->isSwallowingTouches());
    EXPECT_EQ(picture(), "costume_3.png");
    EXPECT_EQ(label("name"), text("COSTUME_NAME_3"));
    EXPECT_EQ(label("state"), text("TEXT_RECEIVE_NEW_COSTUME"));
    EXPECT_EQ(label("description"), text("TEXT_RECEIVE_NEW_COSTUME_DESC"));
}

TEST_F(Received, OnlyTheLastRecordCountsAndAnOwnedOneShowsNothing) {
    list({{3, 0}});
    closeReceipt();
    ASSERT_TRUE(w->h().tap(FindNamed<eng::Node>(popup(), "confirm")));
    w->frame();
    EXPECT_EQ(popup(), nullptr) << "the confirm button closes and frees the popup";
    const struct {
        std::initializer_list<std::pair<int16_t, int8_t>> records;
        bool shows;
    } cases[] = {
        {{{3, 1}}, false},          // only the worn flag changed
        {{{9, 0}, {3, 0}}, false},  // a new costume first, an owned one last
        {{{1, 0}}, true},
    };
    for (const auto& c : cases) {
        list(c.records);
        EXPECT_EQ(shown(), c.shows);
        closeReceipt();
        if (popup()) popup()->CloseSlot();
        w->frame();
    }
}

TEST_F(Received, ADuplicateShowsTheCoinNameAndCountWithoutAFlyIn) {
    coinRow();
    const size_t before = flyIns();
    PacketBuilder b(G::CostumeExtractionNotify);
    b.i16(5).i32(30);
    hear(b, false);
    EXPECT_EQ(flyIns(), before);
    w->frame();
    ASSERT_TRUE(shown());
    EXPECT_EQ(label("state"), text("TEXT_RECEIVE_DUPLICATION_COSTUME"));
    EXPECT_EQ(label("description"), "Turned into Coin x30");

    // A second notice while it is up replaces the contents in place.
    extraction(9, 4);
    EXPECT_TRUE(shown());
    EXPECT_EQ(label("name"), text("COSTUME_NAME_9"));
    EXPECT_EQ(label("description"), "Turned into Coin x4");
}

TEST_F(Received, MissingRowsAreLoggedAndShowNothingOrAnEmptyCoinName) {
    extraction(77, 30);  // no costume row
    EXPECT_FALSE(shown());
    EXPECT_EQ(eng::test::logCount("ERROR,costume row is null, data id: 77"), 1u);

    extraction(5, 30);  // no coin row
    ASSERT_TRUE(shown());
    EXPECT_EQ(label("description"), "Turned into  x30");
    EXPECT_EQ(eng::test::logCount("ERROR,extraction coin row is null"), 1u);

    PacketBuilder shortList(G::CostumeListNotify);
    shortList.i16(2).i16(1).i8(0);  // two announced, one there
    PacketBase p = shortList.packet();
    popup()->ProcessPacket(&p);
    EXPECT_EQ(label("name"), text("COSTUME_NAME_5")) << "nothing read past the body";
}

}  // namespace receive_costume_test

namespace receive_costume_test {

// The name's size by language and width: the long-text languages and
// Japanese start at 18 and step down to 12, then 8, while it is wider than
// 90 % of the plate; Korean keeps 26.
TEST_F(Received, TheNameShrinksToThePlateInTheLongTextLanguages) {
    TextManager* tm = TextManager::GetInstance();
    eng::test::TextLanguage language;
    const struct {
        int8_t language;
        const char* name;
        float size;
    } cases[] = {
        {TEXT_LANGUAGE_JAPANESE, "A", 18},
        {TEXT_LANGUAGE_JAPANESE, "A costume with a name far too long for its plate", 8},
        {TEXT_LANGUAGE_KOREAN, "A costume with a name far too long for its plate", 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        language.Set(c.language);
        tm->Add({"COSTUME_NAME_5", c.name});
        extraction(5, 1);
        ASSERT_TRUE(shown());
        auto* name = FindNamed<eng::Label>(popup(), "name");
        auto* plate = FindNamed<eng::Node>(popup(), "namePlate");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->fontSize(), c.size);
        if (c.language != TEXT_LANGUAGE_KOREAN && name->fontSize() > 8) {
            EXPECT_LE(name->contentSize().width, 0.9f * plate->contentSize().width);
        }
        popup()->CloseSlot();
        w->frame();
    }
}

}  // namespace receive_costume_test
