#include "Classes/Hud/UiWorld.h"

#include <string>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/FigureServices.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/QuestNotificationPanel.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Hud/UiDuelPanel.h"
#include "Classes/Hud/UiFieldPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiRaidPanel.h"
#include "Classes/Hud/UserInfoWidget.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/RaidAuction.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/RaidTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

constexpr int kHudRootZ = 100;
constexpr int kHudQuitPopupType = 1;
// Set by the panel that took this press of the back key.
constexpr NotificationType kHudBackKeyTaken = NOTIFICATION_BACK_KEY_TAKEN;
constexpr int kHudAlarmZ = 140;
constexpr int16_t kHudLobbyRegion = 0;
constexpr int8_t kHudKeepTab = -1;
constexpr int8_t kHudNoTab = -2;
constexpr int16_t kHudQuestWithoutTab = 73;
constexpr int8_t kHudNormalRaid = 1;

template <class T, class Make>
T* makeDisplay(const Make& make) {
    T* made = make ? make() : eng::create<T>();
    if (!made) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,display not made", LOG_SRC);
    return made;
}

void hand(NetHandler* to, const PacketBase& packet) {
    if (to) to->ProcessPacket(&packet);
}
void show(PanelBase* panel) {
    if (panel) panel->ShowPanel();
}
void hide(PanelBase* panel) {
    if (panel) panel->HidePanel(false);
}

bool hudInLobby() {
    World* w = HudWorld();
    return w && w->IsInLobby();
}

// The character screen's tab for a to-do item; kHudNoTab for none.
int8_t todayWorkTab(int16_t kind) {
    switch (kind) {
        case 2: case 15: case 25: return CharacterTabMenuPanel::TAB_STATUS;
        case 29: return CharacterTabMenuPanel::TAB_EQUIPMENT;
        case 20: case 21: case 34: case 35: return CharacterTabMenuPanel::TAB_ENHANCEMENT;
        case 28: return CharacterTabMenuPanel::TAB_ENCHANT;
        case 24: return CharacterTabMenuPanel::TAB_SKILL;
        default: return kHudNoTab;
    }
}

// A random quest's tab; kHudKeepTab opens the whole chat instead.
int8_t randomQuestTab(int16_t kind, int16_t dataId) {
    switch (kind) {
        case 10: case 11: return CharacterTabMenuPanel::TAB_STATUS;
        case 5: case 6: case 8: case 55: case 57: return CharacterTabMenuPanel::TAB_EQUIPMENT;
        case 34: case 42: return CharacterTabMenuPanel::TAB_ENHANCEMENT;
        case 25: return CharacterTabMenuPanel::TAB_ENCHANT;
        case 12: case 36: return dataId == kHudQuestWithoutTab ? kHudNoTab : int8_t(CharacterTabMenuPanel::TAB_SKILL);
        case 30: return CharacterTabMenuPanel::TAB_SKIN;
        case 53: return CharacterTabMenuPanel::TAB_STAMP;
        case 14: case 15: case 58: case 59: return kHudKeepTab;
        default: return kHudNoTab;
    }
}

const char* const kRaidAlarms[] = {"idle_raid", "idle_raid_japan", "idle_raid_china", "idle_raid_taiwan",
                                   "idle_raid_english"};
const char* const kOccupationAlarms[] = {"idle", "idle_japan", "idle_china", "idle_taiwan", "idle_english"};

// Korean, Japanese, the two Chinese, then every other language.
const char* alarmFor(const char* const* animations) {
    switch (TextManager::GetInstance()->GetLanguageType()) {
        case TEXT_LANGUAGE_KOREAN: return animations[0];
        case TEXT_LANGUAGE_JAPANESE: return animations[1];
        case TEXT_LANGUAGE_CHINESE: return animations[2];
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: return animations[3];
        default: return animations[4];
    }
}

}  // namespace

// The message table: each id's row, in the order its steps run.
const Hears<UiWorld> UiWorld::kHears[] = {
    {G::CreateUserNameRes, &UiWorld::characterChanged},
    {G::ChangeEquipmentRes, &UiWorld::characterChanged},
    {G::SellEquipmentListRes, &UiWorld::characterChanged},
    {G::EnhanceEquipmentRes, &UiWorld::characterChanged},
    {G::LevelUpNotify, &UiWorld::characterChanged},
    {G::BattleParameterSyncNotify, &UiWorld::characterChanged},
    {G::SellGroceryRes, &UiWorld::characterChanged},
    {G::ChangeLockStateRes, &UiWorld::characterChanged},
    {G::ChangeCostumeRes, &UiWorld::characterChanged},
    {G::ChangeEquipmentOptionRes, &UiWorld::characterChanged},
    {G::SkillListNotify, &UiWorld::characterChanged},
    {G::UpgradeSkillRes, &UiWorld::characterChanged},
    {G::DisassembleEquipmentListRes, &UiWorld::characterChanged},
    {G::TransformEquipmentRes, &UiWorld::characterChanged},
    {G::EnhancementBonusNotify, &UiWorld::characterChanged},
    {G::ChangeActionSkillRes, &UiWorld::characterChanged},
    {G::ChangeEquipmentDeckRes, &UiWorld::characterChanged},
    {G::ChangeActionSkillDeckRes, &UiWorld::characterChanged},
    {G::UpgradeTranscendRes, &UiWorld::characterChanged},
    {G::WarehouseEquipmentRes, &UiWorld::characterChanged},
    {G::EquipmentComposeRes, &UiWorld::characterChanged},
    {C::AutoEnhancementEvent, &UiWorld::characterChanged},
    {C::EnhancementEffectDoneEvent, &UiWorld::characterChanged},
    {C::TranscendEnhancementEvent, &UiWorld::characterChanged},
    {C::TranscendPanelUpdatedEvent, &UiWorld::characterChanged},
    {C::ComposeEnhancementEvent, &UiWorld::characterChanged},
    {C::WarehouseEquipmentEvent, &UiWorld::characterChanged},


    {G::FinishTrainingNotify, &UiWorld::duelMessage},
    {A::StartDuelFail, &UiWorld::duelMessage},
    {A::HpInfoNotify, &UiWorld::duelMessage},

    {G::EquipmentUpdateSyncNotify, &UiWorld::battleEvent},
    {G::RegionRewardNotify, &UiWorld::battleEvent},
    {A::SkillNotify, &UiWorld::battleEvent},
    {C::CreatureReturnCompletedEvent, &UiWorld::battleEvent},
    {C::CreatureAddedToWorldEvent, &UiWorld::battleEvent},
    {C::CreatureDeadEffectEvent, &UiWorld::battleEvent},

    {G::MessageNotify, &UiWorld::chatMessage},
    {G::ChangeChannelRes, &UiWorld::chatMessage},
    {G::PartyRewardNotify, &UiWorld::chatMessage},
    {G::ReportChattingViolationRes, &UiWorld::chatMessage},
    {G::GuildAccountBookNotify, &UiWorld::chatMessage},
    {A::LevelUpNotify, &UiWorld::chatMessage},
    {C::ChatMessageActionEvent, &UiWorld::chatMessage},
    {C::UserActionMenuEvent, &UiWorld::chatMessage},

    {G::UpdateMissionNotify, &UiWorld::missionUpdated},
    {G::EquipmentListNotify, &UiWorld::equipmentList},
    {G::ItemListNotify, &UiWorld::itemList},
    {G::FeverNotify, &UiWorld::fever},
    {G::OpenRaidNotify, &UiWorld::raidOpened},
    {G::OpenRegionNotify, &UiWorld::regionOpenClose},
    {G::CloseRegionNotify, &UiWorld::regionOpenClose},

    {G::ReincarnationRes, &UiWorld::toCharacter},
    {G::EquipmentGuideListNotify, &UiWorld::toCharacter},
    {C::AutoStatSavedEvent, &UiWorld::toCharacter},
    {C::ReincarnationOpenEvent, &UiWorld::toCharacter},
    {G::StrengthenSoulRes, &UiWorld::soulStrengthened},


    {G::GuildMemberListNotify, &UiWorld::guildMembers},

    {G::JoinBattleGroupNotify, &UiWorld::toCommunity},
    {G::DelegateBattleGroupNotify, &UiWorld::toCommunity},
    {G::SendBattleGroupMemberInfoNotify, &UiWorld::toCommunity},
    {C::ChattingPanelHiddenEvent, &UiWorld::toCommunity},
    {C::ChattingNotificationEvent, &UiWorld::toCommunity},
    {G::DisbandBattleGroupNotify, &UiWorld::toCommunityThenField},
    {G::BanishBattleGroupMemberNotify, &UiWorld::toCommunityThenField},
    {G::LeaveBattleGroupNotify, &UiWorld::toCommunityThenField},

    {G::PremiumBuffNotify, &UiWorld::toWholeChat},

    {G::RaidAuctionItemListNotify, &UiWorld::auctionChanged},
    {G::RaidAuctionEndNotify, &UiWorld::auctionChanged},
    {G::RaidAuctionProgressInfoNotify, &UiWorld::auctionChanged},
    {G::RaidStatusNotify, &UiWorld::toRaid},
    {G::RaidRewardNotify, &UiWorld::toRaid},

    {A::ChangeCreatureStateNotify, &UiWorld::toBattleDisplay},
    {A::SkillFail, &UiWorld::toBattleDisplay},
    {A::EffectNotify, &UiWorld::toBattleDisplay},
    {A::UsePotionRes, &UiWorld::toBattleDisplay},
    {A::ChangeAttackModeRes, &UiWorld::toBattleDisplay},
    {A::UsePetRes, &UiWorld::toBattleDisplay},

    {A::EnterRegionBattleNotify, &UiWorld::enterRegion},
    {A::EnterRaidBattleNotify, &UiWorld::enterRaid},
    {A::EnterDuelBattleNotify, &UiWorld::enterDuel},

    {C::CharacterTabOpenEvent, &UiWorld::characterTabOpen},
    {C::DuelStartBattleEvent, &UiWorld::toDuel},
    {C::PartyPanelVisibilityEvent, &UiWorld::partyVisibility},
    {C::TodayWorkGoEvent, &UiWorld::todayWorkGo},
    {C::RandomQuestGoEvent, &UiWorld::randomQuestGo},
};

HearsSpan<UiWorld> UiWorld::Hearing() { return HearsOf(kHears); }

bool UiWorld::Takes(uint16_t id) {
    return HearsId(Hearing(), id) || UiLobbyPanel::Takes(id) || HearsId(UiFieldPanel::Hearing(), id) ||
           HearsId(QuestNotificationPanel::Hearing(), id) ||
           PanelManager::GetInstance()->Hears(id, panel_steps::Road::Hud, false, false);
}

UiWorld::UiWorld() = default;
UiWorld::UiWorld(Makers makers) : makers_(std::move(makers)) {}
UiWorld::~UiWorld() = default;

// The row's steps, then, unless the row or a display placed it, the panels
// that hear the message on the HUD's road.
void UiWorld::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    handedOn_ = false;
    if (!HearOwn(*this, Hearing(), *packet)) {
        const uint16_t id = packet->type();
        if (lobbyPanel_ && UiLobbyPanel::Takes(id))
            toLobby(*packet);
        else if (HearsId(UiFieldPanel::Hearing(), id))
            toFieldOutsideLobby(*packet);
        else if (HearsId(QuestNotificationPanel::Hearing(), id))
            toQuest(*packet);
    }
    if (!handedOn_) toPanels(*packet);
    handedOn_ = false;
}

void UiWorld::toPanels(const PacketBase& packet) {
    handedOn_ = true;
    PanelManager::GetInstance()->HandOn(packet, panel_steps::Road::Hud, false, false);
}

void UiWorld::Init(WorldScene* scene) {
    if (rootNode_ || !scene) return;
    scene_ = scene;
    rootNode_ = eng::create<eng::Node>();
    if (!rootNode_) return;
    rootNode_->setContentSize(scene->contentSize());
    rootNode_->setPosition(HudVisiblePos(0, 0));
    scene->addChild(rootNode_, kHudRootZ);
    InitUi();
}

void UiWorld::InitUi() {
    if (!rootNode_ || !HudUser() || lobbyPanel_) return;
    const eng::Vec2 origin = HudVisiblePos(0, 0);
    auto at = [&](float fx, float fy) { return HudVisiblePos(fx, fy) - origin; };

    BuildNodes(rootNode_, {
        ButtonRow("icon_option.png", {0, 0}, 100, [](eng::ui::Button*) { ShowOption(); }).OnBegan()
            .Offset(at(0.05f, 0.075f).x, at(0.05f, 0.075f).y).Hidden().Name("option").Keep(optionButton_),
        LabelRow("OPTION_TITLE", 22, {0.48f, 0.15f}, 100).Under(0).Alias().Color(255, 255, 255).Outline(),
    });

    lobbyPanel_ = makeDisplay<UiLobbyPanel>(makers_.lobby);
    if (lobbyPanel_) {
        WorldScene* scene = scene_;
        lobbyPanel_->SetSceneReach({[scene]() -> WorldMap* {
                                        PTWorld* view = scene ? scene->GetPTWorld() : nullptr;
                                        return view ? view->GetWorldMap() : nullptr;
                                    },
                                    [scene]() -> eng::Node* { return scene; }});
        lobbyPanel_->Init(rootNode_);
    }
    communityTabPanel_ = makeDisplay<CommunityTabPanel>(makers_.community);
    if (communityTabPanel_) communityTabPanel_->Init(rootNode_);
    fieldPanel_ = makeDisplay<UiFieldPanel>(makers_.field);
    if (fieldPanel_) fieldPanel_->Init(rootNode_);
    userInfoWidget_ = std::make_unique<UserInfoWidget>();
    userInfoWidget_->Init(rootNode_, at(0.154f, 0.897f), true);
    duelPanel_ = makeDisplay<UiDuelPanel>(makers_.duel);
    if (duelPanel_) duelPanel_->Init(rootNode_);
    raidPanel_ = makeDisplay<UiRaidPanel>(makers_.raid);
    if (raidPanel_) raidPanel_->Init(rootNode_);
    wholeChattingPanel_ = makeDisplay<WholeChattingPanel>(makers_.wholeChat);
    if (wholeChattingPanel_) wholeChattingPanel_->Init(scene_);
    questNotificationPanel_ = makeDisplay<QuestNotificationPanel>(makers_.quest);
    if (questNotificationPanel_) {
        questNotificationPanel_->Init(rootNode_);
        questNotificationPanel_->ShowPanel();
    }

    BuildNodes(rootNode_, {
        ButtonRow("button_auction.png", {0, 0}, 110, [](eng::ui::Button*) { ShowRaidAuction(); })
            .Offset(at(0.94f, 0.63f).x, at(0.94f, 0.63f).y).Scale(1.5f).Name("auction").Keep(auctionButton_),
        LabelRow("TEXT_AUCTION", 20, {0.475f, 0.26f}, 100).Under(0).Alias().Color(223, 229, 244).Outline()
            .Anchor(0.5f, 0.5f),
    });
    show(communityTabPanel_);
}

void UiWorld::initCharacterTabPanel() {
    if (characterTabMenuPanel_ || !scene_) return;
    characterTabMenuPanel_ = makeDisplay<CharacterTabMenuPanel>(makers_.character);
    if (characterTabMenuPanel_) characterTabMenuPanel_->Init(scene_);
}

void UiWorld::UpdateUi(float dt) {
    const GameType g = HudGameType();
    if (g == GameType::Training) {
        if (duelPanel_ && !duelPanel_->battleFinished) {
            updatePlayInfo();
            duelPanel_->UpdateUi(dt);
        }
    } else if (g == GameType::Raid) {
        if (raidPanel_ && !raidPanel_->battleFinished) raidPanel_->UpdateUi(dt);
        updatePlayInfo();
    } else if (hudInLobby()) {
        // The lobby display refreshes the manager's panels itself.
        if (lobbyPanel_) lobbyPanel_->UpdateUi(dt);
        if (characterTabMenuPanel_) characterTabMenuPanel_->UpdateUi(dt);
        updatePlayInfo();
    } else {
        // The field display drives the panels' per-frame update itself.
        if (fieldPanel_) fieldPanel_->UpdateUi(dt);
        updatePlayInfo();
    }
    if (questNotificationPanel_) questNotificationPanel_->UpdateUi(dt);
}

void UiWorld::SetVisible(bool visible) {
    if (rootNode_) rootNode_->setVisible(visible);
}

void UiWorld::OnKeyReleased(int keyCode, eng::Event*) {
    if (keyCode != int(eng::KeyCode::BACK)) return;
    PlayClick(Click::Button);
    World* world = World::GetInstance();
    GameController* gc = GameController::GetInstance();
    const NotificationType taken = kHudBackKeyTaken;
    if (gc && world->IsInLobby() && !PanelManager::GetInstance()->IsVisible() &&
        world->GetNotificationCount(taken) == 0) {
        if (gc->IsClosePopupShowing())
            gc->HideClosePopup();
        else
            gc->ShowClosePopup("popup_window1.png", "public_button4.png",
                               TextManager::GetInstance()->GetTextData("EXIT_GAME"), kHudQuitPopupType);
    }
    world->ClearNotification(taken);
}

void UiWorld::ShowWholeChattingPanel() { show(wholeChattingPanel_); }

void UiWorld::ShowSimpleChattingPanel() {
    if (communityTabPanel_) communityTabPanel_->SetVisibleChattingPanel(true);
}

bool UiWorld::IsVisibleCharacterStatusPanel() const {
    return characterTabMenuPanel_ && characterTabMenuPanel_->isVisible() &&
           characterTabMenuPanel_->GetCurrentTab() == CharacterTabMenuPanel::TAB_STATUS;
}

void UiWorld::updatePlayInfo() {
    User* u = HudUser();
    if (!u || !userInfoWidget_) return;
    const PlayerBaseRecord& r = u->GetRecord();
    userInfoWidget_->UpdateExp(int16_t(u->GetHeroLevel()), u->GetHeroExp(), u->GetHeroNextExp(), r.spLevel(),
                               u->GetSpExp(), u->GetSpNextExp());
}

void UiWorld::updateAll() {
    User* u = HudUser();
    Creature* c = HudControlledCreature();
    if (!u || !c || !userInfoWidget_) return;
    const PlayerBaseRecord& r = u->GetRecord();
    userInfoWidget_->UpdatePlayInfo(std::string(u->GetName()), c->GetPlayInfo().hitPoints(),
                                    c->GetProperty().battleParameter().hitPoints(), int16_t(u->GetHeroLevel()),
                                    u->GetHeroExp(), u->GetHeroNextExp(), r.spLevel(), u->GetSpExp(),
                                    u->GetSpNextExp());
}

bool UiWorld::isRaidAuctionAvailable() const {
    User* u = HudUser();
    const RaidAuction* auction = u ? u->GetRaidAuction() : nullptr;
    if (!auction || !auction->IsOpen()) return false;
    const GameType g = HudGameType();
    return g == GameType::Lobby || g == GameType::Region;
}

void UiWorld::showAuctionButton() { SetShown(auctionButton_, isRaidAuctionAvailable()); }

void UiWorld::initLobbyAlarm() {
    if (alarmAnimation_ || !rootNode_) return;
    alarmAnimation_ = CreateFigureSkeleton("lobby_alarm.skel", "lobby_alarm.atlas.txt", 1.0f, true);
    if (!alarmAnimation_) return;
    alarmAnimation_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    alarmAnimation_->setPosition(HudVisiblePos(0.5f, 0.6f) - HudVisiblePos(0, 0));
    alarmAnimation_->setOpacity(0);
    rootNode_->addChild(alarmAnimation_, kHudAlarmZ);
}

void UiWorld::playAlarm(float fx, float fy, const char* const* animations, float delay) {
    initLobbyAlarm();
    if (!alarmAnimation_) return;
    alarmAnimation_->stopAllActions();
    alarmAnimation_->setOpacity(0);
    alarmAnimation_->setPosition(HudVisiblePos(fx, fy) - HudVisiblePos(0, 0));
    alarmAnimation_->play(0, alarmFor(animations), false);
    std::vector<eng::Action*> steps;
    if (delay > 0) steps.push_back(eng::Delay::create(delay));
    steps.push_back(eng::FadeIn::create(0.5f));
    steps.push_back(eng::Delay::create(3.0f));
    steps.push_back(eng::FadeOut::create(0.5f));
    alarmAnimation_->runAction(eng::Sequence::create(steps));
}

void UiWorld::ShowRaidAlarm(float) { playAlarm(0.5f, 0.44f, kRaidAlarms, 0); }

void UiWorld::ShowGuildOccupationAlarm(float delay) { playAlarm(0.5f, 0.6f, kOccupationAlarms, delay); }

void UiWorld::openCharacterTab(int tab) {
    initCharacterTabPanel();
    if (!characterTabMenuPanel_) return;
    characterTabMenuPanel_->SetTabToOpen(tab);
    characterTabMenuPanel_->ShowPanel();
}

// --- the message table's steps ---

void UiWorld::characterChanged(const PacketBase& packet) {
    hand(characterTabMenuPanel_, packet);
    if (packet.type() == G::CreateUserNameRes && userInfoWidget_)
        if (User* u = HudUser()) userInfoWidget_->UpdateUserName(std::string(u->GetName()));
    if (hudInLobby()) {
        toLobbyDisplay(packet);
        if (!handedOn_) toPanels(packet);
    }
    updateAll();
}

// What the lobby display hears and the root has no row for: the display
// decides which of these go on to the panels.
void UiWorld::toLobby(const PacketBase& packet) {
    hand(lobbyPanel_, packet);
    if (lobbyPanel_) handedOn_ = true;
}

void UiWorld::toLobbyDisplay(const PacketBase& packet) {
    hand(lobbyPanel_, packet);
    if (lobbyPanel_ && UiLobbyPanel::HandsOnToPanels(packet.type())) handedOn_ = true;
}

void UiWorld::duelMessage(const PacketBase& packet) {
    hand(duelPanel_, packet);
    if (packet.type() != A::HpInfoNotify) hand(communityTabPanel_, packet);
    updateAll();
}

void UiWorld::battleEvent(const PacketBase& packet) {
    if (hudInLobby()) return;
    hand(fieldPanel_, packet);
    hand(raidPanel_, packet);
    hand(duelPanel_, packet);
    hand(wholeChattingPanel_, packet);
    hand(communityTabPanel_, packet);
}

void UiWorld::chatMessage(const PacketBase& packet) {
    hand(wholeChattingPanel_, packet);
    hand(communityTabPanel_, packet);
    if (packet.type() == A::LevelUpNotify && userInfoWidget_) userInfoWidget_->UpdateUserGrade();
}

void UiWorld::missionUpdated(const PacketBase& packet) {
    hand(questNotificationPanel_, packet);
    toLobbyDisplay(packet);
}

void UiWorld::equipmentList(const PacketBase& packet) {
    toLobbyDisplay(packet);
    hand(fieldPanel_, packet);
    hand(characterTabMenuPanel_, packet);
}

void UiWorld::itemList(const PacketBase& packet) {
    hand(characterTabMenuPanel_, packet);
    if (hudInLobby()) {
        toLobbyDisplay(packet);
        if (!handedOn_) toPanels(packet);
    }
    const GameType g = HudGameType();
    if (g == GameType::Region) hand(fieldPanel_, packet);
    else if (g == GameType::Training) hand(duelPanel_, packet);
}

void UiWorld::fever(const PacketBase& packet) {
    const GameType g = HudGameType();
    if (g == GameType::Region) hand(fieldPanel_, packet);
    else if (g == GameType::Training) hand(duelPanel_, packet);
}

void UiWorld::raidOpened(const PacketBase& packet) {
    const CommonData* t = CurrentTables();
    const ContentsReleaseData* release = t ? GetContentsReleaseData(*t, CONTENTS_RAID) : nullptr;
    // A raid that is not out goes nowhere, the panels included.
    if (!release) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, data type, %d", LOG_SRC, int(CONTENTS_RAID));
        handedOn_ = true;
        return;
    }
    if (!release->release) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid, not released", LOG_SRC);
        handedOn_ = true;
        return;
    }
    if (!packet.has(0, 2)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short raid open notice, length:%d", LOG_SRC, int(packet.bodyLength()));
        handedOn_ = true;
        return;
    }
    const RaidInfoData* raid = GetRaidInfoData(*t, packet.i16(0));
    if (raid && raid->raidType == kHudNormalRaid) ShowRaidAlarm(0);
    toLobbyDisplay(packet);
}

void UiWorld::regionOpenClose(const PacketBase& packet) {
    toLobbyDisplay(packet);
    hand(fieldPanel_, packet);
}

void UiWorld::toCharacter(const PacketBase& packet) { hand(characterTabMenuPanel_, packet); }

void UiWorld::soulStrengthened(const PacketBase& packet) {
    hand(characterTabMenuPanel_, packet);
    if (packet.bodyLength() >= 4) {
        const int32_t points = packet.i32(packet.bodyLength() - 4);
        ShowToast(TextFormat::Format(TextManager::GetInstance()->GetTextData("SOULSTRENGTH_RES_SHOW_LEVEL_SKILL_POINT"),
                                     points),
                  0, 0.85f);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short soul answer, length:%d", LOG_SRC, int(packet.bodyLength()));
    }
    if (userInfoWidget_) userInfoWidget_->UpdateUserGrade();
}

// What the field display hears and the root has no row for: the display
// outside the lobby, and the panels unless its row hands it on itself; in
// the lobby only the panels.
void UiWorld::toFieldOutsideLobby(const PacketBase& packet) {
    if (hudInLobby() || !fieldPanel_) return;
    hand(fieldPanel_, packet);
    if (UiFieldPanel::HandsOnToPanels(packet.type())) handedOn_ = true;
}

void UiWorld::guildMembers(const PacketBase& packet) {
    toLobbyDisplay(packet);
    hand(wholeChattingPanel_, packet);
    hand(communityTabPanel_, packet);
}

void UiWorld::toCommunity(const PacketBase& packet) { hand(communityTabPanel_, packet); }

void UiWorld::toCommunityThenField(const PacketBase& packet) {
    hand(communityTabPanel_, packet);
    hand(fieldPanel_, packet);
}

void UiWorld::toWholeChat(const PacketBase& packet) { hand(wholeChattingPanel_, packet); }

void UiWorld::toQuest(const PacketBase& packet) { hand(questNotificationPanel_, packet); }

void UiWorld::auctionChanged(const PacketBase&) { showAuctionButton(); }

// The raid display hands the reward on to the panels itself.
void UiWorld::toRaid(const PacketBase& packet) {
    hand(raidPanel_, packet);
    if (raidPanel_ && packet.type() == G::RaidRewardNotify) handedOn_ = true;
}

void UiWorld::toBattleDisplay(const PacketBase& packet) {
    const GameType g = HudGameType();
    if (g == GameType::Training) hand(duelPanel_, packet);
    else if (g == GameType::Raid) hand(raidPanel_, packet);
    else hand(fieldPanel_, packet);
}

void UiWorld::toDuel(const PacketBase& packet) { hand(duelPanel_, packet); }

void UiWorld::enterRegion(const PacketBase& packet) {
    updateAll();
    toLobbyDisplay(packet);
    SetShown(optionButton_, true);
    World* w = HudWorld();
    if (w && w->GetRegionId() == kHudLobbyRegion) {
        SetShown(optionButton_, false);
        PanelManager::GetInstance()->HidePanel(PanelType::BuffItemInfoPanel);
        show(lobbyPanel_);
        hide(fieldPanel_);
        hand(communityTabPanel_, packet);
    } else {
        if (HudGameType() == GameType::RankerCut) PanelManager::GetInstance()->HidePanel(PanelType::ArenaPanel);
        if (optionButton_) optionButton_->setPosition(HudVisiblePos(0.955f, 0.934f) - HudVisiblePos(0, 0));
        hand(fieldPanel_, packet);
        hide(lobbyPanel_);
        show(fieldPanel_);
    }
    if (wholeChattingPanel_ && wholeChattingPanel_->isVisible()) {
        if (communityTabPanel_) communityTabPanel_->SetVisibleChattingPanel(false);
    } else {
        hide(wholeChattingPanel_);
    }
    hide(characterTabMenuPanel_);
    hide(duelPanel_);
    hide(raidPanel_);
    if (userInfoWidget_) SetShown(userInfoWidget_->rootNode(), true);
    show(questNotificationPanel_);
    showAuctionButton();
}

void UiWorld::enterRaid(const PacketBase& packet) {
    PanelManager* pm = PanelManager::GetInstance();
    pm->HidePanel(PanelType::WorldMapPanel);
    pm->HidePanel(PanelType::RaidPanel);
    updateAll();
    SetShown(optionButton_, false);
    hand(raidPanel_, packet);
    show(raidPanel_);
    if (userInfoWidget_) SetShown(userInfoWidget_->rootNode(), false);
    hide(questNotificationPanel_);
    hide(lobbyPanel_);
    hide(fieldPanel_);
    hide(duelPanel_);
    hand(communityTabPanel_, packet);
    SetShown(auctionButton_, false);
}

void UiWorld::enterDuel(const PacketBase& packet) {
    updateAll();
    SetShown(optionButton_, false);
    hide(lobbyPanel_);
    hide(fieldPanel_);
    hide(raidPanel_);
    if (userInfoWidget_) SetShown(userInfoWidget_->rootNode(), true);
    hide(questNotificationPanel_);
    // The duel display hands the enter on to the panels itself.
    hand(duelPanel_, packet);
    if (duelPanel_) handedOn_ = true;
    PanelManager::GetInstance()->HidePanel(PanelType::ArenaPanel);
    show(communityTabPanel_);
    hand(communityTabPanel_, packet);
    SetShown(auctionButton_, false);
}

void UiWorld::characterTabOpen(const PacketBase& packet) {
    initCharacterTabPanel();
    if (!characterTabMenuPanel_) return;
    const int8_t tab = packet.has(0, 1) ? packet.i8(0) : kHudKeepTab;
    if (tab != kHudKeepTab) {
        if (characterTabMenuPanel_->isVisible())
            characterTabMenuPanel_->ChangeTabMenu(tab);
        else
            characterTabMenuPanel_->SetTabToOpen(tab);
    }
    characterTabMenuPanel_->ShowPanel();
}

void UiWorld::partyVisibility(const PacketBase& packet) {
    if (!packet.has(0, 1)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short party visibility event", LOG_SRC);
        return;
    }
    if (packet.i8(0) != 0) show(communityTabPanel_);
    else hide(communityTabPanel_);
}

void UiWorld::todayWorkGo(const PacketBase& packet) {
    if (packet.has(0, 2)) {
        const int8_t tab = todayWorkTab(packet.i16(0));
        if (tab != kHudNoTab) openCharacterTab(tab);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short to-do event", LOG_SRC);
    }
    toLobbyDisplay(packet);
}

void UiWorld::randomQuestGo(const PacketBase& packet) {
    if (packet.has(0, 4)) {
        const int8_t tab = randomQuestTab(packet.i16(0), packet.i16(2));
        if (tab == kHudKeepTab) ShowWholeChattingPanel();
        else if (tab != kHudNoTab) openCharacterTab(tab);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short random quest event", LOG_SRC);
    }
    toLobbyDisplay(packet);
}
