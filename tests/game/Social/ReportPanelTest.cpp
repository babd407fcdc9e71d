// The report panel on the world scene: the names both buttons refuse by
// their full length in bytes, the report request's body, blocking (one's
// own name, twice, letter case), the action menu's name and the report's
// answer, and the block list window hiding with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Social/ReportViolationUserPanel.h"
#include "Classes/Social/ViolationBlockUserListPanel.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/HexText.h"
#include "tests/support/PanelTest.h"

namespace report_panel_test {

using Lines = std::vector<std::string>;

// 324's body: the length, then the name in 25 zero-filled bytes.
std::string reportBytes(const std::string& name) { return "324 " + eng::test::HexSizedField(name, 25); }

struct Report : ::testing::Test {
    eng::test::PanelTest<ReportViolationUserPanel> t;
    StoredData* stored = nullptr;
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        stored = CurrentStoredData();
        ASSERT_NE(stored, nullptr);
        while (stored->GetChattingBlockCount() > 0) stored->DeleteChattingBlockUserList(0);
    }
    // The action menu's report choice as the menu posts it: the action, the
    // name's length, then its 25-byte field.
    void fromMenu(const std::string& name) {
        std::vector<uint8_t> body(2 + 25, 0);
        body[0] = 2;
        body[1] = uint8_t(std::min<size_t>(name.size(), 25));
        std::memcpy(body.data() + 2, name.data(), std::min<size_t>(name.size(), 25));
        PacketBase event(ClientEvent::UserActionMenuEvent, body.data(), body.size());
        t.panel()->ProcessPacket(&event);
        t.frame();
    }
    bool said(const std::string& alias) {
        const std::string text = TextManager::GetInstance()->GetTextData(alias);
        return GameController::GetInstance()->checkSameSystemMessage(text) || !t.h().labelsWithText(text).empty();
    }
};

TEST_F(Report, NamesAreCheckedByTheirFullLengthBeforeAnythingIsSentOrStored) {
    struct Case {
        std::string name;
        bool fits;
    };
    std::string nineWide;
    for (int i = 0; i < 9; ++i) nineWide += "\xea\xb0\x80";  // 27 bytes
    const Case cases[] = {
        {"", false},           {"a", false},          {"ab", true},
        {std::string(24, 'x'), true}, {std::string(25, 'y'), false}, {nineWide, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        t.mark();
        fromMenu(c.name);
        ASSERT_TRUE(t.tap("reportSend"));
        EXPECT_EQ(t.requests(), c.fits ? Lines{reportBytes(c.name)} : Lines{});
        // The server's answer would end the wait.
        GameController::GetInstance()->HideResponseWaiting();
        t.frame();
        const int before = stored->GetChattingBlockCount();
        ASSERT_TRUE(t.tap("reportBlock"));
        EXPECT_EQ(stored->GetChattingBlockCount(), before + (c.fits ? 1 : 0));
    }
    EXPECT_TRUE(said("ERROR_NAME_INVALID_NAME"));
}

TEST_F(Report, BlockingRefusesOnesOwnNameAndANameTwice) {
    const std::string own = t.world().player().name;
    fromMenu(own);
    ASSERT_TRUE(t.tap("reportBlock"));
    EXPECT_EQ(stored->GetChattingBlockCount(), 0);
    EXPECT_TRUE(said("ERROR_CHATTING_BLOCK_FAIL_DO_NOT_BLOCK_YOUR_NAME"));
    // The same name in other letters is another name.
    std::string other = own;
    for (char& ch : other) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    ASSERT_NE(other, own);
    fromMenu(other);
    ASSERT_TRUE(t.tap("reportBlock"));
    EXPECT_TRUE(stored->GetBlockUserExist(other.c_str()));
    EXPECT_TRUE(said("CHATTING_BLOCK_SUCCESS"));
    ASSERT_TRUE(t.tap("reportBlock"));
    EXPECT_EQ(stored->GetChattingBlockCount(), 1);
    EXPECT_TRUE(said("CHATTING_BLOCK_FAIL"));
    // The report button leaves one's own name to the server.
    t.mark();
    fromMenu(own);
    ASSERT_TRUE(t.tap("reportSend"));
    EXPECT_EQ(t.requests(), Lines{reportBytes(own)});
}

TEST_F(Report, TheMenuReplacesTheNameAndASuccessfulReportEmptiesIt) {
    fromMenu("Bandit");
    EXPECT_EQ(t.panel()->Name(), "Bandit");
    EXPECT_TRUE(t.panel()->isVisible());
    fromMenu("Rogue");
    EXPECT_EQ(t.panel()->Name(), "Rogue");
    // A name with no zero byte in its field stays within the field.
    fromMenu(std::string(25, 'q'));
    EXPECT_EQ(t.panel()->Name(), std::string(25, 'q'));
    PacketBase answer(GameMessage::ReportChattingViolationRes, nullptr, 0);
    t.panel()->ProcessPacket(&answer);
    EXPECT_EQ(t.panel()->Name(), "");
    EXPECT_FALSE(t.panel()->isVisible());
}

TEST_F(Report, TheBlockListWindowOpensFromThePanelAndHidesWithIt) {
    fromMenu("Bandit");
    ASSERT_TRUE(t.tap("reportBlockList"));
    ViolationBlockUserListPanel* list = t.panel()->BlockList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    t.panel()->HidePanel(false);
    EXPECT_FALSE(list->isVisible());
}

}  // namespace report_panel_test
