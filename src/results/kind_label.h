// Kind label of a data-set kind code under a flavour ("ACCELE WAVE", "INPUT MOTION" ...).
#pragma once

#include <string>

// Kind label of a request (console progress line and TYPE OF DATA list line).
std::string kind_label(int iout, const std::string& flag);
