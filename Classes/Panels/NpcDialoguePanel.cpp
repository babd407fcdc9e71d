/*
 * Runs a character's talk box, which types queued pages out step by step or shows a random or
 * fixed line at once. AddText queues pages, and printText, driven by UpdateUi, works as a small
 * state machine over nextPageDue_, waitingForTouch_, allRead_ and isFinished. initText opens a
 * page, endPage chooses between another page and the end, and ReadFullText turns the player's
 * touch into changes of those flags. The text reaches the labels through text_ and name_, which
 * their rows read on Refresh.
 */
#include "Classes/Panels/NpcDialoguePanel.h"

#include <cstdlib>

#include "Classes/Panels/PanelKit.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

// figureX is the figure's place across the root as a fraction, so 0.5 is the middle; linePrefix
// gets a number from 1 to 8 appended to form the key of a talk line.
struct NpcLook {
    int32_t id;
    const char* skeleton;  // .skel and .atlas.txt
    const char* nameAlias;
    float figureX;
    const char* linePrefix;  // null: no random lines
    const char* idle;
};

const NpcLook kNpcs[] = {
    {1, "npc_weapon", "NPC_NAME_ELIGOS", 0.45f, "SHOP_FORGE_NPC_TALK_", "idle_normal"},
    {2, "guild", "NPC_NAME_SARA", 0.52f, "SHOP_GUILD_NPC_TALK_", "idle"},
    {3, "secretshop", "NPC_NAME_LINA", 0.45f, "SHOP_GROCERY_NPC_TALK_", "idle"},
    {4, "npc_potion", "NPC_NAME_MARI", 0.5f, "SHOP_POTION_NPC_TALK_", "idle_normal"},
    {5, "npc_estera", "NPC_NAME_ESTERA", 0.5f, nullptr, "npc_estera_idle"},
    {6, "elfury", "NPC_NAME_ELFURY", 0.5f, "SHOP_ARENA_NPC_TALK_", "idle"},
    {7, "palace", "NPC_LEGEND_HERO", 0.5f, "SHOP_CASTLE_NPC_TALK_", "idle"},
    {8, "npc_pet", "NPC_NAME_HUKA", 0.5f, "SHOP_PET_NPC_TALK_", "idle_normal"},
    {9, "npc_temple", "NPC_NAME_LUCAS", 0.5f, "TEMPLE_NPC_TALK_", "idle_normal"},
};

const NpcLook* npcLook(int32_t id) {
    for (const NpcLook& n : kNpcs)
        if (n.id == id) return &n;
    return nullptr;
}

constexpr int32_t kEsteraId = 5;
constexpr int32_t kSaraId = 2;
constexpr int kRandomLineCount = 8;
const char kSmile[] = "idle_smile3";
const char kIdleNormal[] = "idle_normal";


// Bytes of the character that starts with b; 0 for a byte the typewriter
// does not step over (a four-byte lead or a continuation byte).
int utf8Step(unsigned char b) {
    if (b < 0x80) return 1;
    if (b >= 0xC0 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    return 0;
}

const eng::Color4B kNameOutline{26, 11, 3, 255};

// The talk text's size and place while it shows a fixed text, by language.
NodeRow fixedTextLook() {
    return LabelRow("", 20, {0.04f, 0.5f}, 100)
        .Lang({TEXT_LANGUAGE_KOREAN}, Look().FontSize(24).At(0.04f, 0.47f))
        .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(18).At(0.04f, 0.47f));
}

}  // namespace

// The order matters: Init builds the root and the name label that SetNpcId fills, and ShowPanel
// looks up the id for the idle loop and the random line.
NpcDialoguePanel* NpcDialoguePanel::MakeShown(eng::Node* on, int32_t npcId) {
    NpcDialoguePanel* box = eng::create<NpcDialoguePanel>();
    if (!box) return nullptr;
    box->Init(on);
    box->SetNpcId(npcId);
    box->ShowPanel();
    return box;
}

void NpcDialoguePanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 100);
    eng::Node* root = eng::create<eng::Node>();
    if (!root) return;
    if (parent) root->setContentSize(parent->contentSize());
    addChild(root, 100);
    rootNode = root;

    TextManager* tm = TextManager::GetInstance();
    enum { kWindow, kText, kNext, kPlate, kPattern, kName };
    BuildNodes(root, {
        NineSliceRow("talk_window.png", Points(1000, 150), {0.009f, 0.005f}, 100).Anchor(0, 0).Cascade()
            .Name("window"),
        LabelRow("", 23, {0.03f, 0.465f}, 100).Under(kWindow).Anchor(0, 0.5f).Color(255, 255, 255)
            .Box(OfParent(0.95f, 0.7f)).Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(20)).Name("text").Text([this] { return text_; }),
        LabelRow("NEXT>>", 21, {0.936f, 0.15f}, 100).Under(kWindow).Color(255, 255, 255)
            .Outline(kNameOutline, 1).Hidden().Name("next"),
        NineSliceRow("talk_name.png", Points(255, 76), {0.01f, 1.0f}, 100).Under(kWindow).Anchor(0, 0.4f)
            .Lang(LongTextLanguages(), Look().Size(Points(590, 70)).At(0.01f, 1.0668f))
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().Size(Points(340, 76)).At(0.01f, 1.0668f))
            .Lang(ChineseLanguages(), Look().Size(Points(315, 76)).At(0.01f, 1.068f)).Name("namePlate"),
        SpriteRow("talk_pattern1.png", {0.18f, 0.5f}, 100).Under(kPlate).Lang(LongTextLanguages(), Look().At(0.1f, 0.5f))
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.16f, 0.5f)).Lang(ChineseLanguages(), Look().At(0.175f, 0.5f))
            .Name("pattern"),
        LabelRow("", 26, {0.58f, 0.5f}, 100).Under(kPlate).Font(tm->GetNameFont()).Color(255, 255, 255)
            .Outline(kNameOutline, 1).Lang(LongTextLanguages(), Look().At(0.5f, 0.5f).FontSize(23))
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.59f, 0.5f)).Lang(ChineseLanguages(), Look().At(0.59f, 0.5f))
            .Name("name").Text([this] { return name_; }),
    }, this);
    HidePanel(false);
}

void NpcDialoguePanel::ShowPanel() {
    // A visible box returns here, so initText can call this for each page without restarting the
    // idle loop.
    if (!rootNode || isVisible()) return;
    // Comes before SetRandomText so that a queued page is opened first. initText may call back
    // into ShowPanel while the box is still hidden; nextPageDue_ is already lowered by then, so
    // the nesting ends after one level.
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
    randomNpcAnim(false);
    SetRandomText();
}

void NpcDialoguePanel::UpdateUi(float dt) { printText(dt); }

void NpcDialoguePanel::SetDialogueBoxPos(const eng::Vec2& anchor, const eng::Vec2& position) {
    auto* window = Named("window");
    if (!window || !rootNode) return;
    window->setAnchorPoint(anchor);
    const eng::Size r = rootNode->contentSize();
    // With a 1280 by 720 root, a position of (0.5, 0.1) puts the window's anchor at (640, 72).
    window->setPosition(eng::Vec2(position.x * r.width, position.y * r.height));
}

void NpcDialoguePanel::SetDialogBoxSize(float width, float height) {
    auto* window = Named("window");
    if (!window) return;
    window->setContentSize(eng::Size(width, height));
    if (auto* plate = Named("namePlate")) plate->setPosition(eng::Vec2(width * 0.01f, height));
    if (auto* text = Named("text")) text->setPosition(eng::Vec2(width * 0.04f, height * 0.48f));
}

void NpcDialoguePanel::SetDialogTextColor(const eng::Color3B& colour) {
    if (auto* text = Named<eng::Label>("text")) text->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
}

void NpcDialoguePanel::SetNpcId(int32_t id) {
    npcId_ = id;
    // Removed before the id is checked, so an unknown id leaves the box without a figure but with
    // the earlier name.
    if (auto* figure = Named("figure")) figure->removeFromParent();
    const NpcLook* npc = npcLook(id);
    if (!npc) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid npc id, npcId:%d", LOG_SRC, int(id));
        return;
    }
    auto* name = Named<eng::Label>("name");
    if (id == kSaraId && name)
        name->setFontSize(TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE ? 21 : 24);
    if (rootNode)
        BuildNodes(rootNode, {SkeletonRow(npc->skeleton, {npc->figureX, 0}, 99).Anchor(0.5f, 0).Name("figure")});
    name_ = TextFor(npc->nameAlias);
    Refresh();
}

void NpcDialoguePanel::SetRandomText() {
    // Queued pages own the label; a random line would overwrite the page being typed.
    if (!pages_.empty()) return;
    const NpcLook* npc = npcLook(npcId_);
    if (!npc) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid npc id, npcId:%d", LOG_SRC, int(npcId_));
        return;
    }
    if (!npc->linePrefix) return;
    // The remainder runs from 0 to 7, so the keys end in 1 to 8: a remainder of 4 for character 1
    // gives SHOP_FORGE_NPC_TALK_5.
    const int n = std::rand() % kRandomLineCount + 1;
    text_ = TextFor(std::string(npc->linePrefix) + std::to_string(n));
    Refresh();
}

void NpcDialoguePanel::SetFixedText(const std::string& text) {
    auto* label = Named<eng::Label>("text");
    if (label && Named("window")) {
        text_ = text;
        Refresh();
        const NodeRow look = InLanguage(fixedTextLook(), TextManager::GetInstance()->GetLanguageType());
        label->setFontSize(look.fontSize);
        PlaceInParent(label, look.at.x, look.at.y);
    }
    // printText returns at once while this is set, so the typewriter cannot replace the fixed text
    // until the flag is cleared.
    isFinished = true;
}

void NpcDialoguePanel::AddText(const std::string& text) {
    pages_.push_back(text);
    nextPageDue_ = true;
}

void NpcDialoguePanel::ReadFullText() {
    // With a page due or all pages read, the touch only ends the wait, and the next printText acts
    // on the flags. Otherwise a page is still being typed, and the zero timer lets the next step
    // with a positive dt show it whole.
    if (nextPageDue_ || allRead_) {
        ProceedNext();
        return;
    }
    showWholePage_ = true;
    tickTimer_ = 0;
}

void NpcDialoguePanel::ProceedNext() { waitingForTouch_ = false; }

void NpcDialoguePanel::printText(float dt) {
    if (isFinished || waitingForTouch_) return;
    // Tested before allRead_ because both can be true: clearTextStep raises nextPageDue_ while
    // allRead_ still stands from the last reading. In the other order a newly queued page would be
    // cleared instead of opened.
    if (nextPageDue_) {
        nextPageDue_ = false;
        initText();
        return;
    }
    if (allRead_) {
        clearTextStep();
        isFinished = true;
        return;
    }
    tickTimer_ -= dt;
    // The comparison is strict, so a dt of 0 types nothing. However large dt is, one call makes at
    // most one step, since the timer restarts at the full interval.
    if (!(tickTimer_ < 0)) return;
    tickTimer_ = tickInterval_;
    if (showWholePage_) {
        showWholePage_ = false;
        text_ = currentPage_;
        Refresh();
        endPage();
        return;
    }
    const int32_t length = int32_t(currentPage_.size());
    if (typedLength_ <= length) {
        shownText_ = currentPage_.substr(0, size_t(typedLength_));
        text_ = shownText_;
        Refresh();
        // The end of the page counts as one byte, as its terminating zero.
        const unsigned char b = typedLength_ < length ? static_cast<unsigned char>(currentPage_[size_t(typedLength_)]) : 0;
        const int step = utf8Step(b);
        // For "Hi" the steps show an empty text, "H" and "Hi" at lengths 0, 1 and 2; the closing
        // zero then moves the length to 3, and the next step ends the page. A byte without a step
        // jumps to the page's end, so the rest appears at once.
        typedLength_ = step > 0 ? typedLength_ + step : length;
        return;
    }
    endPage();
}

void NpcDialoguePanel::endPage() {
    // initText has already moved pageIndex_ on to the next page. With two pages it is 1 after the
    // first, which asks for another, and 2 after the second, which ends the reading with the
    // smile.
    if (pageIndex_ < int32_t(pages_.size())) {
        nextPageDue_ = true;
        showNext();
        randomNpcAnim(false);
    } else {
        allRead_ = true;
        showNext();
        randomNpcAnim(true);
    }
}

void NpcDialoguePanel::initText() {
    typedLength_ = 0;
    allRead_ = false;
    isFinished = false;
    tickInterval_ = kTickInterval;
    tickTimer_ = 0;
    if (pageIndex_ < 0 || pageIndex_ >= int32_t(pages_.size())) {
        // Nothing queued to start (a host cleared the finished flag without a
        // new page): stay finished instead of reading past the list.
        clearTextStep();
        nextPageDue_ = false;
        isFinished = true;
        return;
    }
    currentPage_ = pages_[size_t(pageIndex_)];
    shownText_.clear();
    text_.clear();
    Refresh();
    if (auto* next = Named("next")) next->setVisible(false);
    ShowPanel();
    ++pageIndex_;
}

void NpcDialoguePanel::showNext() {
    if (pages_.empty()) return;
    if (auto* next = Named("next")) next->setVisible(true);
    waitingForTouch_ = true;
}

// Emptying pages_ also lets SetRandomText work again, and index 0 makes the next queued page the
// first.
void NpcDialoguePanel::clearTextStep() {
    typedLength_ = 0;
    tickTimer_ = 0;
    shownText_.clear();
    pageIndex_ = 0;
    pages_.clear();
    nextPageDue_ = true;
}

void NpcDialoguePanel::randomNpcAnim(bool smile) {
    auto* figure = Named<skel::SkeletonNode>("figure");
    if (!figure) return;
    if (!smile) {
        figure->setScale(1.0f);
        const NpcLook* npc = npcLook(npcId_);
        // An id in neither of these branches, a new table row included, loops "idle_normal".
        if (npcId_ == 2 || npcId_ == 3 || npcId_ == 6 || npcId_ == 7) {
            figure->play(0, "idle", true);
        } else if (npcId_ == kEsteraId) {
            figure->setScale(1.2f);
            figure->play(0, npc ? npc->idle : "npc_estera_idle", true);
        } else {
            figure->setMix(kIdleNormal, kIdleNormal, 1.0f);
            figure->play(0, kIdleNormal, true);
        }
        return;
    }
    // A skeleton without the smile keeps the loop it is playing.
    if (!figure->data() || !figure->data()->hasAnimation(kSmile)) return;
    figure->setMix(kIdleNormal, kSmile, 0.5f);
    figure->play(0, kSmile, true);
}
