/*
 * Swaps the panel manager's rows for ones that make a RecordingPanel, and gathers what those
 * panels are told in one journal. The panels hold no pointer to the journal: note looks up
 * RecordingPanels::current() for each line. fill remembers the first row it displaced from a slot,
 * and the destructor hands those rows back before rows_ and names_ go.
 */
#include "tests/support/RecordingPanels.h"

#include <cstdio>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"

namespace eng::test {

namespace {

std::string slotText(PanelType t) { return std::to_string(int(t)); }

// z-orders as the real panels take them.
bool fixedZOrder(PanelType type, int& z) {
    // z is written only when the answer is true; for the other types Init leaves the order to
    // AttachCounted.
    switch (type) {
        case PanelType::ForgePanel:
        case PanelType::CastlePanel:
        case PanelType::GuildPanel:
        case PanelType::GroceryShopPanel:
        case PanelType::PotionShopPanel:
        case PanelType::ArenaPanel:
        case PanelType::TemplePanel:
        case PanelType::MyPetPanel:
            z = PanelManager::Z_ORDER_UILAYER;
            return true;
        case PanelType::BuffPartyInfoPanel:
            z = 120;
            return true;
        default:
            return false;
    }
}

}  // namespace

RecordingPanel::~RecordingPanel() { note("free"); }

void RecordingPanel::note(const std::string& what, const std::string& detail) const {
    // With no live journal the line is dropped, so a panel freed after its RecordingPanels writes
    // nothing.
    if (RecordingPanels* rec = RecordingPanels::current())
        rec->add(what + " " + slotText(GetPanelType()) + (detail.empty() ? "" : " " + detail));
}

void RecordingPanel::Init(eng::Node* parent) {
    note("new");
    // Without a parent the "new" line is already written, but no nodes are built and window_ stays
    // null.
    if (!parent) return;
    int z = 0;
    if (fixedZOrder(GetPanelType(), z))
        AttachAt(parent, z);
    else
        AttachCounted(parent);
    std::string title = "slot " + slotText(GetPanelType());
    if (const PanelRow* row = PanelManager::GetInstance()->Catalogue().Row(GetPanelType())) title = row->className;
    BuildNodes(this, {
        NineSliceRow("popup_window.png", Points(520, 320), {0.5f, 0.5f}, 10).Keep(window_),
        LabelRow(title, 30, {0.5f, 0.85f}, 10).Under(0).Align(eng::TextHAlignment::CENTER).Outline(),
        ButtonRow("public_button4.png", {0.5f, 0.5f}, 10, [this](eng::ui::Button*) { note("tap"); }).Under(0),
    }, this);
    rootNode = window_;
    // Calls the base version directly, so starting hidden writes no "hide" line.
    PanelBase::HidePanel(false);
}

void RecordingPanel::ShowPanel() {
    note("show");
    ShowAsModal();
}

void RecordingPanel::HidePanel(bool fromManager) {
    // Hiding a panel that is not visible writes no line; the check comes before the base call so
    // that it sees the state before hiding.
    if (isVisible()) note("hide");
    PanelBase::HidePanel(fromManager);
}

void RecordingPanel::UpdateUi(float dt) {
    ++updates_;
    char b[32];
    // %g drops trailing zeros: a dt of 0.5 on slot 33 gives "update 33 0.5".
    std::snprintf(b, sizeof b, "%g", double(dt));
    note("update", b);
}

void RecordingPanel::ProcessPacket(const PacketBase* packet) {
    note("packet", std::to_string(packet ? packet->type() : 0));
}

RecordingPanels::RecordingPanels() {
    current_ = this;
    recordOpeners(true);
}

RecordingPanels::~RecordingPanels() {
    // A RecordingPanels made later has taken over current_; its entry is left alone.
    if (current_ == this) current_ = nullptr;
    if (!PanelManager::Exists()) return;
    PanelManager* pm = PanelManager::GetInstance();
    // The observer's lambda holds `this`, so it must be removed before the object goes.
    pm->SetOpenerObserver(nullptr);
    for (const auto& [type, row] : replaced_) pm->PutPanelRow(PanelType(type), row);
}

void RecordingPanels::recordOpeners(bool on) {
    PanelManager* pm = PanelManager::GetInstance();
    if (on)
        pm->SetOpenerObserver([this](const std::string& call) { lines_.push_back(call); });
    else
        pm->SetOpenerObserver(nullptr);
}

void RecordingPanels::fill(std::initializer_list<PanelType> types) { fill(std::vector<PanelType>(types)); }

void RecordingPanels::fill(const std::vector<PanelType>& types) {
    PanelManager* pm = PanelManager::GetInstance();
    for (PanelType t : types) {
        if (!IsValidPanelType(t)) continue;
        std::string& name = names_[int(t)];
        name = "Recording" + slotText(t);
        PanelRow& row = rows_[int(t)];
        row.type = t;
        // The row only borrows this text. Map nodes stay put as other slots are added, so this
        // pointer and the &row given to the manager hold while the maps live.
        row.className = name.c_str();
        row.make = &MakePanel<RecordingPanel>;
        // A slot keeps what its panel hears, so the fan-out reaches it still.
        const auto kept = replaced_.find(int(t));
        const PanelRow* original = kept != replaced_.end() ? kept->second : pm->Catalogue().Row(t);
        row.hears = original ? original->hears : nullptr;
        row.hearsCount = original ? original->hearsCount : 0;
        row.classHears = original ? original->classHears : nullptr;
        const PanelRow* old = pm->PutPanelRow(t, &row);
        // Only the first displaced row is kept: on a second fill of the slot, `old` is this
        // object's own row, and restoring that would leave the manager a dangling pointer.
        if (!replaced_.count(int(t))) replaced_[int(t)] = old;
    }
}

void RecordingPanels::fillAll() {
    std::vector<PanelType> all;
    for (int32_t t = 0; t < kPanelTypeCount; ++t) all.push_back(PanelType(t));
    fill(all);
}

std::vector<std::string> RecordingPanels::take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

}  // namespace eng::test
