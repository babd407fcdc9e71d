// The shared settings file ("name = value" lines, '#' comments) and the
// field tokens of scenario bodies: i8:-1 u16:7 i32:${lobby_port} f32:1.5
// text33:"127.0.0.1" bytes26:00ff zeros:261 hex:0a0b, and runs of one
// integer type: i16s:${game_hello} with a setting of several numbers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testpeer {

using Vars = std::map<std::string, std::string>;

bool parseSettings(const std::string& text, Vars& out, std::string& err);
// Whitespace-separated integers of a value.
bool numbers(const std::string& value, std::vector<long long>& out);

// Replaces every ${name}; an unknown name is an error.
bool substitute(const std::string& in, const Vars& vars, std::string& out, std::string& err);

// Splits a line into words; a double-quoted part keeps its spaces and may
// hold \" and \\.
bool words(const std::string& line, std::vector<std::string>& out, std::string& err);

// Encodes field tokens (after substitution) into body bytes.
bool encode(const std::vector<std::string>& tokens, const Vars& vars, std::vector<uint8_t>& out, std::string& err);

}  // namespace testpeer
