// Tests of dictionary entries, their company lists and the lookup of a session's entry.
#include "dictionary/dictionary_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {
namespace {

std::unique_ptr<O_Dict> Make_Dict(std::string_view id) {
    auto dict = std::make_unique<O_Dict>();
    dict->SetId(id);
    dict->F_Fld_Names = Text_Lines{"COMP_NO", "BRANCH_NO", "ACC_ID"};
    dict->F_Init_Value = Text_Lines{"01", "B\"2"};
    return dict;
}

TEST(DictEntries, IdsAndFlags) {
    O_Dict dict;
    dict.SetId("dict-acc x");
    EXPECT_EQ(dict.F_raw_Id, "DICT-ACC X");
    EXPECT_EQ(dict.FId, "DICT_ACC_X");
    EXPECT_EQ(dict.Is_Dict_User_Defined(), '1');
    EXPECT_EQ(dict.is_module_assigned(), '0');
    EXPECT_EQ(dict.AFld_Name(), "");
    dict.SetId("acc");
    EXPECT_EQ(dict.Is_Dict_User_Defined(), '0');
}

TEST(DictEntries, KeyFieldsAndFilter) {
    auto dict = Make_Dict("ACC");
    EXPECT_EQ(dict->AFld_Name(), "ACC_ID");
    auto keys = dict->Key_Flds("1100");
    ASSERT_EQ(keys->count(), 3);
    EXPECT_EQ(keys->get_text("COMP_NO"), "01");
    EXPECT_EQ(keys->get_text("ACC_ID"), "1100");

    std::string filter;
    dict->Dict_Filter("a", Logic_False, filter);
    EXPECT_EQ(filter, "(a.COMP_NO = \"01\" AND a.BRANCH_NO = \"B\"\"2\")");

    O_Dict prefix;
    prefix.SetId("BRANCH");
    prefix.F_Fld_Names = Text_Lines{"REGION", "BRANCH_NO"};
    prefix.F_Init_Value = Text_Lines{"R1"};
    dict->F_Prefix_Dict = &prefix;
    dict->F_Extra_Filter = "a.ACTIVE = '1'";
    dict->Dict_Filter("a.", Logic_False, filter);
    EXPECT_EQ(filter,
              "(a.COMP_NO = \"01\" AND a.BRANCH_NO = \"B\"\"2\" And (a.REGION = \"R1\") and "
              "a.ACTIVE = '1')");
    dict->Dict_Filter("a", Logic_True, filter);
    EXPECT_EQ(filter, "(a.COMP_NO = \"01\" AND a.BRANCH_NO = \"B\"\"2\" and a.ACTIVE = '1')");

    dict->F_Init_Value = Text_Lines{"only one part"};  // not one part fewer than the names
    dict->Dict_Filter("a", Logic_True, filter);
    EXPECT_EQ(filter, "");
}

TEST(DictEntries, AssignCopiesAndMarksModuleAssigned) {
    auto from = Make_Dict("ACC");
    from->F_Table_Name = "GL_ACC_TBL";
    from->F_Level_Fld_Name = "LVL";
    from->Format().set_Length(7);
    O_Dict to;
    to.Assign(*from);
    EXPECT_EQ(to.FId, "ACC");
    EXPECT_EQ(to.AFld_Name(), "ACC_ID");
    EXPECT_EQ(to.F_Level_Fld_Name, "LVL");
    EXPECT_EQ(to.Format().Length(), 7);
    EXPECT_EQ(to.is_module_assigned(), '1');

    std::optional<Startup> startup(std::in_place);
    EXPECT_EQ(to.Table_Info(), nullptr);
    auto declarations = New_Table_Declarations();
    Add_Table_Declaration(*declarations, {.Name = "GL_ACC_TBL", .Table_Id = "G1"});
    O_Table_Module module("GL", *declarations);
    EXPECT_EQ(to.Table_Info(), Table_Info_By_Name("GL_ACC_TBL"));
}

TEST(DictLists, CompanyListsAreCreatedOnDemand) {
    o_comp_dict_lists lists("S1");
    O_comp_Dict_List* list = lists.get_comp_list("001");
    EXPECT_EQ(list->F_Comp_Id, "001");
    EXPECT_EQ(list->f_session_id, "S1");
    EXPECT_EQ(lists.get_comp_list("001"), list);
    O_Dict* b = lists.add_comp_dict("001", Make_Dict("B_DICT").release());
    lists.add_comp_dict("001", Make_Dict("A_DICT").release());
    lists.add_comp_dict("002", Make_Dict("A_DICT").release());
    EXPECT_EQ(lists.count(), 2);
    EXPECT_EQ(list->Get_Item(0)->FId, "A_DICT");  // sorted by id
    EXPECT_EQ(lists.get_comp_dict("001", "b_dict"), b);
    EXPECT_EQ(lists.get_comp_dict("003", "b_dict"), nullptr);
    lists.remove_comp_dict("001", b);
    EXPECT_EQ(lists.get_comp_dict("001", "B_DICT"), nullptr);
    delete b;
    // The remaining entries and company lists are freed by the lists' destructor.
}

TEST(DictLists, SessionEntryIsBuiltFromTheModuleEntryOnce) {
    std::optional<Startup> startup(std::in_place);
    const std::string sid = Default_Session_Id();
    Set_Session_Comp_Id(sid, "002");
    const auto folder = std::filesystem::temp_directory_path() / ("dict_lists_" + sid);
    std::filesystem::create_directories(folder);
    Set_Session_Path(sid, folder.string() + "/");  // the error log of the lookups in vain
    Get_Module_Dict_List().Add(Make_Dict("ACC").release());

    EXPECT_EQ(Get_Dict_By_Id(sid, ""), nullptr);
    EXPECT_EQ(Get_Dict_By_Id(sid, "NO_SUCH"), nullptr);
    O_Dict* entry = Get_Dict_By_Id(sid, "acc");
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry, Get_Module_Dict_List().Get_By_Id("ACC"));
    EXPECT_EQ(entry->F_Comp_Id, "002");
    EXPECT_EQ(entry->is_module_assigned(), '1');
    EXPECT_EQ(Get_Dict_By_Id(sid, "ACC"), entry);

    Text_Lines lines;
    Add_Dict_Filter(sid, "ACC", "t", lines);
    Add_Dict_Filter(sid, "ACC", "u", lines);
    Add_Dict_Filter(sid, "NO_SUCH", "u", lines);
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines[0], "(t.COMP_NO = \"01\" AND t.BRANCH_NO = \"B\"\"2\")");
    EXPECT_EQ(lines[1].substr(0, 7), "And (u.");

    Get_Module_Dict_List().clear_data();
    startup.reset();
    Clear_Dict_On_Disk_Ids();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qzv
