// The item set: an item of ST_ITEM_TBL whose component items, with their quantity in one set,
// package and units per package, are lines of ST_ITEM_SET_TBL. Invoice and order forms load it
// by item and read the lines to expand a set into its components.
#pragma once

#include "dictionary/master_objects.h"

namespace qzv {

class TC_ST_ITEM_SET : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    O_Abs_Detail_Class& Components_Lines() const { return *Detail_By_Id("grid"); }
};

}  // namespace qzv
