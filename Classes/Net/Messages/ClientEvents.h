// Every client event by name: records that scenes, panels and models post
// through the controller's fan-out with a message's layout, numbered from
// 10000 (PacketBase::kClientEventType) so they never meet a server message.
#pragma once

#include <cstdint>

namespace ClientEvent {
enum : uint16_t {
    CharacterTabOpenEvent = 10000,  // body: int8 tab, -1 keeps the current one
    CreatureReturnCompletedEvent = 10001,
    CreatureAddedToWorldEvent = 10002,
    CreatureDeadEffectEvent = 10003,
    PackageShopOpenEvent = 10004,
    IapShopOpenEvent = 10005,
    // Posted and handled by a subsystem still to come; it names it then.
    Event10006 = 10006,
    GoldShopOpenEvent = 10007,
    RubyShopOpenEvent = 10008,
    PotionShopOpenEvent = 10009,
    WorldMapOpenEvent = 10010,
    FirstRegionOpenEvent = 10011,
    EnterSelectedRegionEvent = 10012,
    ChattingPanelHiddenEvent = 10013,
    ChattingNotificationEvent = 10014,
    ChallengeRankingOpenEvent = 10015,
    RaidRankingOpenEvent = 10016,
    BossChallengeRankingOpenEvent = 10017,
    MinigameRankingOpenEvent = 10018,
    WorldMapSelectionResetEvent = 10019,
    GuildEmblemSelectedEvent = 10020,
    RankingLoadedEvent = 10021,
    AutoEntranceEvent = 10022,
    AutoEnhancementEvent = 10023,
    EnhancementEffectDoneEvent = 10024,
    EquipmentTypeChosenEvent = 10025,
    EquipmentGradeChosenEvent = 10026,
    EquipmentDropListClosedEvent = 10027,
    DuelStartBattleEvent = 10028,
    TranscendEnhancementEvent = 10029,
    TranscendPanelUpdatedEvent = 10030,
    ComposeEnhancementEvent = 10031,
    DollIdleEvent = 10032,
    DollDeadEvent = 10033,
    DollWinEvent = 10034,
    ForgeOpenEvent = 10035,  // the lobby display opens the forge
    PrologueActionEvent = 10036,  // body: int8 prologue step
    RankerCutRankingOpenEvent = 10037,
    ServerListReadyEvent = 10038,
    ChatMessageActionEvent = 10039,
    AutoStatSavedEvent = 10040,
    UserActionMenuEvent = 10041,
    // Posted and handled by a subsystem still to come; it names it then.
    Event10042 = 10042,
    PetShopEvent = 10043,
    ReincarnationOpenEvent = 10044,
    PartyUpdateEvent = 10045,
    PartyPanelVisibilityEvent = 10046,
    UserLeagueInfoOpenEvent = 10047,
    WarehouseEquipmentEvent = 10048,
    TutorialFinishedEvent1 = 10049,
    TutorialFinishedEvent2 = 10050,
    TutorialFinishedEvent3 = 10051,
    RandomQuestDialogOpenEvent = 10052,
    RandomQuestDialogCloseEvent = 10053,
    TodayWorkGoEvent = 10054,
    RandomQuestGoEvent = 10055,
    WeeklyEventRankingOpenEvent = 10056,

    // The same events under the names their posters use.
    IapShopGoldOpenEvent = GoldShopOpenEvent,
    IapShopRubyOpenEvent = RubyShopOpenEvent,
    WorldMapTutorialDoneEvent = FirstRegionOpenEvent,
    RegionTutorialFinishedEvent = EnterSelectedRegionEvent,
    ReincarnationPanelOpenEvent = ReincarnationOpenEvent,
};
}  // namespace ClientEvent
