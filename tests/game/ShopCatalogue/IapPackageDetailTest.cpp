// The package detail popup over the event fixture rows (EventShopTables.h):
// its slots filled from the equipment set and then the rewards, the
// random-box note, the price and its sign, what a missing product, package
// or piece leaves, and the cancel button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/ShopCatalogue/IapPackageDetailPanel.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/ShopCatalogue/EventShopTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace iap_package_detail_test {

namespace est = event_shop_tables;
using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;
using Lines = std::vector<std::string>;

struct Detail : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    IapPackageDetailPanel* detail = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        est::load();
        detail = eng::create<IapPackageDetailPanel>();
        ASSERT_NE(detail, nullptr);
        detail->Init(w.scene());
        ASSERT_FALSE(detail->isVisible()) << "built hidden";
    }
    void TearDown() override {
        if (detail) eng::releaseAtFrameEnd(detail);
        w.frame();
    }
    void show(int16_t product, int32_t type = IAP_EVENT_PACKAGE) {
        detail->HidePanel(false);
        detail->SetData(type, MARKET_ANDROID, product);
        detail->ShowPanel();
    }
    // The part of slot k so named.
    template <class T = eng::Node>
    T* part(int k, const char* name) const {
        return FindNamed<T>(FindNamed(detail, "slot" + std::to_string(k)), name);
    }
    // "name amount" of each slot, "" for an empty one.
    Lines slots() const {
        Lines out;
        for (int k = 0; k < IapPackageDetailPanel::kSlots; ++k) {
            const auto* nameLabel = part<eng::Label>(k, "name");
            const auto* amountLabel = part<eng::Label>(k, "amount");
            const std::string name = nameLabel ? nameLabel->text() : "<none>";
            const std::string amount = amountLabel ? amountLabel->text() : "<none>";
            out.push_back(name.empty() && amount.empty() ? "" : name + " " + amount);
        }
        return out;
    }
    bool note() const {
        const eng::Node* n = FindNamed(detail, "randomBoxNote");
        return n && n->isVisible();
    }
};

TEST_F(Detail, SlotsTakeTheEquipmentSetThenTheRewardsAndTheNoteShowsOnARepeatedBox) {
    const struct {
        int16_t product;
        Lines slots;
        std::vector<std::string> icons;  // the shown slots' pictures
        bool note;
    } cases[] = {
        // The helmet has no picture: the body writes over its slot.
        {820,
         {"Piece WEAPON_9101 x1", "Piece ARMOR_9201 x1", "Rubies x70", "Box 60 x1", "Box 60 x1", ""},
         {"weapon_9101.png", "armor_9201.png", "ingame_ruby.png", "box_60.png", "box_60.png"},
         true},
        // Two pieces and five rewards: the slots end after the fourth
        // reward, so the second box 60 is not listed and has no note.
        {821,
         {"Piece WEAPON_9101 x1", "Piece ARMOR_9201 x1", "Rubies x1", "Gold x2", "Grocery 1100 x3", "Box 60 x4"},
         {"weapon_9101.png", "armor_9201.png", "ingame_ruby.png", "ingame_gold.png", "grocery_1100.png",
          "box_60.png"},
         false},
        // Two different boxes: no note.
        {804,
         {"Grocery 75 x3", "Rubies x100", "Gold x5,000", "Grocery 1100 x2", "Box 60 x1", "Box 61 x1"},
         {"grocery_75.png", "ingame_ruby.png", "ingame_gold.png", "grocery_1100.png", "box_60.png", "box_61.png"},
         false},
        // No rewards at all.
        {808, {"", "", "", "", "", ""}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        show(c.product);
        EXPECT_TRUE(detail->isVisible());
        EXPECT_TRUE(detail->isSwallowingTouches());
        EXPECT_EQ(FindNamed<eng::Label>(detail, "title")->text(), "Package " + std::to_string(c.product));
        EXPECT_EQ(slots(), c.slots);
        for (int k = 0; k < IapPackageDetailPanel::kSlots; ++k) {
            const auto* icon = part<eng::Sprite>(k, "icon");
            ASSERT_NE(icon, nullptr);
            const bool filled = size_t(k) < c.icons.size();
            EXPECT_EQ(icon->isVisible(), filled) << k;
            if (filled) {
                EXPECT_EQ(icon->frameName(), c.icons[size_t(k)]) << k;
            }
        }
        EXPECT_EQ(note(), c.note);
    }
    // A piece's icon is drawn at 0.8 of its frame's scale, a reward's at
    // its own display scale.
    show(820);
    EXPECT_FLOAT_EQ(part<eng::Sprite>(0, "icon")->scaleX(), 0.8f / 0.7f);
    EXPECT_FLOAT_EQ(part<eng::Sprite>(2, "icon")->scaleX(), 0.95f / 0.7f);
}

TEST_F(Detail, AMissingRowIsLoggedAndLeavesWhatItCannotFill) {
    show(820);
    ASSERT_TRUE(note());
    // A reward without its row keeps its slot, with the empty name's text,
    // logged, and the next reward follows it.
    est::Product gap{823, "IAP_DISPLAY_LIMITED"};
    gap.rewards = {{"REWARD_ATTACHMENT_DIAMOND", 0, 50},
                   {"REWARD_ATTACHMENT_GROCERY", 31000, 1},
                   {"REWARD_ATTACHMENT_GOLD", 0, 9}};
    est::addProduct(gap);
    const int grocery = logCount("ERROR,invalid reward data, rewardType:7, dataId:31000");
    show(823);
    const std::string noName = TextManager::GetInstance()->GetTextData("");
    EXPECT_EQ(slots(), (Lines{"Rubies x50", noName + " x1", "Gold x9", "", "", ""}));
    EXPECT_TRUE(part<eng::Sprite>(1, "icon")->isVisible());
    EXPECT_EQ(part<eng::Sprite>(2, "icon")->frameName(), "ingame_gold.png");
    EXPECT_FALSE(part<eng::Sprite>(3, "icon")->isVisible());
    EXPECT_EQ(logCount("ERROR,invalid reward data, rewardType:7, dataId:31000"), grocery + 1);
    EXPECT_FALSE(note());

    show(820);
    const Lines full = slots();
    // No product, no package: the popup shows what it showed before.
    const int product = logCount("ERROR,invalid iap data, iapType:9, marketType:1, dataId:999");
    show(999);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(slots(), full);
    EXPECT_EQ(logCount("ERROR,invalid iap data, iapType:9, marketType:1, dataId:999"), product + 1);
    const int package = logCount("ERROR,invalid package, dataId:802");
    show(802);
    EXPECT_EQ(slots(), full);
    EXPECT_EQ(logCount("ERROR,invalid package, dataId:802"), package + 1);

    // A weapon the tables lack ends the filling: the slots stay empty and
    // the note keeps its state.
    const int weapon = logCount("ERROR,invalid weapon data, dataId:9999");
    show(822);
    EXPECT_EQ(slots(), (Lines{"", "", "", "", "", ""}));
    EXPECT_TRUE(note());
    EXPECT_EQ(logCount("ERROR,invalid weapon data, dataId:9999"), weapon + 1);
}

TEST_F(Detail, ThePriceSitsBesideItsSignAndCancelHides) {
    show(801);
    auto* price = FindNamed<eng::Label>(detail, "price");
    auto* sign = FindNamed<eng::Sprite>(detail, "sign");
    ASSERT_NE(price, nullptr);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(price->text(), "4.99");
    EXPECT_EQ(sign->frameName(), "packagestore_sign_dollar.png");
    EXPECT_FLOAT_EQ(sign->position().x, price->position().x - price->contentSize().width / 2 - 40);

    // A second showing while shown changes nothing.
    detail->SetData(IAP_EVENT_PACKAGE, MARKET_ANDROID, 804);
    detail->ShowPanel();
    EXPECT_EQ(FindNamed<eng::Label>(detail, "title")->text(), "Package 801");

    w.frame();
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), detail, "cancel")));
    EXPECT_FALSE(detail->isVisible());
    EXPECT_FALSE(detail->isSwallowingTouches());
}

}  // namespace iap_package_detail_test
