// A report form reshaped by its template file over a database: the table the template makes
// runs the template's SQL, its double-quoted literal read as a value on either database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

// The design makes a bare report with no table, so column data found after a run can only come
// from the template.
class Template_Report_Form : public O_ROForm {
protected:
    using O_ROForm::O_ROForm;

public:
    void Design() override {
        auto* report = plat::Make<O_Report>(this);
        report->set_ReportWidth(600);
        report->set_ReportHeight(400);
        report->set_Language(LATIN);
        report->set_Create_Language(LATIN);
    }
};

class RO_Form_Template_Db : public test::Db_Test {};

TEST_P(RO_Form_Template_Db, TheTemplateTableRunsItsSql) {
    ASSERT_EQ(make_new_database(), 0);
    // The last row carries the test: its FORM_NAME is the text KEY_VAL while its KEY_VAL is C4.
    // Read as a column, "KEY_VAL" would compare those two, drop the row and leave only C2 and C3.
    for (const auto& [group, code] : {std::pair{"A1", "C1"}, std::pair{"A2", "C2"},
                                      std::pair{"A2", "C3"}, std::pair{"KEY_VAL", "C4"}})
        insert_row("S_FORM_VALUES_TBL",
                   {{"COMP_NO", "001"}, {"FORM_NAME", group}, {"KEY_VAL", code}});
    const std::filesystem::path file =
        test::temp_folder() / ("r_tpl_" + std::string(GetParam()) + ".frm");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded. Order By fixes the order the codes are compared in.
    std::ofstream(file) << "[LIST_TBL]\nSEC_TYPE=REP_TABLE\n"
                           "SQL_TABLE1=Select X.KEY_VAL AS CODE\n"
                           "SQL_TABLE2=From &S_FORM_VALUES_TBL X\n"
                           "SQL_TABLE3=Where X.FORM_NAME = \"KEY_VAL\" Or X.FORM_NAME = \"A2\"\n"
                           "SQL_TABLE4=Order By X.KEY_VAL\n"
                           "[CODE]\nITEM_PARENT=LIST_TBL\nITEM_TYPE=ID\nFLD_NAME=CODE\nWIDTH=80\n";
    plat::Owned<Template_Report_Form> form(plat::Make<Template_Report_Form>(nullptr));
    form->set_session_id(sid_);
    EXPECT_EQ(form->Load_Report_Form_Template(file.string()), 0);
    // The template has been read by now, and the run below works without its file.
    std::filesystem::remove(file);
    form->Generate_Report(pdScreen);
    std::vector<std::string> codes;
    for (const test::Recorded_Element& e : test::Recorded(*form->Report()))
        if (!e.is_line && e.kind == epColumnData) codes.push_back(e.latin);
    // The literal "KEY_VAL" is a value, not the column of that name.
    EXPECT_EQ(codes, (std::vector<std::string>{"C2", "C3", "C4"}));
}

// Both databases matter here: SQLite takes a double-quoted name that matches a column as that
// column, while MariaDB by default takes it as text.
INSTANTIATE_TEST_SUITE_P(Backends, RO_Form_Template_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
