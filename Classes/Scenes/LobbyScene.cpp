/*
 * Builds the character selection from fixed rows, then reads the summaries held by World again on
 * every update, so a change there shows without any notice to the scene. Tapping a slot stores the
 * choice, and the enter button starts a chain in which each reply handler sends the next request:
 * login, arena join, client settings if flagged, then the world scene. A refusal of the login or
 * of the settings ends the chain and gives the button back. Slots are numbered 1 to 3 outside and
 * indexed 0 to 2 in slots_, and 0 in selected_ means no choice.
 */
#include "Classes/Scenes/LobbyScene.h"

#include <uuid/uuid.h>

#include <cstring>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/GameController.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/GameLoginMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/World.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace {

constexpr TextureSet kLobbySheet = 52;
constexpr int kLobbyWidgetZ = 100;
constexpr int kLobbyBackgroundZ = 110;
constexpr float kLobbyGlowSeconds = 0.5f;
constexpr int kLobbyQuitPopupType = 1;
constexpr int kLobbyWornPieces = 8;
// One entry more than the pieces: piece i goes to entry i + 1, and entry 0 stays zero.
constexpr int kLobbyWornEntries = 9;

// One character summary of GetUserInfoRes, 482 bytes, read by offset.
constexpr size_t kSummarySize = LobbyScene::kCharacterSummarySize;
static_assert(kSummarySize * LobbyScene::kSlotCount == World::kCharacterSlotInfoSize, "the world keeps three");
// Byte offsets within one summary. Fields end where the next one starts: the name has 174 - 29 =
// 145 bytes, the worn pieces share 462 - 174 = 288, and the look takes the last 20. Moving one
// offset means checking its neighbours.
constexpr size_t kSummaryLevel = 0;
constexpr size_t kSummaryCostume = 17;
constexpr size_t kSummaryWeaponLook = 19;
constexpr size_t kSummaryShieldLook = 21;
constexpr size_t kSummaryOnline = 23;
constexpr size_t kSummaryLogout = 24;
constexpr size_t kSummaryName = 29;
constexpr size_t kSummaryWorn = 174;
constexpr size_t kSummaryAppearance = 462;
static_assert(kSummarySize == 482, "three summaries of 482 bytes");
static_assert(kSummaryAppearance + AppearanceProperty::kSize == kSummarySize, "the look ends the summary");

const eng::Color3B kLobbyHeaderColour(255, 251, 217);
const eng::Color3B kLobbyOnlineColour(123, 255, 166);
const eng::Color3B kLobbyOfflineColour(255, 211, 161);

StoredData* lobbyStored() { return GameManager::GetInstance()->GetStoredData(); }
NetworkConnector* lobbyNet() { return GameManager::GetInstance()->GetNetworkConnector(); }
std::string lobbyText(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// A slot label: the global font, white, a black outline of width 2.
NodeRow lobbyLabel(const std::string& text, float size, float y) {
    return LabelRow(text, size, {0.5f, y}, kLobbyWidgetZ).Anchor(0.5f, 0.5f).GlobalFont()
        .Color(eng::Color3B::WHITE).Outline(eng::Color4B::BLACK, 2);
}

// A button with one picture for every state.
NodeRow lobbyButton(const std::string& picture, float w, float h, const eng::Vec2& at, NodeRow::Act act) {
    return ButtonRow(picture, at, kLobbyWidgetZ, std::move(act)).Pressed(picture).Disabled(picture)
        .Size(Points(w, h)).Anchor(0.5f, 0.5f);
}

}  // namespace

LobbyScene::LobbyScene() = default;

// The slots, with their figures and bindings, go before the sheet that init loaded is cleared from
// the cache.
LobbyScene::~LobbyScene() {
    for (auto& s : slots_) s.reset();
    if (SpriteCache* cache = GameManager::GetInstance()->GetSpriteCache()) cache->ClearCache(kLobbySheet);
}

const LobbyScene::Slot* LobbyScene::slot(int number) const {
    return number >= 1 && number <= kSlotCount ? slots_[number - 1].get() : nullptr;
}

bool LobbyScene::init() {
    if (!eng::ColourLayer::init()) return false;
    GameManager* gm = GameManager::GetInstance();
    if (SpriteCache* cache = gm->GetSpriteCache()) cache->InitCache(kLobbySheet);
    registerTouchDispatcher();
    setCascadeOpacityEnabled(true);
    setColor(eng::Color3B::WHITE);
    CSoundManager::GetInstance()->playBgm(SoundManager::GetInstance()->GetSoundData("SOUND_BGM_TITLE"), true, true,
                                          1.0f);
    StoredData* stored = lobbyStored();
    // A stored slot outside 1..3 (a damaged record) is no choice, as on a first run.
    const int storedSlot = stored ? stored->GetSettings().selectedHeroNo : 0;
    // slotAtStart_ keeps the choice the scene opened with, while selected_ follows the taps; enter
    // compares the two. A stored 2 sets both to 2, a stored 7 sets both to 0.
    selected_ = slotAtStart_ = storedSlot >= 1 && storedSlot <= kSlotCount ? storedSlot : 0;

    eng::Sprite* background = nullptr;
    BuildNodes(this, {SpriteRow("lobby_background.png", {0.5f, 0.5f}, kLobbyBackgroundZ).Cascade().Keep(background)});
    // Without a background the scene still counts as created, but slots_ and the buttons stay
    // null, which is why later code tests them before use.
    if (!background) return true;
    BuildNodes(background, {
        SpriteRow("lobby_pannel.png", {0.5f, 0.9f}, kLobbyWidgetZ).Anchor(0.5f, 0.5f),
        LabelRow("TEXT_CHAR_SELECT", 40, {0.5f, 0.33f}, kLobbyWidgetZ).Under(0).Alias().GlobalFont().Anchor(0.5f, 0.5f)
            .Color(kLobbyHeaderColour).Outline(eng::Color4B::BLACK, 1),
    });
    for (int i = 0; i < kSlotCount; ++i) buildSlot(background, i);
    // Under(n) names the parent by its position in this list: the entrance label sits in row 0,
    // the finish label in row 2. Inserting a row shifts these numbers.
    BuildNodes(background, {
        lobbyButton("public_button6.png", 200, 70, {0.5f, 0.06f}, [this](eng::ui::Button*) { enter(); }).Keep(enter_),
        LabelRow("COMMON_ENTRANCE", 33, {0.5f, 0.5f}, kLobbyWidgetZ).Under(0).Alias().GlobalFont().Anchor(0.5f, 0.5f)
            .Color(eng::Color3B::WHITE).Outline(eng::Color4B::BLACK, 1),
        lobbyButton("talk_back3.png", 150, 60, {0.05f, 0.06f},
                    [](eng::ui::Button*) {
                        if (GameController* gc = GameController::GetInstance())
                            gc->ShowClosePopup("popup_window1.png", "public_button4.png", lobbyText("EXIT_GAME"),
                                               kLobbyQuitPopupType);
                    })
            .Keep(finish_),
        LabelRow("COMMON_TEXT_FINISH", 27, {0.4f, 0.5f}, kLobbyWidgetZ).Under(2).Alias().GlobalFont()
            .Anchor(0.5f, 0.5f).Color(eng::Color3B::WHITE).Outline(eng::Color4B::BLACK, 1),
    });
    return true;
}

void LobbyScene::buildSlot(eng::Node* background, int index) {
    const int number = index + 1;
    auto s = std::make_unique<Slot>();
    // The row conditions below capture this pointer. It stays valid when s moves into slots_,
    // because the Slot itself does not move on the heap.
    Slot* p = s.get();
    // The centres fall at 0.2, 0.5 and 0.8 of the background's width. The glow shares the window's
    // centre but has z 0 against 100, so it lies behind and shows around the edge.
    const eng::Vec2 centre(0.2f + 0.3f * index, 0.455f);
    BuildNodes(background, {SpriteRow("window_glow1.png", centre, 0).Keep(p->glow)});
    std::vector<eng::Node*> n = BuildNodes(background, {
        lobbyButton("public_window05.png", 303, 473, centre, [this](eng::ui::Button* b) { selectSlot(b->tag()); })
            .Tag(number).Keep(p->window),
        SpriteRow("lobby_innerwindow.png", {0.5f, 0.65f}, kLobbyWidgetZ).Under(0).Anchor(0.5f, 0.5f),
        NineSliceRow("window_edge4.png", Points(320, 492), {0.5f, 0.5f}, kLobbyWidgetZ).Under(0).Anchor(0.5f, 0.5f),
        SpriteRow("lobby_leaf.png", {0, 0}, kLobbyWidgetZ).Under(2).Anchor(0.1f, 0),
        SpriteRow("lobby_leaf.png", {1, 0}, kLobbyWidgetZ).Under(2).Anchor(0.1f, 0)
            .Tweak([](eng::Node* leaf) { leaf->setRotationSkewY(180); }),
    });
    // A slot whose window could not be built is kept with its glow alone; its figure and labels
    // stay null and refreshSlot passes over them.
    if (!p->window) {
        slots_[index] = std::move(s);
        return;
    }
    p->figure = std::make_unique<UiCreature>();
    p->figure->Init(p->window, FractionOf(p->window, 0.5f, 0.41f), 0.9f, false, kLobbyWidgetZ);
    // These read filled at each Apply, not now, so refreshSlot must set the flag before it applies
    // the bindings.
    auto empty = [p] { return !p->filled; };
    auto filled = [p] { return p->filled; };
    // Only the top rows carry a condition. The picture, chain and lock hang below row 0, the wing
    // and the caption below row 8, the create button, so they come and go with their parent. The
    // label texts are placeholders until refreshSlot writes the real ones.
    p->shown = BuildNodes(p->window, {
        NineSliceRow("transparent_10x10.png", OfParent(1, 1), {0.5f, 0.5f}, kLobbyWidgetZ).Anchor(0.5f, 0.5f)
            .Shown(empty).Keep(p->emptyPanel),
        SpriteRow("cha_empty.png", {0.52f, 0.62f}, kLobbyWidgetZ).Under(0).Anchor(0.5f, 0.5f),
        SpriteRow("lobby_chain.png", {0.5f, 0.6f}, kLobbyWidgetZ).Under(0).Anchor(0.5f, 0.5f).Keep(p->chain),
        SpriteRow("lobby_lock.png", {0.5f, 0.5f}, kLobbyWidgetZ).Under(2),
        NineSliceRow("equipment_windowline.png", Points(270, 8), {0.5f, 0.32f}, kLobbyWidgetZ).Anchor(0.5f, 0.5f),
        lobbyLabel("Lv.9999", 35, 0.25f).Shown(filled).Keep(p->level),
        lobbyLabel("UserName", 29, 0.17f).Shown(filled).Keep(p->name),
        lobbyLabel("Online", 27, 0.09f).Shown(filled).Keep(p->status),
        lobbyButton("button_lobby_newcharacter.png", 150, 65, {0.5f, 0.15f},
                    [this](eng::ui::Button* b) {
                        // The selection has to come first, since selectedAccountStored looks at
                        // selected_. An empty slot that already has a stored account is therefore
                        // only selected.
                        selectSlot(b->tag());
                        // Asked once: a second tap during the fade-out would
                        // build the character making scene again.
                        if (!selectedAccountStored() && !leaving_) {
                            leaving_ = true;
                            if (GameController* gc = GameController::GetInstance())
                                gc->SetPendingSceneType(SceneType::CharacterMaking);
                        }
                    })
            .Tag(number).Shown(empty).Keep(p->create),
        SpriteRow("button_lobby_wing.png", {0.5f, 0.5f}, kLobbyWidgetZ).Under(8).Anchor(0.5f, 0),
        LabelRow("Create", 30, {0.5f, 0.5f}, kLobbyWidgetZ).Under(8).GlobalFont().Anchor(0.5f, 0.5f)
            .Color(eng::Color3B::WHITE).Outline(eng::Color4B::BLACK, 2),
    }).Bound();
    // Each slot's glow runs this timer, and every call advances the one shared glowFrame_. Three
    // calls in a round take it from 1 to 2, 1 and 2, so it ends on the other picture; with an even
    // number of glows it would end where it began.
    if (p->glow)
        p->glow->runAction(eng::RepeatForever::create(eng::Sequence::make(
            eng::Delay::create(kLobbyGlowSeconds), eng::Call::create([this] { setSelectFrameSprite(); }))));
    slots_[index] = std::move(s);
}

void LobbyScene::registerTouchDispatcher() {
    eng::TouchListener* l = eng::TouchListener::create();
    if (!l) return;
    // Touches on empty parts of the screen stop here and do nothing.
    l->setSwallowTouches(true);
    l->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    eng::dispatcher().addListener(l, this);
}

void LobbyScene::update(float) {
    for (int n = 1; n <= kSlotCount; ++n) refreshSlot(n);
}

void LobbyScene::refreshSlot(int number) {
    Slot* s = slots_[number - 1].get();
    if (!s) return;
    // Wrapping the world's bytes as a packet gives access to the typed readers. Slot 3 then starts
    // at 482 * 2 = 964 and ends with the block at 1446.
    const PacketBase all(GameMessage::GetUserInfoRes, World::GetInstance()->GetCharacterSlotInfo(),
                         World::kCharacterSlotInfoSize);
    const PacketBase summary = all.sub(kSummarySize * size_t(number - 1), kSummarySize);
    // A level of 1 or more marks a character, so a summary of zeros is an empty slot.
    const bool filled = summary.i16(kSummaryLevel) >= 1;
    s->filled = filled;
    s->shown.Apply();
    if (s->figure) s->figure->SetVisible(filled);
    // dressedFrom is left alone here: if the same summary returns, the figure is simply shown
    // again without dressing.
    if (!filled) return;

    const int16_t costume = summary.i16(kSummaryCostume);
    AppearanceProperty look;
    look.Load(summary, kSummaryAppearance);
    int16_t worn[kLobbyWornEntries] = {};
    for (int i = 0; i < kLobbyWornPieces; ++i) {
        EquipmentProperty piece;
        piece.Load(summary, kSummaryWorn + EquipmentProperty::kSize * size_t(i));
        worn[i + 1] = piece.dataId();
    }
    // The figure is dressed again only when its summary changed: the same
    // summary dresses it the same, and a missing table row would otherwise
    // be logged every frame.
    const bool changed = std::memcmp(s->dressedFrom, summary.body(), kSummarySize) != 0;
    if (s->figure && changed) {
        std::memcpy(s->dressedFrom, summary.body(), kSummarySize);
        s->figure->UpdateApperance(look, costume);
        s->figure->UpdateEquipment(costume, summary.i16(kSummaryWeaponLook), summary.i16(kSummaryShieldLook), worn,
                                   false, false);
    }
    if (s->level) s->level->setText(TextFormat::Format("%s %d", "LV.", int(summary.i16(kSummaryLevel))));
    // The length bound keeps the read inside the name field, short of the worn pieces.
    if (s->name) s->name->setText(std::string(summary.cstr(kSummaryName, kSummaryWorn - kSummaryName)));
    if (s->status) {
        if (summary.i8(kSummaryOnline) > 0) {
            s->status->setText(lobbyText("TEXT_ONLINE"));
            s->status->setColor(kLobbyOnlineColour);
        } else {
            s->status->setText(GameLogic::GetLastLogoutTimeStr(summary.i32(kSummaryLogout)));
            s->status->setColor(kLobbyOfflineColour);
        }
    }
}

// Flips between pictures 1 and 2, hides every glow and then shows the selected one, so two slots
// never glow together. With no choice, slot(0) is null and all stay hidden.
void LobbyScene::setSelectFrameSprite() {
    if (++glowFrame_ > 2) glowFrame_ = 1;
    for (auto& s : slots_)
        if (s && s->glow) s->glow->setVisible(false);
    const Slot* s = slot(selected_);
    if (!s || !s->glow) return;
    s->glow->setFrame(TextFormat::Format("window_glow%d.png", int(glowFrame_)));
    s->glow->setVisible(true);
}

// The choice is saved at the tap, not on entering, so the store can no longer tell which slot the
// scene opened with. Calling setSelectFrameSprite moves the glow at once instead of at the next
// half second.
void LobbyScene::selectSlot(int number) {
    selected_ = number;
    if (StoredData* stored = lobbyStored()) stored->SaveSelectedHeroNo(int8_t(number));
    setSelectFrameSprite();
}

bool LobbyScene::selectedAccountStored() const {
    StoredData* stored = lobbyStored();
    if (!stored || selected_ < 1 || selected_ > kSlotCount) return false;
    uuid_t id;
    // A null uuid counts as no account, even when the store returns one.
    return stored->GetUserId(selected_, id) && !uuid_is_null(id);
}

void LobbyScene::enter() {
    if (!selectedAccountStored()) return;
    // Disabled until enterRefused, so a second tap cannot send another login while one is under
    // way.
    if (enter_) enter_->setEnabled(false);
    StoredData* stored = lobbyStored();
    // Opened on slot 1 and entering with slot 2 sets the flag that arenaJoined reads later. With
    // no valid slot at the start, slotAtStart_ is 0 and the flag is left as it was.
    if (stored && slotAtStart_ > 0 && slotAtStart_ != selected_) stored->SaveClientDataLoadingNeeded(1);
    NetworkConnector* net = lobbyNet();
    if (GameChannel* game = net ? net->GetGameChannel() : nullptr) {
        SendConnectServerReq(*game);
        net->AwaitRoadAnswer();
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no game connection to enter", LOG_SRC);
    }
}

const Hears<LobbyScene> LobbyScene::kHears[] = {
    {GameMessage::ConnectServerRes, &LobbyScene::loggedIn},
    {GameMessage::ConnectServerFail, &LobbyScene::enterRefused},
    {GameMessage::LoadClientDataRes, &LobbyScene::settingsLoaded},
    {GameMessage::LoadClientDataFail, &LobbyScene::enterRefused},
    {ArenaMessage::JoinArenaRes, &LobbyScene::arenaJoined},
};

HearsSpan<LobbyScene> LobbyScene::Hearing() { return HearsOf(kHears); }

void LobbyScene::ProcessPacket(const PacketBase* packet) {
    HearOwn(*this, packet);
}

void LobbyScene::loggedIn(const PacketBase&) {
    NetworkConnector* net = lobbyNet();
    if (ArenaChannel* arena = net ? net->GetArenaChannel() : nullptr) SendJoinArenaReq(*arena);
    if (net) net->AwaitRoadAnswer();
}

// The flag comes from the store, so one set before this scene opened also leads to the settings
// request.
void LobbyScene::arenaJoined(const PacketBase&) {
    NetworkConnector* net = lobbyNet();
    StoredData* stored = lobbyStored();
    if (stored && stored->GetSettings().clientDataLoadingNeeded > 0) {
        if (GameChannel* game = net ? net->GetGameChannel() : nullptr) game->Send(kLoadClientDataReq);
        if (net) net->AwaitRoadAnswer();
    } else {
        serverConnected();
    }
}

void LobbyScene::settingsLoaded(const PacketBase&) { serverConnected(); }

// A refused login or settings load would leave the player only the finish
// button: entering can be tried again.
void LobbyScene::enterRefused(const PacketBase&) {
    // Ends the wait begun with the request, then undoes the disabling done in enter.
    if (NetworkConnector* net = lobbyNet()) net->RoadAnswered();
    if (enter_) enter_->setEnabled(true);
}

void LobbyScene::serverConnected() {
    if (GameController* gc = GameController::GetInstance()) gc->SetPendingSceneType(SceneType::World);
}
