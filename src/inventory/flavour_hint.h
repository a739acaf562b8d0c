// For a result file that does not read whole under the flavour given: the flavours whose record
// layout reads it better.
#pragma once

#include <string>
#include <string_view>

#include "inventory/file_survey.h"

// The standard-error line naming the flavours under whose layout `bytes` reads whole, or to its end
// where `given` (its survey under `flag`) stopped; empty when there are none.
std::string flavour_hint(std::string_view name, std::string_view bytes, std::string_view flag,
                         const file_survey& given);
