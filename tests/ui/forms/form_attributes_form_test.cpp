// Tests of the form-attributes form on every backend: the printer list, the rows of a user, of
// all users ("NO") and of the workstation written and read back by the related form's start, the
// settings of the key shown when a user is chosen, and a form that is not a data-entry form
// offered the printer only with its S_PARAM left alone.
#include "ui/forms/form_attributes_form.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/basic_sessions.h"
#include "core/os_helpers.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "db/new_database.h"
#include "dictionary/form_registries.h"
#include "platform/gui/printer.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/forms/med_form_support.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/form_popup.h"

namespace qzv {
namespace {

// The item form whose form type the test sets.
class Typed_Item_Form : public test::Item_Form {
protected:
    using Item_Form::Item_Form;

public:
    using Item_Form::set_Form_Type;
};

class Form_Attributes_Form : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Clear_Form_Registries();
        Set_Message_Presenter(&presenter);
        related.emplace(plat::Make<Typed_Item_Form>(nullptr));
        (*related)->Assign_Session_Id(sid_);
        (*related)->set_Form_Type(ftDE_Form);
    }
    void TearDown() override {
        related.reset();
        Clear_Form_Registries();
        Set_Message_Presenter(nullptr);
        Db_Test::TearDown();
    }
    plat::Owned<TForm_Attrubutes> open_form() {
        plat::Owned<TForm_Attrubutes> form{plat::Make<TForm_Attrubutes>(nullptr, related->get())};
        form->set_session_id(sid_);
        form->set_Frm_Name((*related)->Name());
        form->Start_Form(form.get());
        return form;
    }
    // The settings as the administrator enters them, then the process button.
    void save(TForm_Attrubutes& form, const char* user, const char* printer, T_Logic on,
              bool by_machine = false) {
        if (by_machine) {
            form.Ctrl("BY_MACHINE_NAME")->set_AsLogic(Logic_True);
            form.By_Machine_NameChangeValue(nullptr);
        } else {
            form.Ctrl("USER_ID")->set_AsText(user);
        }
        form.Ctrl("DEFAULT_PRINTER")->set_AsText(printer);
        for (const char* id : {"PRN_ADD", "PRN_MOD", "CONFIRM_PRINT", "S_SAVE_TRANS_LOG"})
            form.Ctrl(id)->set_AsLogic(on);
        form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    }
    // What the related form reads at its start for the user.
    std::string printer_read(const char* user) {
        Set_Session_User_Id(sid_, user);
        Typed_Item_Form& f = **related;
        f.Default_Printer = "?";
        f.Prn_Add = f.Prn_Mod = f.Prn_Confirm = Logic_False;
        f.set_Save_changes(ctNone);
        f.Load_Form_Attributes();
        return f.Default_Printer;
    }

    test::Recording_Presenter presenter;
    std::optional<plat::Owned<Typed_Item_Form>> related;
};

TEST_P(Form_Attributes_Form, TheDesignAndThePrinterList) {
    auto form = open_form();
    EXPECT_EQ(form->System_Form(), Logic_True);
    EXPECT_EQ(form->Frm_Name(), "ITEM_FORM");
    EXPECT_EQ(form->PForm_ToolBar()->Button("SYS_BTN_PROCESS")->Hint().LText(),
              "Save Data  and Exit");
    auto* printers = dynamic_cast<O_ComboBox*>(form->Ctrl("DEFAULT_PRINTER"));
    ASSERT_NE(printers, nullptr);
    const std::vector<std::string> installed = plat::Printer::Printers();
    ASSERT_EQ(printers->Items_Count(), 2 + static_cast<int>(installed.size()));
    EXPECT_EQ(printers->get_buffer_atext(0), "");
    EXPECT_EQ(printers->get_buffer_atext(1), "NO");
    for (std::size_t i = 0; i < installed.size(); ++i)
        EXPECT_EQ(printers->get_buffer_ltext(static_cast<int>(i) + 2), installed[i]);
    // USER_ID is closed while the machine's row is chosen.
    T_Logic ok = Logic_True;
    form->USER_IDPreValidate(form->Ctrl("USER_ID"), ok);
    EXPECT_EQ(ok, Logic_True);
    form->Ctrl("BY_MACHINE_NAME")->set_AsLogic(Logic_True);
    form->By_Machine_NameChangeValue(nullptr);
    EXPECT_EQ(form->Ctrl("USER_ID")->AsText(), Get_Computer_Name());
    form->USER_IDPreValidate(form->Ctrl("USER_ID"), ok);
    EXPECT_EQ(ok, Logic_False);
    form->Ctrl("BY_MACHINE_NAME")->set_AsLogic(Logic_False);
    form->By_Machine_NameChangeValue(nullptr);
    EXPECT_EQ(form->Ctrl("USER_ID")->AsText(), "");
}

TEST_P(Form_Attributes_Form, ThePropertyEntryOpensItForTheForm) {
    Install_Form_Attributes_Form();
    O_Form* form_seen = nullptr;
    std::string name;
    {
        test::Modal_Watch<TForm_Attrubutes> watch([&](TForm_Attrubutes& form) {
            form_seen = form.related_form();
            name = form.Frm_Name();
            form.Close();
        });
        (*related)->Open_Form_Attributes_Form(nullptr);
        EXPECT_TRUE(watch.Seen());
    }
    Form_Admin_Forms() = {};
    EXPECT_EQ(form_seen, related->get());
    EXPECT_EQ(name, "ITEM_FORM");
}

TEST_P(Form_Attributes_Form, RowsOfAUserAllUsersAndTheMachineAreReadByTheForm) {
    {
        auto form = open_form();
        save(*form, "", "NO", Logic_True);
        save(*form, "A1", "", Logic_False);
    }
    EXPECT_EQ(presenter.shown.size(), 2U) << "each save confirmed, nothing else";
    EXPECT_EQ(Form_Has_Form_Attr("ITEM_FORM"), Logic_True);
    EXPECT_EQ(count("S_FORM_ATTR_TBL"), 2);
    // "A2" has no row: the row of all users holds. (The reader lets the row of all users follow
    // the rows of users whose ids sort before "NO".)
    EXPECT_EQ(printer_read("A2"), "NO");
    EXPECT_EQ((*related)->Prn_Add, Logic_True);
    EXPECT_EQ((*related)->Save_changes(), ctAll);
    EXPECT_EQ(printer_read("A1"), "");
    EXPECT_EQ((*related)->Prn_Confirm, Logic_False);
    EXPECT_EQ(count("S_FORM_ATTR_TBL", "USER_ID='A1' AND S_PARAM LIKE 'S_SAVE_TRANS_LOG=0%'"), 1);

    // Choosing a user shows that user's row; a user without a row clears the page.
    {
        auto form = open_form();
        EXPECT_EQ(form->Ctrl("DEFAULT_PRINTER")->AsText(), "NO");  // the row of all users
        EXPECT_EQ(form->Ctrl("S_SAVE_TRANS_LOG")->AsLogic(), Logic_True);
        form->Ctrl("USER_ID")->set_AsText("A1");
        form->Load_Attributes();
        EXPECT_EQ(form->Ctrl("DEFAULT_PRINTER")->AsText(), "");
        EXPECT_EQ(form->Ctrl("S_SAVE_TRANS_LOG")->AsLogic(), Logic_False);
        // Saving replaces the row of the key; the machine's row is a third one.
        save(*form, "A1", "NO", Logic_True);
        save(*form, "", plat::Printer::pdf_printer, Logic_False, true);
    }
    EXPECT_EQ(count("S_FORM_ATTR_TBL"), 3);
    O_Flds keys, row;
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(sid_));
    keys.Add_Text_Fld("FORM_NAME", "ITEM_FORM");
    keys.Add_Text_Fld("USER_ID", Get_Computer_Name());
    ASSERT_EQ(Get_Rec(sid_, "S_FORM_ATTR_TBL", &keys, "", "", row), 0);
    EXPECT_EQ(row.AsText("REC_OWNER"), "1");
    EXPECT_EQ(row.get_text_param("S_PARAM", "S_SAVE_TRANS_LOG"), "0");
    // The machine's row is read last: it decides for every user on this workstation.
    EXPECT_EQ(printer_read("A1"), plat::Printer::pdf_printer);
    EXPECT_EQ((*related)->Prn_Add, Logic_False);
}

TEST_P(Form_Attributes_Form, AFormThatIsNotDataEntryGetsThePrinterOnly) {
    insert_row("S_FORM_ATTR_TBL", {{"COMP_ID", Get_Session_Comp_Id(sid_)},
                                   {"FORM_NAME", "ITEM_FORM"},
                                   {"USER_ID", "NO"},
                                   {"S_PARAM", "S_SAVE_TRANS_LOG=1"}});
    (*related)->set_Form_Type(ftP_Form);
    {
        auto form = open_form();
        for (const char* id : {"PRN_ADD", "PRN_MOD", "CONFIRM_PRINT", "S_SAVE_TRANS_LOG"})
            EXPECT_FALSE(form->Ctrl(id)->Visible()) << id;
        EXPECT_TRUE(form->Ctrl("DEFAULT_PRINTER")->Visible());
        form->Ctrl("S_SAVE_TRANS_LOG")->set_AsLogic(Logic_False);
        form->Ctrl("DEFAULT_PRINTER")->set_AsText("NO");
        form->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    }
    EXPECT_EQ(count("S_FORM_ATTR_TBL"), 1);
    EXPECT_EQ(printer_read("A1"), "NO");
    EXPECT_EQ((*related)->Save_changes(), ctAll);  // S_PARAM as it was
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Attributes_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
