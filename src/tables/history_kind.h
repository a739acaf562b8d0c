// What a time-history table holds, from its first header line and a column's unit.
#pragma once

#include <string>
#include <string_view>

// The kind text of a time-history table ("ACCELERATION", "STRESS & STRAIN", with the motion in
// brackets as the line has it: "ACCELERATION(INPUT MOTION)"); empty for any other table.
std::string history_quantity(std::string_view kind_line);

// A column of translational acceleration (L/T**2) in an acceleration or input or base motion
// table (IOUT 1, 9, 10): the ground-motion measures apply to it.
bool is_acceleration_history(std::string_view kind_line, std::string_view unit);
