// Full paths of files the game itself writes or reads under the writable
// directory. Names can come from outside (a server's file list), so a name
// that would climb out of the directory is refused.
#pragma once

#include <string>

namespace WritableFile {

// The writable directory followed by the name, in lexical form; "" (and one
// ERROR line) when the name is empty, holds a NUL byte or leaves the directory.
std::string PathOf(const std::string& name);

}  // namespace WritableFile
