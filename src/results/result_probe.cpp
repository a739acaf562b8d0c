/*
 * Reads framed records in pairs of header and body, skipping two more records for each set that is
 * neither MAXR nor WAVE. On the first WAVE set, it reports whether that set's size record is
 * longer than 28 bytes.
 */
#include "results/result_probe.h"

#include "results/record_file.h"

int probe_krd(std::string_view bytes) {
    record_file f;
    f.open_bytes(bytes);
    std::string_view head, body;
    while (f.read(head) == 0 && head.size() >= 4) {
        std::string_view name = head.substr(0, 4);
        if (f.read(body) != 0) return 0;
        if (name == "WAVE") return body.size() > 28 ? 1 : 0;
        if (name == "MAXR") continue;
        if (f.read(body) != 0 || f.read(body) != 0) return 0;
    }
    return 0;
}
