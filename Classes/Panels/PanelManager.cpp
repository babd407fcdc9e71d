#include "Classes/Panels/PanelManager.h"

#include "Classes/App/GameController.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "framework/Base/Log.h"
#include "platform/engine/Core.h"

namespace {

// The slots the per-frame update refreshes, in this order; the others
// refresh when shown and on their messages.
struct FrameUpdateRow {
    PanelType type;
    bool whileVisibleOnly;
};
const FrameUpdateRow kFrameUpdateRows[] = {
    {PanelType::MailboxPanel, false},
    {PanelType::FriendPanel, false},
    {PanelType::BuffItemInfoPanel, true},
    {PanelType::AutoActionPanel, false},
    {PanelType::GuildTabMenuPanel, false},
    {PanelType::GuildOccupationPanel, false},
    {PanelType::RaidPanel, false},
    {PanelType::RaidAuctionPanel, false},
    {PanelType::ForgePanel, false},
    {PanelType::CastlePanel, false},
    {PanelType::CostumeShopPanel, false},
    {PanelType::GroceryShopPanel, false},
    {PanelType::IapShopPanel, false},
    {PanelType::PackageShopPanel, false},
    {PanelType::MyPetShopCardPanel, false},
    {PanelType::GuildPanel, false},
    {PanelType::TemplePanel, false},
    {PanelType::MiniGamePanel, true},
    {PanelType::FlappyBirdMapPanel, true},
    {PanelType::AvoidPooMapPanel, true},
    {PanelType::MissileWarMapPanel, true},
    {PanelType::WorldMapPanel, true},
    {PanelType::PrologueAnimationPanel, true},
    {PanelType::EventTabPanel, true},
    {PanelType::ReceivePartyInvitationPanel, true},
    {PanelType::ArenaPanel, true},
    {PanelType::DungeonEntrancePanel, true},
    {PanelType::EventBingoPanel, false},
};

}  // namespace

PanelManager::PanelManager() : catalogue_(std::make_unique<PanelCatalogue>(GamePanelTables())) {}

// The panels belong to the scene graph; each empties its own slot if it goes
// later, and finds the manager gone. Only the ones set aside are the
// manager's own, freed while their runtime stands.
PanelManager::~PanelManager() {
    if (eng::runtimeExists()) DropSetAside();
}

void PanelManager::HidePanel(PanelType type) {
    if (!IsValidPanelType(type)) return;
    PanelBase* panel = panels_[size_t(type)];
    if (!panel) return;
    // Emptied first, so a panel whose own HidePanel closes its slot again
    // finds it empty and the counter goes down once.
    panels_[size_t(type)] = nullptr;
    eng::RefPtr<PanelBase> hold(panel);
    panel->HidePanel(true);
    panel->stopAllActions();
    eng::releaseAtFrameEnd(panel);
    // What the panel took comes back: one for a stacked panel, none for the
    // NPC panels and the others at fixed z-orders, none for a dialog that
    // gave its value back when it hid itself.
    giveBackZOrders(panel->HeldZOrders());
}

void PanelManager::giveBackZOrders(int held) {
    if (held <= 0) return;
    currentZOrder_ -= held;
    if (currentZOrder_ < Z_ORDER_UILAYER) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,CurrentZOrder is less than Z_ORDER_UILAYER, %d", LOG_SRC,
                   currentZOrder_);
        currentZOrder_ = Z_ORDER_UILAYER;
    }
}

void PanelManager::HideAllPanel() {
    for (int32_t t = 0; t < kPanelTypeCount; ++t)
        if (panels_[size_t(t)]) HidePanel(PanelType(t));
}

bool PanelManager::IsVisible() const {
    for (PanelBase* p : panels_)
        if (p && p->isVisible()) return true;
    return false;
}

bool PanelManager::IsVisible(PanelType type) const {
    PanelBase* p = GetPanel(type);
    return p && p->isVisible();
}

PanelBase* PanelManager::GetPanel(PanelType type) const {
    return IsValidPanelType(type) ? panels_[size_t(type)] : nullptr;
}

void PanelManager::UpdateUi(float dt) {
    for (const FrameUpdateRow& row : kFrameUpdateRows) {
        PanelBase* p = panels_[size_t(row.type)];
        if (!p || (row.whileVisibleOnly && !p->isVisible())) continue;
        p->UpdateUi(dt);
    }
}

void PanelManager::ReleaseAll() {
    panels_.fill(nullptr);
    DropSetAside();
}

void PanelManager::ReleaseScene(const eng::Node* scene) {
    if (!scene) return;
    for (PanelBase*& p : panels_)
        if (p && scene->isAncestorOf(p)) p = nullptr;
}

void PanelManager::ForgetPanel(const PanelBase* panel) {
    for (PanelBase*& p : panels_)
        if (p == panel) p = nullptr;
    for (PanelBase*& p : aside_)
        if (p == panel) p = nullptr;
}

bool PanelManager::SetAside(PanelType type) {
    PanelBase* panel = GetPanel(type);
    if (!panel) return false;
    if (PanelBase* older = aside_[size_t(type)]) {
        aside_[size_t(type)] = nullptr;
        older->release();
    }
    panels_[size_t(type)] = nullptr;
    panel->retain();
    aside_[size_t(type)] = panel;
    panel->HidePanel(true);
    panel->stopAllActions();
    // Off the scene without cleanup: its listeners pause and resume with it.
    panel->removeFromParent(false);
    giveBackZOrders(panel->HeldZOrders());
    return true;
}

PanelBase* PanelManager::PutBack(PanelType type) {
    if (!IsValidPanelType(type) || panels_[size_t(type)]) return nullptr;
    PanelBase* panel = aside_[size_t(type)];
    if (!panel) return nullptr;
    GameController* gc = GameController::GetInstance();
    eng::Node* scene = gc ? gc->currentScene() : nullptr;
    if (!scene) return nullptr;
    // A stacked panel goes on top, taking the values it held again; one at a
    // fixed z-order goes back to it.
    const int held = panel->HeldZOrders();
    const int z = held > 0 ? currentZOrder_ : panel->localZOrder();
    if (held > 0) currentZOrder_ += held;
    scene->addChild(panel, z);
    aside_[size_t(type)] = nullptr;
    panels_[size_t(type)] = panel;
    // The scene holds it now.
    panel->release();
    panel->ShowPanel();
    return panel;
}

bool PanelManager::HasSetAside(PanelType type) const {
    return IsValidPanelType(type) && aside_[size_t(type)] != nullptr;
}

void PanelManager::DropSetAside() {
    for (PanelBase*& p : aside_) {
        PanelBase* panel = p;
        p = nullptr;
        if (panel) panel->release();
    }
}

void PanelManager::OnKeyReleased(int keyCode, eng::Event* event) {
    for (int32_t t = 0; t < kPanelTypeCount; ++t)
        if (PanelBase* p = panels_[size_t(t)]) p->OnKeyReleased(keyCode, event);
}

const PanelRow* PanelManager::PutPanelRow(PanelType type, const PanelRow* row) { return catalogue_->Put(type, row); }

PanelBase* PanelManager::InitSlot(PanelType type, const char* opener) {
    if (opener) TellOpener(std::string(opener) + "()");
    if (PanelBase* p = GetPanel(type)) return p;
    return CreateSlot(type);
}

PanelBase* PanelManager::ShowSlot(PanelType type, const char* opener) {
    if (opener) TellOpener(std::string(opener) + "()");
    PanelBase* p = InitSlot(type, nullptr);
    if (p) p->ShowPanel();
    return p;
}

PanelBase* PanelManager::CreateSlot(PanelType type, const std::function<void(PanelBase*)>& prepare) {
    const PanelRow* row = catalogue_->Row(type);
    if (!row) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,no panel class for slot %d", LOG_SRC, int(type));
        return nullptr;
    }
    GameController* gc = GameController::GetInstance();
    eng::Node* scene = gc ? gc->currentScene() : nullptr;
    if (!scene) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no scene to put the panel on, class:%s", LOG_SRC, row->className);
        return nullptr;
    }
    if (panels_[size_t(type)]) HidePanel(type);
    PanelBase* panel = row->make(*row);
    if (!panel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to create panel, class:%s", LOG_SRC, row->className);
        return nullptr;
    }
    eng::RefPtr<PanelBase> hold(panel);
    panel->SetPanelType(type);
    if (prepare) prepare(panel);
    panel->Init(scene);
    // A panel that did not attach itself would be freed at the frame's end
    // with its slot still pointing at it.
    if (!panel->parent()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,panel did not attach to the scene, class:%s", LOG_SRC,
                   row->className);
        return nullptr;
    }
    panels_[size_t(type)] = panel;
    return panel;
}
