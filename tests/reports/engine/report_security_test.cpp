// The security rules of printed values on a session's dictionary entries: a code outside the
// entry's system prefix, a code hidden from the user, and a page header refused by either.
#include "reports/engine/report_security.h"

#include <gtest/gtest.h>

#include "core/data_table.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_permissions.h"
#include "dictionary/session_dictionaries.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_value_items.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Checks the secured-value rules twice over: by calling the check functions directly, and by
// printing small reports and reading back the elements left on their pages. SetUp adds two entries
// to the module dictionary list, then changes the entries that a lookup by session returns, so
// that RP_PREFIXED accepts the prefix AB and RP_SECURED refuses C1. The report tests send a
// refused value through a page header, a table column, a group and a whole record loop, and check
// that nothing of it is printed and no space or row number is used up. TearDown empties the shared
// list before the base class closes down.
class Rep_Security_Db : public test::Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // test the lines below would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        Clear_Dict_On_Disk_Ids();
        auto prefixed = New_Dict("RP_PREFIXED");
        prefixed->F_Module_Id = "ST";
        // release() ends the smart pointer's ownership, so from here the entry belongs to the
        // module list and must not be deleted by the test.
        Get_Module_Dict_List().Add(prefixed.release());
        auto secured = New_Dict("RP_SECURED");
        secured->F_Module_Id = "ST";
        Get_Module_Dict_List().Add(secured.release());
        // The lookup must come after both entries are in the module list. The settings go on the
        // entry returned for sid_, because that is the one the checks find when they are given the
        // same session id.
        O_Dict* with_prefix = Get_Dict_By_Id(sid_, "RP_PREFIXED");
        ASSERT_NE(with_prefix, nullptr);
        with_prefix->F_Use_System_Prefix = Logic_True;
        with_prefix->F_System_Prefix = "AB";
        O_Dict* entry = Get_Dict_By_Id(sid_, "RP_SECURED");
        ASSERT_NE(entry, nullptr);
        entry->F_User_Secured_Access_Type = 0;
        // With this setup the listed code is the refused one: the tests expect C1 to be secured
        // and C2 to print.
        entry->add_user_secured_code("C1");
    }
    void TearDown() override {
        // The list is reached without a session or a fixture, so entries left in it would still be
        // there for the next test and for the run on the other backend.
        Get_Module_Dict_List().clear_data();
        Clear_Dict_On_Disk_Ids();
        Db_Test::TearDown();
    }
};

TEST_P(Rep_Security_Db, CodePrefixAndSecuredValues) {
    const struct Case {
        const char* dict;
        const char* master;
        const char* code;
        // What the prefix check alone returns: 0 when it accepts the code, Rep_Code_Secured when
        // it refuses. It can differ from the next field, as for C1 in RP_SECURED, which passes the
        // prefix check and is still secured.
        int prefix_result;
        T_Logic secured;
    } cases[] = {
        {"RP_PREFIXED", "", "AB12", 0, Logic_False},
        {"RP_PREFIXED", "", "XY12", Rep_Code_Secured, Logic_True},
        {"RP_PREFIXED", "", "  ", 0, Logic_False},
        // No digit 1 to 9 and no Latin letter: never outside the prefix.
        {"RP_PREFIXED", "", "0000", 0, Logic_False},
        {"RP_PREFIXED", "", "بيان", 0, Logic_False},
        {"RP_PREFIXED", "", "0-7", Rep_Code_Secured, Logic_True},
        {"RP_SECURED", "", "C1", 0, Logic_True},
        {"RP_SECURED", "", "C2", 0, Logic_False},
        {"", "RP_SECURED", "C1", 0, Logic_True},  // the master entry when the id is empty
        {"UNKNOWN", "", "C1", 0, Logic_False},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check_Code_Prefix(sid_, c.dict, c.code), c.prefix_result) << c.dict << c.code;
        // A new element for each case, because a refusal overwrites its text and a reused one
        // could carry the mask into the next case.
        O_Element element(0, 0, 10, 10);
        element.Arabic_Value().set_Text(c.code);
        EXPECT_EQ(Check_Secured_Value(sid_, c.dict, c.master, &element, c.code), c.secured)
            << c.dict << c.code;
        // The comparison works both ways: a secured value must be replaced by the mask, and an
        // accepted one must not be.
        EXPECT_EQ(element.Arabic_Value().Text() == "???????", c.secured == Logic_True) << c.code;
    }
}

TEST_P(Rep_Security_Db, AHeaderWithASecuredValueIsRefused) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(600);
    report->set_ReportHeight(1000);
    report->set_report_device(pdScreen);
    auto* header = plat::Make<O_PageHeader>(report.get());
    header->set_Height(40);
    auto* code = plat::Make<O_Rep_Label_Item>(header);
    code->Dict_Id = "RP_SECURED";
    code->Caption.Assign("C1", "C1");
    report->AddPage();
    // Adding the page may already have placed lines at its top, so the header's own elements are
    // counted from this number and not from zero.
    const int page_top_lines = report->Element_Count();
    report->set_Current_Top(100);
    EXPECT_EQ(report->Fire_Page_Header(), Logic_False);
    // A refused header takes back both its elements and its height, so the next block starts where
    // the header would have.
    EXPECT_EQ(report->Current_Top(), 100);
    EXPECT_EQ(report->Element_Count(), page_top_lines);
    code->Caption.Assign("C2", "C2");
    EXPECT_EQ(report->Fire_Page_Header(), Logic_True);
    // The start of 100 plus the header's height of 40. The same header prints once its value is
    // allowed, so a refusal does not stick to the block.
    EXPECT_EQ(report->Current_Top(), 140);
    EXPECT_EQ(report->Element_Count(), page_top_lines + 1);
}

TEST_P(Rep_Security_Db, ASecuredTableRowIsDroppedWithoutItsNumberOrHeight) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(600);
    report->set_ReportHeight(1000);
    report->set_Language(LATIN);
    report->set_report_device(pdScreen);
    O_Data_Table data;
    data.Add_text_Column("CODE");
    // The call that adds a row returns one more than the new row's index, hence the minus one when
    // the cell is filled.
    for (const char* code : {"AB1", "XY2", "AB3"})
        data.Set_Text("CODE", data.Add_Empty_Row() - 1, code);
    auto* table = plat::Make<o_rep_table>(report.get());
    // The table is given the address of a local, so the data must stay alive until printing is
    // done.
    table->Data_Table = &data;
    table->set_Row_Height(20);
    auto* code = plat::Make<O_Rep_ID_Column>(table);
    code->set_Fld_Name("CODE");
    code->Dict_Id = "RP_PREFIXED";
    table->Add_Column(code);
    report->AddPage();
    table->Print_Table(table->Table_Top());

    std::vector<std::string> codes;
    std::vector<int> rows;
    std::vector<int> tops;
    const O_Rep_Page* page = report->Pages().Get_Item(0);
    for (int i = 0; i < page->Element_Count(); ++i) {
        const O_Element* e = page->Get_Element(i);
        // Keeps the data cells of this one column and leaves out column titles and page-top lines,
        // which lie on the same page.
        if (e->Element_Parent != epColumnData || e->Parent_Item != code) continue;
        codes.push_back(e->Arabic_Value().Text());
        rows.push_back(e->Row_No());
        tops.push_back(e->ARect().top);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"AB1", "AB3"}));
    // XY2 is the second record but takes no number: AB3, the third, is printed as row 2.
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    // The next line reads two positions, so a wrong count has to stop the test here.
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[1], tops[0] + 20);
}

TEST_P(Rep_Security_Db, ASecuredGroupWithholdsItsHeaderAndRowsUntilAnAllowedValue) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(600);
    report->set_ReportHeight(1000);
    report->set_Language(LATIN);
    report->set_report_device(pdScreen);
    O_Data_Table data;
    data.Add_text_Column("GRP");
    data.Add_text_Column("NAME");
    // The order matters: C2 stands on both sides of the two C1 rows, so it forms two separate
    // groups and must get its header twice.
    for (const auto& [grp, name] :
         {std::pair{"C2", "N1"}, {"C1", "N2"}, {"C1", "N3"}, {"C2", "N4"}}) {
        const int row = data.Add_Empty_Row() - 1;
        data.Set_Text("GRP", row, grp);
        data.Set_Text("NAME", row, name);
    }
    auto* table = plat::Make<o_rep_table>(report.get());
    table->Data_Table = &data;
    table->set_Row_Height(20);
    auto* name = plat::Make<O_Rep_Text_Column>(table);
    name->Fld_Name_Arab = name->Fld_Name_Latin = "NAME";
    table->Add_Column(name);
    auto* group = plat::Make<O_Rep_Group>(table);
    group->Fld_Name_Arab = group->Fld_Name_Latin = group->skip_fld_names = "GRP";
    group->Dict_Id = "RP_SECURED";
    report->AddPage();
    table->Print_Table(table->Table_Top());
    std::vector<std::string> seen;
    const O_Rep_Page* page = report->Pages().Get_Item(0);
    for (int i = 0; i < page->Element_Count(); ++i) {
        const O_Element* e = page->Get_Element(i);
        // Headers and name cells go into one list in page order, so the final comparison checks
        // that each header comes before its row as well as which texts appear.
        if (e->Element_Parent == epGroupHeader ||
            (e->Element_Parent == epColumnData && e->Parent_Item == name))
            seen.push_back(e->Latin_Value().Text());
    }
    // C1 shows neither its header nor its rows; the next C2 shows both again.
    EXPECT_EQ(seen, (std::vector<std::string>{" - C2", "N1", " - C2", "N4"}));
}

// A fake table that prints one row per record, so that a skipped record shows.
class Record_Table : public o_rep_table_abs {
protected:
    using o_rep_table_abs::o_rep_table_abs;

public:
    // Draws nothing, counts the call and reports a bottom 20 below the start, as a table with one
    // row of that height would.
    int Print_Table(int start_top) override {
        ++printed;
        return start_top + 20;
    }
    int printed = 0;
};

TEST_P(Rep_Security_Db, AHeaderItemOutsideThePrefixOrSecuredSuppressesItsRecord) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(600);
    report->set_ReportHeight(1000);
    report->set_Language(LATIN);
    report->set_session_id(sid_);
    report->Print_System = Logic_False;
    report->Print_Customer = Logic_False;
    O_Data_Table records;
    records.Add_text_Column("CODE");
    for (const char* code : {"AB1", "XY2", "C1", "AB4"})
        records.Set_Text("CODE", records.Add_Empty_Row() - 1, code);
    // The two events below work on the table's current record, so it has to stand on the first one
    // before the report starts.
    records.First();
    // The report asks here whether a record is left. The query argument is ignored, since the
    // records come from the local table.
    report->OnScope = [&records](O_Query*, T_Logic& ok) {
        ok = Bool_To_Logic(records.Eof() == Logic_False);
    };
    // The step to the next record is needed after a refused record too, or the end would not be
    // reached and the loop would not stop.
    report->OnSkip = [&records](O_Query*) { records.Next(); };
    auto* header = plat::Make<O_PageHeader>(report.get());
    header->set_Height(40);
    header->Data_Table = &records;
    // Two items read the same field but check it against different entries. A refusal by one of
    // them is enough to drop the record.
    auto* prefixed = plat::Make<O_ID_Item>(header);
    prefixed->set_Fld_Name("CODE");
    prefixed->Dict_Id = "RP_PREFIXED";
    auto* secured = plat::Make<O_ID_Item>(header);
    secured->set_Fld_Name("CODE");
    secured->Dict_Id = "RP_SECURED";
    auto* footer = plat::Make<O_PageFooter>(report.get());
    auto* foot = plat::Make<O_Rep_Label_Item>(footer);
    foot->Caption.Assign("F", "F");
    auto* table = plat::Make<Record_Table>(report.get());
    report->FireReport(pdScreen);
    // XY2 fails the prefix and C1 is hidden from the user: neither record prints anything.
    EXPECT_EQ(table->printed, 2);
    std::vector<std::string> codes;
    int footers = 0;
    // The printed records may lie on several pages, so the search runs over the whole report.
    for (int p = 0; p < report->PageCount(); ++p) {
        const O_Rep_Page* page = report->Pages().Get_Item(p);
        for (int i = 0; i < page->Element_Count(); ++i) {
            const O_Element* e = page->Get_Element(i);
            if (e->Parent_Item == prefixed) codes.push_back(e->Arabic_Value().AsText());
            if (e->Parent_Item == foot) ++footers;
        }
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"AB1", "AB4"}));
    // One footer for each of the two printed records. A refused record must not leave a footer
    // behind without its header.
    EXPECT_EQ(footers, 2);
}

TEST_P(Rep_Security_Db, AnItemOfAHiddenEntryStaysHidden) {
    O_Dict* entry = Get_Dict_By_Id(sid_, "RP_SECURED");
    ASSERT_NE(entry, nullptr);
    // Set before the items are made and given their ids, so they meet an entry that is already
    // hidden.
    entry->set_Ctrl_Mode(CONTROL_IS_HIDDEN);
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_session_id(sid_);
    auto* header = plat::Make<O_PageHeader>(report.get());
    const struct Case {
        const char* dict;
        const char* master;
        T_Rep_Item_Mode mode;
    } cases[] = {
        {"RP_SECURED", "", imAlwaysHidden},
        {"", "RP_SECURED", imAlwaysHidden},
        {"RP_PREFIXED", "", imVisible},
    };
    for (const Case& c : cases) {
        auto* item = plat::Make<O_Text_Item>(header);
        item->Dict_Id = c.dict;
        item->Dict_Master_Id = c.master;
        item->Hide_Item();
        // Showing an item after hiding it would normally make it visible, as the third case
        // proves. For a hidden entry the call must have no such effect, whether the entry is named
        // directly or as the master.
        item->Show_Item();
        EXPECT_EQ(item->Item_Mode(), c.mode) << c.dict << c.master;
    }
}

// Runs each test of the fixture once per backend name, so the rules must hold the same on both
// databases.
INSTANTIATE_TEST_SUITE_P(Backends, Rep_Security_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
