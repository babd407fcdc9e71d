/*
 * Shows the premium benefits in one column per level and highlights the column of the player's own
 * level. Init builds the nodes and has initList write the column texts once into columns_, from
 * which the labels read. Each opening then only fetches the level and refreshes, so titles, check
 * marks and colours follow level_. While the panel is open all currency frames are hidden, and
 * HidePanel sets the bar again.
 */
#include "Classes/ShopCatalogue/MonthlyPreminumDetailPanel.h"

#include "Classes/App/WorldFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/ContentQuotaTables.h"

const eng::Color3B MonthlyPreminumDetailPanel::kOwnLevel{247, 178, 57};

MonthlyPreminumDetailPanel::~MonthlyPreminumDetailPanel() = default;

void MonthlyPreminumDetailPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 120);
    // These are positions in the row list below, used by Under and for reading the built nodes. A
    // row added among the first six must get its entry here too, or children attach to the wrong
    // parent.
    enum { kRoot, kClose, kExtra, kWindow, kLine, kTitle };
    std::vector<NodeRow> rows = {
        GroupRow(Points(0, 0), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100, [this](eng::ui::Button*) { HidePanel(true); })
            .Under(kRoot).Size(Points(1280, 720)).Sound(Click::Popup).Name("closeArea"),
        LabelRow("TEXT_MONTHLY_VIP_ADDITIONAL_DESC", 24, {0.5f, 0.97f}, 111).Under(kClose).Alias()
            .Anchor(0.5f, 0.5f).Color(102, 255, 102).Outline(eng::Color4B::BLACK, 2),
        NineSliceRow("talk_window.png", Points(1210, 630), {0.5f, 0.5f}, 111).Under(kRoot).Anchor(0.5f, 0.5f)
            .Name("window"),
        NineSliceRow("chat_line.png", Points(397, 5), {0.5f, 0.895f}, 100).Under(kWindow).Anchor(0.5f, 0.5f),
        LabelRow("TEXT_ACQUIRE_PROB", 35, {0.5f, 0.94f}, 100).Under(kWindow).Alias().Anchor(0.5f, 0.5f)
            .Color(eng::Color3B::ORANGE).Name("title").Text([this] {
                // A level outside 1 to kLevels, such as 0, gets the fixed title.
                return level_ >= 1 && level_ <= kLevels ? TextFor("TEXT_PREMIUM_APPLY", level_) : "VIP Premium";
            }),
    };
    const eng::Color3B own = kOwnLevel;
    for (int i = 0; i < kLevels; ++i) {
        // AddRow gives the index of the new frame, which the labels below need as their parent.
        // Columns are spaced by 0.33: i = 0 stands at 0.17 and i = 1 at 0.50.
        const int frame = AddRow(rows, NineSliceRow("minigame_edge.png", Points(395, 547),
                                                    {0.17f + 0.33f * float(i), 0.45f}, 100)
                                           .Under(kWindow).Anchor(0.5f, 0.5f).Name("column" + std::to_string(i)));
        // The text functions keep this reference, so the elements of columns_ must not move while
        // the nodes exist.
        ColumnTexts& texts = columns_[size_t(i)];
        rows.push_back(LabelRow("Title Text", 25, {0.5f, 0.95f}, 100).Under(frame).Anchor(0.5f, 0.5f)
                           .Color(eng::Color3B::ORANGE).Outline().Align(eng::TextHAlignment::LEFT,
                                                                        eng::TextVAlignment::CENTER)
                           .Name("columnTitle").Text([&texts] { return texts.title; }));
        rows.push_back(SpriteRow("icon_check.png", {0.05f, 0.97f}, 100).Under(frame).Hidden().Name("check")
                           .Shown([this, i] { return level_ == i + 1; }));
        // One line per benefit type, each 0.06 lower: k = 0 at 0.89, k = 1 at 0.83.
        for (int k = 0; k < kBenefitTypes; ++k)
            rows.push_back(LabelRow("", 20, {0.5f, 0.89f - 0.06f * float(k)}, 100).Under(frame).Anchor(0.5f, 0.5f)
                               .Looks(Plain())
                               .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)
                               .Name("benefit" + std::to_string(k))
                               .Text([&texts, k] { return texts.benefits[size_t(k)]; })
                               .LookOf([this, i, own] {
                                   return Look().Color(level_ == i + 1 ? own : eng::Color3B::WHITE);
                               }));
    }
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kRoot];
    window_ = n[kWindow];
    initList();
    HidePanel(true);
}

// Levels and types count from 1 but are stored from 0, so level 2, type 3 goes to
// columns_[1].benefits[2]. Only Init calls this, so the tables must be loaded by then.
void MonthlyPreminumDetailPanel::initList() {
    TextManager* tm = TextManager::GetInstance();
    const CommonData* tables = CurrentTables();
    for (int level = 1; level <= kLevels; ++level) {
        ColumnTexts& c = columns_[size_t(level - 1)];
        c.title = TextFormat::Format(tm->GetTextData("TEXT_PREMIUM_TITLE_2"), level, level);
        for (int type = 1; type <= kBenefitTypes; ++type) {
            const PremiumBenefitsData* b =
                tables ? GetPremiumBenefitsData(*tables, PremiumBenefitsType(type), PremiumLevel(level)) : nullptr;
            // A level without a row for this type keeps its empty text, which leaves a gap in the
            // column. The value is passed as a double, so the alias text needs a floating-point
            // placeholder.
            if (b) c.benefits[size_t(type - 1)] = TextFormat::Format(tm->GetTextData(b->descAlias), double(b->value));
        }
    }
}

// At level 2 the refresh shows the check on the second column and paints its benefits in
// kOwnLevel; at level 0 no column is marked.
void MonthlyPreminumDetailPanel::updateList() {
    level_ = User::GetPreminumLevel();
    Refresh();
}

void MonthlyPreminumDetailPanel::ShowPanel() {
    if (!window_ || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
    updateList();
    // The mask alone: every currency frame hidden.
    CurrencyFramePlace none[kCurrencyFramePlaces];
    // Each place names a different kind, so no frame is left out of the hiding.
    for (int i = 0; i < kCurrencyFramePlaces; ++i) none[i] = {int32_t(i), 0, 0, false};
    SetWorldCurrencyFrames(true, none);
}

void MonthlyPreminumDetailPanel::HidePanel(bool) {
    if (!isVisible()) return;
    // Reached only when the panel was visible, so a repeated hide does not touch the bar.
    SetWorldCurrencyFramePackageShop(false);
    touchEnable(false);
    setVisible(false);
    hide();
}
