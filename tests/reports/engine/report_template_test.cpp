// Report templates: sections read in file order into the form's report, objects found by id or
// name or made with their default sizes, the SQL lines handed to the report form, and the file
// found ignoring case.
#include "reports/engine/report_template.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/ini_files.h"
#include "platform/component/component.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"

namespace qzv {
namespace {

// Feeds small templates to the reader and checks the tree of components it builds under an empty
// form. The text goes through an ini file object held in memory, and one test uses a real file to
// cover the search by name. Hooks set by a test stand in for the form that receives SQL lines and
// newly made items, so they must be assigned before the template is applied.
class Report_Template : public ::testing::Test {
protected:
    void apply(std::string_view text) {
        Text_Lines lines;
        lines.set_text(text);
        O_Ini_File file;
        file.fill_Ini_File_form_string_list(lines);
        Apply_Report_Template(file, *form, hooks);
    }
    // Returns the first direct child of the wanted type, or null if there is none. Deeper levels
    // are not searched.
    template <class T>
    T* child(const plat::Component& owner) {
        for (plat::Component* c : owner.Components())
            if (auto* found = dynamic_cast<T*>(c)) return found;
        return nullptr;
    }

    plat::Owned<plat::Component> form{plat::Make<plat::Component>(nullptr)};
    O_Report_Template_Hooks hooks;
};

TEST_F(Report_Template, MainHeaderAndItemsOnAFormWithoutAReport) {
    std::string report_sql;
    int bound_items = 0;
    hooks.Report_SQL = [&](const Text_Lines& sql) { report_sql = sql.text(); };
    hooks.Bind_Item = [&](O_Rep_Custom_Item&) { ++bound_items; };
    apply(
        "[MAIN]\nSQL1=Select *\nPRINT_DATE=1\nSQL2=From &T_ITEMS A\nPRINT_TIME=0\nPRINT_LOGO=1\n"
        "LOGO_LEF=12\nLOGO_TOP=x\nLOGO_WIDTH=90\n"
        "[REP_HEADER]\nHEIGHT=80\n"
        "[BOX_1]\nITEM_PARENT=REP_HEADER\nITEM_TYPE=BOX\n"
        "[NOTE]\nITEM_PARENT=rep_header\nITEM_TYPE=TEXT\nLEFT=10\nACAPTION=ملاحظة\nLCAPTION=Note\n"
        "ALIGN=L\n");
    O_Report* report = child<O_Report>(*form);
    ASSERT_NE(report, nullptr);
    // The form had no report, so one was made with this default width, as the template gives none.
    EXPECT_EQ(report->ReportWidth(), 1000);
    // The numbered SQL keys are joined in order although another key stands between them, and each
    // line ends with a carriage return and line feed.
    EXPECT_EQ(report_sql, "Select *\r\nFrom &T_ITEMS A\r\n");
    // The page-top switches and the logo's rectangle; a key that is no number keeps its default.
    EXPECT_EQ(report->Print_Date, Logic_True);
    EXPECT_EQ(report->Print_Time, Logic_False);
    // The template does not mention this switch, so it keeps its default.
    EXPECT_EQ(report->Print_User, Logic_True);
    EXPECT_EQ(report->Print_comp_logo, Logic_True);
    EXPECT_EQ(report->logo_coordinate.left, 12);
    EXPECT_EQ(report->logo_coordinate.top, 0);
    EXPECT_EQ(report->logo_coordinate.width, 90);
    O_PageHeader* header = report->PagehCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Height(), 80);
    EXPECT_EQ(header->Tag(), 100);
    // A new header comes with a title label of its own, so items from the template start at index
    // 1.
    const auto* title = dynamic_cast<O_Rep_Label_Item*>(header->Components().at(0));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->Report_Title);
    EXPECT_EQ(title->Top(), 30);
    EXPECT_EQ(title->Width(), 300);
    // The unknown kind made nothing; the text item was made, read and bound.
    ASSERT_EQ(header->Components().size(), 2u);
    // Its section names the parent in lower case and still reaches the header.
    const auto* note = dynamic_cast<O_Rep_Label_Item*>(header->Components().at(1));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Id(), "NOTE");
    EXPECT_EQ(note->Left(), 10);
    EXPECT_EQ(note->Width(), 120);
    EXPECT_EQ(note->Caption.LText(), "Note");
    EXPECT_EQ(note->Alignment, haLeft);
    // The title was made by the header and not by a section, so it is not bound.
    EXPECT_EQ(bound_items, 1);
    EXPECT_EQ(report->PageFCtrl(), nullptr);
}

TEST_F(Report_Template, TablesColumnsAndDecimals) {
    auto* report = plat::Make<O_Report>(form.get());
    // Differs from the default of 1000, so the width check below shows that the existing report
    // was used and not replaced.
    report->set_ReportWidth(700);
    std::string table_sql;
    int bound_tables = 0, bound_columns = 0;
    hooks.Table_SQL = [&](o_rep_table_abs&, const Text_Lines& sql) { table_sql = sql.text(); };
    hooks.Bind_Table = [&](o_rep_table_abs&) { ++bound_tables; };
    hooks.Bind_Column = [&](O_Rep_Column&) { ++bound_columns; };
    apply(
        "[LIST_TBL]\nSEC_TYPE=REP_TABLE\nSQL_TABLE1=Select CODE, QTY\nSQL_ROW=ignored\n"
        "SQL_TABLE2=From &T_ITEMS\nROW_HEIGHT=18\nHOR_LINE=1\nHEIGHT=x\n"
        "[AMOUNT_COL]\nITEM_PARENT=REP_TABLE\nTABLE_NAME=list_tbl\nCTRL=AMT\nITEM_TYPE=NUM\n"
        "ORDER=4\nFLD_NAME=QTY_A\nFLD_ANAME=QTY\nDECIMALS=3\nDICT_ID=D_QTY\nSUMMED=1\n"
        "[PRICE]\nITEM_PARENT=REP_TABLE\nTABLE_NAME=LIST_TBL\nITEM_TYPE=NUM\nDECIMALS=-1\n"
        "[NO_TABLE]\nITEM_PARENT=REP_TABLE\n"
        "[AMOUNT_COL]\nWIDTH=90\n");
    EXPECT_EQ(report->ReportWidth(), 700);
    auto* table = dynamic_cast<o_rep_table*>(report->Components().at(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Id(), "LIST_TBL");
    // Only the numbered table keys are joined. SQL_ROW lies between them and must not slip in.
    EXPECT_EQ(table_sql, "Select CODE, QTY\r\nFrom &T_ITEMS\r\n");
    EXPECT_EQ(table->Height(), 500);  // a wrong integer keeps the default
    EXPECT_EQ(table->Row_Height(), 18);
    EXPECT_EQ(table->Header_Height, 35);
    EXPECT_EQ(table->Hor_Lines, Logic_True);
    // "REP_TABLE" names no table of its own: the section without a table name made one.
    EXPECT_EQ(bound_tables, 2);
    EXPECT_EQ(bound_columns, 3);

    // The second AMOUNT_COL section found the existing column, so the table holds two columns and
    // not three.
    ASSERT_EQ(table->Column_Count(), 2);
    auto* amount = dynamic_cast<O_Rep_Num_Column*>(table->Column("AMOUNT_COL"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(table->Column("AMT"), nullptr);  // found by CTRL, then renamed by its section
    EXPECT_EQ(amount->order, 4);
    EXPECT_EQ(amount->Width(), 90);  // the second section adjusted it
    // FLD_ANAME overrides FLD_NAME, so QTY and not QTY_A is used for both languages.
    EXPECT_EQ(amount->Fld_Name_Arab, "QTY");
    EXPECT_EQ(amount->Fld_Name_Latin, "QTY");
    EXPECT_EQ(amount->Decimals, 3);
    // The id given in the section does not end up on the column.
    EXPECT_EQ(amount->Dict_Id, "");
    EXPECT_EQ(amount->Summed, Logic_True);
    auto* price = dynamic_cast<O_Rep_Num_Column*>(table->Column("PRICE"));
    ASSERT_NE(price, nullptr);
    // A negative number of decimals is raised to 0.
    EXPECT_EQ(price->Decimals, 0);
}

TEST_F(Report_Template, FileFoundIgnoringCase) {
    // The process id keeps test runs that happen at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qzv_tpl_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "ini");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the search and the load.
    std::ofstream(dir / "ini" / "R_Items_01.frm") << "[MAIN]\nWIDTH=640\n";
    const std::string found = Report_Template_File(dir.string(), "R_ITEMS", "01");
    // The name is matched ignoring case, but the path comes back as spelled on disk, so it can be
    // opened on a case-sensitive file system.
    EXPECT_EQ(found, (dir / "ini" / "R_Items_01.frm").string());
    EXPECT_EQ(Report_Template_File(dir.string(), "R_ITEMS", "02"), "");
    Load_Report_Template(found, *form, hooks);
    ASSERT_NE(child<O_Report>(*form), nullptr);
    EXPECT_EQ(child<O_Report>(*form)->ReportWidth(), 640);
    plat::Owned<plat::Component> other(plat::Make<plat::Component>(nullptr));
    Load_Report_Template((dir / "missing.frm").string(), *other, hooks);
    // A missing file is no error and leaves the form untouched, without even an empty report.
    EXPECT_TRUE(other->Components().empty());
    std::filesystem::remove_all(dir);
    EXPECT_EQ(Template_Date_Format("month_yy"), MONTH_YY);
    // A format name that is not known falls back to DD_MM_YY.
    EXPECT_EQ(Template_Date_Format("YY_MM_DD"), DD_MM_YY);
}

}  // namespace
}  // namespace qzv
