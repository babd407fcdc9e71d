// The region window's stage map: the scrolling region picture with its 18
// stages, their locks and prerequisite texts, and the boss figures.
#include "Classes/App/ClientEventPost.h"
#include "Classes/App/FigureServices.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Field/FieldReads.h"
#include "Classes/Field/RegionPanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/FieldTables.h"
#include "platform/engine/ScrollView.h"
#include "platform/skeleton/SkeletonNode.h"

namespace region_stage_map {

// The content is 2116 tall (kStageContentHeight), so with 620 in view 1496 is left to scroll,
// which is kStageScrollRange. If one of the three changes, the others must follow.
constexpr float kContentW = 735, kViewH = 620;
constexpr float kToastSeconds = 0.85f;

// Stage n's place, fractions of the content (origin bottom left).
struct StagePlace {
    float x, y;
};
// The stages wind from the top of the picture to its bottom, y falling from 0.962 to 0.058. Stage
// 1 lies about 0.145 * 735 = 107 across and 0.962 * 2116 = 2036 up.
constexpr StagePlace kStagePlaces[RegionPanel::kStageCount] = {
    {0.145f, 0.962f}, {0.5f, 0.931f},    {0.853f, 0.877f}, {0.5f, 0.839f}, {0.1495f, 0.787f}, {0.5f, 0.738f},
    {0.8515f, 0.678f}, {0.5f, 0.6315f},  {0.145f, 0.571f}, {0.49f, 0.53f}, {0.855f, 0.493f},  {0.5f, 0.43f},
    {0.145f, 0.385f}, {0.47f, 0.33f},    {0.843f, 0.279f}, {0.5f, 0.192f}, {0.143f, 0.151f},  {0.513f, 0.058f},
};

}  // namespace region_stage_map

using namespace region_stage_map;

// Builds the frame, the scroll view in it, the stages inside the scrolled content and last the
// power button. An early return leaves the kept button pointers null, which updateStageMap checks
// for.
void RegionPanel::initStageMap() {
    BuiltNodes frame = BuildNodes(window_, {
        NineSliceRow("ui_1.png", Points(740, 625), {0.334f, 0.5f}, 100).Anchor(0.5f, 0.5f).Name("stageFrame"),
    }, this);
    eng::Node* stageFrame = frame[0];
    if (!stageFrame) return;
    stageScroll_ = eng::ui::ScrollView::create();
    if (!stageScroll_) return;
    stageScroll_->setName("stageScroll");
    stageScroll_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    stageScroll_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    stageScroll_->setContentSize(eng::Size(kContentW, kViewH));
    stageScroll_->setInnerSize(eng::Size(kContentW, kStageContentHeight));
    stageScroll_->setPosition(FractionOf(stageFrame, 0.5f, 0.5f));
    stageFrame->addChild(stageScroll_, 100);
    eng::Node* content = stageScroll_->inner();

    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    // English keeps the sizes 26 and 23 and lifts the label by 16; Japanese and both Chinese use
    // 22 and 19 with a lift of 15 or 16. In these four the prerequisite hangs directly under the
    // label (anchor 1.0), elsewhere a tenth of its own height lower.
    float labelSize = 26, labelRise = 0, preSize = 23, preAnchorY = 1.1f;
    switch (language) {
        case TEXT_LANGUAGE_JAPANESE: labelSize = 22; labelRise = 15; break;
        case TEXT_LANGUAGE_CHINESE:
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: labelSize = 22; labelRise = 16; break;
        case TEXT_LANGUAGE_ENGLISH: labelRise = 16; break;
        default: break;
    }
    if (language == TEXT_LANGUAGE_ENGLISH || language == TEXT_LANGUAGE_JAPANESE ||
        language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL)
        preAnchorY = 1.0f;
    if (language == TEXT_LANGUAGE_JAPANESE || language == TEXT_LANGUAGE_CHINESE ||
        language == TEXT_LANGUAGE_CHINESE_TRADITIONAL)
        preSize = 19;

    std::vector<NodeRow> rows;
    AddRow(rows, SpriteRow("map_stage_beginner.png", {0.5f, 0.5f}, 100).Anchor(0.5f, 0.5f).Scale(2).Name("mapImage")
                     .Keep(mapImage_));
    const std::string stageFormat = field_reads::Text("TEXT_STAGE_NUM");
    for (int i = 0; i < kStageCount; ++i) {
        // Stages are numbered from 1 but indexed from 0, so the boss stages 3, 6 and on to 18 have
        // the indexes 2, 5 and on to 17.
        const int n = i + 1;
        const StagePlace p = kStagePlaces[i];
        const std::string id = std::to_string(i);
        // The tag carries the index to stageTouched; a missing button gives -1, which is rejected
        // there. A marked stage is drawn selected by being disabled, so it takes no second touch.
        // The callbacks capture i by value because they are still read after the loop has ended.
        AddRow(rows, ButtonRow(n % 3 == 0 ? "stage_button_boss.png" : "stage_button_normal.png", {p.x, p.y}, 100,
                               [this](eng::ui::Button* b) { stageTouched(b ? b->tag() : -1); })
                         .Anchor(0.5f, 0.5f).Disabled("stage_button_select.png").Tag(i).Sound(Click::Popup)
                         .Name("stage" + id).Keep(stageButtons_[size_t(i)])
                         .Enabled([this, i] { return marked_[size_t(i)] == 0; })
                         .LookOf([this, i] { return Look().Scale(marked_[size_t(i)] != 0 ? 1.5f : 1.0f); }));
        // The label is a sibling of the button, not its child, so the 1.5 scale of a selected
        // stage leaves it alone. The anchor of 1.6 puts its lower edge 1.6 label heights under the
        // stage's place.
        const int label = AddRow(rows, LabelRow(TextFormat::Format(stageFormat, n), labelSize, {p.x, p.y}, 200)
                                           .Anchor(0.5f, 1.6f).Offset(0, labelRise).Color(eng::Color3B::WHITE)
                                           .Outline(eng::Color4B::BLACK, 2).Name("stageLabel" + id)
                                           .Keep(stageLabels_[size_t(i)]));
        AddRow(rows, LabelRow("", preSize, {0.5f, 0}, 100).Under(label).Anchor(0.5f, preAnchorY).Color(247, 178, 57)
                         .Outline().Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                         .Hidden().Name("prerequisite" + id)
                         .Text([this, i] { return view_.prerequisites[size_t(i)]; })
                         .Shown([this, i] { return !view_.prerequisites[size_t(i)].empty(); }));
        // The lock hangs on the label but lies over the button: its centre is 1.9 label heights
        // above the label's lower edge, which is itself 1.6 below the stage's place, so it ends
        // 0.3 heights above that place, before any language lift.
        AddRow(rows, SpriteRow("worldmap_lock.png", {0.5f, 1.9f}, 100).Under(label).Anchor(0.5f, 0.5f).Scale(0.4f)
                         .Name("stageLock" + id).Shown([this, i] { return unlocked_[size_t(i)] == 0; }));
    }
    BuildNodes(content, rows, this);

    // The recommended power, above the stage map.
    BuildNodes(window_, {
        ButtonRow("mail_box.png", {0.82f, 0.85f}, 100,
                  [this](eng::ui::Button*) { ShowRecommendRegionPowerPanel(getSelectedRegionId()); })
            .Pressed("mail_box.png").Disabled("mail_box.png").Size(Points(330, 46)).Anchor(0.5f, 0.5f).Cascade()
            .Sound(Click::Popup).Name("recommendPower"),
        LabelRow("", 24, {0.5f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f).Looks(Plain())
            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("power")
            .Text([this] { return view_.power; }),
        SpriteRow("magnifier.png", {0.08f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f),
    }, this);
    updateRecommendPower();
}

void RegionPanel::updateStageMap() {
    const RegionMapData* region = selectedRegionRow();
    const CommonData* t = field_reads::Tables();
    if (!region || !t) return;
    if (mapImage_ && !region->mapImg.empty()) mapImage_->setFrame(region->mapImg);
    for (int k = 1; k <= kBossCount; ++k) {
        // A reference to the array slot, so that nulling it clears the member; otherwise the next
        // refresh would use a pointer to a removed figure. The old figure goes before the lookups,
        // which can fail.
        skel::SkeletonNode*& figure = bossFigures_[size_t(k - 1)];
        if (figure) {
            figure->stopAllActions();
            figure->removeFromParent();
            figure = nullptr;
        }
        // On map 2 the second boss, k = 2, is field 206, and its button below has the index 5.
        const int16_t fieldId = int16_t(mapNumber_ * 100 + 3 * k);
        const FieldData* field = GetFieldData(*t, fieldId);
        if (!field) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, fieldId:%d", LOG_SRC, int(fieldId));
            return;
        }
        const int16_t monsterId = field->monsters[2].monsterId;
        const MonsterData* monster = GameData::GetInstance()->GetMonsterData(monsterId);
        if (!monster) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid monster data, monsterData:%d", LOG_SRC, int(monsterId));
            return;
        }
        eng::ui::Button* stage = stageButtons_[size_t(3 * k - 1)];
        if (!stage || !stageScroll_) continue;
        figure = CreateFigureSkeleton(monster->spine + ".skel", monster->spine + ".atlas.txt",
                                      mapNumber_ == 0 ? 0.35f : 0.6f, true);
        if (!figure) continue;
        figure->setName("boss" + std::to_string(k));
        figure->setAnchorPoint(eng::Vec2(0, 0.5f));
        // The button and the figure have the scroll view's inner node as their common parent, so
        // the position carries over unchanged and both scroll together.
        figure->setPosition(stage->position());
        stageScroll_->inner()->addChild(figure, 100);
        figure->play(0, monster->animIdle, true);
    }
}

// Decides for each stage whether it is open, by the boss of its preceding field. All stages are
// locked first, so an early return leaves those not yet reached locked and without a text.
void RegionPanel::updatePreClearInfo() {
    // Counted afresh on every refresh: the scroll position reads it, and a
    // count that kept growing would point past the last stage.
    unlockedCount_ = 0;
    for (int i = 0; i < kStageCount; ++i) {
        field_reads::Paint(stageLabels_[size_t(i)], eng::Color3B::GRAY);
        view_.prerequisites[size_t(i)].clear();
        unlocked_[size_t(i)] = 0;
    }
    const CommonData* t = field_reads::Tables();
    if (!t) return;
    auto open = [this](int i) {
        field_reads::Paint(stageLabels_[size_t(i)], eng::Color3B::WHITE);
        unlocked_[size_t(i)] = 1;
    };
    for (int i = 0; i < kStageCount; ++i) {
        const int16_t fieldId = stageRegionId(i);
        const FieldData* field = GetFieldData(*t, fieldId);
        if (!field) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, fieldId:%d", LOG_SRC, int(fieldId));
            return;
        }
        const int16_t before = field->precedingFieldId;
        // 0 means no preceding field: the stage is open from the start and stays out of
        // unlockedCount_. If stage 1 is such a stage and beaten bosses open stages 2 to 4, the
        // count is 3, the index of stage 4.
        if (before == 0) {
            open(i);
            continue;
        }
        if (field_reads::BossDefeated(before)) {
            open(i);
            ++unlockedCount_;
            continue;
        }
        const RegionMapData* region = GetRegionMapData(*t, before);
        if (!region) return;
        view_.prerequisites[size_t(i)] = TextFormat::Format(field_reads::Text("TEXT_FIELD_PRE_REQUIRE_CONDITION_2"),
                                                            field_reads::Text(region->nameAlias));
    }
}

// An open stage is selected; a locked one answers with a toast that names what has to be cleared
// first.
void RegionPanel::stageTouched(int index) {
    if (index < 0 || index >= kStageCount) return;
    if (unlocked_[size_t(index)] == 1) {
        selectStage(index);
        return;
    }
    // The name is looked up again instead of taken from view_.prerequisites, which holds a whole
    // sentence made from another text key.
    const CommonData* t = field_reads::Tables();
    const int16_t fieldId = stageRegionId(index);
    const FieldData* field = t ? GetFieldData(*t, fieldId) : nullptr;
    if (!field) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, fieldId:%d", LOG_SRC, int(fieldId));
        return;
    }
    // t can't be null here: a null t leaves field null, and that has already returned.
    const RegionMapData* region = GetRegionMapData(*t, field->precedingFieldId);
    if (!region) return;
    ShowToast(TextFormat::Format(field_reads::Text("TEXT_FIELD_PRE_REQUIRE_CONDITION"), field_reads::Text(region->nameAlias)), 0,
              kToastSeconds);
}
