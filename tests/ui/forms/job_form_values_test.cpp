// Tests of the values a background job puts into its form, on every backend: a drop-down list
// and a list box rebuilt from their "_B" and "_T" rows (one item per number, former items gone),
// plain values only from rows before the item numbers, a two-language text and a date, rows of
// unknown controls skipped, and a form name the registry does not know only clearing the form.
#include "ui/forms/job_form_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "db/new_database.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/forms/med_form_support.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/typed_edits.h"

namespace qzv {
namespace {

using test::Item_Form;

template <class T>
void add_to(Item_Form& form, const char* name) {
    T* control = plat::Make<T>(&form);
    control->set_Name(name);
    control->set_Parent(&form);
}

class Job_Form_Values : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Clear_Form_Registries();
        Item_Form::extra_design() = [](Item_Form& form) {
            add_to<O_ComboBox>(form, "KIND");
            add_to<O_ListBox>(form, "CHOICES");
            add_to<O_Text_EDIT>(form, "TITLE");
            add_to<O_Date_EDIT>(form, "DUE");
        };
        form.emplace(plat::Make<Item_Form>(nullptr));
        (*form)->Assign_Session_Id(sid_);
        (*form)->Start_Form(form->get());
    }
    void TearDown() override {
        form.reset();
        Item_Form::extra_design() = nullptr;
        Clear_Form_Registries();
        Db_Test::TearDown();
    }
    void value_row(const char* ctrl, const char* row_no, const char* a_value, const char* l_value,
                   const char* key = "JOB1") {
        insert_row("S_FORM_VALUES_TBL", {{"COMP_NO", "001"},
                                         {"FORM_NAME", "ITEM_FORM"},
                                         {"KEY_VAL", key},
                                         {"GRID_NAME", ""},
                                         {"CTRL_NAME", ctrl},
                                         {"ROW_NO", row_no},
                                         {"CTRL_AVAL", a_value},
                                         {"CTRL_LVAL", l_value}});
    }
    template <class T>
    T& ctrl(const char* name) {
        return *dynamic_cast<T*>((*form)->Get_Control(name));
    }

    std::optional<plat::Owned<Item_Form>> form;
};

TEST_P(Job_Form_Values, ListsArePutTogetherFromTheirRowsAndPlainValuesFromTheirOwn) {
    Add_Extra_Data_Dict("ITEM_FORM");
    auto& kind = ctrl<O_ComboBox>("KIND");
    kind.Add_Item("old", "old", "قديم", "Old");
    value_row("kind", "01_B", "a1", "l1");  // the name is upper-cased to find the control
    value_row("KIND", "01_T", "واحد", "One");
    value_row("KIND", "02_T", "اثنان", "Two");
    value_row("CHOICES", "01_T", "أ", "A");
    value_row("CHOICES", "01_B", "va", "vl");
    value_row("TITLE", "0000", "عنوان", "Title");
    value_row("TITLE", "0001", "لا", "Not this");  // an item number: no plain value
    value_row("DUE", "0000", "2026-12-14", "2026-12-14");
    value_row("NOPE", "0000", "x", "x");
    value_row("TITLE", "0000", "آخر", "Other", "JOB2");  // another job's key

    EXPECT_EQ(Load_Job_Form_Values(**form, "", "JOB1"), 0);
    ASSERT_EQ(kind.Items_Count(), 2);
    const T_Item_Lists& items = kind.Items();
    EXPECT_EQ(items.List(T_Item_List::Buffer_Arabic)[0], "a1");
    EXPECT_EQ(items.List(T_Item_List::Buffer_Latin)[0], "l1");
    EXPECT_EQ(items.List(T_Item_List::Latin)[0], "One");
    EXPECT_EQ(items.List(T_Item_List::Latin)[1], "Two");
    EXPECT_EQ(items.List(T_Item_List::Buffer_Arabic)[1], "");
    auto& choices = ctrl<O_ListBox>("CHOICES");
    ASSERT_EQ(choices.Items_Buffer_Arabic().count(), 1);
    EXPECT_EQ(choices.Get_Buffer_Item(0), "va");
    EXPECT_EQ(choices.Get_LItem(0), "A");
    auto& title = ctrl<O_Text_EDIT>("TITLE");
    EXPECT_EQ(title.AText(), "عنوان");
    EXPECT_EQ(title.LText(), "Title");
    EXPECT_EQ(ctrl<O_Date_EDIT>("DUE").AsText(), "2026-12-14");
}

TEST_P(Job_Form_Values, AFormNameTheRegistryDoesNotKnowOnlyClearsTheForm) {
    value_row("TITLE", "0000", "عنوان", "Title");
    auto& title = ctrl<O_Text_EDIT>("TITLE");
    title.set_LText("Before");
    EXPECT_EQ(Load_Job_Form_Values(**form, "ITEM_FORM", "JOB1"), 0);
    EXPECT_EQ(title.LText(), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, Job_Form_Values, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
