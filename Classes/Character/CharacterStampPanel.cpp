/*
 * Builds a tab with a summed ability list on the left and a scrolling five-column grid of stamp
 * cells on the right. Init lays out the nodes once and ends by hiding the panel; ShowPanel and the
 * level-up message then go through UpdateUi, which reads the current user's StampManager afresh.
 * The update methods write only plain strings and totals into members and cells, and Refresh
 * brings them to the labels and sprites through the bindings given when the rows were built. Icon
 * scale is the exception, set directly on the sprite.
 */
#include "Classes/Character/CharacterStampPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/engine/ScrollView.h"

namespace stamp_tab {

constexpr TextureSet kStampSheet = 19;
constexpr int kTabZ = 110;
constexpr int kWidgetZ = 100;
constexpr int kColumns = 5;
const char kEmptyBox[] = "public_equipbox3.png";
const eng::Color3B kNameColour{255, 211, 161};

// Can be null, so callers test it before asking for the stamp manager.
User* tabPlayer() { return World::CurrentUser(); }
int32_t displayLanguage() { return TextManager::GetInstance()->GetDisplayLanguageType(); }
std::string stampNodeName(const char* name, int i) { return name + std::to_string(i); }

}  // namespace stamp_tab

CharacterStampPanel::CharacterStampPanel() = default;
CharacterStampPanel::~CharacterStampPanel() = default;

void CharacterStampPanel::Init(eng::Node* parent) {
    using namespace stamp_tab;
    const CharacterFrames frame = CharacterTabMenuPanel::Frames();
    backKeyBlocked = true;
    SpriteCache::InitRunning({kStampSheet});
    AttachAt(parent, kTabZ);
    // These are positions in the row list below, counted from 0, and Under() takes them as
    // parents. Adding or moving a row ahead of one shifts it: the window line is row 4, so the
    // right frame is 5 and the possession box is kRight + 1. The count label's 0.667 width scale
    // undoes the box's 1.5 stretch (1.5 x 0.667 is about 1), which keeps its digits undistorted.
    enum { kRoot, kLeft, kWindow, kRight = 5 };
    BuiltNodes n = BuildNodes(this, {
        HostedBaseRow(frame, kTabZ).Name("root"),
        HostedLeftRow(frame, kWidgetZ).Keep(leftFrame),
        NineSliceRow("public_window03.png", Points(507, 565), {0.498f, 0.5f}, kWidgetZ).Under(kLeft),
        LabelRow("STAMP_BONUS", 37, {0.5f, displayLanguage() == TEXT_LANGUAGE_ENGLISH ? 0.97f : 0.92f}, kWidgetZ)
            .Under(kWindow).Alias().Anchor(0.5f, 0.5f).Color(247, 178, 57).Outline(),
        NineSliceRow("equipment_windowline.png", Points(450, 10), {0.5f, 0.85f}, kWidgetZ).Under(kWindow),
        HostedRightRow(frame, kWidgetZ).Keep(rightFrame),
        SpriteRow("user_possessionbox.png", {0.19f, 0.082f}, kWidgetZ).Under(kRight).Scale(1.5f, 1),
        LabelRow("80/80", 27, {0.5f, 0.5f}, kWidgetZ).Under(kRight + 1).Anchor(0.5f, 0.5f).Outline()
            .Scale(0.667f, 1).Name("acquisition").Text([this] { return acquisition; }),
        ButtonRow("button_help.png", {0.935f, 0.983f}, kWidgetZ, [](eng::ui::Button*) {
            // The help layout follows GetLanguageType, while the labels of this tab follow the
            // display language; the two are separate settings.
            const bool korean = TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_KOREAN;
            if (korean) ShowHelp("character_stamp", 0.87f, 0, 0);
            else ShowHelp("character_stamp", 1.0f, 21, 18);
        }).Under(kRoot).Sound(Click::Popup).Name("help"),
    }, this);
    // The builders below use the window and rightFrame without testing them, so a failed frame has
    // to stop here.
    if (!KeepRoot(n[kRoot], leftFrame && rightFrame && n[kWindow], "stamp tab frames", LOG_SRC)) return;
    buildAbilityLines(n[kWindow]);
    buildCells();
    HidePanel(false);
}

// Lays the lines out in pairs, left then right: k = 5 gives column 1, row 2, so its y is 0.8 -
// 0.15 = 0.65, or 0.63 in English. Names are anchored at their left edge and values at their
// right, so both columns stay aligned whatever the text length.
void CharacterStampPanel::buildAbilityLines(eng::Node* window) {
    using namespace stamp_tab;
    const int32_t display = displayLanguage();
    const bool english = display == TEXT_LANGUAGE_ENGLISH, japanese = display == TEXT_LANGUAGE_JAPANESE;
    std::vector<NodeRow> rows;
    for (int k = 0; k < kAbilityLines; ++k) {
        const int column = k % 2, row = k / 2;
        const float y = (english ? 0.78f : 0.8f) - 0.075f * float(row);
        const float nameX = japanese ? (column ? 0.515f : 0.02f) : (column ? 0.535f : 0.04f);
        NodeRow name = LabelRow("", 23, {nameX, y}, kWidgetZ).Anchor(0, 0.5f).Color(kNameColour).Outline()
                           .Name(stampNodeName("abilityName", k));
        // The long names of these languages shrink into a box.
        if (english || japanese) {
            name.fontSize = english ? 15 : 17;
            name.Box(Points(180, 40)).Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
        }
        // k is captured by value because the binding is read long after this loop has ended.
        AddRow(rows, name.Text([this, k] { return abilityNames[size_t(k)]; }));
        AddRow(rows, LabelRow("", 23, {column ? 0.955f : 0.46f, y}, kWidgetZ).Anchor(1, 0.5f).Outline()
                         .Name(stampNodeName("abilityValue", k)).Text([this, k] { return abilityValues[size_t(k)]; }));
    }
    BuildNodes(window, rows, this);
}

void CharacterStampPanel::buildCells() {
    using namespace stamp_tab;
    stampScrollView = eng::ui::ScrollView::create();
    // Without the view stampCells stays empty, which updateList's bound and ShowPanel's test both
    // allow for.
    if (!stampScrollView) return;
    stampScrollView->setName("stampScroll");
    stampScrollView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    stampScrollView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    stampScrollView->setContentSize(eng::Size(600, 455));
    // Cell positions are fractions of this size, so changing it also changes the spacing: a row
    // step of 0.059 is about 111 units of 1880, and a column step of 0.19 is 114 of 600.
    stampScrollView->setInnerSize(eng::Size(600, 1880));
    stampScrollView->setPosition(FractionOf(rightFrame, 0.522f, 0.55f));
    rightFrame->addChild(stampScrollView, kWidgetZ);
    std::vector<NodeRow> rows;
    for (int j = 0; j < kCellCount; ++j) {
        // Each cell is allocated on its own because the bindings below hold a reference to it;
        // cells stored directly in the vector would move as it grows.
        stampCells.push_back(std::make_unique<StampCell>());
        const StampCell& cell = *stampCells.back();
        const int column = j % kColumns, row = j / kColumns;
        // The tag carries the cell index to onCell, which uses it as the stamp index.
        const int button =
            AddRow(rows, ButtonRow("public_equipbox1.png", {0.1f + 0.19f * float(column), 0.95f - 0.059f * float(row)},
                                   kWidgetZ, [this](eng::ui::Button* b) { onCell(b->tag()); })
                             .Tag(j).Name(stampNodeName("stampCell", j)));
        AddRow(rows, SpriteRow(kEmptyBox, {0.5f, 0.5f}, kWidgetZ).Under(button));
        AddRow(rows, SpriteRow(kEmptyBox, {0.49f, 0.5f}, kWidgetZ).Under(button).Name(stampNodeName("cellIcon", j))
                         .Image([&cell] { return cell.icon; }));
        AddRow(rows, LabelRow("", 18, {0.825f, 0.23f}, kWidgetZ).Under(button).Anchor(1, 0.5f).Outline()
                         .Name(stampNodeName("cellCount", j)).Text([&cell] { return cell.count; }));
    }
    BuiltNodes n = BuildNodes(stampScrollView->inner(), rows, this);
    for (int j = 0; j < kCellCount; ++j) {
        StampCell& cell = *stampCells[size_t(j)];
        cell.icon = kEmptyBox;
        cell.button = n.Get<eng::ui::Button>(stampNodeName("stampCell", j));
        // The frame sprite has no name, so it is found by position. Each cell adds four rows in
        // the order button, frame, icon, count, so cell 2 starts at row 8 and its frame is row 9.
        // Adding a row per cell means changing this factor.
        cell.frameSprite = dynamic_cast<eng::Sprite*>(n[size_t(4 * j + 1)]);
        cell.iconSprite = n.Get<eng::Sprite>(stampNodeName("cellIcon", j));
        cell.countLabel = n.Get<eng::Label>(stampNodeName("cellCount", j));
    }
}

void CharacterStampPanel::ShowPanel() {
    if (!rootNode) return;
    // Contents are filled before the panel turns visible, and each opening starts at the top of
    // the grid.
    UpdateUi(0);
    if (stampScrollView) stampScrollView->jumpToTop();
    setVisible(true);
    touchEnable(false);
}

void CharacterStampPanel::HidePanel(bool fromManager) { PanelBase::HidePanel(fromManager); }

void CharacterStampPanel::UpdateUi(float) {
    if (!rootNode) return;
    updateList();
    updateAbilityList();
}

// Handed by the character screen.
const PanelHear<CharacterStampPanel> CharacterStampPanel::kHears[] = {
    {Asked(GameMessage::LevelUpNotify), &CharacterStampPanel::onLevelUp},
};

PanelHearsSpan CharacterStampPanel::Hearing() { return PanelHearsOf(kHears); }

// A full refresh; UpdateUi tests only for the root node, not whether the tab is showing.
void CharacterStampPanel::onLevelUp(const PacketBase&) { UpdateUi(0); }

// Percentage points as of the last updateAbilityList; a type out of range gives 0.
float CharacterStampPanel::AbilityTotal(int type) const {
    return type >= 0 && type < kAbilityLines ? abilityTotals[size_t(type)] : 0;
}

// Stamp i goes into cell i, the same order onCell relies on when a cell is pressed.
void CharacterStampPanel::updateList() {
    using namespace stamp_tab;
    const User* u = tabPlayer();
    const StampManager* stamps = u ? u->GetStampManager() : nullptr;
    if (!stamps || stamps->GetCount() == 0) return;
    // The grid has its 80 cells; kinds past them are counted, not shown.
    for (int i = 0; i < stamps->GetCount() && i < int(stampCells.size()); ++i) {
        const Stamp* stamp = stamps->FindStampByIndex(i);
        if (!stamp) break;
        StampCell& cell = *stampCells[size_t(i)];
        // A kind without its table row shows its count on the empty box.
        const StampData* data = stamp->GetData();
        cell.icon = data ? data->iconImg : std::string(kEmptyBox);
        // Table icons are drawn at half size and the empty box at full size, so the scale is set
        // again whenever the image may change.
        if (cell.iconSprite) cell.iconSprite->setScale(data ? 0.5f : 1.0f);
        cell.count = TextFormat::Format("x%d", int(stamp->GetCount()));
    }
    Refresh();
}

void CharacterStampPanel::updateAbilityList() {
    // Cleared ahead of the user test, so AbilityTotal reports 0 rather than old sums when there is
    // no user.
    abilityTotals.fill(0);
    const User* u = stamp_tab::tabPlayer();
    const StampManager* stamps = u ? u->GetStampManager() : nullptr;
    if (!stamps) return;
    TextManager* tm = TextManager::GetInstance();
    acquisition = TextFormat::Format(tm->GetTextData("STAMP_TOTAL_ACQUISITION"), stamps->GetCount());
    // Runs over all kinds, including those beyond the grid. Table abilities are fractions per
    // stamp: three stamps of 0.005 add 3 x 0.005 x 100 = 1.5, shown as "1.5%". A kind without its
    // table row adds nothing.
    for (int i = 0; i < stamps->GetCount(); ++i) {
        const Stamp* stamp = stamps->FindStampByIndex(i);
        const StampData* data = stamp ? stamp->GetData() : nullptr;
        if (!data) continue;
        for (int b = 0; b < kAbilityLines; ++b)
            abilityTotals[size_t(b)] += float(stamp->GetCount()) * data->ability[b] * 100.0f;
    }
    // Emptied first, since fewer kinds may have a total than last time and the later lines would
    // keep their old text.
    abilityNames.fill("");
    abilityValues.fill("");
    // Kinds with a total fill the lines from the first on, without gaps.
    int line = 0;
    for (int b = 0; b < kAbilityLines; ++b) {
        if (abilityTotals[size_t(b)] <= 0) continue;
        abilityNames[size_t(line)] = GameLogic::GetStampAbilityStr(StampAbilityType(b));
        abilityValues[size_t(line)] = TextFormat::Format("%.1f%%", double(abilityTotals[size_t(b)]));
        ++line;
    }
    Refresh();
}

// Passes on the stamp's data id, not the cell index; an index that finds no stamp opens nothing.
void CharacterStampPanel::onCell(int index) {
    const User* u = stamp_tab::tabPlayer();
    const StampManager* stamps = u ? u->GetStampManager() : nullptr;
    if (const Stamp* stamp = stamps ? stamps->FindStampByIndex(index) : nullptr) ShowStampDetailPanel(stamp->GetDataId());
}
