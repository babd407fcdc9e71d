// The panel slots the panel manager keeps, one shared panel per slot,
// named after the panel class each holds. Dialogs are the ConfirmPanel
// subclasses.
#pragma once

#include <cstdint>

// Numbers each panel slot explicitly, so a slot's value does not depend on its place in the list,
// and gives the count and range check that go with the numbers. The values run from 0 to 123
// without a gap, with None at -1 outside the range. Code that gets a slot as a plain integer can
// cast it and ask IsValidPanelType before using it; the fixed int32_t base makes such a cast well
// defined for values that have no enumerator.
enum class PanelType : int32_t {
    // Fails IsValidPanelType, so a caller that checks the range turns it away without a test of
    // its own.
    None = -1,  // not a slot: panels the manager does not hold
    ConfirmActionPanel = 0,  // dialog
    BuyEnergyPanel = 1,  // dialog
    ConfirmPrivateStoreBuyAllPanel = 2,  // dialog
    ConfirmSaveAutoStatPercentPanel = 3,  // dialog
    // Keeps number 4 taken, so the slots stay contiguous and EquipmentGuidePanel remains 5.
    Unused4 = 4,  // no panel uses this slot
    EquipmentGuidePanel = 5,
    StampMachinePanel = 6,
    ForgePanel = 7,
    CastlePanel = 8,
    GuildPanel = 9,
    GroceryShopPanel = 10,
    PotionShopPanel = 11,
    ArenaPanel = 12,
    CostumeShopPanel = 13,
    IapShopPanel = 14,
    PackageShopPanel = 15,
    EventShopPanel = 16,
    EventShop3GoodsPanel = 17,
    EventBingoPanel = 18,
    TemplePanel = 19,
    MyPetPanel = 20,
    RandomProbInfoPanel = 21,
    HelpPanel = 22,
    ShowEquipmentPanel = 23,  // dialog
    ShowRankerDetailPanel = 24,
    SimpleGuildMemberListPanel = 25,
    ActionProgressEffectPanel = 26,
    UpdateNoticePanel = 27,  // dialog
    ServerMaintenaceNoticePanel = 28,  // dialog
    MiniAttendancePanel = 29,
    AttendancePanel = 30,
    NewbieAttendancePanel = 31,
    EventImagePanel = 32,
    RegionPanel = 33,
    MailboxPanel = 34,
    ReceiveCostumeInfoPanel = 35,
    MyPetShopCardPanel = 36,
    MinigameRankingTabMenuPanel = 37,
    BossChallengeRankingTabMenuPanel = 38,
    RaidRankingTabMenuPanel = 39,
    RankingTabMenuPanel = 40,
    RequestReviewPanel = 41,  // dialog
    RequestStarPanel = 42,
    DuelStartEffectPanel = 43,
    DuelResultPanel = 44,
    RaidAuctionPanel = 45,
    CouponPanel = 46,
    RecommenderPanel = 47,
    OptionPanel = 48,
    GuideLinkPanel = 49,
    RaidContributionRewardPanel = 50,
    RaidPanel = 51,
    ConfirmNoAgreementPanel = 52,  // dialog
    OfflineRewardPanel = 53,
    ChallengeRankingTabMenuPanel = 54,
    ChallengeTowerPanel = 55,
    AutoActionPanel = 56,
    GuildOccupationPanel = 57,
    GuildOccupationRankingPanel = 58,
    FriendPanel = 59,
    ItemSimpleInfoPanel = 60,
    BuffItemInfoPanel = 61,
    ShowAutoOptionPanel = 62,  // dialog
    ChangeGuildMemberGradePanel = 63,  // dialog
    GuildTabMenuPanel = 64,
    ShowGuildNoticePanel = 65,  // dialog
    MacroCheckPanel = 66,
    ShowDuelTimeSavingInfoPanel = 67,  // dialog
    ShowDuelAutoEntrancePanel = 68,  // dialog
    ShowMacroWarningPanel = 69,  // dialog
    ShowDescriptionPanel = 70,  // dialog
    OfflineHuntingResultPanel = 71,
    ChallengeTowerSweepResultPanel = 72,
    MinigameContributionRewardPanel = 73,
    FlappyBirdMapPanel = 74,
    DiceGameMapPanel = 75,
    AvoidPooMapPanel = 76,
    MiniGamePanel = 77,
    WorldMapPanel = 78,
    RankerCutRewardPanel = 79,
    RankerCutStepRewardPanel = 80,
    NewbieGrowthSupportPackagePanel = 81,  // dialog
    SelectLanguagePanel = 82,  // dialog
    RankerCutRankingTabMenuPanel = 83,
    SellGroceryCheckPanel = 84,  // dialog
    PrologueAnimationPanel = 85,
    DeleteFriendCheckPanel = 86,  // dialog
    WithdrawalPanel = 87,  // dialog
    SelectWhisperOrReportViolationPanel = 88,
    MiniAttendanceWeekPanel = 89,
    SvaeDataToCloudPopupPanel = 90,  // dialog
    UesrInfoErrorMessagePanel = 91,  // dialog
    GuildAccountBookPanel = 92,
    GuildFundsDistributionPanel = 93,
    NextSkillInfoPanel = 94,  // dialog
    // Holds its number in the same way as Unused4, between slots 94 and 96.
    Unused95 = 95,  // no panel uses this slot
    OnlineOfflineModePanel = 96,  // dialog
    EventTabPanel = 97,
    CheckKingdomQuestAcceptPanel = 98,  // dialog
    ConfirmTempleDonationPanel = 99,  // dialog
    StampDetailPanel = 100,
    ConfirmPetLevelUpPanel = 101,  // dialog
    MissileWarMapPanel = 102,
    InvitePartyMemberPanel = 103,  // dialog
    ReceivePartyInvitationPanel = 104,  // dialog
    BuffPartyInfoPanel = 105,
    FieldDropGroceryInfoPanel = 106,
    FieldOfflineHuntingInfoPanel = 107,  // dialog
    DeckSettingPanel = 108,
    AdsBoostDescPanel = 109,  // dialog
    AppliedAdsBoostItemDescPanel = 110,  // dialog
    GetUniqueAnimationPanel = 111,
    CheckingPriceBuyAllEquipment = 112,  // dialog
    UserLeagueInfoPanel = 113,
    LeagueUpgradeAnimPanel = 114,
    BossChallengeClearPanel = 115,
    EmoticonPanel = 116,
    DungeonEntrancePanel = 117,
    DeleteCharacterPanel = 118,  // dialog
    ItemReceiveEffectPanel = 119,
    EnhancementEffectPanel = 120,
    RecommendPotionDeckPanel = 121,
    RecommendRegionPowerPanel = 122,
    // A slot added after this one needs kPanelTypeCount raised and the assertion below moved to
    // the new name. With the count left at 124, a new slot 124 would be rejected by
    // IsValidPanelType.
    TodayWorkPanel = 123,
};

// One more than the highest slot, since numbering starts at 0; None is not counted.
constexpr int32_t kPanelTypeCount = 124;
// Stops the build when the count and the number of TodayWorkPanel drift apart, for example when
// the count becomes 125 while the slot stays 123.
static_assert(int32_t(PanelType::TodayWorkPanel) == kPanelTypeCount - 1, "the last slot ends the list");

// True for 0 to 123. None (-1) fails the lower bound and 124 the upper one. It tests the number
// alone, so Unused4 and Unused95 pass too.
constexpr bool IsValidPanelType(PanelType type) {
    return int32_t(type) >= 0 && int32_t(type) < kPanelTypeCount;
}
