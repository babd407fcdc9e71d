// The client's own lists: help entries, speech bubbles, tips, emoticons and
// their talks, recommended potion decks and the daily to-do records.
#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Classes/Data/ClientXmlFile.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/TableFields.h"

namespace {

template <class T>
const T* clientListAt(const std::vector<T>& list, long index) {
    if (index < 0 || index >= static_cast<long>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

const char* const kEmoticonPictures[] = {
    "emoticon_poton.PNG", "emoticon_sadness.PNG",    "emoticon_angry.PNG", "emoticon_lose.PNG",  "emoticon_heart.PNG",
    "emoticon_blank face.PNG", "emoticon_slip.PNG", "emoticon_smile.PNG", "emoticon_best.PNG",
};
constexpr int kEmoticonTalkCount = 6;

// Appends each record to a list of the store: the record is built in place
// and moved in when it is complete.
template <class T>
class ClientListSink : public tables::RowSink {
public:
    explicit ClientListSink(std::vector<T>& list) : list_(list) {}
    void* NewRow() override {
        row_ = T{};
        return &row_;
    }
    void FreeRow(void*) override {}
    bool StoreRow(void*) override {
        list_.push_back(std::move(row_));
        return true;
    }

protected:
    std::vector<T>& list_;
    T row_;
};

// Reads a client list file into its sink; true unless an element stopped it.
bool readClientList(const char* fileName, const tables::Site& site, const tables::XmlRowsLayout& layout,
                    tables::RowSink& sink) {
    tinyxml2::XMLDocument document;
    if (!ReadClientXmlFile(fileName, document)) return true;  // no file, no records
    bool failed = false;
    tables::ReadXmlRows(document, false, site, layout, sink, &failed);
    return !failed;
}

const tables::Field kHelpFields[] = {
    TABLE_FIELD(HelpData, "scene", scene),
    TABLE_FIELD(HelpData, "name_alias", nameAlias),
    TABLE_FIELD(HelpData, "desc_alias", descAlias),
    TABLE_FIELD(HelpData, "icon_img", icon),
};
const tables::XmlRowsLayout kHelpLayout = tables::XmlRows("help data", kHelpFields);

// No fields of its own: each element acts on the whole file, not on a row.
struct ClientListNoRow {};
const tables::XmlRowsLayout kSpeechBubbleLayout{"speech bubble data", nullptr, 0, false};
const tables::XmlRowsLayout kTipLayout{"tip data", nullptr, 0, false};

// "creature_type" opens a group when it differs from the last group's type;
// an unknown name goes on with the type before it, or fails when there is
// none. "text" joins the last group.
class SpeechBubbleSink : public tables::RowSink {
public:
    SpeechBubbleSink(std::vector<SpeechBubbleData>& groups, const tables::Site& site) : groups_(groups), site_(site) {}
    void* NewRow() override { return &none_; }
    void FreeRow(void*) override {}
    bool StoreRow(void*) override { return true; }
    Element Custom(void*, const tinyxml2::XMLElement*& e) override {
        if (tables::XmlIs(e, "creature_type")) {
            int32_t type = 0;
            if (tables::MatchEnumName(e, tables::kCreatureTypeNames, type)) {
                current_ = type;
            } else if (current_ == CREATURE_NONE) {
                tables::LogInvalidEnum(site_, LOG_ERROR, "invalid creature type", e);
                return Element::Stop;
            }
            if (groups_.empty() || groups_.back().type != current_)
                groups_.push_back(SpeechBubbleData{static_cast<CreatureType>(current_), {}});
            return Element::Taken;
        }
        if (tables::XmlIs(e, "text")) {
            // A text before any creature type has no group and is dropped.
            if (!groups_.empty()) groups_.back().texts.push_back(tables::XmlString(e));
            return Element::Taken;
        }
        return Element::Unknown;
    }

private:
    std::vector<SpeechBubbleData>& groups_;
    tables::Site site_;
    int32_t current_ = CREATURE_NONE;
    ClientListNoRow none_;
};

class TipSink : public tables::RowSink {
public:
    explicit TipSink(std::vector<std::string>& tips) : tips_(tips) {}
    void* NewRow() override { return &none_; }
    void FreeRow(void*) override {}
    bool StoreRow(void*) override { return true; }
    Element Custom(void*, const tinyxml2::XMLElement*& e) override {
        if (!tables::XmlIs(e, "alias")) return Element::Unknown;
        tips_.push_back(tables::XmlString(e));
        return Element::Taken;
    }

private:
    std::vector<std::string>& tips_;
    ClientListNoRow none_;
};

const tables::Field kPotionRecommendFields[] = {
    TABLE_FIELD(PotionRecommendData, "data_id", dataId),
    TABLE_FIELD(PotionRecommendData, "min_level", minLevel),
    TABLE_FIELD(PotionRecommendData, "max_level", maxLevel),
    TABLE_FIELD(PotionRecommendData, "group_name", groupName),
};
const tables::XmlRowsLayout kPotionRecommendLayout = tables::XmlRows("potion recommend data", kPotionRecommendFields);

// The potion elements are counted over the whole file: the k-th must carry
// the number (k mod 5) + 1, as an id or as a ratio.
class PotionRecommendSink : public ClientListSink<PotionRecommendData> {
public:
    using ClientListSink::ClientListSink;
    Element Custom(void*, const tinyxml2::XMLElement*& e) override {
        const int slot = static_cast<int>(potionElements_ % kPotionRecommendSlots);
        if (tables::IsNumberedName(e->Name(), "potion_", slot + 1, "_id"))
            row_.potionIds[slot] = tables::XmlInt<int16_t>(e);
        else if (tables::IsNumberedName(e->Name(), "potion_", slot + 1, "_ratio"))
            row_.ratios[slot] = tables::XmlInt<int32_t>(e);
        else
            return Element::Unknown;
        ++potionElements_;
        return Element::Taken;
    }

private:
    unsigned potionElements_ = 0;
};

}  // namespace

bool GameData::loadHelp() {
    ClientListSink<HelpData> sink(helps_);
    return readClientList("help.xml", TABLE_SITE, kHelpLayout, sink);
}

bool GameData::loadSpeechBubble() {
    const tables::Site site = TABLE_SITE;
    SpeechBubbleSink sink(speechBubbles_, site);
    return readClientList("speech_bubble.xml", site, kSpeechBubbleLayout, sink);
}

bool GameData::loadEmoticon() {
    int16_t id = 1;
    for (const char* picture : kEmoticonPictures) emoticons_.push_back(EmoticonData{id++, picture});
    return true;
}

bool GameData::loadEmoticonTalk() {
    for (int16_t id = 1; id <= kEmoticonTalkCount; ++id)
        emoticonTalks_.push_back(EmoticonTalkData{id, "EMOTICON_TALK_" + std::to_string(id)});
    return true;
}

bool GameData::loadTip() {
    TipSink sink(tips_);
    return readClientList("tip.xml", TABLE_SITE, kTipLayout, sink);
}

bool GameData::loadPotionRecommend() {
    PotionRecommendSink sink(potionRecommends_);
    return readClientList("potion_recommend.xml", TABLE_SITE, kPotionRecommendLayout, sink);
}

bool GameData::loadTodayWork() {
    char alias[40];
    for (int n = 0; n < kTodayWorkTypeCount; ++n) {
        std::snprintf(alias, sizeof alias, "TEXT_TODAY_WORK_DESC_%d", n + 1);
        todayWorks_.push_back(TodayWorkData{static_cast<TodayWorkType>(n), alias});
    }
    return true;
}

void GameData::releaseClientLists() {
    helps_.clear();
    speechBubbles_.clear();
    emoticons_.clear();
    emoticonTalks_.clear();
    tips_.clear();
    sceneInfos_.clear();
    potionRecommends_.clear();
    todayWorks_.clear();
}

std::string GameData::GetRandomSpeechBubble(CreatureType type) const {
    for (const SpeechBubbleData& group : speechBubbles_) {
        if (group.type != type) continue;
        if (group.texts.empty()) return std::string();
        return group.texts[static_cast<size_t>(std::rand()) % group.texts.size()];
    }
    return std::string();
}

std::string GameData::GetRandomTip() const {
    if (tips_.empty()) return std::string();
    return tips_[static_cast<size_t>(std::rand()) % tips_.size()];
}

const EmoticonData* GameData::GetEmoticonData(short dataId) const {
    for (const EmoticonData& e : emoticons_)
        if (e.dataId == dataId) return &e;
    return nullptr;
}

const EmoticonData* GameData::GetEmoticonDataByIndex(short index) const { return clientListAt(emoticons_, index); }

const EmoticonTalkData* GameData::GetEmoticonTalkData(short dataId) const {
    for (const EmoticonTalkData& e : emoticonTalks_)
        if (e.dataId == dataId) return &e;
    return nullptr;
}

const EmoticonTalkData* GameData::GetEmoticonTalkDataByIndex(short index) const { return clientListAt(emoticonTalks_, index); }

const HelpData* GameData::GetHelpDataByIndex(int index) const { return clientListAt(helps_, index); }

const PotionRecommendData* GameData::GetPotionRecommendDataByIndex(int index) const {
    return clientListAt(potionRecommends_, index);
}

const TodayWorkData* GameData::GetTodayWorkDataByIndex(int index) const { return clientListAt(todayWorks_, index); }

bool GameData::loadClientFiles() {
    // A second Load without a Release starts the lists afresh.
    releaseClientLists();
    const char* const textFiles[] = {"text_client.xml",        "text_client_chat.xml", "text_client_help.xml",
                                     "text_client_notice.xml", "text_client_npc.xml",  "text_client_system.xml",
                                     "text_client_tutorial.xml"};
    for (const char* file : textFiles)
        if (!loadTextClient(file)) return false;
    return loadSoundList() && loadHelp() && loadSpeechBubble() && loadEmoticon() && loadEmoticonTalk() && loadTip() &&
           loadContentsAnimationSceneInfo() && loadPotionRecommend() && loadTodayWork();
}
