// The costume package detail: which further rewards fill the rows left by
// the equipment set and when the random-box note shows, as rules and on the
// popup itself (the set, the costume's box, the further rewards, the note),
// and the price with its sign by language and the app's store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Costume/CostumePackageDetailPanel.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Costume/CostumeRows.h"
#include "tests/game/ShopCatalogue/EventShopTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace costume_package_detail_test {

namespace est = event_shop_tables;
using eng::test::logCount;
using Listed = std::vector<int>;
using Lines = std::vector<std::string>;

// Rewards from slot 0 on: {type, data id}, the rest none.
PackageData package(std::initializer_list<std::pair<int32_t, int16_t>> rewards) {
    PackageData p;
    // Slots are filled in the order given, with no bound check here, so the list must fit the
    // rewards array.
    int i = 0;
    for (const auto& r : rewards) {
        p.rewards[i].type = r.first;
        p.rewards[i].dataId = r.second;
        p.rewards[i].value = 1;
        ++i;
    }
    return p;
}

TEST(PackageDetailRules, FurtherRewardsFillTheRowsLeftUntilTheListEnds) {
    // Slot 0 stands for the costume, which the popup shows in its own box, so the further rewards
    // start at slot 1.
    const PackageData five = package({{3, 501}, {1, 0}, {2, 0}, {4, 7}, {5, 9}, {6, 2}});
    const PackageData two = package({{3, 501}, {1, 0}, {2, 0}});
    const struct {
        const PackageData* p;
        int taken;
        Listed listed;
    } cases[] = {
        {&five, 0, {1, 2, 3}},  // no equipment: rows 0 to 2 with the second to fourth rewards
        {&five, 2, {1}},        // a weapon and a body take two rows
        {&five, 3, {}},
        {&two, 0, {1, 2}},      // the list ends before the rows are full
    };
    // The result holds slot numbers, not rewards. Three rows less the taken ones are left: with 2
    // taken one row remains and slot 1 fills it, with 3 taken nothing is listed. The shorter
    // package has no reward in slot 3, so its list stops at {1, 2} although a third row is free.
    for (const auto& c : cases)
        EXPECT_EQ(CostumePackageDetailPanel::ListedRewards(*c.p, c.taken), c.listed) << "taken " << c.taken;
}

TEST(PackageDetailRules, TheNoteShowsWhenARandomBoxRepeatsAmongTheListedRewards) {
    const struct {
        PackageData p;
        bool note;
    } cases[] = {
        {package({{3, 501}, {8, 40}, {8, 40}}), true},
        {package({{3, 501}, {8, 40}, {8, 41}}), false},
        {package({{3, 501}, {8, 40}}), false},
        {package({{3, 501}, {8, 40}, {1, 0}, {8, 40}}), true},
        {package({{3, 501}, {1, 0}, {2, 0}, {4, 0}, {8, 40}, {8, 40}}), false},  // past the rows
    };
    // A repeat means the same type and the same data id. Boxes 40 and 41 don't match, while two
    // boxes 40 with another reward between them do. In the last case the pair sits in slots 4 and
    // 5, but only slots 1 to 3 are listed, so the note stays off.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Listed listed = CostumePackageDetailPanel::ListedRewards(cases[i].p, 0);
        EXPECT_EQ(CostumePackageDetailPanel::RandomBoxRepeats(cases[i].p, listed), cases[i].note) << i;
    }
}

// The popup itself on the world scene over the event shop's product rows,
// with costume 1 as the first reward of the packages made here.
struct Popup : ::testing::Test {
    // Declared first, so the world is built before the members below and destroyed after them.
    eng::test::WorldFixture w{eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld};
    eng::test::TextLanguage language;
    CostumePackageDetailPanel* popup = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        est::load();
        costume_rows::costumeRows();
        // The tests compare the box picture's frame name with this one, so the frame is registered
        // before a popup is filled.
        eng::SpriteFrameCache::get().addFrame("costume_1.png", eng::Size(60, 60));
        popup = eng::create<CostumePackageDetailPanel>();
        ASSERT_NE(popup, nullptr);
        popup->Init(w.scene());
    }
    void TearDown() override {
        // TearDown also runs when an ASSERT ended SetUp early, so the popup can still be null. The
        // frame that follows carries out the release while the world is still alive.
        if (popup) eng::releaseAtFrameEnd(popup);
        w.frame();
        // The store belongs to a singleton that outlives the test, and some cases switch it to
        // MARKET_IOS, so it is put back for the tests that follow.
        ExternalManager::GetInstance()->SetMarketType(MARKET_ANDROID);
    }
    // A product of the Android store: costume 1 first, then these rewards,
    // and that equipment set.
    static void addPackage(int16_t id, std::vector<est::Reward> further, int16_t weapon = 0, int16_t helmet = 0,
                           int16_t body = 0) {
        est::Product p{id, "IAP_DISPLAY_LIMITED"};
        // The costume must go in before the further rewards: slot 0 feeds the box and slot 1
        // onwards feeds the rows.
        p.rewards = {{"REWARD_ATTACHMENT_COSTUME", 1, 1}};
        p.rewards.insert(p.rewards.end(), further.begin(), further.end());
        // An id of 0 means no such piece, and it takes no row.
        p.weapon = weapon;
        p.helmet = helmet;
        p.body = body;
        est::addProduct(p);
    }
    void show(int16_t id) {
        // One popup serves all the cases of a test, so whatever SetData doesn't rewrite stays from
        // the product before. The test of the missing piece depends on that.
        popup->HidePanel(false);
        popup->SetData(IAP_EVENT_PACKAGE, MARKET_ANDROID, id);
        popup->ShowPanel();
    }
    // "name count" of each row, "" for a cleared one.
    Lines rows() const {
        Lines out;
        for (int k = 0; k < CostumePackageDetailPanel::kItemRows; ++k) {
            const eng::Node* row = FindNamed(popup, "itemRow" + std::to_string(k));
            const auto* name = FindNamed<eng::Label>(row, "name");
            const auto* count = FindNamed<eng::Label>(row, "count");
            const std::string n = name ? name->text() : "<none>", c = count ? count->text() : "<none>";
            // Only a row with both texts empty counts as cleared. A name left without its count
            // would give "name " with a trailing space and fail the comparison.
            out.push_back(n.empty() && c.empty() ? "" : n + " " + c);
        }
        return out;
    }
    const eng::Sprite* icon(int k) const {
        return FindNamed<eng::Sprite>(FindNamed(popup, "itemRow" + std::to_string(k)), "icon");
    }
    bool note() const {
        const eng::Node* n = FindNamed(popup, "randomBoxNote");
        return n && n->isVisible();
    }
};

TEST_F(Popup, TheSetThenTheFurtherRewardsFillTheRowsTheCostumeTheBoxAndARepeatedBoxTheNote) {
    // Four further rewards for three rows: with no equipment the diamonds, the grocery and the box
    // are listed, and the gold finds no row.
    addPackage(840, {{"REWARD_ATTACHMENT_DIAMOND", 0, 300},
                     {"REWARD_ATTACHMENT_GROCERY", 1100, 10},
                     {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 1},
                     {"REWARD_ATTACHMENT_GOLD", 0, 5}});
    // A weapon and a body take two rows: one further reward follows.
    addPackage(841, {{"REWARD_ATTACHMENT_DIAMOND", 0, 70}, {"REWARD_ATTACHMENT_GOLD", 0, 2},
                     {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 1}},
               est::kWeapon, 0, est::kBody);
    // The counts 1 and 2 differ but the box is the same, so the note shows: it goes by the box and
    // not by how many are given.
    addPackage(842, {{"REWARD_ATTACHMENT_RANDOM_BOX", 60, 1}, {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 2}});
    addPackage(843, {{"REWARD_ATTACHMENT_RANDOM_BOX", 60, 1}, {"REWARD_ATTACHMENT_RANDOM_BOX", 61, 1}});
    addPackage(844, {{"REWARD_ATTACHMENT_GOLD", 0, 9}});
    const struct {
        int16_t id;
        Lines rows;
        std::vector<std::string> icons;  // the shown rows' pictures
        bool note;
    } cases[] = {
        {840, {"Rubies x300", "Grocery 1100 x10", "Box 60 x1"}, {"ingame_ruby.png", "grocery_1100.png", "box_60.png"},
         false},
        {841, {"Piece WEAPON_9101 x1", "Piece ARMOR_9201 x1", "Rubies x70"},
         {"weapon_9101.png", "armor_9201.png", "ingame_ruby.png"}, false},
        {842, {"Box 60 x1", "Box 60 x2", ""}, {"box_60.png", "box_60.png"}, true},
        {843, {"Box 60 x1", "Box 61 x1", ""}, {"box_60.png", "box_61.png"}, false},
        // The list ends before the rows are full: the rest stay cleared.
        {844, {"Gold x9", "", ""}, {"ingame_gold.png"}, false},
    };
    // The order of the cases matters, as the popup is reused. 843 follows 842 and must switch the
    // note off again, and 844 follows a package with two filled rows and must clear the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        show(c.id);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(FindNamed<eng::Label>(popup, "title")->text(), "Package " + std::to_string(c.id));
        EXPECT_EQ(rows(), c.rows);
        // Runs over all rows and not just the filled ones, so that a picture left visible beside a
        // cleared text is caught.
        for (int k = 0; k < CostumePackageDetailPanel::kItemRows; ++k) {
            const bool filled = size_t(k) < c.icons.size();
            EXPECT_EQ(icon(k)->isVisible(), filled) << k;
            if (filled) {
                EXPECT_EQ(icon(k)->frameName(), c.icons[size_t(k)]) << k;
            }
        }
        EXPECT_EQ(FindNamed<eng::Sprite>(popup, "boxIcon")->frameName(), "costume_1.png");
        EXPECT_EQ(note(), c.note);
    }
    // A piece at 0.8 of its frame's scale, a reward at its own display scale.
    show(841);
    // 841 is shown again because the loop ended on 844, whose third row is cleared. Row 0 is the
    // weapon and row 2 the diamonds after the set, so the scales come to about 1.143 and 1.357.
    EXPECT_FLOAT_EQ(icon(0)->scaleX(), 0.8f / 0.7f);
    EXPECT_FLOAT_EQ(icon(2)->scaleX(), 0.95f / 0.7f);
}

TEST_F(Popup, AMissingPieceEndsTheFillAndLeavesTheBoxTheRewardsAndTheNote) {
    addPackage(842, {{"REWARD_ATTACHMENT_RANDOM_BOX", 60, 1}, {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 2}});
    // Its one further reward is gold, so this package has no repeated box. A note that is visible
    // after it can only be the one 842 switched on.
    addPackage(845, {{"REWARD_ATTACHMENT_GOLD", 0, 9}}, est::kMissingWeapon);
    show(842);
    ASSERT_TRUE(note());
    // Counted as a difference, so the same line logged earlier doesn't disturb the check.
    const size_t before = logCount("ERROR,invalid weapon data, dataId:9999");
    show(845);
    EXPECT_EQ(logCount("ERROR,invalid weapon data, dataId:9999"), before + 1);
    EXPECT_EQ(FindNamed<eng::Label>(popup, "title")->text(), "Package 845");
    // The title is already the new one and the rows of 842 are gone, but the fill stopped at the
    // missing weapon, so not even the gold is listed.
    EXPECT_EQ(rows(), (Lines{"", "", ""}));
    EXPECT_TRUE(note()) << "kept from the package before";
}

TEST_F(Popup, ThePriceAndItsSignFollowTheLanguageAndTheAppsStore) {
    est::Product p{846, "IAP_DISPLAY_LIMITED"};
    est::addProduct(p);  // 4.99 dollars, 5,500 won, 600 yen
    const struct {
        int32_t language, store;
        const char* price;
        const char* sign;
    } cases[] = {
        {TEXT_LANGUAGE_KOREAN, MARKET_ANDROID, "5,500", "packagestore_sign.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, "600", "packagestore_sign_yen.png"},
        // The product is the Android store's, the app runs under another.
        {TEXT_LANGUAGE_JAPANESE, MARKET_IOS, "4.99", "packagestore_sign_dollar.png"},
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, "4.99", "packagestore_sign_dollar.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.store));
        // Language and store are set before show(), because the price and its sign are chosen from
        // the values in force when the popup is filled.
        language.Set(int8_t(c.language));
        ExternalManager::GetInstance()->SetMarketType(c.store);
        show(846);
        const auto* price = FindNamed<eng::Label>(popup, "price");
        const auto* sign = FindNamed<eng::Sprite>(popup, "sign");
        EXPECT_EQ(price->text(), c.price);
        EXPECT_EQ(sign->frameName(), c.sign);
        // The sign stands left of the price by half the text's width plus 40, so it has to be
        // placed after the text is set. For a text 100 wide that is 90 to the left.
        EXPECT_FLOAT_EQ(sign->position().x, price->position().x - price->contentSize().width / 2 - 40);
    }
    // A won price no store sends shows 0, as every price text does.
    est::Product huge{847, "IAP_DISPLAY_LIMITED"};
    est::addProduct(huge);
    // Drops the IAP rows loaded so far, so that the row added next, with a price of 1e30, is the
    // only one for 847. The row of 846 goes too, so this part has to come after the cases above.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_IAP);
    eng::test::AddTableRows(&CommonData::LoadIap, eng::test::OneRecord({{"inapp_type", "IAP_EVENT_PACKAGE"},
                                                                        {"market", "MARKET_ANDROID"},
                                                                        {"data_id", "847"},
                                                                        {"price", "1e30"},
                                                                        {"name_alias", est::alias(847)}}));
    // Korean is the language that reads the "price" column, the one filled with 1e30.
    language.Set(TEXT_LANGUAGE_KOREAN);
    ExternalManager::GetInstance()->SetMarketType(MARKET_ANDROID);
    show(847);
    EXPECT_EQ(FindNamed<eng::Label>(popup, "price")->text(), "0");
}

TEST_F(Popup, BuiltItShowsTheSignOfTheAppsStore) {
    const struct {
        int32_t language, store;
        const char* sign;
    } cases[] = {
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, "packagestore_sign_yen.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_IOS, "packagestore_sign_dollar.png"},
        {TEXT_LANGUAGE_KOREAN, MARKET_IOS, "packagestore_sign.png"},
    };
    // Each case needs a panel of its own, since the one from SetUp was built before the language
    // and the store were set here.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.store));
        language.Set(int8_t(c.language));
        ExternalManager::GetInstance()->SetMarketType(c.store);
        auto* built = eng::create<CostumePackageDetailPanel>();
        ASSERT_NE(built, nullptr);
        built->Init(w.scene());
        // Neither SetData nor ShowPanel has run yet, so the sign comes from building the panel
        // alone. The store matters for Japanese, where it decides between yen and dollars; Korean
        // shows the won sign under MARKET_IOS too.
        EXPECT_EQ(FindNamed<eng::Sprite>(built, "sign")->frameName(), c.sign);
        eng::releaseAtFrameEnd(built);
    }
}

}  // namespace costume_package_detail_test
