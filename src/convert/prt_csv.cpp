// One request: its items gathered from the result files, its table written, then its spectra.
#include "convert/prt_csv.h"

#include "tables/write_table.h"

int prt_csv(com_val_csv& com, int n) {
    gathered g;
    int ier = gather_items(com, n, g);
    if (ier != 0 || com.nwts <= 0) return ier;
    write_table(com, n, g);
    if (g.nameh == "WAVE") ier = spectral_followup(com, n, g);
    return ier;
}
