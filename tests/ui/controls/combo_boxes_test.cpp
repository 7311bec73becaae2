// Tests of the combo boxes: the item lists kept at one length, the choice in and out of the
// buffers, the keys that open the list, and on SQLite the items of a dictionary's list of values
// and of a table, with a quote in a filter value kept a value and the chosen value and the rows
// behind the items surviving a filter.
#include "ui/controls/combo_boxes.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_lists.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/db_combo_box.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

using Combo_Boxes = test::Control_Fixture<>;

std::vector<std::string> Values(const O_PreComboBox& combo) {
    std::vector<std::string> values;
    for (int i = 0; i < combo.Items_Count(); ++i) values.push_back(combo.get_buffer_ltext(i));
    return values;
}

TEST_F(Combo_Boxes, ItemListsStayOfOneLengthAndInsertsKeepTheChoice) {
    auto* combo = add<O_ComboBox>();
    combo->set_Language(LATIN);
    combo->Add_item_row("A", "أ", "Alpha");
    combo->Add_item_row("B", "ب", "Beta");
    combo->set_Selected_Item(1);
    combo->Insert_Item(0, "Z", "Z", "ز", "Zulu");
    EXPECT_EQ(combo->Selected_Item(), 2);            // Beta moved one place and stays chosen
    combo->Insert_Item(99, "C", "C", "ج", "Gamma");  // past the count: appended
    EXPECT_EQ(Values(*combo), (std::vector<std::string>{"Z", "A", "B", "C"}));
    EXPECT_EQ(combo->Combo()->Items(),
              (std::vector<std::string>{"Zulu", "Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(combo->Items_Arabic().count(), 4);
    EXPECT_EQ(combo->Caption_Id_Items().count(), 4);
    combo->Delete_By_Refrence("A");
    EXPECT_EQ(Values(*combo), (std::vector<std::string>{"Z", "B", "C"}));
    combo->set_Items_Count(5);
    EXPECT_EQ(combo->Items_Latin().count(), 5);
    EXPECT_EQ(combo->get_items_ltext(4), "");
    EXPECT_EQ(combo->get_items_ltext(9), "");
    combo->set_Language(ARABIC);
    EXPECT_EQ(combo->Combo()->Items()[1], "ب");
}

// An item's object goes with its item: deleted, cut off by a smaller count, cleared or freed
// with the combo; an insert moves the objects with their items.
TEST_F(Combo_Boxes, ItemObjectsAreFreedWithTheirItems) {
    struct Counted : Object {
        explicit Counted(int& freed) : freed_(freed) {}
        ~Counted() override { ++freed_; }
        int& freed_;
    };
    int freed = 0;
    auto* combo = add<O_ComboBox>();
    std::vector<Object*> objects;
    for (const char* value : {"A", "B", "C", "D"}) {
        auto object = std::make_unique<Counted>(freed);
        objects.push_back(object.get());
        combo->Add_raw_Item(value, value, value, value, std::move(object));
    }
    combo->Insert_Item(0, "Z", "Z", "Z", "Z");
    EXPECT_EQ(combo->Item_Object(0), nullptr);
    EXPECT_EQ(combo->Item_Object(2), objects[1]);
    combo->Delete_Item(2);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(combo->Item_Object(2), objects[2]);
    combo->set_Items_Count(3);  // D cut off
    EXPECT_EQ(freed, 2);
    combo->free_obj_list();
    EXPECT_EQ(freed, 4);
    EXPECT_EQ(combo->Item_Object(1), nullptr);
    EXPECT_EQ(combo->Items_Count(), 3);  // the items stay, without objects

    combo->Add_raw_Item("E", "E", "E", "E", std::make_unique<Counted>(freed));
    combo->Free();
    EXPECT_EQ(freed, 5);
}

TEST_F(Combo_Boxes, TheBufferChoosesTheItemOrTakesTheChosenOne) {
    auto* combo = add<O_ComboBox>();
    combo->set_Language(LATIN);
    combo->set_Single_Value(Logic_True);
    combo->Add_item_row("A", "أ", "Alpha");
    combo->Add_item_row("B", "ب", "Beta");
    int changes = 0;
    combo->set_OnChangeValue([&](plat::Component*) { ++changes; });
    combo->LValue()->set_AsText("B");
    EXPECT_EQ(combo->Selected_Item(), 1);
    EXPECT_EQ(combo->text_caption(), "Beta");
    EXPECT_GE(changes, 1);
    // A value no item holds gives way to the item chosen on the screen.
    combo->LValue()->set_AsText("Q");
    EXPECT_EQ(combo->Selected_Item(), 1);
    EXPECT_EQ(combo->LValue()->AsText(), "B");

    // Two values per item; equal field names make the combo single-valued again.
    auto* pair = add<O_ComboBox>();
    pair->set_Language(LATIN);
    pair->Add_Item("a1", "l1", "x", "One");
    pair->Add_Item("a2", "l2", "y", "Two");
    pair->set_Selected_Item(1);
    EXPECT_EQ(pair->AValue()->AsText(), "a2");
    EXPECT_EQ(pair->LValue()->AsText(), "l2");
    pair->set_Fld_Name_Arab("KIND");
    pair->set_Fld_Name_Latin("KIND");
    ASSERT_EQ(pair->Single_Value(), Logic_True);
    pair->set_Selected_Item(0);
    EXPECT_EQ(pair->AValue()->AsText(), "l1");
    EXPECT_EQ(pair->LValue()->AsText(), "l1");
}

// Undone, a combo shown with no item chosen (its value empty) shows none again and holds its
// empty value: the Escape that undoes a choice must leave the value unchanged.
TEST_F(Combo_Boxes, UndoingAChoiceGivesBackNoItemChosen) {
    auto* combo = add<O_ComboBox>();
    combo->set_Language(LATIN);
    combo->set_Single_Value(Logic_True);
    combo->Add_item_row("A", "أ", "Alpha");
    combo->Add_item_row("B", "ب", "Beta");
    for (const int accepted : {-1, 0}) {
        combo->set_Selected_Item(-1);
        combo->LValue()->set_AsText(accepted < 0 ? "" : "A");
        combo->assign_Old_Value();
        combo->set_Selected_Item(1);
        ASSERT_EQ(combo->Is_Value_Changed(), Logic_True) << accepted;
        combo->UnDo();
        EXPECT_EQ(combo->Selected_Item(), accepted);
        EXPECT_EQ(combo->LValue()->AsText(), accepted < 0 ? "" : "A");
        EXPECT_EQ(combo->Is_Value_Changed(), Logic_False) << accepted;
    }
}

TEST_F(Combo_Boxes, SpaceOrACharacterOpensTheList) {
    show();
    auto* combo = add<O_ComboBox>();
    combo->Add_item_row("A", "أ", "Alpha");
    combo->Add_item_row("B", "ب", "Beta");
    for (plat::Key_Code key : {plat::vk::space, plat::Key_Code('B')}) {
        combo->Combo()->set_DroppedDown(false);
        plat::Key_Code k = key;
        combo->Combo()->KeyDown(k, 0);
        EXPECT_TRUE(combo->Combo()->DroppedDown()) << key;
    }
    combo->Combo()->set_DroppedDown(false);
    plat::Key_Code k = 'B';
    combo->Combo()->KeyDown(k, plat::shift::ctrl);
    EXPECT_FALSE(combo->Combo()->DroppedDown());
    // Up and Down left alone while the list is closed.
    combo->set_Disable_Selected_Keys(Logic_True);
    k = plat::vk::down;
    combo->Combo()->KeyDown(k, 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(combo->Selected_Item(), 0);
    combo->Combo()->set_DroppedDown(false);
}

// The combos on SQLite over S_VALUES_TBL.
class Combo_Box_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const auto& [group, code, name] :
             {std::tuple{"G1", "V1", "O'Brien \"the elder\""}, std::tuple{"G1", "V2", "Plain"},
              std::tuple{"G2", "V3", "Other"}}) {
            O_Flds row;
            row.Add_Text_Fld("DICT_ID", group);
            row.Add_Text_Fld("DICT_VAL", code);
            row.Add_Text_Fld("FLD_NAME", std::string("ar ") + name);
            row.Add_Text_Fld("FLD_VAL", name);
            ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_VALUES_TBL", row), 0);
        }
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
    }
    void TearDown() override {
        form_.reset();
        Get_Module_Dict_List().clear_data();
        Db_Test::TearDown();
    }
    template <class Combo>
    Combo* combo() {
        auto* c = plat::Make<Combo>(form_.get());
        c->set_Parent(form_.get());
        c->SetBounds(10, 10, 300, 24);
        c->set_Language(LATIN);
        return c;
    }
    O_DB_ComboBox* values_combo() {
        auto* c = combo<O_DB_ComboBox>();
        c->set_Single_Value(Logic_True);
        c->set_Load_Table_Info_Name("S_VALUES_TBL");
        c->set_Load_Fld_Name_Buffer("DICT_VAL");
        c->set_Load_Fld_Name_Arabic("FLD_NAME");
        c->set_Load_Fld_Name_Latin("FLD_VAL");
        c->set_Load_order("DICT_VAL");
        return c;
    }

    plat::Owned<O_Form> form_;
};

TEST_P(Combo_Box_Db, ItemsOfADictionaryList) {
    auto dict = New_Dict("KINDS");
    dict->F_Module_Id = "ST";
    dict->F_Dict_Visible = Logic_True;
    dict->FCtrl_Type = IS_LIST;
    for (const char* line : {"0;A;ar A", "1;A;en A", "0;B;ar B", "1;B;en B", "0;C"})
        dict->F_Modules_Forms.add(line);
    Get_Module_Dict_List().Add(dict.release());
    auto* c = combo<O_ComboBox>();
    c->set_Dict_ID("KINDS");
    c->Load_From_Dict();
    // The line without a caption adds a value only: the items stop at the shortest list.
    EXPECT_EQ(Values(*c), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(c->get_buffer_atext(1), "B");
    EXPECT_EQ(c->get_items_atext(1), "ar B");
    EXPECT_EQ(c->Combo()->Items(), (std::vector<std::string>{"en A", "en B"}));
}

TEST_P(Combo_Box_Db, AQuoteInAFilterValueStaysAValue) {
    struct Case {
        const char* name;
        std::string value;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"quotes of both kinds", "O'Brien \"the elder\"", {"V1"}},
        {"a value that tries to widen the filter", "x\" OR \"1\"=\"1", {}},
        {"a value that tries to end the statement", "x'); DELETE FROM S_VALUES_TBL; --", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* c = values_combo();
        c->set_Load_Filter("FLD_VAL = " + Sql_Text_Literal(k.value));
        c->Load_Combo_Data();
        EXPECT_EQ(Values(*c), k.expected);
    }
    // The table is whole.
    auto* all = values_combo();
    all->Load_Combo_Data();
    EXPECT_EQ(Values(*all), (std::vector<std::string>{"V1", "V2", "V3"}));

    // The plain combo's table load takes the same filters, after its item for no value.
    auto* plain = combo<O_ComboBox>();
    plain->set_Master_Table_Info(Table_Info_By_Name("S_VALUES_TBL"));
    plain->Load_Data("FLD_VAL = " + Sql_Text_Literal("O'Brien \"the elder\""), "DICT_VAL",
                     "DICT_VAL;FLD_VAL");
    EXPECT_EQ(Values(*plain), (std::vector<std::string>{"", "V1"}));
    EXPECT_EQ(plain->get_items_ltext(0), " None ");
    EXPECT_EQ(plain->Selected_Item(), 0);
}

TEST_P(Combo_Box_Db, ItemsOfTheMasterTableUnderTheValidFilter) {
    auto* c = combo<O_ComboBox>();
    c->set_Master_Table_Info(Table_Info_By_Name("S_VALUES_TBL"));
    c->set_Master_FldName("DICT_VAL");
    int filter_events = 0;
    c->set_valid_Filter_Event([&](O_CustomControl* sender) {
        ++filter_events;
        sender->set_Valid_Filter("FLD_VAL = " + Sql_Text_Literal("O'Brien \"the elder\""));
    });
    c->Load_Data_Form_Master_table();
    EXPECT_EQ(filter_events, 1);
    EXPECT_EQ(Values(*c), (std::vector<std::string>{"", "V1"}));
    EXPECT_EQ(c->get_items_ltext(0), "None");
    EXPECT_EQ(c->get_items_atext(0), "بدون");
}

TEST_P(Combo_Box_Db, TheChoiceAndTheRowsSurviveAFilter) {
    auto* c = values_combo();
    c->Load_Combo_Data();
    c->set_Selected_Item(1);  // V2
    ASSERT_EQ(c->LValue()->AsText(), "V2");
    EXPECT_EQ(c->Filter_Combo_Lists("DICT_ID", "G1"), 2);
    EXPECT_EQ(c->Selected_Item(), 1);
    EXPECT_EQ(c->LValue()->AsText(), "V2");
    // Filtered to G2, V3 is the first item and reads its own row.
    EXPECT_EQ(c->Filter_Combo_Lists("DICT_ID", "G2"), 1);
    EXPECT_EQ(c->get_fld_astext("FLD_VAL", 0), "Other");
    EXPECT_EQ(c->get_current_fld_astext("DICT_VAL"), "V3");
    EXPECT_EQ(c->LValue()->AsText(), "V3");  // V2 is gone: the buffer takes the choice
    EXPECT_EQ(c->get_fld_by_key("V1", "DICT_VAL", "FLD_VAL"), "O'Brien \"the elder\"");

    // With an item for no value first, the items still read their own rows.
    c->set_Load_Empty_Item(Logic_True);
    EXPECT_EQ(c->Filter_Combo_Lists("", ""), 4);
    EXPECT_EQ(c->get_fld_astext("FLD_VAL", 0), "");
    EXPECT_EQ(c->get_fld_astext("FLD_VAL", 1), "O'Brien \"the elder\"");
    EXPECT_EQ(c->Combo()->Items()[2], "Plain  ");

    // Without loaded fields a filter changes nothing.
    c->set_Load_Flds(Logic_False);
    EXPECT_EQ(c->Filter_Combo_Lists("DICT_ID", "G2"), 4);

    // Items taken out take their rows with them (the leak check sees any left behind).
    c->Delete_Item(1);
    EXPECT_EQ(c->get_fld_astext("FLD_VAL", 1), "Plain");
    c->set_Items_Count(1);
    EXPECT_EQ(c->Items_Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Combo_Box_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
