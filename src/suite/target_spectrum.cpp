/*
 * Builds code-shape target spectra and evaluates their spectral acceleration at a period. Each
 * builder fills only the fields of its own kind. target_sa and corner_periods branch on kind, and
 * corner_periods gives no periods for a file target.
 */
#include "suite/target_spectrum.h"

namespace {

// EN 1998-1 Tables 3.2 and 3.3: S, TB, TC, TD of ground types A-E.
struct ground_values {
    double s, tb, tc, td;
};
constexpr ground_values ec8_type1[] = {
    {1.0, 0.15, 0.4, 2.0}, {1.2, 0.15, 0.5, 2.0}, {1.15, 0.20, 0.6, 2.0}, {1.35, 0.20, 0.8, 2.0}, {1.4, 0.15, 0.5, 2.0}};
constexpr ground_values ec8_type2[] = {
    {1.0, 0.05, 0.25, 1.2}, {1.35, 0.05, 0.25, 1.2}, {1.5, 0.10, 0.25, 1.2}, {1.8, 0.10, 0.30, 1.2}, {1.6, 0.05, 0.25, 1.2}};

}  // namespace

target_spectrum ec8_target(int type, char ground, double ag) {
    target_spectrum ts;
    ts.kind = target_kind::ec8;
    ts.type = type;
    ts.ground = ground;
    ts.ag = ag;
    // ground - 'A' indexes the five rows, A to E. Type 1 picks the first table and any other type
    // the second.
    const ground_values g = (type == 1 ? ec8_type1 : ec8_type2)[ground - 'A'];
    ts.s = g.s;
    ts.tb = g.tb;
    ts.tc = g.tc;
    ts.td = g.td;
    return ts;
}

target_spectrum asce7_target(double sms, double sm1, double tl) {
    target_spectrum ts;
    ts.kind = target_kind::asce7;
    ts.sms = sms;
    ts.sm1 = sm1;
    ts.tl = tl;
    return ts;
}

double target_sa(const target_spectrum& ts, double t) {
    if (ts.kind == target_kind::ec8) {
        // eta = 1 at 5 % damping.
        const double plateau = ts.ag * ts.s * 2.5;
        // At t = 0 this gives ag*S, rising linearly to 2.5*ag*S at TB: ag 0.2 and S 1.2 give 0.24
        // rising to 0.6.
        if (t <= ts.tb) return ts.ag * ts.s * (1.0 + t / ts.tb * 1.5);
        if (t <= ts.tc) return plateau;
        if (t <= ts.td) return plateau * ts.tc / t;
        return plateau * ts.tc * ts.td / (t * t);
    }
    // T0 and TS come from SM1/SMS: SMS 1.0 and SM1 0.6 give TS = 0.6 s and T0 = 0.12 s, where the
    // ramp from 0.4*SMS reaches SMS.
    const double t0 = 0.2 * ts.sm1 / ts.sms, tsh = ts.sm1 / ts.sms;
    if (t < t0) return ts.sms * (0.4 + 0.6 * t / t0);
    if (t <= tsh) return ts.sms;
    if (t <= ts.tl) return ts.sm1 / t;
    return ts.sm1 * ts.tl / (t * t);
}

std::vector<double> corner_periods(const target_spectrum& ts) {
    if (ts.kind == target_kind::ec8) return {ts.tb, ts.tc, ts.td};
    if (ts.kind == target_kind::asce7) return {0.2 * ts.sm1 / ts.sms, ts.sm1 / ts.sms, ts.tl};
    return {};
}
