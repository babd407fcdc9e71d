// The player's items: lookups reach the first of equal items, a count of 0
// removes, the item tab leaves vouchers, boxes and materials out.
#include <gtest/gtest.h>

#include "Classes/Player/Inventory.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;
using eng::test::WorldPlayer;

// Exercises an Inventory held on its own, adding items and checking what lookups, updates,
// deletions and the item tab then return. Items keep the order they were added in, and the lookup
// by data id, the update and the delete all act on the first match in that order. The tab applies
// a filter over the same list, so its indexes shift when items come or go. Only the last test
// starts a game, because it reads the error log.
ItemProperty item(int64_t no, int8_t type, int16_t id, int32_t count = 1, int32_t value = 0) {
    return WorldPlayer::Item(no, type, id, count, value);
}

TEST(Inventory, EqualItemsAreReachedFirstFirst) {
    Inventory inv;
    // The two items share kind and data id and differ in instance number and count, which shows
    // which of them a call reached.
    inv.Add(item(1, ITEM_TYPE_CONSUMABLE, 2000, 5));
    inv.Add(item(2, ITEM_TYPE_CONSUMABLE, 2000, 7));
    ASSERT_EQ(inv.GetItemCount(), 2);
    EXPECT_EQ(inv.GetItemByDataId(ITEM_TYPE_CONSUMABLE, 2000)->GetInstanceNo(), 1);
    // The count is set, not added: 5 becomes 9, not 14. The second item keeps its 7.
    EXPECT_TRUE(inv.UpdateItem(ITEM_TYPE_CONSUMABLE, 2000, 9, 4));
    EXPECT_EQ(inv.GetItemByIndex(0)->GetCount(), 9);
    EXPECT_EQ(inv.GetItemByIndex(0)->GetValue(), 4);
    EXPECT_EQ(inv.GetItemByIndex(1)->GetCount(), 7);
    // One call removes one entry, so the second item moves up and becomes the one a lookup finds.
    EXPECT_TRUE(inv.DeleteItem(ITEM_TYPE_CONSUMABLE, 2000));
    ASSERT_EQ(inv.GetItemCount(), 1);
    EXPECT_EQ(inv.GetItemByDataId(ITEM_TYPE_CONSUMABLE, 2000)->GetInstanceNo(), 2);
    // Another kind with the same data id is another item.
    EXPECT_EQ(inv.GetItemByDataId(ITEM_TYPE_PREMIUM, 2000), nullptr);
}

TEST(Inventory, ACountOfZeroRemovesAndAMissingItemChangesNothing) {
    Inventory inv;
    inv.Add(item(1, ITEM_TYPE_FEVER, 3, 2));
    // Removing through a count of 0 still returns true, since the item was there to be updated.
    EXPECT_TRUE(inv.UpdateItem(ITEM_TYPE_FEVER, 3, 0, 0));
    EXPECT_EQ(inv.GetItemByDataId(ITEM_TYPE_FEVER, 3), nullptr);
    EXPECT_EQ(inv.GetItemCount(), 0);
    // An update does not create an item: with the entry gone, a count of 4 is refused and the list
    // stays empty.
    EXPECT_FALSE(inv.UpdateItem(ITEM_TYPE_FEVER, 3, 4, 0));
    EXPECT_FALSE(inv.DeleteItem(ITEM_TYPE_FEVER, 3));
    EXPECT_EQ(inv.GetItemCount(), 0);
}

TEST(Inventory, CountsByKindCountEntriesNotAmounts) {
    Inventory inv;
    inv.Add(item(1, ITEM_TYPE_PREMIUM, 1, 5));
    inv.Add(item(2, ITEM_TYPE_PREMIUM, 2, 5));
    inv.Add(item(3, ITEM_TYPE_CONSUMABLE, 2000, 50));
    // Two entries of 5 each count as 2, not 10.
    EXPECT_EQ(inv.GetCountByItemType(ITEM_TYPE_PREMIUM), 2);
    EXPECT_EQ(inv.GetCountByItemType(ITEM_TYPE_DUNGEON_PASS), 0);
    // With three items the valid indexes are 0 to 2, so -1 and 3 lie just outside and give null.
    EXPECT_EQ(inv.GetItemByIndex(-1), nullptr);
    EXPECT_EQ(inv.GetItemByIndex(3), nullptr);
}

TEST(Inventory, TheItemTabShowsOnlyPlainConsumables) {
    // The cases stand on the edges of the hidden ranges: 229 and 265 are shown while 230 and 264
    // are not, and 1499 and 1504 are shown while 1500 and 1503 are not. The premium item with id
    // 2000 shows that the kind is checked too.
    struct Case {
        int8_t type;
        int16_t id;
        bool shown;
    } cases[] = {
        {ITEM_TYPE_CONSUMABLE, 2000, true},  {ITEM_TYPE_CONSUMABLE, 2010, false}, {ITEM_TYPE_CONSUMABLE, 4000, false},
        {ITEM_TYPE_CONSUMABLE, 4010, false}, {ITEM_TYPE_CONSUMABLE, 4020, false}, {ITEM_TYPE_CONSUMABLE, 229, true},
        {ITEM_TYPE_CONSUMABLE, 230, false},  {ITEM_TYPE_CONSUMABLE, 264, false},  {ITEM_TYPE_CONSUMABLE, 265, true},
        {ITEM_TYPE_CONSUMABLE, 1499, true},  {ITEM_TYPE_CONSUMABLE, 1500, false}, {ITEM_TYPE_CONSUMABLE, 1503, false},
        {ITEM_TYPE_CONSUMABLE, 1504, true},  {ITEM_TYPE_PREMIUM, 2000, false},    {ITEM_TYPE_FEVER, 1, false},
    };
    // The type is cast to int for the message, as an int8_t would be printed as a character.
    for (const Case& c : cases) EXPECT_EQ(Inventory::IsShownInItemTab(c.type, c.id), c.shown) << int(c.type) << " " << c.id;

    // A voucher at the head of the list is skipped; past the shown items
    // but below the total the walk ends with nothing.
    Inventory inv;
    inv.Add(item(1, ITEM_TYPE_CONSUMABLE, 4000));
    inv.Add(item(2, ITEM_TYPE_PREMIUM, 1));
    inv.Add(item(3, ITEM_TYPE_CONSUMABLE, 2000));
    inv.Add(item(4, ITEM_TYPE_CONSUMABLE, 2120));
    EXPECT_EQ(inv.GetShownItemCount(), 2);
    // The index counts shown items only: index 0 passes over the first two entries and reaches
    // instance 3.
    ASSERT_NE(inv.GetItem(INVENTORY_TAB_ITEM, 0), nullptr);
    EXPECT_EQ(inv.GetItem(INVENTORY_TAB_ITEM, 0)->GetInstanceNo(), 3);
    EXPECT_EQ(inv.GetItem(INVENTORY_TAB_ITEM, 1)->GetInstanceNo(), 4);
    EXPECT_EQ(inv.GetItem(INVENTORY_TAB_ITEM, 2), nullptr);
    EXPECT_EQ(inv.GetItem(INVENTORY_TAB_ITEM, 4), nullptr);
    // The tab follows the changes.
    inv.DeleteItem(ITEM_TYPE_CONSUMABLE, 2000);
    EXPECT_EQ(inv.GetItem(INVENTORY_TAB_ITEM, 0)->GetInstanceNo(), 4);
    // A new item goes to the end of the list and, being a plain consumable, takes index 1 behind
    // instance 4.
    inv.Add(item(5, ITEM_TYPE_CONSUMABLE, 7));
    EXPECT_EQ(inv.GetItem(INVENTORY_TAB_ITEM, 1)->GetInstanceNo(), 5);
}

TEST(Inventory, AnotherTabIsAnErrorAndNothing) {
    eng::test::WorldTablesGame game;  // a log to read
    ASSERT_TRUE(game.ready());
    Inventory inv;
    inv.Add(item(1, ITEM_TYPE_CONSUMABLE, 2000));
    // Index 0 is within the one item held, so the tab is examined, refused and logged.
    EXPECT_EQ(inv.GetItem(INVENTORY_TAB_WEAPON, 0), nullptr);
    EXPECT_EQ(logCount("ERROR,invalid tab type, tabType:0"), 1u);
    // An index past every item answers before the tab is looked at.
    EXPECT_EQ(inv.GetItem(INVENTORY_TAB_ARMOR, 1), nullptr);
    EXPECT_EQ(logCount("ERROR,invalid tab type, tabType:1"), 0u);
}

}  // namespace
