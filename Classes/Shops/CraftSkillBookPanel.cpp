/*
 * Sets up the shared recipe page for the "store_potion" recipes: two tabs with a craft category
 * each, and two label factories. It adds no behaviour of its own; CraftRecipePage calls the
 * factories while it builds the page.
 */
#include "Classes/Shops/CraftSkillBookPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/PotionTables.h"

namespace skill_book_page {

// Copies the Chinese list before adding Korean, so the list behind ChineseLanguages() stays as it
// was.
std::vector<int32_t> koreanAndChinese() {
    std::vector<int32_t> out = ChineseLanguages();
    out.push_back(TEXT_LANGUAGE_KOREAN);
    return out;
}

}  // namespace skill_book_page

// The values fill Config by position and must keep its field order: the three flags are heldCount
// on, plainTab off and raidCostumes off.
CraftSkillBookPanel::CraftSkillBookPanel()
    : CraftRecipePage(Config{
          "store_potion",
          {{"CRAFT_SKILL_BOOK", CRAFT_CATEGORY_GROCERY}, {"GROCERY_EXCHANGE_ACTION_SKILL_BOX", CRAFT_CATEGORY_SKILLBOOK}},
          "TEXT_SKILL_BOOK_PAGE",
          "skill_book",
          true,
          false,
          false,
          [] {
              return LabelRow("", 22, {0.24f, 0.7f}, 100).Anchor(0, 0.5f)
                  .Lang(skill_book_page::koreanAndChinese(), Look().FontSize(24))
                  .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.215f, 0.7f))
                  .Lang(LongTextLanguages(), Look().Box(OfParent(0.6f, 0.3f)).At(0.24f, 0.8f))
                  .Tweak([](eng::Node* n) {
                      // Wrapped in English, hung from its top left.
                      if (TextManager::GetInstance()->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH)
                          n->setAnchorPoint(eng::Vec2(0, 1));
                  });
          },
          [] {
              return LabelRow("", 18, {0.38f, 0.75f}, 100).Looks(Plain()).Box(OfParent(0.6f, 0.4f))
                  .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(17));
          },
      }) {}

