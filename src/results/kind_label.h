// Kind label of a data-set kind code under a flavour ("ACCELE WAVE", "INPUT MOTION" ...).
#pragma once

#include <string>

// The label of kind code `iout` under flavour `flag`, as the console, the list file and the inventory show it.
std::string kind_label(int iout, const std::string& flag);
