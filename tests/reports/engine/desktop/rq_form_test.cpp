// The report query form over a database: its tool bar, the report form bound through the form
// registry, display reaching the report's table query with the criteria bound as parameters,
// the veto of a before-fire handler, extra_where_off, a report form id of another kind of form,
// printing into a PDF file and exporting a workbook read back, page setup, customisation and the
// configuration saved and loaded, the filter dictionaries of each activation, an empty
// extra-data filter, a named report form printed twice in a row and the query form of a menu
// entry.
#include "reports/engine/desktop/rq_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/query.h"
#include "platform/gui/application.h"
#include "platform/gui/buttons.h"
#include "platform/gui/class_registry.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/lists.h"
#include "platform/gui/printer.h"
#include "platform/office/xlsx_reader.h"
#include "reports/engine/desktop/abort_printing.h"
#include "reports/engine/desktop/customize_form.h"
#include "reports/engine/desktop/page_setup_form.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/rep_column_layouts.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "shell/desktop/active_menu_items.h"
#include "shell/desktop/popup_menus.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "tests/temp_folders.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/extra_query_data.h"
#include "ui/forms/extra_query_form.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

std::string rq_session;

// A report form holding one table of the codes of the group the criterion names.
class Test_RQ_Report_Form : public O_ROForm {
protected:
    using O_ROForm::O_ROForm;

public:
    void Design() override {
        report = plat::Make<O_Report>(this);
        report->set_ReportWidth(600);
        report->set_ReportHeight(400);
        report->set_Language(LATIN);
        report->set_Create_Language(LATIN);
        // The table's rows only: no page-top lines.
        report->Page_No_Position = pnpNone;
        report->Print_System = Logic_False;
        query.set_db_info(Get_Sys_DB_Info(rq_session));
        query.set_SQL(Text_Lines({"SELECT X.KEY_VAL AS CODE", "FROM &S_FORM_VALUES_TBL X",
                                  "WHERE X.FORM_NAME = :FROM_GRP", "ORDER BY X.KEY_VAL"}));
        table = plat::Make<o_rep_table>(report);
        table->Query = &query;
        table->set_Row_Height(20);
        auto* code = plat::Make<O_Rep_ID_Column>(table);
        code->set_Name("CODE");
        code->set_Id("CODE");
        code->set_Fld_Name("CODE");
        code->set_Width(80);
        table->Add_Column(code);
    }
    // The codes laid out to be seen, in order.
    std::vector<std::string> codes() const {
        std::vector<std::string> seen;
        for (const test::Recorded_Element& e : test::Recorded(*report))
            if (!e.is_line && e.kind == epColumnData && e.element->Is_Visible() == Logic_True)
                seen.push_back(e.latin);
        return seen;
    }

    O_Report* report = nullptr;
    o_rep_table* table = nullptr;
    O_Query query;
};

// The report form as the program registers its forms: named after its form id, so that an open
// one is found by the id.
class Named_RQ_Report_Form : public Test_RQ_Report_Form {
protected:
    using Test_RQ_Report_Form::Test_RQ_Report_Form;

public:
    void Create() override {
        Test_RQ_Report_Form::Create();
        set_Name("R_TEST_NAMED");
    }
};

// A query form with its properties component and the one criterion FROM_GRP.
class Test_RQ_Query_Form : public O_RQForm {
protected:
    using O_RQForm::O_RQForm;

public:
    void Design() override {
        SetBounds(0, 0, 400, 200);
        auto* prop = plat::Make<O_RQFrmProp>(this);
        prop->set_Parent(this);
        prop->set_Id("Q_TEST_RQ");
        prop->set_ROForm_Id(report_form_id);
        prop->Before_Fire = [this](plat::Component*) {
            ++before;
            if (veto) Dont_Fire = Logic_True;
        };
        prop->after_Fire = [this](plat::Component*) {
            ++after;
            if (on_after) on_after();
        };
        from_grp = plat::Make<O_Text_EDIT>(this);
        from_grp->set_Parent(this);
        from_grp->set_Name("FROM_GRP");
        from_grp->set_Language(LATIN);
    }

    // Registers the filter dictionaries, as a concrete query form does.
    void Add_Filter_Dicts() override {
        ++filter_registrations;
        Add_Filter_Dict_Id("ST_ITEM", "ST_ITEM.", "ST_ITEM_Tbl");
        Add_Filter_Dict_Id("AR_ACC", "INV.", "AR_INV_TBL");
    }

    static inline std::string report_form_id = "R_TEST_RQ";
    int filter_registrations = 0;
    O_Text_EDIT* from_grp = nullptr;
    bool veto = false;
    std::function<void()> on_after;
    int before = 0;
    int after = 0;
};

// The query form of a menu entry, named after its form id as the program's query forms are.
class Menu_RQ_Query_Form : public Test_RQ_Query_Form {
protected:
    using Test_RQ_Query_Form::Test_RQ_Query_Form;

public:
    void Create() override {
        Test_RQ_Query_Form::Create();
        set_Name("Q_TEST_RQ");
    }
};

struct Counting_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

class RQ_Form_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        // Three codes over two groups.
        for (const auto& [group, code] :
             {std::pair{"A1", "C1"}, std::pair{"A2", "C2"}, std::pair{"A2", "C3"}})
            insert_row("S_FORM_VALUES_TBL",
                       {{"COMP_NO", "001"}, {"FORM_NAME", group}, {"KEY_VAL", code}});
        if (HasFatalFailure()) return;
        rq_session = sid_;
        previous_ = Set_Message_Presenter(&shown_);
        plat::Class_Registry::Global().Register<Test_RQ_Report_Form>("TR_TEST_RQ");
        plat::Class_Registry::Global().Register<O_Form>("TR_TEST_PLAIN");
        query_form_ = plat::Owned<Test_RQ_Query_Form>(plat::Make<Test_RQ_Query_Form>(nullptr));
        query_form_->set_session_id(sid_);
    }
    void TearDown() override {
        plat::Set_Dialog_Hook(nullptr);
        for (const std::string& file : files_) std::remove(file.c_str());
        if (query_form_) {
            if (O_ROForm* form = query_form_->ROForm()) form->Free();
            query_form_.reset();
        }
        // A report form closed by a command frees itself once the pending messages run.
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        plat::Class_Registry::Global().Unregister("TR_TEST_RQ");
        plat::Class_Registry::Global().Unregister("TR_TEST_PLAIN");
        Test_RQ_Query_Form::report_form_id = "R_TEST_RQ";
        Set_Message_Presenter(previous_);
        Db_Test::TearDown();
    }
    Test_RQ_Report_Form* report_form() const {
        return dynamic_cast<Test_RQ_Report_Form*>(query_form_->ROForm());
    }
    void display() { query_form_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY"); }
    // A file of the test, removed at the end.
    std::string test_file(const std::string& name) {
        files_.push_back(
            (test::temp_folder() / ("rq_" + std::string(GetParam()) + "_" + name)).string());
        std::remove(files_.back().c_str());
        return files_.back();
    }
    // The print dialog answered with the PDF file printer and the save dialogs with the file.
    void answer_dialogs(const std::string& file) {
        plat::Set_Dialog_Hook([file](plat::Common_Dialog& dialog, plat::Dialog_Step) {
            if (auto* printer = dynamic_cast<plat::Printer_Dialog*>(&dialog))
                printer->PrinterName = plat::Printer::pdf_printer;
            else if (auto* save = dynamic_cast<plat::Save_Dialog*>(&dialog))
                save->FileName = file;
            return true;
        });
    }
    // The workbook's first column, blank cells left out.
    static std::vector<std::string> sheet_texts(const std::string& file) {
        plat::Xlsx_Sheet_Reader sheet;
        EXPECT_TRUE(sheet.open(file)) << sheet.error();
        std::vector<std::string> texts;
        for (int row = 1; row <= sheet.row_count(); ++row)
            if (!sheet.cell(row, 1).text.empty()) texts.push_back(sheet.cell(row, 1).text);
        return texts;
    }
    static std::string file_head(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::string head(4, '\0');
        in.read(head.data(), 4);
        return in ? head : std::string();
    }

    plat::Owned<Test_RQ_Query_Form> query_form_;
    std::vector<std::string> files_;
    Counting_Presenter shown_;
    Message_Presenter* previous_ = nullptr;
};

TEST_P(RQ_Form_Db, DisplayBindsTheReportFormAndBindsTheCriteriaIntoItsTableQuery) {
    Test_RQ_Query_Form& form = *query_form_;
    EXPECT_EQ(form.Form_Type(), ftRQ_Form);
    EXPECT_EQ(form.Access_Type(), REPORT_ACCESS);
    EXPECT_EQ(form.ROForm_Id(), "R_TEST_RQ");
    ASSERT_NE(form.Get_Control("FROM_GRP"), nullptr);

    form.set_Extra_Where(Text_Lines({"X.KEY_VAL <> 'C3'"}));
    form.from_grp->set_AsText("A2");
    display();
    Test_RQ_Report_Form* report = report_form();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->RQForm, &form);
    EXPECT_EQ(report->Form_Type(), ftRO_Form);
    EXPECT_EQ(report->codes(), (std::vector<std::string>{"C2"}));
    EXPECT_EQ(form.before, 1);
    EXPECT_EQ(form.after, 1);

    // The same form again, the criterion changed and the extra WHERE switched off; a quote in
    // the criterion stays a value.
    form.extra_where_off = Logic_True;
    form.from_grp->set_AsText("A2");
    display();
    EXPECT_EQ(report_form(), report);
    EXPECT_TRUE(report->Extra_Where().empty());
    EXPECT_EQ(report->codes(), (std::vector<std::string>{"C2", "C3"}));
    form.from_grp->set_AsText("A1' OR '1'='1");
    display();
    EXPECT_TRUE(report->codes().empty());

    // A veto stops the display before the report form is laid out again.
    form.from_grp->set_AsText("A1");
    form.veto = true;
    display();
    EXPECT_EQ(form.before, 4);
    EXPECT_EQ(form.after, 3);
    EXPECT_TRUE(report->codes().empty());
    EXPECT_TRUE(shown_.texts.empty());

    // The report form freed forgets its query form's link.
    report->Free();
    EXPECT_EQ(form.ROForm(), nullptr);
}

TEST_P(RQ_Form_Db, AReportFormIdOfAnotherKindOrOfNoFormFiresNothingSilently) {
    for (const char* id : {"R_TEST_PLAIN", "R_NO_SUCH_FORM"}) {
        Test_RQ_Query_Form::report_form_id = id;
        plat::Owned<Test_RQ_Query_Form> form(plat::Make<Test_RQ_Query_Form>(nullptr));
        form->set_session_id(sid_);
        form->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        form->RQForm_ToolBar()->click_btn("SYS_BTN_PRINT");
        form->RQForm_ToolBar()->click_btn("SYS_BTN_EXPORT");
        EXPECT_EQ(form->ROForm(), nullptr) << id;
        EXPECT_EQ(form->before, 0) << id;
        EXPECT_EQ(Find_Open_PreForm(id), nullptr) << id;
    }
    EXPECT_TRUE(shown_.texts.empty());
}

// A table query that cannot be opened is told once per run, never passed off as an empty
// report: a mark refused (the criterion is a value, no SQL text), a table the database lacks.
TEST_P(RQ_Form_Db, AQueryThatCannotBeOpenedIsToldInsteadOfAnEmptyReport) {
    // Error boxes show on the desktop only.
    const t_env_type env = Main_Data().env_type;
    Main_Data().env_type = etdesktop;
    query_form_->from_grp->set_AsText("A2");
    display();
    Test_RQ_Report_Form* report = report_form();
    ASSERT_NE(report, nullptr);
    const Text_Lines good = report->query.SQL();
    const struct {
        Text_Lines sql;
        const char* message;
    } cases[] = {
        {{"SELECT X.KEY_VAL AS CODE FROM &S_FORM_VALUES_TBL X", "WHERE (~FROM_GRP)"},
         "Database Error"},
        {{"SELECT X.KEY_VAL AS CODE FROM NO_SUCH_TABLE X"}, "CAN NOT OPEN TABLE"},
    };
    for (const auto& c : cases) {
        shown_.texts.clear();
        report->query.set_SQL(c.sql);
        display();
        EXPECT_TRUE(report->codes().empty());
        EXPECT_EQ(shown_.texts.size(), 1U) << c.sql.text();
        if (!shown_.texts.empty()) {
            EXPECT_NE(shown_.texts[0].find(c.message), std::string::npos) << shown_.texts[0];
        }
    }
    // The next run that opens its query shows its rows and no message.
    shown_.texts.clear();
    report->query.set_SQL(good);
    display();
    EXPECT_EQ(report->codes(), (std::vector<std::string>{"C2", "C3"}));
    EXPECT_TRUE(shown_.texts.empty());
    Main_Data().env_type = env;
}

TEST_P(RQ_Form_Db, PrintsIntoAPdfFileAndExportsAWorkbookAVetoStopsOnlyThePrint) {
    Test_RQ_Query_Form& form = *query_form_;
    O_RQForm_ToolBar& bar = *form.RQForm_ToolBar();
    form.from_grp->set_AsText("A2");
    const std::string vetoed_pdf = test_file("vetoed.pdf");
    const std::string pdf = test_file("codes.pdf");
    const std::string xlsx = test_file("codes.xlsx");

    // A veto stops the print before anything is written; the export ignores it.
    form.veto = true;
    answer_dialogs(vetoed_pdf);
    bar.click_btn("SYS_BTN_PRINT");
    EXPECT_FALSE(std::filesystem::exists(vetoed_pdf));
    answer_dialogs(xlsx);
    bar.click_btn("SYS_BTN_EXPORT");
    EXPECT_EQ(sheet_texts(xlsx), (std::vector<std::string>{"C2", "C3"}));
    EXPECT_EQ(form.after, 0) << "the export calls no fire event";

    form.veto = false;
    answer_dialogs(pdf);
    bar.click_btn("SYS_BTN_PRINT");
    EXPECT_EQ(file_head(pdf), "%PDF");
    EXPECT_EQ(form.after, 1);
    // The job's file is let go and the default printer is chosen again.
    EXPECT_FALSE(Program_Printer().Printing());
    EXPECT_EQ(Get_Current_Printer().port, "");
    EXPECT_EQ(Program_Printer().PrinterName(), plat::Printer::Default_Printer());
    // The abort button pressed while the report prints: the job and its file are dropped.
    const std::string aborted_pdf = test_file("aborted.pdf");
    form.on_after = [] {
        for (plat::Form* open : plat::Screen::Instance().Forms())
            if (auto* status = dynamic_cast<TABORT_PRINTING*>(open)) status->Abort_Btn->Click();
    };
    answer_dialogs(aborted_pdf);
    bar.click_btn("SYS_BTN_PRINT");
    form.on_after = nullptr;
    EXPECT_EQ(form.after, 2);
    EXPECT_FALSE(std::filesystem::exists(aborted_pdf));
    EXPECT_FALSE(Program_Printer().Printing());
    // Only the success of the export was told.
    ASSERT_EQ(shown_.texts.size(), 1U);
    EXPECT_EQ(shown_.texts[0], "Operation Done Successfully");

    // A workbook that cannot be written is reported.
    answer_dialogs((std::filesystem::temp_directory_path() / "no_such_dir" / "x.xlsx").string());
    bar.click_btn("SYS_BTN_EXPORT");
    ASSERT_EQ(shown_.texts.size(), 2U);
    EXPECT_EQ(shown_.texts[1], "ERROR in Exporting To Excel ...");
}

TEST_P(RQ_Form_Db, PageSetupCustomisationAndTheConfigurationSavedAndLoaded) {
    Test_RQ_Query_Form& form = *query_form_;
    form.from_grp->set_AsText("A2");
    display();
    Test_RQ_Report_Form* report = report_form();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(&form.Rep_Config_Class(), report->Rep_Config_Class());

    // Page setup: a custom page of one by two inches and the row count switch.
    {
        test::Modal_Watch<TPAGESETUP> watch([](TPAGESETUP& setup) {
            setup.PAPERSIZE->set_ItemIndex(pkCustom);
            setup.Paper_Changed();
            setup.PAGEWIDTH->set_Text("24");
            setup.PAGEHEIGHT->set_Text("48");
            setup.COUNT_REP_ROWS->set_Checked(true);
            setup.Ok_Btn->Click();
        });
        form.RQForm_ToolBar()->click_btn("SYS_BTN_PAGESETUP");
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(form.PageSize(), (T_Page_Length{Screen_PPI_X(), 2 * Screen_PPI_Y()}));
    EXPECT_EQ(report->report->ReportHeight(), 2 * Screen_PPI_Y());
    EXPECT_EQ(form.Count_Rep_Rows, Logic_True);
    form.Count_Rep_Rows = Logic_False;
    report->report->set_ReportHeight(400);

    ASSERT_EQ(form.ROForm(), report);
    // Customisation: the code column hidden, the caption cleared (kept), nothing else.
    {
        test::Modal_Watch<TReport_Customize_Form> watch([](TReport_Customize_Form& custom) {
            EXPECT_FALSE(custom.HEADER_GRID->Visible());
            ASSERT_EQ(custom.COLUMNS_GRID->Get_astext("COLUMNS_ID_COL", 1), "CODE");
            custom.COLUMNS_GRID->Set_aslogic("COLUMNS_VISIBLE_COL", 1, Logic_False);
            custom.COLUMNS_GRID->Set_ltext("COL_ITEM_CAPTION", 1, "");
            custom.Apply();
        });
        form.RQForm_ToolBar()->click_btn("SYS_BTN_CUSTOMIZE");
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(report->table->Columns()[0]->IS_Visible(), Logic_False);
    EXPECT_GE(form.Rep_Config_Class().Get_Item_Row("CODE"), 0);

    // Saved as the default, shown again, then loaded back into a fresh configuration.
    ASSERT_EQ(report->Save_Default_Rep_Config(), 0);
    report->table->Columns()[0]->Show_Item();
    EXPECT_EQ(report->Load_Rep_Defaults(), Logic_True);
    EXPECT_EQ(report->table->Columns()[0]->IS_Visible(), Logic_False);
    display();
    EXPECT_TRUE(report->codes().empty()) << "the hidden column prints nothing";
}

TEST_P(RQ_Form_Db, AReportEntryOfTheMenuOpensItsQueryFormWhichFires) {
    plat::Class_Registry::Global().Register<Menu_RQ_Query_Form>("TQ_TEST_RQ");
    Main_Data().main_module_id = "SA";
    O_Active_Main_Menu* menu = Make_Active_Main_Menu();
    menu->FModule_Id = "SA";
    menu->F_Comp_Id = "001";
    menu->f_session_id = sid_;
    menu->set_Language(LATIN);
    O_Menu_Item* entry =
        menu->Add_Menu_Item("_Q_TEST", "", 0, "", "Q_TEST_RQ", "Test Report", "تقرير");
    entry->Perm().set_astext("AVP");
    entry->Click();
    auto* form = dynamic_cast<Menu_RQ_Query_Form*>(Find_Open_PreForm("Q_TEST_RQ"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(shown_.texts.empty()) << "no 'not available yet'";
    for (const char* id : {"SYS_BTN_DISPLAY", "SYS_BTN_PRINT", "SYS_BTN_EXPORT"})
        EXPECT_TRUE(form->RQForm_ToolBar()->btn_visible(id)) << id;
    form->from_grp->set_AsText("A2");
    form->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
    auto* report = dynamic_cast<Test_RQ_Report_Form*>(form->ROForm());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->codes(), (std::vector<std::string>{"C2", "C3"}));
    report->Free();
    form->Free();
    Free_Active_Main_Menu();
    Main_Data().main_module_id.clear();
    plat::Class_Registry::Global().Unregister("TQ_TEST_RQ");
}

TEST_P(RQ_Form_Db, ANamedReportFormPrintedTwiceInARowIsMadeAfreshForTheSecondPrint) {
    plat::Class_Registry::Global().Register<Named_RQ_Report_Form>("TR_TEST_NAMED");
    Test_RQ_Query_Form::report_form_id = "R_TEST_NAMED";
    plat::Owned<Test_RQ_Query_Form> form(plat::Make<Test_RQ_Query_Form>(nullptr));
    form->set_session_id(sid_);
    form->from_grp->set_AsText("A2");
    // The report form each print laid out, and whether the first print's form was gone by
    // the time the second had laid its report out.
    std::vector<std::weak_ptr<const int>> printed;
    bool first_gone_at_second = false;
    form->on_after = [&] {
        if (!printed.empty()) first_gone_at_second = printed[0].expired();
        printed.push_back(form->ROForm()->Alive_Token());
    };
    const std::string first_pdf = test_file("named_1.pdf");
    const std::string second_pdf = test_file("named_2.pdf");
    answer_dialogs(first_pdf);
    form->RQForm_ToolBar()->click_btn("SYS_BTN_PRINT");
    // The first print's form closed and goes with the pending messages; it is no longer open.
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_FALSE(printed[0].expired());
    EXPECT_EQ(Find_Open_PreForm("R_TEST_NAMED"), nullptr);
    // The second print, at once: it runs the pending messages while it prints, so a form bound
    // from the closing one would be freed under it.
    answer_dialogs(second_pdf);
    form->RQForm_ToolBar()->click_btn("SYS_BTN_PRINT");
    ASSERT_EQ(printed.size(), 2U);
    EXPECT_TRUE(first_gone_at_second);
    EXPECT_EQ(file_head(first_pdf), "%PDF");
    EXPECT_EQ(file_head(second_pdf), "%PDF");
    EXPECT_TRUE(shown_.texts.empty());
    form.reset();
    plat::Application::Instance()->Process_Messages();
    EXPECT_TRUE(printed[1].expired());
    plat::Class_Registry::Global().Unregister("TR_TEST_NAMED");
}

// The column layout the query form names shows exactly its columns in the report's first table,
// in the layout's order.
TEST_P(RQ_Form_Db, AChosenColumnLayoutShowsExactlyItsColumns) {
    plat::Class_Registry::Global().Register<Named_RQ_Report_Form>("TR_TEST_NAMED");
    Test_RQ_Query_Form::report_form_id = "R_TEST_NAMED";
    plat::Owned<Test_RQ_Query_Form> form(plat::Make<Test_RQ_Query_Form>(nullptr));
    form->set_session_id(sid_);
    form->from_grp->set_AsText("A2");
    form->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
    auto* report = dynamic_cast<Test_RQ_Report_Form*>(form->ROForm());
    ASSERT_NE(report, nullptr);
    auto* again = plat::Make<O_Rep_ID_Column>(report->table);
    again->set_Name("AGAIN");
    again->set_Id("AGAIN");
    again->set_Fld_Name("CODE");
    again->set_Width(80);
    report->table->Add_Column(again);

    ASSERT_EQ(Write_Rep_Columns(sid_, "R_TEST_NAMED", "5", {"[MAIN]", "[again]"}), 0);
    form->selected_columns_id = "5";
    form->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
    EXPECT_EQ(report->table->Column("CODE")->Item_Mode(), imHidden);
    EXPECT_EQ(report->table->Column("AGAIN")->Item_Mode(), imVisible);
    EXPECT_EQ(report->codes(), (std::vector<std::string>{"C2", "C3"}));
    form->ROForm()->Free();
    form.reset();
    plat::Application::Instance()->Process_Messages();
    plat::Class_Registry::Global().Unregister("TR_TEST_NAMED");
}

TEST_P(RQ_Form_Db, TheAddColumnsButtonFollowsTheFieldSetsAndASelectedReportReplacesTheBound) {
    Test_RQ_Query_Form& form = *query_form_;
    O_RQForm_ToolBar& bar = *form.RQForm_ToolBar();
    form.Load_Dict_Fields();
    EXPECT_FALSE(bar.btn_visible("SYS_BTN_ADD_COLUMNS"));
    form.Add_Dict_Fields("ST_ITEM", "", Logic_False, "I");
    form.Load_Dict_Fields();
    EXPECT_TRUE(bar.btn_visible("SYS_BTN_ADD_COLUMNS"));
    EXPECT_EQ(form.Dict_Fields_Sets().line(0), "ST_ITEM;NO;I;0");
    form.Clear_Dict_Fields_List();
    form.Load_Dict_Fields();
    EXPECT_FALSE(bar.btn_visible("SYS_BTN_ADD_COLUMNS"));

    // Another report form fired: the bound one goes; a form of another kind binds nothing.
    display();
    ASSERT_NE(report_form(), nullptr);
    form.Fire_Selected_Report("R_TEST_PLAIN");
    EXPECT_EQ(form.ROForm(), nullptr);
    EXPECT_EQ(form.ROForm_Id(), "R_TEST_PLAIN");
    form.Fire_Selected_Report("R_TEST_RQ");
    ASSERT_NE(report_form(), nullptr);
    EXPECT_EQ(form.before, 2);

    // A modal report form is shown modally once its report is laid out.
    form.Report_is_Modal = Logic_True;
    form.from_grp->set_AsText("A1");
    test::Modal_Watch<Test_RQ_Report_Form> watch([](Test_RQ_Report_Form& shown) {
        EXPECT_EQ(shown.codes(), (std::vector<std::string>{"C1"}));
        shown.set_ModalResult(plat::modal::cancel);
    });
    display();
    EXPECT_TRUE(watch.Seen());
}

TEST_P(RQ_Form_Db, ThePopupEndsWithTheContentsLogoAndConfigurationEntries) {
    Test_RQ_Query_Form& form = *query_form_;
    form.Build_Popup_Menu();
    const O_PopupMenu& menu = *form.APopupMenu();
    std::vector<std::string> names;
    for (int i = 0; i < menu.Items().Count(); ++i) names.push_back(menu.get_item(i)->Name());
    const std::vector<std::string> tail = {"SEPARATOR_RQ_05",
                                           "SAVE_FORM_CONTENT",
                                           "LOAD_FORM_CONTENT",
                                           "REMOVE_FORM_CONTENT",
                                           "SEPARATOR_RQ_03",
                                           "SHOW_REP_IMAGE",
                                           "SEPARATOR_RQ_04",
                                           "SAVE_NEW",
                                           "SAVE",
                                           "SAVE_DEFAULTS",
                                           "LOAD",
                                           "LOAD_DEFAULT",
                                           "CLEAR_REP_DEF"};
    ASSERT_GE(names.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(names.end() - static_cast<long>(tail.size()), names.end()),
              tail);
    EXPECT_EQ(menu.Get_Menu_By_Name("SHOW_REP_IMAGE")->lcaption(), "Show Comp. Logo");
    menu.Get_Menu_By_Name("SHOW_REP_IMAGE")->Click();
    EXPECT_EQ(form.Show_Comp_Logo, Logic_True);
    // Without a bound report form the configuration commands do nothing.
    menu.Get_Menu_By_Name("SAVE_DEFAULTS")->Click();
    EXPECT_EQ(form.ROForm(), nullptr);
}

TEST_P(RQ_Form_Db, FilterDictionariesAreRegisteredAfreshOnEachActivation) {
    Test_RQ_Query_Form& form = *query_form_;
    O_RQForm_ToolBar& bar = *form.RQForm_ToolBar();
    EXPECT_FALSE(bar.btn_visible("SYS_BTN_EXTRA_OBJ_FILTER"));
    for (int activation = 1; activation <= 2; ++activation) {
        form.Activate_Form();
        EXPECT_EQ(form.filter_registrations, activation);
        ASSERT_EQ(form.Extra_Query_Data().Selected_Dicts().size(), 2U);
        EXPECT_TRUE(bar.btn_visible("SYS_BTN_EXTRA_OBJ_FILTER"));
    }
    form.Clear_Filter_Dict();
    EXPECT_FALSE(bar.btn_visible("SYS_BTN_EXTRA_OBJ_FILTER"));
}

TEST_P(RQ_Form_Db, AnEmptyExtraDataFilterLeavesNoExtraObjectSql) {
    Test_RQ_Query_Form& form = *query_form_;
    form.Set_Lang(LATIN);
    form.Show();
    form.set_Extra_Obj_SQL(Text_Lines({"stale"}));
    auto show = [&form] {
        test::Modal_Watch<TQ_Extra_Query_Form> watch(
            [](TQ_Extra_Query_Form& window) { window.Close(); });
        form.Show_Extra_Obj_Filter();
        EXPECT_TRUE(watch.Seen());
    };
    show();
    EXPECT_TRUE(form.Extra_Obj_SQL().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, RQ_Form_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
