// Helpers of the measure tests: histories on a time grid and measures looked up by name.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "spectra/history_measures.h"

namespace measures_test {

inline std::vector<double> times(std::size_t n, double dt) {
    std::vector<double> t(n);
    for (std::size_t i = 0; i < n; ++i) t[i] = static_cast<double>(i) * dt;
    return t;
}

inline std::vector<double> samples(std::size_t n, double dt, const std::function<double(double)>& f) {
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = f(static_cast<double>(i) * dt);
    return v;
}

inline measure_options in_unit(const std::string& unit, std::vector<double> periods = {}) {
    return {unit, metres_of_unit(unit), std::move(periods)};
}

// The measure of a history under its name without the unit ("pgv", "sa_1.000").
struct measured {
    measure_options o;
    history_measures m;
    std::optional<double> operator[](const std::string& name) const {
        const std::vector<std::string> names = measure_names(o);
        for (std::size_t i = 1; i < names.size(); ++i)
            if (names[i] == name || names[i].rfind(name + " [", 0) == 0) return m.values[i - 1];
        throw std::logic_error("no measure " + name);
    }
};

inline measured measure(const std::vector<double>& t, const std::vector<double>& a, const measure_options& o,
                        bool acceleration = true) {
    return {o, measure_history(t, a, acceleration, o)};
}

}  // namespace measures_test
