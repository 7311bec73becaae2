// Tests of the report selection dialog: the selection lines read with the dictionary's names
// and field filling what is missing, an alias before the field, hidden and unknown dictionaries
// skipped; the range texts and SQL for a code of one level and of three; a repeated range
// refused; accepting hands back the conditions and fills the caller's list box, cancelling
// leaves it as it was.
#include "ui/forms/sql_where_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/code_formats.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

struct SQL_Where_Form : test::Control_Fixture<O_Form> {
    void SetUp() override {
        Default_Session_Id() = "SW";
        Open_Basic_Session("SW")->Comp_Id = "01";
        Set_Message_Presenter(&presenter);
        Set_Beep_Handler([] {});
        add_dict("ITEMS", "ITEM_ID", "صنف", "Item", 1);
        add_dict("ACCOUNTS", "ACC_ID", "حساب", "Account", 3);
        add_dict("SECRET", "S_ID", "سر", "Secret", 1)->set_Ctrl_Mode(CONTROL_IS_HIDDEN);
        list = add<O_ListBox>();
        list->set_session_id_external("SW");
        list->set_Language(LATIN);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        Free_Session_Dict_Lists("SW");
        while (Close_Basic_Session("SW") == 0) {
        }
        Default_Session_Id().clear();
    }
    O_Dict* add_dict(const char* id, const char* fld, const char* aname, const char* lname,
                     int levels) {
        O_Dict* dict = New_Dict(id).release();
        dict->set_Fld_Names_Arab(fld);
        dict->Obj_Name().Assign(aname, lname);
        dict->Format().Levels().set_Count(levels);
        Add_Session_Dict("SW", dict);
        return dict;
    }
    plat::Owned<TSQLWhere_Form> dialog(const Text_Lines& specs) {
        plat::Owned<TSQLWhere_Form> form{plat::Make<TSQLWhere_Form>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id("SW");
        form->set_Language(LATIN);
        form->Read_Selections(specs);
        return form;
    }
    // The range typed into the dialog and added.
    static void add_range(TSQLWhere_Form& form, std::string_view from, std::string_view to) {
        form.From_Id_Edit()->set_AsText(from);
        form.To_Id_Edit()->set_AsText(to);
        form.Next_Id()->set_AsText(to);
        form.Add_To_Condition_List(nullptr);
    }

    test::Recording_Presenter presenter;
    O_ListBox* list = nullptr;
};

TEST_F(SQL_Where_Form, SelectionLinesTextsAndSqlForOneAndThreeLevels) {
    auto form = dialog({"ITEMS", "", "SECRET", "UNKNOWN", "ACCOUNTS;G.GL_ACC;ح;Ledger;A "});
    ASSERT_EQ(form->Selections().count(), 2);
    const O_Selection_Data& items = *form->Selections().Get_Item(0);
    EXPECT_EQ(items.AObj_Name, "صنف");
    EXPECT_EQ(items.LObj_Name, "Item");
    EXPECT_EQ(items.Query_Fld_Name, "ITEM_ID");
    EXPECT_EQ(items.Master_Fld_Name, "ITEM_ID");
    EXPECT_EQ(items.Table_Alias, "");
    const O_Selection_Data& accounts = *form->Selections().Get_Item(1);
    EXPECT_EQ(accounts.LObj_Name, "Ledger");
    EXPECT_EQ(accounts.Table_Alias, "A.");

    EXPECT_EQ(TSQLWhere_Form::Range_AText(items, "I1", "I9"),
              "من رقم صنف >= I1  إلى رقم صنف <= I9");
    EXPECT_EQ(TSQLWhere_Form::Range_LText(items, "I1", "I9"),
              "From Item ID >= I1   To Item ID <= I9");
    EXPECT_EQ(TSQLWhere_Form::Range_Sql(items, "I1", "I9", "unused"),
              "(ITEM_ID >= \"I1\") AND (ITEM_ID <= \"I9\")");
    // Several levels compare up to the next id; a typed quote stays inside its literal.
    EXPECT_EQ(
        TSQLWhere_Form::Range_Sql(accounts, "1", "2", "2' OR '1'='1"),
        "(A.G.GL_ACC >= \"1\") AND (A.G.GL_ACC  <=  " + Sql_Text_Literal("2' OR '1'='1") + ")");

    form->Start_Form(form.get());
    EXPECT_EQ(form->Chosen_Selection(), &items);
    add_range(*form, "I1", "I9");
    add_range(*form, "I1", "I9");
    ASSERT_EQ(form->Condition_List()->Items_Buffer_Latin().count(), 1);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0], "Condition is already exist");
    EXPECT_EQ(form->Condition_List()->Get_LItem(0), "From Item ID >= I1   To Item ID <= I9");
}

TEST_F(SQL_Where_Form, OnlyAcceptingHandsBackTheConditions) {
    list->Add_Item("قديم", "Old", "(X >= \"1\")", "(X >= \"1\")");
    const Text_Lines specs = {"ITEMS"};

    // Cancelled after adding a range: nothing comes back and the list box stays as it was.
    test::Modal_Watch<TSQLWhere_Form> cancel([](TSQLWhere_Form& form) {
        EXPECT_EQ(form.Condition_List()->Items_Latin().count(), 1);
        add_range(form, "I1", "I2");
        form.set_ModalResult(plat::modal::cancel);
    });
    std::unique_ptr<Text_Lines> none = Get_SQL_Where_List("SW", specs, list);
    ASSERT_TRUE(cancel.Seen());
    EXPECT_TRUE(none->empty());
    ASSERT_EQ(list->Items_Latin().count(), 1);
    EXPECT_EQ(list->Get_LItem(0), "Old");

    // Accepted: the conditions in list order, and the list box takes all four texts.
    test::Modal_Watch<TSQLWhere_Form> accept([](TSQLWhere_Form& form) {
        add_range(form, "I3", "I4");
        form.O_PFrmProp1DoIt(&form);
    });
    std::unique_ptr<Text_Lines> chosen = Get_SQL_Where_List("SW", specs, list);
    ASSERT_TRUE(accept.Seen());
    ASSERT_EQ(chosen->count(), 2);
    EXPECT_EQ((*chosen)[0], "(X >= \"1\")");
    EXPECT_EQ((*chosen)[1], "(ITEM_ID >= \"I3\") AND (ITEM_ID <= \"I4\")");
    ASSERT_EQ(list->Items_Latin().count(), 2);
    EXPECT_EQ(list->Get_LItem(1), "From Item ID >= I3   To Item ID <= I4");
    EXPECT_EQ(list->Get_Buffer_Item(1), (*chosen)[1]);
}

}  // namespace
}  // namespace qzv
