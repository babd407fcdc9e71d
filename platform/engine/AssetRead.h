// Reads the picture and text assets this part of the engine needs (sheet
// lists, image headers, font files) from under the asset root. Kept to the
// picture and text code so the file utilities can take it over later.
#pragma once

#include <cstddef>
#include <string>

namespace eng::assetread {

// The file of an asset: a relative name under the asset root, or an absolute
// path inside the asset root or the writable path. Names whose ".." parts
// climb out, or that point elsewhere, give "" (asset names can come from
// downloaded tables).
std::string resolve(const std::string& name);

// Reads at most maxBytes of the asset into out. False (out empty) when the
// name is refused, the file is missing or unreadable.
bool read(const std::string& name, std::string& out, size_t maxBytes);

bool exists(const std::string& name);

// The run substitutes missing assets instead of failing.
bool lenient();

// Records a substitution for the report (lenient mode) and logs it once.
void noteSubstitute(const std::string& kind, const std::string& name);

// Records an asset a strict run refused, for the host's verdict.
void noteRefused(const std::string& kind, const std::string& name);

// The folder part of a name, with its trailing '/', or "".
std::string folderOf(const std::string& name);

}  // namespace eng::assetread
