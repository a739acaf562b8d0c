#include "report/report_mode.h"

#include <ostream>

int report_mode(std::string_view, std::ostream& err) {
    err << "csvconv: --report is not built yet\n";
    return 1;
}
