// Permission flags in their letter and digit texts, change notification, and the menu
// permissions of modules.
#include "data/permissions.h"

#include <gtest/gtest.h>

#include "core/field_records.h"

using namespace qzv;

TEST(Permissions, LetterTexts) {
    O_Perms perms;
    // Letters are read in either case and in free order, while astext() writes them in a fixed
    // order. A new text replaces the flags set before it, so the U and D of "iudp" are gone after
    // "PVI".
    perms.set_astext("iudp");
    EXPECT_EQ(perms.astext(), "IUDP");
    EXPECT_FALSE(perms.old_format());
    perms.set_astext("PVI");
    EXPECT_EQ(perms.astext(), "IVP");
    perms.set_astext("");
    EXPECT_EQ(perms.Has_One_True(), Logic_False);
    EXPECT_EQ(O_Perms::CreateInput()->astext(), "IUDP");
    EXPECT_EQ(O_Perms::CreateOutput()->astext(), "VPAC");
    // The access type handed in does not narrow a super set: it reports ALL_ACCESS and holds all
    // seven letters.
    auto super = O_Perms::CreateSuper(REPORT_ACCESS);
    EXPECT_EQ(super->Access_Type(), ALL_ACCESS);
    EXPECT_EQ(super->astext(), "IUDVPAC");
}

TEST(Permissions, DigitTextsReadPerAccessType) {
    const struct {
        T_Access_Type access;
        const char* before;
        const char* digits;
        const char* after;
    } cases[] = {
        {REPORT_ACCESS, "C", "1101", "VPA"},
        {REPORT_ACCESS, "AC", "11", "VP"},
        {READ_WRITE_ACCESS, "V", "11111", "IUDVPA"},  // display is not a position here
        {READ_WRITE_ACCESS, "", "A1", "IU"},          // holds a '1': digit form, 'A' is true
        {SECURITY_ACCESS, "", "10001", "IA"},
        {PROCESS_ACCESS, "IU", "1", "IUA"},
        {ALL_ACCESS, "", "000011", "AC"},
        {NO_ACCESS, "IU", "1", "IU"},
    };
    for (const auto& c : cases) {
        auto perms = O_Perms::CreateNormal(c.access);
        perms->set_astext(c.before);
        perms->set_astext(c.digits);
        EXPECT_EQ(perms->astext(), c.after) << c.digits;
        EXPECT_TRUE(perms->old_format()) << c.digits;
    }
}

TEST(Permissions, ChangesNotifyAndAssignCopies) {
    int changes = 0;
    O_Perms perms;
    perms.set_change_event([&](Object*) { ++changes; });
    perms.SetAccess_Type(REPORT_ACCESS);
    perms.SetAccess_Type(REPORT_ACCESS);  // equal: nothing
    EXPECT_EQ(changes, 1);
    perms.Put(ptPRN_PERM, Logic_True);
    EXPECT_EQ(perms.Get_Logic(ptPRN_PERM), Logic_True);
    perms.Clear();  // without notification
    EXPECT_EQ(changes, 2);
    // The digits are read as V and P under the report type. Changing the type afterwards drops
    // only the digit-form mark and leaves the two flags set, as the copy below shows.
    perms.set_astext("11");
    perms.SetAccess_Type(READ_WRITE_ACCESS);
    EXPECT_FALSE(perms.old_format());

    O_Perms copy;
    copy.Assign(perms);
    EXPECT_EQ(copy.Access_Type(), READ_WRITE_ACCESS);
    EXPECT_EQ(copy.astext(), "VP");

    O_Perms more;
    more.set_astext("IU");
    copy.Add_Or(more);
    EXPECT_EQ(copy.astext(), "IUVP");
}

TEST(Permissions, MenuPermissionsOfModules) {
    O_main_Menu_Perm menus;
    auto made = std::make_unique<O_Menu_Item_Perm>(READ_WRITE_ACCESS);
    made->menu_Id = "M01";
    made->Perm->set_astext("DV");
    O_Menu_Item_Perm* first = menus.Add(std::move(made));
    EXPECT_EQ(menus.Get(" m01 "), first);
    made = std::make_unique<O_Menu_Item_Perm>(READ_WRITE_ACCESS);
    made->menu_Id = "m01";
    made->Perm->set_astext("DV");
    // An id equal but for case replaces the entry, so the count stays 1 and `first` is not used
    // from here on.
    O_Menu_Item_Perm* replacing = menus.Add(std::move(made));
    EXPECT_EQ(menus.count(), 1);
    EXPECT_EQ(menus.Get("M01"), replacing);

    O_main_Menu_Perm other;
    O_Flds row;
    row.Add_Text_Fld("MENU_ID", "M01");
    row.Add_Text_Fld("ACCESSTYPE", "READWRITE");
    row.Add_Text_Fld("PERMISSION", "IU");
    other.Add_perm_from_flds(row);
    row.put_text("MENU_ID", "M02");
    row.put_text("ACCESSTYPE", "QUERYREPORT");
    row.put_text("PERMISSION", "1100");  // digit form of a report entry
    other.Add_perm_from_flds(row);
    // Merging joins the flags of an id found on both sides, DV and IU giving IUDV, and takes over
    // M02, which `menus` lacked, with its access type.
    menus.merge_perm_from(other);
    EXPECT_EQ(menus.Get("M01")->Perm->astext(), "IUDV");
    ASSERT_NE(menus.Get("M02"), nullptr);
    EXPECT_EQ(menus.Get("M02")->Perm->astext(), "VP");
    EXPECT_EQ(menus.Get("M02")->Perm->Access_Type(), REPORT_ACCESS);

    O_Perms from_row;
    from_row.Add_perm_from_flds(row);
    EXPECT_EQ(from_row.Access_Type(), REPORT_ACCESS);
    EXPECT_EQ(from_row.astext(), "VP");

    O_Main_Menu_Perm_list modules;
    O_main_Menu_Perm* ds = modules.Add_Owned(std::make_unique<O_main_Menu_Perm>());
    ds->F_module_Id = "DS";
    EXPECT_EQ(modules.Get_by_module_id(" ds "), ds);
    EXPECT_EQ(modules.Get_by_module_id("IV"), nullptr);
}
