// Content quotas: the uses left against a threshold, the consumed count
// from the table's maximum, duplicates and quotas the table lacks.
#include <gtest/gtest.h>

#include "Classes/Player/ContentQuotaManager.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;
using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;

// A quota is enough when the uses left are at least the number asked, so 0 left still satisfies 0
// asked. Sub-type 2 was never added and is refused even for 0, which tells a missing quota from an
// empty one.
TEST(ContentQuota, RemainingUsesAgainstTheAskedNumber) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    ContentQuotaManager m;
    m.Add(WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 0, 0));
    m.Add(WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 1, 1));
    struct Case {
        int8_t sub;
        int16_t n;
        bool left;
    } cases[] = {{0, 1, false}, {0, 0, true}, {1, 1, true}, {1, 2, false}, {1, 0, true}, {2, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(m.IsQuotaRemained(CONTENT_QUOTA_ENTER_FIELD, c.sub, c.n), c.left) << int(c.sub) << " " << c.n;
    EXPECT_FALSE(m.IsQuotaRemained(CONTENT_QUOTA_ENTER_RAID, 0, 0)) << "never reported";
}

TEST(ContentQuota, ConsumedIsTheTablesQuotaLessWhatIsLeft) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    ContentQuotaManager m;
    m.Add(WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 0, 2));  // the table's quota is 5
    ContentQuota* q = m.FindContentQuota(CONTENT_QUOTA_ENTER_FIELD, 0);
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->GetData(), nullptr);
    EXPECT_EQ(q->GetConsumedQuotaCount(), 3);
    // Updated to the full 5, the consumed count becomes 5 - 5 = 0. The pointer q, taken before the
    // update, shows the new values, so the entry is changed in place and not replaced.
    m.Update(WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 0, 5, 777));
    EXPECT_EQ(q->GetConsumedQuotaCount(), 0);
    EXPECT_EQ(q->GetLastUseTime(), 777);
    EXPECT_NE(q->GetData(), nullptr) << "an update keeps the bound row";
}

TEST(ContentQuota, DuplicatesKeepBothAndTheFirstAnswers) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    ContentQuotaManager m;
    // The two entries have the same type and sub-type but 2 and 0 uses left, so the remaining
    // count tells which of them answers.
    m.Add(WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 1, 2));
    m.Add(WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 1, 0));
    EXPECT_EQ(m.GetCount(), 2);
    EXPECT_EQ(m.FindContentQuota(CONTENT_QUOTA_ENTER_FIELD, 1)->GetRemaining(), 2);
    // The update reaches the entry that the search finds, and the count stays at 2, so it neither
    // adds nor merges entries.
    m.Update(WorldPlayer::Quota(CONTENT_QUOTA_ENTER_FIELD, 1, 1));
    EXPECT_EQ(m.FindContentQuota(CONTENT_QUOTA_ENTER_FIELD, 1)->GetRemaining(), 1);
    // An update of a quota never added changes nothing.
    m.Update(WorldPlayer::Quota(CONTENT_QUOTA_ENTER_DUNGEON, 1, 9));
    EXPECT_EQ(m.FindContentQuota(CONTENT_QUOTA_ENTER_DUNGEON, 1), nullptr);
    EXPECT_EQ(m.GetCount(), 2);
}

TEST(ContentQuota, AQuotaTheTableLacksStaysWithoutARow) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    ContentQuotaManager m;
    m.Add(WorldPlayer::Quota(CONTENT_QUOTA_MINI_GAME, 7, 3));
    EXPECT_EQ(logCount("ERROR,content quota data is null, type:19, subType:7"), 1u);
    const ContentQuota* q = m.FindContentQuota(CONTENT_QUOTA_MINI_GAME, 7);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetData(), nullptr);
    // Without a row there is no maximum to subtract from, and the consumed count is 0 even though
    // 3 uses are left. The remaining-uses check below needs no row and still works.
    EXPECT_EQ(q->GetConsumedQuotaCount(), 0);
    EXPECT_TRUE(m.IsQuotaRemained(CONTENT_QUOTA_MINI_GAME, 7, 3));
    // Sub-types compare as signed bytes.
    m.Add(WorldPlayer::Quota(CONTENT_QUOTA_MINI_GAME, -2, 1));
    // Stored and looked up as -2. If one side were read as an unsigned byte it would be 254 and
    // the quota would not be found.
    EXPECT_NE(m.FindContentQuota(CONTENT_QUOTA_MINI_GAME, -2), nullptr);
}

}  // namespace
