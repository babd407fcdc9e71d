/*
 * Sets up the shared recipe page for the grocery store: the constructor passes the store key, a
 * single tab and two label layouts that vary by language, while the page's behaviour comes from
 * CraftRecipePage.
 */
#include "Classes/Shops/CraftGroceryPanel.h"

#include "Classes/App/TextManager.h"

CraftGroceryPanel::CraftGroceryPanel()
    : CraftRecipePage(Config{
          "store_grocery",
          {{"CRAFT_COSTUME_SET", 0}},
          "CRAFT_MATERIAL_LIST",
          "craft",
          false,
          true,
          true,
          [] {
              return LabelRow("", 24, {0.24f, 0.7f}, 100).Anchor(0, 0.5f)
                  .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.215f, 0.7f));
          },
          [] {
              return LabelRow("", 21, {0.38f, 0.75f}, 100).Looks(Plain())
                  .Lang(LongTextLanguages(), Look().FontSize(15).Box(OfParent(0.6f, 0.45f)));
          },
      }) {}
