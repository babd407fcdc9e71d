// The chat user action menu: another player's duel league grade and
// nickname, with whisper, report, party invitation and friend registration.
// It does none of them itself: each choice posts the user action menu event
// (10041) with its action and the nickname for the chat window, the report
// panel, the party invitation dialog and the friends window.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class SelectWhisperOrReportViolationPanel : public PanelBase {
public:
    enum Action : int8_t { kWhisper = 1, kReport = 2, kPartyInvitation = 3, kFriendRegistration = 4 };
    static constexpr size_t kNameField = 25;
    static constexpr int8_t kMaxNameLength = 24;
    // The event's body: the action, the name length, the 25-byte name.
    static constexpr size_t kEventBodySize = 2 + kNameField;

    // The length is held to 0..24 and to the name's own bytes; the field
    // behind the name stays zero.
    void SetData(int64_t leagueScore, int8_t nameLength, const std::string& name);

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float dt) override;

    int8_t NameLength() const { return nameLength_; }
    std::string Name() const;
    int64_t LeagueScore() const { return leagueScore_; }

private:
    void post(Action action);
    void inviteToParty();
    void registerFriend();

    eng::Node* window_ = nullptr;
    int8_t nameLength_ = 0;
    std::array<char, kNameField> name_{};
    int64_t leagueScore_ = 0;
};
