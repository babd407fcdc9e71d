// What the guild hall's pages share: the page itself (on its parent at
// z-order 100 with a content node the parent's size, shown without
// swallowing so the hall keeps its touches), and what they read of the
// running game: the player's guild model, the guild record while he is in a
// guild, the rules, and the short system message of their refusals.
#pragma once

#include <cstddef>

#include "Classes/Panels/PanelBase.h"

class Guild;
class User;
struct GuildMemberProperty;
struct GuildProperty;

namespace guild_hall {

constexpr float kToastSeconds = 0.85f;

User* Player();
// Null without a player or a guild model.
Guild* PlayerGuild();
// The member at index of the player's guild; null without one.
const GuildMemberProperty* PlayerGuildMember(int index);
// The guild's record while the model holds a guild (guild number above 0).
const GuildProperty* JoinedGuild();
// The text's byte length within min..max, both inclusive (the rule the
// name checks use); a text longer than any int is still too long.
bool FitsBytes(const std::string& text, size_t min, size_t max);
// The text of alias as a system message of type 0 for 0.85 s.
void ToastAlias(const std::string& alias);

}  // namespace guild_hall

class GuildHallPage : public PanelBase {
public:
    void ShowPanel() override { ShowEmbedded(); }

protected:
    // Attaches the page and makes its content node (the root); null, and
    // nothing made, when there is no parent or the page is built.
    eng::Node* AttachContent(eng::Node* parent, bool blockBackKey);
};
