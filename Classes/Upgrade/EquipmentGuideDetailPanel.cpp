/*
 * Builds a pop-up for one guide piece and keeps what it shows in view_, which the rows' bindings
 * read at each Refresh. Show stores the piece and its guide entry, settles which action the bottom
 * strip offers, and then opens the pop-up, which fills the title, reward and ability sheet. The
 * buttons only send requests. When an answer comes, the entry is read again from the player's
 * guide and the action is settled anew, so the guide model has to be up to date before the packet
 * is handed here.
 */
#include "Classes/Upgrade/EquipmentGuideDetailPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/EquipmentTransformMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/EquipmentTables.h"

namespace {

// The share of the window's width a title may take at full size: with a window 529 points wide,
// about 339 points.
constexpr float kGuideTitleWidthShare = 0.64f;

// Null while there is no world or no user, so callers test it before use.
EquipmentGuideManager* guideBook() {
    World* world = World::GetInstance();
    User* user = world ? world->GetUser() : nullptr;
    return user ? user->GetEquipmentGuideManager() : nullptr;
}

// The name alias and grade of a piece's row; false (logged) without one.
bool guideRowOf(int8_t type, int16_t dataId, std::string& alias, int32_t& grade) {
    // An unknown type is logged, while a known type without a row returns false silently. In both
    // cases alias and grade keep what the caller put in them.
    const PieceTableRow row = FindPieceTableRow(type, dataId);
    if (!row.knownType()) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment type, type:%d", LOG_SRC, int(type));
    if (!row.found()) return false;
    alias = row.nameAlias;
    grade = row.grade;
    return true;
}

}  // namespace

EquipmentGuideDetailPanel::EquipmentGuideDetailPanel() = default;
EquipmentGuideDetailPanel::~EquipmentGuideDetailPanel() = default;

int64_t EquipmentGuideDetailPanel::RewardOf(int32_t grade) {
    // The grade indexes the reward table directly, so grade 1 reads element 1, and the range has
    // to be checked before the table is touched.
    if (grade < EQUIPMENT_GRADE_NORMAL || grade > EQUIPMENT_GRADE_LEGEND) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment grade, grade:%d", LOG_SRC, int(grade));
        return 0;
    }
    GameData* data = GameData::GetInstance();
    const CommonData* tables = data ? data->GetCommonData() : nullptr;
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    // Rules that are not loaded give 0 as well, but without a log line.
    return rules ? rules->equipment_guide_reward[grade] : 0;
}

void EquipmentGuideDetailPanel::Init(eng::Node* parent) {
    AttachAt(parent, 120);
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    const eng::Color4B brown(73, 29, 17, 255);
    // AddRow returns the row's index, which later rows pass to Under and which finds the built
    // node afterwards, so a parent has to be added before its children.
    std::vector<NodeRow> rows;
    const int window = AddRow(rows, NineSliceRow("public_window01.png", Points(529, 586), {0.5f, 0.5f}, 110)
                                        .Cascade().Name("window"));
    const int sub = AddRow(rows, NineSliceRow("public_window01sub.png", OfParent(0.95f, 0.95f), {0.5f, 0.5f}, 0)
                                     .Under(window));
    AddRow(rows, NineSliceRow("public_window03sub.png", Points(529 * 0.95f, 60), {0.5f, 1}, 0).Under(sub).Anchor(0.5f, 1));
    AddRow(rows, ButtonRow("button_exit.png", {0.975f, 0.985f}, 120, [this](eng::ui::Button*) { HidePanel(false); })
                     .Under(window).Sound(Click::Popup).Name("close"));
    AddRow(rows, LabelRow("", 27, {0.5f, 0.927f}, 100).Under(window).Anchor(0.5f, 0.5f).Color(248, 232, 189)
                     .Outline(brown).Align(centre, middle).Name("title").Text([this] { return view_.title; }));
    // The ruby, the reward figure and its button share the strip at height 0.08 with the look
    // button and the unavailable text. updateEquipmentGuide opens just one of these three groups,
    // so they do not overlap.
    AddRow(rows, SpriteRow("ingame_ruby.png", {0.5f, 0.08f}, 100).Under(window).Scale(0.8f).Name("ruby")
                     .Shown([this] { return view_.rewardOpen; }));
    AddRow(rows, LabelRow("", 21, {0.58f, 0.08f}, 100).Under(window).Anchor(0, 0.5f).Color(255, 255, 255).Outline()
                     .Name("reward").Text([this] { return view_.reward; }).Shown([this] { return view_.rewardOpen; }));
    const int reward = AddRow(rows, ButtonRow("public_button6.png", {0.83f, 0.08f}, 100, [this](eng::ui::Button*) {
                                        sendReward();
                                    }).Under(window).Disabled("public_button10.png").Name("rewardButton")
                                        .Lang({0, 2, 5, 6, 7}, Look().Size(Points(140, 54)))
                                        .Shown([this] { return view_.rewardOpen; })
                                        .Enabled([this] { return view_.rewardEnabled; }));
    AddRow(rows, LabelRow("GET_REWARD", 21, {0.49f, 0.5f}, 100).Under(reward).Alias().Anchor(0.5f, 0.5f)
                     .Color(255, 255, 255).Outline().Align(centre, middle));
    const int look = AddRow(rows, ButtonRow("public_button9.png", {0.5f, 0.08f}, 100, [this](eng::ui::Button*) {
                                      sendLook();
                                  }).Under(window).Disabled("public_button10.png").Name("look")
                                  .Shown([this] { return view_.look; }));
    AddRow(rows, LabelRow("", 21, {0.5f, 0.5f}, 100).Under(look).Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline()
                     .Align(centre, middle).Name("lookLabel").Text([this] { return view_.lookLabel; }));
    AddRow(rows, LabelRow("EQUIPMENT_EXTRACTION_NOT_AVAILABLE", 22, {0.5f, 0.08f}, 100).Under(window).Alias()
                     .Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline().Align(centre, middle).Name("unavailable")
                     .Shown([this] { return view_.unavailable; }));
    BuiltNodes n = BuildNodes(this, rows, this);
    window_ = n[size_t(window)];
    rootNode = window_;
    // The sheet puts its own nodes under the window, so it can be set up only after BuildNodes has
    // made it.
    if (window_) sheet_.Init(window_, EquipmentAbility::COMPARE_BASE_STEP);
    HidePanel(false);
}

void EquipmentGuideDetailPanel::Show(int8_t equipmentType, int16_t dataId, const EquipmentGuideProperty& entry) {
    // Starting from a fresh record drops what the previous piece left. Only the type and data id
    // are set, so the step in the title is the record's default.
    shown_ = EquipmentProperty();
    shown_.setEquipmentType(equipmentType);
    shown_.setDataId(dataId);
    entry_ = entry;
    updateEquipmentGuide();
    ShowPanel();
}

void EquipmentGuideDetailPanel::ShowPanel() {
    if (!window_ || isVisible()) return;
    // Filled while still hidden, so the text of the piece shown before does not appear for a
    // moment.
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
}

void EquipmentGuideDetailPanel::UpdateUi(float) {
    sheet_.UpdateProp(shown_);
    std::string alias;
    int32_t grade = 0;
    // Without a table row the title and reward stay as they were, because nothing after this line
    // runs.
    if (!guideRowOf(shown_.equipmentType(), shown_.dataId(), alias, grade)) return;
    TextManager* tm = TextManager::GetInstance();
    view_.title = TextFormat::Format("+%d %s", int(shown_.enhancement()), tm->GetTextData(alias));
    view_.reward = TextFormat::Format("%lld", (long long)RewardOf(grade));
    // The label gets its new text here. Its width is measured only afterwards, otherwise the scale
    // would be chosen from the previous title.
    Refresh();
    // A long name is drawn smaller, by the width its text laid out to.
    if (auto* title = Named<eng::Label>("title")) {
        const bool wide = window_ && title->contentSize().width > kGuideTitleWidthShare * window_->contentSize().width;
        // The scale is set in both cases, so a short name after a long one returns to full size.
        title->setScale(wide ? 0.8f : 1.0f);
    }
}

void EquipmentGuideDetailPanel::updateEquipmentGuide() {
    // An entry of a collected piece has a type other than 0, and an all-zero entry means not
    // collected. An uncollected piece shows its reward with the button disabled, a collected one
    // with rewardReceived 0 can claim it, and after that a sword offers its look while a ring
    // shows the unavailable text.
    const bool collected = entry_.equipmentType() != 0;
    const bool rewardOpen = !collected || entry_.rewardReceived() == 0;
    const int8_t type = shown_.equipmentType();
    const bool wearable = type == EQUIPMENT_TYPE_WEAPON || type == EQUIPMENT_TYPE_SHIELD;
    view_.rewardEnabled = collected;
    view_.rewardOpen = rewardOpen;
    view_.look = !rewardOpen && wearable;
    view_.unavailable = !rewardOpen && !wearable;
    // The label names what a tap would do: lookEquipped 1 offers to take the look off, another
    // value to put it on. It is left alone while the look button is hidden.
    if (view_.look)
        view_.lookLabel = TextManager::GetInstance()->GetTextData(entry_.lookEquipped() == 1 ? "EQUIP_EQUIPMENT_SKIN_OFF"
                                                                                              : "EQUIP_EQUIPMENT_SKIN_ON");
    Refresh();
}

// Handed by the guide: each answer shows the entry as the book has it now.
const PanelHear<EquipmentGuideDetailPanel> EquipmentGuideDetailPanel::kHears[] = {
    {Asked(GameMessage::ReceiveEquipmentGuideRewardRes), &EquipmentGuideDetailPanel::onEntryChanged},
    {Asked(GameMessage::ExtractEquipmentAppearanceRes), &EquipmentGuideDetailPanel::onEntryChanged},
    {Asked(GameMessage::EquipEquipmentAppearanceRes), &EquipmentGuideDetailPanel::onEntryChanged},
};

PanelHearsSpan EquipmentGuideDetailPanel::Hearing() { return PanelHearsOf(kHears); }

// The packet's content is not read. The entry is looked up by its own type and data id, and if the
// guide has none under that key the pop-up stays unchanged.
void EquipmentGuideDetailPanel::onEntryChanged(const PacketBase&) {
    const EquipmentGuideManager* book = guideBook();
    const EquipmentGuide* found = book ? book->Get(entry_.equipmentType(), entry_.dataId()) : nullptr;
    if (!found) return;
    entry_ = found->GetProp();
    updateEquipmentGuide();
}

// The key comes from entry_, which is zero for an uncollected piece. The rewardEnabled binding
// keeps the button disabled in that case.
void EquipmentGuideDetailPanel::sendReward() {
    if (GameChannel* channel = CurrentGameChannel())
        channel->Send(kReceiveEquipmentGuideRewardReq, entry_.equipmentType(), entry_.dataId());
}

// The same request serves for putting the look on and taking it off. Without a game channel
// nothing is sent.
void EquipmentGuideDetailPanel::sendLook() {
    if (GameChannel* channel = CurrentGameChannel())
        channel->Send(kEquipEquipmentAppearanceReq, shown_.equipmentType(), shown_.dataId());
}
