// The zone dialog's checks before it lets the user save a zone, as one
// function the dialog and the analysis share.
//
// The zone is read as the dialog shows it (model/Ranges.h): an owner outside
// 1..8 is nobody, a kind other than 0 and 1 a junction, an unknown town mode
// no towns, an unknown existence mode the custom one. Town counts are summed
// in 64 bits, so huge counts cannot wrap around and flip a check.
#pragma once

#include <cstdint>
#include <string>

#include "model/Template.h"

namespace zw {

constexpr int kZoneCheckCount = 13;

// Every check the zone fails, as bits 1..13 (bit n for check n).
uint32_t FailingZoneChecks(const TZone& z);

// The number of the first check the zone fails, in the dialog's order
// (1..13), or 0 when it passes all of them.
int FirstFailingZoneCheck(const TZone& z);

// The text of check 1..13 ("Нет допустимых типов городов", ...), empty for
// any other number.
std::string ZoneCheckText(int check);

// The message the dialog shows for check 1..13: "Ошибка", two CRs and the
// check's text; empty for any other number.
std::string ZoneCheckMessage(int check);

}  // namespace zw
