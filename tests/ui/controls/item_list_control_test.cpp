// Tests of what the list box and the check list box share, run on both: the texts shown across a
// language switch and the items' caption texts, items from a list-type dictionary entry, the
// inner list's mode, colours and width, the attached objects, and (on SQLite) items read from a
// table with the empty item first, the filter and the dictionary's filter.
#include "ui/controls/item_list_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "data/display_defaults.h"
#include "data/physical_table_names.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/check_list_box.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

std::string shown(const O_Item_List_Control* c) {
    std::string text;
    for (const std::string& row : c->ListBox()->Items()) text += (text.empty() ? "" : "|") + row;
    return text;
}

// Adds an item with its Arabic and Latin texts and one value to either control.
void add_item(O_Item_List_Control* c, const std::string& a, const std::string& l,
              const std::string& value) {
    if (auto* list = dynamic_cast<O_PreListBox*>(c))
        list->Add_Item(a, l, value, value);
    else
        static_cast<O_check_ListBox*>(c)->Add_Item(a, l, value);
}

struct Item_List : test::Control_Fixture<> {
    // A list box and a check list box, for the cases that hold for both.
    std::vector<O_Item_List_Control*> both() {
        return {add<O_ListBox>(10, 10, 200, 100), add<O_check_ListBox>(10, 120, 200, 100)};
    }
};

TEST_F(Item_List, TheRowsShowTheTextsOfTheControlsLanguage) {
    ASSERT_EQ(Add_Caption("T37_YES", "نعم", "Yes"), 0);
    const T_Logic kept = Main_Sys_Params().Use_Caption_Text();
    for (O_Item_List_Control* c : both()) {
        SCOPED_TRACE(c->Ctrl_Type());
        Main_Sys_Params().set_Use_Caption_Text(Logic_False);
        c->set_Language(LATIN);
        add_item(c, "ن", "Y", "1");
        add_item(c, "لا", "No", "0");
        c->set_Selected_Item(1);
        EXPECT_EQ(shown(c), "Y|No");
        c->set_Language(Get_Lang1());
        EXPECT_EQ(shown(c), "ن|لا");
        EXPECT_EQ(c->Selected_Item(), 1);  // the same item stays selected

        // With caption texts on, an item's caption id gives its texts in both languages.
        c->set_Caption_Id_Items(Text_Lines{"T37_YES"});
        c->Refresh_Lists();
        EXPECT_EQ(shown(c), "ن|لا");  // switched off
        Main_Sys_Params().set_Use_Caption_Text(Logic_True);
        c->Refresh_Lists();
        EXPECT_EQ(shown(c), "نعم|لا");
        c->set_Language(LATIN);
        EXPECT_EQ(shown(c), "Yes|No");
        EXPECT_EQ(c->Items_Arabic()[0], "نعم");
        EXPECT_EQ(c->Selected_Item(), 1);
    }
    Main_Sys_Params().set_Use_Caption_Text(kept);
}

TEST_F(Item_List, ModesShowTheInnerListInTheColoursOfTheDefaults) {
    const O_Defaults& defaults = Get_Defaults();
    for (O_Item_List_Control* c : both()) {
        SCOPED_TRACE(c->Ctrl_Type());
        EXPECT_EQ(c->Ctrl_Type(), IS_LIST);
        EXPECT_EQ(c->Caption_Width(), 0);
        c->Put_Mode(CONTROL_IS_DISPLAYED);
        EXPECT_FALSE(c->ListBox()->Enabled());
        EXPECT_EQ(c->Edit_Color(), defaults.F_Disable_Edit_Color);
        c->Put_Mode(CONTROL_IS_EDITED);
        EXPECT_TRUE(c->ListBox()->Enabled());
        EXPECT_EQ(c->Edit_Color(), defaults.F_Edit_Color);
        c->Put_Mode(CONTROL_IS_HIDDEN);
        EXPECT_FALSE(c->ListBox()->Visible());
        c->Put_Mode(CONTROL_IS_EDITED);
        EXPECT_TRUE(c->ListBox()->Visible());
        c->set_Edit_Color(plat::color::white);
        EXPECT_EQ(c->ListBox()->Color_(), plat::color::white);
        c->Put_Mode(CONTROL_IS_DISPLAYED);
        c->set_Edit_Color(plat::color::white);
        c->Settings_Changed();  // the saved display settings taken again
        EXPECT_EQ(c->Edit_Color(), defaults.F_Disable_Edit_Color);
        c->Put_Mode(CONTROL_IS_EDITED);

        // The list width places the list at the right edge, or at the left one right to left.
        c->set_List_Width(120);
        EXPECT_EQ(c->ListBox()->Left(), 200 - 120 - 1);
        c->set_Language(ARABIC);
        c->set_List_Width(100);
        EXPECT_EQ(c->ListBox()->Left(), 1);
        EXPECT_EQ(c->List_Width(), 100);
    }
}

TEST_F(Item_List, AttachedObjectsAreFreedOnlyWhenAsked) {
    auto* b = add<O_ListBox>();
    auto* shared = new Object;  // attached to two items: freed once
    Object kept;
    b->Add_raw_Item("أ", "A", "1", "1", shared);
    b->Add_raw_Item("ب", "B", "2", "2", shared);
    b->Add_raw_Item("ج", "C", "3", "3", &kept);
    b->Delete_Item(2);  // deleting an item leaves its object to the form
    EXPECT_EQ(b->Obj_Buffer().count(), 2);
    b->free_obj_list();
    EXPECT_EQ(b->Get_Buffer(0), nullptr);
    EXPECT_EQ(b->Get_Buffer(1), nullptr);
    EXPECT_EQ(b->Items_Count(), 2);
}

// ---- Items from a list-type dictionary entry ------------------------------------------------

struct Item_List_Dict : Item_List {
    void SetUp() override {
        Default_Session_Id() = "LB";
        Open_Basic_Session("LB")->Comp_Id = "01";
    }
    void TearDown() override {
        Free_Session_Dict_Lists("LB");
        while (Close_Basic_Session("LB") == 0) {
        }
        Default_Session_Id().clear();
    }
    O_Dict* add_dict(const char* id, T_Control_Type type,
                     std::initializer_list<const char*> lines) {
        O_Dict* dict = New_Dict(id).release();
        dict->FCtrl_Type = type;
        for (const char* line : lines) dict->F_Modules_Forms.add(line);
        Add_Session_Dict("LB", dict);
        return dict;
    }
    template <class T>
    T* bound(const char* dict_id) {
        auto* c = add<T>();
        c->set_session_id_external("LB");
        c->set_Language(LATIN);
        c->set_Dict_ID(dict_id);
        c->Load_From_Dict();
        return c;
    }
};

TEST_F(Item_List_Dict, AListEntryGivesOneItemPerValueOfBothLanguages) {
    // Language, stored value, text; the extra Arabic line has no Latin partner.
    add_dict("YES_NO", IS_LIST, {"0;Y;نعم", "1;YES;Yes", "0;N;لا", "1;NO;No", "0;X;زائد"});
    auto* list = bound<O_ListBox>("YES_NO");
    EXPECT_EQ(list->Items_Count(), 2);
    EXPECT_EQ(shown(list), "Yes|No");
    EXPECT_EQ(list->Get_Buffer_Item(1), "N");
    EXPECT_EQ(list->Get_Buffer_Latin_Item(1), "NO");
    EXPECT_EQ(list->Get_AItem(0), "نعم");
    EXPECT_EQ(list->Dictionary(), nullptr);  // the entry gives items, not a binding
    auto* check = bound<O_check_ListBox>("YES_NO");
    EXPECT_EQ(check->Items_Buffer()[0], "Y");  // the Arabic line's value
    EXPECT_EQ(shown(check), "Yes|No");

    // A control with items of its own, or an entry of another type, is bound as usual.
    O_Dict* codes = add_dict("CODES", IS_EDIT, {"0;Y;نعم", "1;Y;Yes"});
    EXPECT_EQ(bound<O_ListBox>("CODES")->Dictionary(), codes);
    EXPECT_EQ(bound<O_ListBox>("CODES")->Items_Count(), 0);
    auto* own = add<O_ListBox>();
    own->set_session_id_external("LB");
    own->Add_Item("ع", "own", "O", "o");
    own->set_Dict_ID("YES_NO");
    own->Load_From_Dict();
    EXPECT_EQ(own->Items_Count(), 1);
    EXPECT_NE(own->Dictionary(), nullptr);

    // A list entry without lines changes nothing.
    add_dict("EMPTY_LIST", IS_LIST, {});
    auto* empty = bound<O_ListBox>("EMPTY_LIST");
    EXPECT_EQ(empty->Items_Count(), 0);
    EXPECT_EQ(empty->Dictionary(), nullptr);
}

// ---- Items from a table -----------------------------------------------------------------------

class Item_List_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        phys_ = make_outside_table(module_, "LB", "T_LIST_ITEMS", "LI1",
                                   " (CODE VARCHAR(4), LCODE VARCHAR(4), KIND VARCHAR(1), ANAME "
                                   "VARCHAR(10), LNAME VARCHAR(10))");
        table_ = Table_Info_By_Name("T_LIST_ITEMS");
        for (const char* row : {"'02', 'L2', 'A', 'ب', 'Beta'", "'01', 'L1', 'A', 'ا', 'Alpha'",
                                "'03', 'L3', 'B', 'ج', 'Gamma'", "'01', 'L1', 'A', 'ا', 'Alpha'"})
            outside_.execute("INSERT INTO " + phys_ + " VALUES (" + row + ")");
    }
    void TearDown() override {
        controls_.clear();
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys_);
        Free_Session_Dict_Lists(sid_);
        module_.reset();
        Db_Test::TearDown();
    }
    template <class T>
    T* control() {
        controls_.emplace_back(plat::Make<T>(nullptr));
        auto* c = static_cast<T*>(controls_.back().get());
        c->set_session_id_external(sid_);
        c->set_Language(LATIN);
        c->set_Load_Data_Event(
            [this](O_Item_List_Control* sender) { loaded_by_.push_back(sender); });
        return c;
    }
    static void load(O_Item_List_Control* c, const char* filter) {
        c->Load_Data(filter, "CODE;ANAME", "LCODE;LNAME");
    }

    std::unique_ptr<O_Table_Module> module_;
    O_Table_Info* table_ = nullptr;
    std::string phys_;
    std::vector<plat::Owned<O_Item_List_Control>> controls_;
    std::vector<O_Item_List_Control*> loaded_by_;
};

TEST_P(Item_List_Db, TheEmptyItemThenTheRowsOfTheFilterInOrder) {
    auto* list = control<O_ListBox>();
    list->set_Master_Table_Info(table_);
    list->Add_Item("قديم", "old", "OLD", "old");
    load(list, "KIND = \"A\"");
    EXPECT_EQ(loaded_by_, (std::vector<O_Item_List_Control*>{list}));
    // Each text: the fields padded to their sizes, two blanks after each; the repeated row is
    // refused by the list box.
    EXPECT_EQ(shown(list), " None |L1    Alpha       |L2    Beta        ");
    EXPECT_EQ(list->Get_AItem(1), "01    ا           ");
    EXPECT_EQ(list->Get_Buffer_Item(2), "02");
    EXPECT_EQ(list->Get_Buffer_Latin_Item(2), "L2");
    EXPECT_EQ(list->Get_AItem(0), " بدون ");
    EXPECT_EQ(list->Get_Buffer_Item(0), "");
    EXPECT_EQ(list->Selected_Item(), 0);
    EXPECT_EQ(list->LText(), "");

    auto* check = control<O_check_ListBox>();
    check->set_Master_Table_Info(table_);
    load(check, "KIND = \"A\"");
    EXPECT_EQ(shown(check), " None |L1    Alpha       |L1    Alpha       |L2    Beta        ");
    EXPECT_EQ(check->Items_Buffer()[3], "02");

    // Without a table the event fires and nothing else happens.
    auto* tableless = control<O_ListBox>();
    tableless->Add_Item("ع", "kept", "K", "k");
    load(tableless, "");
    EXPECT_EQ(loaded_by_.size(), 3u);
    EXPECT_EQ(shown(tableless), "kept");
}

TEST_P(Item_List_Db, TheDictionarysFilterJoinsTheGivenOne) {
    O_Dict* dict = New_Dict("LIST_KINDS").release();
    dict->set_Fld_Names_Arab("KIND;CODE");
    dict->Init_Value().set_AsText("B");  // the kind before the code: KIND = "B"
    dict->set_Master_Table_Info(table_);
    Add_Session_Dict(sid_, dict);
    auto* list = control<O_ListBox>();
    list->set_Dict_ID("LIST_KINDS");
    list->Load_From_Dict();
    ASSERT_EQ(list->Dictionary(), dict);
    load(list, "");
    EXPECT_EQ(shown(list), " None |L3    Gamma       ");
    load(list, "CODE = \"01\"");
    EXPECT_EQ(shown(list), " None ");
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_List_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
