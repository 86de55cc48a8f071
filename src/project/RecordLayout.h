// Byte layouts of the records stored in project files: TZone (164 bytes),
// TConnection (236 bytes, all 8 passage slots) and TPassage (28 bytes).
//
// Fields are written one by one, integers little-endian, reserved bytes as
// they are held in the record. A flag byte reads any non-zero value as true
// and is written as 0 or 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Template.h"

namespace zw {

void AppendInt32(std::string& out, int32_t v);
// Reads 4 bytes at p; the caller guarantees they exist.
int32_t ReadInt32(const char* p);

void AppendZone(std::string& out, const TZone& z);
void AppendPassage(std::string& out, const TPassage& p);
void AppendConnection(std::string& out, const TConnection& c);

// Each parser reads exactly one record from the start of `bytes`, which must
// hold at least the record's size.
TZone ParseZone(std::string_view bytes);
TPassage ParsePassage(std::string_view bytes);
TConnection ParseConnection(std::string_view bytes);

}  // namespace zw
