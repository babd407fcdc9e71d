#include "Classes/Arena/RankingListPanel.h"

#include <string>

#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Data/GameData.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/ProgressRankingMessages.h"
#include "Classes/Net/Messages/RaidMessages.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/EventTables.h"
#include "Server/CommonData/LeagueTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"

namespace {

using namespace ranking_bodies;

const eng::Color3B kRankGold(254, 215, 0);
const eng::Color4B kHeaderColour(255, 211, 161, 255);
const eng::Color4B kGold4(254, 215, 0, 255);
const char* const kTopIcons[] = {"ranking_icon1.png", "ranking_icon2.png", "ranking_icon3.png"};

// The league groups of the raid list: name alias and icon by group 1..7.
struct RaidGroupLook {
    const char* alias;
    const char* icon;
};
const RaidGroupLook kRaidGroups[] = {
    {"LEAGUE_BRONZE", "pvp_platinum.png"},   {"LEAGUE_SILVER", "pvp_diamond.png"},
    {"LEAGUE_GOLD", "pvp_master.png"},       {"LEAGUE_PLATINUM", "pvp_challenger.png"},
    {"LEAGUE_DIAMOND", "pvp_legend.png"},    {"LEAGUE_IMMORTAL", "pvp_immortal.png"},
    {"LEAGUE_INCARNATION", "pvp_incarnation.png"},
};

std::string grouped(int64_t v) { return Util::numberToCurrency(v); }

bool twoLineType(RankingType t) {
    return t == RANKING_TYPE_CHALLENGE_TOWER || t == RANKING_TYPE_DUEL_LEAGUE || t == RANKING_TYPE_RANKER_CUT ||
           t == RANKING_TYPE_PVP;
}

// The row's rank icon with frame at (fx, fy), made when the row has none.
eng::Sprite* rankIcon(eng::Node* row, const std::string& frame, float scale, float fx, float fy) {
    auto* icon = FindNamed<eng::Sprite>(row, "rankIcon");
    if (!icon) {
        icon = eng::Sprite::fromFrame(frame);
        if (!icon) return nullptr;
        icon->setName("rankIcon");
        row->addChild(icon, 100);
    } else {
        icon->setFrame(frame);
    }
    icon->setScale(scale);
    icon->setVisible(true);
    PlaceInParent(icon, fx, fy);
    return icon;
}

// The row's rank label, made (main font 36, gold, outlined) when it has none.
eng::Label* rankLabel(eng::Node* row, const char* name = "rankLabel", float size = 36) {
    auto* label = FindNamed<eng::Label>(row, name);
    if (label) return label;
    label = eng::Label::create("", TextManager::GetInstance()->GetFont(), size);
    if (!label) return nullptr;
    label->setName(name);
    label->setTextColor(kGold4);
    label->setOutline(eng::Color4B::BLACK, 1);
    row->addChild(label, 100);
    return label;
}

void hideDetail(eng::Node* row) {
    if (auto* b = FindNamed<eng::ui::Button>(row, "detail")) {
        b->setEnabled(false);
        b->setVisible(false);
    }
}

}  // namespace

void RankingListPanel::SetRankingType(RankingType type, int16_t subKey) {
    type_ = type;
    subKey_ = subKey;
}

void RankingListPanel::Init(eng::Node* host) {
    backKeyBlocked = true;
    AttachAt(host, 120);
    const std::string nameFont = TextManager::GetInstance()->GetCharacterNameFont();
    const eng::Size hostSize = host ? host->contentSize() : eng::Size();
    enum { kRoot, kList, kBar };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(Points(hostSize.width, hostSize.height), {0, 0}, 100).Anchor(0.5f, 0.5f).Name("root"),
        ListRow(Points(555, 408), {0.5f, 0.529f}, 100).Under(kRoot).Anchor(0.5f, 0.5f).Margin(3)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).LetTouchesThrough().Name("list"),
        NineSliceRow("ranking_box.png", Points(558, 84), {0.5f, 0.107f}, 100).Under(kRoot).Anchor(0.5f, 0.5f)
            .Cascade().Name("bar"),
        LabelRow("", 32, {0.09f, 0.5f}, 100).Under(kBar).Anchor(0.5f, 0.5f).Color(kRankGold).Outline().Name("ownRank")
            .Text([this] { return own_.rank; }),
        LabelRow("", 24, {0.205f, 0.5f}, 100).Under(kBar).Font(nameFont).Looks(Plain()).Anchor(0, 0.5f)
            .Name("ownName").Text([this] { return own_.name; }),
        LabelRow("", 24, {0.915f, 0.5f}, 100).Under(kBar).Anchor(1, 0.5f).GlobalFont().Color(kRankGold)
            .Name("ownValue").Text([this] { return own_.value; }),
    }, this);
    rootNode = n[kRoot];
    // The layer lies at the host's origin, so the root is placed in the host's space.
    if (rootNode && host) rootNode->setPosition(FractionOf(host, 0.5f, 0.482f));
    if (eng::Label* own = n.Get<eng::Label>("ownValue")) {
        if (type_ == RANKING_TYPE_GUILD) {
            own->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            PlaceInParent(own, 0.67f, 0.5f);
        } else if (type_ == RANKING_TYPE_BOSS_CHALLENGE) {
            own->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            PlaceInParent(own, 0.5f, 0.5f);
        } else if (type_ == RANKING_TYPE_EVENT) {
            own->setFontSize(22);
        } else if (type_ == RANKING_TYPE_RAID) {
            own->setTextColor(eng::Color4B::WHITE);
        }
    }
    rows_.Build(kRowCount, {
        LayoutRow("skill_box.png", Points(555, 85), {0, 0}, 0),
        SpriteRow(kTopIcons[0], {0.08f, 0.5f}, 100).Under(0).Name("rankIcon"),
        LabelRow("", 36, {0.08f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f).Color(kRankGold).Outline().Name("rankLabel"),
        LabelRow("", 24, {0.16f, 0.5f}, 100).Under(0).Font(nameFont).Looks(Plain()).Anchor(0, 0.5f).Name("name")
            .Text([this](size_t i) { return views_[i].name; }),
        LabelRow("", 24, {0.745f, 0.5f}, 100).Under(0).Anchor(1, 0.5f).Color(kRankGold).Name("value")
            .Text([this](size_t i) { return views_[i].value; }),
        LabelRow("", 22, {0.745f, 0.3f}, 100).Under(0).Anchor(1, 0.5f).Color(255, 255, 255).Name("value2")
            .Text([this](size_t i) { return views_[i].value2; })
            .Shown([this](size_t i) { return views_[i].value2Shown; }),
        ButtonRow("public_button2.png", {0.885f, 0.5f}, 100, [this](eng::ui::Button* b) { TapRow(b->tag()); })
            .Under(0).Sound(Click::None).Name("detail"),
        LabelRow("RANKING_USER_DETAIL", 24, {0.5f, 0.5f}, 100).Under(6).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()).Name("detailLabel"),
    });
    // A two-line list shows its second lines, empty, until an answer fills them.
    for (RowView& v : views_) v.value2Shown = twoLineType(type_);
    // The rank cells as the list's type at its making has them, set on each
    // row as it is made.
    const bool league = leagueList();
    const bool noDetail = type_ == RANKING_TYPE_RAID || type_ == RANKING_TYPE_MINI_GAME;
    const bool twoLines = twoLineType(type_);
    rows_.OnMade([league, noDetail, twoLines](eng::ui::Widget* row, size_t i) {
        // Either the icon or the number, never both.
        const int shown = league ? int(i) : int(i) + 1;
        auto* icon = FindNamed<eng::Sprite>(row, "rankIcon");
        auto* label = FindNamed<eng::Label>(row, "rankLabel");
        const bool usesIcon = league ? i <= 3 : i <= 2;
        if (usesIcon) {
            if (label) label->removeFromParent();
            if (icon) icon->setFrame(league && i == 0 ? "pvp_bronze.png" : kTopIcons[league ? i - 1 : i]);
        } else {
            if (icon) icon->removeFromParent();
            if (label) label->setText(TextFormat::Format("%d", shown));
        }
        if (twoLines) PlaceInParent(FindNamed(row, "value"), 0.745f, 0.7f);
        if (auto* b = FindNamed<eng::ui::Button>(row, "detail")) {
            b->setTag(league ? int(i) - 1 : int(i));
            if ((league && i == 0) || noDetail) hideDetail(row);
        }
    });
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    // The empty rows are filled when the list is first shown, unless an
    // answer filled it before: a list answered before it shows makes only
    // the rows the answer fills.
    emptyRowsDue_ = true;
    HidePanel(false);
}

void RankingListPanel::ShowPanel() {
    if (emptyRowsDue_) showRows(kRowCount, nullptr);
    ShowEmbedded();
}

void RankingListPanel::UpdateUi(float) {
    const int64_t now = CurrentServerTime();
    if (now - lastRequest_ <= kRefreshSeconds) return;
    lastRequest_ = now;
    switch (type_) {
        case RANKING_TYPE_GUILD: SendGameRequest(kGetGuildRankingListReq); break;
        case RANKING_TYPE_RAID: SendGameRequest(kGetRaidRankingListReq, subKey_); break;
        case RANKING_TYPE_MINI_GAME: SendGameRequest(kGetMiniGameRankingListReq, int8_t(subKey_ & 0xff)); break;
        default: SendGameRequest(kGetRankingListReq, int8_t(type_), subKey_); break;
    }
}

void RankingListPanel::TapRow(int index) {
    if (index < 0 || size_t(index) >= kRankedCount) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,ranking row %d has no ranked place", LOG_SRC, index);
        return;
    }
    const int64_t id = ranked_[size_t(index)];
    if (id == 0) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,ranking row %d is empty", LOG_SRC, index);
        return;
    }
    if (type_ == RANKING_TYPE_GUILD) SendGameRequest(kGetSimpleGuildMemberListReq, id);
    else SendGameRequest(kGetRankerDetailReq, int8_t(type_), subKey_, id);
}

using panel_steps::Asked;
using panel_steps::kOnceBuilt;

// Handed by its window.
const PanelHear<RankingListPanel> RankingListPanel::kHears[] = {
    {Asked(GameMessage::GetRankingListRes), &RankingListPanel::onRankingList, kOnceBuilt},
    {Asked(GameMessage::GetRaidRankingListRes), &RankingListPanel::onRaidList, kOnceBuilt},
    {Asked(GameMessage::GetGuildRankingListRes), &RankingListPanel::onGuildList, kOnceBuilt},
    {Asked(GameMessage::GetMiniGameRankingListRes), &RankingListPanel::onMiniGameList, kOnceBuilt},
};

PanelHearsSpan RankingListPanel::Hearing() { return PanelHearsOf(kHears); }

void RankingListPanel::showRows(size_t count, const RowPool::Fill& look) {
    emptyRowsDue_ = false;
    rows_.Refill(count, look);
    Refresh();
}

void RankingListPanel::ownName() {
    if (User* user = World::GetInstance()->GetUser()) own_.name = std::string(user->GetName());
}

void RankingListPanel::onRankingList(const PacketBase& p) {
    TextManager* tm = TextManager::GetInstance();
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    User* user = World::GetInstance()->GetUser();
    const int16_t subKey = p.i16(kListSubKeyAt);
    const DuelLeagueData* league = nullptr;
    if (leagueList()) {
        league = tables ? GetDuelLeagueData(*tables, subKey) : nullptr;
        if (!league) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid duel league data, leagueId:%d", LOG_SRC, int(subKey));
            return;
        }
        views_[0].name = TextFormat::Format("[%s]", GameLogic::GetLeagueNameByLeagueId(subKey));
    }
    const size_t first = league ? 1 : 0;
    const bool eventList = type_ == RANKING_TYPE_EVENT;
    const EventRankingData* event =
        tables ? GetEventRankingDataByDataId(*tables, World::GetInstance()->GetEventRankingDataId()) : nullptr;
    size_t k = 0;
    for (; k < kRankedCount; ++k) {
        RankingRowRecord r;
        if (!r.Load(p, kListRowsAt + k * RankingRowRecord::kSize) || r.userNo() == 0) break;
        ranked_[k] = r.userNo();
        RowView& v = views_[first + k];
        v.name = std::string(r.name());
        v.value2Shown = false;
        if (eventList) {
            if (event) v.value = TextFormat::Format("%s", tm->GetTextData(event->nameAlias));
            v.value2 = TextFormat::Format("%s", grouped(r.value()));
            v.value2Shown = true;
            continue;
        }
        v.value = TextFormat::Format("%s %d", tm->GetTextData("USER_HERO_LEVEL"), r.value());
        std::string second;
        switch (type_) {
            case RANKING_TYPE_CHALLENGE_TOWER:
                second = TextFormat::Format("%d%s", int(r.highestFloor()), tm->GetTextData("TOWER_FLOOR"));
                break;
            case RANKING_TYPE_DUEL_LEAGUE:
            case RANKING_TYPE_PVP: second = TextFormat::Format("%spt", grouped(r.duelPoints())); break;
            case RANKING_TYPE_RANKER_CUT:
                if (subKey == 0) {
                    v.value = TextFormat::Format("%dpt", int(r.rankerCutCount()));
                    second = TextFormat::Format("%s %d s", tm->GetTextData("TEXT_RANKER_CUT_CLEAR_TIME"),
                                                r.rankerCutClearTime());
                } else {
                    second = TextFormat::Format("%d %s", int(r.rankerCutCount()), tm->GetTextData("TEXT_KILL"));
                }
                break;
            case RANKING_TYPE_BOSS_CHALLENGE: v.value = TextFormat::Format("%d pt", r.value()); break;
            default: break;
        }
        if (!second.empty()) {
            v.value2 = second;
            v.value2Shown = true;
        }
    }
    for (size_t j = k; j < kRankedCount; ++j) ranked_[j] = 0;

    const int64_t playerRank = p.i64(kListPlayerRankAt);
    RankingProperty own;
    own.Load(p, kListPropertyAt);
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    ownName();
    switch (type_) {
        case RANKING_TYPE_HERO_LEVEL:
            own_.rank = TextFormat::Format("%lld", (long long)(playerRank + 1));
            if (user)
                own_.value = TextFormat::Format("%s %s", tm->GetTextData("USER_HERO_LEVEL"), grouped(user->GetUserLevel()));
            break;
        case RANKING_TYPE_EVENT:
            own_.rank = TextFormat::Format("%lld", (long long)(playerRank + 1));
            if (event && user)
                own_.value = TextFormat::Format("%s %s", tm->GetTextData(event->nameAlias),
                                                grouped(user->GetRankingListValue()));
            break;
        case RANKING_TYPE_DUEL_LEAGUE:
        case RANKING_TYPE_PVP:
            own_.rank.clear();
            own_.value = TextFormat::Format("%spt", grouped(own.duelPoints()));
            break;
        case RANKING_TYPE_CHALLENGE_TOWER:
            own_.rank.clear();
            if (user)
                own_.value = TextFormat::Format("%d%s", int(user->GetRecord().challengeClearStage(subKey)),
                                                tm->GetTextData("TOWER_FLOOR"));
            break;
        case RANKING_TYPE_RANKER_CUT:
            own_.rank.clear();
            if (!user) break;
            if (subKey == 0) {
                int64_t points = 0;
                for (int d = 1; d <= 3; ++d)
                    points += int64_t(user->GetRecord().rankerKillCount(d)) * (rules ? rules->ranker_kill_score[d] : 0);
                own_.value = TextFormat::Format("%s pt", grouped(points));
            } else {
                own_.value = TextFormat::Format("%d %s", int(user->GetRecord().rankerKillCount(subKey)),
                                                tm->GetTextData("TEXT_KILL"));
            }
            break;
        case RANKING_TYPE_BOSS_CHALLENGE:
            own_.rank.clear();
            own_.name.clear();
            own_.value = tm->GetTextData("TEXT_BOSS_CHALLENGE_RANKING_DESC");
            break;
        default: break;
    }

    const bool smallHeader = tm->GetDisplayLanguageType() == 0;
    showRows(first + k, [&](eng::ui::Widget* row, size_t i) {
        if (i < first) {
            // The league's header: its icon and its name centred in the header colour.
            rankIcon(row, league->iconName, 0.7f, 0.25f, 0.5f);
            if (auto* name = FindNamed<eng::Label>(row, "name")) {
                name->setTextColor(kHeaderColour);
                name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                PlaceInParent(name, 0.55f, 0.5f);
                name->setFontSize(smallHeader ? 23 : 32);
            }
            return;
        }
        eng::Node* value = FindNamed(row, "value");
        eng::Node* value2 = FindNamed(row, "value2");
        if (eventList) {
            PlaceInParent(value, 0.77f, 0.7f);
            PlaceInParent(value2, 0.77f, 0.3f);
        } else {
            PlaceInParent(value, 0.75f, views_[i].value2Shown ? 0.7f : 0.5f);
            PlaceInParent(value2, 0.745f, 0.3f);
        }
    });
}

void RankingListPanel::onRaidList(const PacketBase& p) {
    TextManager* tm = TextManager::GetInstance();
    const std::string scoreText = tm->GetTextData("HELP_EVENT_RAID_TITLE_01");
    const int8_t group = p.i8(kRaidGroupAt);
    const int32_t lang = tm->GetLanguageType();
    // The group's header, the last attacker, then the ranks.
    size_t n = 0;
    for (; n < rows_.Size(); ++n) {
        if (n == 0) continue;
        RaidRankingRecord r;
        if (n == 1) {
            r.Load(p, kRaidLastAttackerAt);
        } else {
            r.Load(p, kRaidRowsAt + (n - 2) * RaidRankingRecord::kSize);
            if (r.marker() == 0) break;
        }
        views_[n].name = std::string(r.name());
        views_[n].value = TextFormat::Format("%s %s", scoreText, grouped(r.score()));
    }
    ownName();
    own_.value = TextFormat::Format("%s %s", scoreText, grouped(p.i64(kRaidPlayerScoreAt)));

    showRows(n, [&](eng::ui::Widget* row, size_t i) {
        hideDetail(row);
        if (eng::Node* icon = FindNamed(row, "rankIcon")) icon->removeFromParent();
        auto* value = FindNamed<eng::Label>(row, "value");
        if (i == 0) {
            eng::Label* groupName = rankLabel(row, "groupName", 32);
            if (groupName) {
                groupName->setTextColor(kHeaderColour);
                groupName->setOutline(eng::Color4B::BLACK, 0);
                groupName->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                PlaceInParent(groupName, 0.55f, 0.5f);
            }
            if (group >= 1 && group <= 7) {
                rankIcon(row, kRaidGroups[group - 1].icon, 0.5f, 0.25f, 0.5f);
                if (groupName) {
                    groupName->setText(TextFormat::Format("[%s]", tm->GetTextData(kRaidGroups[group - 1].alias)));
                    groupName->setVisible(true);
                }
            } else if (groupName) {
                groupName->setVisible(false);
            }
        } else if (i == 1) {
            if (eng::Label* rank = rankLabel(row)) {
                rank->setAnchorPoint(eng::Vec2(0, 0.5f));
                PlaceInParent(rank, 0.03f, 0.5f);
                rank->setText(tm->GetTextData("RAID_LAST_ATTACK"));
                rank->setTextColor(eng::Color4B::WHITE);
                rank->setVisible(true);
                float nameX = 0.2f;
                if (lang == TEXT_LANGUAGE_CHINESE || lang == TEXT_LANGUAGE_CHINESE_TRADITIONAL) nameX = 0.325f;
                else if (lang != TEXT_LANGUAGE_KOREAN) {
                    rank->setFontSize(29);
                    nameX = 0.435f;
                }
                PlaceInParent(FindNamed(row, "name"), nameX, 0.5f);
            }
        } else if (i <= 4) {
            if (auto* rank = FindNamed(row, "rankLabel")) rank->setVisible(false);
            rankIcon(row, kTopIcons[i - 2], 1.0f, 0.08f, 0.5f);
        } else if (eng::Label* rank = rankLabel(row)) {
            rank->setText(TextFormat::Format("%d", int(i - 1)));
            rank->setVisible(true);
        }
        if (i >= 1 && value) value->setTextColor(eng::Color4B::WHITE);
        PlaceInParent(value, 0.95f, 0.5f);
    });
}

void RankingListPanel::onGuildList(const PacketBase& p) {
    size_t k = 0;
    for (; k < kRankedCount; ++k) {
        GuildRankingRecord r;
        if (!r.Load(p, k * GuildRankingRecord::kSize) || r.guildNo() == 0) break;
        ranked_[k] = r.guildNo();
        views_[k].name = std::string(r.name());
        views_[k].value = TextFormat::Format("%spt", grouped(r.points()));
    }
    for (size_t j = k; j < kRankedCount; ++j) ranked_[j] = 0;
    ownName();
    const User* user = World::GetInstance()->GetUser();
    const bool inGuild = user && user->GetGuildNo() > 0 && user->GetGuild();
    own_.value = inGuild ? std::string(user->GetGuild()->GetProp().name())
                         : TextManager::GetInstance()->GetTextData("GUILD_NOT_JOINED");
    showRows(k, [](eng::ui::Widget* row, size_t) { PlaceInParent(FindNamed(row, "value"), 0.73f, 0.5f); });
}

void RankingListPanel::onMiniGameList(const PacketBase& p) {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,minigame ranking list res received", LOG_SRC);
    size_t k = 0;
    for (; k < kRankedCount; ++k) {
        MiniGameRankingRecord r;
        if (!r.Load(p, kMiniRowsAt + k * MiniGameRankingRecord::kSize) || r.score() < 1) break;
        views_[k].name = std::string(r.name());
        views_[k].value = TextFormat::Format("%s pt", grouped(r.score()));
    }
    own_.rank = TextFormat::Format("%lld", (long long)p.i64(kMiniPlayerRankAt));
    ownName();
    own_.value = TextFormat::Format("%s", grouped(p.i32(kMiniPlayerScoreAt)));
    showRows(k, [](eng::ui::Widget* row, size_t) {
        hideDetail(row);
        PlaceInParent(FindNamed(row, "value"), 0.95f, 0.5f);
    });
}

RankingListPanel* MakeRankingList(RankingType type, int16_t subKey) {
    auto* list = eng::create<RankingListPanel>();
    if (list) list->SetRankingType(type, subKey);
    return list;
}

int16_t LeagueSubKey() {
    const User* user = World::GetInstance()->GetUser();
    const Ranking* ranking = user ? user->GetRanking() : nullptr;
    const int league = ranking ? ranking->GetLeagueId() : 0;
    return int16_t(league > 0 ? league : 0);
}
