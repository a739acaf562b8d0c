// A chart axis: its range widened to round numbers, its ticks and their texts.
#pragma once

#include <string>
#include <vector>

struct chart_axis {
    double lo = 0, hi = 1;     // the drawn range (on a logarithmic axis both above 0)
    bool log = false;
    std::vector<double> ticks;
    std::vector<std::string> tick_texts;
};

// An axis over the values lo..hi with at most about `max_ticks` ticks at 1, 2 or 5 times a power
// of ten, its range widened to ticks. A logarithmic axis (lo > 0) spans lo..hi as they are, ticks
// at the decades inside, with 2 and 5 between them when it spans few decades, every digit over
// about one. An empty or single-valued range is widened around its value.
chart_axis make_axis(double lo, double hi, bool log, int max_ticks);

// Where `v` lies on the axis: 0 at lo, 1 at hi.
double axis_fraction(const chart_axis& a, double v);
