// Tests of the save and delete cycles of a dictionary-driven form on SQLite and MariaDB: a form
// built in code over a customer table (key, names, date, parameters, an extra table) and a grid
// of its lines. A save inserts the header with its serial and audit columns and the lines and
// logs it; a save of the stored record updates it; a refused or failing save writes nothing and,
// saved again, writes every line; a save or delete started inside a save is refused; an existing
// key, an automatic number and the attempts of a save; a number another cashier stores first
// drawn again; a server gone and a locked database told, and the same save afterwards; a delete
// and a failing delete.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_entries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/picture_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/progress_gauge.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// A key control that hands each number it is given to a rival first: another cashier who saves
// at the same moment and stores the same number before this save writes it.
class Raced_Key : public test::Test_Control {
protected:
    using test::Test_Control::Test_Control;

public:
    void set_AsText(std::string_view text) override {
        test::Test_Control::set_AsText(text);
        if (rival && !text.empty()) rival(std::string(text));
    }
    std::function<void(const std::string& number)> rival;
};

class Form_Save : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        make_module_tables(module_, "FS", {std::begin(tables_), std::end(tables_)});
        if (HasFatalFailure()) return;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter_);
        dict_ = New_Dict("T_CUST");
        dict_->set_Fld_Names_Arab("CUST_ID");
        dict_->set_master_Table_Info_Name("T_CUST_TBL");

        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->Title().Assign("العملاء", "Customers");
        form_->set_Master_Table_Info(Table_Info_By_Name("T_CUST_TBL"));
        form_->set_Default_Events(Logic_True);
        key_ = control<Raced_Key>("CUST_ID", "C1");
        key_->set_Tbl_Key_Order(1);
        names_ = control("ANAME", "");
        names_->set_Single_Value(Logic_False);
        names_->set_Fld_Name_Latin("LNAME");
        names_->set_AText("أحمد");
        names_->set_LText("Ahmed");
        date_ = control("DOC_DATE", "2026-03-01");
        date_->set_Name("DOC_DATE_CTRL");
        for (const char* city : {"Cairo", "Giza"})
            control("CITY", city)->set_Master_FldName("CITY");
        test::Test_Control* note = control("NOTE", "extra");
        note->set_Other_Table(Logic_True);
        note->set_Table_Info(Table_Info_By_Name("T_CUST_EXTRA_TBL"));
        lines_ = new_grid();
        for (auto hook : {&O_Form::before_db_trans, &O_Form::After_Commit, &O_Form::After_Rollback,
                          &O_Form::OnClear})
            form_.get()->*hook = [this, hook](plat::Component*) { hooks_.push_back(hook); };
    }

    void TearDown() override {
        form_.reset();
        dict_.reset();
        Main_Data().DB_On_Progress = Logic_False;
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Set_Session_Error_No(sid_, 0);
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        if (outside_.connected())
            for (const T_System_Table* table : tables_)
                outside_.execute("DROP TABLE IF EXISTS " + phys(table->Name));
        module_.reset();
        Db_Test::TearDown();
    }

    template <class Control = test::Test_Control>
    Control* control(const char* field, const char* text) {
        auto* c = plat::Make<Control>(form_.get());
        c->set_Parent(form_.get());
        c->set_Fld_Name(field);
        c->set_Saved2Disk(true);
        c->set_AsText(text);
        return c;
    }
    // The customer's lines: a counter and an item, keyed by the customer's id.
    O_Grid* new_grid() {
        auto* grid = plat::Make<O_Grid>(form_.get());
        grid->set_Parent(form_.get());
        grid->SetBounds(10, 10, 400, 200);
        for (auto [id, counter] : {std::pair{"LINE_NO", true}, std::pair{"ITEM", false}}) {
            test::Test_Column* col = test::Add_Test_Column(grid, form_.get(), id, IS_TEXT, counter);
            col->set_Saved(true);
            col->set_Fld_Name(id);
        }
        grid->Key_Flds_Event = [this](O_Flds& keys) {
            keys.Add_Text_Fld("CUST_ID", key_->asValue()->AsText());
        };
        grid->set_Table_Info(Table_Info_By_Name("T_CUST_LINES_TBL"));
        grid->Init_Data();
        grid->Set_astext("ITEM", 1, "BOLT");
        grid->Add_Empty_Row();
        grid->Set_astext("ITEM", 2, "NUT");
        return grid;
    }
    // The last line of the grid cannot be written.
    void break_last_line() {
        lines_->Saved_Row_Flds_Event = [this](O_Flds& flds, int row) {
            if (row == lines_->Row_Count()) flds.Add_Text_Fld("NO_SUCH_FIELD", "x");
        };
    }
    // The stored customer opened as the user opens it: the form cleared, the key typed.
    void load_customer() {
        form_->Clear_Form();
        key_->set_AsText("C1");
        ASSERT_EQ(form_->Valid_Id(key_), 0);
        ASSERT_EQ(form_->RecExist(), Logic_True);
        ASSERT_EQ(lines_->Get_astext("ITEM", 2), "NUT");
    }
    // The user's own edits of the shown customer: a name and a stored line.
    void edit_customer(const char* name, const char* item) {
        names_->set_LText(name);
        lines_->Set_astext("ITEM", 1, item);
        lines_->Set_Row_Changed(1, Logic_True);
    }
    // Another user's statement on a table of the fixture (its name replaced by the physical one).
    void change_outside(const std::string& statement, const char* table) {
        std::string sql = statement;
        sql.replace(sql.find(table), std::string(table).size(), phys(table));
        outside_.execute(sql);
    }
    long long shown(int number) const {
        long long times = 0;
        for (const std::string& text : presenter_.shown)
            if (text.find(std::to_string(-number)) != std::string::npos) ++times;
        return times;
    }
    void auto_numbered_key() {
        dict_->set_Auto_Type(atContinous);
        key_->bind(dict_.get());
    }
    // The key numbered from the customers stored: six digits; the key left empty.
    void numbered_from_table() {
        auto_numbered_key();
        dict_->set_Master_Table_Info(Table_Info_By_Name("T_CUST_TBL"));
        dict_->Format().set_Length(6);
        dict_->Format().set_Pad_Zero(Logic_True);
        key_->set_AsText("");
    }
    // A customer another station stores: on the server from a connection of its own, at once;
    // SQLite lets one station write at a time, so there it is stored on the session's own
    // connection, inside the running save, as if committed just before it.
    void store_as_rival(const std::string& number, const std::string& date) {
        if (GetParam() == "mariadb")
            outside_.execute("INSERT INTO " + phys("T_CUST_TBL") +
                                 " (S_SERIAL, CUST_ID, DOC_DATE) VALUES (:S, :C, :D)",
                             {{"S", "RIVAL" + number}, {"C", number}, {"D", date}});
        else
            insert_row("T_CUST_TBL", {{"CUST_ID", number}, {"DOC_DATE", date}});
    }
    // The new record's form state for a further save of the same typed data.
    void as_new_again() {
        form_->set_RecExist(Logic_False);
        form_->set_Record_Key("");
        key_->set_AsText("");
        lines_->Free();
        lines_ = new_grid();
    }

    // The stored rows of the customer and its lines, and the log rows of an operation.
    long long customers() { return count("T_CUST_TBL"); }
    long long lines() { return count("T_CUST_LINES_TBL"); }
    long long logged(const char* op) {
        return count("S_TRANS_LOG_TBL", std::string("OP_TYPE='") + op + "'");
    }
    std::string customer(const char* column) {
        auto r = outside_.open_query("SELECT " + std::string(column) + " AS V FROM " +
                                     phys("T_CUST_TBL") + " WHERE CUST_ID='C1'");
        return r->eof() ? "(none)" : r->value("V").as_text();
    }

    static inline const T_System_Table customers_table{
        "T_CUST_TBL",
        SYS_DB_TYPE,
        "CU",
        {"CUST_ID;C;20", "ANAME;C;50", "LNAME;C;50", "DOC_DATE;C;10", "S_PARAM;M", "IS_TEMPLATE;L",
         "BALANCE;N"},
        {"UNIQUE CUST_ID"}};
    static inline const T_System_Table extra_table{
        "T_CUST_EXTRA_TBL",
        SYS_DB_TYPE,
        "CX",
        {"CUST_ID;C;20", "DOC_DATE;C;10", "NOTE;C;50", "IS_TEMPLATE;L"},
        {"CUST_ID"}};
    static inline const T_System_Table lines_table{"T_CUST_LINES_TBL",
                                                   SYS_DB_TYPE,
                                                   "CL",
                                                   {"CUST_ID;C;20", "LINE_NO;C;4", "ITEM;C;20"},
                                                   {"CUST_ID;LINE_NO"}};
    static inline const T_System_Table* const tables_[] = {&customers_table, &extra_table,
                                                           &lines_table};

    std::unique_ptr<O_Table_Module> module_;
    std::unique_ptr<O_Dict> dict_;
    plat::Owned<O_Form> form_;
    Raced_Key* key_ = nullptr;
    test::Test_Control* names_ = nullptr;
    test::Test_Control* date_ = nullptr;
    O_Grid* lines_ = nullptr;
    test::Recording_Presenter presenter_;
    std::vector<plat::Notify_Event O_Form::*> hooks_;
};

TEST_P(Form_Save, ANewRecordIsInsertedAndLoggedThenUpdated) {
    EXPECT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(customers(), 1);
    EXPECT_EQ(customer("ANAME"), "أحمد");
    EXPECT_EQ(customer("LNAME"), "Ahmed");
    EXPECT_EQ(customer("DOC_DATE"), "2026-03-01");
    // The first control of a parameter wins.
    EXPECT_NE(customer("S_PARAM").find("CITY=Cairo"), std::string::npos);
    EXPECT_EQ(customer("S_PARAM").find("Giza"), std::string::npos);
    EXPECT_EQ(customer("S_SERIAL"), form_->Record_Key());
    EXPECT_FALSE(form_->Record_Key().empty());
    EXPECT_EQ(customer("USER_ID"), "ADMIN");
    EXPECT_FALSE(customer("ADD_DATE").empty());
    EXPECT_EQ(count("T_CUST_EXTRA_TBL", "CUST_ID='C1' AND NOTE='extra'"), 1);
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(count("S_TRANS_LOG_TBL",
                    "OP_TYPE='10' AND OP_CATEGORY='0' AND DICT_VAL='C1' AND "
                    "FORM_LNAME='Customers' AND FORM_ANAME='العملاء'"),
              1);
    EXPECT_EQ(hooks_, (std::vector<plat::Notify_Event O_Form::*>{&O_Form::before_db_trans,
                                                                 &O_Form::After_Commit}));
    EXPECT_EQ(form_->Running_State(foSave), Logic_False);
    EXPECT_EQ(Main_Data().DB_On_Progress, Logic_False);
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);

    // The stored record: updated by its serial, the lines by their keys.
    form_->set_RecExist(Logic_True);
    names_->set_LText("Ahmed Ali");
    lines_->Set_astext("ITEM", 2, "NAIL");
    lines_->Set_Row_Changed(2, Logic_True);
    EXPECT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(customers(), 1);
    EXPECT_EQ(customer("LNAME"), "Ahmed Ali");
    EXPECT_EQ(customer("LAST_USER"), "ADMIN");
    EXPECT_EQ(count("T_CUST_LINES_TBL", "ITEM='NAIL'"), 1);
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(count("T_CUST_EXTRA_TBL", "CUST_ID='C1'"), 1);
    EXPECT_EQ(logged("11"), 1);

    // Updated by its keys when the form says so, whatever its serial.
    form_->set_Update_By_Key(Logic_True);
    form_->set_Record_Key("NO_SUCH_SERIAL");
    names_->set_LText("Ahmed Omar");
    EXPECT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(customer("LNAME"), "Ahmed Omar");
    EXPECT_EQ(logged("11"), 2);
}

// The grids' row captions on the progress panel do not outlast the save, committed or not, and
// the footer no longer says "Saving......." once the save has committed (already when the form's
// after-commit step shows its message).
TEST_P(Form_Save, TheProgressPanelAndTheFooterAreBackWhenTheSaveEnds) {
    O_Gage_Process* gage = Get_Gage_Process();
    ASSERT_NE(gage, nullptr);
    form_->set_footer_panel_label_text("سجل جديد", "New Record");
    std::string footer_at_commit;
    form_->After_Commit = [&](plat::Component*) {
        footer_at_commit = form_->footer_panel_label_ltext();
    };
    EXPECT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(footer_at_commit, "New Record");
    EXPECT_EQ(form_->footer_panel_label_ltext(), "New Record");
    EXPECT_EQ(form_->footer_panel_label_atext(), "سجل جديد");
    EXPECT_EQ(gage->Label1().Caption(), "");
    EXPECT_EQ(gage->Progress_Bar().counter, 0);
    form_->set_RecExist(Logic_True);
    lines_->Set_astext("ITEM", 2, "NAIL");
    lines_->Set_Row_Changed(2, Logic_True);
    break_last_line();
    EXPECT_NE(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(gage->Label1().Caption(), "");
    Free_Gage_Process();
}

// Each refusal or failure writes nothing, gives back what the save gave the grid's rows (so that
// the save of the same data afterwards writes every line once) and the footer its text.
TEST_P(Form_Save, ARefusedOrFailingSaveWritesNothingAndSavesAgain) {
    const struct Case {
        const char* name;
        bool stored;  // the record is saved and edited first
        std::function<void()> fault;
        int error;  // 0: any error
    } cases[] = {
        {"Before_Save refuses", false,
         [this] { form_->Before_Save = [](T_Logic& ok) { ok = Logic_False; }; }, -1054},
        {"After_Save refuses", false,
         [this] { form_->After_Save = [](T_Logic& ok) { ok = Logic_False; }; }, -1054},
        {"a line fails", false, [this] { break_last_line(); }, 0},
        {"an exception", false,
         [this] {
             form_->Before_Save = [](T_Logic&) { throw std::runtime_error("connection lost"); };
         },
         -1057},
        {"a stored record refused before its lines", true,
         [this] { form_->Before_Save = [](T_Logic& ok) { ok = Logic_False; }; }, -1054},
        {"a stored record with a failing line", true, [this] { break_last_line(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const T_System_Table* table : tables_)
            outside_.execute("DELETE FROM " + phys(table->Name));
        outside_.execute("DELETE FROM " + phys("S_TRANS_LOG_TBL"));
        lines_->Free();
        lines_ = new_grid();
        form_->set_RecExist(Logic_False);
        form_->set_Record_Key("");
        if (c.stored) {
            ASSERT_EQ(form_->do_Save_Form_Data(), 0);
            form_->set_RecExist(Logic_True);
            lines_->Set_astext("ITEM", 2, "WASHER");
            lines_->Set_Row_Changed(2, Logic_True);
        }
        const auto rows = [this] {
            return std::vector<long long>{customers(), lines(),
                                          count("T_CUST_LINES_TBL", "ITEM='NUT'"), logged("10"),
                                          logged("11")};
        };
        const std::vector<long long> before = rows();
        hooks_.clear();
        c.fault();
        form_->set_footer_panel_label_text("سجل جديد", "New Record");
        const int error = form_->do_Save_Form_Data();
        // The footer no longer says "Saving......." once the save has failed.
        EXPECT_EQ(form_->footer_panel_label_ltext(), "New Record");
        EXPECT_NE(error, 0);
        if (c.error != 0) {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(hooks_, (std::vector<plat::Notify_Event O_Form::*>{&O_Form::before_db_trans,
                                                                     &O_Form::After_Rollback}));
        EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
        EXPECT_EQ(form_->Running_State(foSave), Logic_False);

        form_->Before_Save = nullptr;
        form_->After_Save = nullptr;
        lines_->Saved_Row_Flds_Event = nullptr;
        ASSERT_EQ(form_->do_Save_Form_Data(), 0);
        EXPECT_EQ(customers(), 1);
        EXPECT_EQ(lines(), 2);
        EXPECT_EQ(count("T_CUST_LINES_TBL", c.stored ? "ITEM='WASHER'" : "ITEM='BOLT'"), 1);
    }
}

// Another user's change saved between the load of a stored customer and its save: a change of a
// column the form writes, of a line, or a deleted record or line refuses the save with -1176,
// shown once; nothing is written and the form keeps what the user typed. A change of the columns
// the system writes itself or of a column the form does not write lets it save.
TEST_P(Form_Save, ARecordChangedByAnotherUserSinceItWasReadIsNotWrittenOver) {
    const struct Case {
        const char* name;
        const char* table;
        const char* change;
        int error;
    } cases[] = {
        {"no change", "", "", 0},
        {"a name", "T_CUST_TBL", "UPDATE T_CUST_TBL SET LNAME = 'Other'", -1176},
        {"a parameter", "T_CUST_TBL", "UPDATE T_CUST_TBL SET S_PARAM = 'CITY=Giza'", -1176},
        {"the record deleted", "T_CUST_TBL", "DELETE FROM T_CUST_TBL", -1176},
        {"a line", "T_CUST_LINES_TBL",
         "UPDATE T_CUST_LINES_TBL SET ITEM = 'SCREW' WHERE LINE_NO = '0002'", -1176},
        {"a line deleted", "T_CUST_LINES_TBL",
         "DELETE FROM T_CUST_LINES_TBL WHERE LINE_NO = '0002'", -1176},
        {"the audit columns", "T_CUST_TBL",
         "UPDATE T_CUST_TBL SET LAST_USER = 'OTHER', USER_ID = 'OTHER', SENT = '1'", 0},
        {"a column the form does not write", "T_CUST_TBL", "UPDATE T_CUST_TBL SET BALANCE = 7", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const T_System_Table* table : tables_)
            outside_.execute("DELETE FROM " + phys(table->Name));
        outside_.execute("DELETE FROM " + phys("S_TRANS_LOG_TBL"));
        lines_->Free();
        lines_ = new_grid();
        form_->set_RecExist(Logic_False);
        form_->set_Record_Key("");
        names_->set_LText("Ahmed");
        ASSERT_EQ(form_->do_Save_Form_Data(), 0);
        load_customer();
        edit_customer("Ahmed Typed", "WASHER");
        if (*c.change != 0) change_outside(c.change, c.table);
        const auto rows = [this] {
            return std::vector<long long>{customers(), lines(), count("T_CUST_LINES_TBL"),
                                          count("T_CUST_TBL", "LNAME = 'Ahmed Typed'"),
                                          count("T_CUST_LINES_TBL", "ITEM = 'WASHER'")};
        };
        const std::vector<long long> before = rows();
        presenter_.shown.clear();
        const int error = form_->do_Save_Form_Data();
        EXPECT_EQ(error, c.error);
        if (c.error != 0) {
            EXPECT_EQ(shown(c.error), 1);
            EXPECT_EQ(presenter_.shown.size(), 1u);
            EXPECT_EQ(rows(), before);
            EXPECT_EQ(logged("11"), 0);
            EXPECT_EQ(form_->RecExist(), Logic_True);
            EXPECT_EQ(names_->LText(), "Ahmed Typed");
            EXPECT_EQ(lines_->Get_astext("ITEM", 1), "WASHER");
        } else {
            EXPECT_EQ(customer("LNAME"), "Ahmed Typed");
            EXPECT_EQ(count("T_CUST_LINES_TBL", "ITEM = 'WASHER'"), 1);
            EXPECT_EQ(logged("11"), 1);
        }
    }
}

// The save command of a record another user changed shows -1176 once and keeps the form as the
// user left it, to be read again.
TEST_P(Form_Save, TheSaveCommandOfAChangedRecordShowsTheChangeOnceAndKeepsTheForm) {
    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    load_customer();
    edit_customer("Ahmed Typed", "WASHER");
    change_outside("UPDATE T_CUST_TBL SET ANAME = 'Other'", "T_CUST_TBL");
    presenter_.shown.clear();
    hooks_.clear();
    form_->Do_Save(nullptr);
    EXPECT_EQ(form_->Op_error(), -1176);
    EXPECT_EQ(presenter_.shown.size(), 1u);
    EXPECT_EQ(shown(-1176), 1);
    EXPECT_EQ(hooks_, (std::vector<plat::Notify_Event O_Form::*>{&O_Form::before_db_trans,
                                                                 &O_Form::After_Rollback}))
        << "not cleared";
    EXPECT_EQ(key_->AsText(), "C1");
    EXPECT_EQ(names_->LText(), "Ahmed Typed");
    EXPECT_EQ(customer("ANAME"), "Other");
    // Read again, the record saves with the other user's change under the user's own.
    load_customer();
    EXPECT_EQ(names_->AText(), "Other");
    edit_customer("Ahmed Again", "WASHER");
    EXPECT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(customer("ANAME"), "Other");
    EXPECT_EQ(customer("LNAME"), "Ahmed Again");
}

// A record the form saved is saved again by it, and so are its lines, old and new, whatever the
// save itself wrote (audit columns, new lines' serials); another user's change after that save
// is still found.
TEST_P(Form_Save, ARecordSavedByTheFormSavesAgainAndStillSeesAnotherUsersChange) {
    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    load_customer();
    edit_customer("First Edit", "WASHER");
    lines_->Add_Empty_Row();
    lines_->Set_astext("ITEM", 3, "SCREW");
    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(lines(), 3);
    edit_customer("Second Edit", "SPRING");
    lines_->Set_astext("ITEM", 3, "RIVET");
    lines_->Set_Row_Changed(3, Logic_True);
    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(customer("LNAME"), "Second Edit");
    EXPECT_EQ(count("T_CUST_LINES_TBL", "ITEM = 'SPRING'"), 1);
    EXPECT_EQ(count("T_CUST_LINES_TBL", "ITEM = 'RIVET'"), 1);
    // The fields read are now those the save wrote.
    EXPECT_EQ(form_->Current_Flds().get_text("LNAME"), "Second Edit");

    // The line added by the first save, changed by another user after the second.
    change_outside("UPDATE T_CUST_LINES_TBL SET ITEM = 'NAIL' WHERE ITEM = 'RIVET'",
                   "T_CUST_LINES_TBL");
    edit_customer("Third Edit", "SPRING");
    EXPECT_EQ(form_->do_Save_Form_Data(), -1176);
    EXPECT_EQ(customer("LNAME"), "Second Edit");
}

// The controls' values as a field list: the first-language value of each control with a field
// name, and the second-language one of a bilingual control under its Latin name.
TEST_P(Form_Save, TheControlsGiveTheirValuesAsFields) {
    const std::unique_ptr<O_Flds> flds = form_->Controls2Flds();
    EXPECT_EQ(flds->get_text("CUST_ID"), "C1");
    EXPECT_EQ(flds->get_text("ANAME"), "أحمد");
    EXPECT_EQ(flds->get_text("LNAME"), "Ahmed");
    EXPECT_EQ(flds->get_text("DOC_DATE"), "2026-03-01");
    EXPECT_EQ(flds->get_text("CITY"), "Cairo") << "the first control of a name";
    EXPECT_EQ(flds->get_text("NOTE"), "extra");
    EXPECT_EQ(flds->Fld_Is_Exist("LINE_NO"), nullptr) << "no grid column";
}

// A save or a delete started from inside a running save (a message processed meanwhile) is
// refused without a message and the form keeps its data; a save while another form's save runs
// shows "Database in progress" once and does not clear the form.
TEST_P(Form_Save, EverySaveCommittedOrNotLeavesADumpWhenAsked) {
    const std::filesystem::path work = test::Fresh_Folder("form_save_dumps");
    const std::string kept_path = Get_Session_Path(sid_);
    Set_Session_Path(sid_, work.string() + "/");
    form_->set_save_astext(Logic_True);
    EXPECT_EQ(form_->do_Save_Form_Data(), 0);
    form_->Before_Save = [](T_Logic& ok) { ok = Logic_False; };
    EXPECT_NE(form_->do_Save_Form_Data(), 0);
    form_->set_save_astext(Logic_False);
    EXPECT_EQ(form_->do_Save_Form_Data(), -1054);
    Set_Session_Path(sid_, kept_path);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work))
        if (entry.is_regular_file()) {
            ++files;
            EXPECT_EQ(entry.path().filename().string().rfind("[C1]-", 0), 0u) << entry.path();
        }
    EXPECT_EQ(files, 2);
    std::filesystem::remove_all(work);
}

TEST_P(Form_Save, ASaveOrDeleteInsideASaveIsRefused) {
    int nested_save = 0;
    T_Logic nested_delete = Logic_True;
    form_->Saved_Flds_Event = [&](O_Form* form, O_Flds&) {
        nested_save = form->do_Save_Form_Data();
        nested_delete = form->Delete_Form_Data();
    };
    EXPECT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(nested_save, -1);
    EXPECT_EQ(nested_delete, Logic_False);
    EXPECT_EQ(presenter_.shown.size(), 1u) << "the save's confirmation alone";
    presenter_.shown.clear();
    EXPECT_EQ(customers(), 1);
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(logged("10"), 1);
    EXPECT_EQ(logged("15"), 0);

    form_->Saved_Flds_Event = nullptr;
    form_->set_RecExist(Logic_True);
    Main_Data().DB_On_Progress = Logic_True;
    hooks_.clear();
    form_->Do_Save(nullptr);
    EXPECT_EQ(presenter_.shown.size(), 1u);
    EXPECT_EQ(form_->Op_error(), -1);
    EXPECT_TRUE(hooks_.empty()) << "neither saved nor cleared";
    EXPECT_EQ(Main_Data().DB_On_Progress, Logic_True) << "the running save's flag is kept";
    EXPECT_EQ(form_->Delete_Form_Data(), Logic_False);
    EXPECT_EQ(customers(), 1);
}

// A new record whose key is stored already: -1117 with the key emptied; a further attempt only
// for an automatically numbered key (which then finds its key empty); the number of a new
// record given back after a rollback, and shown after a commit.
TEST_P(Form_Save, AnExistingKeyAndTheAttemptsOfASave) {
    insert_row("T_CUST_TBL", {{"CUST_ID", "C1"}, {"ANAME", "stored"}});
    const struct Case {
        const char* name;
        bool automatic;
        int tries;
        int error;
    } cases[] = {
        {"typed key", false, 2, -1117},
        {"automatic number, one attempt", true, 1, -1117},
        {"automatic number, two attempts", true, 2, -1118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.automatic) auto_numbered_key();
        form_->set_Save_Try_Times(c.tries);
        key_->set_AsText("C1");
        EXPECT_EQ(form_->do_Save_Form_Data(), c.error);
        EXPECT_EQ(key_->Empty_Data(), Logic_True);
        EXPECT_EQ(customer("ANAME"), "stored");
        EXPECT_EQ(customers(), 1);
        EXPECT_EQ(lines(), 0);
    }

    // A rollback gives the automatic number back; a typed key stays.
    form_->set_Save_Try_Times(1);
    form_->After_Save = [](T_Logic& ok) { ok = Logic_False; };
    for (const bool automatic : {true, false}) {
        key_->bind(automatic ? dict_.get() : nullptr);
        key_->set_AsText("C2");
        EXPECT_EQ(form_->do_Save_Form_Data(), -1054);
        EXPECT_EQ(key_->Empty_Data(), Bool_To_Logic(automatic));
    }
    EXPECT_EQ(customers(), 1);

    // A committed new record with an automatic number shows its key.
    form_->After_Save = nullptr;
    key_->bind(dict_.get());
    key_->set_AsText("C3");
    presenter_.shown.clear();
    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    ASSERT_EQ(presenter_.shown.size(), 1u);
    const std::string& box = presenter_.shown[0];
    EXPECT_TRUE(box == "Saved With No :C3" || box == "تم الحفظ برقم :C3") << box;
}

// Two cashiers save at the same moment and draw the same next number; the other one stores it
// first. Found stored by the save's check, or refused by the table's unique key where that check
// (the number with its date) does not see it, the number is drawn again in the same transaction
// and both are saved under their own numbers. When every number drawn is taken, the save stops
// after its tries with -1117: nothing of it written, the key emptied, the rest as typed.
TEST_P(Form_Save, ANumberAnotherCashierStoresFirstIsDrawnAgain) {
    numbered_from_table();
    date_->set_Tbl_Key_Order(1);
    key_->set_Tbl_Key_Order(2);
    insert_row("T_CUST_TBL", {{"CUST_ID", "000122"}, {"DOC_DATE", "2026-01-01"}});
    const struct Case {
        const char* name;
        const char* rival_date;
        const char* rivals_number;
        const char* saved_as;
    } cases[] = {
        {"found stored", "2026-03-01", "000123", "000124"},
        {"refused by the unique key", "2026-02-01", "000125", "000126"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        as_new_again();
        int draws = 0;
        key_->rival = [&](const std::string& number) {
            if (draws++ == 0) store_as_rival(number, c.rival_date);
        };
        ASSERT_EQ(form_->do_Save_Form_Data(), 0);
        EXPECT_EQ(draws, 2);
        EXPECT_EQ(key_->AsText(), c.saved_as);
        EXPECT_EQ(count("T_CUST_TBL", std::string("CUST_ID='") + c.rivals_number +
                                          "' AND DOC_DATE='" + c.rival_date + "'"),
                  1);
        EXPECT_EQ(
            count("T_CUST_TBL", std::string("CUST_ID='") + c.saved_as + "' AND LNAME='Ahmed'"), 1);
        EXPECT_EQ(count("T_CUST_LINES_TBL", std::string("CUST_ID='") + c.saved_as + "'"), 2);
    }

    as_new_again();
    int draws = 0;
    key_->rival = [&](const std::string& number) {
        ++draws;
        store_as_rival(number, "2026-02-01");
    };
    EXPECT_EQ(form_->do_Save_Form_Data(), -1117);
    key_->rival = nullptr;
    EXPECT_EQ(draws, Number_Draw_Tries);
    EXPECT_EQ(key_->Empty_Data(), Logic_True);
    EXPECT_EQ(names_->LText(), "Ahmed");
    EXPECT_EQ(count("T_CUST_TBL", "LNAME='Ahmed'"), 2);
    EXPECT_EQ(lines(), 4);
}

// The session's connection to the server is lost before a save (killed from another
// connection): the save says that the server can not be reached and names it, writes nothing and
// keeps what was typed; the same save goes through afterwards.
TEST_P(Form_Save, AServerGoneIsToldByNameAndTheSameSaveGoesThroughAfterwards) {
    if (GetParam() != "mariadb") GTEST_SKIP() << "a server's connection";
    numbered_from_table();
    plat::Db_Connection* session = Get_Sys_DB_Info(sid_)->connection();
    ASSERT_NE(session, nullptr);
    const long long id =
        session->open_query("SELECT CONNECTION_ID() AS ID")->value("ID").as_integer();
    outside_.execute("KILL " + std::to_string(id));
    presenter_.shown.clear();
    EXPECT_EQ(form_->do_Save_Form_Data(), -1065);
    ASSERT_EQ(presenter_.shown.size(), 1u);
    const std::string server = connect_.server + ":" + std::to_string(connect_.port);
    EXPECT_NE(presenter_.shown[0].find(server), std::string::npos) << presenter_.shown[0];
    EXPECT_EQ(customers(), 0);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(names_->LText(), "Ahmed");

    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(key_->AsText(), "000001");
    EXPECT_EQ(customers(), 1);
    EXPECT_EQ(lines(), 2);
}

// Another connection holds the SQLite database for writing past the wait: the save says the
// database is locked, writes nothing and keeps the form; once the database is free the same save
// goes through.
TEST_P(Form_Save, ALockedDatabaseIsToldAndTheSaveGoesThroughOnceFree) {
    if (GetParam() != "sqlite") GTEST_SKIP() << "SQLite's lock";
    plat::Db_Connection* session = Get_Sys_DB_Info(sid_)->connection();
    ASSERT_NE(session, nullptr);
    // The session's wait made short (the program's stands at 5 s).
    session->execute("PRAGMA busy_timeout = 100");
    outside_.begin();
    presenter_.shown.clear();
    EXPECT_EQ(form_->do_Save_Form_Data(), -1066);
    outside_.rollback();
    ASSERT_EQ(presenter_.shown.size(), 1u);
    EXPECT_NE(presenter_.shown[0].find("-1066"), std::string::npos) << presenter_.shown[0];
    EXPECT_EQ(customers(), 0);
    EXPECT_EQ(key_->AsText(), "C1");

    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(customers(), 1);
    EXPECT_EQ(lines(), 2);
}

TEST_P(Form_Save, ADeleteRemovesTheRecordAndAFailingOneCommitsNothing) {
    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    form_->set_RecExist(Logic_True);
    // The extra table is gone: its delete fails after the master row's.
    outside_.execute("DROP TABLE " + phys("T_CUST_EXTRA_TBL"));
    hooks_.clear();
    form_->Do_Delete(nullptr);
    EXPECT_EQ(form_->Op_error(), -1054);
    EXPECT_EQ(customers(), 1);
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(logged("15"), 0);
    EXPECT_EQ(hooks_, (std::vector<plat::Notify_Event O_Form::*>{&O_Form::before_db_trans,
                                                                 &O_Form::After_Rollback}));
    EXPECT_EQ(form_->Running_State(foDelete), Logic_False);

    ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_), extra_table), 0);
    hooks_.clear();
    form_->set_Op_error(0);
    EXPECT_EQ(form_->Delete_Form_Data(), Logic_True);
    EXPECT_EQ(customers(), 0);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(count("S_TRANS_LOG_TBL", "OP_TYPE='15' AND DICT_VAL='C1'"), 1);
    EXPECT_EQ(hooks_, (std::vector<plat::Notify_Event O_Form::*>{
                          &O_Form::before_db_trans, &O_Form::OnClear, &O_Form::After_Commit}));
}

// The print command: stopped by its before hook, the form's own print or its layouts, the log
// row unless the form leaves prints out; and the print after adding a record.
TEST_P(Form_Save, APrintRunsItsHooksAndIsLogged) {
    int printed = 0, after = 0;
    T_Logic go_on = Logic_False;
    form_->before_Print_event = [&](T_Logic& ok) { ok = go_on; };
    form_->OnPrint = [&](plat::Component*) { ++printed; };
    form_->after_Print_event = [&](plat::Component*) { ++after; };
    form_->Do_Print_Form(nullptr);
    EXPECT_EQ(printed + after, 0);
    EXPECT_EQ(logged("18"), 0);

    go_on = Logic_True;
    form_->Do_Print_Form(nullptr);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(count("S_TRANS_LOG_TBL", "OP_TYPE='18' AND DICT_VAL='C1'"), 1);

    // The form's layouts print it as laid out; without a printer (the test machine has only the
    // PDF file printer, with no file) nothing prints: the operator is told, nothing is logged.
    form_->OnPrint = nullptr;
    form_->Prn_Add = Logic_True;
    presenter_.shown.clear();
    ASSERT_EQ(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(logged("18"), 1);
    ASSERT_FALSE(presenter_.shown.empty());
    EXPECT_EQ(presenter_.shown.front(), "No Installed Printers");

    form_->OnPrint = [&](plat::Component*) { ++printed; };
    form_->prevent_trans_log_state({foPrint});
    form_->Do_Print_Form(nullptr);
    EXPECT_EQ(after, 3);
    EXPECT_EQ(logged("18"), 1);
}

// A stored document numbered by year whose date moves to another year is refused before its
// transaction; a date moved within the year, or a new document, passes.
TEST_P(Form_Save, ADateMovedOutOfItsSerialsYearIsRefused) {
    dict_->set_Auto_Type(atYearly);
    dict_->Format().set_Prefix("INV");
    key_->bind(dict_.get());
    form_->set_Date_Ctrl_Id("DOC_DATE_CTRL");
    std::string prefix;
    Auto_Number_Prefix(sid_, form_->Owner_Module_Id(), *dict_, prefix, "", "2026-03-01");
    key_->set_AsText(prefix + "0001");
    date_->Init_Swap_Value();
    form_->set_RecExist(Logic_True);
    EXPECT_EQ(form_->Check_Date_Serial(), 0) << "the date as loaded";
    date_->set_AsText("2026-11-30");
    EXPECT_EQ(form_->Check_Date_Serial(), 0);
    date_->set_AsText("2027-01-02");
    EXPECT_EQ(form_->Check_Date_Serial(), -1153);
    EXPECT_EQ(form_->do_Save_Form_Data(), -1153);
    form_->set_RecExist(Logic_False);
    EXPECT_EQ(form_->Check_Date_Serial(), 0);
}

// A document dated on or before its company's close date is refused before any transaction,
// and so is its delete; a close date of zeros closes nothing.
TEST_P(Form_Save, ADocumentOfAClosedDateIsNeitherSavedNorDeleted) {
    form_->set_Date_Ctrl_Id("DOC_DATE_CTRL");
    O_Company* company = Get_Company(sid_, form_->Owner_Module_Id(), form_->Comp_Id());
    ASSERT_NE(company, nullptr);
    company->set_Close_date("2026-03-01");
    EXPECT_EQ(form_->do_Save_Form_Data(), -1185);
    form_->set_RecExist(Logic_True);
    EXPECT_EQ(form_->Delete_Form_Data(), Logic_False);
    EXPECT_TRUE(hooks_.empty()) << "no transaction began";
    date_->set_AsText("2026-03-02");
    EXPECT_EQ(form_->Check_Module_Close_Date(), 0);
    company->set_Close_date("0000-00-00");
    date_->set_AsText("");
    EXPECT_EQ(form_->Check_Module_Close_Date(), 0);
    company->set_Close_date("");
}

// The save command shows the error of a refused save once: a refusal of the before-save hook, a
// closed date.
TEST_P(Form_Save, TheSaveCommandShowsItsErrorOnce) {
    const struct Case {
        const char* name;
        std::function<void()> fault;
        int error;
    } cases[] = {
        {"Before_Save refuses",
         [this] { form_->Before_Save = [](T_Logic& ok) { ok = Logic_False; }; }, -1054},
        {"the date is closed",
         [this] {
             form_->set_Date_Ctrl_Id("DOC_DATE_CTRL");
             Get_Company(sid_, form_->Owner_Module_Id(), form_->Comp_Id())
                 ->set_Close_date("2026-03-01");
         },
         -1185},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fault();
        presenter_.shown.clear();
        form_->Do_Save(nullptr);
        EXPECT_EQ(form_->Op_error(), c.error);
        ASSERT_EQ(presenter_.shown.size(), 1u);
        EXPECT_NE(presenter_.shown[0].find(std::to_string(-c.error)), std::string::npos)
            << presenter_.shown[0];
        EXPECT_EQ(customers(), 0);
        form_->Before_Save = nullptr;
        form_->set_Date_Ctrl_Id("");
        Get_Company(sid_, form_->Owner_Module_Id(), form_->Comp_Id())->set_Close_date("");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Save, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
