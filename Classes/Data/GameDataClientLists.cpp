// The client's own lists: help entries, speech bubbles, tips, emoticons and
// their talks, recommended potion decks and the daily to-do records.
#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Classes/Data/ClientXmlFile.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/TableXml.h"

namespace {
using tables::XmlIs;

void logVersion(const tables::Site& site, const tinyxml2::XMLElement* e) {
    if (e->GetText()) tables::LogVersion(site, "version", tables::XmlVersion(e));
}

template <class T>
const T* at(const std::vector<T>& list, long index) {
    if (index < 0 || index >= static_cast<long>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

const char* const kEmoticonPictures[] = {
    "emoticon_poton.PNG", "emoticon_sadness.PNG",    "emoticon_angry.PNG", "emoticon_lose.PNG",  "emoticon_heart.PNG",
    "emoticon_blank face.PNG", "emoticon_slip.PNG", "emoticon_smile.PNG", "emoticon_best.PNG",
};
constexpr int kEmoticonTalkCount = 6;
}  // namespace

bool GameData::loadHelp() {
    const tables::Site site = TABLE_SITE;
    tinyxml2::XMLDocument document;
    if (!ReadClientXmlFile("help.xml", document)) return true;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return true;
    for (const auto* record = root->FirstChildElement(); record; record = record->NextSiblingElement()) {
        HelpData help;
        for (const auto* e = record->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (XmlIs(e, "scene")) {
                help.scene = tables::XmlString(e);
            } else if (XmlIs(e, "name_alias")) {
                help.nameAlias = tables::XmlString(e);
            } else if (XmlIs(e, "desc_alias")) {
                help.descAlias = tables::XmlString(e);
            } else if (XmlIs(e, "icon_img")) {
                help.icon = tables::XmlString(e);
            } else if (XmlIs(e, "version")) {
                logVersion(site, e);
            } else {
                tables::LogInvalidField(site, "help", e);
                return false;
            }
        }
        helps_.push_back(std::move(help));
    }
    return true;
}

bool GameData::loadSpeechBubble() {
    const tables::Site site = TABLE_SITE;
    tinyxml2::XMLDocument document;
    if (!ReadClientXmlFile("speech_bubble.xml", document)) return true;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return true;
    // The type of the last valid name; an unknown name goes on with it.
    int32_t current = CREATURE_NONE;
    for (const auto* record = root->FirstChildElement(); record; record = record->NextSiblingElement()) {
        for (const auto* e = record->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (XmlIs(e, "creature_type")) {
                int32_t type = 0;
                if (tables::MatchEnumName(e, tables::kCreatureTypeNames, type)) {
                    current = type;
                } else if (current == CREATURE_NONE) {
                    tables::LogInvalidEnum(site, LOG_ERROR, "invalid creature type", e);
                    return false;
                }
                if (speechBubbles_.empty() || speechBubbles_.back().type != current)
                    speechBubbles_.push_back(SpeechBubbleData{static_cast<CreatureType>(current), {}});
            } else if (XmlIs(e, "text")) {
                if (!speechBubbles_.empty()) speechBubbles_.back().texts.push_back(tables::XmlString(e));
            } else if (XmlIs(e, "version")) {
                logVersion(site, e);
            } else {
                tables::LogInvalidField(site, "speech bubble", e);
                return false;
            }
        }
    }
    return true;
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
    const tables::Site site = TABLE_SITE;
    tinyxml2::XMLDocument document;
    if (!ReadClientXmlFile("tip.xml", document)) return true;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return true;
    for (const auto* record = root->FirstChildElement(); record; record = record->NextSiblingElement()) {
        for (const auto* e = record->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (XmlIs(e, "alias")) {
                tips_.push_back(tables::XmlString(e));
            } else if (XmlIs(e, "version")) {
                logVersion(site, e);
            } else {
                tables::LogInvalidField(site, "tip", e);
                return false;
            }
        }
    }
    return true;
}

bool GameData::loadPotionRecommend() {
    const tables::Site site = TABLE_SITE;
    tinyxml2::XMLDocument document;
    if (!ReadClientXmlFile("potion_recommend.xml", document)) return true;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return true;
    // Counts the potion elements of the whole file: the k-th must carry the
    // number (k mod 5) + 1.
    unsigned potionElements = 0;
    char idName[32], ratioName[32];
    for (const auto* record = root->FirstChildElement(); record; record = record->NextSiblingElement()) {
        PotionRecommendData deck;
        for (const auto* e = record->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const int slot = static_cast<int>(potionElements % kPotionRecommendSlots);
            std::snprintf(idName, sizeof idName, "potion_%d_id", slot + 1);
            std::snprintf(ratioName, sizeof ratioName, "potion_%d_ratio", slot + 1);
            if (XmlIs(e, "data_id")) {
                deck.dataId = tables::XmlInt<int16_t>(e);
            } else if (XmlIs(e, "min_level")) {
                deck.minLevel = tables::XmlInt<int32_t>(e);
            } else if (XmlIs(e, "max_level")) {
                deck.maxLevel = tables::XmlInt<int32_t>(e);
            } else if (XmlIs(e, "group_name")) {
                deck.groupName = tables::XmlString(e);
            } else if (XmlIs(e, idName)) {
                deck.potionIds[slot] = tables::XmlInt<int16_t>(e);
                ++potionElements;
            } else if (XmlIs(e, ratioName)) {
                deck.ratios[slot] = tables::XmlInt<int32_t>(e);
                ++potionElements;
            } else if (XmlIs(e, "version")) {
                logVersion(site, e);
            } else {
                tables::LogInvalidField(site, "potion recommend", e);
                return false;
            }
        }
        potionRecommends_.push_back(std::move(deck));
    }
    return true;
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

const EmoticonData* GameData::GetEmoticonDataByIndex(short index) const { return at(emoticons_, index); }

const EmoticonTalkData* GameData::GetEmoticonTalkData(short dataId) const {
    for (const EmoticonTalkData& e : emoticonTalks_)
        if (e.dataId == dataId) return &e;
    return nullptr;
}

const EmoticonTalkData* GameData::GetEmoticonTalkDataByIndex(short index) const { return at(emoticonTalks_, index); }

const HelpData* GameData::GetHelpDataByIndex(int index) const { return at(helps_, index); }

const PotionRecommendData* GameData::GetPotionRecommendDataByIndex(int index) const {
    return at(potionRecommends_, index);
}

const TodayWorkData* GameData::GetTodayWorkDataByIndex(int index) const { return at(todayWorks_, index); }

bool GameData::loadClientFiles() {
    // A second Load without a Release starts the lists afresh.
    releaseClientLists();
    const char* const textFiles[] = {"text_client.xml",        "text_client_chat.xml", "text_client_help.xml",
                                     "text_client_notice.xml", "text_client_npc.xml",  "text_client_system.xml",
                                     "text_client_tutorial.xml"};
    for (const char* file : textFiles)
        if (!loadTextClient(file)) return false;
    return loadSoundList() && loadHelp() && loadSpeechBubble() && loadEmoticon() && loadEmoticonTalk() && loadTip() &&
           loadPotionRecommend() && loadTodayWork();
}
