// The touch-screen item entry's tables.
#include "directsales/kernel/touch_entry_data.h"

#include <memory>
#include <string_view>

namespace qzv {

namespace {

// Holds the shared object in a function-local static pointer: the accessor fills it when empty,
// and the end call destroys the object, ending the life of references handed out before.
std::unique_ptr<C_DS_Main_touch_Data>& Touch_Data() {
    static std::unique_ptr<C_DS_Main_touch_Data> data;
    return data;
}

}  // namespace

C_DS_Main_touch_Data::C_DS_Main_touch_Data() {
    for (std::string_view col : {"ITEM_ID", "ANAME", "LNAME"}) Selected_Items.Add_text_Column(col);
    for (std::string_view col : {"BP", "PRICE", "QTY", "GIFT_TYPE", "PAGE_NO"})
        Selected_Items.Add_num_Column(col);
}

C_DS_Main_touch_Data& DS_Main_touch_Data() {
    std::unique_ptr<C_DS_Main_touch_Data>& data = Touch_Data();
    if (!data) data = std::make_unique<C_DS_Main_touch_Data>();
    return *data;
}

// A later DS_Main_touch_Data call builds a new object with no selected items.
void DS_Main_touch_Data_End() { Touch_Data().reset(); }

}  // namespace qzv
