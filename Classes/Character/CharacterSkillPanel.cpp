/*
 * Builds the skill tab of the character screen: a skill list per tab and the deck board on the
 * left frame, the detail window on the right. The nodes read their texts, pictures and visibility
 * through callbacks from plain view data (the cells, slotViews_, deckTitle_ and detail_), so a
 * change writes those fields first and then calls Refresh or a row pool's Reapply. UpdateUi
 * recomputes the cells and the detail, updateActionSkillSlot the deck board. Upgrades, equips and
 * deck steps are not applied on touch: they go out as requests or a confirmation, and the answers
 * named in kHears redraw from the player's data. currentTab_ and selectedSkillId_ tie the two
 * sides together.
 */
#include "Classes/Character/CharacterSkillPanel.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/Util.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/engine/ListView.h"
#include "platform/skeleton/SkeletonNode.h"

namespace skill_tab {

constexpr int kZ = 110;
constexpr int kWidgetZ = 100;
const eng::Color4B kGreyLabel{179, 179, 179, 255};
const eng::Color4B kGreyAbility{123, 116, 114, 255};
const eng::Color3B kLevelColour{253, 153, 8};
constexpr float kToastSeconds = 0.85f;

// Indexed by tab number, so the order here has to be that of the TAB_ values.
const char* const kSkillTabAliases[CharacterSkillPanel::kTabCount] = {"SKILL_PASSIVE", "SKILL_PASSIVE_PROB", "SKILL_POTION",
                                                                  "SKILL_PASSIVE_ASSIST"};

// Null while there is no current user; the callers check before they use it.
User* player() { return World::CurrentUser(); }
int32_t language() { return TextManager::GetInstance()->GetLanguageType(); }
// Picks font sizes and positions, but also behaviour: the order of the arguments in the
// prerequisite line and the height of a single lock line.
bool eastAsian() {
    const int32_t l = language();
    return l == TEXT_LANGUAGE_KOREAN || l == TEXT_LANGUAGE_JAPANESE || l == TEXT_LANGUAGE_CHINESE ||
           l == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
}
// Asks for the display language, a separate setting from the one eastAsian reads. The layouts use
// it for smaller labels and shifted buttons.
bool displayTypeZero() { return TextManager::GetInstance()->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH; }
void playSound(const char* alias) {
    CSoundManager::GetInstance()->playEffect(SoundManager::GetInstance()->GetSoundData(alias), false, 1.0f);
}

// The step and uses of a skill, 0 and 0 when the player never touched it.
struct OwnSkill {
    int16_t step = 0;
    int32_t actionCount = 0;
    // Tells a player without a record of the skill from one whose record stands at step 0.
    bool known = false;
};
// A missing user, manager or record all end in the same default, so callers need no null checks of
// their own; they look at known where the difference matters.
OwnSkill ownSkill(int16_t skillId) {
    OwnSkill own;
    const User* u = player();
    const SkillUpgradeManager* m = u ? u->GetSkillUpgradeManager() : nullptr;
    if (const SkillUpgrade* r = m ? m->GetByDataId(skillId) : nullptr) {
        own.step = r->GetStep();
        own.actionCount = r->GetActionCount();
        own.known = true;
    }
    return own;
}

}  // namespace skill_tab

CharacterSkillPanel::CharacterSkillPanel() = default;
CharacterSkillPanel::~CharacterSkillPanel() = default;

// Sorts a skill type into its tab. Type 15 falls in 14 to 30 and gives TAB_ACTION; type 3 is in no
// group and gives -1, which equals no tab, so such skills appear in no list.
int CharacterSkillPanel::TabOfSkillType(int32_t skillType) {
    if (skillType == 1 || skillType == 2 || skillType == 7) return TAB_BASIC;
    if (skillType >= 14 && skillType <= 30) return TAB_ACTION;
    if (skillType == 9) return TAB_POTION;
    if (skillType == 8) return TAB_ASSIST;
    return -1;
}

// Walks the skill table to its end (the first null row) and collects the group ids of the knight's
// skills in that tab, in table order. The result is later used as data ids too, so a group's id
// has to be the data id of a skill row as well.
std::vector<int16_t> CharacterSkillPanel::SkillsOfTab(const CommonData& data, int tab) {
    std::vector<int16_t> ids;
    for (int i = 0;; ++i) {
        const SkillData* row = GetSkillDataByIndex(data, i);
        if (!row) break;
        if (row->creatureType != CREATURE_KNIGHT || TabOfSkillType(row->skillType) != tab) continue;
        // Only the last id taken is compared: group ids 5, 5, 5, 6, 6 give 5, 6. The rows of one
        // group therefore have to follow each other in the table, or the group is listed again.
        if (!ids.empty() && ids.back() == row->groupId) continue;
        ids.push_back(row->groupId);
    }
    return ids;
}

// Works out which deck slots the player's level leaves locked, and the highest slot index open to
// him. Slot 0 has no limit. With limits 10, 20 and 30, level 5 gives openIndex 0 and locks slots 1
// to 3; level 15 gives 1 and locks 2 and 3; level 25 gives 2 and locks 3; level 30 gives 3 and
// locks nothing. A level equal to a limit opens the slot.
CharacterSkillPanel::SlotOpening CharacterSkillPanel::OpenSlots(int32_t level, int32_t s2, int32_t s3, int32_t s4) {
    SlotOpening o;
    o.openIndex = 1;
    if (level < s2) {
        o.locked[1] = true;
        o.openIndex = 0;
    }
    if (level < s3) {
        o.locked[2] = true;
        if (level >= s4) ++o.openIndex;
        else o.locked[3] = true;
    } else {
        ++o.openIndex;
        if (level < s4) o.locked[3] = true;
        else ++o.openIndex;
    }
    return o;
}

float CharacterSkillPanel::ActionCountPercent(int32_t actionCount, int32_t requiredCount) {
    // Without a requirement there is nothing to fill; past it the bar is full.
    if (requiredCount <= 0 || actionCount < 1) return 0;
    // The casts keep the division from dropping its fraction: 30 of 120 gives 25, where whole
    // numbers would give 0. 150 of 120 is cut to 100.
    return std::min(100.0f, float(actionCount) / float(requiredCount) * 100.0f);
}

// Reads the built cells and not the tables, so it is empty until Init has filled the list, and for
// a tab number out of range.
std::vector<int16_t> CharacterSkillPanel::listedSkills(int tab) const {
    std::vector<int16_t> ids;
    if (tab < 0 || tab >= kTabCount) return ids;
    for (const auto& c : cells_[size_t(tab)]) ids.push_back(c->skillId);
    return ids;
}

// Builds everything once and leaves the tab hidden. The lists and both sides have to stand before
// changeTab, which selects among the lists and refreshes the nodes.
void CharacterSkillPanel::Init(eng::Node* parent) {
    using namespace skill_tab;
    backKeyBlocked = true;
    AttachAt(parent, kZ);
    // Taken once, here, so the screen has to have written its frames before it calls Init.
    const CharacterFrames frame = CharacterTabMenuPanel::Frames();
    // Positions of the rows in the list below, used both for Under and to pick out the built
    // nodes. A row put in between shifts them.
    enum { kBase, kLeft, kRight, kWindow };
    BuiltNodes n = BuildNodes(this, {
        HostedBaseRow(frame, kZ).Name("root"),
        HostedLeftRow(frame, kWidgetZ),
        HostedRightRow(frame, kWidgetZ),
        NineSliceRow("public_window03.png", Points(508, 567), {0.495f, 0.5f}, kWidgetZ).Under(kLeft).Cascade(),
        NineSliceRow("public_window03sub.png", Points(508, 60), {0.5f, 0.95f}, kWidgetZ).Under(kWindow),
        ButtonRow("button_help.png", {0.935f, 0.983f}, kWidgetZ, [](eng::ui::Button*) {
            // The button shows only while detail_.help is set, which updateDetailUi does when the
            // next upgrade is paid with a grocery item instead of gold.
            ShowHelp("skill_book", 1.0f, 0, 0);
        }).Under(kBase).Sound(Click::Popup).Hidden().Shown([this] { return detail_.help; }).Name("help"),
    }, this);
    baseFrame_ = n[kBase];
    leftFrame_ = n[kLeft];
    rightFrame_ = n[kRight];
    // Without both side frames there is nothing to build on, so Init stops here; the other entry
    // points test rootNode or their own nodes before they work.
    if (!KeepRoot(baseFrame_, leftFrame_ && rightFrame_, "skill tab frames", LOG_SRC)) return;
    for (int t = 0; t < kTabCount; ++t) buildList(t, leftFrame_);
    tabs_.SetColours(eng::Color4B::WHITE, kGreyLabel);
    buildDeckBoard(leftFrame_);
    createDetailUi(rightFrame_);
    changeTab(TAB_BASIC);
    HidePanel(false);
}

// Makes one tab's button, label and list, then one row per skill. The row's callbacks look up
// their data by tab and row number, so row i, ids[i] and cell i have to stay in step.
void CharacterSkillPanel::buildList(int t, eng::Node* left) {
    using namespace skill_tab;
    const std::string tag = std::to_string(t);
    // The buttons stand 0.233 of the frame's width apart: tab 0 at 0.144, tab 3 at 0.843. Each
    // carries its tab number as tag, which the touch hands to changeTab.
    BuiltNodes n = BuildNodes(left, {
        ButtonRow("tap_off.png", {0.144f + 0.233f * float(t), 0.928f}, kWidgetZ, [this](eng::ui::Button* b) {
            changeTab(b->tag());
        }).Disabled("tap_on.png").Tag(t).Name("skillTab" + tag),
        LabelRow(kSkillTabAliases[t], 19, {0.5f, 0.4f}, kWidgetZ).Under(0).Alias().Anchor(0.5f, 0.5f).Outline()
            .Lang({TEXT_LANGUAGE_KOREAN}, Look().FontSize(27)).Lang(ChineseLanguages(), Look().FontSize(22))
            .Name("skillTabLabel" + tag),
        (t == TAB_ACTION ? ListRow(Points(500, 330), {0.5f, 0.585f}, kWidgetZ)
                         : ListRow(Points(500, 492), {0.495f, 0.45f}, kWidgetZ))
            .Anchor(0.5f, 0.5f).Margin(5).Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Cascade()
            .Keep(listViews_[size_t(t)]).Name("skillList" + tag),
    }, this);
    // Filled by Keep while BuildNodes ran, so it can't be read any earlier.
    eng::ui::ListView* list = listViews_[size_t(t)];
    tabs_.Add(n.Get<eng::ui::Button>("skillTab" + tag), n.Get<eng::Label>("skillTabLabel" + tag), list);
    if (list) {
        list->setScrollBarEnabled(true);
        list->setScrollBarAutoHide(false);
        list->setScrollBarWidth(7);
        list->setScrollBarColor(eng::Color3B(245, 239, 223));
        list->setScrollBarPositionFromCorner(FractionOf(left, 0.00001f, 0.01f));
    }
    const CommonData* data = CurrentTables();
    if (!data || !list) return;
    const float nameX = 0.23f;
    const std::vector<int16_t> ids = SkillsOfTab(*data, t);
    // Holds its own copy of the ids, because the pool's callbacks run again on every Reapply, long
    // after this function has returned. A null row has to be expected by whoever calls it.
    auto rowOf = [data, ids](size_t i) { return GetSkillData(*data, ids[i]); };
    if (ids.empty()) return;
    // The first list that has a skill supplies the starting selection; later tabs find it set and
    // leave it.
    if (selectedSkillId_ == 0) selectedSkillId_ = ids.front();
    RowPool& pool = rowPools_[size_t(t)];
    // Under takes the position of a row in this list, counted from 0: 1 is the icon frame, 7 the
    // select button and 9 the lock cover, which carries both lock lines. Adding or moving a row
    // means adjusting these numbers.
    pool.Build(ids.size(), {
        // A background colour behind the picture, not a tint of it.
        LayoutRow("public_box1.png", Points(500, 109), {0, 0}, 0).Anchor(0.5f, 0.5f).Tweak([](eng::Node* n) {
            if (auto* cell = dynamic_cast<eng::ui::Layout*>(n)) cell->setBackgroundColor(eng::Color3B(49, 49, 49));
        }),
        SpriteRow("public_equipbox1.png", {0.11f, 0.5f}, kWidgetZ).Under(0).Scale(0.9f).Name("iconFrame"),
        SpriteRow("potion_hps.png", {0.5f, 0.5f}, kWidgetZ).Under(1).Name("icon").Image([rowOf](size_t i) {
            // A skill missing from the table keeps the placeholder picture, and the name callback
            // gives it an empty name, so the row still stands in its place.
            const SkillData* row = rowOf(i);
            return std::string(row ? row->iconImg : "potion_hps.png");
        }),
        LabelRow("COMMON_EQUIP_BUTTON", 30, {0.5f, 0.5f}, kWidgetZ).Under(1).Alias().Color(248, 232, 189)
            .Outline(eng::Color4B::BLACK, 2).Hidden().Name("equipped")
            .Shown([this, t](size_t i) { return cellAt(t, i) && cellAt(t, i)->equipped; }),
        LabelRow("", 27, {nameX, 0.7f}, kWidgetZ).Under(0).Anchor(0, 0.5f).Outline()
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(19).At(0.205f, 0.7f))
            .Lang(ChineseLanguages(), Look().FontSize(23).At(0.21f, 0.7f))
            .Lang(LongTextLanguages(), Look().FontSize(19).At(0.23f, 0.72f).Box(Points(0.65f * 500, 0.3f * 109)))
            .Name("name").Text([rowOf](size_t i) {
                const SkillData* row = rowOf(i);
                return row ? TextFor(row->nameAlias) : std::string();
            }),
        LabelRow("Lv. 1", 27, {nameX, 0.3f}, kWidgetZ).Under(0).Anchor(0, 0.5f).Color(kLevelColour).Outline()
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(19).At(0.205f, 0.3f))
            .Lang(ChineseLanguages(), Look().FontSize(23).At(0.21f, 0.3f))
            .Lang(LongTextLanguages(), Look().FontSize(20)).Name("level")
            .Text([this, t](size_t i) { return cellAt(t, i) ? cellAt(t, i)->level : std::string("Lv. 1"); }),
        NineSliceRow("user_window1.png", Points(490, 106), {0.5f, 0.5f}, kWidgetZ).Under(0).Hidden()
            .Name("highlight").Shown([this, t](size_t i) { return cellAt(t, i) && cellAt(t, i)->highlighted; }),
        ButtonRow("public_button6.png", {0.86f, displayTypeZero() ? 0.35f : 0.5f}, kWidgetZ,
                  [this](eng::ui::Button* b) { selectSkill(int16_t(b->tag())); })
            .Under(0).Name("select"),
        LabelRow("SELECT", 25, {0.5f, 0.5f}, kWidgetZ).Under(7).Alias().Outline(),
        SpriteRow("public_box1.png", {0.5f, 0.5f}, kWidgetZ).Under(0).Opacity(180).Hidden().Name("lock")
            .Shown([this, t](size_t i) { return cellAt(t, i) && cellAt(t, i)->locked; }),
        LabelRow("", eastAsian() ? 23 : 20, {eastAsian() ? 0.1f : 0.05f, 0.7f}, kWidgetZ).Under(9).Anchor(0, 0.5f)
            .Name("lockLine1").Text([this, t](size_t i) { return cellAt(t, i) ? cellAt(t, i)->lockLine1 : std::string(); }),
        LabelRow("", eastAsian() ? 23 : 20, {eastAsian() ? 0.1f : 0.05f, 0.3f}, kWidgetZ).Under(9).Anchor(0, 0.5f)
            .Name("lockLine2").Text([this, t](size_t i) { return cellAt(t, i) ? cellAt(t, i)->lockLine2 : std::string(); }),
    });
    pool.Into(list);
    // Taken outside the lambda, where __func__ would name the lambda's call operator instead of
    // buildList.
    const char* const where = __func__;
    pool.Refill(ids.size(), [&](eng::ui::Widget* layout, size_t i) {
        const int16_t id = ids[i];
        const SkillData* row = GetSkillData(*data, id);
        // Logged only: the cell is made all the same, since leaving it out would shift the later
        // cells against their rows.
        if (!row) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill data, dataId:%d", LOG_SRC_IN(where), int(id));
        auto cell = std::make_unique<SkillCell>();
        cell->skillId = id;
        // Kept because refreshCell moves this label up or down, which the text and visibility
        // callbacks can't do.
        cell->lockLine1Label = FindNamed<eng::Label>(layout, "lockLine1");
        // The touch callback is shared by all rows and learns the skill from this tag alone.
        if (auto* select = FindNamed<eng::ui::Button>(layout, "select")) select->setTag(id);
        cells_[size_t(t)].push_back(std::move(cell));
    });
}

void CharacterSkillPanel::ShowPanel() {
    if (!rootNode) return;
    // The data is brought up to date even when the tab is already showing; only the showing itself
    // is skipped then.
    UpdateUi(0);
    updateActionSkillSlot();
    if (isVisible()) return;
    setVisible(true);
    touchEnable(false);
}

void CharacterSkillPanel::changeTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    // Written first, because the deck board, the equip button and updateSelectedWidget below all
    // go by the current tab. A number out of range changes nothing. The selected skill stays as it
    // was, so a list that doesn't hold it shows no highlight.
    currentTab_ = tab;
    if (tab == TAB_ACTION) {
        updateActionSkillSlot();
        updateActionSkillDeckTitle();
    }
    tabs_.Select(tab);
    Refresh();
    updateSelectedWidget();
}

// Null for a row whose cell isn't there yet. The row callbacks can run while the list is still
// being built, and fall back to hidden parts and default texts then. The tab number itself is not
// checked.
const CharacterSkillPanel::SkillCell* CharacterSkillPanel::cellAt(int tab, size_t i) const {
    const auto& cells = cells_[size_t(tab)];
    return i < cells.size() ? cells[i].get() : nullptr;
}

// Only the current tab's cells are marked. The other tabs may keep old marks while they are out of
// sight, since changeTab comes through here when one is opened.
void CharacterSkillPanel::updateSelectedWidget() {
    for (const auto& c : cells_[size_t(currentTab_)]) c->highlighted = c->skillId == selectedSkillId_;
    rowPools_[size_t(currentTab_)].Reapply();
}

void CharacterSkillPanel::selectSkill(int16_t skillId) {
    // Both updates below read the selection, so it has to be written before them.
    selectedSkillId_ = skillId;
    updateSelectedWidget();
    updateDetailUi();
}

// Rewrites one cell's level and lock lines from the player's record and the upgrade row of the
// next step. False means that this row is missing from the tables, and makes UpdateUi stop; a
// skill at its last step is a normal case and gives true.
bool CharacterSkillPanel::refreshCell(SkillCell& cell) {
    using namespace skill_tab;
    const OwnSkill own = ownSkill(cell.skillId);
    cell.level = TextFormat::Format("Lv. %d", int(own.step));
    // Locks are worked out afresh each time, so a condition met since the last call clears its
    // line.
    cell.locked = false;
    cell.lockLine1.clear();
    cell.lockLine2.clear();
    // From kLastStep on there is no further step to look up, so the cell stays unlocked without
    // lines.
    if (own.step > SkillUpgradeManager::kLastStep - 1) return true;
    const CommonData* data = CurrentTables();
    const SkillUpgradeData* next = data ? GetSkillUpgradeData(*data, cell.skillId, int16_t(own.step + 1)) : nullptr;
    if (!next) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill upgrade data, skill id: %d, level: %d", LOG_SRC,
                   int(cell.skillId), int(own.step + 1));
        return false;
    }
    const User* u = player();
    bool line1 = false;
    // The conditions are those of the next step, not of the one already reached. With a condition
    // of 20, level 19 locks the cell and level 20 doesn't.
    if (u && u->GetUserLevel() < next->userLevelCond) {
        cell.lockLine1 = TextFor("SKILL_UPGRADE_LEVEL_LIMIT", next->userLevelCond);
        cell.locked = true;
        line1 = true;
    }
    bool line2 = false;
    // Both the skill and its step have to be set for a prerequisite to count; a zero in either
    // means there is none.
    if (next->preSkillId > 0 && next->preSkillStep > 0) {
        const OwnSkill pre = ownSkill(next->preSkillId);
        if (!pre.known || pre.step < next->preSkillStep) {
            const SkillData* preRow = GetSkillData(*data, next->preSkillId);
            if (!preRow) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill data, dataId:%d", LOG_SRC, int(next->preSkillId));
                return true;
            }
            const std::string format = TextFor("SKILL_UPGRADE_PRE_SKILL_CONDITION");
            const std::string name = TextFor(preRow->nameAlias);
            // The two groups of languages put the name and the step in opposite orders, and the
            // arguments have to match the placeholders of the translated text.
            const std::string line = eastAsian() ? TextFormat::Format(format, name, int(next->preSkillStep))
                                                 : TextFormat::Format(format, int(next->preSkillStep), name);
            (line1 ? cell.lockLine2 : cell.lockLine1) = line;
            line2 = line1;
            line1 = true;
            cell.locked = true;
        }
    }
    // A single line in the East Asian languages sits in the middle of the cover; with two lines,
    // or in the other languages, the first goes up to 0.7. On a cover 100 high that is 50 or 70.
    const float y = line2 || !eastAsian() ? 0.7f : 0.5f;
    if (eng::Label* l = cell.lockLine1Label) l->setPositionY(l->parent()->contentSize().height * y);
    return true;
}

void CharacterSkillPanel::UpdateUi(float) {
    if (!rootNode) return;
    // The first cell without its upgrade row ends both loops: the inner break leaves only the
    // current list, so the flag is tested again outside. The rows are still redrawn with what was
    // gathered, but the detail window keeps its earlier content.
    bool whole = true;
    for (auto& list : cells_) {
        for (auto& cell : list)
            if (!(whole = refreshCell(*cell))) break;
        if (!whole) break;
    }
    for (const RowPool& pool : rowPools_) pool.Reapply();
    if (whole) updateDetailUi();
}

// Handed by the character screen.
const PanelHear<CharacterSkillPanel> CharacterSkillPanel::kHears[] = {
    {Asked(GameMessage::SkillListNotify), &CharacterSkillPanel::onSkillList, kOnceBuilt},
    {Asked(GameMessage::UpgradeSkillRes), &CharacterSkillPanel::onSkillUpgraded, kOnceBuilt},
    {Asked(GameMessage::ChangeActionSkillRes), &CharacterSkillPanel::onActionSkillChanged, kOnceBuilt},
    {Asked(GameMessage::ChangeActionSkillDeckRes), &CharacterSkillPanel::onActionDeckChanged, kOnceBuilt},
};

PanelHearsSpan CharacterSkillPanel::Hearing() { return PanelHearsOf(kHears); }

void CharacterSkillPanel::onSkillList(const PacketBase&) { UpdateUi(0); }

void CharacterSkillPanel::onSkillUpgraded(const PacketBase&) {
    // The toast and the effect wait for the server's answer; the touch itself only opened the
    // confirmation.
    ShowToast(TextFor("SKILL_UPGRADE_COMPLETE"), 0, skill_tab::kToastSeconds);
    UpdateUi(0);
    showSuccessSkillUpgradeAnim();
}

void CharacterSkillPanel::onActionSkillChanged(const PacketBase&) {
    // UpdateUi brings the equip button's label up to date; the slots and the equipped marks in the
    // list come from the call after it.
    UpdateUi(0);
    updateActionSkillSlot();
}

void CharacterSkillPanel::onActionDeckChanged(const PacketBase&) {
    updateActionSkillDeckTitle();
    updateActionSkillSlot();
    UpdateUi(0);
}

// --- the deck board ---

void CharacterSkillPanel::buildDeckBoard(eng::Node* left) {
    using namespace skill_tab;
    // Japanese and the English display get a title box 170 wide instead of 140.
    const bool wideTitle = language() == TEXT_LANGUAGE_JAPANESE || displayTypeZero();
    enum { kBoard, kTitleBox, kTitle, kPrev, kNext, kSlotBox };
    // Collected in a vector because the slots' rows are added by a loop; everything is built in
    // one go at the end, so that Under can point at rows added before.
    std::vector<NodeRow> rows = {
        NineSliceRow("skill_board.png", Points(510, 165), {0.497f, 0.155f}, kWidgetZ).Hidden()
            .Shown([this] { return currentTab_ == TAB_ACTION; }).Name("deckBoard"),
        NineSliceRow("user_windowstat.png", Points(wideTitle ? 170 : 140, 45), {0.2f, 0.81f}, kWidgetZ).Under(kBoard)
            .Anchor(0.5f, 0.5f),
        LabelRow("", 26, {0.5f, 0.5f}, kWidgetZ).Under(kTitleBox).Anchor(0.5f, 0.5f).Color(255, 255, 161)
            .Text([this] { return deckTitle_; }).Name("deckTitle"),
        ButtonRow("button_next.png", {0.78f, 0.81f}, kWidgetZ, [this](eng::ui::Button*) { onDeckStep(-1); })
            .Under(kBoard).Scale(-1, 1).Name("deckPrev"),
        ButtonRow("button_next.png", {0.92f, 0.81f}, kWidgetZ, [this](eng::ui::Button*) { onDeckStep(1); })
            .Under(kBoard).Name("deckNext"),
        SpriteRow("public_box1.png", {0.5f, 0.31f}, kWidgetZ).Under(kBoard),
    };
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string s = std::to_string(i);
        // The callbacks below hold a reference to this element for as long as the nodes live, so
        // slotViews_ must never move or resize its elements.
        const SlotView& view = slotViews_[size_t(i)];
        // AddRow gives back the button's position, which the slot's other parts take as their
        // parent. The slots stand 0.245 apart: slot 0 at 0.133, slot 3 at 0.868.
        const int button = AddRow(rows, ButtonRow("skill_off.png", {0.133f + 0.245f * float(i), 0.5f}, kWidgetZ,
                                                  [this, i](eng::ui::Button*) { onSlot(i); })
                                            .Under(kSlotBox).Tag(0).Keep(slotButtons_[size_t(i)]).Name("deckSlot" + s));
        AddRow(rows, NineSliceRow("boxselect_green.png", Points(116, 116), {0.495f, 0.5f}, kWidgetZ).Under(button)
                         .Anchor(0.5f, 0.5f).Scale(0.8f).Hidden().Shown([&view] { return view.next; }).Name("slotNext" + s));
        AddRow(rows, LabelRow("", language() == TEXT_LANGUAGE_KOREAN ? 20 : 14, {0.485f, 0.49f}, kWidgetZ)
                         .Under(button).Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                         .Box(OfParent(0.9f, 0.9f)).Color(kLevelColour).Outline().Hidden()
                         .Shown([&view] { return view.lock; }).Text([&view] { return view.lockText; })
                         .Name("slotLock" + s));
        AddRow(rows, SpriteRow("potion_hps.png", {0.5f, 0.5f}, kWidgetZ).Under(button).Hidden()
                         .Shown([&view] { return view.icon; }).Image([&view] { return view.iconImage; })
                         .Name("slotIcon" + s));
        AddRow(rows, SpriteRow("icon_exit.png", {0.5f, 0.5f}, 110).Under(button).Scale(1.4f).Hidden()
                         .Shown([&view] { return view.mismatch; }).Name("slotMismatch" + s));
        AddRow(rows, LabelRow("RANGED", 19, {0.485f, 0.15f}, 110).Under(button).Anchor(0.5f, 0.5f).Outline().Hidden()
                         .Shown([&view] { return view.weapon; }).Text([&view] { return view.weaponText; })
                         .Name("slotWeapon" + s));
    }
    BuildNodes(left, rows, this);
}

void CharacterSkillPanel::updateActionSkillDeckTitle() {
    const User* u = skill_tab::player();
    if (!u) return;
    // Decks are counted from 0 in the record and from 1 on the board: deck 0 reads as 1.
    deckTitle_ = TextFormat::Format("%s %d", TextFor("TEXT_CHARACTER_SKILL_DECK"),
                                    int(u->GetRecord().actionSkillDeck()) + 1);
    Refresh();
}

// Redraws the four slots from the current deck and the player's level: first everything is
// cleared, then the locks, the mark on the next free slot and the skills are laid on. It also sets
// noFreeSlot_, which onEquip relies on, so it has to run after every change of the deck.
void CharacterSkillPanel::updateActionSkillSlot() {
    using namespace skill_tab;
    // Tag 0 stands for a slot without a skill and makes onSlot ignore the touch, so no old skill
    // id can be picked if the function leaves early.
    for (eng::ui::Button* b : slotButtons_)
        if (b) b->setTag(0);
    for (SlotView& v : slotViews_) v.next = v.icon = v.weapon = v.lock = false;
    const User* u = player();
    const ActionSkillSlot* decks = u ? u->GetActionSkillSlot() : nullptr;
    const CommonData* data = CurrentTables();
    if (!u || !decks || !data) return Refresh();
    emptySlotIndex_ = decks->GetEmptySlotIndex();
    const CommonRuleData* rules = data->GetCommonRuleData();
    // Without the rules the limits are 0, and OpenSlots then finds all slots open with openIndex
    // 3.
    const int32_t s2 = rules ? rules->action_skill_slot_2_level_limit : 0;
    const int32_t s3 = rules ? rules->action_skill_slot_3_level_limit : 0;
    const int32_t s4 = rules ? rules->action_skill_slot_4_level_limit : 0;
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,limit level, slot2: %d, slot3: %d", LOG_SRC, s2, s3);
    const SlotOpening open = OpenSlots(u->GetUserLevel(), s2, s3, s4);
    const int32_t limits[kSlotCount] = {0, s2, s3, s4};
    // Starts at 1, since slot 0 has no level limit.
    for (int i = 1; i < kSlotCount; ++i) {
        if (!open.locked[size_t(i)]) continue;
        SlotView& v = slotViews_[size_t(i)];
        v.lockText = TextFormat::Format("%s\n%d\n%s", TextFor("USER_HERO_LEVEL"), limits[i], TextFor("TEXT_OPEN"));
        v.lock = true;
    }
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,open index: %d", LOG_SRC, open.openIndex);
    // Assumed full until a free slot is found that the level has opened as well. With openIndex 1,
    // an empty slot 2 doesn't count: it gets no mark, and onEquip reports a full deck.
    noFreeSlot_ = true;
    if (emptySlotIndex_ >= 0 && emptySlotIndex_ < kSlotCount && emptySlotIndex_ <= open.openIndex) {
        slotViews_[size_t(emptySlotIndex_)].next = true;
        noFreeSlot_ = false;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        SlotView& v = slotViews_[size_t(i)];
        const int16_t id = decks->GetSkill(i);
        // An empty slot has no weapon to name or to compare, so both marks go off here.
        if (id < 1) {
            v.weapon = v.mismatch = false;
            continue;
        }
        if (eng::ui::Button* b = slotButtons_[size_t(i)]) b->setTag(id);
        const SkillData* row = GetSkillData(*data, id);
        if (!row) return Refresh();
        v.iconImage = row->iconImg;
        v.icon = true;
        std::string weapon;
        // Melee skills are named by their range alone; the others by bow, gun or wand. A type
        // outside these leaves the text empty.
        if (row->weaponRange == WEAPON_RANGE_MELEE) weapon = TextFor("TEXT_MELLE_STR");
        else if (row->weaponType == WEAPON_TYPE_BOW) weapon = TextFor("WEAPON_BOW");
        else if (row->weaponType == WEAPON_TYPE_GUN) weapon = TextFor("WEAPON_GUN");
        else if (row->weaponType == WEAPON_TYPE_WAND) weapon = TextFor("WEAPON_WAND");
        v.weaponText = weapon;
        v.weapon = true;
        // The cross over the icon is the opposite of the match that GameLogic finds for the
        // skill's range and weapon type. The skill stays in its slot and can still be touched.
        v.mismatch = !GameLogic::IsSkillRangeMatch(WeaponRangeType(row->weaponRange), WeaponType(row->weaponType));
    }
    Refresh();
    updateActionSkillEquipedWidget();
}

// Runs after the slots are drawn so that list and board agree. It marks the action tab's cells
// whichever tab is open, so the marks are right when the player turns to it.
void CharacterSkillPanel::updateActionSkillEquipedWidget() {
    for (const auto& c : cells_[TAB_ACTION]) c->equipped = isActionSkillEquip(c->skillId);
    rowPools_[TAB_ACTION].Reapply();
}

bool CharacterSkillPanel::isActionSkill(int16_t) const {
    const CommonData* data = CurrentTables();
    const SkillData* row = data ? GetSkillData(*data, selectedSkillId_) : nullptr;
    return row && TabOfSkillType(row->skillType) == TAB_ACTION;
}

bool CharacterSkillPanel::isActionSkillEquip(int16_t skillId) const {
    const User* u = skill_tab::player();
    const ActionSkillSlot* decks = u ? u->GetActionSkillSlot() : nullptr;
    // Id 0 is what an empty slot holds, so without this test it would pass as equipped in a deck
    // with a free slot.
    if (!decks || skillId == 0) return false;
    for (int i = 0; i < kSlotCount; ++i)
        if (decks->GetSkill(i) == skillId) return true;
    return false;
}

// Asks for the deck before or after the current one; the title and the slots change only when the
// answer reaches onActionDeckChanged. Stepping back ends at deck 0, and no deck above 4 is asked
// for.
void CharacterSkillPanel::onDeckStep(int by) {
    const User* u = skill_tab::player();
    if (!u) return;
    const int d = u->GetRecord().actionSkillDeck();
    if (by < 0 && d > 0) SendGameRequest(kChangeActionSkillDeckReq, int8_t(d - 1));
    if (by > 0 && d <= 3) SendGameRequest(kChangeActionSkillDeckReq, int8_t(d + 1));
}

void CharacterSkillPanel::onSlot(int slot) {
    eng::ui::Button* b = slotButtons_[size_t(slot)];
    // The tag is the skill id that updateActionSkillSlot put there; below 1 the slot holds no
    // skill and the touch does nothing.
    if (!b || b->tag() < 1) return;
    selectedSkillId_ = int16_t(b->tag());
    updateDetailUi();
}

// --- the detail window ---

void CharacterSkillPanel::createDetailUi(eng::Node* right) {
    using namespace skill_tab;
    const bool wide = displayTypeZero();
    // Positions of the parent rows in the list below, counted from 0 with every row included: the
    // icon box is the fourth row, hence 3. A row added or removed shifts the values after it.
    enum { kTitleBox, kIconBox = 3, kSpBox = 6, kCostBox = 9, kAbilityBox = 13, kPossession = 18, kUpgrade = 20,
           kEquip = 22 };
    // The description box takes both its sides from the width: 0.67 of it across and 0.4 of it
    // high.
    const float w = right->contentSize().width;
    BuiltNodes n = BuildNodes(right, {
        SpriteRow("skill_rightTitleBox.png", {0.5f, 0.885f}, kWidgetZ),
        LabelRow("Lv. 1", 26, {0.23f, 0.5f}, kWidgetZ).Under(kTitleBox).Anchor(1, 0.5f).Color(kLevelColour).Outline()
            .Keep(detailLevelLabel_).Name("detailLevel")
            .Text([this] { return detail_.level; }),
        LabelRow("Sword Mastery", eastAsian() ? 26 : 23, {0.57f, 0.5f}, kWidgetZ).Under(kTitleBox).Outline()
            .Keep(detailNameLabel_).Name("detailName").Text([this] { return detail_.name; }),
        SpriteRow("public_equipbox1.png", {0.16f, 0.722f}, kWidgetZ),
        SpriteRow("potion_hps.png", {0.5f, 0.5f}, kWidgetZ).Under(kIconBox).Keep(detailIcon_).Name("detailIcon"),
        LabelRow("", 21, {0.25f, 0.722f}, kWidgetZ).Anchor(0, 0.5f).Box(Points(0.67f * w, 0.4f * w))
            .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER).Outline()
            .Text([this] { return detail_.desc; }).Name("detailDesc"),
        SpriteRow("skill_requireCountBox.png", {0.276f, 0.481f}, kWidgetZ).Shown([this] { return detail_.spBox; })
            .Name("spBox"),
        SpriteRow("public_skillpoint.png", {0.22f, 0.5f}, kWidgetZ).Under(kSpBox).Scale(0.5f),
        LabelRow("required sp : 10", 21, {0.45f, 0.5f}, kWidgetZ).Under(kSpBox).Anchor(0, 0.5f).Outline()
            .Text([this] { return detail_.sp; }).Name("spLabel"),
        SpriteRow("skill_requireCountBox.png", {0.715f, 0.481f}, kWidgetZ).Shown([this] { return detail_.costBox; })
            .Name("costBox"),
        SpriteRow("ingame_gold.png", {0.18f, 0.5f}, kWidgetZ).Under(kCostBox).Scale(0.7f).Keep(costIcon_)
            .Name("costIcon"),
        LabelRow("required gold : 1000000", 21, {0.6f, 0.5f}, kWidgetZ).Under(kCostBox).Anchor(0.5f, 0.5f).Outline()
            .Text([this] { return detail_.cost; }).Name("costLabel"),
        LabelRow("SKILL_UPGRADE_MAX", wide ? 25 : 30, {0.5f, 0.481f}, kWidgetZ).Alias().Outline().Hidden()
            .Shown([this] { return detail_.max; }).Name("maxLabel"),
        SpriteRow("skill_box2.png", {0.5f, 0.25f}, kWidgetZ),
        ButtonRow("icon_information.png", {0.985f, 0.97f}, 101, [this](eng::ui::Button*) {
            // The skill is read at the touch, so the button follows the selection without being
            // rebuilt.
            ShowNextSkillInfoPanel(selectedSkillId_);
        }).Under(kAbilityBox).Scale(0.85f).Name("info"),
        LabelRow("", eastAsian() ? 25 : 20, {0.5f, 0.75f}, kWidgetZ).Under(kAbilityBox).Anchor(0.5f, 0.5f).Outline()
            .Keep(abilityLines_[0]).Name("ability1").Text([this] { return detail_.ability[0]; })
            .Shown([this] { return detail_.abilityShown[0]; }),
        LabelRow("", eastAsian() ? 25 : 20, {0.5f, 0.25f}, kWidgetZ).Under(kAbilityBox).Anchor(0.5f, 0.5f).Outline()
            .Keep(abilityLines_[1]).Name("ability2").Text([this] { return detail_.ability[1]; })
            .Shown([this] { return detail_.abilityShown[1]; }),
        SpriteRow("skill_line.png", {0.5f, 0.5f}, kWidgetZ).Under(kAbilityBox),
        SpriteRow("user_possessionbox.png", {0.18f, 0.083f}, kWidgetZ).Scale(1.4f, 1),
        LabelRow("", 21, {0.5f, 0.5f}, kWidgetZ).Under(kPossession).Anchor(0.5f, 0.5f).Outline().Scale(0.71f, 1)
            .Text([this] { return detail_.remainingSp; }).Name("remainingSp"),
        ButtonRow("public_button5.png", {0.5f, 0.083f}, kWidgetZ, [this](eng::ui::Button*) { onUpgrade(); })
            .Sound(Click::None).Keep(upgradeButton_).Name("upgrade"),
        LabelRow("SKILL_UPGRADE", wide ? 22 : 28, {0.5f, 0.5f}, kWidgetZ).Under(kUpgrade).Alias().Anchor(0.5f, 0.5f)
            .Outline(),
        ButtonRow("public_button8.png", {0.83f, 0.086f}, kWidgetZ, [this](eng::ui::Button*) { onEquip(); })
            .Sound(Click::None).Hidden()
            .Shown([this] { return currentTab_ == TAB_ACTION && isActionSkill(selectedSkillId_); }).Name("equip"),
        LabelRow("COMMON_EQUIP_BUTTON", 27, {0.5f, 0.5f}, kWidgetZ).Under(kEquip).Alias().Anchor(0.5f, 0.5f).Outline()
            .Text([this] { return detail_.equipLabel; }).Name("equipLabel"),
        LabelRow(TextFormat::Format("%s >>", TextFor("SKILL_UPGRADE_CONDITION")), 25, {0.1f, 0.558f}, kWidgetZ)
            .Anchor(0, 0.5f).Outline().Name("condition"),
        GaugeRow("skill_expframe.png", "skill_exp.png", 21, {0.5f, 0.385f}, kWidgetZ).GaugeFrame("skill_expback.png")
            .Name("actionCount").Percent([this] { return detail_.actionPercent; })
            .Text([this] { return detail_.actionCount; }).Shown([this] { return detail_.actionCountShown; }),
    }, this);
    // Gives the equip button a text before the first action skill is shown, since updateDetailUi
    // writes this field only for those.
    detail_.equipLabel = TextFor("COMMON_EQUIP_BUTTON");
}

// Fills detail_ for the selected skill and lays it on the nodes. The steps follow each other for a
// reason: texts first, then the Refresh in placeLevel, then the level's position, which depends on
// the width of the name. Without tables, user, root or skill row the window stays as it is.
void CharacterSkillPanel::updateDetailUi() {
    using namespace skill_tab;
    const CommonData* data = CurrentTables();
    const User* u = player();
    if (!data || !u || !rootNode) return;
    const OwnSkill own = ownSkill(selectedSkillId_);
    const SkillData* row = GetSkillData(*data, selectedSkillId_);
    if (!row) return;
    DetailView& d = detail_;
    d.level = TextFormat::Format("Lv. %d", int(own.step));
    d.name = TextFor(row->nameAlias);
    d.desc = TextFor(row->descAlias);
    // Action skills get more than the others: an equip label that follows the deck, and a
    // description with the manual-use note and the weapon they need.
    if (currentTab_ == TAB_ACTION && isActionSkill(selectedSkillId_)) {
        d.equipLabel = TextFor(isActionSkillEquip(selectedSkillId_) ? "COMMON_UNEQUIP_BUTTON" : "COMMON_EQUIP_BUTTON");
        if (!GetSkillUpgradeData(*data, row->dataId, 1)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill upgrade data, skill id: %d, level: %d", LOG_SRC,
                       int(row->dataId), 1);
            return Refresh();
        }
        std::string weapon;
        if (row->weaponRange == WEAPON_RANGE_MELEE) {
            weapon = TextFormat::Format("[%s]", TextFor("TEXT_MELEE_ONLY"));
        } else if (row->weaponRange == WEAPON_RANGE_RANGED) {
            if (row->weaponType == WEAPON_TYPE_BOW) weapon = TextFormat::Format("[%s]", TextFor("TEXT_BOW_ONLY"));
            else if (row->weaponType == WEAPON_TYPE_GUN) weapon = TextFormat::Format("[%s]", TextFor("TEXT_GUN_ONLY"));
            else if (row->weaponType == WEAPON_TYPE_WAND) weapon = TextFormat::Format("[%s]", TextFor("TEXT_WAND_ONLY"));
        }
        // Replaces the plain description set above. A bow skill reads as its description, a line
        // break, then the manual-use note and the bow note, each in brackets; without a weapon
        // note the line ends after the first.
        d.desc = TextFormat::Format("%s\n[%s] %s", TextFor(row->descAlias),
                                    TextFor(row->manualUse ? "TEXT_MANUAL_USE_YES" : "TEXT_MANUAL_USE_NO"), weapon);
    }
    if (detailIcon_) detailIcon_->setFrame(row->iconImg);
    std::string first, second;
    const int lines = GameLogic::GetSkillIDetailAbility(selectedSkillId_, own.step, first, second);
    // An action skill at step 0 shows its abilities in grey, as values it doesn't give yet. The
    // colour is set on every call, so the next skill turns the lines white again.
    const bool grey = currentTab_ == TAB_ACTION && own.step == 0;
    d.ability = {first, second};
    for (int i = 0; i < 2; ++i) {
        // The count that GameLogic returns decides what is seen: with 1, the second line is hidden
        // whatever its text.
        d.abilityShown[size_t(i)] = i < lines;
        if (eng::Label* line = abilityLines_[size_t(i)]) line->setTextColor(grey ? kGreyAbility : eng::Color4B::WHITE);
    }
    // The level stands left of the name, so it is placed once the name is in.
    auto placeLevel = [this] {
        // The new name has to be laid out before its width is read. With the name at 300 and 120
        // wide, the level goes to 300 - 60 - 13 = 227; its anchor is on the right, so longer
        // levels grow away from the name.
        Refresh();
        if (detailLevelLabel_ && detailNameLabel_)
            detailLevelLabel_->setPositionX(detailNameLabel_->position().x -
                                            detailNameLabel_->contentSize().width / 2 - 13);
    };
    // Null once no further step is in the tables. The cost boxes and the use gauge then give way
    // to the label for the highest step.
    const SkillUpgradeData* next = GetSkillUpgradeData(*data, selectedSkillId_, int16_t(own.step + 1));
    if (next) {
        d.actionPercent = ActionCountPercent(own.actionCount, next->requiredCount);
        d.actionCount = TextFormat::Format("%s %d / %d", TextFor("SKILL_UPGRADE_ACTION_COUNT"), own.actionCount,
                                           next->requiredCount);
        d.sp = TextFor("SKILL_UPGRADE_REQUIRED_SP", int(next->requiredSp));
        // From this step on an upgrade costs a number of grocery items instead of gold, so
        // picture, scale and amount come from that item.
        if (own.step >= SkillUpgradeManager::kSkillBookStep) {
            const GroceryData* book = GetGroceryData(*data, next->requiredGrocery);
            if (!book) return placeLevel();
            if (costIcon_) {
                costIcon_->setFrame(book->iconImg);
                costIcon_->setScale(0.6f);
            }
            d.cost = Util::numberToCurrency(next->requiredGCount);
            d.help = true;
        } else {
            if (costIcon_) {
                // Picture and scale are set back explicitly, since the icon still carries those of
                // the skill shown before.
                costIcon_->setFrame("ingame_gold.png");
                costIcon_->setScale(0.7f);
            }
            d.cost = Util::numberToCurrency(next->requiredGold);
            d.help = false;
        }
        // A step without a required number of uses has nothing to count, so the gauge is hidden
        // instead of standing at 0 / 0.
        d.actionCountShown = next->requiredCount > 0;
    } else {
        d.actionCountShown = false;
    }
    d.spBox = d.costBox = next != nullptr;
    d.max = next == nullptr;
    d.remainingSp = TextFormat::Format("%s: %d", TextFor("SKILL_UPGRADE_REMAINED_SP"), u->GetRecord().skillPoint());
    placeLevel();
    const SkillUpgradeManager* m = u->GetSkillUpgradeManager();
    // The manager decides whether the upgrade is possible; without one the button is off.
    if (upgradeButton_) upgradeButton_->setEnabled(m && m->IsSkillUpgradeAvailable(selectedSkillId_));
}

// Sends nothing itself: it opens the confirmation with the selected skill and the name last shown.
// It plays its own sound, as the button was built with Click::None.
void CharacterSkillPanel::onUpgrade() {
    skill_tab::playSound("SOUND_EFFECT_STATUS_UP");
    ShowConfirmAction(7, selectedSkillId_, 0, 0, detail_.name);
}

// The learned check comes first, so a skill at step 0 gets the toast and no request. An accepted
// touch changes nothing on screen until onActionSkillChanged hears the answer.
void CharacterSkillPanel::onEquip() {
    using namespace skill_tab;
    playSound("SOUND_EFFECT_STATUS_UP");
    const OwnSkill own = ownSkill(selectedSkillId_);
    if (!own.known || own.step == 0) {
        ShowToast(TextFor("SKILL_EQUIP_LIMIT_LEVEL", 1), 0, kToastSeconds);
        return;
    }
    // The last argument is 0 to take the skill out and 1 to put it in. Taking out is tested first,
    // so it also works when the deck is full.
    if (isActionSkillEquip(selectedSkillId_)) SendGameRequest(kChangeActionSkillReq, selectedSkillId_, int8_t(0));
    else if (!noFreeSlot_) SendGameRequest(kChangeActionSkillReq, selectedSkillId_, int8_t(1));
    else ShowToast(TextFor("ERROR_ACTION_SKILL_SLOT_FULL"), 0, kToastSeconds);
}

void CharacterSkillPanel::showSuccessSkillUpgradeAnim() {
    if (!detailIcon_) return;
    // The effect is built at the first successful upgrade and kept under the icon; later upgrades
    // play the same node again.
    if (!upgradeEffect_) {
        BuiltNodes n = BuildNodes(detailIcon_, {SkeletonRow("sklvup", {0.5f, 0.5f}, 120).Anchor(0.5f, 0.5f)
                                                    .Name("upgradeEffect")}, this);
        upgradeEffect_ = dynamic_cast<skel::SkeletonNode*>(n[0]);
        if (!upgradeEffect_) return;
    }
    // Worked out each time, because the icon's picture changes with the selected skill and its
    // size may change with it.
    upgradeEffect_->setPosition(FractionOf(detailIcon_, 0.5f, 0.5f));
    upgradeEffect_->play(0, "effect_sklvup", false);
}
