// Content quota, contents release and premium benefit tables: the first
// match wins, unknown kinds are logged and kept at 0.
#include "Server/CommonData/ContentQuotaTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// The three tables share one fixture. Log lines gather within a test, so checks that a line is
// absent must come before the call that writes it.
struct Quota : TableTest {};

TEST_F(Quota, QuotaRowsAreFoundByKindAndSubTypeFirstFirst) {
    XmlTable t;
    t.record({{"content_type", "CONTENT_QUOTA_REINCARNATION"}, {"sub_type", "2"},
              {"charging_interval", "CHARGING_INTERVAL_WEEKLY"}, {"day_of_week", "1"}, {"quota", "3"},
              {"charging_time", "14400"}, {"desc", "free reincarnation"}});
    // This row repeats the kind and sub type of the first. It is kept at index 1, but a lookup by
    // kind and sub type stops at the row before it.
    t.record({{"content_type", "CONTENT_QUOTA_REINCARNATION"}, {"sub_type", "2"}, {"quota", "9"}});
    // With no sub_type element the sub type is 0, which is how the row is looked up below.
    t.record({{"content_type", "CONTENT_QUOTA_ENTER_FIELD"}, {"quota", "70000"}});
    // No record has a version, so 0 is also the result of a good load. The lookups that follow
    // show that the rows are in.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_CONTENT_QUOTA>, t), 0);
    const ContentQuotaData* q = GetContentQuotaData(data, CONTENT_QUOTA_REINCARNATION, 2);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->quota, 3);
    EXPECT_EQ(q->chargingInterval, CHARGING_INTERVAL_WEEKLY);
    EXPECT_EQ(q->dayOfWeek, 1);
    EXPECT_EQ(q->chargingTime, 14400);
    // Sub-type 0 finds only a row whose sub type is 0 or absent.
    EXPECT_EQ(GetContentQuotaData(data, CONTENT_QUOTA_REINCARNATION, 0), nullptr);
    // The quota is 16 bits wide, so 70000 is stored as 70000 - 65536 = 4464.
    EXPECT_EQ(GetContentQuotaData(data, CONTENT_QUOTA_ENTER_FIELD, 0)->quota, 4464);
    EXPECT_EQ(GetContentQuotaDataByIndex(data, 1)->quota, 9);
    // Three rows fill indexes 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(GetContentQuotaDataByIndex(data, 3), nullptr);
    EXPECT_EQ(GetContentQuotaDataByIndex(data, -1), nullptr);
}

TEST_F(Quota, UnknownKindsAreLoggedAndAnUnknownElementIsTheTablesOwnLine) {
    XmlTable t;
    // The unknown kind is logged and reading goes on, so the second content_type in the record
    // still sets the kind. The unknown interval does not stop the record either.
    t.record({{"content_type", "CONTENT_QUOTA_TIME_TRAVEL"}, {"charging_interval", "CHARGING_INTERVAL_YEARLY"},
              {"content_type", "CONTENT_QUOTA_EVENT_BINGO"}});
    // An unknown element is stricter than an unknown kind: it ends the load, and the record it
    // stands in is not stored even though its kind was valid.
    t.record({{"content_type", "CONTENT_QUOTA_AD_REWARD"}, {"reset", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_CONTENT_QUOTA>, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid content type, textValue:CONTENT_QUOTA_TIME_TRAVEL"));
    EXPECT_TRUE(logged("ERROR,invalid interval type, textValue:CHARGING_INTERVAL_YEARLY"));
    // The expected text follows the message letter for letter, so rewording the line in the loader
    // breaks this check.
    EXPECT_TRUE(logged("ERROR,invalid field type of content qtuoa, elementName:reset"));
    EXPECT_EQ(GetContentQuotaDataByIndex(data, 0)->contentType, CONTENT_QUOTA_EVENT_BINGO);
    EXPECT_EQ(GetContentQuotaDataByIndex(data, 1), nullptr);
}

TEST_F(Quota, AContentIsAvailableByItsFirstRowsFlag) {
    XmlTable t;
    t.record({{"contents_type", "CONTENTS_RAID"}, {"release", "y"}});
    // Same contents with the opposite flag. If the last row won, the raid would come out as not
    // available.
    t.record({{"contents_type", "CONTENTS_RAID"}, {"release", "n"}});
    t.record({{"contents_type", "CONTENTS_CHANGE_NAME"}, {"release", "Y"}});
    t.record({{"contents_type", "CONTENTS_TIME_TRAVEL"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_CONTENTS_RELEASE>, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid contents type, textValue:CONTENTS_TIME_TRAVEL"));
    EXPECT_TRUE(IsContentsAvailable(data, CONTENTS_RAID));
    EXPECT_FALSE(IsContentsAvailable(data, CONTENTS_CHANGE_NAME));  // only "y" releases
    // The row is there with its flag false, so the answer above came from the "Y" and not from a
    // missing row.
    EXPECT_EQ(GetContentsReleaseData(data, CONTENTS_CHANGE_NAME)->release, false);
    // This must stand before the question about pets, which writes the very line counted here.
    EXPECT_EQ(logCount("invalid contents release type", Match::Part), 0u);
    // A missing row also gives false, but with a log line. The line is what tells "no row" from
    // "not released".
    EXPECT_FALSE(IsContentsAvailable(data, CONTENTS_PET));
    EXPECT_TRUE(logged("ERROR,invalid contents release type, type:9"));
    EXPECT_EQ(GetContentsReleaseData(data, CONTENTS_PET), nullptr);
    XmlTable bad;
    bad.record({{"contents_type", "CONTENTS_PET"}, {"open", "y"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_CONTENTS_RELEASE>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of contents release data, elementName:open"));
}

TEST_F(Quota, BenefitsByKindAndLevelAreReadWholeInEitherMode) {
    XmlTable t;
    t.record({{"type", "PREMIUM_BENEFITS_DUEL_COST_DISCOUNT"}, {"level", "2"}, {"value", "12.5"},
              {"desc_alias", "BENEFIT_DUEL"}, {"desc", "for the server"}})
        .version(3);
    // The same level 2 under another kind: a lookup has to match both kind and level to find the
    // right row.
    t.record({{"type", "PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE"}, {"level", "2"}, {"value", "1"}}).version(4);
    t.record({{"type", "PREMIUM_BENEFITS_FREE_LUNCH"}, {"level", "1"}});
    // The load asks for the version alone, yet the result is the last version, 4 and not 3, and
    // the rows are there afterwards.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_PREMIUM_BENEFITS>, t, true), 4);
    const PremiumBenefitsData* b = GetPremiumBenefitsData(data, PREMIUM_BENEFITS_DUEL_COST_DISCOUNT, 2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->value, 12.5f);
    EXPECT_EQ(b->descAlias, "BENEFIT_DUEL");
    EXPECT_EQ(GetPremiumBenefitsData(data, PREMIUM_BENEFITS_DUEL_COST_DISCOUNT, 1), nullptr);
    // CRASH is the level of the log line. The load itself goes on, keeps the row and still gives
    // its version.
    EXPECT_TRUE(logged("CRASH,invalid premium benefits type, textValue:PREMIUM_BENEFITS_FREE_LUNCH"));
    EXPECT_EQ(GetPremiumBenefitsDataByIndex(data, 2)->type, PREMIUM_BENEFITS_NONE);  // kept, with kind 0
    XmlTable bad;
    bad.record({{"type", "PREMIUM_BENEFITS_STAMP_DISCOUNT"}, {"percent", "3"}});
    // This table has no version, so the 0 would come out in any case; the logged line is what
    // proves the refusal.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_PREMIUM_BENEFITS>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of premium beneftis data, elementName:percent"));
}

}  // namespace
