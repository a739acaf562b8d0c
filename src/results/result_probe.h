// Layout probe of a result file: does the size record of its first WAVE set carry the step numbers?
#pragma once

#include <string_view>

// Walks the data sets of the framed records in `bytes` (MAXR sets of two records, WAVE at its
// header and size record, any other set of four) and returns 1 when the record after the first
// WAVE header is longer than 28 bytes, else 0. A cut or malformed record ends the walk.
int probe_krd(std::string_view bytes);
