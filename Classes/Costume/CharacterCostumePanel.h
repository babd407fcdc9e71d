// Tab 5 of the character screen, the wardrobe: the figure in the worn
// costume, the name, level and experience, the bonus total of the held
// costumes, and a grid of every costume by grade tab, held ones first, from
// which a held costume is worn or taken off (254, answered by 255). The
// grid has a cell per costume row, each built when the grid first brings it
// into view.
// Nodes: "gradeTab0".."gradeTab3" (captions "gradeTabLabel0"..), "grid",
// "cell0".. (each with "name", "icon", "lockMask", "lockedIcon", "detail",
// "wear", "wearOff", "wearLabel", "ability", "ability0", "ability1", "worn"),
// "bonusName0".."bonusName15", "bonusValue0".., "ownedCount", "coinCount",
// "coinIcon", "sort", "sortLabel", "closeCatcher", "help", "level", "exp",
// "nickname".
#pragma once

#include <memory>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/RowBindings.h"

class CharacterTabMenuPanel;
class UiCreature;

class CharacterCostumePanel : public PanelBase {
public:
    enum CostumeGrade : int16_t { GRADE_ALL = 0, GRADE_NORMAL = 1, GRADE_RARE = 2, GRADE_UNIQUE = 3 };
    enum CostumeListType : int16_t { LIST_BY_GRADE = 0, LIST_BY_EXISTS = 1 };
    static constexpr int kGradeTabCount = 4;
    static constexpr int kBonusPairs = 16;

    struct ListTotalCostume {
        int16_t position = 0;
        int16_t dataId = 0;
        int32_t grade = 0;
        bool owned = false;
    };

    CharacterCostumePanel();
    ~CharacterCostumePanel() override;

    void SetTabMenuPanel(CharacterTabMenuPanel* tabMenu) { tabMenu_ = tabMenu; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    // The refresh on every showing; no per-frame work.
    void UpdateUi(float dt) override;
    PANEL_HEARS(CharacterCostumePanel)

    void changeTab(int grade);
    void updateAllCostumeList();
    // Stable sorts, so the last key is the main one; positions renumbered.
    static void sortAllCostumeList(std::vector<ListTotalCostume>& list, int type);
    void updateSelectedCostumeAbility(int cellPosition, int dataId);
    void updateTotalAbilityInfo();
    void updateUiCreatureAppearance();
    void updateUiCreatureEquipment() { updateUiCreatureAppearance(); }
    int getSelectedCostumeIndex(int dataId) const;
    void updateSelectedCostume(int cellPosition);

    int16_t WornCostumeId() const { return wornCostumeId_; }
    int GradeTab() const { return gradeTab_; }
    int ListedCount() const { return listedCount_; }
    int OpenAbilityCell() const { return openAbilityCell_; }
    const std::vector<ListTotalCostume>& CostumeList() const { return costumeList_; }
    // A cell per costume row; the ones the grid never showed are not built.
    size_t CellCount() const { return cells_.size(); }
    size_t BuiltCells() const;

private:
    // What a cell shows, laid on by the cell's rows on each fill.
    struct CellView {
        bool shown = true, held = false, worn = false, abilityOpen = false;
        bool abilityShown[2] = {};
        std::string name, ability[2];
    };
    struct CostumeCell {
        eng::ui::Widget* cell = nullptr;
        eng::Label* nameLabel = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Sprite* lockedIcon = nullptr;
        eng::ui::Button* detailButton = nullptr;
        eng::ui::Button* wearButton = nullptr;
        CellView view;
        Bindings bound;
        void Show() const { bound.Apply(); }
    };

    void buildLeftFrame(eng::Node* left);
    void buildRightFrame(eng::Node* right);
    void buildCell(eng::Node* inner, size_t i, float innerHeight);
    // Builds and fills the cells not yet built that the view shows with the
    // inner container at that height, and a row above and below.
    void buildCellsInView(float innerY);
    // Fills cell n, when built, with the entry the last refill gave it.
    void fillCell(size_t n);
    void closeAbilityOnRefill();
    void fillHeld(CostumeCell& c, const ListTotalCostume& entry);
    void fillLocked(CostumeCell& c, const ListTotalCostume& entry, int n);
    void markWorn(CostumeCell& c, bool worn);
    void onChangeCostume(const PacketBase& packet);
    void openAbility(int n);
    void closeAbility();
    void wear(int16_t dataId);

    CharacterTabMenuPanel* tabMenu_ = nullptr;
    std::unique_ptr<UiCreature> figure_;
    std::vector<std::unique_ptr<CostumeCell>> cells_;  // null until built
    std::vector<int> shownEntries_;  // each cell's index in costumeList_, -1 for none
    float gridInnerHeight_ = 0;
    bool buildingCells_ = false;
    std::vector<ListTotalCostume> costumeList_;
    int16_t wornCostumeId_ = -1;
    int16_t openAbilityCell_ = -1;
    int16_t listType_ = LIST_BY_EXISTS;
    int16_t gradeTab_ = GRADE_ALL;
    int32_t listedCount_ = 0;

    eng::ui::ScrollView* grid_ = nullptr;
    eng::Label* gradeLabels_[kGradeTabCount] = {};
    // What the frames' labels show.
    std::string nickname_, level_, exp_, coinCount_, ownedCount_, sortText_;
    std::string bonusNames_[kBonusPairs], bonusValues_[kBonusPairs];
    size_t bonusShown_ = 0;
};
