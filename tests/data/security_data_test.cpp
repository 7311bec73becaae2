// Security data of a session: module user types, menu rights scoped to their module, form and
// dictionary rights from the form's own row, and the program-wide list.
#include "data/security_data.h"

#include <gtest/gtest.h>

using namespace qzv;

namespace {

// Checks how an o_security answers questions about rights from the two tables it holds. The
// helpers append rows to its permission and module tables, and the tests then ask for the rights
// of a menu, a form or a module. The user id is set before the lookups because permission rows
// count only for that user. A strong enough user type, on the object or on the module, gives the
// full letters IUDVPAC whatever the permission rows say. The last test covers the program-wide
// list, which objects join when constructed and leave when destroyed.
void Add_Perm_Row(o_security& sec, const char* user, const char* module, const char* menu,
                  const char* perm, const char* form = "", const char* dict = "") {
    O_Data_Table& t = sec.permission_table();
    // Add_Empty_Row answers one more than the new row's index: the first call gives 1, so the
    // texts go into row 0.
    const int row = t.Add_Empty_Row() - 1;
    t.Set_Text("USER_ID", row, user);
    t.Set_Text("MODULE_ID", row, module);
    t.Set_Text("MENU_ID", row, menu);
    t.Set_Text("PERMISSION", row, perm);
    t.Set_Text("FORM_ID", row, form);
    t.Set_Text("DICT_ID", row, dict);
}

// Module rows carry no user id, so they apply to whichever user the object holds.
void Add_Module_Row(o_security& sec, const char* module, const char* type) {
    O_Data_Table& t = sec.module_table();
    const int row = t.Add_Empty_Row() - 1;
    t.Set_Text("MODULE_ID", row, module);
    t.Set_Text("USER_TYPE", row, type);
}

}  // namespace

TEST(Security_Data, MenuRightsAreScopedToTheirModule) {
    o_security sec;
    sec.set_user_id("U1");
    Add_Perm_Row(sec, "U1", "DS", "M10", "IU");
    Add_Perm_Row(sec, "U1", "DS", "M10", "V");  // the later row counts
    // The full letters belong to U2, so U1 still gets an empty answer for IV and M10 below.
    Add_Perm_Row(sec, "U2", "IV", "M10", "IUDVPAC");
    Add_Perm_Row(sec, "U1", "IV", "M20", "1111");  // digit form: no letters
    EXPECT_EQ(sec.get_menu_security_astext("DS", "M10"), "V");
    // The same menu id in another module grants nothing.
    EXPECT_EQ(sec.get_menu_security_astext("IV", "M10"), "");
    EXPECT_EQ(sec.get_menu_security_astext("DS", "M20"), "");
    EXPECT_TRUE(sec.get_menu_security("IV", "M20").Is_Empty());
    // IV counts as having permission although its M20 row yields no letters; GL has no row at all.
    EXPECT_TRUE(sec.module_has_perm("IV"));
    EXPECT_FALSE(sec.module_has_perm("GL"));

    Add_Module_Row(sec, "IV", "I");
    Add_Module_Row(sec, "IV", "M");
    Add_Module_Row(sec, "GL", "C");
    EXPECT_EQ(sec.get_module_user_type("IV"), utMODULE_SUPER_USER);
    EXPECT_EQ(sec.get_module_user_type("XX"), utNORMAL_USER);
    EXPECT_EQ(sec.get_menu_security_astext("IV", "M10"), "IUDVPAC");  // super user of IV
    EXPECT_EQ(sec.get_menu_security_astext("DS", "M10"), "V");
    // The object's own type goes above both tables: XX has no module row and M99 no permission
    // row, yet both now answer as for an admin.
    sec.set_user_type_text("A");
    EXPECT_EQ(sec.get_module_user_type("XX"), utADMIN_USER);
    EXPECT_EQ(sec.get_menu_security_astext("DS", "M99"), "IUDVPAC");
}

TEST(Security_Data, FormRightsComeFromTheFormsOwnRow) {
    o_security sec;
    sec.set_user_id("U1");
    Add_Perm_Row(sec, "U1", "DS", "", "V", "F1", "D1");
    Add_Perm_Row(sec, "U1", "DS", "", "IUDV", "F2", "D1");  // another form on the same entry
    Add_Perm_Row(sec, "U1", "DS", "", "IUD", "F1", "D2");   // the same form on another entry
    EXPECT_EQ(sec.get_form_dict_security_astext("F1", "D1"), "V");
    EXPECT_EQ(sec.get_form_dict_security_astext("F2", "D1"), "IUDV");
    // Form and dictionary must match together: D1 has rows for F1 and F2, but F3 gets nothing from
    // them.
    EXPECT_EQ(sec.get_form_dict_security_astext("F3", "D1"), "");
    EXPECT_EQ(sec.get_form_dict_security("F1", "D2"), Text_To_Perm_Set("IUD"));
    sec.set_user_type(utCOMPANY_SUPER_USER);
    EXPECT_EQ(sec.get_form_dict_security_astext("F3", "D3"), "IUDVPAC");

    // A table without the form and dictionary columns grants nothing but the blank pair.
    o_security plain;
    plain.set_user_id("U1");
    O_Data_Table& t = plain.permission_table();
    t.Add_Empty_Row();
    t.Set_Text("USER_ID", 0, "U1");
    t.Set_Text("PERMISSION", 0, "P");
    EXPECT_EQ(plain.get_form_dict_security_astext("F1", "D1"), "");
    // Missing columns read as blank, so only the blank pair matches the row.
    EXPECT_EQ(plain.get_form_dict_security_astext("", ""), "P");
}

TEST(Security_Data, ProgramWideListAndCopies) {
    const int before = Security_Data_List().count();
    {
        o_security a, b;
        a.set_session_id("S1");
        a.set_user_id("U1");
        a.set_user_type(utDATA_ENTRY_USER);
        Add_Perm_Row(a, "U1", "DS", "M1", "I");
        Add_Module_Row(a, "DS", "M");
        b.set_session_id("S2");
        b.set_user_id("U1");
        EXPECT_EQ(Security_Data_List().count(), before + 2);
        EXPECT_EQ(Security_Data_List().get_user("S2", "U1"), &b);
        EXPECT_EQ(Security_Data_List().get_user_by_session("S1"), &a);
        // Both objects hold U1 at this point; the lookup by user id alone answers the one listed
        // first.
        EXPECT_EQ(Security_Data_List().get_user_by_id("U1"), &a);
        EXPECT_EQ(Security_Data_List().get_user("S1", "U9"), nullptr);

        b.assign_from(a);
        EXPECT_EQ(b.session_id(), "S1");
        EXPECT_EQ(b.user_type(), utDATA_ENTRY_USER);
        EXPECT_EQ(b.permission_table().Rows_Count(), 1);
        EXPECT_EQ(b.module_table().Rows_Count(), 0);  // not copied
        // Had the module row come along, b would be super user of DS and answer IUDVPAC instead of
        // the copied I.
        EXPECT_EQ(b.get_menu_security_astext("DS", "M1"), "I");
    }
    EXPECT_EQ(Security_Data_List().count(), before);
}
