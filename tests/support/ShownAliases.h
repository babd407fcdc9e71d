// The text aliases a screen asks for, read off what it shows: a screen built
// over an empty text table shows "Invalid : " and the alias for every lookup.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "platform/engine/Node.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"

namespace eng::test {

inline const std::string kMissingText = "Invalid : ";

// Alias -> where it was met, for the failure message.
using Aliases = std::map<std::string, std::string>;

// The alias after each "Invalid : " in a shown text.
inline void harvestText(const std::string& shown, const std::string& where, Aliases& out) {
    for (size_t at = shown.find(kMissingText); at != std::string::npos; at = shown.find(kMissingText, at)) {
        at += kMissingText.size();
        size_t end = at;
        while (end < shown.size() && (std::isalnum(static_cast<unsigned char>(shown[end])) || shown[end] == '_')) ++end;
        if (end > at) out.emplace(shown.substr(at, end - at), where);
    }
}

// Every text a node and its children show.
inline void harvestTree(const eng::Node* node, const std::string& where, Aliases& out) {
    if (!node) return;
    if (const std::string* shown = node->shownText()) harvestText(*shown, where, out);
    for (const eng::Node* child : node->children()) harvestTree(child, where, out);
}

// Every language the player can choose, by name.
inline const std::vector<std::pair<const char*, int8_t>> kAllLanguages = {
    {"English", TEXT_LANGUAGE_ENGLISH},      {"Korean", TEXT_LANGUAGE_KOREAN},
    {"Japanese", TEXT_LANGUAGE_JAPANESE},    {"Chinese", TEXT_LANGUAGE_CHINESE},
    {"Chinese (traditional)", TEXT_LANGUAGE_CHINESE_TRADITIONAL},
    {"Indonesian", TEXT_LANGUAGE_INDONESIAN}, {"Malay", TEXT_LANGUAGE_MALAY},
    {"Thai", TEXT_LANGUAGE_THAI},
};

// Each language by the column the client text files give it.
inline const std::vector<std::pair<const char*, int8_t>> kLanguageColumns = {
    {"eng", TEXT_LANGUAGE_ENGLISH},      {"kor", TEXT_LANGUAGE_KOREAN},
    {"jpn", TEXT_LANGUAGE_JAPANESE},     {"chn_cn", TEXT_LANGUAGE_CHINESE},
    {"chn_tw", TEXT_LANGUAGE_CHINESE_TRADITIONAL}, {"indonesia", TEXT_LANGUAGE_INDONESIAN},
    {"malaysia", TEXT_LANGUAGE_MALAY},   {"thailand", TEXT_LANGUAGE_THAI},
};

// The text the client ships for an alias in a language's column of
// assets/text_client.xml ("" when it has none).
inline std::string ShippedText(const std::string& alias, const char* column) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile((sourceDir() + "/assets/text_client.xml").c_str()) != tinyxml2::XML_SUCCESS) return "";
    for (const tinyxml2::XMLElement* row = doc.RootElement() ? doc.RootElement()->FirstChildElement() : nullptr; row;
         row = row->NextSiblingElement()) {
        const tinyxml2::XMLElement* a = row->FirstChildElement("alias");
        const tinyxml2::XMLElement* t = row->FirstChildElement(column);
        if (a && a->GetText() && alias == a->GetText()) return t && t->GetText() ? t->GetText() : "";
    }
    return "";
}

// "ALIAS (where) in NAME" for each alias with no text in the shipped text
// files of a language: the game's data loaded afresh for each of the
// (name, language) pairs given.
template <class Languages>
std::vector<std::string> aliasesWithoutText(const Aliases& aliases, const Languages& languages) {
    std::vector<std::string> missing;
    for (const auto& [name, language] : languages) {
        Headless h{gameConfig()};
        TextManager* texts = TextManager::GetInstance();
        texts->Init(language);
        texts->Releaes();
        EXPECT_TRUE(GameData::GetInstance()->Load()) << name;
        for (const auto& [alias, where] : aliases) {
            const std::string text = texts->GetTextData(alias);
            if (text.empty() || text.rfind(kMissingText, 0) == 0)
                missing.push_back(alias + " (" + where + ") in " + std::string(name));
        }
    }
    return missing;
}

// Lines of a failure message, each on a line of its own.
inline std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

// The root of the tree a node hangs in: the dialogs stand beside the scene.
inline eng::Node* rootOf(eng::Node* node) {
    while (node && node->parent()) node = node->parent();
    return node;
}

}  // namespace eng::test
