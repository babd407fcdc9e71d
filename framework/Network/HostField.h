// Server addresses arrive as an int8 length and a char[33] host field; the
// connector keeps hosts of at most 31 characters.
#pragma once

#include "framework/Base/PacketBase.h"

constexpr int kHostFieldSize = 33;
// Host texts the connector keeps: 31 characters and a terminator.
constexpr int kMaxHostLength = 31;

// Copies the host whose length byte lies at lengthOffset and whose field lies
// at hostOffset into a zeroed field, always terminated. A length outside
// 0..31 is refused with an ERROR line.
bool ReadHostField(const PacketBase& packet, size_t lengthOffset, size_t hostOffset, char (&host)[kHostFieldSize],
                   int& length);
