/*
 * Turns the result of check_suite into two CSV tables and a verdict in sentences. The tables go
 * through put_cell and put_number, so figures keep full precision and NaN cells stay empty; the
 * sentences round with short_number. write_verdict_words finds its checks by row name, relying on
 * check_suite's rows: records, range_ratio and scale_factor always, mean_pga only under EN 1998-1.
 */
#include "suite/check_tables.h"

#include <cmath>
#include <cstdio>

#include "suite/csv_cells.h"

namespace {

// The first row of that name, or null; only the mean_pga lookup allows for a missing row.
const check_row* row_of(const check_result& r, const char* check) {
    for (const check_row& row : r.rows)
        if (row.check == check) return &row;
    return nullptr;
}

}  // namespace

std::string short_number(double v) {
    char buf[32];
    // For example 0.123456 prints as 0.1235 and 123456 as 1.235e+05.
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

const char* rule_name(code_rule rule) {
    if (rule == code_rule::ec8) return "ec8";
    if (rule == code_rule::asce7_16) return "asce7-16";
    return "none";
}

std::string compliance_table(const check_input& in, const check_result& r, const std::vector<std::string>& record_names) {
    std::string out = "period [s],target [g],limit [g],mean [g],ratio,in_range";
    for (const std::string& name : record_names) {
        out += ',';
        put_cell(out, name + " [g]");
    }
    out += '\n';
    for (std::size_t k = 0; k < in.period.size(); ++k) {
        // The limit is recomputed here as 0.9 times the target; a NaN mean or ratio leaves its
        // cell empty.
        for (double v : {in.period[k], in.target[k], 0.9 * in.target[k], r.mean[k], r.ratio[k]}) {
            put_number(out, v);
            out += ',';
        }
        out += r.in_range[k] ? "yes" : "no";
        // Each record needs a value at every period, and in.record must follow the order of
        // record_names for columns to match their headings.
        for (const std::vector<double>& rec : in.record) {
            out += ',';
            put_number(out, rec[k]);
        }
        out += '\n';
    }
    return out;
}

std::string verdict_table(const check_result& r) {
    std::string out = "check,value,limit,period,result\n";
    for (const check_row& row : r.rows) {
        out += row.check;
        for (double v : {row.value, row.limit, row.period}) {
            out += ',';
            put_number(out, v);
        }
        out += ',';
        out += row.result;
        out += '\n';
    }
    return out;
}

void write_verdict_words(std::ostream& out, const check_input& in, const check_result& r, const std::string& target_text) {
    const char* rule = in.rule == code_rule::ec8        ? "the EN 1998-1 rule"
                       : in.rule == code_rule::asce7_16 ? "the ASCE 7-16 rule"
                                                        : "0.9 x target over the range";
    out << "suite " << (r.pass ? "PASSES" : "FAILS") << " the check against " << target_text << " under " << rule
        << ":\n";
    const check_row* rec = row_of(r, "records");
    out << "  records: " << short_number(rec->value)
        << (in.rule == code_rule::asce7_16 ? " pairs (RotD100)" : in.rule == code_rule::ec8 ? " horizontal components" : "");
    // With no rule the limit is NaN and the result only info, so just the count is printed.
    if (in.rule != code_rule::none) out << ", at least " << short_number(rec->limit) << ": " << rec->result;
    out << '\n';
    if (const check_row* pga = row_of(r, "mean_pga"))
        out << "  mean PGA: " << short_number(pga->value)
            << " g, at least the target at period 0 (ag*S) = " << short_number(pga->limit)
            << " g: " << pga->result << '\n';
    const check_row* ratio = row_of(r, "range_ratio");
    out << "  mean/target over " << short_number(in.lo) << "-" << short_number(in.hi) << " s: ";
    // NaN is what check_suite writes when no period lies in the range or there are no records.
    if (std::isnan(ratio->value))
        out << "no period to check: fail\n";
    else
        out << "smallest " << short_number(ratio->value) << " at " << short_number(ratio->period)
            << " s, at least 0.9: " << ratio->result << '\n';
    const check_row* factor = row_of(r, "scale_factor");
    // check_suite turns a factor that is not finite into NaN, and then this line is left out.
    if (!std::isnan(factor->value))
        out << "  one scale factor of all records that would just pass: " << short_number(factor->value) << '\n';
}
