// The in-memory tables of an item entry by touch screen, one object for the program: the items
// offered, the net items, the items selected and the result, and whether the entry is made by
// buttons.
#pragma once

#include "core/data_table.h"
#include "core/object.h"

namespace qzv {

class C_DS_Main_touch_Data : public Object {
public:
    // The selected items get their columns; the other tables take theirs from what fills them.
    C_DS_Main_touch_Data();

    O_Data_Table Items;
    O_Data_Table Net_Items;
    // Text columns ITEM_ID, ANAME, LNAME; number columns BP, PRICE, QTY, GIFT_TYPE, PAGE_NO.
    O_Data_Table Selected_Items;
    O_Data_Table Result_Items;
    int entry_by_btn = 0;
};

// The program's object, made on first use until DS_Main_touch_Data_End.
C_DS_Main_touch_Data& DS_Main_touch_Data();
void DS_Main_touch_Data_End();

}  // namespace qzv
