#include "inventory/inventory_mode.h"

#include <ostream>

int inventory_mode(std::string_view, const std::vector<std::string>&, std::ostream&, std::ostream& err) {
    err << "csvconv: --inventory is not built yet\n";
    return 1;
}

int cards_mode(std::string_view, const std::vector<std::string>&, std::ostream&, std::ostream& err) {
    err << "csvconv: --cards is not built yet\n";
    return 1;
}
