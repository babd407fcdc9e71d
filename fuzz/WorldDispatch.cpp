// Arbitrary frames through the game and the arena connections' dispatch with
// a logged-in player in the world scene on the lobby region, the HUD up
// (the world fixture over the test peer), and the panel of one slot open.
// Input: byte 0 names the slot whose panel is opened before the frames
// (a slot no panel fills, 0xff for one, opens nothing; 0xfe opens the
// character screen, which sits in no slot, on its equipment tab, 0xfd on its
// enhancement tab with the enhancement tabs beside the inventory, 0xfc on
// its equipment tab with the detail pop-up of the first piece, 0xfb on its
// enchant tab with the first piece in the enchant tab; 0xfa opens the paid
// shop, slot 14, on its random box tab, 0xf9 on its consumables tab, 0xf8 on
// its free-goods tab), then what
// GameArenaDispatch takes: a byte picking the connection, two bytes seeding
// the read boundaries, the stream of frames with bodies in clear. A seed
// "with this panel open" is the slot's byte before a GameArenaDispatch seed.
//
// One fixture serves many inputs; the game steps a frame now and then
// between them. After each, only what it touched is put back: the panels it
// opened, the waiting overlay and the timers, and, when a record reached the
// world or the player, the player as the login left it (the world made anew
// and the login and lists handed to it again). The panel the input's first
// byte opened stays open for the next input that names the same slot; it is
// set aside (PanelManager::SetAside) when an input names another slot or the
// world is made anew, and shown again, not built again, by the next input
// that names its slot. An input that finishes the
// game is put back the same way and the game goes on; one that leaves the
// world scene ends the fixture. None of this, nor opening the panel the
// first byte names, counts as an input's coverage (fuzz/Uncounted.h): what
// counts is what the frames reach.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TimerManager.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterInventoryPanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/Upgrade/EnchantPanelParts.h"
#include "Classes/Upgrade/EquipmentDetailPanel.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/RowPacketHandler.h"
#include "framework/Network/Session.h"
#include "framework/Network/SessionManager.h"
#include "fuzz/ChunkedFeed.h"
#include "fuzz/FuzzerFlags.h"
#include "fuzz/MemoryDir.h"
#include "fuzz/Uncounted.h"
#include "platform/app/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EventDispatcher.h"
#include "tests/support/WorldFixture.h"

namespace {

// Inputs between two fixtures, so what the recorders keep stays small.
constexpr int kInputsPerWorld = 20000;
// Inputs between two frames of the game.
constexpr int kInputsPerFrame = 1024;

struct WorldSessions : SessionManager {
    ~WorldSessions() override { ReleaseAll(); }
    void releaseSession(Session* s) override { delete s; }
    void Drop() { ReleaseAll(); }
};

// The fixture and, over its connector's rows, one offline handler per
// connection whose senders write nowhere.
struct WorldRun {
    // The store writes a file on every flush: in memory, not on a disk.
    fuzzing::MemoryDir dir{"world-fuzz"};
    std::unique_ptr<eng::test::WorldFixture> w;
    NetworkConnector* net = nullptr;
    WorldSessions gameSessions, arenaSessions;
    std::unique_ptr<GameChannel> gameChannel;
    std::unique_ptr<ArenaChannel> arenaChannel;
    std::unique_ptr<RowPacketHandler> gameHandler, arenaHandler;
    Session* gameSession = nullptr;
    Session* arenaSession = nullptr;
    // The login as the peer sent it, and the lists after it: id and body.
    std::string loginBody;
    std::vector<std::pair<uint16_t, std::string>> lists;
    bool touched = false;
    int inputs = 0;
    // The slot whose panel the last input opened and left open, or none.
    int keptSlot = -1;
    // The character screen, opened by its byte and kept open for the next
    // input that names it.
    static constexpr uint8_t kCharacterScreen = 0xfe;
    static constexpr uint8_t kEnhancementTab = 0xfd;
    static constexpr uint8_t kEquipmentDetail = 0xfc;
    static constexpr uint8_t kEnchantTab = 0xfb;
    // The byte that opened the kept screen, 0 when none is kept.
    uint8_t characterKept = 0;
    // The paid shop's slot on one of its tabs: the frame hands the purchase
    // answers, item lists and ad rewards to the tab shown.
    static constexpr uint8_t kRandomBoxShop = 0xfa;
    static constexpr uint8_t kConsumablesShop = 0xf9;
    static constexpr uint8_t kFreeGoodsShop = 0xf8;
    static int shopTabOf(uint8_t byte) {
        if (byte == kRandomBoxShop) return IapShopPanel::TAB_RANDOM_BOX;
        if (byte == kConsumablesShop) return IapShopPanel::TAB_CONSUMABLE_ITEM;
        if (byte == kFreeGoodsShop) return IapShopPanel::TAB_FREE;
        return -1;
    }
    static uint8_t slotOf(uint8_t byte) { return shopTabOf(byte) >= 0 ? uint8_t(PanelType::IapShopPanel) : byte; }
    void landOnShopTab(uint8_t byte) {
        const int tab = shopTabOf(byte);
        if (tab < 0) return;
        auto* shop = dynamic_cast<IapShopPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::IapShopPanel));
        if (shop && shop->CurrentTab() != tab) shop->changeTab(tab);
    }

    static int characterTabOf(uint8_t byte) {
        if (byte == kCharacterScreen) return CharacterTabMenuPanel::TAB_EQUIPMENT;
        if (byte == kEnhancementTab) return CharacterTabMenuPanel::TAB_ENHANCEMENT;
        if (byte == kEquipmentDetail) return CharacterTabMenuPanel::TAB_EQUIPMENT;
        if (byte == kEnchantTab) return CharacterTabMenuPanel::TAB_ENCHANT;
        return -1;
    }

    CharacterTabMenuPanel* characterScreen() const {
        UiWorld* hud = w && w->scene() ? w->scene()->GetUiWorld() : nullptr;
        return hud ? hud->characterTabMenuPanel() : nullptr;
    }
    void keepCharacterScreenOnly(uint8_t byte) {
        if (!characterKept || byte == characterKept) return;
        if (CharacterTabMenuPanel* screen = characterScreen()) screen->HidePanel(false);
        characterKept = 0;
    }
    void openCharacterScreen(uint8_t byte) {
        const int tab = characterTabOf(byte);
        if (tab < 0) return;
        CharacterTabMenuPanel* screen = characterScreen();
        if (!screen || !screen->isVisible()) {
            const uint8_t body = uint8_t(tab);
            PacketBase open(ClientEvent::CharacterTabOpenEvent, &body, 1);
            if (GameController* gc = GameController::GetInstance()) gc->ProcessPacket(&open);
            characterKept = characterScreen() ? byte : 0;
        }
        // A screen closed and opened again within one input may stay on the
        // tab it had: put on the byte's tab before its first piece is touched.
        if (byte == kEquipmentDetail || byte == kEnchantTab) {
            CharacterTabMenuPanel* s = characterScreen();
            for (int i = 0; i < 30 && s && s->GetCurrentTab() != tab; ++i) {
                s->ChangeTabMenu(tab);
                w->frame();
            }
        }
        if (byte == kEquipmentDetail || byte == kEnchantTab) touchFirstPiece();
    }
    // The first piece of the inventory shown (again, after an answer closed
    // it) in the panel beside it, as a touch on its cell shows it.
    void touchFirstPiece() {
        CharacterTabMenuPanel* screen = characterScreen();
        CharacterInventoryPanel* inventory = screen ? screen->GetInventoryPanel() : nullptr;
        if (!inventory || !w) return;
        // Shown already: no touch (its refresh costs the grid's too).
        const User* user = World::GetInstance()->GetUser();
        const Equipment* first = user ? user->GetEquipmentManager()->GetEquipmentByIndex(
                                            InventoryTabType(inventory->GetInventoryTab()), 0, inventory->CurrentFilter())
                                      : nullptr;
        if (!first) return;
        const bool enchant = screen->GetCurrentTab() == CharacterTabMenuPanel::TAB_ENCHANT;
        PanelBase* shown =
            inventory->GetHostedPanel(enchant ? CharacterChild::EquipmentEnchant : CharacterChild::EquipmentDetail);
        int64_t showing = -1;
        if (auto* detail = dynamic_cast<EquipmentDetailPanel*>(shown)) showing = detail->InstanceId();
        if (auto* tab = dynamic_cast<EnchantTabBase*>(shown)) showing = tab->InstanceId();
        if (shown && shown->isVisible() && showing == first->GetInstanceId()) return;
        // An answer that closed the inventory left the screen up on the same
        // tab: the tab shows it again, as its button would.
        if (!inventory->isVisible()) inventory->ShowPanel();
        // The lobby's tutorial, up over the HUD, takes every touch (its touch
        // block and dialogue read on), and so does the overlay of a request
        // the screen's opening sent: neither hears the cell's touch.
        GameController* gc = GameController::GetInstance();
        eng::EventDispatcher* events = eng::EventDispatcher::live();
        if (gc && events) {
            if (gc->IsTutorialVisible()) silence(gc->tutorialPanel(), *events);
            if (eng::Node* waiting = gc->responseWaitingPanel(); waiting && waiting->isVisible()) silence(waiting, *events);
        }
        if (eng::Node* cell = FindNamed(inventory, "cell0")) w->h().tap(cell);
        for (const eng::RefPtr<eng::EventListener>& l : silenced) l->setEnabled(true);
        silenced.clear();
    }

    // The listeners touchFirstPiece turns off for its touch.
    std::vector<eng::RefPtr<eng::EventListener>> silenced;
    void silence(const eng::Node* n, eng::EventDispatcher& events) {
        for (eng::EventListener* l : events.listenersOf(n)) {
            if (!l->isEnabled()) continue;
            l->setEnabled(false);
            silenced.emplace_back(l);
        }
        for (const eng::Node* child : n->children()) silence(child, events);
    }

    bool start() {
        eng::test::WorldOptions options;
        options.writablePath = dir.path + "/";
        w = std::make_unique<eng::test::WorldFixture>(eng::test::WorldPlayer::Default(),
                                                      eng::test::WorldStage::InWorld, options);
        if (!w->ready()) return false;
        plat::state().platformLog.setCap(2000);
        net = eng::test::WorldFixture::net();
        gameChannel = std::make_unique<GameChannel>(net->GetGameTable(), net, nullptr);
        arenaChannel = std::make_unique<ArenaChannel>(net->GetArenaTable(), net, nullptr);
        gameHandler = std::make_unique<RowPacketHandler>(net->GetGameTable(), *net, gameSessions, gameChannel.get());
        arenaHandler = std::make_unique<RowPacketHandler>(net->GetArenaTable(), *net, arenaSessions, arenaChannel.get());
        loginBody = w->loginBody();
        lists = {{GameMessage::EquipmentListNotify, w->equipmentListBody()},
                 {GameMessage::ItemListNotify, w->itemListBody()},
                 {GameMessage::ContentQuotaNotify, w->quotaListBody()},
                 {GameMessage::EquipmentGuideListNotify, w->guideListBody()},
                 {GameMessage::EquipmentDeckNotify, w->decksBody()}};
        net->SetRecordObserver([this](NetworkConnector::RecordReceiver, const PacketBase&) { touched = true; });
        return true;
    }
    ~WorldRun() {
        if (net) net->SetRecordObserver(nullptr);
        if (PanelManager::Exists()) PanelManager::GetInstance()->DropSetAside();
        closeSessions();
        gameHandler.reset();
        arenaHandler.reset();
        gameChannel.reset();
        arenaChannel.reset();
        w.reset();
    }

    // Each input starts a stream of its own.
    bool openSessions() {
        return fuzzing::freshSession(gameSessions, *gameHandler, gameSession) &&
               fuzzing::freshSession(arenaSessions, *arenaHandler, arenaSession);
    }
    void closeSessions() {
        gameSessions.Drop();
        arenaSessions.Drop();
        gameSession = arenaSession = nullptr;
    }

    static bool isPanelSlot(uint8_t slot) {
        return slot < kPanelTypeCount && PanelManager::GetInstance()->Catalogue().Row(PanelType(slot));
    }

    // The panel the last input left open is set aside unless this one names
    // its slot.
    void keepOnly(uint8_t slot) {
        if (keptSlot < 0 || keptSlot == slot) return;
        PanelManager::GetInstance()->SetAside(PanelType(keptSlot));
        keptSlot = -1;
    }

    // The panel of the slot named by the byte: left open by the last input,
    // else the one set aside for it shown again, else opened as its slot
    // opens it.
    void openPanel(uint8_t slot) {
        if (!isPanelSlot(slot)) return;
        PanelManager* pm = PanelManager::GetInstance();
        const PanelType type = PanelType(slot);
        if (!pm->GetPanel(type) && !pm->PutBack(type)) pm->ShowSlot(type);
        keptSlot = pm->GetPanel(type) ? slot : -1;
    }

    // What the recorders wrote for the input, dropped before it ends: an input
    // that frees what it made is not scanned for leaks, and the heap stays
    // small.
    void forget() {
        eng::test::Headless& h = w->h();
        plat::state().platformLog.clear();
        h.audio().clearCalls();
        h.runtime().clearEngineLog();
        h.jni().clearCalls();
        h.draw().clear();
    }

    // What the input touched, put back.
    void putBack() {
        // The game finished goes on: frames run again, the sounds it paused
        // play on.
        if (w->h().ended()) {
            w->h().engine().clearEnd();
            CSoundManager::GetInstance()->resumeAllBgm();
            CSoundManager::GetInstance()->resumeAllEffects();
        }
        // The panels go, but for the one the input's byte opened; with a new
        // world to come it is set aside first, so the login handed to that
        // world does not reach it and it shows that world when put back.
        PanelManager* pm = PanelManager::GetInstance();
        if (touched && keptSlot >= 0) {
            pm->SetAside(PanelType(keptSlot));
            keptSlot = -1;
        }
        // The character screen goes with the world too, or the login handed
        // to the new world rebuilds its grid once per list.
        if (touched && characterKept) {
            if (CharacterTabMenuPanel* screen = characterScreen()) screen->HidePanel(false);
            characterKept = false;
        }
        for (int32_t t = 0; t < kPanelTypeCount; ++t)
            if (t != keptSlot) pm->HidePanel(PanelType(t));
        if (keptSlot >= 0 && !pm->GetPanel(PanelType(keptSlot))) keptSlot = -1;
        if (GameController* gc = GameController::GetInstance()) {
            gc->HideResponseWaiting();
            if (gc->IsClosePopupShowing()) gc->HideClosePopup();
        }
        if (TimerManager* timers = GameManager::GetInstance()->GetTimerManager()) timers->Clear();
        // What a frame's end would free (the panels closed) is freed now.
        w->h().runtime().pool().drain();
        if (!touched) return;
        World* world = World::GetInstance();
        world->Release();
        world->Init();
        // The login through its row, as it came (its checks and the server
        // time it sets); the lists it brings straight to the world: the scene
        // and the HUD stand across inputs anyway, and their share of the
        // lists (the currencies, the character screen's grid, hidden now)
        // cost as much as the world's.
        gameHandler->Handle(GameMessage::ConnectServerRes, gameSession,
                            reinterpret_cast<const uint8_t*>(loginBody.data()), loginBody.size());
        for (const auto& [id, body] : lists) {
            const PacketBase list(id, body.data(), body.size());
            world->ProcessPacket(&list);
        }
        world->SetGameType(GameType::Region);
        world->SetRegionId(0);
        world->SetLobbyHudReady();
        touched = false;
    }
};

// Freed by an exit handler registered after the singletons' registry was
// built, so it runs while that registry still exists.
WorldRun* g_world = nullptr;

void worldRelease() {
    delete g_world;
    g_world = nullptr;
}

// A fresh fixture in place of the old one; aborts when the world does not
// stand, since no input could run.
void worldStart() {
    static bool releaseAtExit = (std::atexit(worldRelease), true);
    (void)releaseAtExit;
    worldRelease();
    g_world = new WorldRun();
    if (!g_world->start()) {
        std::fprintf(stderr, "WorldDispatch: the world did not stand: %s\n", g_world->w->error().c_str());
        std::abort();
    }
}

}  // namespace

// The fixture stands before the fuzzing starts, so the features of its
// start-up are not taken for the first input's. The world keeps what the
// messages made (scene nodes fading out, the models' lists, the panel left
// open) across inputs by design, so libFuzzer's check after each input that
// allocated more than it freed would scan the heap every time until it gives
// up by itself after a thousand: it is left out ahead of the command line's
// flags (which may ask otherwise), and the leak check at the end of the run
// stays. Rare features end at the second sighting (fuzz/FuzzerFlags.h).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::PrependFlags(argc, argv, {fuzzing::kNoLeakScanPerInput, fuzzing::kRareOnlyOnce});
    worldStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    bool ready = true;
    // The panel the byte names is what the frames meet; building it is the
    // same for every input that names it, so it counts as none's coverage
    // (its thousands of edges cost the fuzzer more than the frames). One
    // uncounted stretch with the set-up.
    fuzzing::uncountedAtStart([&] {
        if (!g_world || g_world->inputs >= kInputsPerWorld) worldStart();
        WorldRun& run = *g_world;
        ++run.inputs;
        run.keepOnly(WorldRun::slotOf(data[0]));
        run.keepCharacterScreenOnly(data[0]);
        ready = run.openSessions();
        if (!ready) return;
        run.openPanel(WorldRun::slotOf(data[0]));
        run.landOnShopTab(data[0]);
        run.openCharacterScreen(data[0]);
    });
    if (!ready) return 0;
    WorldRun& run = *g_world;
    const bool arena = data[1] & 1;
    fuzzing::feedInChunks(arena ? run.arenaSession : run.gameSession,
                          arena ? run.arenaHandler.get() : run.gameHandler.get(), data + 1, size - 1);
    fuzzing::uncounted([&] {
        run.putBack();
        // The game and the peer go on now and then, on the state put back,
        // so the connections stay alive and the scene's timers run.
        if (run.inputs % kInputsPerFrame == 0) run.w->frame();
        run.forget();
        // An input that left the world scene (a restart) ends this fixture:
        // the next input stands in a fresh one.
        if (!run.w->scene()) run.inputs = kInputsPerWorld;
    });
    return 0;
}
