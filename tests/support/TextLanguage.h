// The text language a test switches to, with the one it found put back at
// the end of the scope: a later case or test in the same process then runs
// in the language it expects.
//
//   eng::test::TextLanguage language;  // declared after the game it acts on
//   language.Set(TEXT_LANGUAGE_JAPANESE);
#pragma once

#include <cstdint>

#include "Classes/App/TextManager.h"

namespace eng::test {

class TextLanguage {
public:
    TextLanguage() : was_(int8_t(TextManager::GetInstance()->GetLanguageType())) {}
    explicit TextLanguage(int8_t language) : TextLanguage() { Set(language); }
    // Texts gone with their game before this ends are not made again here.
    ~TextLanguage() {
        if (TextManager* texts = TextManager::IfExists()) texts->Init(was_);
    }
    TextLanguage(const TextLanguage&) = delete;
    TextLanguage& operator=(const TextLanguage&) = delete;

    void Set(int8_t language) { TextManager::GetInstance()->Init(language); }

private:
    const int8_t was_;
};

}  // namespace eng::test
