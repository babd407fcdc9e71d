/*
 * Routes messages to the HUD displays of the world scene, switches between those displays as
 * regions, raids and duels are entered, and keeps the corner buttons and the player's plate up to
 * date. ProcessPacket walks kReceivers, or the list kOrders gives for that message, runs the
 * root's own steps from kHears, and then offers the message to PanelManager. Two members steer
 * that last part for the message in hand: handedOn_ says the panels have had it, stopped_ that
 * nobody further may get it. Init makes the root node and calls InitUi, which builds the displays
 * once there is a user.
 */
#include "Classes/Hud/UiWorld.h"

#include <cstring>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/FigureServices.h"
#include "Classes/App/GameController.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Events/QuestNotificationPanel.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Hud/UiDuelPanel.h"
#include "Classes/Hud/UiFieldPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiRaidPanel.h"
#include "Classes/Hud/UserInfoWidget.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Raid/RaidAuction.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/RaidTables.h"
#include "platform/engine/Actions.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

constexpr int kHudRootZ = 100;
// The root's own step in an order of receivers.
constexpr const char* kRoot = "root";
constexpr int kHudQuitPopupType = 1;
// Set by the panel that took this press of the back key.
constexpr NotificationType kHudBackKeyTaken = NOTIFICATION_BACK_KEY_TAKEN;
constexpr int kHudAlarmZ = 140;
constexpr int16_t kHudLobbyRegion = 0;
// Both marks are negative to stay apart from real tabs. In a tab-open event -1 means the tab is
// left as it is, while randomQuestTab returns it to ask for the chat; -2 opens nothing.
constexpr int8_t kHudKeepTab = -1;
constexpr int8_t kHudNoTab = -2;
constexpr int16_t kHudQuestWithoutTab = 73;
constexpr int8_t kHudNormalRaid = 1;

// A maker passed to the constructor takes the place of the engine's own creation. A failed
// creation is logged and returned as null, so the callers test the pointer and the rest of the HUD
// is still built.
template <class T, class Make>
T* makeDisplay(const Make& make) {
    T* made = make ? make() : eng::create<T>();
    if (!made) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,display not made", LOG_SRC);
    return made;
}

// This helper and the two below accept null, so the enter steps can name displays that were not
// made without testing each one.
void hand(NetHandler* to, const PacketBase& packet) {
    if (to) to->ProcessPacket(&packet);
}
void show(PanelBase* panel) {
    if (panel) panel->ShowPanel();
}
void hide(PanelBase* panel) {
    if (panel) panel->HidePanel(false);
}

// Without a world the answer is false, the same as being outside the lobby.
bool hudInLobby() {
    World* w = HudWorld();
    return w && w->IsInLobby();
}

// The character screen's tab for a to-do item; kHudNoTab for none.
int8_t todayWorkTab(int16_t kind) {
    // Kind 20 gives the enhancement tab, and a kind without a case gives kHudNoTab, which opens
    // nothing. These numbers are separate from those in randomQuestTab: 25 is the status tab here
    // and the enchant tab there, so the two switches can't be merged.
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
    // Kinds 12 and 36 also depend on the data id: 12 with id 73 gives no tab, 12 with any other id
    // the skill tab. The data id is ignored for the other kinds.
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

// The order of this list and the next must follow the indexes in alarmFor, which reads up to index
// 4. It gets a bare pointer without a length, so a shorter list would be read past its end.
const char* const kRaidAlarms[] = {"idle_raid", "idle_raid_japan", "idle_raid_china", "idle_raid_taiwan",
                                   "idle_raid_english"};
const char* const kOccupationAlarms[] = {"idle", "idle_japan", "idle_china", "idle_taiwan", "idle_english"};

// Korean, Japanese, the two Chinese, then every other language.
const char* alarmFor(const char* const* animations) {
    // The last entry serves every language without a case of its own, not just English.
    switch (TextManager::GetInstance()->GetLanguageType()) {
        case TEXT_LANGUAGE_KOREAN: return animations[0];
        case TEXT_LANGUAGE_JAPANESE: return animations[1];
        case TEXT_LANGUAGE_CHINESE: return animations[2];
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: return animations[3];
        default: return animations[4];
    }
}

}  // namespace

// The root's own steps. What a display or box does with a message is in
// its own rows: the root hands a message to each receiver present whose
// row is open, in kReceivers' order with its own step last unless kOrders
// gives the message another, then to the panels unless a receiver's row
// handed it on.
const HudHears<UiWorld> UiWorld::kHears[] = {
    {G::CreateUserNameRes, &UiWorld::nameChanged},
    {G::CreateUserNameRes, &UiWorld::refreshPlate},
    {G::ChangeEquipmentRes, &UiWorld::refreshPlate},
    {G::SellEquipmentListRes, &UiWorld::refreshPlate},
    {G::EnhanceEquipmentRes, &UiWorld::refreshPlate},
    {G::LevelUpNotify, &UiWorld::refreshPlate},
    {G::BattleParameterSyncNotify, &UiWorld::refreshPlate},
    {G::SellGroceryRes, &UiWorld::refreshPlate},
    {G::ChangeLockStateRes, &UiWorld::refreshPlate},
    {G::ChangeCostumeRes, &UiWorld::refreshPlate},
    {G::ChangeEquipmentOptionRes, &UiWorld::refreshPlate},
    {G::SkillListNotify, &UiWorld::refreshPlate},
    {G::UpgradeSkillRes, &UiWorld::refreshPlate},
    {G::DisassembleEquipmentListRes, &UiWorld::refreshPlate},
    {G::TransformEquipmentRes, &UiWorld::refreshPlate},
    {G::EnhancementBonusNotify, &UiWorld::refreshPlate},
    {G::ChangeActionSkillRes, &UiWorld::refreshPlate},
    {G::ChangeEquipmentDeckRes, &UiWorld::refreshPlate},
    {G::ChangeActionSkillDeckRes, &UiWorld::refreshPlate},
    {G::UpgradeTranscendRes, &UiWorld::refreshPlate},
    {G::WarehouseEquipmentRes, &UiWorld::refreshPlate},
    {G::EquipmentComposeRes, &UiWorld::refreshPlate},
    {C::AutoEnhancementEvent, &UiWorld::refreshPlate},
    {C::EnhancementEffectDoneEvent, &UiWorld::refreshPlate},
    {C::TranscendEnhancementEvent, &UiWorld::refreshPlate},
    {C::TranscendPanelUpdatedEvent, &UiWorld::refreshPlate},
    {C::ComposeEnhancementEvent, &UiWorld::refreshPlate},
    {C::WarehouseEquipmentEvent, &UiWorld::refreshPlate},
    {G::FinishTrainingNotify, &UiWorld::refreshPlate},
    {A::StartDuelFail, &UiWorld::refreshPlate},
    {A::HpInfoNotify, &UiWorld::refreshPlate},

    {A::LevelUpNotify, &UiWorld::gradeChanged},
    {G::OpenRaidNotify, &UiWorld::raidOpened},
    {G::StrengthenSoulRes, &UiWorld::soulStrengthened},

    {G::RaidAuctionItemListNotify, &UiWorld::auctionChanged},
    {G::RaidAuctionEndNotify, &UiWorld::auctionChanged},
    {G::RaidAuctionProgressInfoNotify, &UiWorld::auctionChanged},

    {A::EnterRegionBattleNotify, &UiWorld::enterRegion},
    {A::EnterRaidBattleNotify, &UiWorld::enterRaid},
    {A::EnterDuelBattleNotify, &UiWorld::enterDuel},

    {C::CharacterTabOpenEvent, &UiWorld::characterTabOpen},
    {C::PartyPanelVisibilityEvent, &UiWorld::partyVisibility},
    {C::TodayWorkGoEvent, &UiWorld::todayWorkGo},
    {C::RandomQuestGoEvent, &UiWorld::randomQuestGo},
};

namespace {

// Wraps a display's row table in a plain function of the id, the form a kReceivers row stores.
// This one asks whether a row exists at all; rowsHearNow also asks whether that row is open in the
// current state.
template <class D, HudHearsSpan<D> (*Rows)()>
bool rowsHear(uint16_t id) {
    return HudHearsId(Rows(), id);
}
template <class D, HudHearsSpan<D> (*Rows)()>
bool rowsHearNow(uint16_t id, const HudNow& now) {
    return HudHearsNow(Rows(), id, now);
}
// The boxes of other subsystems the root carries (the character screen, the
// whole chat, the community box) hear by their own rows, handed to them;
// the root opens those rows in every state but these.
struct BoxGate {
    uint16_t id;
    HudWhen when;
};
const BoxGate kBoxGates[] = {
    {G::RegionRewardNotify, HudWhen::OutsideLobby},
};
template <class Box>
bool boxHears(uint16_t id) {
    // Looks at the ids alone and leaves the state to boxHearsNow.
    const PanelHearsSpan rows = Box::Hearing();
    for (size_t i = 0; i < rows.count; ++i)
        if (rows[i].heard.id == id) return true;
    return false;
}
template <class Box>
bool boxHearsNow(uint16_t id, const HudNow& now) {
    // The box's own rows come first, so a gate can close a message but not open one the box has no
    // row for. RegionRewardNotify reaches a box that lists it outside the lobby and is held back
    // inside it; a message without a gate passes in any state.
    if (!boxHears<Box>(id)) return false;
    for (const BoxGate& g : kBoxGates)
        if (g.id == id) return now.Open(g.when);
    return true;
}
bool questHears(uint16_t id) { return HearsId(QuestNotificationPanel::Hearing(), id); }
// The quest box hears in every state.
bool questHearsNow(uint16_t id, const HudNow&) { return questHears(id); }
// False means the receiver leaves the panels to the root, so handTo does not set handedOn_ and the
// message still goes to PanelManager afterwards.
bool panelsAfter(uint16_t) { return false; }
// The lobby display's rows decide whether the panels hear what it is
// handed: it hands most on itself and keeps its menu's answers.
bool lobbyDecides(uint16_t) { return true; }

}  // namespace

// The displays and boxes in the order the root hands them a message.
const UiWorld::Receiver UiWorld::kReceivers[] = {
    {"character", [](const UiWorld& u) -> NetHandler* { return u.characterTabMenuPanel_; },
     boxHears<CharacterTabMenuPanel>, boxHearsNow<CharacterTabMenuPanel>,
     panelsAfter},
    {"quest", [](const UiWorld& u) -> NetHandler* { return u.questNotificationPanel_; }, questHears, questHearsNow,
     panelsAfter},
    {"lobby", [](const UiWorld& u) -> NetHandler* { return u.lobbyPanel_; },
     rowsHear<UiLobbyPanel, UiLobbyPanel::Hearing>, rowsHearNow<UiLobbyPanel, UiLobbyPanel::Hearing>,
     lobbyDecides},
    {"field", [](const UiWorld& u) -> NetHandler* { return u.fieldPanel_; },
     rowsHear<UiFieldPanel, UiFieldPanel::Hearing>, rowsHearNow<UiFieldPanel, UiFieldPanel::Hearing>,
     UiFieldPanel::HandsOnToPanels},
    {"raid", [](const UiWorld& u) -> NetHandler* { return u.raidPanel_; },
     rowsHear<UiRaidPanel, UiRaidPanel::Hearing>, rowsHearNow<UiRaidPanel, UiRaidPanel::Hearing>,
     UiRaidPanel::HandsOnToPanels},
    {"duel", [](const UiWorld& u) -> NetHandler* { return u.duelPanel_; },
     rowsHear<UiDuelPanel, UiDuelPanel::Hearing>, rowsHearNow<UiDuelPanel, UiDuelPanel::Hearing>,
     UiDuelPanel::HandsOnToPanels},
    {"chat", [](const UiWorld& u) -> NetHandler* { return u.wholeChattingPanel_; },
     boxHears<WholeChattingPanel>, boxHearsNow<WholeChattingPanel>, panelsAfter},
    {"community", [](const UiWorld& u) -> NetHandler* { return u.communityTabPanel_; },
     boxHears<CommunityTabPanel>, boxHearsNow<CommunityTabPanel>,
     panelsAfter},
};

// Where the order differs: the lists reach the field before the character
// screen, a party's loss the community box before the field; the raid's
// opening and the tab links run the root's step first; the battle enters
// are the root's own steps, which hand the displays in their places.
const UiWorld::Order UiWorld::kOrders[] = {
    {G::EquipmentListNotify, {"lobby", "field", "character"}},
    {G::DisbandBattleGroupNotify, {"community", "field"}},
    {G::BanishBattleGroupMemberNotify, {"community", "field"}},
    {G::LeaveBattleGroupNotify, {"community", "field"}},
    {G::OpenRaidNotify, {kRoot, "lobby"}},
    {C::TodayWorkGoEvent, {kRoot, "lobby"}},
    {C::RandomQuestGoEvent, {kRoot, "lobby"}},
    {A::EnterRegionBattleNotify, {kRoot}},
    {A::EnterRaidBattleNotify, {kRoot}},
    {A::EnterDuelBattleNotify, {kRoot}},
};

HudHearsSpan<UiWorld> UiWorld::Hearing() { return HudHearsOf(kHears); }

// Names who may get a message, in the order of delivery, without looking at the game state or at
// which displays exist. An entry in kOrders replaces the usual list instead of adding to it:
// OpenRaidNotify gives the root and then the lobby, and a receiver not named there is left out
// even if it has a row.
std::vector<const char*> UiWorld::ReceiversOf(uint16_t id) {
    std::vector<const char*> names;
    if (const Order* o = orderOf(id)) {
        for (const char* n : o->names)
            if (n) names.push_back(n);
        return names;
    }
    for (const Receiver& r : kReceivers)
        if (r.hears(id)) names.push_back(r.name);
    if (HudHearsId(Hearing(), id)) names.push_back(kRoot);
    return names;
}

std::vector<const char*> UiWorld::ReceiverNames() {
    std::vector<const char*> names;
    for (const Receiver& r : kReceivers) names.push_back(r.name);
    return names;
}

// The root has no row in kReceivers, so its name is tested before the table is searched. A name
// that matches nothing gives false.
bool UiWorld::ReceiverHears(const char* name, uint16_t id) {
    if (std::strcmp(name, kRoot) == 0) return HudHearsId(Hearing(), id);
    const Receiver* r = receiverNamed(name);
    return r && r->hears(id);
}

std::vector<uint16_t> UiWorld::HeardIds() {
    std::vector<uint16_t> ids;
    // The counter is wider than the id on purpose: a 16-bit one would wrap from 65535 to 0 and the
    // loop would not end.
    for (uint32_t id = 0; id <= 0xFFFF; ++id) {
        if (HudHearsId(Hearing(), uint16_t(id))) {
            ids.push_back(uint16_t(id));
            continue;
        }
        for (const Receiver& r : kReceivers)
            if (r.hears(uint16_t(id))) {
                ids.push_back(uint16_t(id));
                // Stops at the first receiver, as the continue above does for the root, so an id
                // heard by several is listed once.
                break;
            }
    }
    return ids;
}

// Returns a pointer into the static table, or null when the message takes the usual order.
const UiWorld::Order* UiWorld::orderOf(uint16_t id) {
    for (const Order& o : kOrders)
        if (o.id == id) return &o;
    return nullptr;
}

const UiWorld::Receiver* UiWorld::receiverNamed(const char* name) {
    for (const Receiver& r : kReceivers)
        if (std::strcmp(r.name, name) == 0) return &r;
    return nullptr;
}

// Tells whether someone has a row for the message, whatever the state. ProcessPacket can still
// find the receiver absent or its row closed.
bool UiWorld::Takes(uint16_t id) {
    if (HudHearsId(Hearing(), id)) return true;
    for (const Receiver& r : kReceivers)
        if (r.hears(id)) return true;
    return PanelManager::GetInstance()->Hears(id, panel_steps::Road::Hud, false, false);
}

UiWorld::UiWorld() = default;
UiWorld::UiWorld(Makers makers) : makers_(std::move(makers)) {}
UiWorld::~UiWorld() = default;

void UiWorld::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    // Both marks belong to one message, so they are cleared before any step runs; a stopped_ left
    // from the last message would keep this one from the panels.
    handedOn_ = false;
    stopped_ = false;
    // Taken once before the first receiver runs, so a step that changes the region or game type
    // does not change which later receivers handTo lets through for the same message.
    const HudNow now{hudInLobby(), HudGameType()};
    if (const Order* o = orderOf(packet->type())) {
        for (const char* n : o->names) {
            // The names fill the list from the front, so the first null ends it. stopped_ is
            // looked at between receivers in this branch alone: a step that sets it needs an entry
            // in kOrders that puts the root ahead of those it must hold back, as raidOpened has.
            if (!n || stopped_) break;
            if (std::strcmp(n, kRoot) == 0)
                HudHearOwn(*this, Hearing(), *packet);
            else if (const Receiver* r = receiverNamed(n))
                handTo(*r, *packet, now);
        }
    } else {
        // In the usual order the displays and boxes have had the message before the root's own
        // steps run.
        for (const Receiver& r : kReceivers) handTo(r, *packet, now);
        HudHearOwn(*this, Hearing(), *packet);
    }
    // The panels come last, and get nothing from here if a receiver's row has passed the message
    // on or a step has stopped it.
    if (!handedOn_ && !stopped_) toPanels(*packet);
    handedOn_ = false;
}

void UiWorld::handTo(const Receiver& r, const PacketBase& packet, const HudNow& now) {
    NetHandler* to = r.of(*this);
    // Returning here leaves handedOn_ as it was, so an absent display or a closed row can't keep
    // the message from the panels. The flag is set only after a real delivery to a receiver that
    // claims to hand on.
    if (!to || !r.hearsNow(packet.type(), now)) return;
    to->ProcessPacket(&packet);
    if (r.handsOn(packet.type())) handedOn_ = true;
}

void UiWorld::toPanels(const PacketBase& packet) {
    handedOn_ = true;
    PanelManager::GetInstance()->HandOn(packet, panel_steps::Road::Hud, false, false);
}

void UiWorld::Init(WorldScene* scene) {
    // A set rootNode_ makes later calls do nothing. If the node can't be created it stays null,
    // and a later call tries again.
    if (rootNode_ || !scene) return;
    scene_ = scene;
    rootNode_ = eng::create<eng::Node>();
    if (!rootNode_) return;
    rootNode_->setContentSize(scene->contentSize());
    // The node stands at the visible area's origin, which is why positions below it are worked out
    // as differences from HudVisiblePos(0, 0).
    rootNode_->setPosition(HudVisiblePos(0, 0));
    scene->addChild(rootNode_, kHudRootZ);
    InitUi();
}

void UiWorld::InitUi() {
    // lobbyPanel_ marks the HUD as built. Without a user nothing is built, and since Init returns
    // early once the root node exists, building after a user has appeared takes another call to
    // InitUi itself.
    if (!rootNode_ || !HudUser() || lobbyPanel_) return;
    const eng::Vec2 origin = HudVisiblePos(0, 0);
    auto at = [&](float fx, float fy) { return HudVisiblePos(fx, fy) - origin; };

    // Bound() keeps the bindings for later, so showCorners can change optionShown_ and have
    // Apply() bring it to the button.
    shown_ = BuildNodes(rootNode_, {
        ButtonRow("icon_option.png", {0, 0}, 100, [](eng::ui::Button*) { ShowOption(); }).OnBegan()
            .Offset(at(0.05f, 0.075f).x, at(0.05f, 0.075f).y).Hidden().Name("option").Keep(optionButton_)
            .Shown([this] { return optionShown_; }),
        LabelRow("OPTION_TITLE", 22, {0.48f, 0.15f}, 100).Under(0).Alias().Looks(Plain()),
    }).Bound();

    lobbyPanel_ = makeDisplay<UiLobbyPanel>(makers_.lobby);
    if (lobbyPanel_) {
        // The lambdas capture the scene pointer and ask for the world view when called, so the
        // lobby display can be given them before that view exists. They return null while there is
        // none.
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
    // The plate is built by its widget and not from a row, so its visibility binding is added by
    // hand to the set that showCorners applies.
    RowBinding plate;
    plate.shown = [this](size_t) { return plateShown_; };
    shown_.Add(userInfoWidget_->rootNode(), plate);
    duelPanel_ = makeDisplay<UiDuelPanel>(makers_.duel);
    if (duelPanel_) duelPanel_->Init(rootNode_);
    raidPanel_ = makeDisplay<UiRaidPanel>(makers_.raid);
    if (raidPanel_) raidPanel_->Init(rootNode_);
    wholeChattingPanel_ = makeDisplay<WholeChattingPanel>(makers_.wholeChat);
    // Placed on the scene, as the character screen is, and not on the root node like the other
    // displays; SetVisible acts on the root node.
    if (wholeChattingPanel_) wholeChattingPanel_->Init(scene_);
    questNotificationPanel_ = makeDisplay<QuestNotificationPanel>(makers_.quest);
    if (questNotificationPanel_) {
        questNotificationPanel_->Init(rootNode_);
        questNotificationPanel_->ShowPanel();
    }

    // Kept apart from shown_ so that showAuctionButton can apply the auction button without
    // touching the option button and the plate.
    auction_ = BuildNodes(rootNode_, {
        ButtonRow("button_auction.png", {0, 0}, 110, [](eng::ui::Button*) { ShowRaidAuction(); })
            .Offset(at(0.94f, 0.63f).x, at(0.94f, 0.63f).y).Scale(1.5f).Name("auction").Keep(auctionButton_)
            .Shown([this] { return auctionShown_; }),
        LabelRow("TEXT_AUCTION", 20, {0.475f, 0.26f}, 100).Under(0).Alias().Color(223, 229, 244).Outline()
            .Anchor(0.5f, 0.5f),
    }).Bound();
    show(communityTabPanel_);
}

void UiWorld::initCharacterTabPanel() {
    // Made when a tab is first opened instead of in InitUi. Until then its kReceivers entry yields
    // null and handTo passes over it.
    if (characterTabMenuPanel_ || !scene_) return;
    characterTabMenuPanel_ = makeDisplay<CharacterTabMenuPanel>(makers_.character);
    if (characterTabMenuPanel_) characterTabMenuPanel_->Init(scene_);
}

void UiWorld::UpdateUi(float dt) {
    const GameType g = HudGameType();
    // Training and raid are tested before the lobby, and the field display is the fallback for
    // whatever is left. Once a training duel has finished, neither the duel display nor the plate
    // is updated here; in a raid the plate goes on updating after the display has stopped.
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
    // Runs after the branches above, so the quest box is updated whatever the game type.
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
    // The quit popup is switched on or off only when nothing else has a claim on the key: the
    // player is in the lobby, the manager shows no panel, and no panel has marked this press as
    // taken. A panel must set that mark before this handler runs.
    if (gc && world->IsInLobby() && !PanelManager::GetInstance()->IsVisible() &&
        world->GetNotificationCount(taken) == 0) {
        if (gc->IsClosePopupShowing())
            gc->HideClosePopup();
        else
            gc->ShowClosePopup("popup_window1.png", "public_button4.png", TextFor("EXIT_GAME"), kHudQuitPopupType);
    }
    // Cleared whether or not the popup changed, since the mark stands for one press; left in
    // place, it would block the next press too.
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

namespace {
// Widens the six values to one type so that a single comparison shows a change. The index order is
// a contract with the callers, which cast back by position: 0 to 2 are hero level, experience and
// next experience, 3 to 5 the same for SP.
std::array<int64_t, 6> plateExp(User& u) {
    return {int16_t(u.GetHeroLevel()), u.GetHeroExp(),   u.GetHeroNextExp(),
            u.GetRecord().spLevel(),   u.GetSpExp(),     u.GetSpNextExp()};
}
}  // namespace

void UiWorld::updatePlayInfo() {
    User* u = HudUser();
    if (!u || !userInfoWidget_) return;
    const std::array<int64_t, 6> e = plateExp(*u);
    // Called on most frames, so the widget is written only when a value differs. plateExpShown_
    // forces the first write, which would be skipped if the stored array happened to equal the
    // user's values.
    if (plateExpShown_ && e == plateExp_) return;
    userInfoWidget_->UpdateExp(int16_t(e[0]), e[1], e[2], int16_t(e[3]), int32_t(e[4]), int32_t(e[5]));
    plateExp_ = e;
    plateExpShown_ = true;
}

// Writes the name and HP as well as the experience, and for that needs a controlled creature;
// without one the plate keeps what it shows. Like updatePlayInfo it skips the widget when nothing
// differs, here comparing eight numbers and the name.
void UiWorld::updateAll() {
    User* u = HudUser();
    Creature* c = HudControlledCreature();
    if (!u || !c || !userInfoWidget_) return;
    const std::array<int64_t, 6> e = plateExp(*u);
    const int64_t hp = c->GetPlayInfo().hitPoints(), most = c->GetProperty().battleParameter().hitPoints();
    const std::array<int64_t, 8> all = {e[0], e[1], e[2], e[3], e[4], e[5], hp, most};
    std::string name(u->GetName());
    if (plateAllShown_ && all == plateAll_ && name == plateName_) return;
    userInfoWidget_->UpdatePlayInfo(name, hp, most, int16_t(e[0]), e[1], e[2], int16_t(e[3]),
                                    int32_t(e[4]), int32_t(e[5]));
    // Stored here too, so the next updatePlayInfo finds the experience unchanged and does not
    // write it again.
    plateExp_ = e;
    plateAll_ = all;
    plateExpShown_ = plateAllShown_ = true;
    plateName_ = std::move(name);
}

// Needs a user and an open auction, and the lobby or a region as the game type. During a raid or
// training the button stays away even while the auction is open.
bool UiWorld::isRaidAuctionAvailable() const {
    User* u = HudUser();
    const RaidAuction* auction = u ? u->GetRaidAuction() : nullptr;
    if (!auction || !auction->IsOpen()) return false;
    const GameType g = HudGameType();
    return g == GameType::Lobby || g == GameType::Region;
}

void UiWorld::showAuctionButton() {
    auctionShown_ = isRaidAuctionAvailable();
    auction_.Apply();
}

// Stores the three choices before applying the two binding sets, so the corners change together.
// Entering a duel passes false, true, false, which leaves the plate alone on screen.
void UiWorld::showCorners(bool option, bool plate, bool auction) {
    optionShown_ = option;
    plateShown_ = plate;
    auctionShown_ = auction;
    shown_.Apply();
    auction_.Apply();
}

void UiWorld::initLobbyAlarm() {
    // Does nothing once the skeleton exists. After a failed creation the pointer stays null, so
    // the next alarm tries again.
    if (alarmAnimation_ || !rootNode_) return;
    alarmAnimation_ = CreateFigureSkeleton("lobby_alarm.skel", "lobby_alarm.atlas.txt", 1.0f, true);
    if (!alarmAnimation_) return;
    alarmAnimation_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    alarmAnimation_->setPosition(HudVisiblePos(0.5f, 0.6f) - HudVisiblePos(0, 0));
    // Starts transparent; the fade in playAlarm is what makes it visible.
    alarmAnimation_->setOpacity(0);
    rootNode_->addChild(alarmAnimation_, kHudAlarmZ);
}

void UiWorld::playAlarm(float fx, float fy, const char* const* animations, float delay) {
    initLobbyAlarm();
    if (!alarmAnimation_) return;
    // The raid and occupation alarms share this one skeleton, so a new alarm cuts off the fade of
    // the last and takes its place.
    alarmAnimation_->stopAllActions();
    alarmAnimation_->setOpacity(0);
    alarmAnimation_->setPosition(HudVisiblePos(fx, fy) - HudVisiblePos(0, 0));
    alarmAnimation_->play(0, alarmFor(animations), false);
    std::vector<eng::Action*> steps;
    // Without a delay the alarm is gone after 0.5 + 3 + 0.5 = 4 seconds. A delay is put in front:
    // with 2 seconds it starts to appear at 2 and has gone by 6.
    if (delay > 0) steps.push_back(eng::Delay::create(delay));
    steps.push_back(eng::FadeIn::create(0.5f));
    steps.push_back(eng::Delay::create(3.0f));
    steps.push_back(eng::FadeOut::create(0.5f));
    alarmAnimation_->runAction(eng::Sequence::create(steps));
}

void UiWorld::ShowRaidAlarm(float) { playAlarm(0.5f, 0.44f, kRaidAlarms, 0); }

void UiWorld::ShowGuildOccupationAlarm(float delay) { playAlarm(0.5f, 0.6f, kOccupationAlarms, delay); }

// The tab is set before the panel is shown, and the screen is made here if this is its first use.
void UiWorld::openCharacterTab(int tab) {
    initCharacterTabPanel();
    if (!characterTabMenuPanel_) return;
    characterTabMenuPanel_->SetTabToOpen(tab);
    characterTabMenuPanel_->ShowPanel();
}

// --- the root's own steps ---

void UiWorld::nameChanged(const PacketBase&) {
    // The row after this one runs updateAll for the same message, but that writes nothing without
    // a controlled creature; this step needs just the user and the widget.
    if (!userInfoWidget_) return;
    if (User* u = HudUser()) userInfoWidget_->UpdateUserName(std::string(u->GetName()));
}

void UiWorld::refreshPlate(const PacketBase&) { updateAll(); }

void UiWorld::gradeChanged(const PacketBase&) {
    if (userInfoWidget_) userInfoWidget_->UpdateUserGrade();
}

void UiWorld::toLobbyDisplay(const PacketBase& packet) {
    // Does for enterRegion what handTo does in the usual path: the lobby display may pass the
    // message to the panels itself, and without the mark they would get it again.
    hand(lobbyPanel_, packet);
    if (lobbyPanel_ && UiLobbyPanel::HandsOnToPanels(packet.type())) handedOn_ = true;
}

// A raid that is not out goes nowhere, the panels included.
void UiWorld::raidOpened(const PacketBase& packet) {
    // kOrders runs this before the lobby display, so setting stopped_ keeps the message from both
    // the display and the panels. That happens when the release entry is not found, when it says
    // the raid is not out, and when the message is too short for the raid id.
    const CommonData* t = CurrentTables();
    const ContentsReleaseData* release = t ? GetContentsReleaseData(*t, CONTENTS_RAID) : nullptr;
    if (!release) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, data type, %d", LOG_SRC, int(CONTENTS_RAID));
        stopped_ = true;
        return;
    }
    if (!release->release) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid, not released", LOG_SRC);
        stopped_ = true;
        return;
    }
    if (!packet.has(0, 2)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short raid open notice, length:%d", LOG_SRC, int(packet.bodyLength()));
        stopped_ = true;
        return;
    }
    // An unknown raid or one of another type gets no alarm, but the message still goes on to the
    // lobby display and the panels.
    const RaidInfoData* raid = GetRaidInfoData(*t, packet.i16(0));
    if (raid && raid->raidType == kHudNormalRaid) ShowRaidAlarm(0);
}

void UiWorld::soulStrengthened(const PacketBase& packet) {
    if (packet.bodyLength() >= 4) {
        // The points are the last four bytes, wherever the body ends: in a 12-byte body they start
        // at 8. The length test keeps the subtraction from going below zero, and a shorter answer
        // shows no toast but still refreshes the grade.
        const int32_t points = packet.i32(packet.bodyLength() - 4);
        ShowToast(TextFor("SOULSTRENGTH_RES_SHOW_LEVEL_SKILL_POINT", points), 0, 0.85f);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short soul answer, length:%d", LOG_SRC, int(packet.bodyLength()));
    }
    if (userInfoWidget_) userInfoWidget_->UpdateUserGrade();
}

void UiWorld::auctionChanged(const PacketBase&) { showAuctionButton(); }

void UiWorld::enterRegion(const PacketBase& packet) {
    updateAll();
    // The lobby display gets the message for a field region too, not just for the lobby, and
    // before it is shown or hidden below.
    toLobbyDisplay(packet);
    World* w = HudWorld();
    // Decided by the region id, where 0 is the lobby. Without a world the field branch runs.
    const bool lobby = w && w->GetRegionId() == kHudLobbyRegion;
    if (lobby) {
        PanelManager::GetInstance()->HidePanel(PanelType::BuffItemInfoPanel);
        show(lobbyPanel_);
        hide(fieldPanel_);
        hand(communityTabPanel_, packet);
    } else {
        if (HudGameType() == GameType::RankerCut) PanelManager::GetInstance()->HidePanel(PanelType::ArenaPanel);
        // Moves the option button from the lower left, where InitUi built it, to the upper right.
        // The last line of this step shows it outside the lobby only, so the lobby needs no move
        // back.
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
    show(questNotificationPanel_);
    // Comes after the switch of displays: in the lobby the option button is hidden, in a field it
    // is shown, and the plate is shown in both.
    showCorners(!lobby, true, isRaidAuctionAvailable());
}

void UiWorld::enterRaid(const PacketBase& packet) {
    PanelManager* pm = PanelManager::GetInstance();
    pm->HidePanel(PanelType::WorldMapPanel);
    pm->HidePanel(PanelType::RaidPanel);
    updateAll();
    // The raid display reads the message first and, when it is complete, shows itself already
    // filled; the show that follows then finds it visible and returns. handedOn_ stays unset, so
    // the panels hear of the enter after this step.
    hand(raidPanel_, packet);
    show(raidPanel_);
    hide(questNotificationPanel_);
    hide(lobbyPanel_);
    hide(fieldPanel_);
    hide(duelPanel_);
    hand(communityTabPanel_, packet);
    // The raid hides the option button, the plate and the auction button together; enterRegion
    // brings back those that fit the region.
    showCorners(false, false, false);
}

void UiWorld::enterDuel(const PacketBase& packet) {
    // The plate is refreshed first because it is the one corner element that stays on screen
    // during a duel.
    updateAll();
    hide(lobbyPanel_);
    hide(fieldPanel_);
    hide(raidPanel_);
    hide(questNotificationPanel_);
    hand(duelPanel_, packet);
    // This step delivers to the duel display directly, not through handTo, so it has to set the
    // mark itself to avoid a second delivery to the panels.
    if (duelPanel_ && UiDuelPanel::HandsOnToPanels(packet.type())) handedOn_ = true;
    PanelManager::GetInstance()->HidePanel(PanelType::ArenaPanel);
    show(communityTabPanel_);
    hand(communityTabPanel_, packet);
    showCorners(false, true, false);
}

void UiWorld::characterTabOpen(const PacketBase& packet) {
    initCharacterTabPanel();
    if (!characterTabMenuPanel_) return;
    // The tab byte is optional: an empty body counts as -1 and opens the screen without choosing a
    // tab.
    const int8_t tab = packet.has(0, 1) ? packet.i8(0) : kHudKeepTab;
    if (tab != kHudKeepTab) {
        // A screen already open changes tab at once; a closed one is told which tab to open before
        // ShowPanel runs.
        if (characterTabMenuPanel_->isVisible())
            characterTabMenuPanel_->ChangeTabMenu(tab);
        else
            characterTabMenuPanel_->SetTabToOpen(tab);
    }
    characterTabMenuPanel_->ShowPanel();
}

void UiWorld::partyVisibility(const PacketBase& packet) {
    // An event without its byte is logged and leaves the community box as it is, instead of being
    // read as a request to hide.
    if (!packet.has(0, 1)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short party visibility event", LOG_SRC);
        return;
    }
    if (packet.i8(0) != 0) show(communityTabPanel_);
    else hide(communityTabPanel_);
}

void UiWorld::todayWorkGo(const PacketBase& packet) {
    // The kind is a 16-bit value at the start. The lobby display gets the event after this step
    // even if the kind has no tab or the body is too short.
    if (packet.has(0, 2)) {
        const int8_t tab = todayWorkTab(packet.i16(0));
        if (tab != kHudNoTab) openCharacterTab(tab);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short to-do event", LOG_SRC);
    }
}

void UiWorld::randomQuestGo(const PacketBase& packet) {
    // Two 16-bit values, the kind at 0 and the data id at 2, so four bytes are needed. Kind 14
    // opens the whole chat, kind 53 the stamp tab, and kind 36 with data id 73 opens nothing.
    if (packet.has(0, 4)) {
        const int8_t tab = randomQuestTab(packet.i16(0), packet.i16(2));
        if (tab == kHudKeepTab) ShowWholeChattingPanel();
        else if (tab != kHudNoTab) openCharacterTab(tab);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short random quest event", LOG_SRC);
    }
}
