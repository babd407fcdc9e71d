// Scrambling of message bodies on the game and arena connections: body byte i
// is XORed with character i mod 9 of the connection's key. The same call
// restores the body; the header is never touched.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kBodyKeyLength = 9;

// Does nothing without a key.
void ScrambleBody(uint8_t* body, size_t length, const char* key);

// Prints three numbers of 0..999 as three zero-padded digits each into out
// (9 digits and a terminator). False when a number is out of range.
bool BuildBodyKey(int first, int second, int third, char out[kBodyKeyLength + 1]);
