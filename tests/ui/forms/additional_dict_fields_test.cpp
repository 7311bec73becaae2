// Tests of the additional fields of the additional-data form, on SQLite and MariaDB: the fields
// configured under the data-entry form's name + "__ADD" become display controls named after the
// control and the field, one per control (the first row by CTRL_LVAL), of the kind of the field's
// data type, captioned after their master control when the form has it; grid fields are not
// taken, and nothing is built when the registry does not know the name.
#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/forms/extra_de_form_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/additional_data.h"

namespace qzv {
namespace {

class Additional_Fields : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        auto plain = New_Dict("PLAIN");
        plain->set_Data_Type(IS_TEXT);
        Get_Module_Dict_List().Add(plain.release());
        // Rows by CTRL_LVAL: a grid field (not taken), PRICE, the note of a control the form
        // lacks, WEIGHT (a second field of ITEM_ID: not taken), a code field.
        field("ITEM_ID", "0", "ITEMS", "COST", "COST", "N", "Cost", "G1");
        field("ITEM_ID", "1", "ITEMS", "PRICE", "PRICE", "N", "Price");
        field("GROUP_ID", "2", "GROUPS", "ANOTE", "LNOTE", "C", "Note");
        field("ITEM_ID", "3", "ITEMS", "WEIGHT", "WEIGHT", "N", "Weight");
        field("SUPPLIER_ID", "4", "SUPPLIERS", "CITY", "CITY", "C", "City");
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Clear_Form_Registries();
        Db_Test::TearDown();
    }
    void field(const char* ctrl, const char* order, const char* dict, const char* a_field,
               const char* l_field, const char* type, const char* l_name, const char* grid = "NO") {
        insert_row("S_FORM_VALUES_TBL", {{"COMP_NO", Get_Session_Comp_Id(sid_)},
                                         {"FORM_NAME", "EXTRA_DE_FORM__ADD"},
                                         {"KEY_VAL", a_field},
                                         {"CTRL_NAME", ctrl},
                                         {"CTRL_AVAL", dict},
                                         {"CTRL_LVAL", order}});
        insert_row("S_DICT_TABLE_FIELDS_TBL", {{"DICT_ID", dict},
                                               {"AFLD_NAME", a_field},
                                               {"LFLD_NAME", l_field},
                                               {"DATA_TYPE", type},
                                               {"ANAME", std::string("ع ") + l_name},
                                               {"LNAME", l_name},
                                               {"GRID_ALIAS", grid},
                                               {"MASTER_DICT_ID", dict}});
    }
    plat::Owned<test::Extra_DE_Form> open_form() {
        plat::Owned<test::Extra_DE_Form> form{plat::Make<test::Extra_DE_Form>(nullptr)};
        form->set_session_id(sid_);
        auto* item = plat::Make<O_EDIT>(form.get());
        item->set_Name("ITEM_ID");
        item->set_ID("ITEM_ID");
        item->set_Parent(form.get());
        item->Caption().Assign("الصنف", "Item");
        form->DEForm_ToolBar()->Add_Btn("SYS_BTN_EXTRA_DATA", "", "", "", "", {});
        form->set_Dict_ID("PLAIN");
        return form;
    }
};

TEST_P(Additional_Fields, EachControlGetsItsFirstFieldAsADisplayControl) {
    Add_Extra_Data_Dict("EXTRA_DE_FORM__ADD");
    auto form = open_form();
    auto& extra = *dynamic_cast<TAdditional_Data*>(form->Additional_Data_Form()->Controls_Form());
    std::string names;
    for (int i = 0; i < extra.Form_Controls().count(); ++i)
        names += extra.Form_Controls().Get_Index(i)->Name() + " ";
    EXPECT_EQ(names, "ITEM_ID_PRICE GROUP_ID_LNOTE SUPPLIER_ID_CITY ");

    auto* price = dynamic_cast<O_Num_EDIT*>(form->Get_Control("ITEM_ID_PRICE"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->Caption().LText(), "Item/Price");
    EXPECT_EQ(price->Caption().AText(), "الصنف/ع Price");
    EXPECT_EQ(price->Fld_Name_Arab(), "PRICE");
    EXPECT_EQ(price->Master_Ctrl_ID(), "ITEM_ID");
    EXPECT_EQ(price->External_Ctrl_Type(), ectName);
    EXPECT_EQ(price->Ctrl_Mode(), CONTROL_IS_DISPLAYED);
    EXPECT_FALSE(price->Saved2Disk());

    // Without a master control on the form: the field's own names; differing field names make
    // a two-language edit, equal ones a code edit.
    auto* note = dynamic_cast<O_Text_EDIT*>(form->Get_Control("GROUP_ID_LNOTE"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Caption().LText(), "Note");
    EXPECT_NE(dynamic_cast<O_EDIT*>(form->Get_Control("SUPPLIER_ID_CITY")), nullptr);
    EXPECT_TRUE(form->DEForm_ToolBar()->btn_visible("SYS_BTN_EXTRA_DATA"));
}

TEST_P(Additional_Fields, AnUnknownFormNameBuildsNothing) {
    auto form = open_form();
    EXPECT_EQ(form->Get_Control("ITEM_ID_PRICE"), nullptr);
    EXPECT_FALSE(form->DEForm_ToolBar()->btn_visible("SYS_BTN_EXTRA_DATA"));
}

INSTANTIATE_TEST_SUITE_P(Backends, Additional_Fields, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
