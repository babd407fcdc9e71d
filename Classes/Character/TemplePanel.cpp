/*
 * Builds the temple screen and switches it between a menu and two views, paladin and donation.
 * Init makes the picture, figure, NPC, views and buttons; after that actionState_ alone decides
 * what shows. A menu press or the back button goes through changeActionState, which stores the
 * state and lets updateActionState hide everything and show the part that belongs to it. Server
 * messages are passed to the views separately from that state.
 */
#include "Classes/Character/TemplePanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Character/PaladinPanel.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Server/CommonData/CommonDataEnums.h"

namespace temple_view {

constexpr int kWidgetZ = 100;
constexpr int kBackLabelZ = 110;
constexpr TextureSet kTempleSheet = 14;

// A view made by the temple, built under its background and listed among its
// child panels; null (logged) when it cannot be made.
template <class P>
P* makeView(PanelBase* temple, eng::Node* background, const char* name) {
    // The view is registered as a child panel only after its own Init has run. Callers must keep
    // the null result in mind, which is why each use of a view here tests its pointer first.
    P* view = eng::create<P>();
    if (!view) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,temple view not made, view:%s", LOG_SRC, name);
        return nullptr;
    }
    view->Init(background);
    temple->addChildPanel(view);
    return view;
}

}  // namespace temple_view

TemplePanel::TemplePanel() = default;

TemplePanel::~TemplePanel() = default;

void TemplePanel::Init(eng::Node* parent) {
    using namespace temple_view;
    SpriteCache::InitRunning({kTempleSheet});
    AttachAt(parent, kZOrder);
    // Everything else hangs under the backdrop, so without it the build stops. rootNode is not
    // assigned on this path, and ShowPanel does nothing without it.
    if (!(background_ = AddHallBackdrop(this, parent, "bg_temple.png", kZOrder, "temple"))) {
        HidePanel(false);
        return;
    }
    rootNode = background_;

    const eng::Size bg = background_->contentSize();
    figure_ = std::make_unique<UiCreature>();
    figure_->Init(background_, eng::Vec2(0.805f * bg.width, 0.18f * bg.height), 0.65f, false, kWidgetZ);

    if (!(npc_ = NpcDialoguePanel::MakeShown(background_, kNpcId)))
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,temple view not made, view:NpcDialoguePanel", LOG_SRC);
    paladin_ = makeView<PaladinPanel>(this, background_, "PaladinPanel");
    // The donation view may be missing; its pointer then stays null and menuShown leaves its menu
    // entry out.
    if ((donation_ = MakeTempleDonationView())) {
        donation_->Init(background_);
        addChildPanel(donation_);
    }
    dressFigure();

    // The back button has to stay the first row: its label is attached with Under(0), which names
    // a row by its position in this list.
    std::vector<NodeRow> rows = {
        ButtonRow("talk_back.png", {0.945f, 0.934f}, kWidgetZ, [this](eng::ui::Button*) { onBack(); }).Name("back"),
        LabelRow("BACK", 32, {0.525f, 0.5f}, kBackLabelZ).Under(0).Anchor(0.5f, 0.5f).Name("backLabel"),
    };
    const char* const labels[2] = {"TEMPLE_PALADIN", "TEMPLE_DONATION"};
    // The tag i equals the ActionState value of the view, 0 for paladin and 1 for donation, and
    // onMenu relies on that. The buttons stand at heights 0.65 and 0.50 of the background.
    // AddRow's result is the button's position in the list, used to hang both ornaments and the
    // label under it.
    for (int i = 0; i < 2; ++i) {
        const std::string s = std::to_string(i);
        const int button = AddRow(rows, ButtonRow("talk_box1.png", {0.83f, 0.65f - 0.15f * float(i)}, kWidgetZ,
                                                  [this](eng::ui::Button* b) { onMenu(b->tag()); })
                                            .Size(Points(346, 86)).Tag(i).Keep(menu_[size_t(i)].button)
                                            .Name("menu" + s).Shown([this, i] { return menuShown(i); }));
        AddRow(rows, SpriteRow("talk_pattern2.png", {1, 0}, 0).Under(button).Anchor(1, 0));
        AddRow(rows, SpriteRow("talk_pattern2.png", {0, 1}, 0).Under(button).Anchor(1, 0).Scale(-1, -1));
        AddRow(rows, LabelRow(labels[i], 35, {0.5f, 0.5f}, kWidgetZ).Under(button).Alias().Anchor(0.5f, 0.5f)
                         .Name("menuLabel" + s));
    }
    BuildNodes(background_, rows, this);
    // The labels can be looked up by name only after BuildNodes has made them, whereas the buttons
    // are filled in through Keep.
    for (int i = 0; i < 2; ++i) menu_[size_t(i)].label = Named("menuLabel" + std::to_string(i));
    // Brings the freshly built parts into line with the starting state, so the menu is already set
    // up when the panel is first shown.
    updateActionState();
    HidePanel(false);
}

// Dressed once: costume 200 whatever the player wears, the guide's looks of
// the worn weapon and of the shield slot.
void TemplePanel::dressFigure() {
    const User* user = World::CurrentUser();
    if (!figure_ || !user) return;
    EquipmentManager* equipment = user->GetEquipmentManager();
    const EquipmentGuideManager* guide = user->GetEquipmentGuideManager();
    if (!equipment) return;
    const Equipment* weapon = equipment->GetEquipped(EQUIPMENT_TYPE_WEAPON);
    // With no weapon worn the guide is asked about id 0, and with no guide both looks are 0, so
    // the figure is still dressed.
    const int16_t weaponId = weapon ? weapon->GetDataId() : 0;
    figure_->UpdateApperance(user->GetAppearance(), kFigureCostume);
    figure_->UpdateEquipment(kFigureCostume, guide ? guide->GetWeaponId(weaponId) : 0,
                             guide ? guide->GetEquipmentId(EQUIPMENT_TYPE_SHIELD) : 0, equipment->GetEquippedList(),
                             false, false);
}

void TemplePanel::ShowPanel() {
    // A second call while the panel is visible must not open it as a modal again.
    if (!rootNode || isVisible()) return;
    ShowAsModal();
    SetWorldCurrencyFrame(CurrencyFrame::TempleMenu);
}

void TemplePanel::UpdateUi(float dt) {
    // Runs whichever state is active, so the donation view goes on being updated while the menu or
    // the paladin view shows.
    if (donation_) donation_->UpdateUi(dt);
}

// Handed on to its views whichever one shows.
const PanelHear<TemplePanel> TemplePanel::kHears[] = {
    {ByHud(GameMessage::UpgradeSkillRes), &TemplePanel::onPaladinNews},
    {ByController(GameMessage::GetDonationRankingRes), &TemplePanel::onDonationNews},
    {ByController(GameMessage::DonateMoneyRes), &TemplePanel::onDonationNews},
    {ByController(GameMessage::GetGuildMemberDonationRankingRes), &TemplePanel::onDonationNews},
    {ByController(GameMessage::GuildDonationNotify), &TemplePanel::onDonationNews},
};

PanelHearsSpan TemplePanel::Hearing() { return PanelHearsOf(kHears); }

void TemplePanel::onPaladinNews(const PacketBase& packet) {
    if (paladin_) paladin_->ProcessPacket(&packet);
}

void TemplePanel::onDonationNews(const PacketBase& packet) {
    if (donation_) donation_->ProcessPacket(&packet);
}

bool TemplePanel::onTouchBegan(eng::Touch*, eng::Event*) {
    if (npc_) npc_->SetRandomText();
    return true;
}

void TemplePanel::changeActionState(ActionState state) {
    actionState_ = state;
    updateActionState();
}

void TemplePanel::updateActionState() {
    // The order matters: the menu frame is set and every part hidden first, then the case turns on
    // only what it needs. A view case replaces the frame with TempleView, so no case has to know
    // which state came before.
    SetWorldCurrencyFrame(CurrencyFrame::TempleMenu);
    if (npc_) npc_->HidePanel(false);
    if (paladin_) paladin_->HidePanel(false);
    if (donation_) donation_->HidePanel(false);
    if (figure_) figure_->SetVisible(false);
    switch (actionState_) {
        case ACTION_MENU:
            if (npc_) npc_->ShowPanel();
            if (figure_) figure_->SetVisible(true);
            break;
        case ACTION_PALADIN:
            SetWorldCurrencyFrame(CurrencyFrame::TempleView);
            if (paladin_) paladin_->ShowPanel();
            break;
        case ACTION_DONATION:
            SetWorldCurrencyFrame(CurrencyFrame::TempleView);
            if (donation_) donation_->ShowPanel();
            break;
    }
    // Needed last: the menu buttons' visibility comes from menuShown, which reads actionState_ and
    // is asked again on a refresh.
    Refresh();
}

// The menu's entries show on the menu; none leads to a view the temple
// does not have.
bool TemplePanel::menuShown(int entry) const {
    return actionState_ == ACTION_MENU && (entry == 0 || donation_ != nullptr);
}

// Back works in two steps. From a view it returns to the menu; from the menu it gives the currency
// frame back to the lobby and closes the panel.
void TemplePanel::onBack() {
    if (actionState_ == ACTION_PALADIN || actionState_ == ACTION_DONATION) {
        changeActionState(ACTION_MENU);
        return;
    }
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    // Released at the frame's end: this handler is still on the stack.
    PanelManager::GetInstance()->HidePanel(PanelType::TemplePanel);
}

// The tag must be one of the two view states; another value changes nothing.
void TemplePanel::onMenu(int tag) {
    if (tag == ACTION_PALADIN) changeActionState(ACTION_PALADIN);
    else if (tag == ACTION_DONATION) changeActionState(ACTION_DONATION);
    // Gives the donation view one update with no time passed, right after the switch, instead of
    // leaving it to the next regular call.
    UpdateUi(0);
}
