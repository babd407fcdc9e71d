// A fresh phone shows its first screens before any table is downloaded: the
// title, the language dialog of the first start and the notices of the
// connection phase. Their texts can come only from the app's own files, so
// each alias they ask for has a text there in every language the player can
// choose, not only in those the later screens carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/SceneType.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/Headless.h"
#include "tests/support/ShownAliases.h"

namespace {

using eng::test::Aliases;

// The aliases of the first screens, read off a title built over an empty
// text table with each connection-phase dialog shown in turn.
Aliases firstScreens() {
    Aliases found;
    eng::test::GameInScene game{SceneType::Title};
    EXPECT_TRUE(game.ready());
    if (!game.ready()) return found;
    TextManager::GetInstance()->Releaes();
    // The title labels take their texts again when the scene is rebuilt.
    EXPECT_TRUE(eng::test::bringToScene(game.h, SceneType::Logo));
    EXPECT_TRUE(eng::test::bringToScene(game.h, SceneType::Title));
    game.h.step(2);
    eng::test::harvestTree(eng::test::rootOf(game.scene()), "title", found);
    PanelManager* pm = PanelManager::GetInstance();
    const std::vector<std::pair<const char*, void (*)()>> dialogs = {
        {"language dialog, first start", [] { ShowSelectLanguage(true); }},
        {"language dialog, from the options", [] { ShowSelectLanguage(false); }},
        {"update notice", [] { ShowUpdateNotice(); }},
        {"maintenance notice", [] { ShowServerMaintenanceNotice(); }},
    };
    for (const auto& [where, open] : dialogs) {
        open();
        game.h.step(2);
        eng::test::harvestTree(eng::test::rootOf(game.scene()), where, found);
        pm->HideAllPanel();
        game.h.step(1);
    }
    // Shown on a later event of the title: the download's progress.
    found.emplace("DOWNLOADING_DATA", "title: download progress");
    return found;
}

}  // namespace

TEST(FirstStartTexts, TheFirstScreensHaveATextInEveryLanguage) {
    const Aliases aliases = firstScreens();
    // The gathering itself: the title and the language dialog name their texts.
    for (const char* alias : {"WELCOME", "OPTION_SELECT_LANGUAGE", "CONFIRM_TEXT_OK", "GAME_UPDATE_TEXT",
                              "GAME_SERVER_STATUS_STOPPED_TEXT"})
        EXPECT_EQ(aliases.count(alias), 1u) << alias << " was not met on the first screens";
    const std::vector<std::string> missing = eng::test::aliasesWithoutText(aliases, eng::test::kAllLanguages);
    EXPECT_TRUE(missing.empty()) << "aliases with no text in the app's files:" << eng::test::joinedLines(missing);
}
