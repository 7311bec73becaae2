// Report columns over a session's dictionary and database: a name column read from its master
// column's record, columns loaded from their dictionary entries, columns made from the chosen
// dictionary fields, and rows refused by the site-prefix check.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "data/query.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "shell/system_dict.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Lays out a report table on a screen report and reads the placed cells back to check what its
// columns show, once for each database backend. SetUp starts the system dictionary and makes a
// table that reads its rows from data_. A test then fills data_ or sets a query instead, adds
// columns, calls print() and compares the pairs that cells_of() returns. The dictionary entries
// belong to the session, not to the report, so tests that change one put back the settings that
// matter to others. The report has to go before the dictionary is ended.
class Rep_Columns_Db : public test::Db_Test {
protected:
    // The query test compares the full list of captions saved for form F1, so configurations left
    // by an earlier run would break it.
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so this one has to
        // stop by itself when the database did not come up.
        if (HasFatalFailure()) return;
        ASSERT_EQ(System_Dict_Start(), 0);
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        report_->set_ReportWidth(600);
        report_->set_ReportHeight(1000);
        report_->set_Language(LATIN);
        report_->set_report_device(pdScreen);
        table_ = plat::Make<o_rep_table>(report_.get());
        // The table keeps the address of data_, so rows that a test adds later are seen at the
        // next print.
        table_->Data_Table = &data_;
        table_->set_Row_Height(20);
    }
    void TearDown() override {
        // data_ is declared after report_ and would be destroyed first. Emptying report_ here ends
        // the report while the rows its table points at, and the dictionary, still exist.
        report_ = {};
        System_Dict_End();
        Db_Test::TearDown();
    }
    // A saved report configuration with the captions; its id.
    std::string save_config(const char* arabic, const char* latin, const char* form = "F1",
                            const char* is_default = "0") {
        plat::Owned<TRep_Config> c(plat::Make<TRep_Config>(nullptr, sid_, "ST"));
        c->Put("REP_FORM_NAME", form);
        c->Put("DEFAULT_REP", is_default);
        c->Put("REP_ACAPTION", arabic);
        c->Put("REP_LCAPTION", latin);
        // A fatal assertion can't be used in a function that returns a value, so a failed save is
        // recorded and the test goes on.
        EXPECT_EQ(c->Save2Disk(), 0);
        return c->Rep_Id();
    }
    // The data cells of the column as (Arabic, Latin) pairs.
    std::vector<std::pair<std::string, std::string>> cells_of(const O_Rep_Column* column) {
        std::vector<std::pair<std::string, std::string>> cells;
        // Pages and their elements are walked in the order they were placed, so the pairs come out
        // in row order even when the table runs over several pages.
        for (int p = 0; p < report_->PageCount(); ++p) {
            const O_Rep_Page* page = report_->Pages().Get_Item(p);
            for (int i = 0; i < page->Element_Count(); ++i) {
                const O_Element* e = page->Get_Element(i);
                // The column is matched by its address, not by its id. Elements of the bare
                // etElement type are passed over even when they belong to the column.
                if (e->Element_Parent == epColumnData && e->Parent_Item == column &&
                    e->Element_Type() != etElement)
                    cells.emplace_back(e->Arabic_Value().Text(), e->Latin_Value().Text());
            }
        }
        return cells;
    }
    void print() {
        // Without clearing first, a test that prints several times would find the cells of earlier
        // prints in cells_of() as well.
        report_->Clear_Pages();
        report_->AddPage();
        table_->Print_Table(table_->Table_Top());
    }

    plat::Owned<O_Report> report_;
    o_rep_table* table_ = nullptr;
    O_Data_Table data_;
};

// Two rows carry the code of a saved configuration and one carries a code that has none. Every row
// also has its own REP_ACAPTION, so the result shows whether a caption came from the record or
// from the row.
TEST_P(Rep_Columns_Db, ANameColumnReadsTheRecordOfItsMasterColumn) {
    const std::string first = save_config("الأول", "First");
    data_.Add_text_Column("CODE");
    data_.Add_text_Column("REP_ACAPTION");
    for (const std::string& code : {first, first, std::string("NONE")}) {
        // Add_Empty_Row answers one more than the index of the row it added, hence the
        // subtraction.
        const int row = data_.Add_Empty_Row() - 1;
        data_.Set_Text("CODE", row, code);
        data_.Set_Text("REP_ACAPTION", row, "from the row");
    }
    auto* code = plat::Make<O_Rep_ID_Column>(table_);
    code->set_Id("CODE");
    code->set_Fld_Name("CODE");
    code->Dict_Id = "S_REP_CONFIG";
    code->order = 1;
    table_->Add_Column(code);
    auto* name = plat::Make<O_Rep_Text_Column>(table_);
    name->set_Id("NAME");
    // Ties the column to the code column by id. That column's Dict_Id names the dictionary whose
    // record is read, and the two field names below pick the Arabic and Latin sides from it.
    name->Master_Column_Id = "CODE";
    name->Fld_Name_Arab = "REP_ACAPTION";
    name->Fld_Name_Latin = "REP_LCAPTION";
    name->order = 2;
    table_->Add_Column(name);
    print();
    // A code without a record computes both sides from the row instead.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"الأول", "First"}, {"الأول", "First"}, {"from the row", ""}};
    EXPECT_EQ(cells_of(name), expected);
}

// The entries are changed before the columns are added, because Add_Column is where a column takes
// over what its entry gives.
TEST_P(Rep_Columns_Db, ColumnsTakeWhatTheirDictionaryEntryGives) {
    O_Dict* amount_entry = Get_Dict_By_Id(sid_, "S_LOCAL_AMOUNT");
    O_Dict* config_entry = Get_Dict_By_Id(sid_, "S_REP_CONFIG");
    ASSERT_NE(amount_entry, nullptr);
    ASSERT_NE(config_entry, nullptr);
    // Three decimals differ from the two that a chosen number column starts with, so finding 3
    // proves the entry was read. The last line of the test sets it back to 2.
    amount_entry->Format().set_Dec(3);
    config_entry->Caption().Assign("تقرير", "Report");

    auto* amount = plat::Make<O_Rep_Num_Column>(table_);
    amount->Dict_Id = "S_LOCAL_AMOUNT";
    table_->Add_Column(amount);
    EXPECT_EQ(amount->Decimals, 3);
    EXPECT_EQ(amount->Data_Type, IS_NUMBER);

    auto* code = plat::Make<O_Rep_Text_Column>(table_);
    code->Dict_Id = "S_REP_CONFIG";
    code->Caption.Assign("", "Mine");
    table_->Add_Column(code);
    EXPECT_EQ(code->Fld_Name_Arab, "REP_ID");   // an empty field name takes the entry's
    EXPECT_EQ(code->Caption.AText(), "تقرير");  // an empty side takes the entry's caption
    EXPECT_EQ(code->Caption.LText(), "Mine");
    // With the flag set, the header shows the entry's Report although the column's own Latin
    // caption is still Mine.
    config_entry->F_Force_Text = Logic_True;
    EXPECT_EQ(code->Get_Header_Caption().LText(), "Report");
    config_entry->F_Force_Text = Logic_False;

    config_entry->set_Ctrl_Mode(CONTROL_IS_HIDDEN);
    auto* hidden = plat::Make<O_Rep_ID_Column>(table_);
    hidden->Dict_Id = "S_REP_CONFIG";
    table_->Add_Column(hidden);
    // Show_Item does not bring back a column whose entry hides it.
    hidden->Show_Item();
    EXPECT_EQ(hidden->Item_Mode(), imAlwaysHidden);
    config_entry->set_Ctrl_Mode(CONTROL_IS_UNKNOWN);
    EXPECT_EQ(hidden->Item_Mode(), imAlwaysHidden);  // kept once loaded

    // The chosen fields: made once, numbers summed, loaded from their entries after the 2
    // decimals they start with.
    std::vector<T_Rep_Dict_Field> fields(3);
    // NET is a number tied to a dictionary entry and NOTE a plain text with its own caption, so
    // the two columns made from them differ in decimals, sum and caption.
    fields[0].Fld_Name = "NET";
    fields[0].Col_Name = "C_NET";
    fields[0].Data_Type = IS_NUMBER;
    fields[0].Width = 90;
    fields[0].Master_Dict_Id = "S_LOCAL_AMOUNT";
    fields[1].Fld_Name = "NOTE";
    fields[1].Col_Name = "C_NOTE";
    fields[1].Width = 40;
    fields[1].Caption.Assign("ملاحظة", "Note");
    fields[2].Fld_Name = "SKIPPED";  // no column name
    table_->Chosen_Dict_Fields = fields;
    table_->Create_Columns_From_Dict_Fields();
    // The second call must find the columns already there and add nothing.
    table_->Create_Columns_From_Dict_Fields();
    const O_Rep_Column* net = table_->Column("C_NET");
    const O_Rep_Column* note = table_->Column("C_NOTE");
    ASSERT_NE(net, nullptr);
    ASSERT_NE(note, nullptr);
    // Three columns added by hand plus C_NET and C_NOTE make five; the field without a column name
    // adds none.
    EXPECT_EQ(table_->Column_Count(), 5);
    EXPECT_EQ(net->Tag(), 12345);
    EXPECT_EQ(net->order, 101);
    // The field's Width is not taken over as it stands: 90 gives a column of 70 here, and 40 gives
    // one of 200 for NOTE.
    EXPECT_EQ(net->Width(), 70);
    EXPECT_EQ(net->Decimals, 3);
    EXPECT_EQ(net->Summed, Logic_True);
    EXPECT_EQ(note->order, 102);
    EXPECT_EQ(note->Width(), 200);
    EXPECT_EQ(note->Caption.LText(), "Note");
    EXPECT_EQ(note->Summed, Logic_False);
    amount_entry->Format().set_Dec(2);
}

TEST_P(Rep_Columns_Db, ASiteUserSeesOnlyRowsWithinThePrefixesOfTheReportsDictionaries) {
    O_Dict* entry = Get_Dict_By_Id(sid_, "S_NAME");
    ASSERT_NE(entry, nullptr);
    entry->F_Use_System_Prefix = Logic_True;
    entry->F_System_Prefix = "AB";
    entry->set_Fld_Names_Arab("CODE");
    // A copy, because the next line changes the list itself. The extra module id is there only
    // while the report's prefix dictionaries are first asked for; the prints below run with the
    // old ids and still filter on CODE.
    const Text_Lines modules = Own_Module_Ids();
    Own_Module_Ids().add("00");
    ASSERT_NE(report_->Dict_List_has_prefix().Get_By_fld_name("CODE"), nullptr);
    Own_Module_Ids() = modules;

    data_.Add_text_Column("CODE");
    for (const char* code : {"AB1", "XY2", "AB3"})
        data_.Set_Text("CODE", data_.Add_Empty_Row() - 1, code);
    auto* code = plat::Make<O_Rep_ID_Column>(table_);
    code->set_Fld_Name("CODE");
    table_->Add_Column(code);
    // In the first case the prefix AB keeps AB1 and AB3 and drops XY2. The second differs only in
    // disable_prefix, which lets all three rows through.
    const struct Case {
        const char* user;
        const char* site;
        T_Logic disable_prefix;
        std::vector<std::string> codes;
    } cases[] = {
        {"ADMIN", "S1", Logic_False, {"AB1", "AB3"}},
        {"ADMIN", "S1", Logic_True, {"AB1", "XY2", "AB3"}},
        {"ADMIN", "", Logic_False, {"AB1", "XY2", "AB3"}},
        {"", "", Logic_False, {"AB1", "AB3"}},  // no user known
    };
    o_basic_session* session = Open_Exact_Basic_Session(sid_);
    ASSERT_NE(session, nullptr);
    for (const Case& c : cases) {
        Set_Session_User_Id(sid_, c.user);
        // A case without a site resets the session's prefix, so the S1 of the case before does not
        // carry over.
        if (*c.site == 0)
            session->init_site_id_prefix();
        else
            session->set_site_id_prefix(c.site);
        table_->disable_prefix = c.disable_prefix;
        print();
        std::vector<std::string> codes;
        for (const auto& [arabic, latin] : cells_of(code)) codes.push_back(arabic);
        EXPECT_EQ(codes, c.codes) << c.user << "/" << c.site;
    }
    Set_Session_User_Id(sid_, "ADMIN");
    entry->F_Use_System_Prefix = Logic_False;
    // The check is logged once a print, not once a row: the two prints that ran it.
    std::ifstream log(Err_Log_Path(sid_));
    std::stringstream text;
    text << log.rdbuf();
    const std::string all = text.str();
    // Each search starts one character past the last hit, so an entry is counted once.
    std::size_t lines = 0;
    for (std::size_t at = all.find("has site prefix"); at != std::string::npos;
         at = all.find("has site prefix", at + 1))
        ++lines;
    // Two prints over three rows would leave six entries if the check were logged for each row.
    EXPECT_EQ(lines, 2u) << all;
    EXPECT_NE(all.find("User ADMIN has site prefix S1"), std::string::npos);
}

// The saved rows differ in form, default flag and caption, so each condition added to the query
// removes a known row: the form parameter drops Other form, the extra line drops First and the
// object SQL drops Second.
TEST_P(Rep_Columns_Db, TheReportFormsSettingsReachTheTablesQueryAndRows) {
    save_config("أ", "First", "F1", "1");
    save_config("ب", "Second");
    save_config("ج", "Other form", "F2");

    O_Query query;
    query.SQL().add("SELECT A.REP_ID FROM &S_REP_CONFIG_HEADER_TBL A");
    query.SQL().add("WHERE A.REP_FORM_NAME = ##FORM_NAME");
    // The rows now have to come from the query, so the table is taken off data_.
    table_->Data_Table = nullptr;
    table_->Query = &query;
    T_Rep_Dict_Field caption;
    caption.Table_Alias = "A";
    caption.Fld_Name = "REP_LCAPTION";
    caption.Col_Name = "C_CAP";
    caption.Width = 50;
    table_->Chosen_Dict_Fields = {caption};

    plat::Owned<TRep_Config> look(plat::Make<TRep_Config>(nullptr, sid_, "ST"));
    look->Put("ROW_HEIGHT", "25");
    look->Put("COL_HEAD_HEIGHT", "40");
    // A throwaway column that only carries a name and a width into the configuration. It is freed
    // before printing, so the C_CAP found later is the one made from the field, with 90 in place
    // of the field's 50.
    auto* c_cap = plat::Make<O_Rep_Text_Column>(table_);
    c_cap->set_Name("C_CAP");
    c_cap->set_Width(90);
    look->Put_Item(*c_cap);  // the configured width of the column made from the field
    c_cap->Free();
    // The report gets a plain pointer while look keeps ownership, so look has to live through all
    // the prints.
    report_->Rep_Config_Class = [&look]() { return look.get(); };
    report_->Fill_Query_Params = [](T_Language, O_Flds& params) {
        params.put_text("FORM_NAME", "F1");
    };
    Text_Lines extra_where{"A.DEFAULT_REP = '0'"};
    report_->Extra_Where_Lines = &extra_where;
    report_->Count_Rep_Rows = Logic_True;

    // The object SQL the form passes narrows the query further.
    const Text_Lines obj_sql{"A.REP_LCAPTION <> 'Second'"};
    const struct Case {
        T_Logic ignore_extra_where;
        const Text_Lines* obj_sql;
        std::vector<std::string> captions;
    } cases[] = {{Logic_True, nullptr, {"First", "Second"}},
                 {Logic_False, &obj_sql, {}},
                 {Logic_False, nullptr, {"Second"}}};
    for (const Case& c : cases) {
        table_->ignore_extra_where = c.ignore_extra_where;
        report_->Pass_Obj_SQL = c.obj_sql;
        // One query object serves all the cases. The object condition of the second case must not
        // stay for the third, which expects Second.
        query.Obj_Where().clear();
        print();
        const O_Rep_Column* column = table_->Column("C_CAP");
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->Width(), 90);
        std::vector<std::string> captions;
        for (const auto& [arabic, latin] : cells_of(column)) captions.push_back(latin);
        // The query has no ORDER BY, so the backends may return the rows in different orders.
        std::sort(captions.begin(), captions.end());
        EXPECT_EQ(captions, c.captions);
    }
    // Three prints put the chosen field at the head of the SELECT line once.
    EXPECT_EQ(query.SQL()[0],
              "SELECT A.REP_LCAPTION As C_CAP, A.REP_ID FROM &S_REP_CONFIG_HEADER_TBL A");
    // Without chosen fields the next print takes the added part off the SELECT line again, leaving
    // the text as first written.
    table_->Chosen_Dict_Fields.clear();
    print();
    EXPECT_EQ(query.SQL()[0], "SELECT A.REP_ID FROM &S_REP_CONFIG_HEADER_TBL A");
    table_->Chosen_Dict_Fields = {caption};
    print();

    // The configured heights: the title row 40 high, the data and footer rows 25; the form's
    // row count.
    const O_Rep_Column* counter = table_->Column("");
    ASSERT_NE(counter, nullptr);
    std::vector<std::pair<T_Element_Parent, int>> heights;
    const O_Rep_Page* page = report_->Pages().Get_Item(0);
    for (int i = 0; i < page->Element_Count(); ++i) {
        const O_Element* e = page->Get_Element(i);
        if (e->Parent_Item == counter && e->Element_Type() != etElement)
            heights.emplace_back(e->Element_Parent, e->ARect().bottom - e->ARect().top);
    }
    // The last print still has the third case's settings and so one row, Second, which gives one
    // data cell between the header and the footer.
    EXPECT_EQ(heights, (std::vector<std::pair<T_Element_Parent, int>>{
                           {epColumnHeader, 40}, {epColumnData, 25}, {epColumnFooter, 25}}));
    // The configured 25 wins over the 20 given in SetUp.
    EXPECT_EQ(table_->Row_Height(), 25);
    table_->set_Row_Height(30);  // written into the configured height
    EXPECT_EQ(look->Get("ROW_HEIGHT"), "30");
    // extra_where is local to this test, so the report must not keep its address.
    report_->Extra_Where_Lines = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Backends, Rep_Columns_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
