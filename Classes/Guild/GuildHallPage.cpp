/*
 * Looks up the player's guild data for the hall's pages and attaches a page with its content node.
 * The lookups chain from user to guild to member or record and hand on null when a link is
 * missing, so callers test just the final result. What they return points into the live model and
 * is fetched anew for each use.
 */
#include "Classes/Guild/GuildHallPage.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonRuleData.h"

namespace guild_hall {

User* Player() { return World::CurrentUser(); }

Guild* PlayerGuild() {
    User* user = Player();
    return user ? user->GetGuild() : nullptr;
}

const GuildMemberProperty* PlayerGuildMember(int index) {
    const Guild* g = PlayerGuild();
    return g ? g->GetMemberByIndex(index) : nullptr;
}

const GuildProperty* JoinedGuild() {
    const Guild* g = PlayerGuild();
    return g && g->IsJoined() ? &g->GetProp() : nullptr;
}

bool FitsBytes(const std::string& text, size_t min, size_t max) {
    // The size is cut to max + 1 before the cast to int, so a huge length can't wrap into the
    // allowed range: with max 12, a text of 5,000,000,000 bytes is checked as 13 and is still too
    // long.
    return GameLogic::CheckValidationOfUserName(int(std::min(text.size(), max + 1)), text.c_str(), int(min), int(max));
}

void ToastAlias(const std::string& alias) {
    ShowToast(TextFor(alias), 0, kToastSeconds);
}

}  // namespace guild_hall

eng::Node* GuildHallPage::AttachContent(eng::Node* parent, bool blockBackKey) {
    // rootNode doubles as the mark that the page is built, which is why it is set last, once the
    // content node exists.
    if (rootNode || !parent) return nullptr;
    backKeyBlocked = blockBackKey;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 100);
    eng::Node* content = eng::create<eng::Node>();
    if (!content) return nullptr;
    content->setContentSize(parent->contentSize());
    addChild(content, 100);
    rootNode = content;
    return content;
}
