// Visible texts by alias in the selected language, and the font files of
// each language.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "framework/Base/Singleton.h"

// The language of the texts, as the settings store it.
enum TextLanguageType : int32_t {
    TEXT_LANGUAGE_ENGLISH = 0,
    TEXT_LANGUAGE_KOREAN = 1,
    TEXT_LANGUAGE_JAPANESE = 2,
    TEXT_LANGUAGE_CHINESE = 3,
    TEXT_LANGUAGE_CHINESE_TRADITIONAL = 4,
    TEXT_LANGUAGE_INDONESIAN = 5,
    TEXT_LANGUAGE_MALAY = 6,
    TEXT_LANGUAGE_THAI = 7,
};

class TextManager : public Singleton<TextManager> {
public:
    // Sets the language; the texts already added stay.
    void Init(int8_t languageType);
    // Adds (alias, text); a second text for the same alias replaces the first.
    void Add(const std::pair<std::string, std::string>& entry);
    // The alias's text, or "Invalid : " and the alias when there is none, so
    // the gap shows on screen. Takes a view, so an alias written as a
    // literal is looked up without making a string of it first.
    std::string GetTextData(std::string_view alias) const;

    int32_t GetLanguageType() const { return languageType_; }
    // The language for choosing per-language images: Indonesian, Malay
    // and Thai have none and use the English ones.
    int32_t GetDisplayLanguageType() const { return DisplayLanguageTypeOf(languageType_); }
    static int32_t DisplayLanguageTypeOf(int32_t language);

    // Empties the table; the language stays.
    void Releaes();
    // Logs every entry in alias order.
    void PrintAllText() const;

    const std::string& GetFont() const;
    const std::string& GetNameFont() const;
    const std::string& GetChattingFont() const;
    const std::string& GetGlobalFont() const;
    const std::string& GetCharacterNameFont() const;

private:
    friend class Singleton<TextManager>;
    TextManager() = default;
    ~TextManager() = default;

    std::map<std::string, std::string, std::less<>> texts_;
    int32_t languageType_ = TEXT_LANGUAGE_ENGLISH;
};
