// Which other flavours' record layouts a result file reads whole under, for a file that does not
// read whole under the flavour given.
#pragma once

#include <string>
#include <string_view>

// "-K4 or -QEN" style list of the flavours, empty when none.
std::string flavours_reading_whole(std::string_view bytes, std::string_view flag);
