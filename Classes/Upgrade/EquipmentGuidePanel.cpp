/*
 * Lists guide pieces in a fixed grid of cells, filtered by the tab, the kind chosen on it and one
 * grade shared by the tabs. Init builds the nodes once. Later changes set slot and mark fields,
 * which Refresh brings to the nodes through their bindings. Tab, kind and grade choices are stored
 * first and followed by UpdateUi, which clears the cells, refills them from the front and ends in
 * the tab and grade marks. Packets for the drop lists and the detail pass through this panel as
 * well.
 */
#include "Classes/Upgrade/EquipmentGuidePanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Upgrade/EquipmentGradeDropListPanel.h"
#include "Classes/Upgrade/EquipmentGuideDetailPanel.h"
#include "Classes/Upgrade/EquipmentTypeDropListPanel.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/MissionTables.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ScrollView.h"

namespace {

// Seven columns and the 42 cells of kSlotCount make six rows. The position steps in buildSlots are
// fitted to this grid.
constexpr int kGuideColumns = 7;
constexpr float kGuideCellSide = 94;
const eng::Color4B kGuideTabGrey(179, 178, 177, 255);
const char* const kGuideTabAliases[EquipmentGuidePanel::kTabCount] = {"INVENTORY_WEAPON", "INVENTORY_ARMOR",
                                                                        "INVENTORY_ACCESSORY"};
// The badges (NotificationType) of each tab: first and last, both included.
const int kGuideTabBadges[EquipmentGuidePanel::kTabCount][2] = {{49, 56}, {57, 59}, {60, 63}};
// The last kind position of each tab's category.
const int kGuideLastPositions[EquipmentGuidePanel::kTabCount] = {7, 2, 3};
// Korean and the two Chinese ones take the narrow tabs.
const std::vector<int32_t> kGuideNarrowTabLanguages = {1, 3, 4};

// Null until there is a world with a user. The cells then stay empty and the grade marks are not
// touched.
EquipmentGuideManager* guideModel() {
    World* world = World::GetInstance();
    User* user = world ? world->GetUser() : nullptr;
    return user ? user->GetEquipmentGuideManager() : nullptr;
}

// The client event's signed 16-bit position; false (logged) when the body
// is too short to hold one.
bool eventPosition(const PacketBase& packet, int& position) {
    // The position takes two bytes, so a shorter body is refused before the read and the caller's
    // value stays as it was.
    if (packet.bodyLength() < 2) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,guide event without a position, type:%d", LOG_SRC, int(packet.type()));
        return false;
    }
    position = packet.i16(0);
    return true;
}

}  // namespace

EquipmentGuidePanel::EquipmentGuidePanel() = default;

// The cells' nodes, the lists and the detail belong to the scene under this panel.
EquipmentGuidePanel::~EquipmentGuidePanel() {
    // The slot records are the one thing freed here, as buildSlots made them with new.
    for (EquipmentGuideSlot* s : slots_) delete s;
}

void EquipmentGuidePanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    std::vector<NodeRow> rows;
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110));
    const int window = AddRow(rows, NineSliceRow("popup_window1.png", Points(801, 533), {0.5f, 0.5f}, 110)
                                        .Cascade().Name("window"));
    AddRow(rows, NineSliceRow("window_edge.png", Points(801, 533), {0.5f, 0.5f}, 0).Under(window));
    const int inner = AddRow(rows, NineSliceRow("public_window03.png", Points(770, 445), {0.5f, 0.45f}, 0).Under(window));
    AddRow(rows, NineSliceRow("character_awakebox.png", Points(745, 72), {0.5f, 0.89f}, 0).Under(inner));
    AddRow(rows, ButtonRow("button_exit.png", {0.99f, 0.988f}, 100).Under(window).Sound(Click::Popup).Closes()
                     .Name("close"));
    for (int i = 0; i < kTabCount; ++i) {
        const std::string n = std::to_string(i);
        // The current tab's button is disabled, which gives it the "on" picture and keeps it from
        // being tapped again. Centres lie at 0.13, 0.34 and 0.55 of the width, or 0.13, 0.32 and
        // 0.51 with the narrow tabs.
        const int tab = AddRow(rows, ButtonRow("illustrated_buttonoff.png", {0.13f + 0.21f * float(i), 0.917f}, 100,
                                               [this, i](eng::ui::Button*) { changeTab(i); })
                                         .Under(window).Size(Points(165, 55)).Disabled("illustrated_buttonon.png")
                                         .Tag(i).Name("tab" + n).Enabled([this, i] { return i != currentTab_; })
                                         .Lang(kGuideNarrowTabLanguages,
                                               Look().Size(Points(145, 55)).At(0.13f + 0.19f * float(i), 0.917f)));
        AddRow(rows, LabelRow(kGuideTabAliases[i], 22, {0.51f, 0.47f}, 100).Under(tab).Alias().Anchor(0.5f, 0.5f)
                         .Color(255, 255, 255).Outline().Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                         .Name("tabLabel" + n)
                         .Lang(kGuideNarrowTabLanguages, Look().FontSize(30).At(0.5f, 0.47f)));
        AddRow(rows, SpriteRow("icon_exclamation.png", {0.9f, 0.9f}, 100).Under(tab).Hidden().Name("tabMark" + n)
                         .Lang(kGuideNarrowTabLanguages, Look().At(0.85f, 0.9f))
                         .Shown([this, i] { return tabMarks_[size_t(i)]; }));
    }
    BuiltNodes n = BuildNodes(this, rows, this);
    window_ = n[size_t(window)];
    rootNode = window_;
    for (int i = 0; i < kTabCount; ++i)
        tabLabels_[size_t(i)] = n.Get<eng::Label>("tabLabel" + std::to_string(i));
    // Both drop lists and the scroll list are placed as fractions of the window, so they are made
    // only when it was built.
    if (window_) {
        if ((kindList_ = eng::create<EquipmentTypeDropListPanel>())) {
            kindList_->Init(window_);
            kindList_->SetPos(FractionOf(window_, 0.157f, 0.775f));
        }
        if ((gradeList_ = eng::create<EquipmentGradeDropListPanel>())) {
            gradeList_->Init(window_);
            // The grade list stands further right for display language 0 than for the others.
            const float x = TextManager::GetInstance()->GetDisplayLanguageType() != 0 ? 0.37f : 0.41f;
            gradeList_->SetPos(FractionOf(window_, x, 0.775f));
        }
        if (auto* list = eng::ui::ScrollView::create()) {
            list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
            list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            list->setContentSize(eng::Size(800, 340));
            // The inner area is about twice as high as the 340 points on view. A row step of 0.165
            // of 696 is about 115 points, which leaves a gap between cells 94 points high.
            list->setInnerSize(eng::Size(800, 696));
            list->setName("list");
            window_->addChild(list, 101);
            PlaceInParent(list, 0.5f, 0.38f);
            buildSlots(list->inner());
        }
    }
    if ((detail_ = eng::create<EquipmentGuideDetailPanel>())) {
        detail_->Init(this);
        addChildPanel(detail_);
    }
    // Comes after the lists and cells exist, because it sets the data of both lists and fills the
    // cells.
    changeTab(TAB_WEAPON);
    HidePanel(false);
}

void EquipmentGuidePanel::buildSlots(eng::Node* inner) {
    // The cells are built once. A second call would add a second set of buttons over the first.
    if (!inner || !slots_.empty()) return;
    slots_.reserve(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) {
        // Cell 9 is column 2 of row 1, so its centre is at 0.368 across and 0.758 up the inner
        // area.
        const float c = float(i % kGuideColumns), r = float(i / kGuideColumns);
        // The bindings below keep a reference to the slot for as long as the nodes are refreshed.
        // A slot of its own on the heap keeps its address when slots_ grows.
        auto* slot = new EquipmentGuideSlot;
        const EquipmentGuideSlot& v = *slot;
        // Under takes an index into this list: 0 is the button, 1 the icon, 2 the tag that carries
        // the label. Inserting a row means correcting these numbers and the n[1] below. The button
        // is enabled only while an icon shows, so an empty cell takes no tap.
        BuiltNodes n = BuildNodes(inner, {
            ButtonRow("public_equipbox1.png", {0.1f + 0.134f * c, 0.923f - 0.165f * r}, 100,
                      [this, i](eng::ui::Button*) { onSlot(i); })
                .Size(Points(kGuideCellSide, kGuideCellSide)).Sound(Click::None).Tag(i).Name("slot" + std::to_string(i))
                .Enabled([&v] { return v.iconShown; }),
            NineSliceRow("public_equipbox3.png", Points(kGuideCellSide, kGuideCellSide), {0.5f, 0.5f}, 100).Under(0)
                .Name("icon").Shown([&v] { return v.iconShown; }),
            SpriteRow("illustrated_tag.png", {0.07f, 0.07f}, 100).Under(0).Anchor(0, 0).Name("equippedTag")
                .Shown([&v] { return v.equipped; }),
            LabelRow("EQUIPMENT_GUIDE_EQUIPPED", 19, {0.37f, 0.54f}, 100).Under(2).Alias().Anchor(0.5f, 0.5f)
                .Color(255, 255, 255).Outline(),
            NineSliceRow("chat_mainwindow.png", Points(kGuideCellSide, kGuideCellSide), {0.5f, 0.5f}, 100).Under(0)
                .Name("cover").Shown([&v] { return v.cover; }),
            SpriteRow("icon_exclamation.png", {0.83f, 0.85f}, 100).Under(0).Name("rewardMark")
                .Shown([&v] { return v.reward; }),
        }, this);
        slot->icon = dynamic_cast<eng::NineSliceSprite*>(n[1]);
        slots_.push_back(slot);
    }
}

void EquipmentGuidePanel::ShowEquipmentGuidePanel(int8_t tab) {
    if (tab < TAB_WEAPON || tab > TAB_ACCESSORY) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid guide tab, tab:%d", LOG_SRC, int(tab));
        tab = TAB_WEAPON;
    }
    // Opening first lists the tab that was current before, and changeTab then moves to the one
    // asked for. If the guide is already open, ShowPanel returns at once and only the tab changes.
    ShowPanel();
    changeTab(tab);
}

// changeTab rebuilds the list and the marks.
void EquipmentGuidePanel::ShowPanel() {
    if (!window_ || isVisible()) return;
    changeTab(currentTab_);
    setVisible(true);
    touchEnable(true);
    World* world = World::GetInstance();
    User* user = world ? world->GetUser() : nullptr;
    // Reported once for each opening, since a call on an open guide has already returned above.
    if (RandomQuest* quest = user ? user->GetRandomQuest() : nullptr)
        quest->AchieveQuest(RANDOM_QUEST_RECEIVE_NEW_EQUIPMENT_REWARD, 0, 0);
}

void EquipmentGuidePanel::changeTab(int32_t tab) {
    if (tab < TAB_WEAPON || tab > TAB_ACCESSORY) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid guide tab, tab:%d", LOG_SRC, int(tab));
        // Unlike ShowEquipmentGuidePanel, a bad tab is not replaced by 0 here: the current tab and
        // its list stay.
        return;
    }
    for (int i = 0; i < kTabCount; ++i)
        if (tabLabels_[size_t(i)]) tabLabels_[size_t(i)]->setTextColor(i == tab ? eng::Color4B::WHITE : kGuideTabGrey);
    // Stored before UpdateUi, which picks the equipment type by it and whose Refresh updates the
    // tab buttons.
    currentTab_ = tab;
    // Armor and accessories keep their last chosen type in tabTypes_, so coming back to such a tab
    // shows that kind again. The grade is not kept by tab.
    if (kindList_) kindList_->SetData(tabTypes_[size_t(tab)]);
    if (gradeList_) gradeList_->SetData(grade_);
    UpdateUi(0);
}

void EquipmentGuidePanel::resetList() {
    // The data ids are left in place. A cleared iconShown is what marks a cell as empty for the
    // button, onSlot's caller and ListedIds.
    for (EquipmentGuideSlot* s : slots_) s->iconShown = s->cover = s->equipped = s->reward = false;
    Refresh();
}

void EquipmentGuidePanel::UpdateUi(float) {
    resetList();
    const EquipmentGuideManager* book = guideModel();
    if (!book) return;
    const EquipmentType type = EquipmentType(tabTypes_[size_t(currentTab_)]);
    const EquipmentGrade grade = EquipmentGrade(grade_);
    const int n = book->GetEquipmentDataInfoSize(type, grade);
    SpriteCache* sprites = SpriteCache::Running();
    size_t cell = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t id = book->GetDataInfo(type, grade, i).data_id;
        // A data id of 0 ends the list early, even if the reported size is larger.
        if (id == 0) break;
        // A missing row is logged and ends the fill, as a missing picture does.
        const PieceTableRow row = FindPieceTableRow(int8_t(type), id);
        if (!row.found()) break;
        // A weapon of another type or hand count is skipped without using a cell. i moves on but
        // cell does not, so the matching pieces stand side by side with no gaps.
        if (row.weapon && (row.weapon->weaponType != weaponType_ || row.weapon->oneHand != oneHand_)) continue;
        // With 42 cells the 43rd matching piece ends the fill. The flag keeps later refills from
        // logging the same thing again.
        if (cell >= slots_.size()) {
            if (overflowLogged_) break;
            overflowLogged_ = true;
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,guide list longer than its cells, type:%d, grade:%d, cells:%d",
                       LOG_SRC, int(type), int(grade), int(slots_.size()));
            break;
        }
        eng::Sprite* picture = sprites ? sprites->GetSprite(row.icon) : nullptr;
        if (!picture) break;
        EquipmentGuideSlot& slot = *slots_[cell];
        slot.dataId = id;
        if (slot.icon) {
            // The size is set after the frame, so a picture of another size still fills the
            // 94-point cell.
            slot.icon->setFrame(picture->frame());
            slot.icon->setContentSize(eng::Size(kGuideCellSide, kGuideCellSide));
        }
        slot.iconShown = true;
        // No entry in the guide means not collected, and the cell gets the cover. With an entry,
        // the tag shows a worn look and the exclamation mark a reward not yet received.
        const EquipmentGuide* entry = book->Get(int8_t(type), id);
        if (!entry) {
            slot.cover = true;
        } else {
            slot.equipped = entry->GetProp().lookEquipped() == 1;
            slot.reward = entry->GetProp().rewardReceived() == 0;
        }
        ++cell;
    }
    Refresh();
    updateNotification();
}

void EquipmentGuidePanel::updateNotification() {
    World* world = World::GetInstance();
    for (int t = 0; t < kTabCount; ++t) {
        bool any = false;
        // A tab is marked as soon as one badge in its range has a count above 0; armor, for
        // example, looks at 57 to 59. Without a world the marks are off.
        for (int b = kGuideTabBadges[t][0]; world && b <= kGuideTabBadges[t][1] && !any; ++b)
            any = world->GetNotificationCount(NotificationType(b)) > 0;
        tabMarks_[size_t(t)] = any;
    }
    // Refreshed before the test below, so the tab marks are right even when there is no guide or
    // no grade list.
    Refresh();
    const EquipmentGuideManager* book = guideModel();
    if (!book || !gradeList_) return;
    bool r[4] = {};
    // Grades 1 to 4 fill r[0] to r[3], asked for the kind now on show, so the marks change with
    // the tab and the kind. The leading :: is needed because the panel's own WeaponType method
    // hides the enum's name.
    for (int g = 1; g <= 4; ++g)
        r[g - 1] = book->CheckEnableGuideReward(EquipmentType(tabTypes_[size_t(currentTab_)]), EquipmentGrade(g),
                                                ::WeaponType(weaponType_), oneHand_);
    gradeList_->UpdateNotification(r[0], r[1], r[2], r[3]);
}

std::vector<int16_t> EquipmentGuidePanel::ListedIds() const {
    std::vector<int16_t> out;
    for (const EquipmentGuideSlot* s : slots_) {
        // UpdateUi fills from the front, so the first empty cell ends the list.
        if (!s->iconShown) break;
        out.push_back(s->dataId);
    }
    return out;
}

void EquipmentGuidePanel::onSlot(int index) {
    const EquipmentGuideManager* book = guideModel();
    if (!book || !detail_ || index < 0 || index >= int(slots_.size())) return;
    const int8_t type = int8_t(tabTypes_[size_t(currentTab_)]);
    const int16_t id = slots_[size_t(index)]->dataId;
    const EquipmentGuide* entry = book->Get(type, id);
    // An uncollected piece goes with a default entry, which the detail takes as not collected.
    detail_->Show(type, id, entry ? entry->GetProp() : EquipmentGuideProperty());
}

void EquipmentGuidePanel::applyKind(int position) {
    // The last position depends on the tab: 7 for weapons, 2 for armor and 3 for accessories. A
    // position outside the range changes nothing.
    if (position < 0 || position > kGuideLastPositions[currentTab_]) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid guide kind, tab:%d, position:%d", LOG_SRC, int(currentTab_),
                   position);
        return;
    }
    switch (currentTab_) {
        case TAB_WEAPON:
            // Position 0 is the one-handed sword, and any other position gives type position + 1,
            // so 4 gives type 5. The one-hand flag is also set for the position that lands on the
            // spear. Both values have to match a weapon's row in UpdateUi.
            weaponType_ = position == 0 ? WEAPON_TYPE_SWORD : position + 1;
            oneHand_ = position == 0 || position + 1 == WEAPON_TYPE_SPEAR;
            break;
        // Armor and accessory types are consecutive in the enum, so the position is added to the
        // first type of the group: 0 is the helmet here and the ring below.
        case TAB_ARMOR: tabTypes_[TAB_ARMOR] = position + EQUIPMENT_TYPE_HELMET; break;
        default: tabTypes_[TAB_ACCESSORY] = position + EQUIPMENT_TYPE_RING; break;
    }
    if (kindList_) kindList_->SelectEquipmentType(position);
    UpdateUi(0);
}

// The detail's answers and the drop lists' events, in any scene.
const PanelHear<EquipmentGuidePanel> EquipmentGuidePanel::kHears[] = {
    {ByController(GameMessage::ReceiveEquipmentGuideRewardRes), &EquipmentGuidePanel::onGuideAnswer},
    {ByController(GameMessage::ExtractEquipmentAppearanceRes), &EquipmentGuidePanel::onGuideAnswer},
    {ByController(GameMessage::EquipEquipmentAppearanceRes), &EquipmentGuidePanel::onGuideAnswer},
    {ByController(ClientEvent::EquipmentTypeChosenEvent), &EquipmentGuidePanel::onKindChosen},
    {ByController(ClientEvent::EquipmentGradeChosenEvent), &EquipmentGuidePanel::onGradeChosen},
    {ByController(ClientEvent::EquipmentDropListClosedEvent), &EquipmentGuidePanel::handDropLists},
};

PanelHearsSpan EquipmentGuidePanel::Hearing() { return PanelHearsOf(kHears); }

void EquipmentGuidePanel::onGuideAnswer(const PacketBase& packet) {
    // The detail takes the answer first and reads its entry again, then the cells are refilled
    // from the same guide, so tags and reward marks match it.
    if (detail_) detail_->ProcessPacket(&packet);
    UpdateUi(0);
}

// The lists hear each of their events before the guide reads it.
void EquipmentGuidePanel::handDropLists(const PacketBase& packet) {
    if (gradeList_) gradeList_->ProcessPacket(&packet);
    if (kindList_) kindList_->ProcessPacket(&packet);
}

// The lists get the event even if its position turns out to be missing or out of range. In that
// case the kind stays as it was.
void EquipmentGuidePanel::onKindChosen(const PacketBase& packet) {
    handDropLists(packet);
    int position = 0;
    if (eventPosition(packet, position)) applyKind(position);
}

void EquipmentGuidePanel::onGradeChosen(const PacketBase& packet) {
    handDropLists(packet);
    int position = 0;
    if (!eventPosition(packet, position)) return;
    if (position < 0 || position > 3) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid guide grade, position:%d", LOG_SRC, position);
        return;
    }
    // The event carries a 0-based position while the tables use grades from 1, so position 2
    // selects grade 3. It is stored before UpdateUi, which filters by it.
    grade_ = position + 1;
    UpdateUi(0);
}
