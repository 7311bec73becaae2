// Tests of the form-attribute and extra-data registries.
#include "dictionary/form_registries.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

// Runs the four name registries through the same add and ask steps by function pointer, then
// checks the close levels kept per dictionary. This state is shared by the whole program, so each
// test clears it before and after.
TEST(FormRegistries, NamesAreKeptOnceUpperCased) {
    Clear_Form_Registries();
    struct Registry {
        void (*Add)(std::string_view);
        T_Logic (*Has)(std::string_view);
    } registries[] = {
        {Add_Ctrl_Attr_Form, Form_Has_Ctrl_Attr},
        {Add_Form_Attr_Form, Form_Has_Form_Attr},
        {Add_Ctrl_Security_Form, Form_Has_Ctrl_Security},
        {Add_Extra_Data_Dict, Dict_Has_Extra_Data},
    };
    for (std::size_t i = 0; i < std::size(registries); ++i) {
        // A name added in one round stays for the next, so the independence check looks only at
        // registries not yet filled.
        const Registry& r = registries[i];
        EXPECT_EQ(r.Has("Frm_X"), '0') << i;
        r.Add("frm_x");
        r.Add("FRM_X");
        EXPECT_EQ(r.Has("Frm_X"), '1') << i;
        EXPECT_EQ(r.Has("FRM_Y"), '0') << i;
        // Each registry is its own.
        for (std::size_t j = i + 1; j < std::size(registries); ++j)
            EXPECT_EQ(registries[j].Has("FRM_X"), '0') << i << " " << j;
    }
    Clear_Form_Registries();
    EXPECT_EQ(Form_Has_Ctrl_Attr("FRM_X"), '0');
}

TEST(FormRegistries, FirstCloseLevelStays) {
    Clear_Form_Registries();
    EXPECT_EQ(Get_Dict_Max_Close_Level("ST_ITEM"), 0);
    // A level of 0 is also what an unknown dictionary gives; this call tells whether one was set.
    EXPECT_EQ(Has_Dict_Max_Close_Level("ST_ITEM"), '0');
    Set_Dict_Max_Close_Level("st_item", 3);  // the user table's maximum
    Set_Dict_Max_Close_Level("ST_ITEM", 5);  // the group table's comes second
    EXPECT_EQ(Has_Dict_Max_Close_Level("St_Item"), '1');
    EXPECT_EQ(Get_Dict_Max_Close_Level("st_item"), 3);
    Set_Dict_Max_Close_Level("NEG", -2);
    // A negative level reads back as 0.
    EXPECT_EQ(Get_Dict_Max_Close_Level("NEG"), 0);
    Clear_Form_Registries();
}

}  // namespace
}  // namespace qzv
