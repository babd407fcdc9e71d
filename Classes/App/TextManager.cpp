/*
 * Keeps a table of alias-to-text pairs and one language number. Lookups read only the table; the
 * font getters and the display-language mapping depend only on the number. Nothing ties the two
 * together, so entries added under one language stay until Add overwrites them or Releaes empties
 * the table.
 */
#include "Classes/App/TextManager.h"

#include "framework/Base/Log.h"

namespace {
// Strings, so a label's font costs no copy of its name.
const std::string kKoreanFont = "BMHANNA_11yrs_otf.otf";
const std::string kJapaneseFont = "rounded2pbold.ttf";
const std::string kKoreanChattingFont = "08SeoulNamsanEB.ttf";
const std::string kCommonFont = "NotoSansCJKkr-Bold-liteKr-Thai.otf";
}  // namespace

void TextManager::Init(int8_t languageType) { languageType_ = languageType; }

void TextManager::Add(const std::pair<std::string, std::string>& entry) { texts_[entry.first] = entry.second; }

std::string TextManager::GetTextData(std::string_view alias) const {
    // The map's std::less<> comparator is what lets find take a string_view; with the default
    // comparator this line would not compile.
    auto it = texts_.find(alias);
    if (it == texts_.end()) return std::string("Invalid : ").append(alias);
    return it->second;
}

int32_t TextManager::DisplayLanguageTypeOf(int32_t language) {
    // A number outside the enum passes through unchanged too: 7 becomes 0, while 3 or 9 stays as
    // it is.
    switch (language) {
        case TEXT_LANGUAGE_INDONESIAN:
        case TEXT_LANGUAGE_MALAY:
        case TEXT_LANGUAGE_THAI:
            return TEXT_LANGUAGE_ENGLISH;
        default:
            return language;
    }
}

void TextManager::Releaes() { texts_.clear(); }

void TextManager::PrintAllText() const {
    for (const auto& [alias, text] : texts_)
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%s : %s", LOG_SRC, alias.c_str(), text.c_str());
}

// The getters return references to file-level constants, so emptying the table does not affect
// them. Chinese or Thai, for example, falls through to the common font.
const std::string& TextManager::GetFont() const {
    if (languageType_ == TEXT_LANGUAGE_KOREAN) return kKoreanFont;
    if (languageType_ == TEXT_LANGUAGE_JAPANESE) return kJapaneseFont;
    return kCommonFont;
}

const std::string& TextManager::GetNameFont() const { return GetFont(); }

const std::string& TextManager::GetChattingFont() const {
    if (languageType_ == TEXT_LANGUAGE_KOREAN) return kKoreanChattingFont;
    if (languageType_ == TEXT_LANGUAGE_JAPANESE) return kJapaneseFont;
    return kCommonFont;
}

const std::string& TextManager::GetGlobalFont() const { return kCommonFont; }

const std::string& TextManager::GetCharacterNameFont() const { return kCommonFont; }
