// Tests of the conversion of old-form menu rights on a run-time menu: the read-write and process
// rewrites, rights in today's letters and other access types untouched, sub-items reached, and a
// super user of the direct-selling module left unconverted.
#include "shell/desktop/old_perms_conversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/startup.h"
#include "data/users_groups.h"
#include "shell/desktop/run_main_menus.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

class Old_Perms_Conversion : public ::testing::Test {
protected:
    void SetUp() override {
        menu->Add_Menu_Item("DS_FILES", "", 0, "", "", "Files", "ملفات")
            ->set_Access_Type(SECURITY_ACCESS);
        add("DS_SUB", "DS_FILES", "", SECURITY_ACCESS);
    }
    // An entry under the father with the access type and the rights as stored in a row.
    O_Menu_Item* add(const char* id, const char* father, const char* rights, T_Access_Type access) {
        O_Menu_Item* item = menu->Add_Menu_Item(id, father, 0, "", "", id, id);
        item->set_Access_Type(access);
        item->Perm().set_astext(rights);
        return item;
    }
    std::string rights(const char* id) const { return menu->Get_Menu_Item(id)->Perm().astext(); }

    Startup startup_;
    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
};

TEST_F(Old_Perms_Conversion, OldRowsMoveOnePlaceAndTheRestStays) {
    struct Case {
        const char* id;
        T_Access_Type access;
        const char* stored;
        const char* after;
    };
    // Digit places: read-write add, update, delete, print, access; process access only; report
    // display, print, customise, access.
    const Case cases[] = {
        {"RW_ADD_ONLY", READ_WRITE_ACCESS, "10000", "A"},
        {"RW_ACCESS_ONLY", READ_WRITE_ACCESS, "00001", "P"},
        {"RW_UPD_DEL", READ_WRITE_ACCESS, "01100", "IU"},
        {"RW_ALL", READ_WRITE_ACCESS, "11111", "IUDPA"},
        {"RW_LETTERS", READ_WRITE_ACCESS, "I", "I"},
        {"PR_ACCESS", PROCESS_ACCESS, "1", "A"},
        {"PR_NONE", PROCESS_ACCESS, "0", ""},
        {"REP_OLD", REPORT_ACCESS, "1000", "V"},
    };
    for (const Case& c : cases) add(c.id, "DS_SUB", c.stored, c.access);
    // A process entry holding print from an older row keeps access through it.
    O_Menu_Item* printing = add("PR_PRINT", "DS_SUB", "0", PROCESS_ACCESS);
    printing->Perm().Put(ptPRN_PERM, Logic_True);

    Convert_Old_Perms(*menu);
    for (const Case& c : cases) EXPECT_EQ(rights(c.id), c.after) << c.id;
    EXPECT_EQ(printing->Perm().Perm(ptACCESS_PERM), Logic_True);
}

TEST_F(Old_Perms_Conversion, SuperUserOfTheModuleKeepsOldRows) {
    add("RW_ADD_ONLY", "DS_SUB", "10000", READ_WRITE_ACCESS);
    auto module = std::make_unique<O_Module_Security_Class>(&Current_User(), "SA");
    module->F_User_Type = utMODULE_SUPER_USER;
    Convert_Old_Perms(*menu);
    EXPECT_EQ(rights("RW_ADD_ONLY"), "I");
    module.reset();
    Convert_Old_Perms(*menu);
    EXPECT_EQ(rights("RW_ADD_ONLY"), "A");
}

}  // namespace
}  // namespace qzv
