// The column selection of a report on the offscreen desktop: its saved layouts listed after an
// empty entry (prefix matches included), ">" adding successive columns once each, the moves at
// the ends, a layout written and loaded again by a double click, the empty entry emptying the
// choice, and an empty layout id refused with its message while the form still closes.
#include "reports/engine/desktop/rep_columns_selection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/message_boxes.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/rep_column_layouts.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "tests/db/db_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/typed_edits.h"

namespace qzv {
namespace {

// A report form R_SL_SUM whose first table has the columns CODE, NAME and QTY.
class Sum_Report_Form : public O_ROForm {
protected:
    using O_ROForm::O_ROForm;

public:
    void Design() override {
        set_Name("R_SL_SUM");
        auto* report = plat::Make<O_Report>(this);
        auto* table = plat::Make<o_rep_table>(report);
        for (const char* id : {"CODE", "NAME", "QTY"}) {
            auto* column = plat::Make<O_Rep_ID_Column>(table);
            column->set_Name(id);
            column->set_Id(id);
            column->set_Fld_Name(id);
            column->Caption.Assign(std::string("ع ") + id, std::string("L ") + id);
            table->Add_Column(column);
        }
    }
};

struct Shown_Messages : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

class Rep_Columns_Selection : public test::Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        previous_ = Set_Message_Presenter(&shown_);
        report_form_ = plat::Owned<Sum_Report_Form>(plat::Make<Sum_Report_Form>(nullptr));
        report_form_->set_session_id(sid_);
    }
    void TearDown() override {
        form_.reset();
        report_form_.reset();
        Set_Message_Presenter(previous_);
        Db_Test::TearDown();
    }
    // A new selection form on the report form, started, in Latin.
    TO_Rep_columns_selection& open() {
        form_.reset();
        form_ =
            plat::Owned<TO_Rep_columns_selection>(plat::Make<TO_Rep_columns_selection>(nullptr));
        form_->set_session_id(sid_);
        form_->set_rep_form(report_form_.get());
        form_->Start_Form(form_.get());
        form_->set_Language(LATIN);
        return *form_;
    }
    static std::vector<std::string> keys(const O_ListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.Items_Count(); ++i) out.push_back(list.Get_Buffer_Latin_Item(i));
        return out;
    }
    static std::vector<std::string> latin(const O_ListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.Items_Count(); ++i) out.push_back(list.Get_LItem(i));
        return out;
    }

    plat::Owned<Sum_Report_Form> report_form_;
    plat::Owned<TO_Rep_columns_selection> form_;
    Shown_Messages shown_;
    Message_Presenter* previous_ = nullptr;
};

TEST_P(Rep_Columns_Selection, ColumnsAreAddedOnceEachAndMovedWithinTheEnds) {
    TO_Rep_columns_selection& f = open();
    EXPECT_EQ(keys(*f.OBJ_LIST), (std::vector<std::string>{"CODE", "NAME", "QTY"}));
    EXPECT_EQ(latin(*f.OBJ_LIST), (std::vector<std::string>{"L CODE", "L NAME", "L QTY"}));
    // No layout saved: no entries, not even the empty one.
    EXPECT_EQ(f.FILES_LIST->Items_Count(), 0);

    // With nothing selected ">" adds nothing and selects the first column.
    f.OBJ_LIST->set_Selected_Item(-1);
    f.Sel_BtnClick(f.Sel_Btn);
    EXPECT_EQ(f.SELECTED_LIST->Items_Count(), 0);
    EXPECT_EQ(f.OBJ_LIST->Selected_Item(), 0);
    // Clicked three times from the first column: the three columns; a chosen one is not added
    // again and the selection still moves on.
    for (int i = 0; i < 3; ++i) f.Sel_BtnClick(f.Sel_Btn);
    EXPECT_EQ(keys(*f.SELECTED_LIST), (std::vector<std::string>{"CODE", "NAME", "QTY"}));
    f.OBJ_LIST->set_Selected_Item(0);
    f.Sel_BtnClick(f.Sel_Btn);
    EXPECT_EQ(f.SELECTED_LIST->Items_Count(), 3);
    EXPECT_EQ(f.OBJ_LIST->Selected_Item(), 1);

    // Up on the first and down on the last change nothing; moves follow the selection.
    f.SELECTED_LIST->set_Selected_Item(0);
    f.Up_BtnClick(f.Up_Btn);
    f.SELECTED_LIST->set_Selected_Item(2);
    f.Down_BtnClick(f.Down_Btn);
    EXPECT_EQ(keys(*f.SELECTED_LIST), (std::vector<std::string>{"CODE", "NAME", "QTY"}));
    f.Up_BtnClick(f.Up_Btn);
    EXPECT_EQ(keys(*f.SELECTED_LIST), (std::vector<std::string>{"CODE", "QTY", "NAME"}));
    EXPECT_EQ(f.SELECTED_LIST->Selected_Item(), 1);
    f.Del_Selected_btnClick(f.Del_Selected_btn);
    EXPECT_EQ(keys(*f.SELECTED_LIST), (std::vector<std::string>{"CODE", "NAME"}));
    EXPECT_EQ(f.SELECTED_LIST->Selected_Item(), 0);
}

TEST_P(Rep_Columns_Selection, ALayoutIsWrittenListedAndLoadedAgain) {
    TO_Rep_columns_selection& f = open();
    f.OBJ_LIST->set_Selected_Item(2);
    f.Sel_BtnClick(f.Sel_Btn);
    f.Add_Selected_Column(0);
    f.SELECTION_ID->set_AsText("12");
    ASSERT_EQ(f.Save_Selection(), 0);
    Text_Lines names;
    ASSERT_EQ(Read_Rep_Columns(sid_, "R_SL_SUM", "12", names), 0);
    EXPECT_EQ(names.text(), "QTY\r\nCODE\r\n");
    // An empty choice writes a layout of no sections.
    TO_Rep_columns_selection& g = open();
    g.SELECTION_ID->set_AsText("1");
    ASSERT_EQ(g.Save_Selection(), 0);
    EXPECT_TRUE(Selected_Rep_Columns(sid_, "R_SL_SUM", "1").empty());
    // A layout of a form whose name begins with this one's is listed under its last part.
    ASSERT_EQ(Write_Rep_Columns(sid_, "R_SL_SUM_X", "7", {"[NAME]"}), 0);

    TO_Rep_columns_selection& h = open();
    std::vector<std::string> listed = keys(*h.FILES_LIST);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0], "");
    EXPECT_EQ(h.FILES_LIST->Get_LItem(0), "");
    std::sort(listed.begin() + 1, listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"", "1", "12", "7"}));
    const int twelve = h.FILES_LIST->Get_Value_Index(LATIN, "12");
    EXPECT_EQ(h.FILES_LIST->Get_LItem(twelve), " Selection  12");
    EXPECT_EQ(h.FILES_LIST->Get_AItem(twelve), " إختيار   12");

    // A double click loads the layout in its order; the empty entry empties the choice.
    h.FILES_LIST->set_Selected_Item(twelve);
    h.FILES_LISTDblClick(h.FILES_LIST);
    EXPECT_EQ(h.SELECTION_ID->AsText(), "12");
    EXPECT_EQ(keys(*h.SELECTED_LIST), (std::vector<std::string>{"QTY", "CODE"}));
    h.FILES_LIST->set_Selected_Item(0);
    h.FILES_LISTDblClick(h.FILES_LIST);
    EXPECT_EQ(h.SELECTION_ID->AsText(), "");
    EXPECT_EQ(h.SELECTED_LIST->Items_Count(), 0);
    EXPECT_TRUE(shown_.texts.empty());
}

TEST_P(Rep_Columns_Selection, AnEmptyOrUnsafeIdWritesNothing) {
    TO_Rep_columns_selection& f = open();
    f.Add_Selected_Column(0);
    f.SELECTION_ID->set_AsText(" ");
    f.FormDoIt(f.O_PFrmProp1);
    EXPECT_EQ(shown_.texts, std::vector<std::string>{"Empty Selection No"});
    f.SELECTION_ID->set_AsText("../x");
    EXPECT_EQ(f.Save_Selection(), Rep_Columns_Bad_Id);
    EXPECT_FALSE(std::filesystem::exists(Rep_Columns_Folder(sid_)) &&
                 !std::filesystem::is_empty(Rep_Columns_Folder(sid_)));
}

INSTANTIATE_TEST_SUITE_P(Backends, Rep_Columns_Selection, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
