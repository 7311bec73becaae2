// The item set.
#include "stock/item_set.h"

#include "dictionary/detail_objects.h"

namespace qzv {

// Ties property names to table columns, and the two can differ: GR_ID is held in IT_GRP_ID.
void TC_ST_ITEM_SET::Design() {
    Dict_Id = "ST_ITEM";
    table_Info_name = "ST_ITEM_TBL";
    O_Abs_Property* id = Add_prop("ITEM_ID", PROPERTY_ID, "ITEM_ID");
    id->set_Dict_Id("ST_ITEM");
    id->Key_Order = 1;
    ID_Prop = id;
    Add_prop("GR_ID", PROPERTY_ID, "IT_GRP_ID")->set_Dict_Id("ST_GROUP");
    // The price list number has no column of its own here.
    Add_prop("P_P_NO", PROPERTY_ID, "")->Saved = Logic_False;
    Add_prop("MAX_DISC", PROPERTY_NUM, "MAX_DISC");
    Add_prop("MIN_PROFIT", PROPERTY_NUM, "MIN_PROFIT");

    auto* attrs = plat::Make<O_Detailed_Attributes>(this);
    // Components_Lines looks the detail up by this name and dereferences the result unchecked, so
    // the two must change together.
    attrs->set_Name("grid");
    attrs->Table_Info_name = "ST_ITEM_SET_TBL";
    Make_Detail_Column(this, attrs, "REL_IT_ID", PROPERTY_ID, "REL_IT_ID")->set_Dict_Id("ST_ITEM");
    // The quantity of the component in one set; code reads it as QTY_COL, the table holds it as
    // ITEM_QTY.
    Make_Detail_Column(this, attrs, "QTY_COL", PROPERTY_NUM, "ITEM_QTY");
    Make_Detail_Column(this, attrs, "PACKING_ID", PROPERTY_ID, "PACKING_ID");
    Make_Detail_Column(this, attrs, "REL_P_UNITS_COL", PROPERTY_NUM, "PACK_UNITS");
}

}  // namespace qzv
