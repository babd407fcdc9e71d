#include "Classes/Dialogs/NextSkillInfoPanel.h"

#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/SkillTables.h"

namespace next_skill_info {

constexpr float kNarrowWindowW = 540, kWideWindowW = 570, kWindowHeight = 420;
constexpr float kNarrowInnerW = 512, kWideInnerW = 542, kInnerHeight = 338;
const eng::Color3B kOrange(255, 155, 5);
const eng::Color4B kGrey(123, 116, 114, 255);
const eng::Color4B kOrangeText(255, 155, 5, 255);

// The texts of Japanese and of the long-text languages get the wide form.
const std::vector<int32_t>& wideSkillLanguages() {
    static const std::vector<int32_t> languages = [] {
        std::vector<int32_t> l = LongTextLanguages();
        l.push_back(TEXT_LANGUAGE_JAPANESE);
        return l;
    }();
    return languages;
}

NodeRow labelRow(const char* text, float size, float fx, float fy, float anchorX) {
    return LabelRow(text, size, {fx, fy}, 0).Anchor(anchorX, 0.5f).Outline();
}

NodeRow levelOrName(const char* text, float fx, float fy, float anchorX) {
    return labelRow(text, 24, fx, fy, anchorX).Lang(LongTextLanguages(), Look().FontSize(23));
}

// A level's box with its middle line and its two description lines.
// Its lines are named "detail<frame><line>".
void addBox(std::vector<NodeRow>& rows, int frame, float fy, eng::Label*& line0, eng::Label*& line1) {
    const int box = AddRow(rows, NineSliceRow("character_awakebox.png", Points(490, 94), {0.5f, fy}, 0)
                                     .Lang(wideSkillLanguages(), Look().Size(Points(510, 94)))
                                     .Name("box" + std::to_string(frame)));
    AddRow(rows, NineSliceRow("equipment_windowline.png", Points(470, 5), {0.5f, 0.5f}, 0)
                     .Under(box)
                     .Lang(wideSkillLanguages(), Look().Size(Points(500, 5))));
    int line = 0;
    for (auto [fyLine, out] : {std::pair{0.727f, &line0}, std::pair{0.277f, &line1}})
        AddRow(rows, LabelRow("", 24, {0.5f, fyLine}, 100)
                         .Under(box)
                         .Name("detail" + std::to_string(frame) + std::to_string(line++))
                         .Outline()
                         .Color(255, 255, 255)
                         .Lang(LongTextLanguages(), Look().FontSize(20))
                         .Keep(*out));
}

bool isActionSkill(int32_t type) { return type >= SKILL_DOUBLE_ATTACK && type <= SKILL_THUNDERBOLT; }

}  // namespace next_skill_info

using namespace next_skill_info;

DialogRow NextSkillInfoPanel::Frame() {
    // The wide form widens the window and the boxes; the labels, the arrows
    // and the button keep the places the narrow sizes gave them.
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool wide =
        std::find(wideSkillLanguages().begin(), wideSkillLanguages().end(), language) != wideSkillLanguages().end();
    const float innerX = wide ? kNarrowInnerW / kWideInnerW : 1.0f;
    const float windowX = wide ? kNarrowWindowW / kWideWindowW : 1.0f;
    std::vector<NodeRow> rows;
    rows.push_back(levelOrName("LV.0", 0.105f * innerX, 0.91f, 0.5f).Color(kOrange).Name("currentLevel")
                       .Keep(currentLevel_));
    rows.push_back(levelOrName("Current Level Skill Name", 0.17f * innerX, 0.91f, 0).Name("currentName")
                       .Keep(currentName_));
    rows.push_back(levelOrName("LV.0", 0.105f * innerX, 0.388f, 0.5f).Color(kOrange).Name("nextLevel").Keep(nextLevel_));
    rows.push_back(levelOrName("Next Level Skill Name", 0.17f * innerX, 0.388f, 0).Name("nextName").Keep(nextName_));
    rows.push_back(labelRow("MAX", 21, 0.85f * innerX, 0.908f, 0).Color(kOrange).Hidden().Name("max").Keep(max_));
    addBox(rows, SKILL_INFO_FRAME_CURRENT, 0.7f, details_[0], details_[1]);
    addBox(rows, SKILL_INFO_FRAME_NEXT, 0.185f, details_[2], details_[3]);
    for (size_t i = 0; i < 2; ++i)
        rows.push_back(SpriteRow("icon_select2.png", {0.5f * innerX, i == 0 ? 0.503f : 0.473f}, 0)
                           .Tweak([](eng::Node* n) { n->setRotation(90); })
                           .Name("arrow" + std::to_string(i))
                           .Keep(arrows_[i]));
    DialogRow f = DialogRow()
                      .Window(kNarrowWindowW, kWindowHeight)
                      .Edge(kNarrowWindowW * 1.01f, kWindowHeight * 1.01f)
                      .Inner(kNarrowInnerW, kInnerHeight, 0.5f, 0.561f)
                      .ConfirmAt(0.5f * windowX, 0.09f)
                      .ConfirmText("CLOSE")
                      .InnerRows(std::move(rows));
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
            PlaceInParent(confirmLabel, 0.5f, !wide && chinese ? 0.515f : 0.5f);
        }
    }
    OnTapped(confirm_, [this] { CloseSlot(); });
}

void NextSkillInfoPanel::UpdateUi(float) {
    const User* user = World::GetInstance()->GetUser();
    const SkillUpgradeManager* upgrades = user ? user->GetSkillUpgradeManager() : nullptr;
    const SkillUpgrade* record = upgrades ? upgrades->GetByDataId(skillId_) : nullptr;
    const int16_t current = record ? record->GetStep() : 0;
    const bool top = current >= kTopLevel;
    const int16_t next = top ? 0 : int16_t(current + 1);
    if (currentLevel_) currentLevel_->setText("Lv." + std::to_string(current));
    if (nextLevel_) nextLevel_->setText("LV." + std::to_string(next));

    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const SkillData* skill = tables ? GetSkillData(*tables, skillId_) : nullptr;
    if (!skill) return;
    const std::string name = skill->nameAlias.empty() ? "" : TextFor(skill->nameAlias);
    for (eng::Label* l : {currentName_, nextName_})
        if (l) l->setText(name);
    updateSkillDetail(nullptr, skillId_, SKILL_INFO_FRAME_CURRENT, current);
    updateSkillDetail(nullptr, skillId_, SKILL_INFO_FRAME_NEXT, next);

    if (max_) max_->setVisible(top);
    std::vector<eng::Node*> nextFrame{nextLevel_, nextName_, arrows_[0], arrows_[1]};
    if (top) nextFrame.insert(nextFrame.end(), {detail(SKILL_INFO_FRAME_NEXT, 0), detail(SKILL_INFO_FRAME_NEXT, 1)});
    for (eng::Node* n : nextFrame)
        if (n) n->setVisible(!top);

    if (!isActionSkill(skill->skillType)) return;
    // An action skill not learned yet is greyed.
    const bool learned = current > 0;
    if (currentLevel_) currentLevel_->setTextColor(learned ? kOrangeText : kGrey);
    for (eng::Label* l : {currentName_, detail(SKILL_INFO_FRAME_CURRENT, 0), detail(SKILL_INFO_FRAME_CURRENT, 1)})
        if (l) l->setTextColor(learned ? eng::Color4B::WHITE : kGrey);
}

void NextSkillInfoPanel::updateSkillDetail(SkillUpgradeData*, short, SkillInfoFrameNumbering frame, short level) {
    eng::Label* lines[2] = {detail(frame, 0), detail(frame, 1)};
    for (eng::Label* l : lines)
        if (l) l->setVisible(false);
    std::string texts[2];
    const int32_t count = GameLogic::GetSkillIDetailAbility(skillId_, level, texts[0], texts[1]);
    for (int i = 0; i < 2; ++i) {
        if (!lines[i]) continue;
        lines[i]->setText(texts[i]);
        lines[i]->setVisible(i < count);
    }
}
