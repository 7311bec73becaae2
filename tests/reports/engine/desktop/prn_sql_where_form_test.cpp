// The print list's selection dialog over an object form: only printable, shown controls are
// offered; a number range typed by keyboard becomes a condition with bound values, the same
// range again is refused, and accepting hands the conditions, their SQL and the list box texts
// back.
#include "reports/engine/desktop/prn_sql_where_form.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/keys.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// Plays a user in the print list's selection dialog, over a form whose controls are made by hand
// and without a database. Get_Prn_SQL_Where runs the dialog modally, so each test first makes a
// Modal_Watch whose callback types the ranges and ends the dialog. The result comes back in three
// places that have to agree: the returned SQL lines, the conditions and the list box. The session,
// the presenter, the beep handler and the dictionaries are global, so TearDown resets them for the
// next test.
struct Prn_SQL_Where_Form : test::Control_Fixture<O_Form> {
    void SetUp() override {
        Default_Session_Id() = "PW";
        Open_Basic_Session("PW")->Comp_Id = "01";
        Set_Message_Presenter(&presenter);
        Set_Beep_Handler([] {});
        form->set_session_id("PW");
        form->set_Language(LATIN);
        printed("QTY", "A", "الكمية", "Qty", 2);
        printed("NOTE", "A", "ملاحظة", "Note", 0);  // not printed
        // Its order of 3 would have it offered, so only the hidden mode keeps it out.
        printed("SECRET", "A", "سر", "Secret", 3)->Put_Mode(CONTROL_IS_HIDDEN);
        list = add<O_ListBox>();
        list->set_session_id_external("PW");
        list->set_Language(LATIN);
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        // Closes until the call stops giving 0, so that no opening of "PW" is left over for the
        // next test.
        while (Close_Basic_Session("PW") == 0) {
        }
        Default_Session_Id().clear();
    }
    // The field name serves as the id too. The control is returned so that a caller can change it
    // further, as is done to hide SECRET.
    O_Num_EDIT* printed(const char* fld, const char* letter, const char* a_caption,
                        const char* l_caption, int order) {
        auto* control = add<O_Num_EDIT>();
        control->set_ID(fld);
        control->set_Fld_Name(fld);
        control->set_Table_Letter(letter);
        control->Caption().Assign(a_caption, l_caption);
        control->set_Prn_Order(order);
        return control;
    }

    test::Recording_Presenter presenter;
    O_ListBox* list = nullptr;
};

TEST_F(Prn_SQL_Where_Form, KeyboardRangeRefusedRepeatAndAcceptedConditions) {
    O_Selection_Conditions conditions;
    test::Modal_Watch<TPrn_SQLWhere_Form> watch([](TPrn_SQLWhere_Form& dialog) {
        ASSERT_EQ(dialog.Selections().count(), 1);
        // The name for the query is the table letter and the field name joined by a dot.
        EXPECT_EQ(dialog.Selections().Get_Item(0)->Query_Fld_Name, "A.QTY");
        EXPECT_TRUE(dialog.From_Num()->Visible());
        EXPECT_FALSE(dialog.From_Id()->Visible());
        // Enters the same range twice: the first round makes the condition, and the second has to
        // be refused with the one message checked below. Alt+A adds the range, so the whole entry
        // is done without a mouse.
        for (int round = 0; round < 2; ++round) {
            dialog.From_Num()->SetFocus();
            plat::Type_Text("5");
            plat::Send_Key(plat::vk::tab);
            plat::Type_Text("10");
            plat::Send_Key('A', plat::shift::alt);
        }
        dialog.O_PFrmProp1DoIt(&dialog);
    });
    std::unique_ptr<Text_Lines> sql = Get_Prn_SQL_Where(*form, list, conditions);
    ASSERT_TRUE(watch.Seen());
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0], "Condition is already exist");
    ASSERT_NE(sql, nullptr);
    // The text holds only placeholders, numbered by condition from 1; the typed 5 and 10 are
    // carried in the conditions.
    EXPECT_EQ(sql->text(), "(A.QTY >= :SEL_COND_1_FROM ) AND (A.QTY <= :SEL_COND_1_TO)\r\n");
    ASSERT_EQ(conditions.Count(), 1);
    EXPECT_EQ(conditions.Get(0).From_Value, "5");
    EXPECT_EQ(conditions.Get(0).To_Value, "10");
    ASSERT_EQ(list->Items_Latin().count(), 1);
    EXPECT_EQ(list->Get_LItem(0), "From Qty >= 5   To Qty <= 10");

    // Reopened and cancelled: the earlier condition is shown, and nothing changes.
    test::Modal_Watch<TPrn_SQLWhere_Form> cancel([](TPrn_SQLWhere_Form& dialog) {
        EXPECT_EQ(dialog.Condition_List()->Items_Latin().count(), 1);
        dialog.set_ModalResult(plat::modal::cancel);
    });
    // A null result tells a cancelled dialog from an accepted one. The conditions are those of the
    // first run, and their count must still be 1.
    EXPECT_EQ(Get_Prn_SQL_Where(*form, list, conditions), nullptr);
    ASSERT_TRUE(cancel.Seen());
    EXPECT_EQ(conditions.Count(), 1);
}

// A coded field chosen first binds the range edits to its dictionary; a plain text field chosen
// next takes them back to none, so its range is not checked as codes.
TEST_F(Prn_SQL_Where_Form, PlainFieldAfterACodedFieldTakesNoDictionary) {
    // The dictionary has to be in the list before the edits are made, because BANK_ID loads it by
    // its id in the loop.
    Get_Module_Dict_List().Add(New_Dict("T_PW_BANKS").release());
    for (const char* fld : {"BANK_ID", "PHONE"}) {
        auto* edit = add<O_EDIT>();
        edit->set_ID(fld);
        edit->set_Fld_Name(fld);
        edit->Caption().Assign(fld, fld);
        // Both fields have order 5 and come after QTY with its 2, so the dialog offers QTY at 0,
        // BANK_ID at 1 and PHONE at 2.
        edit->set_Prn_Order(5);
        if (std::string_view(fld) == "BANK_ID") {
            edit->set_Dict_ID("T_PW_BANKS");
            edit->force_Load_From_Dict();
            ASSERT_NE(edit->Dictionary(), nullptr);
        }
    }
    O_Selection_Conditions conditions;
    test::Modal_Watch<TPrn_SQLWhere_Form> watch([](TPrn_SQLWhere_Form& dialog) {
        ASSERT_EQ(dialog.Selections().count(), 3);
        dialog.Condition_Compo()->set_Selected_Item(1);
        dialog.Set_Controls(nullptr);
        // Shows that the dictionary really was bound; without this, the null checks after the next
        // choice would prove nothing.
        EXPECT_NE(dialog.From_Id()->Dictionary(), nullptr);
        dialog.Condition_Compo()->set_Selected_Item(2);
        dialog.Set_Controls(nullptr);
        EXPECT_EQ(dialog.From_Id()->Dictionary(), nullptr);
        EXPECT_EQ(dialog.To_Id()->Dictionary(), nullptr);
        dialog.From_Id()->SetFocus();
        // The test puts no codes 111 or 222 in the dictionary. Edits still bound to it would check
        // them as codes, whereas here they must pass without a message.
        plat::Type_Text("111");
        plat::Send_Key(plat::vk::tab);
        plat::Type_Text("222");
        plat::Send_Key('A', plat::shift::alt);
        dialog.O_PFrmProp1DoIt(&dialog);
    });
    std::unique_ptr<Text_Lines> sql = Get_Prn_SQL_Where(*form, list, conditions);
    ASSERT_TRUE(watch.Seen());
    EXPECT_TRUE(presenter.shown.empty());
    ASSERT_NE(sql, nullptr);
    ASSERT_EQ(conditions.Count(), 1);
    EXPECT_EQ(conditions.Get(0).From_Value, "111");
    EXPECT_EQ(conditions.Get(0).To_Value, "222");
}

}  // namespace
}  // namespace qzv
