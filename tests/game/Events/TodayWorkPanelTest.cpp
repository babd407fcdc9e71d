// The to-do popup (slot 123) and its settings view on the world scene of a
// logged-in player: the listed rows in item order, delete and delete-all
// with the stored deleted bytes, the settings' switches with the stored
// notify bytes, the client settings sent (454) on closing only after a
// change, and the go button, which closes the popup from its own handler
// and hands the scene the item.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Events/TodayWorkPanel.h"
#include "Classes/Events/TodayWorkSettingPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Widget.h"
#include "tests/game/Events/TodayWorkRows.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace today_work_panel_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Types = std::vector<int>;
using today_work_rows_test::listed;
using today_work_rows_test::row;
using today_work_rows_test::rows;

// Where the switches lie in the settings record; in the body of 454 the
// record follows the stored version's four bytes.
constexpr size_t kRecordAt = 4, kNotifyAt = kRecordAt + 184, kDeletedAt = kRecordAt + 284;

// Each test sets the items' state through the shared TodayWork records, works the popup by tapping
// its nodes, and then compares three places that must agree: the rows shown, the records, and the
// stored settings bytes. `work` stays null until SetUp has run, because the records can be asked
// for only once the world fixture is ready.
struct TodayWorkPopup : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), eng::test::WorldStage::InWorld};
    TodayWork* work = nullptr;

    // Also called by hand at the top of each case in the table tests, so it must be repeatable. It
    // resets pending and deleted but not the notify switches, which a test that changes them has
    // to put back itself.
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        work = TodayWork::GetInstance();
        ASSERT_EQ(work->GetCount(), kTodayWorkTypeCount);
        // Every item waiting, none listed, the switches as stored.
        for (int t = 0; t < kTodayWorkTypeCount; ++t) {
            work->Refresh(t, false);
            work->DeleteTodayWork(t, false);
        }
        // Deleting and undeleting write through to the store, so the changed flag is cleared after
        // the loop. Cleared earlier, the first close could send settings that no test step had
        // changed.
        CurrentStoredData()->SetChanged(false);
    }
    // Only adds to what is pending and clears nothing, so the exact set relies on SetUp having run
    // before.
    void pending(const Types& types) {
        for (int t : types) work->Refresh(t, true);
    }
    TodayWorkPanel* open() {
        ShowTodayWorkPanel();
        w.frame();
        return popup();
    }
    // Reads the panel manager's slot, not the object's lifetime: it gives null as soon as the
    // popup is closed, although the popup itself lives on to the end of the frame. Another kind of
    // panel in the slot also gives null.
    static TodayWorkPanel* popup() {
        return dynamic_cast<TodayWorkPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::TodayWorkPanel));
    }
    // The row texts top down, as shown.
    std::vector<std::string> rowTexts(TodayWorkPanel* p) const {
        std::vector<std::string> out;
        for (eng::ui::Widget* item : rows(p)) out.push_back(eng::test::FindNode<eng::Label>(item, "text")->text());
        return out;
    }
    // Types count from 0 and the text keys from 1: type 3 reads TEXT_TODAY_WORK_DESC_4 and type 35
    // reads TEXT_TODAY_WORK_DESC_36.
    static std::vector<std::string> textsOf(const Types& types) {
        std::vector<std::string> out;
        for (int t : types)
            out.push_back(TextManager::GetInstance()->GetTextData("TEXT_TODAY_WORK_DESC_" + std::to_string(t + 1)));
        return out;
    }
    bool tapIn(eng::Node* under, const std::string& name) {
        return eng::test::TapShownAndStep(w, under, name);
    }
    const StoredSettings& stored() const { return CurrentStoredData()->GetSettings(); }
    // Gives the bodies of the 454 requests sent since index `from`, as hex text with two digits a
    // byte. Callers take `from` as the number of requests sent just before the step they test.
    std::vector<std::string> saves(size_t from) {
        std::vector<std::string> out;
        // Searching backwards from position 0 makes this a prefix test. The space belongs to the
        // prefix, so a longer number that starts with 454 does not match, and the four characters
        // are cut off again.
        for (const std::string& r : eng::test::SentRequests(w, "game", from))
            if (r.rfind("454 ", 0) == 0) out.push_back(r.substr(4));
        return out;
    }
};

// `listed` is what must remain of `pending` without `off` and `deleted`, sorted by type: {7, 8}
// with 8 deleted leaves {7}.
struct ListCase {
    const char* name;
    Types pending, off, deleted;
    Types listed;
};

TEST_F(TodayWorkPopup, ListsThePendingNotifiedItemsNotHiddenInItemOrder) {
    const ListCase cases[] = {
        {"three out of order", {20, 3, 14}, {}, {}, {3, 14, 20}},
        {"the first and the last", {35, 0}, {}, {}, {0, 35}},
        {"one switched off", {5, 6}, {5}, {}, {6}},
        {"one hidden", {7, 8}, {}, {8}, {7}},
        {"nothing pending", {}, {}, {}, {}},
        {"the only one switched off", {9}, {9}, {}, {}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        pending(c.pending);
        // Set on the record alone, without going through the settings view, so the stored byte
        // keeps its value. The line at the end of the case switches the item on again, since SetUp
        // would not.
        for (int t : c.off) work->GetTodayWorkState(t)->notify = false;
        for (int t : c.deleted) work->DeleteTodayWork(t, true);
        TodayWorkPanel* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(listed(p), c.listed);
        EXPECT_EQ(rowTexts(p), textsOf(c.listed));
        // listed() skips a row that has no row node, so the tags are checked once more by row
        // position.
        for (size_t i = 0; i < c.listed.size(); ++i)
            EXPECT_EQ(eng::test::FindNode(row(p, i), "rowNode")->tag(), c.listed[i]);
        const bool none = c.listed.empty();
        EXPECT_EQ(eng::test::FindNode(p, "empty")->isVisible(), none);
        EXPECT_EQ(eng::test::FindNode(p, "deleteAll")->isVisible(), !none);
        EXPECT_EQ(work->FindTodayWorkNotify(), !none) << "the lobby's badge reads the same";
        for (int t : c.off) work->GetTodayWorkState(t)->notify = true;
        // The frame after hiding lets the old popup go, so that the next case opens a new one with
        // rows built from its own state.
        PanelManager::GetInstance()->HidePanel(PanelType::TodayWorkPanel);
        w.frame();
    }
}

TEST_F(TodayWorkPopup, DeleteHidesARowAndDeleteAllEveryRowAndTheStoreKeepsIt) {
    pending({20, 3, 14});
    TodayWorkPanel* p = open();
    ASSERT_NE(p, nullptr);
    // The rows are 3, 14, 20, so row 1 is item 14, although 14 was made pending last.
    ASSERT_TRUE(tapIn(row(p, 1), "delete"));
    EXPECT_EQ(listed(p), Types({3, 20})) << "the rows below move up";
    EXPECT_EQ(rowTexts(p), textsOf({3, 20}));
    EXPECT_TRUE(work->IsDeleted(14));
    EXPECT_TRUE(work->IsPending(14)) << "hidden, still to do";
    EXPECT_EQ(stored().todayWorkDeleted[14], 1);
    EXPECT_EQ(stored().todayWorkDeleted[3], 0);

    ASSERT_TRUE(tapIn(p, "deleteAll"));
    EXPECT_TRUE(listed(p).empty());
    EXPECT_TRUE(rowTexts(p).empty());
    EXPECT_TRUE(eng::test::FindNode(p, "empty")->isVisible());
    EXPECT_FALSE(eng::test::FindNode(p, "deleteAll")->isVisible());
    // Delete-all marks the whole list of items, also those that were not pending and had no row.
    for (int t = 0; t < kTodayWorkTypeCount; ++t) EXPECT_EQ(stored().todayWorkDeleted[t], 1) << t;
}

TEST_F(TodayWorkPopup, ClosingSendsTheSettingsOnlyAfterAChangeAndLetsThePopupGoAtTheFramesEnd) {
    pending({3, 14});
    TodayWorkPanel* p = open();
    ASSERT_NE(p, nullptr);
    size_t mark = w.sent("game").size();
    // The bare tap runs no frame, which is what lets the next two checks see an empty slot while
    // the popup is still alive.
    ASSERT_TRUE(w.h().tap(eng::test::FindNode(p, "close")));
    EXPECT_EQ(popup(), nullptr) << "the slot is empty at once";
    EXPECT_EQ(w.h().liveObjects()["TodayWorkPanel"], 1) << "the popup is let go at the frame's end";
    w.frame();
    EXPECT_EQ(w.h().liveObjects()["TodayWorkPanel"], 0);
    w.frame();
    EXPECT_TRUE(saves(mark).empty()) << "nothing changed since the last sending";

    p = open();
    ASSERT_NE(p, nullptr);
    // Row 0 is item 3. Its deleted byte is the one change that makes the next close send.
    ASSERT_TRUE(tapIn(row(p, 0), "delete"));
    std::string storedHex;
    char hex[3];
    // Written as lower-case hex, the form of the sent bodies, and taken before the close so that
    // it shows the store as the delete left it. Three characters hold two digits and the
    // terminator.
    for (uint8_t b : CurrentStoredData()->GetData()) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        storedHex += hex;
    }
    mark = w.sent("game").size();
    ASSERT_TRUE(tapIn(p, "close"));
    w.frame();
    const std::vector<std::string> sent = saves(mark);
    ASSERT_EQ(sent.size(), 1u);
    const std::string& body = sent[0];
    ASSERT_EQ(body.size(), 2u * 4096);
    // Two hex digits stand for one byte: the deleted byte of item 3 is byte 288 + 3 = 291 of the
    // body, so characters 582 and 583.
    auto byteAt = [&](size_t at) { return body.substr(2 * at, 2); };
    for (int t = 0; t < kTodayWorkTypeCount; ++t) {
        EXPECT_EQ(byteAt(kNotifyAt + size_t(t)), "01") << "notify " << t;
        EXPECT_EQ(byteAt(kDeletedAt + size_t(t)), t == 3 ? "01" : "00") << "deleted " << t;
    }
    // Only the front of the body is compared, over the length of the stored bytes.
    EXPECT_EQ(body.substr(0, storedHex.size()), storedHex) << "the settings as the phone stored them";
    // Sending clears the flag, so closing again without a new change would send nothing.
    EXPECT_FALSE(CurrentStoredData()->IsChanged());
}

// The two flags are the item's state after the go button. In these cases only the daily mission is
// taken off the list, deleted and no longer pending; the others stay pending.
struct GoCase {
    const char* name;
    int item;
    PanelType opens;  // None: nothing
    bool deletedAfter, pendingAfter;
};

TEST_F(TodayWorkPopup, GoClosesThePopupFromItsButtonAndTheSceneOpensTheItem) {
    const GoCase cases[] = {
        {"a reincarnation opens nothing here", 2, PanelType::None, false, true},
        {"the soul opens nothing here", 15, PanelType::None, false, true},
        {"a daily mission opens nothing but is done with", 20, PanelType::None, true, false},
        {"the mini-games", 1, PanelType::MiniGamePanel, false, true},
    };
    for (const GoCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        pending({c.item});
        TodayWorkPanel* p = open();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(listed(p), Types({c.item}));
        ASSERT_TRUE(w.h().tap(eng::test::FindNode(row(p, 0), "go")));
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(w.h().liveObjects()["TodayWorkPanel"], 1) << "its own handler closed it: let go later";
        // The panel and the item's state are read after this single frame, so the scene must have
        // acted on the item by its end.
        w.frame();
        EXPECT_EQ(w.h().liveObjects()["TodayWorkPanel"], 0);
        if (c.opens != PanelType::None) {
            EXPECT_NE(PanelManager::GetInstance()->GetPanel(c.opens), nullptr);
            PanelManager::GetInstance()->HidePanel(c.opens);
        }
        EXPECT_EQ(work->IsDeleted(c.item), c.deletedAfter);
        EXPECT_EQ(work->IsPending(c.item), c.pendingAfter);
        w.frame();
    }
}

TEST_F(TodayWorkPopup, TheSettingsSwitchAnItemOffAndOnAndTheSwitchIsStored) {
    pending({3});
    TodayWorkPanel* p = open();
    ASSERT_NE(p, nullptr);
    TodayWorkSettingPanel* settings = p->GetSettingPanel();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(tapIn(p, "settings"));
    EXPECT_TRUE(w.h().isShown(settings));
    EXPECT_FALSE(eng::test::FindNode(p, "list")->isVisible()) << "the settings cover the list";
    // The settings give every item a row, pending or not, so here the row index is the type. In
    // the popup's own list the index only counts the listed items.
    ASSERT_EQ(rows(settings, "settingList").size(), size_t(kTodayWorkTypeCount));
    eng::Node* row3 = row(settings, 3, "settingList");
    EXPECT_EQ(eng::test::FindNode<eng::Label>(row3, "text")->text(), textsOf({3})[0]);
    EXPECT_TRUE(eng::test::FindNode(row3, "on")->isVisible());
    EXPECT_FALSE(eng::test::FindNode(row3, "off")->isVisible());

    // The switch takes effect at once on the record, the row's marks and the stored byte, before
    // the settings are closed. Item 4's byte shows that no neighbour is touched.
    ASSERT_TRUE(tapIn(row3, "switch"));
    EXPECT_FALSE(work->GetTodayWorkState(3)->notify);
    EXPECT_FALSE(eng::test::FindNode(row3, "on")->isVisible());
    EXPECT_TRUE(eng::test::FindNode(row3, "off")->isVisible());
    EXPECT_EQ(stored().todayWorkNotify[3], 0);
    EXPECT_EQ(stored().todayWorkNotify[4], 1);
    EXPECT_FALSE(work->FindTodayWorkNotify()) << "the badge goes out with the only listed item";

    // Item 3 is still pending, so the empty list after closing comes from the switch alone and
    // shows that the list is built anew.
    ASSERT_TRUE(tapIn(settings, "settingClose"));
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(eng::test::FindNode(p, "list")->isVisible());
    EXPECT_TRUE(listed(p).empty());
    EXPECT_TRUE(eng::test::FindNode(p, "empty")->isVisible());

    // The switch read back as the client starts again.
    work->Release();
    // Init refuses to run while records exist, hence the Release before it. The new records take
    // their switches from the store.
    work->Init();
    EXPECT_FALSE(work->GetTodayWorkState(3)->notify);
    // Pending is not stored and starts out false, so it must be set again before item 3 can be
    // listed.
    work->Refresh(3, true);

    ASSERT_TRUE(tapIn(p, "settings"));
    ASSERT_TRUE(tapIn(row(settings, 3, "settingList"), "switch"));
    ASSERT_TRUE(tapIn(settings, "settingClose"));
    EXPECT_EQ(listed(p), Types({3})) << "switched on, listed again";
    EXPECT_EQ(stored().todayWorkNotify[3], 1);
}

// Items without their records get no row and one line says so; the popup
// still opens on its empty list and closes.
TEST_F(TodayWorkPopup, WithoutTheRecordsThePopupHasNoRowsSaysSoOnceAndStillCloses) {
    // Dropping the records leaves the popup nothing to make rows from. The single log line carries
    // the count of all 36 instead of one line for each.
    work->Release();
    TodayWorkPanel* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(eng::test::logCount("ERROR,today work items without a row: 36"), 1u);
    EXPECT_TRUE(listed(p).empty());
    EXPECT_TRUE(eng::test::FindNode(p, "empty")->isVisible());
    EXPECT_FALSE(eng::test::FindNode(p, "deleteAll")->isVisible());
    ASSERT_TRUE(tapIn(p, "settings"));
    TodayWorkSettingPanel* settings = p->GetSettingPanel();
    EXPECT_EQ(rows(settings, "settingList").size(), size_t(kTodayWorkTypeCount)) << "the switches need only the texts";
    ASSERT_TRUE(tapIn(row(settings, 0, "settingList"), "switch")) << "a switch without its record does nothing";
    ASSERT_TRUE(tapIn(settings, "settingClose"));
    ASSERT_TRUE(tapIn(p, "close"));
    EXPECT_EQ(popup(), nullptr);
    // Puts the records back, as SetUp expects the full count.
    work->Init();
}

// The row texts' sizes by the text language: Japanese has its own in the
// settings only.
TEST_F(TodayWorkPopup, TheRowTextSizesFollowTheTextLanguage) {
    const struct {
        int8_t language;
        float list, settings;
    } cases[] = {{TEXT_LANGUAGE_ENGLISH, 28, 28}, {TEXT_LANGUAGE_JAPANESE, 28, 30}, {TEXT_LANGUAGE_KOREAN, 36, 36},
                 {TEXT_LANGUAGE_CHINESE, 36, 36}, {TEXT_LANGUAGE_THAI, 28, 28}};
    eng::test::TextLanguage textLanguage;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        // Set before the popup opens, so that the rows are built under this language.
        textLanguage.Set(c.language);
        pending({3});
        TodayWorkPanel* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(row(p, 0), "text")->fontSize(), c.list);
        // The settings' rows exist as soon as the popup is open, so they can be read without
        // showing the settings.
        eng::Node* setting = row(p->GetSettingPanel(), 0, "settingList");
        EXPECT_EQ(eng::test::FindNode<eng::Label>(setting, "text")->fontSize(), c.settings);
        PanelManager::GetInstance()->HidePanel(PanelType::TodayWorkPanel);
        w.frame();
    }
}

}  // namespace today_work_panel_test
