// A duel opponent's record (the searched target, the revenge target) with
// its name as a length byte and a char[25] field.
#pragma once

#include <cstddef>

struct RowCall;

// Refuses a name length outside 0..24 with its ERROR line and ends the wait
// of the request; otherwise hands the record on to the controller with the
// name's bytes past the length zeroed, then ends the wait. Always false: the
// row's words end here.
bool HandOnNamedRecord(RowCall& call, size_t nameLengthAt, const char* file, int line);
