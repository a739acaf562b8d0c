#include "control/read_requests.h"

#include <algorithm>
#include <string>
#include <vector>

#include "control/card_lines.h"
#include "control/fixed_fields.h"
#include "run/errcmn_set.h"
#include "text/fields.h"

namespace {

// Requests announced by the CONT cards before the first END card; every line counts here.
int count_requests(std::string_view text) {
    card_lines lines(text);
    std::string_view ln;
    int cont = 0;
    while (lines.next(ln)) {
        std::string k = keyword(ln);
        if (k == "END") break;
        if (k == "CONT") ++cont;
    }
    return cont;
}

void read_eres(fixed_fields& f, output_request& r) {
    (void)(f.i(8, r.icale) && f.i(8, r.npnt) && f.i(8, r.ndev) && f.f(16, r.damp) && f.f(16, r.tsts) &&
           f.f(16, r.tend) && f.i(8, r.iwote));
    if (r.npnt < 2) r.npnt = 300;
    if (r.ndev != 1) r.ndev = 0;
    if (r.damp <= 0 || r.damp >= 1) r.damp = 0.05;
    if (r.tsts <= 0) r.tsts = 0.02;
    if (r.tend <= r.tsts) r.tend = 10.0;
}

// Second numbers and SPEC dampings that the kind does not use are cleared, over the whole item column.
void zero_unused(output_request& r, const com_val_csv& com) {
    bool no_nonb = !kind_keeps_nonb(com.flag, r.iout);
    bool no_dump = !kind_keeps_dump(r.iout);
    for (output_item& it : r.items) {
        if (no_nonb) it.nonb = 0;
        if (no_dump) it.dump = 0;
    }
}

void read_items(card_lines& lines, output_request& r, const com_val_csv& com) {
    // Only OUTD sizes the item column, so a row costs memory in proportion to the lines behind it.
    r.items.assign(static_cast<std::size_t>(std::max(r.nps, 0)), output_item{});
    std::string_view ln;
    for (int i = 1; i <= r.nps && lines.next_uncommented(ln); ++i) {
        output_item& it = r.items[static_cast<std::size_t>(i - 1)];
        fixed_fields f(ln);
        f.skip(8);
        (void)(f.i(8, it.nond) && f.i(8, it.nonb) && f.i(8, it.ndrc) && f.i(8, it.nmdl) && f.f(16, it.dump));
    }
    zero_unused(r, com);
}

enum class block_end { next_block, end_of_cards };

// Reads the cards of request r after its CONT data line, up to the card that ends the block.
// `count` gets how often each of TITLE, FACT, FPAC, ERES, OUTD was met (a second one ends the block).
block_end read_block(card_lines& lines, output_request& r, const com_val_csv& com, int (&count)[5]) {
    static constexpr const char* once[5] = {"TITLE", "FACT", "FPAC", "ERES", "OUTD"};
    std::string_view ln;
    while (lines.next_uncommented(ln)) {
        std::string k = keyword(ln);
        if (k == "CONT") {
            lines.back();
            return block_end::next_block;
        }
        if (k == "CTNU") return block_end::next_block;
        if (k == "END") return block_end::end_of_cards;
        auto hit = std::find(std::begin(once), std::end(once), k);
        if (hit == std::end(once)) continue;  // not a card of ours
        int c = static_cast<int>(hit - std::begin(once));
        if (++count[c] == 2) return block_end::next_block;
        if (c == 4) {
            read_items(lines, r, com);
            continue;
        }
        // At the end of the text the line reads as blanks, which leaves every field at its default.
        std::string_view data;
        lines.next_uncommented(data);
        fixed_fields f(data);
        if (c == 0) {
            r.title = std::string(txt::rtrim(data.substr(0, 96)));
        } else if (c == 1) {
            f.f(16, r.fact);
            if (r.fact == 0) r.fact = 1.0f;
        } else if (c == 2) {
            (void)(f.i(8, r.icalf) && f.f(16, r.band) && f.i(8, r.iwotf));
        } else {
            read_eres(f, r);
        }
    }
    return block_end::end_of_cards;
}

std::string block_message(int n, const char* what) {
    std::string s(20, ' ');
    s += "*** CONT = ";
    txt::put_i(s, n, 3);
    s += what;
    return s;
}

}  // namespace

bool kind_keeps_nonb(std::string_view flag, int iout) {
    int last = iout % 10;
    return !(iout == 9 || iout == 10 || (iout < 40 && last >= 4 && last <= 9 && flag != "QEN") ||
             (iout > 40 && flag != "VORLE"));
}

bool kind_keeps_dump(int iout) { return iout >= 11 && iout <= 13; }

int read_requests(std::string_view text, com_val_csv& com) {
    int cont = count_requests(text);
    // Rows are added as blocks are met, without items until their OUTD card: many tiny blocks
    // must not cost a full item column each.
    output_request blank;
    std::vector<output_item>().swap(blank.items);
    com.req.clear();

    card_lines lines(text);
    std::string_view ln;
    int n = 0;
    int status = 0;
    while (lines.next(ln)) {
        std::string k = keyword(ln);
        if (k == "END") break;
        if (k != "CONT") continue;
        // A title or data line that looks like CONT made the count larger: no row for more.
        if (n == cont) break;
        ++n;
        com.req.push_back(blank);
        output_request& r = com.r(n);
        if (lines.next_uncommented(ln)) {
            fixed_fields f(ln);
            (void)(f.i(8, r.iout) && f.i(8, r.nps) && f.i(8, r.kop));
        }
        r.nps = std::min(r.nps, com_val_csv::npsmax);

        int count[5] = {};
        block_end how = read_block(lines, r, com, count);
        if (*std::max_element(std::begin(count), std::end(count)) > 1) {
            errcmn_set(com, 1011, block_message(n, ",  (OUTD or FPAC or ERES or FACT or TITLE) > 1  *** "));
            status = 1;
            break;
        }
        if (count[4] == 0) {
            errcmn_set(com, 1012, block_message(n, ",  OUTD = 0  *** "));
            status = 1;
            break;
        }
        if (how == block_end::end_of_cards) break;
    }
    com.cont = n;
    return status;
}
