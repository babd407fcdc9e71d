/*
 * Carries a panel through its life: a kept root marks it built, reveal() redraws and shows it, and
 * HidePanel() hides it and then its child panels. Swallowing goes on and off with showing, through
 * the listener that init() registers. Messages and back-key presses are sifted here before a panel
 * acts on them. The count of z-orders held moves in step with the manager's counter.
 */
#include "Classes/Panels/PanelBase.h"

#include "Classes/App/GameController.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/GameScenes.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/EventDispatcher.h"

namespace {
// Notification type 1: a panel took the current back-key press.
constexpr int kBackKeyTaken = NOTIFICATION_BACK_KEY_TAKEN;
}  // namespace

PanelBase::PanelBase() = default;

PanelBase::~PanelBase() {
    // A slot never keeps a panel that is gone, whoever freed it (its scene,
    // a restart, the harness's teardown after the manager).
    if (IsValidPanelType(panelType_) && PanelManager::Exists()) PanelManager::GetInstance()->ForgetPanel(this);
}

void PanelBase::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    const PanelHearsSpan rows = OwnHearing();
    for (size_t i = 0; i < rows.count; ++i) {
        const PanelHearRow& row = rows[i];
        // The loop does not stop at a match, so several rows for one id run in turn; IsBuilt() is
        // asked at each, so a handler that builds the panel lets later kOnceBuilt rows run on the
        // same packet.
        if (row.heard.id != packet->type()) continue;
        if ((row.when & panel_steps::kOnceBuilt) && !IsBuilt()) continue;
        rows.hand(*this, rows.rows, i, *packet);
    }
}

bool PanelBase::init() {
    if (!eng::Layer::init()) return false;
    backKeyBlocked = false;
    registerTouchDispatcher();
    return true;
}

void PanelBase::registerTouchDispatcher() {
    eng::TouchListener* l = eng::TouchListener::create();
    if (!l) return;
    // Through the virtual table, so a panel's own overrides are the ones asked.
    l->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    l->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    l->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    // A listener the dispatcher refuses is not kept; without one touchEnable() does nothing and
    // isSwallowingTouches() gives false.
    if (eng::dispatcher().addListener(l, this)) touchListener = l;
}

void PanelBase::touchEnable(bool swallow) {
    if (touchListener) touchListener->setSwallowTouches(swallow);
}

bool PanelBase::isSwallowingTouches() const { return touchListener && touchListener->isSwallowTouches(); }

bool PanelBase::onTouchBegan(eng::Touch* touch, eng::Event*) {
    GameController* gc = GameController::GetInstance();
    if (gc && gc->GetCurrentSceneType() == SceneType::World && isVisible()) {
        // The current scene is asked only when it is the world scene indeed.
        if (auto* world = dynamic_cast<WorldScene*>(gc->currentScene())) world->ShowTouchEffect(touch->location());
    }
    return true;
}

void PanelBase::HidePanel(bool) {
    if (!isVisible()) return;
    touchEnable(false);
    // Hidden before the children are, so a child that hides this panel from its own hide meets the
    // visibility check above instead of looping.
    setVisible(false);
    hide();
}

void PanelBase::hide() {
    // A child that closes a panel from its own hide must not change the walk.
    const std::vector<PanelBase*> children = childPanels;
    for (PanelBase* child : children) child->HidePanel(false);
}

void PanelBase::addChildPanel(PanelBase* panel) { childPanels.push_back(panel); }

void PanelBase::OnKeyReleased(int keyCode, eng::Event* event) {
    const std::vector<PanelBase*> children = childPanels;
    for (PanelBase* child : children) child->OnKeyReleased(keyCode, event);
    if (keyCode != eng::KeyCode::BACK || backKeyBlocked) return;
    if (!isVisible()) return;
    World* world = World::GetInstance();
    // The children ran first: with parent and child both visible and unblocked, one press closes
    // the child, which raises the count, and the parent returns here and stays open.
    if (world->GetNotificationCount(kBackKeyTaken) != 0) return;
    HidePanel(false);
    world->AddNotification(kBackKeyTaken);
}

void PanelBase::AttachCounted(eng::Node* parent) {
    if (parent) parent->addChild(this, TakeZOrder());
}

int PanelBase::TakeZOrder() {
    ++heldZOrders_;
    return PanelManager::GetInstance()->GetCurrentZOrder();
}

void PanelBase::GiveBackZOrder() {
    // An extra call must not lower the manager's counter for a value another panel holds.
    if (heldZOrders_ <= 0) return;
    --heldZOrders_;
    PanelManager::GetInstance()->SetCurrentZOrderMinus1();
}

void PanelBase::AttachAt(eng::Node* parent, int z) {
    if (parent) parent->addChild(this, z);
}

bool PanelBase::KeepRoot(eng::Node* root, bool whole, const char* what, const char* file, const char* func,
                         int line) {
    // A null root counts as not built too, and a partial build drops its root, so showWith() and
    // ShowAnew() refuse the panel afterwards.
    rootNode = whole ? root : nullptr;
    if (rootNode) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s not built", file, func, line, what);
    HidePanel(false);
    return false;
}

bool BodyHolds(const PacketBase& p, size_t off, size_t n, const char* what, const char* file, const char* func,
               int line) {
    if (p.has(off, n)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s, size:%zu", file, func, line, what, p.bodyLength());
    return false;
}

void PanelBase::showWith(bool swallow) {
    if (rootNode && !isVisible()) reveal(swallow);
}

bool PanelBase::ShowAnew() { return rootNode && reveal(true); }

bool PanelBase::reveal(bool swallow) {
    // Cleared first, so only a CloseSlot() during this redraw counts. The panel may still be
    // hidden then, where HidePanel() does nothing, so this flag is what tells reveal() to stop.
    closed_ = false;
    UpdateUi(0);
    // A panel that closed itself while it redrew stays closed.
    if (closed_) return false;
    Refresh();
    setVisible(true);
    touchEnable(swallow);
    return true;
}

void PanelBase::CloseSlot() {
    closed_ = true;
    // The slot may hold another panel or none; closing by type would then miss this one, so it
    // only hides itself.
    if (IsValidPanelType(panelType_) && PanelManager::GetInstance()->GetPanel(panelType_) == this)
        PanelManager::GetInstance()->HidePanel(panelType_);
    else
        HidePanel(false);
}

eng::Node* PanelBase::Named(const std::string& name) const { return FindNamed(this, name); }
