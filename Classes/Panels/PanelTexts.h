// Texts by alias, as panels fill their labels from the text tables: the
// alias's text in the selected language, or that text used as a format.
#pragma once

#include <string>
#include <string_view>

#include "Classes/App/TextManager.h"
#include "framework/Base/TextFormat.h"

// The alias's text (TextManager::GetTextData: "Invalid : " and the alias
// when there is none).
inline std::string TextFor(std::string_view alias) { return TextManager::GetInstance()->GetTextData(alias); }

// The alias's text filled from args as TextFormat fills a format; a
// placeholder without a fitting argument stays as the text has it.
template <class... Args>
std::string TextFor(std::string_view alias, const Args&... args) {
    return TextFormat::Format(TextFor(alias), args...);
}
