// The help and version texts of the command line.
#pragma once

#include <string_view>

// Usage of every mode and option, the flavours and their files, the exit statuses.
extern const std::string_view help_text;
// "csvconv X.Y.Z" and a line feed; the version is the build's project version.
extern const std::string_view version_text;
