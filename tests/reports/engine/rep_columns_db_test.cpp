// Report columns over a session's dictionary and database: a name column read from its master
// column's record, columns loaded from their dictionary entries, columns made from the chosen
// dictionary fields, and rows refused by the site-prefix check.
#include "reports/engine/rep_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data_table.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "shell/system_dict.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class Rep_Columns_Db : public test::Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(make_new_database(), 0);
        ASSERT_EQ(System_Dict_Start(), 0);
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        report_->set_ReportWidth(600);
        report_->set_ReportHeight(1000);
        report_->set_Language(LATIN);
        report_->set_report_device(pdScreen);
        table_ = plat::Make<o_rep_table>(report_.get());
        table_->Data_Table = &data_;
        table_->set_Row_Height(20);
    }
    void TearDown() override {
        report_ = {};
        System_Dict_End();
        Db_Test::TearDown();
    }
    // A saved report configuration with the captions; its id.
    std::string save_config(const char* arabic, const char* latin) {
        plat::Owned<TRep_Config> c(plat::Make<TRep_Config>(nullptr, sid_, "ST"));
        c->Put("REP_FORM_NAME", "F1");
        c->Put("REP_ACAPTION", arabic);
        c->Put("REP_LCAPTION", latin);
        EXPECT_EQ(c->Save2Disk(), 0);
        return c->Rep_Id();
    }
    // The data cells of the column as (Arabic, Latin) pairs.
    std::vector<std::pair<std::string, std::string>> cells_of(const O_Rep_Column* column) {
        std::vector<std::pair<std::string, std::string>> cells;
        for (int p = 0; p < report_->PageCount(); ++p) {
            const O_Rep_Page* page = report_->Pages().Get_Item(p);
            for (int i = 0; i < page->Element_Count(); ++i) {
                const O_Element* e = page->Get_Element(i);
                if (e->Element_Parent == epColumnData && e->Parent_Item == column &&
                    e->Element_Type() != etElement)
                    cells.emplace_back(e->Arabic_Value().Text(), e->Latin_Value().Text());
            }
        }
        return cells;
    }
    void print() {
        report_->Clear_Pages();
        report_->AddPage();
        table_->Print_Table(table_->Table_Top());
    }

    plat::Owned<O_Report> report_;
    o_rep_table* table_ = nullptr;
    O_Data_Table data_;
};

TEST_P(Rep_Columns_Db, ANameColumnReadsTheRecordOfItsMasterColumn) {
    const std::string first = save_config("الأول", "First");
    data_.Add_text_Column("CODE");
    data_.Add_text_Column("REP_ACAPTION");
    for (const std::string& code : {first, std::string("NONE")}) {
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
    name->Master_Column_Id = "CODE";
    name->Fld_Name_Arab = "REP_ACAPTION";
    name->Fld_Name_Latin = "REP_LCAPTION";
    name->order = 2;
    table_->Add_Column(name);
    print();
    // A code without a record computes both sides from the row instead.
    EXPECT_EQ(cells_of(name), (std::vector<std::pair<std::string, std::string>>{
                                  {"الأول", "First"}, {"from the row", ""}}));
}

TEST_P(Rep_Columns_Db, ColumnsTakeWhatTheirDictionaryEntryGives) {
    O_Dict* amount_entry = Get_Dict_By_Id(sid_, "S_LOCAL_AMOUNT");
    O_Dict* config_entry = Get_Dict_By_Id(sid_, "S_REP_CONFIG");
    ASSERT_NE(amount_entry, nullptr);
    ASSERT_NE(config_entry, nullptr);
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
    EXPECT_EQ(code->Fld_Name_Arab, "REP_ID");  // an empty field name takes the entry's
    EXPECT_EQ(code->Caption.AText(), "تقرير");  // an empty side takes the entry's caption
    EXPECT_EQ(code->Caption.LText(), "Mine");
    config_entry->F_Force_Text = Logic_True;
    EXPECT_EQ(code->Get_Header_Caption().LText(), "Report");
    config_entry->F_Force_Text = Logic_False;

    config_entry->set_Ctrl_Mode(CONTROL_IS_HIDDEN);
    auto* hidden = plat::Make<O_Rep_ID_Column>(table_);
    hidden->Dict_Id = "S_REP_CONFIG";
    table_->Add_Column(hidden);
    hidden->Show_Item();
    EXPECT_EQ(hidden->Item_Mode(), imAlwaysHidden);
    config_entry->set_Ctrl_Mode(CONTROL_IS_UNKNOWN);
    EXPECT_EQ(hidden->Item_Mode(), imAlwaysHidden);  // kept once loaded

    // The chosen fields: made once, numbers summed, loaded from their entries after the 2
    // decimals they start with.
    std::vector<T_Rep_Dict_Field> fields(3);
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
    table_->Create_Columns_From_Dict_Fields();
    const O_Rep_Column* net = table_->Column("C_NET");
    const O_Rep_Column* note = table_->Column("C_NOTE");
    ASSERT_NE(net, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(table_->Column_Count(), 5);
    EXPECT_EQ(net->Tag(), 12345);
    EXPECT_EQ(net->order, 101);
    EXPECT_EQ(net->Width(), 70);
    EXPECT_EQ(net->Decimals, 3);
    EXPECT_EQ(net->Summed, Logic_True);
    EXPECT_EQ(note->order, 102);
    EXPECT_EQ(note->Width(), 200);
    EXPECT_EQ(note->Caption.LText(), "Note");
    EXPECT_EQ(note->Summed, Logic_False);
    amount_entry->Format().set_Dec(2);
}

INSTANTIATE_TEST_SUITE_P(Backends, Rep_Columns_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
