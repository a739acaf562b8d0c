// Whether a request made from a listed set fetches exactly that set, and the item fields it needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "inventory/file_survey.h"
#include "results/set_index.h"

// The request line that would fetch a set.
struct set_request {
    set_key key;       // kind (nc1), ndrc (ndir), nmdl (nc4), nond (nc5), nonb (nc6) as the item search derives them
    std::string damp;  // damping field of a SPEC set as the OUTD line needs it; "0" otherwise
    std::string reach; // "ok", or why not
};

// What the walk of one result file knows, for judging its sets.
struct reach_context {
    std::string_view flag;
    set_layout lay;
    int unit = 0;  // unit of the file under the flavour: 18, 19, 7; 0 when a run reads no file of its name
    int stem_file = 0;  // when not 0: the run reads the files of the stem of file number stem_file instead
    const file_survey* survey = nullptr;
    set_index index;  // built by the survey
};

// The request line for set number `ordinal` (from 1) of the survey, and its reach:
// ok; shadowed:N (set N is taken first); unit:U (kind read from unit U) or unit:none (kind 40 without one);
// stem:F (a run of the cards reads the files named after file F of the command line, not this one);
// maxr; wide:FIELD (a field the card cannot hold); cleared:nonb, cleared:damp (a field the card reader
// clears for the kind); broken.
set_request request_for(const reach_context& c, int ordinal);
// The request line of every set of the survey, in file order.
std::vector<set_request> requests_for(const reach_context& c);
