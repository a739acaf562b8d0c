/*
 * Picks the table writer by the trimmed kind name. FOUR and AMPL share the frequency writer, and
 * any other name writes nothing.
 */
#include "tables/write_table.h"

#include "tables/table_frame.h"
#include "text/fields.h"

void write_table(com_val_csv& com, int n, gathered& g) {
    std::string_view name = txt::rtrim(g.nameh);
    if (name != "WAVE" && name != "SPEC" && name != "FOUR" && name != "AMPL") return;
    table_frame t(com, n, g);
    if (name == "WAVE")
        write_wave_table(t);
    else if (name == "SPEC")
        write_spec_table(t);
    else
        write_freq_table(t);
}
