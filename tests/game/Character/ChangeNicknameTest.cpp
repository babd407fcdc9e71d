// The nickname window of character making: the byte-length rule on the
// confirm button, the typed text kept in step with the field, the keyboard's
// rise and fall, the cancel button behind the first-login tutorial and the
// create-user answers.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/ChangeNicknamePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/TextField.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"

namespace {

using eng::test::GameInScene;
using eng::ui::TextInput;

// Each test starts from a fresh world scene with the panel parented to it and already shown. The
// fatal checks in SetUp come first because the helpers below use the nodes they look up without a
// null check; when one fails, gtest does not run the test body.
struct Nickname : ::testing::Test {
    GameInScene game{SceneType::World};
    ChangeNicknamePanel* panel = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        // refusals() knows the message by this text, so the alias has to be registered before a
        // name is refused.
        TextManager::GetInstance()->Add({"ERROR_NAME_INVALID_NAME", "invalid name"});
        panel = eng::create<ChangeNicknamePanel>();
        ASSERT_NE(panel, nullptr);
        panel->Init(game.scene());
        ASSERT_NE(eng::test::FindNode(panel, "window"), nullptr);
        ASSERT_NE(field(), nullptr);
        ASSERT_NE(button("confirm"), nullptr);
        EXPECT_FALSE(panel->isVisible());
        panel->ShowPanel();
        ASSERT_TRUE(panel->isVisible());
    }
    eng::ui::TextField* field() const { return eng::test::FindNode<eng::ui::TextField>(panel, "name"); }
    eng::ui::Button* button(const char* name) const { return eng::test::FindNode<eng::ui::Button>(panel, name); }
    // Types like a keyboard: the field gets the input, then the text goes in one UTF-8 character
    // at a time. An empty string inserts nothing but still attaches the field.
    void type(const std::string& text) {
        field()->attachInput();
        for (size_t i = 0; i < text.size();) {
            // One character per keyboard entry.
            const unsigned char b = static_cast<unsigned char>(text[i]);
            // The lead byte gives the character's length: 0xEA lies between 0xE0 and 0xF0, so
            // three bytes are inserted together. The text must be whole UTF-8 characters, since a
            // continuation byte would be read here as a lead byte.
            const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            TextInput::get().insert(text.substr(i, n));
            i += n;
        }
    }
    // Counts what still waits in the queue, so callers compare a count from before with one from
    // after instead of expecting an absolute number.
    size_t refusals() const {
        size_t n = 0;
        for (const auto& m : GameController::GetInstance()->systemMessageQueue())
            if (m.text == "invalid name") ++n;
        return n;
    }
    // A failed tap ends this helper and not the calling test, which goes on with the failure
    // recorded.
    void confirm() {
        // Checked before the next frame, which may take the message out of the queue.
        ASSERT_TRUE(game.h.tap(button("confirm")));
    }
};

struct NameCase {
    const char* what;
    std::string name;
    bool sent;
};

// The limit counts bytes, not characters: eight three-byte characters make 24 bytes and pass, nine
// make 27 and are refused.
TEST_F(Nickname, TheConfirmButtonTakesNamesOfTwoToTwentyFourBytes) {
    std::string nine, eight;
    for (int i = 0; i < 8; ++i) eight += "\xEA\xB0\x80";
    nine = eight + "\xEA\xB0\x80";
    const NameCase table[] = {
        {"empty", "", false},
        {"one byte", "a", false},
        {"two bytes", "ab", true},
        {"24 bytes", std::string(24, 'n'), true},
        {"25 bytes", std::string(25, 'n'), false},
        {"eight three-byte characters", eight, true},
        {"nine three-byte characters", nine, false},
    };
    for (const NameCase& c : table) {
        SCOPED_TRACE(c.what);
        // A sent name leaves the button disabled and no answer arrives in this test, so each row
        // has to enable it again.
        button("confirm")->setEnabled(true);
        field()->setText("");
        type("");
        type(c.name);
        EXPECT_EQ(panel->TypedName(), c.name) << "every insertion copies the field";
        const size_t before = refusals();
        confirm();
        EXPECT_EQ(!button("confirm")->isEnabled(), c.sent);
        EXPECT_EQ(refusals() - before, c.sent ? 0u : 1u);
        EXPECT_EQ(field()->isAttached(), !c.sent) << "a sent name closes the keyboard";
        field()->detachInput();
        game.h.step(70);  // the refusal is shown and leaves the queue
    }
}

// Neither a packet of another type nor a null packet may release the button; the failure does. The
// success is then delivered without a second request and closes the panel.
TEST_F(Nickname, APendingRequestBlocksTheButtonUntilTheFailure) {
    type("Nekoyama");
    confirm();
    ASSERT_FALSE(button("confirm")->isEnabled());
    const PacketBase other = PacketBuilder(GameMessage::CreateUserReq).packet();
    panel->ProcessPacket(&other);
    panel->ProcessPacket(nullptr);
    EXPECT_FALSE(button("confirm")->isEnabled());
    PacketBuilder fail(GameMessage::CreateUserFail);
    fail.i16(140);
    const PacketBase failed = fail.packet();
    panel->ProcessPacket(&failed);
    EXPECT_TRUE(button("confirm")->isEnabled());
    EXPECT_EQ(field()->text(), "Nekoyama") << "the refused name stays";
    EXPECT_TRUE(panel->isVisible());
    const PacketBase created = PacketBuilder(GameMessage::CreateUserRes).packet();
    panel->ProcessPacket(&created);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Nickname, TheKeyboardLiftsThePanelAndTheClosingCopiesTheText) {
    const float y0 = panel->position().y;
    field()->attachInput();
    game.h.step(30);
    EXPECT_NEAR(panel->position().y, y0 + ChangeNicknamePanel::kKeyboardRise, 0.01f);
    field()->setText("quiet");  // raises no event
    EXPECT_EQ(panel->TypedName(), "");
    // Deleting does raise an event, and the event copies the whole field: "quiet", set without
    // one, arrives as "quie".
    TextInput::get().deleteBackward();
    EXPECT_EQ(panel->TypedName(), "quie");
    TextInput::get().close();
    game.h.step(30);
    EXPECT_NEAR(panel->position().y, y0, 0.01f);
    EXPECT_EQ(panel->TypedName(), "quie");
}

// The layout is checked on two shows. With the cancel button hidden, confirm sits at half the
// window's width; once tutorial 2 is stored, a hide and a show place the two at 0.35 and 0.65,
// evenly about the middle.
TEST_F(Nickname, CancelOnlyOnceTheFirstLoginTutorialIsDone) {
    const float w = eng::test::FindNode(panel, "window")->contentSize().width;
    ASSERT_NE(button("cancel"), nullptr);
    EXPECT_FALSE(button("cancel")->isVisible());
    EXPECT_FLOAT_EQ(button("confirm")->position().x, w * 0.5f);
    GameManager::GetInstance()->GetStoredData()->SaveTutorial(2);
    panel->HidePanel(false);
    panel->ShowPanel();
    EXPECT_TRUE(button("cancel")->isVisible());
    EXPECT_FLOAT_EQ(button("confirm")->position().x, w * 0.65f);
    EXPECT_FLOAT_EQ(button("cancel")->position().x, w * 0.35f);
    field()->attachInput();
    ASSERT_TRUE(game.h.tap(button("cancel")));
    EXPECT_EQ(GameController::GetInstance()->GetPendingSceneType(), SceneType::Lobby);
    EXPECT_FALSE(field()->isAttached());
}

TEST_F(Nickname, ShowingAVisiblePanelDoesNotRefillTheField) {
    type("typed");
    panel->ShowPanel();
    EXPECT_EQ(field()->text(), "typed");
    EXPECT_EQ(panel->TypedName(), "typed");
}

// The panel is released while its field still holds the keyboard, which is the case where a stale
// field pointer could remain.
TEST_F(Nickname, ReleasedWithItsSceneLeavesNothing) {
    type("gone");
    eng::releaseAtFrameEnd(panel);
    // Cleared because field() and button() would search through this pointer, and the panel is
    // gone after the frame's end.
    panel = nullptr;
    game.h.step(2);
    EXPECT_EQ(game.h.liveObjects().count("ChangeNicknamePanel"), 0u);
    EXPECT_EQ(TextInput::get().attached(), nullptr) << "the keyboard lets go of the field";
}

}  // namespace
