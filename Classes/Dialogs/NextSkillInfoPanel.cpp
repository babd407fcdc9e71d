/*
 * Shows a skill's present upgrade level above its next one. Frame() builds the rows with callbacks
 * that read the dialog's fields, and UpdateUi() fills those fields from the player's upgrade
 * record and the skill table. Nothing is written to the labels directly: a value changes in a
 * field first and appears when the callbacks run. Until the skill's table row has been found, the
 * names and description lines keep what they were built with.
 */
#include "Classes/Dialogs/NextSkillInfoPanel.h"

#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/SkillTables.h"

namespace next_skill_info {

constexpr float kNarrowWindowW = 540, kWideWindowW = 570, kWindowHeight = 420;
constexpr float kNarrowInnerW = 512, kWideInnerW = 542, kInnerHeight = 338;
const eng::Color3B kOrange(255, 155, 5);
const eng::Color3B kGrey(123, 116, 114);

// The texts of Japanese and of the long-text languages get the wide form.
const std::vector<int32_t>& wideSkillLanguages() {
    // Built on the first call and returned by reference. The searches below take begin() and end()
    // from two separate calls, which works only because both refer to this one vector.
    static const std::vector<int32_t> languages = [] {
        std::vector<int32_t> l = LongTextLanguages();
        l.push_back(TEXT_LANGUAGE_JAPANESE);
        return l;
    }();
    return languages;
}

// anchorX 0 starts the text at fx, 0.5 centres it there.
NodeRow labelRow(const char* text, float size, float fx, float fy, float anchorX) {
    return LabelRow(text, size, {fx, fy}, 0).Anchor(anchorX, 0.5f).Outline();
}

NodeRow levelOrName(const char* text, float fx, float fy, float anchorX) {
    return labelRow(text, 24, fx, fy, anchorX).Lang(LongTextLanguages(), Look().FontSize(23));
}

// A level's box with its middle line and its two description lines, which
// bind fills. Its lines are named "detail<frame><line>".
void addBox(std::vector<NodeRow>& rows, int frame, float fy, const std::function<void(NodeRow&, int line)>& bind) {
    // AddRow gives back the box's index, which the middle line and the two description lines need
    // as their parent.
    const int box = AddRow(rows, NineSliceRow("character_awakebox.png", Points(490, 94), {0.5f, fy}, 0)
                                     .Lang(wideSkillLanguages(), Look().Size(Points(510, 94)))
                                     .Name("box" + std::to_string(frame)));
    AddRow(rows, NineSliceRow("equipment_windowline.png", Points(470, 5), {0.5f, 0.5f}, 0)
                     .Under(box)
                     .Lang(wideSkillLanguages(), Look().Size(Points(500, 5))));
    for (int line = 0; line < 2; ++line) {
        NodeRow row = LabelRow("", 24, {0.5f, line == 0 ? 0.727f : 0.277f}, 100)
                          .Under(box)
                          .Name("detail" + std::to_string(frame) + std::to_string(line))
                          .Outline()
                          .Color(255, 255, 255)
                          .Lang(LongTextLanguages(), Look().FontSize(20));
        // Has to come before the move, which hands the row over to the list.
        bind(row, line);
        AddRow(rows, std::move(row));
    }
}

// Relies on the order of the skill type values: both ends count, and a type added between them
// becomes an action skill here.
bool isActionSkill(int32_t type) { return type >= SKILL_DOUBLE_ATTACK && type <= SKILL_THUNDERBOLT; }

}  // namespace next_skill_info

using namespace next_skill_info;

DialogRow NextSkillInfoPanel::Frame() {
    // The wide form widens the window and the boxes; the labels, the arrows
    // and the button keep the places the narrow sizes gave them.
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool wide =
        std::find(wideSkillLanguages().begin(), wideSkillLanguages().end(), language) != wideSkillLanguages().end();
    // These ratios keep distances in points when the window widens. A label at 0.17 stands 87
    // points from the left in the 512 wide window; in the 542 wide one 0.17 * 512 / 542 gives the
    // same 87 points. The button likewise stays 270 points from the left.
    const float innerX = wide ? kNarrowInnerW / kWideInnerW : 1.0f;
    const float windowX = wide ? kNarrowWindowW / kWideWindowW : 1.0f;
    // An action skill not learned yet is greyed; other skills keep the layout's orange and white.
    auto greyedOr = [this](const eng::Color3B& colour) {
        // The colour is copied, as the callback outlives the reference passed in; greyed_ is read
        // when the callback runs, so the look follows the latest update.
        return [this, colour] { return Look().Color(greyed_ ? kGrey : colour); };
    };
    // Without the skill's row the names keep their placeholders.
    auto nameRow = [this, innerX](const char* placeholder, float fy) {
        // Keeps the placeholder as a pointer, so pass a string literal or another text that
        // outlives the rows.
        return levelOrName(placeholder, 0.17f * innerX, fy, 0).Text([this, placeholder] {
            return found_ ? name_ : std::string(placeholder);
        });
    };
    auto nextShown = [this] { return !top_; };
    std::vector<NodeRow> rows;
    rows.push_back(levelOrName("LV.0", 0.105f * innerX, 0.91f, 0.5f).Color(kOrange).Name("currentLevel")
                       .Text([this] { return "Lv." + std::to_string(current_); }).LookOf(greyedOr(kOrange)));
    rows.push_back(nameRow("Current Level Skill Name", 0.91f).Name("currentName").LookOf(greyedOr(eng::Color3B::WHITE)));
    rows.push_back(levelOrName("LV.0", 0.105f * innerX, 0.388f, 0.5f).Color(kOrange).Name("nextLevel")
                       .Text([this] { return "LV." + std::to_string(next_); }).Shown(nextShown));
    rows.push_back(nameRow("Next Level Skill Name", 0.388f).Name("nextName").Shown(nextShown));
    // Starts hidden and appears when top_ is set, just as the next level's labels and the arrows
    // disappear.
    rows.push_back(labelRow("MAX", 21, 0.85f * innerX, 0.908f, 0).Color(kOrange).Hidden().Name("max")
                       .Shown([this] { return top_; }));
    // The outer lambda may capture by reference because addBox calls it at once. The callbacks it
    // puts into the row live on after Frame(), so they copy frame, line and index.
    for (int frame : {SKILL_INFO_FRAME_CURRENT, SKILL_INFO_FRAME_NEXT})
        addBox(rows, frame, frame == SKILL_INFO_FRAME_CURRENT ? 0.7f : 0.185f, [&](NodeRow& row, int line) {
            const size_t i = size_t(frame * 2 + line);
            // Until the skill's row is found the lines stay as built.
            row.Text([this, i] { return details_[i]; }).Shown([this, frame, line] {
                return !found_ || (line < detailCounts_[size_t(frame)] && !(frame == SKILL_INFO_FRAME_NEXT && top_));
            });
            if (frame == SKILL_INFO_FRAME_CURRENT) row.LookOf(greyedOr(eng::Color3B::WHITE));
        });
    for (size_t i = 0; i < 2; ++i)
        rows.push_back(SpriteRow("icon_select2.png", {0.5f * innerX, i == 0 ? 0.503f : 0.473f}, 0)
                           .Tweak([](eng::Node* n) { n->setRotation(90); })
                           .Name("arrow" + std::to_string(i))
                           .Shown(nextShown));
    DialogRow f = DialogRow()
                      .Window(kNarrowWindowW, kWindowHeight)
                      .Edge(kNarrowWindowW * 1.01f, kWindowHeight * 1.01f)
                      .Inner(kNarrowInnerW, kInnerHeight, 0.5f, 0.561f)
                      .ConfirmAt(0.5f * windowX, 0.09f)
                      .ConfirmText("CLOSE")
                      .InnerRows(std::move(rows));
    // Overrides the narrow sizes set just before; the heights stay the same.
    if (wide)
        f.Window(kWideWindowW, kWindowHeight).Edge(kWideWindowW * 1.01f, kWindowHeight * 1.01f)
            .Inner(kWideInnerW, kInnerHeight, 0.5f, 0.561f);
    return f;
}

void NextSkillInfoPanel::initSubUi() {
    if (confirm_) {
        confirm_->setContentSize(eng::Size(110, 48));
        if (auto* confirmLabel = Named<eng::Label>("confirmLabel")) {
            const int32_t language = TextManager::GetInstance()->GetLanguageType();
            const bool wide = std::find(wideSkillLanguages().begin(), wideSkillLanguages().end(), language) !=
                              wideSkillLanguages().end();
            const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
            // Chinese captions sit slightly higher, unless Chinese is among the wide languages.
            PlaceInParent(confirmLabel, 0.5f, !wide && chinese ? 0.515f : 0.5f);
        }
    }
    OnTapped(confirm_, [this] { CloseSlot(); });
}

// Works from the top down: without a user, an upgrade manager or a record for this skill the level
// counts as 0. The level numbers are set before the table lookup, so they stay current even when
// the skill's row is not found.
void NextSkillInfoPanel::UpdateUi(float) {
    const User* user = World::GetInstance()->GetUser();
    const SkillUpgradeManager* upgrades = user ? user->GetSkillUpgradeManager() : nullptr;
    const SkillUpgrade* record = upgrades ? upgrades->GetByDataId(skillId_) : nullptr;
    current_ = record ? record->GetStep() : 0;
    // Step 24 gives 25 as the next level; step 25 is the top, and next_ becomes 0 while its labels
    // are hidden.
    const bool top = current_ >= kTopLevel;
    next_ = top ? 0 : int16_t(current_ + 1);

    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const SkillData* skill = tables ? GetSkillData(*tables, skillId_) : nullptr;
    // Names, details, top_ and greyed_ keep their former values here. found_ is not cleared again
    // once it has been set.
    if (!skill) return;
    found_ = true;
    name_ = skill->nameAlias.empty() ? "" : TextFor(skill->nameAlias);
    // Both calls need current_ and next_ from above. At the top the second reads level 0, whose
    // lines stay hidden.
    updateSkillDetail(nullptr, skillId_, SKILL_INFO_FRAME_CURRENT, current_);
    updateSkillDetail(nullptr, skillId_, SKILL_INFO_FRAME_NEXT, next_);
    top_ = top;
    greyed_ = isActionSkill(skill->skillType) && current_ == 0;
}

// Fills the two neighbouring entries of the frame, 2 and 3 for the next level. They are cleared
// first so that no text of an earlier level remains, and the count returned by the lookup decides
// which lines show.
void NextSkillInfoPanel::updateSkillDetail(SkillUpgradeData*, short, SkillInfoFrameNumbering frame, short level) {
    std::string* lines = &details_[size_t(frame * 2)];
    lines[0].clear();
    lines[1].clear();
    detailCounts_[size_t(frame)] = GameLogic::GetSkillIDetailAbility(skillId_, level, lines[0], lines[1]);
}
