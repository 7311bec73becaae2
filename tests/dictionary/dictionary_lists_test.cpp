// Tests of dictionary entries, their company lists and the lookup of a session's entry.
#include "dictionary/dictionary_lists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "dictionary/session_dictionaries.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

std::unique_ptr<O_Dict> Make_Dict(std::string_view id, std::string_view module = "") {
    auto dict = New_Dict();
    dict->SetId(id);
    dict->F_Module_Id = std::string(module);
    dict->set_Fld_Names_Arab("COMP_NO;BRANCH_NO;ACC_ID");
    dict->Init_Value().set_Text("01;B\"2");
    return dict;
}

TEST(DictLists, RegisteredEntriesAndTheListsHandedOut) {
    O_module_Dict_List& registered = Get_Module_Dict_List();
    O_Dict* sa = Make_Dict("SA_ONE", "SA").release();
    registered.Add(sa);
    registered.Add(Make_Dict("GL_ONE", "GL").release());
    O_Dict* shared = Make_Dict("SHARED").release();
    registered.Add(shared);
    EXPECT_EQ(shared->F_Module_Id, "00");
    auto again = Make_Dict("sa_one");
    registered.Add(again.get());  // never replaces
    EXPECT_EQ(registered.Get_By_Id(" sa_one "), sa);
    EXPECT_EQ(registered.Get_index("NONE"), -1);
    EXPECT_EQ(registered.Get_By_fld_name(" comp_no;branch_no;acc_id"), registered.Get_Item(0));

    {
        auto of_sa = Get_Module_Dicts("sa");
        EXPECT_EQ(of_sa->count(), 2);
        EXPECT_EQ(of_sa->Get_By_Id("GL_ONE"), nullptr);
        EXPECT_EQ(Get_Module_Dicts("")->count(), 3);

        // Merging walks the source last to first; a held id is replaced at its place.
        O_module_Dict_List target;
        auto other_sa = Make_Dict("SA_ONE", "XX");
        target.Add(other_sa.get());
        Merge_Dict_List(target, *of_sa);
        EXPECT_EQ(target.count(), 2);
        EXPECT_EQ(target.Get_By_Id("SA_ONE"), sa);

        O_comp_Dict_List company;
        company.Add(other_sa.get());
        Add_Missing_Dicts(company, *of_sa);
        EXPECT_EQ(company.Get_By_Id("SA_ONE"), other_sa.get());
        EXPECT_EQ(company.Get_By_Id("SHARED"), shared);
        company.Delete_Dict(shared);
        EXPECT_EQ(company.Get_By_Id("SHARED"), nullptr);
    }  // the lists handed out free nothing: ASan sees the entries used below
    EXPECT_EQ(sa->Id(), "SA_ONE");
    EXPECT_EQ(shared->Id(), "SHARED");
    registered.clear_data();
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
    const auto folder = test::temp_folder() / "dict_lists";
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

// A start-up object that lives to the program's static destruction (as a benchmark's world
// does) ends the system there: the session lists made after it are gone by then in the order
// of destruction, and the exit still ends at once.
TEST(DictLists, AStartUpEndingInStaticDestructionExitsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(60);  // a hang at the exit fails the test instead of holding it
            static Startup startup;
            Session_Dict_Lists(Default_Session_Id()).get_comp_list("001");
            Get_Distr_Dict_List();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qzv
