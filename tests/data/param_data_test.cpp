// Tests of parameter data: finding, setting, resolving by precedence and removing duplicates.
#include "data/param_data.h"

#include <gtest/gtest.h>

#include "tests/data/test_session.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

class Param_Data_Test : public ::testing::Test {
protected:
    // Company "001" and user "U1" are what "the session's company" and "the user" mean in all the
    // tests below. The session is declared before the list, so it exists when the list is built
    // with its id.
    test::Test_Session session{"001", "U1", test::temp_folder().string() + "/"};
    O_Param_Data_List list{test::Test_Session::id};

    // Appends an entry as it stands, past Set_Param's rules.
    void add(const char* comp, const char* owner, const char* value, const char* id = "P") {
        // The list takes over the entry, so it is not deleted here. Going past Set_Param allows
        // duplicates and blank values that Add_Param would merge or ignore.
        auto* e = new O_Param_Data();
        e->F_Comp_No = comp;
        e->F_User_No = owner;
        e->F_Param_Val = value;
        e->set_Param_Id(id);
        list.add(e);
    }
};

TEST_F(Param_Data_Test, AddParamUpperCasesAndBlankNeverReplacesValue) {
    EXPECT_EQ(list.Add_Param("001", "U1", "5", "max_qty"), 0);
    // The id differs in case but means the same parameter, so there is still one entry and one
    // name, and the blank leaves "5" in place.
    EXPECT_EQ(list.Add_Param("001", "U1", "", "Max_Qty"), 0);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.Param_Names().count(), 1);
    EXPECT_EQ(list.Param_Names()[0], "MAX_QTY");
    const O_Param_Data* entry = list.Get_Item(0);
    EXPECT_EQ(entry->Param_Id(), "MAX_QTY");
    EXPECT_EQ(entry->F_Param_Val, "5");
    EXPECT_EQ(entry->F_Param_Found, Logic_True);
    // The kind follows from the owner: "U1" is the session's user. An owner equal to the
    // workstation name gives ptmachine instead.
    EXPECT_EQ(entry->f_param_type, ptuser);
    list.Add_Param("001", "U1", "7", "MAX_QTY");
    EXPECT_EQ(list.Get_Item(0)->F_Param_Val, "7");
}

TEST_F(Param_Data_Test, FindParamCompanyAndOwnerConditions) {
    list.set_local_machine_name("PC1");
    struct Case {
        const char* comp;
        const char* owner;
        bool found;
    };
    // Entry under company "002" and owner "U2" is found only for them; other entries through
    // "NO", empty or the workstation.
    list.Add_Param("002", "U2", "a", "P");
    // Company and owner must both fit; one match out of two is not enough.
    const Case cases[] = {{"002", "U2", true}, {"001", "U2", false}, {"002", "U1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(list.Find_Param(c.comp, c.owner, "p") != nullptr, c.found)
            << c.comp << " " << c.owner;
    list.Add_Param("NO", "PC1", "w", "Q");
    EXPECT_NE(list.Find_Param("005", "ANY", "Q"), nullptr);  // any company, the workstation
    list.Add_Param("", "", "e", "R");
    EXPECT_NE(list.Find_Param("009", "ZZ", "R"), nullptr);
    EXPECT_EQ(list.Find_Param("002", "U2", "MISSING"), nullptr);
    EXPECT_EQ(list.Get_Param_by_id("q")->f_param_type, ptmachine);
}

TEST_F(Param_Data_Test, SetParamNeverOverwritesWorkstationEntry) {
    list.set_local_machine_name("PC1");
    list.Add_Param("001", "PC1", "3", "P");  // a new workstation entry takes its value
    EXPECT_EQ(list.Get_Item(0)->F_Param_Val, "3");
    // The call succeeds and returns the entry it found, with the old value. Callers cannot tell
    // from a non-null result that their value was stored.
    O_Param_Data* entry = list.Set_Param("001", "PC1", "9", "P");
    EXPECT_EQ(entry->F_Param_Val, "3");
    list.Set_Param("001", "U1", "8", "P");  // finds the workstation entry first: unchanged
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.Get_Item(0)->F_Param_Val, "3");
    // Without a workstation name, entries with an empty owner take new values.
    O_Param_Data_List plain(test::Test_Session::id);
    // The entry for everybody also fits "001" and "U1", so Set_Param writes "2" into it and does
    // not add one for the user.
    plain.Add_Param("", "", "1", "P");
    plain.Set_Param("001", "U1", "2", "P");
    EXPECT_EQ(plain.Get_Item(0)->F_Param_Val, "2");
}

TEST_F(Param_Data_Test, GetParamDataSixSteps) {
    list.set_local_machine_name("PC1");
    auto value = [this](const char* id) {
        const O_Param_Data* e = list.Get_Param_Data(id);
        // "none" keeps a missing parameter apart from one with an empty value.
        return e ? e->F_Param_Val : std::string("none");
    };
    // Company "000" is found only after the all-companies lookups failed.
    list.Add_Param("000", "X", "zero", "A");
    EXPECT_EQ(value("A"), "none");  // owner X is neither empty, NO, user nor workstation
    // The entry of owner X does not fit an empty owner, so this adds a second entry, and that is
    // the one then found.
    list.Add_Param("000", "", "zero-any", "A");
    EXPECT_EQ(value("A"), "zero-any");
    // The entry of company "000" is added first on purpose: "all-comp" wins by precedence, not by
    // position.
    add("000", "", "zero", "B");
    add("NO", "", "all-comp", "B");
    EXPECT_EQ(value("B"), "all-comp");
    // The user's value under the session's company comes before the workstation's.
    list.Add_Param("001", "U9", "other-user", "C");
    list.Add_Param("001", "U1", "user", "C");
    EXPECT_EQ(value("C"), "user");
    list.Add_Param("001", "PC1", "machine", "D");
    EXPECT_EQ(value("D"), "machine");
    EXPECT_EQ(value("Z"), "none");
}

TEST_F(Param_Data_Test, GetParamByUserPrecedenceWorkstationUserAllUsers) {
    list.set_local_machine_name("PC1");
    // Both entries are meant for all users, one by "NO" and one by an empty owner. Among equals
    // the later one wins, hence "all2".
    add("NO", "NO", "all1");
    add("001", "", "all2");
    EXPECT_EQ(list.Get_Param_by_user("P")->F_Param_Val, "all2");  // last of its kind
    add("001", "U1", "user");
    // Added after the user's entry but under another company, so it does not displace "user".
    add("002", "U1", "other-company");
    EXPECT_EQ(list.Get_Param_by_user("P")->F_Param_Val, "user");
    // The workstation outranks the user, so "user2" loses although it is added later.
    add("001", "PC1", "machine");
    add("001", "U1", "user2");
    EXPECT_EQ(list.Get_Param_by_user("P")->F_Param_Val, "machine");
    EXPECT_EQ(list.Get_Param_by_user("NONE"), nullptr);
}

TEST_F(Param_Data_Test, RemoveDuplicationKeepsFirstNonBlankOfBestKind) {
    list.set_local_machine_name("PC1");
    // Three of the five entries compete: the user's blank, the one for all users and the user's
    // "5". The user's kind wins over all users and its first non-blank value is "5", so the other
    // two go. Entries of another company or another user are not duplicates and stay.
    list.Add_Param_Id("P");
    add("001", "U1", "");
    add("001", "NO", "all");
    add("001", "U1", "5");
    add("002", "U1", "other-company");
    add("001", "U7", "other-user");
    list.remove_dupliaction();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.Get_Item(0)->F_Param_Val, "5");
    EXPECT_EQ(list.Get_Item(1)->F_Param_Val, "other-company");
    EXPECT_EQ(list.Get_Item(2)->F_Param_Val, "other-user");
    // Now "5" loses to the blank workstation entry: four entries become three, and the new one,
    // added last, ends up at index 2.
    add("001", "PC1", "");
    list.remove_dupliaction();  // a workstation entry, even blank, wins over the user's
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.Get_Item(2)->F_User_No, "PC1");
}

TEST_F(Param_Data_Test, TypedReadsAndAssignments) {
    list.Add_Param("001", "U1", "12.5", "NUM");
    list.Add_Param("001", "NO", "1", "FLAG");
    T_Logic found = Logic_False;
    // Reads convert the stored text and find the id regardless of case. `found` has to be looked
    // at, because a missing parameter reads as 0, just like a stored zero.
    EXPECT_EQ(list.Param_AsNum("num", found), 12.5L);
    EXPECT_EQ(found, Logic_True);
    EXPECT_EQ(list.Param_AsLogic("FLAG", found), Logic_True);
    EXPECT_EQ(list.Param_AsInt("MISSING", found), 0);
    EXPECT_EQ(found, Logic_False);
    int n = 42;
    // The assigning forms leave the variable alone when the parameter is missing, so a default set
    // beforehand survives.
    EXPECT_EQ(list.Assign_Param_AsInt("MISSING", n), Logic_False);
    EXPECT_EQ(n, 42);
    std::string text = "keep";
    EXPECT_EQ(list.Assign_Param_AsText("NUM", text), Logic_True);
    EXPECT_EQ(text, "12.5");
}

TEST_F(Param_Data_Test, IdListsCopiesAndDeletion) {
    // Registers the name without making an entry; that is why "Z" comes last in the id list below,
    // although it was added first.
    list.Add_Param_Id("z");
    list.Add_Param("001", "U1", "1", "b");
    // The entry of U1 does not fit the owner "NO", so "B" gets a second entry. The next one
    // therefore has index 2, and asking again with "A" returns the same index.
    list.Add_Param("001", "NO", "2", "B");
    EXPECT_EQ(list.Add_Param_obj("a"), 2);
    EXPECT_EQ(list.Add_Param_obj("A"), 2);
    Text_Lines ids;
    list.get_params_as_stringlist(ids);
    ASSERT_EQ(ids.count(), 3);
    EXPECT_EQ(ids[0], "B");
    EXPECT_EQ(ids[1], "A");
    EXPECT_EQ(ids[2], "Z");
    O_Param_Data* kind = list.Add_Param_kind("001", "U1", dkparam, "long", "memo");
    auto copy = kind->Copy_Obj();
    EXPECT_EQ(copy->Param_Id(), "MEMO");
    EXPECT_EQ(copy->f_param_data_kind, dkparam);
    // A copy takes over id and kind; the found flag is '0', as nobody gave this parameter a value.
    EXPECT_EQ(copy->F_Param_Found, Logic_False);
    // Both entries of "B" go in one call, leaving "A" and "MEMO" of the four.
    EXPECT_EQ(list.delete_param("b"), 0);
    EXPECT_EQ(list.Get_Param_by_id("B"), nullptr);
    EXPECT_EQ(list.count(), 2);
    // The list takes ownership of the copy, which replaces "A"; `copy` must not be used
    // afterwards.
    list.Set_Item(0, std::move(copy));
    EXPECT_EQ(list.Get_Item(0)->Param_Id(), "MEMO");
    list.Clear();
    EXPECT_EQ(list.count(), 0);
    // Names outlive their entries: Z, B, A and MEMO are still registered after "B" was deleted and
    // the list cleared.
    EXPECT_EQ(list.Param_Names().count(), 4);
}

}  // namespace
}  // namespace qzv
