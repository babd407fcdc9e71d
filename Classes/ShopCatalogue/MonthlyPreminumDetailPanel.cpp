#include "Classes/ShopCatalogue/MonthlyPreminumDetailPanel.h"

#include "Classes/App/WorldFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/ContentQuotaTables.h"

const eng::Color3B MonthlyPreminumDetailPanel::kOwnLevel{247, 178, 57};

MonthlyPreminumDetailPanel::~MonthlyPreminumDetailPanel() = default;

void MonthlyPreminumDetailPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 120);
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
            .Color(eng::Color3B::ORANGE).Name("title"),
    };
    for (int i = 0; i < kLevels; ++i) {
        const int frame = AddRow(rows, NineSliceRow("minigame_edge.png", Points(395, 547),
                                                    {0.17f + 0.33f * float(i), 0.45f}, 100)
                                           .Under(kWindow).Anchor(0.5f, 0.5f).Name("column" + std::to_string(i)));
        rows.push_back(LabelRow("Title Text", 25, {0.5f, 0.95f}, 100).Under(frame).Anchor(0.5f, 0.5f)
                           .Color(eng::Color3B::ORANGE).Outline().Align(eng::TextHAlignment::LEFT,
                                                                        eng::TextVAlignment::CENTER)
                           .Name("columnTitle"));
        rows.push_back(SpriteRow("icon_check.png", {0.05f, 0.97f}, 100).Under(frame).Hidden().Name("check"));
        for (int k = 0; k < kBenefitTypes; ++k)
            rows.push_back(LabelRow("", 20, {0.5f, 0.89f - 0.06f * float(k)}, 100).Under(frame).Anchor(0.5f, 0.5f)
                               .Looks(Plain())
                               .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)
                               .Name("benefit" + std::to_string(k)));
    }
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kRoot];
    window_ = n[kWindow];
    titleLabel_ = n.Get<eng::Label>("title");
    for (int i = 0; i < kLevels; ++i) {
        PremiumLevelColumn& c = rows_[size_t(i)];
        c.frame = n.Get("column" + std::to_string(i));
        if (!c.frame) continue;
        c.titleLabel = FindNamed<eng::Label>(c.frame, "columnTitle");
        c.checkIcon = FindNamed(c.frame, "check");
        for (int k = 0; k < kBenefitTypes; ++k)
            c.benefitLabels[size_t(k)] = FindNamed<eng::Label>(c.frame, "benefit" + std::to_string(k));
    }
    initList();
    HidePanel(true);
}

eng::Label* MonthlyPreminumDetailPanel::ColumnTitle(int column) const {
    return column >= 0 && column < kLevels ? rows_[size_t(column)].titleLabel : nullptr;
}

eng::Label* MonthlyPreminumDetailPanel::Benefit(int column, int line) const {
    if (column < 0 || column >= kLevels || line < 0 || line >= kBenefitTypes) return nullptr;
    return rows_[size_t(column)].benefitLabels[size_t(line)];
}

eng::Node* MonthlyPreminumDetailPanel::Check(int column) const {
    return column >= 0 && column < kLevels ? rows_[size_t(column)].checkIcon : nullptr;
}

void MonthlyPreminumDetailPanel::initList() {
    TextManager* tm = TextManager::GetInstance();
    const CommonData* tables = CurrentTables();
    for (int level = 1; level <= kLevels; ++level) {
        PremiumLevelColumn& c = rows_[size_t(level - 1)];
        if (!c.frame) break;
        if (c.titleLabel) c.titleLabel->setText(TextFormat::Format(tm->GetTextData("TEXT_PREMIUM_TITLE_2"), level, level));
        for (int type = 1; type <= kBenefitTypes; ++type) {
            const PremiumBenefitsData* b =
                tables ? GetPremiumBenefitsData(*tables, PremiumBenefitsType(type), PremiumLevel(level)) : nullptr;
            eng::Label* line = c.benefitLabels[size_t(type - 1)];
            if (b && line) line->setText(TextFormat::Format(tm->GetTextData(b->descAlias), double(b->value)));
        }
    }
}

void MonthlyPreminumDetailPanel::updateList() {
    for (PremiumLevelColumn& c : rows_) {
        for (eng::Label* line : c.benefitLabels)
            if (line) line->setTextColor(eng::Color4B::WHITE);
        if (c.checkIcon) c.checkIcon->setVisible(false);
    }
    const int level = User::GetPreminumLevel();
    if (level >= 1 && level <= kLevels) {
        if (titleLabel_)
            titleLabel_->setText(TextFor("TEXT_PREMIUM_APPLY", level));
        PremiumLevelColumn& c = rows_[size_t(level - 1)];
        if (c.checkIcon) c.checkIcon->setVisible(true);
        for (eng::Label* line : c.benefitLabels)
            if (line) line->setTextColor(eng::Color4B(kOwnLevel.r, kOwnLevel.g, kOwnLevel.b, 255));
    } else if (titleLabel_) {
        titleLabel_->setText("VIP Premium");
    }
}

void MonthlyPreminumDetailPanel::ShowPanel() {
    if (!window_ || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
    updateList();
    // The mask alone: every currency frame hidden.
    CurrencyFramePlace none[kCurrencyFramePlaces];
    for (int i = 0; i < kCurrencyFramePlaces; ++i) none[i] = {int32_t(i), 0, 0, false};
    SetWorldCurrencyFrames(true, none);
}

void MonthlyPreminumDetailPanel::HidePanel(bool) {
    if (!isVisible()) return;
    SetWorldCurrencyFramePackageShop(false);
    touchEnable(false);
    setVisible(false);
    hide();
}
