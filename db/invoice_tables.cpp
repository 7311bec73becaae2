#include "db/module_tables.h"

namespace qzv {

std::vector<T_System_Table> Invoice_Tables() { return {}; }

}  // namespace qzv
