/*
 * Builds a header button with a list of entries hanging under it and keeps the nodes in step with
 * a few fields. Init describes the nodes as rows whose Text, Shown and Enabled callbacks read
 * those fields, so a change shows once the field is set and Refresh has run. A touch on the header
 * posts an event first and toggles the list afterwards; the events it hears only change whether
 * the header is enabled. The choice itself is kept by the subclass, which is asked for it through
 * virtual methods.
 */
#include "Classes/Upgrade/EquipmentDropListPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"

namespace {
constexpr float kDropListHeaderHeight = 61;
constexpr float kDropListHeight = 255;
}  // namespace

EquipmentDropListPanel::~EquipmentDropListPanel() = default;

float EquipmentDropListPanel::HeaderWidth() {
    return TextManager::GetInstance()->GetDisplayLanguageType() == 0 ? 200.0f : 156.0f;
}
float EquipmentDropListPanel::ListWidth() {
    return TextManager::GetInstance()->GetDisplayLanguageType() == 0 ? 190.0f : 148.0f;
}

void EquipmentDropListPanel::Init(eng::Node* parent) {
    AttachAt(parent, 120);
    const float w = HeaderWidth(), l = ListWidth();
    std::vector<NodeRow> rows;
    // The list closes before the event goes out, so whoever hears it already finds IsOpen() false.
    // The catcher covers the visible size, and it is enabled only while open_ is set so that a
    // closed list does not swallow touches.
    AddRow(rows, ButtonRow("transparent_10x10.png", {0, 0}, 100, [this](eng::ui::Button*) {
                     setDropListVisible(false);
                     PostClientEvent(ClientEvent::EquipmentDropListClosedEvent);
                 }).Size(VisibleSize()).Anchor(0.5f, 0.5f).Sound(Click::None).Name("catcher")
                     .Enabled([this] { return open_; }));
    const int header = AddRow(rows, ButtonRow("illustrated_typebox1.png", {0, 0}, 100, [this](eng::ui::Button*) {
                                        onHeader();
                                    }).Size(Points(w, kDropListHeaderHeight)).Anchor(0.5f, 0.5f).Name("header")
                                        .Enabled([this] { return headerEnabled_; }));
    headerText_ = headerAlias().empty() ? std::string() : TextFor(headerAlias());
    AddRow(rows, LabelRow("", 25, {0.45f, 0.5f}, 100).Under(header).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                     .Name("headerLabel").Text([this] { return headerText_; }));
    AddRow(rows, SpriteRow("icon_arrow.png", {0.84f, 0.5f}, 100).Under(header).Name("openArrow")
                     .Shown([this] { return open_; }));
    AddRow(rows, SpriteRow("icon_arrow.png", {0.84f, 0.5f}, 100).Under(header).Name("closedArrow")
                     .Tweak([](eng::Node* n) {
                         if (auto* s = dynamic_cast<eng::Sprite*>(n)) s->setFlippedY(true);
                     }).Shown([this] { return !open_; }));
    // The top edge is anchored half a header height below the header's centre, 30.5 points, so the
    // part hangs from the header's lower edge.
    const int dropped = AddRow(rows, droppedRow(l).Anchor(0.5f, 1).Offset(0, -kDropListHeaderHeight * 0.5f)
                                         .Cascade().Name("dropped").Shown([this] { return open_; }));
    addDroppedRows(rows, dropped);
    marks_.assign(size_t(entryCount_), char(marksShown()));
    for (int i = 0; i < entryCount_; ++i) {
        const std::string n = std::to_string(i);
        // Entries step down by 0.1945 of the dropped part's height: entry 0 sits at 0.9, entry 1
        // at 0.7055, entry 2 at 0.511.
        const int entry = AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.9f - 0.1945f * float(i)}, 100,
                                                 [this, i](eng::ui::Button*) { onEntry(i); })
                                           .Under(dropped).Size(Points(l + 2, 51)).Anchor(0.5f, 0.5f).Opacity(0)
                                           .Tag(i).Name("entry" + n));
        // The callback indexes without a check, so a subclass may change the texts but must keep
        // at least entryCount_ of them.
        AddRow(rows, LabelRow("", 24, {0.5f, 0.5f}, 100).Under(entry).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                         .Name("entryLabel" + n).Text([this, i] { return entryTexts_[size_t(i)]; }));
        AddRow(rows, SpriteRow("icon_exclamation.png", {0.9f, 0.68f}, 100).Under(entry).Scale(0.8f)
                         .Name("entryMark" + n).Shown([this, i] { return marks_[size_t(i)] != 0; }));
    }
    rootNode = BuildNodes(this, rows, this).Get("header");
    // open_ starts out true, so the list has to be closed here once its nodes exist.
    setDropListVisible(false);
    HidePanel(false);
}

void EquipmentDropListPanel::ShowPanel() {
    UpdateUi(1.0f);
    setVisible(true);
    touchEnable(false);
}

bool EquipmentDropListPanel::IsOpen() const { return rootNode && open_; }

void EquipmentDropListPanel::setDropListVisible(bool open) {
    // Set before Refresh, because the arrows, the dropped part and the catcher all read it there.
    open_ = open;
    Refresh();
    if (open) onOpened();
    touchEnable(open);
}

void EquipmentDropListPanel::updateCaterogy() {
    const int p = currentPosition();
    // A position outside the entries, such as -1, leaves the header's last text in place.
    if (p >= 0 && p < int(entryTexts_.size())) headerText_ = entryTexts_[size_t(p)];
    Refresh();
}

// Handed by the guide; each of its events sets the header's state.
const PanelHear<EquipmentDropListPanel> EquipmentDropListPanel::kHears[] = {
    {Asked(ClientEvent::EquipmentTypeChosenEvent), &EquipmentDropListPanel::onKindChosen, kOnceBuilt},
    {Asked(ClientEvent::EquipmentGradeChosenEvent), &EquipmentDropListPanel::onGradeChosen, kOnceBuilt},
    {Asked(ClientEvent::EquipmentDropListClosedEvent), &EquipmentDropListPanel::onClosed, kOnceBuilt},
};

PanelHearsSpan EquipmentDropListPanel::Hearing() { return PanelHearsOf(kHears); }

void EquipmentDropListPanel::onKindChosen(const PacketBase&) { setHeaderEnabled(headerAfterKind()); }

void EquipmentDropListPanel::onGradeChosen(const PacketBase&) { setHeaderEnabled(headerAfterGrade()); }

void EquipmentDropListPanel::onClosed(const PacketBase&) { setHeaderEnabled(true); }

void EquipmentDropListPanel::setHeaderEnabled(bool enabled) {
    headerEnabled_ = enabled;
    Refresh();
}

// Opening: the guide answers the event by closing the list, and it is read
// again afterwards, so the list opens.
void EquipmentDropListPanel::onHeader() {
    const bool open = IsOpen();
    postWithPosition(open ? uint16_t(ClientEvent::EquipmentDropListClosedEvent) : chosenEvent(), currentPosition());
    // IsOpen() is asked anew instead of using the value read before the post, since a handler may
    // have closed the list meanwhile.
    setDropListVisible(!IsOpen());
    afterHeader();
}

void EquipmentDropListPanel::postWithPosition(uint16_t type, int position) {
    // The position travels as two bytes, low byte first: 300 is 0x012C and goes out as 2C 01, and
    // -1 goes out as FF FF.
    const uint16_t v = uint16_t(int16_t(position));
    const uint8_t body[2] = {uint8_t(v), uint8_t(v >> 8)};
    PostClientEvent(type, body, sizeof body);
}

void EquipmentDropListPanel::setMark(int i, bool shown) {
    // marks_ is empty until Init fills it, so earlier calls end here too.
    if (i < 0 || i >= int(marks_.size())) return;
    marks_[size_t(i)] = char(shown);
    Refresh();
}
