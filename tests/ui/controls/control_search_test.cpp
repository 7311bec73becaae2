// Tests of the forms a control opens: the refusals of its entry form and the key it takes back,
// the choice of its search form (and the box when there is none), the settings and condition
// lines it hands a search form, run as a real query on SQLite, and the search form of a launch
// that stops being freed.
#include "ui/controls/control_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/permissions.h"
#include "data/physical_table_names.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "platform/gui/class_registry.h"
#include "shell/desktop/popup_menus.h"
#include "tests/data/test_session.h"
#include "tests/db/db_fixture.h"
#include "tests/temp_folders.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/forms/default_search.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_opening.h"
#include "ui/forms/search_forms.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

// A column of a name, an order and a start mode.
O_Search_Column column(const char* name, int order = 0,
                       T_Control_Mode start_mode = CONTROL_IS_EDITED) {
    O_Search_Column c;
    c.Name = name;
    c.Order = order;
    c.Start_Mode = start_mode;
    return c;
}

// Flattens the line objects to plain strings, so a whole condition block can be compared with a
// literal vector in one expectation.
std::vector<std::string> lines_of(const Text_Lines& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.text);
    return out;
}

// A search form that records what it was handed when it would show, and counts its lives.
class Fake_Search_Form : public O_Query_Search_Form {
protected:
    using O_Query_Search_Form::O_Query_Search_Form;

public:
    // Tests compare this count with made: equal counts after a launch mean that no search form was
    // leaked, whether or not it was shown.
    ~Fake_Search_Form() override { ++freed; }
    void Create() override {
        O_Query_Search_Form::Create();
        ++made;
        // None of the three columns is marked as a key. DATE starts hidden and the others start
        // edited, which lets a launch be seen to change modes in both directions.
        Search_grid().Add_Column(column("CODE"));
        Search_grid().Add_Column(column("NAME", 1));
        Search_grid().Add_Column(column("DATE", 2, CONTROL_IS_HIDDEN));
    }
    // Returns at once instead of running a modal loop. The on_show hook runs while the form is
    // still alive, so a test must copy what it needs there; after the launch returns, the form is
    // gone.
    int Show_Form(T_Logic With_Start, T_Logic Modal) override {
        EXPECT_EQ(With_Start, Logic_True);
        EXPECT_EQ(Modal, Logic_True);
        ++shown;
        if (on_show) on_show(*this);
        return 0;
    }
    // Static because the launch makes the form through the class registry and the test never holds
    // the instance. The values outlive a test, so the fixtures reset them in SetUp.
    static inline int made = 0, freed = 0, shown = 0;
    static inline std::function<void(Fake_Search_Form&)> on_show;
};

// Records the boxes instead of showing them.
class Recording_Presenter : public Message_Presenter {
public:
    // Answers every box with Logic_True so that the caller goes on. texts and kinds grow together:
    // the same index describes the same box.
    T_Logic Present(T_Language, const std::string& text, const std::string&, int kind) override {
        texts.push_back(text);
        kinds.push_back(kind);
        return Logic_True;
    }
    std::vector<std::string> texts;
    std::vector<int> kinds;
};

// A data-entry form whose tool bar the test gives.
class Bar_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    void set_tool_bar(plat::WinControl* bar) { set_Panel(bar); }
};

// Gives each test an editable control on a Bar_Form, bound to the dictionary ITEMS, with two
// registered search forms and a presenter that records boxes. The registry, the presenter and the
// on_show hook are global, so TearDown undoes them.
class Control_Search : public test::Control_Fixture<Bar_Form> {
protected:
    void SetUp() override {
        Fake_Search_Form::made = Fake_Search_Form::freed = Fake_Search_Form::shown = 0;
        Fake_Search_Form::on_show = nullptr;
        // Both names build the same class. The lambda captures name by value because the loop
        // variable is gone when the registry calls it.
        for (const char* name : {"TS_FAKE", "TS_OTHER"})
            plat::Class_Registry::Global().Register(name, [name](plat::Component* owner) {
                plat::Component* form = plat::Make<Fake_Search_Form>(owner);
                // Drops the leading T: the class TS_FAKE yields a form named S_FAKE. Launches are
                // given the name without the T, and the tests read Name() to tell which of the two
                // classes was chosen.
                form->set_Name(std::string(name).substr(1));
                return form;
            });
        Main_Data().env_type = etdesktop;
        Set_Message_Presenter(&presenter);
        dict->set_Fld_Names_Arab("CODE");
        control = add();
        control->set_session_id_external(test::Test_Session::id);
        control->set_Language(LATIN);
        control->set_ID("ITEM");
        control->set_Dict_ID("ITEMS");
        // The control gets a plain pointer; the fixture's unique_ptr keeps ownership of the
        // dictionary.
        control->bind(dict.get());
    }
    void TearDown() override {
        // The presenter is a member of this fixture, so the global pointer to it must be withdrawn
        // before the fixture is destroyed.
        Set_Message_Presenter(nullptr);
        // Hooks capture locals of the test body by reference, and those no longer exist at this
        // point.
        Fake_Search_Form::on_show = nullptr;
        for (const char* name : {"TS_FAKE", "TS_OTHER"})
            plat::Class_Registry::Global().Unregister(name);
    }
    // Levels are numbered from 1, so the loop includes count: levels(2) stores the value 2 at
    // levels 1 and 2.
    void levels(int count) {
        dict->Format().Levels().set_Count(count);
        for (int level = 1; level <= count; ++level) dict->Format().Levels().Put(level, 2);
    }

    test::Test_Session session{"001", "U1", test::temp_folder().string() + "/"};
    std::unique_ptr<O_Dict> dict = New_Dict("ITEMS");
    Recording_Presenter presenter;
    test::Test_Control* control = nullptr;
};

TEST_F(Control_Search, ConditionLinesOfTheSearchGrid) {
    // The expected texts are compared character for character, so the uneven spacing and the mixed
    // case of "is NULL" belong to the expectation.
    const std::string detailed_a =
        R"(((A.DETAILED = "1") OR (A.DETAILED IS NULL) OR (A.DETAILED = "")))";
    const std::string held_a = R"(((A.HELD < "1")OR (A.HELD is NULL)))";
    struct Case {
        const char* name;
        const char* letter;
        int levels;
        T_Logic detailed, not_held;
        bool dict_search_filter, bound;
        std::vector<std::string> before;
        const char* sql_where;
        std::vector<std::string> filter;
        std::vector<std::string> expected;
    };
    // The dictionary filter, detailed and held conditions share one line, joined by " And ", with
    // a leading "AND " only after existing lines. SQL_Where takes its own line, prefixed "And "
    // once something precedes it. Filter lines stay separate, behind a lone "And" line if needed.
    // So {"X = 1"} with both settings on gives two lines, while "A.K > 2" with one filter line
    // gives three.
    const Case cases[] = {
        {"detailed codes of a two-level format, alias A without a letter, no leading AND",
         "",
         2,
         Logic_True,
         Logic_False,
         false,
         true,
         {},
         "",
         {},
         {detailed_a}},
        {"one level: no DETAILED condition; held codes left out under the letter",
         "B",
         1,
         Logic_True,
         Logic_True,
         false,
         true,
         {},
         "",
         {},
         {R"(((B.HELD < "1")OR (B.HELD is NULL)))"}},
        {"after the grid's own lines: AND, the conditions joined by And",
         "",
         3,
         Logic_True,
         Logic_True,
         false,
         true,
         {"X = 1"},
         "",
         {},
         {"X = 1", "AND " + detailed_a + " And " + held_a}},
        {"the dictionary's search filter first",
         "",
         1,
         Logic_False,
         Logic_True,
         true,
         true,
         {},
         "",
         {},
         {R"(A.ACTIVE = "1" And )" + held_a}},
        {"SQL_Where alone, then after conditions with And",
         "",
         1,
         Logic_False,
         Logic_True,
         false,
         true,
         {},
         "A.K > 2",
         {},
         {held_a, "And A.K > 2"}},
        {"filter lines alone",
         "",
         1,
         Logic_False,
         Logic_False,
         false,
         true,
         {},
         "",
         {"A.P = 1", "OR A.Q = 2"},
         {"A.P = 1", "OR A.Q = 2"}},
        {"filter lines after other lines: a line And",
         "",
         1,
         Logic_False,
         Logic_False,
         false,
         true,
         {},
         "A.K > 2",
         {"A.P = 1"},
         {"A.K > 2", "And", "A.P = 1"}},
        {"without a dictionary the detailed and held settings add nothing",
         "",
         2,
         Logic_True,
         Logic_True,
         true,
         false,
         {},
         "",
         {},
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        levels(k.levels);
        // The cases share one dictionary and one control, so each setting is written again in
        // every round; otherwise the filter of an earlier case would leak into the later ones.
        dict->F_Search_Filter_Event = nullptr;
        if (k.dict_search_filter)
            dict->F_Search_Filter_Event = [](const std::string& alias, std::string& filter) {
                // The alias arrives already resolved: with a blank table letter it is A, which
                // gives A.ACTIVE = "1" in the expected line.
                filter = alias + R"(.ACTIVE = "1")";
            };
        control->bind(k.bound ? dict.get() : nullptr);
        control->set_Table_Letter(k.letter);
        control->set_Search_Where_Detailed(k.detailed);
        control->set_search_not_held(k.not_held);
        control->set_SQL_Where(k.sql_where);
        // add appends, so the filter lines of the previous case have to go first.
        control->SQL_Where_Filter().clear();
        for (const std::string& line : k.filter) control->SQL_Where_Filter().add(line);
        Text_Lines where;
        for (const std::string& line : k.before) where.add(line);
        // Appends to the lines already in where, which is why the block is seeded with the grid's
        // own lines before the call.
        Add_Search_Conditions(*control, where);
        EXPECT_EQ(lines_of(where), k.expected);
    }
}

TEST_F(Control_Search, TheLaunchHandsTheSettingsOfTheControlToTheSearchForm) {
    // Two levels are needed for the DETAILED condition; with a single level the setting adds
    // nothing.
    levels(2);
    control->set_Search_Where_Detailed(Logic_True);
    control->SQL_Where_Filter().add("A.STALE = 1");  // emptied when the launch starts
    // Runs before the query filter event below, which must find the GRP field filled here. The
    // same value is later expected in the grid's Control_Filter_Flds.
    control->set_Search_Filter_Event([](O_Flds& flds) { flds.Add_Text_Fld("GRP", "G1"); });
    // Writes the conditions afresh on the control. Since the old SQL_Where and filter lines are
    // emptied earlier, neither A.OLD nor A.STALE may appear in the lines the form receives.
    control->set_Search_Query_Filter_Event([](O_CustomControl* sender, O_Flds& flds) {
        EXPECT_EQ(flds.get_text("GRP"), "G1");
        sender->set_SQL_Where("A.GRP = :GRP");
        sender->SQL_Where_Filter().add("A.KIND > 0");
    });
    // Does nothing when called; the test checks merely that the grid was given an event.
    control->set_Search_SQL_Event([](O_CustomControl*, Text_Lines&) {});
    // The lower-case name must match the column NAME, and the unknown NO_SUCH must be passed over
    // without harm. NAME goes from edited to hidden, DATE from hidden to edited.
    control->set_Search_Hidden_Ctrls("name;NO_SUCH");
    control->set_Search_Visible_Ctrls("DATE");
    control->set_SQL_Where("A.OLD = 1");  // blanked before the query filter event
    // Kept outside the hook because the form is already freed when the launch returns. For the
    // same reason seen is only compared with null afterwards, never followed.
    std::vector<std::string> where;
    T_Control_Mode name_mode = CONTROL_IS_UNKNOWN, date_mode = CONTROL_IS_UNKNOWN;
    std::string code_dict;
    Fake_Search_Form* seen = nullptr;
    Fake_Search_Form::on_show = [&](Fake_Search_Form& f) {
        seen = &f;
        EXPECT_EQ(f.session_id(), test::Test_Session::id);
        EXPECT_EQ(f.Language(), LATIN);
        EXPECT_EQ(f.Parent_Control(), control);
        EXPECT_EQ(f.Parent_Form(), form.get());
        EXPECT_EQ(f.Search_grid().Control_Filter_Flds().get_text("GRP"), "G1");
        EXPECT_TRUE(static_cast<bool>(f.Search_grid().Control_Sql_Event()));
        where = lines_of(f.Search_grid().SQL_Where());
        code_dict = f.Search_grid().Column_By_Id("CODE")->Dict_ID();
        name_mode = f.Search_grid().Column_By_Id("NAME")->Start_Mode();
        date_mode = f.Search_grid().Column_By_Id("DATE")->Start_Mode();
        EXPECT_EQ(f.Parent_Type(), spControl);
        EXPECT_EQ(f.Dict_ID(), "");
    };
    Fire_Edit_Search_Form(*control, "S_FAKE");
    ASSERT_NE(seen, nullptr);
    // Traced in order: the detailed condition opens the block without AND because the grid had no
    // lines, SQL_Where follows with its "And ", then a lone "And" separates the filter line.
    EXPECT_EQ(where, (std::vector<std::string>{
                         R"(((A.DETAILED = "1") OR (A.DETAILED IS NULL) OR (A.DETAILED = "")))",
                         "And A.GRP = :GRP", "And", "A.KIND > 0"}));
    EXPECT_EQ(name_mode, CONTROL_IS_HIDDEN);
    EXPECT_EQ(date_mode, CONTROL_IS_EDITED);
    EXPECT_EQ(code_dict, "ITEMS");  // no key column: the first column takes the dictionary

    // For a column the form takes the dictionary too; a form key disables the delete button of
    // the form's tool bar and its popup item.
    auto* bar = plat::Make<O_Basic_ToolBar>(form.get());
    bar->set_Parent(form.get());
    form->set_tool_bar(bar);
    O_UserBtn* delete_button = bar->Add_Btn("SYS_BTN_DELETE", "", "", "", "F3", {});
    o_popup_menu_item* delete_item = form->APopupMenu()->Add_Menu("SYS_BTN_DELETE", "", "", {});
    Fake_Search_Form::on_show = [&](Fake_Search_Form& f) {
        EXPECT_EQ(f.Parent_Type(), spColumn);
        EXPECT_EQ(f.Dict_ID(), "ITEMS");
    };
    // The control has no table key order yet, so this launch must leave button and item enabled.
    // It is the counterpart of the launch after set_Tbl_Key_Order(1), where both must be disabled.
    Fire_Column_Search_Form(*control, "S_FAKE");
    EXPECT_TRUE(delete_button->Enabled());
    EXPECT_TRUE(delete_item->Enabled());
    control->set_Tbl_Key_Order(1);
    Fire_Column_Search_Form(*control, "S_FAKE");
    EXPECT_FALSE(delete_button->Enabled());
    EXPECT_FALSE(delete_item->Enabled());
    // One launch for the edit and two for the column.
    EXPECT_EQ(Fake_Search_Form::shown, 3);
    EXPECT_EQ(Fake_Search_Form::freed, Fake_Search_Form::made);
}

TEST_F(Control_Search, TheSearchFormIsTheStoredOneElseTheGivenOneElseTheDictionarysDefault) {
    std::string shown_name;
    Fake_Search_Form::on_show = [&](Fake_Search_Form& f) { shown_name = f.Name(); };
    // The stored id wins over the given S_OTHER, and its lower case still finds S_FAKE.
    control->set_Search_ID("s_fake");
    Fire_Edit_Search_Form(*control, "S_OTHER");
    EXPECT_EQ(shown_name, "S_FAKE");
    // An id that names no registered form is skipped rather than ending the search. The given id
    // is then used, with blanks trimmed and case ignored.
    control->set_Search_ID("S_NO_SUCH");
    Fire_Edit_Search_Form(*control, " s_other ");
    EXPECT_EQ(shown_name, "S_OTHER");
    dict->FSearch = "S_OTHER";  // Search_ID falls back to the dictionary's
    control->set_Search_ID("");
    // The previous launch also showed S_OTHER, so without clearing the name the next expectation
    // would pass even if nothing was shown.
    shown_name.clear();
    Fire_Search_Form(*control, spControl);
    EXPECT_EQ(shown_name, "S_OTHER");

    // No registered form: the dictionary's default search form, shown modally.
    dict->FSearch.clear();
    std::string key_dict;
    // The watch is set before the launch because a modal form holds the caller until it closes;
    // the callback reads the key column and then closes the form itself. Here the grid has a key
    // column, and that one takes the dictionary.
    test::Modal_Watch<TO_Default_Search> watch([&](TO_Default_Search& f) {
        key_dict = f.Search_grid().Row_Key_Col()->Dict_ID();
        f.Close();
    });
    Fire_Search_Form(*control, spControl);
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(key_dict, "ITEMS");
    EXPECT_TRUE(presenter.texts.empty());

    // Nothing at all: message -1121 as an information box.
    control->bind(nullptr);
    Fire_Search_Form(*control, spControl);
    // An assertion rather than an expectation, since the next lines index the first element.
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("No Search for this control"), std::string::npos);
    EXPECT_EQ(presenter.kinds[0], mbInfo);
    EXPECT_EQ(Fake_Search_Form::freed, Fake_Search_Form::made);
}

TEST_F(Control_Search, ALaunchThatStopsShowsNothingAndFreesItsSearchForm) {
    // Made without an owner, so no form would free it; plain_owner does.
    auto* plain = plat::Make<test::Test_Control>(nullptr);  // on no form
    plat::Owned<test::Test_Control> plain_owner{plain};
    plain->bind(dict.get());
    struct Case {
        const char* name;
        test::Test_Control* who;
        T_Control_Mode mode;
        T_Format_Type format;
        bool refused_prevalidation;
        int shown;
    };
    // A displayed control still opens its search when the dictionary is segmented, and so does an
    // always displayed one, but a non-stop one does not. Refused pre-validation and a missing form
    // stop even an editable control.
    const Case cases[] = {
        {"editable", control, CONTROL_IS_EDITED, ftNone, false, 1},
        {"displayed, plain dictionary", control, CONTROL_IS_DISPLAYED, ftNone, false, 0},
        {"displayed, segmented dictionary", control, CONTROL_IS_DISPLAYED, ftSegmented, false, 1},
        {"always displayed, segmented", control, CONTROL_IS_ALWAYS_DISPLAYED, ftSegmented, false,
         1},
        {"displayed non-stop, segmented", control, CONTROL_IS_DISPLAYED_NON_STOP, ftSegmented,
         false, 0},
        {"refused pre-validation", control, CONTROL_IS_EDITED, ftNone, true, 0},
        {"on no form", plain, CONTROL_IS_EDITED, ftNone, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Reset for each case, so that the counts below describe a single launch.
        Fake_Search_Form::made = Fake_Search_Form::freed = Fake_Search_Form::shown = 0;
        k.who->set_mode(k.mode);
        dict->set_Format_Type(k.format);
        // Pre-validation is refused when this flag meets a form with an existing record and an
        // open transaction. The two form settings are the same for all cases, so the flag alone
        // decides.
        k.who->set_Disable_On_Has_Trans(Bool_To_Logic(k.refused_prevalidation));
        form->set_RecExist(Logic_True);
        form->Set_Has_Transaction(Logic_True);
        Fire_selected_Search_Form(*k.who, "S_FAKE");
        // The search form is made before the launch decides whether to show it, so made is 1 in
        // the refused cases too, and the launch must then free what it made.
        EXPECT_EQ(Fake_Search_Form::made, 1);
        EXPECT_EQ(Fake_Search_Form::shown, k.shown);
        EXPECT_EQ(Fake_Search_Form::freed, 1);
    }
    Fire_selected_Search_Form(*control, "S_NO_SUCH");  // no form: nothing, no box
    EXPECT_TRUE(presenter.texts.empty());
}

TEST_F(Control_Search, TheValidFilterComesFromTheEventElseFromTheDictionary) {
    // With neither an event nor a dictionary filter, the old value must be emptied, not kept.
    control->set_Valid_Filter("OLD");
    Do_Filter_Event(*control);
    EXPECT_EQ(control->Valid_Filter(), "");
    dict->F_Search_Filter_Event = [](const std::string& alias, std::string& filter) {
        // The test expects the text without a prefix, so the alias passed here is empty, unlike
        // the search conditions, where a blank letter becomes A.
        filter = (alias.empty() ? "" : alias + ".") + "ACTIVE = 1";
    };
    Do_Filter_Event(*control);
    EXPECT_EQ(control->Valid_Filter(), "ACTIVE = 1");
    // The dictionary's filter is still set at this point; the result "X" shows that the control's
    // own event replaces it and is not joined to it.
    control->set_valid_Filter_Event([](O_CustomControl* sender) { sender->set_Valid_Filter("X"); });
    Do_Filter_Event(*control);
    EXPECT_EQ(control->Valid_Filter(), "X");
}

// An entry form of items whose key control is ITEM_ID; it counts the forms made.
class Item_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    void Create() override {
        O_Form::Create();
        ++made;
        key = plat::Make<test::Test_Control>(this);
        // The form owns the control through Make; key is a borrowed pointer, usable only while the
        // form lives.
        key->set_Parent(this);
        key->set_ID("ITEM_ID");
        // The key order marks this control as the key, through which the opening control hands
        // over its value and takes the chosen one back.
        key->set_Tbl_Key_Order(1);
    }
    test::Test_Control* key = nullptr;
    static inline int made = 0;
};

// Adds an entry form, registered as TITEM_FORM and opened as ITEM_FORM, and a source of
// permissions for it. The base SetUp runs first and the base TearDown last.
class Control_Form_Opening : public Control_Search {
protected:
    void SetUp() override {
        Control_Search::SetUp();
        Item_Form::made = 0;
        plat::Class_Registry::Global().Register<Item_Form>("TITEM_FORM");
        // Returns the source that was in force, which TearDown puts back. The stub also checks
        // that permissions are asked for under the form id without the T.
        previous = Set_Form_Perms_Source([](const T_Form_Perms_Request& request) {
            EXPECT_EQ(request.form_id, "ITEM_FORM");
            return O_Perms::CreateInput();
        });
    }
    void TearDown() override {
        Set_Form_Perms_Source(previous);
        plat::Class_Registry::Global().Unregister("TITEM_FORM");
        Control_Search::TearDown();
    }
    T_Form_Perms_Source previous;
};

TEST_F(Control_Form_Opening, TheEntryFormIsNotOpenedWhenTheControlMayNotOpenIt) {
    O_Table_Info local_table;
    local_table.SetDB_Type(LOC_DB_TYPE);
    struct Case {
        const char* name;
        const char* form_id;
        T_Logic dont_fire;
        bool refused_prevalidation;
        const char* holder_name;
        bool other_company;
    };
    // Each row sets off one single refusal and leaves the other settings as they would be for an
    // opening, so a failure points to one rule.
    const Case cases[] = {
        {"blank form id", "", Logic_False, false, "", false},
        {"Dont_Fire_Form", "ITEM_FORM", Logic_True, false, "", false},
        {"refused pre-validation", "ITEM_FORM", Logic_False, true, "", false},
        {"on the form of that id", "ITEM_FORM", Logic_False, false, "item_form", false},
        {"master company not the session's", "ITEM_FORM", Logic_False, false, "", true},
    };
    form->set_RecExist(Logic_True);
    form->Set_Has_Transaction(Logic_True);
    // Form_ID falls back to the dictionary's form, so the control is unbound to make the blank id
    // of the first case truly blank.
    control->bind(nullptr);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        control->set_Form_ID(k.form_id);
        control->set_Dont_Fire_Form(k.dont_fire);
        control->set_Disable_On_Has_Trans(Bool_To_Logic(k.refused_prevalidation));
        // The lower-case item_form must be recognised as ITEM_FORM, so that a control on that form
        // does not open it again. The other cases blank the name.
        form->set_Name(k.holder_name);
        control->set_Master_Table_Info(k.other_company ? &local_table : nullptr);
        // A form opened by mistake is closed at once, so that the failure shows.
        test::Modal_Watch<Item_Form> guard([](Item_Form& f) { f.Close(); });
        control->Fire_Form();
        EXPECT_EQ(Item_Form::made, 0);
    }
}

TEST_F(Control_Form_Opening, AnEditableControlTakesBackTheKeyChosenInTheForm) {
    dict->FForm_Id = "ITEM_FORM";  // Form_ID falls back to the dictionary's
    EXPECT_EQ(Form_ID(*control), "ITEM_FORM");
    control->set_AsText("A1");
    std::string handed;
    // Reads the key before overwriting it: handed shows that the control's A1 reached the form,
    // and B2 is what should come back.
    auto choose_b2 = [&](Item_Form& f) {
        handed = f.key->AsText();
        f.key->set_AsText("B2");
        f.Close();
    };
    {
        // The inner block ends this watch before the next one is set up with a different callback.
        test::Modal_Watch<Item_Form> watch(choose_b2);
        control->Fire_Form();
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(handed, "A1");
    EXPECT_EQ(control->AsText(), "B2");
    control->set_mode(CONTROL_IS_DISPLAYED);
    {
        test::Modal_Watch<Item_Form> watch([&](Item_Form& f) {
            f.key->set_AsText("C3");
            f.Close();
        });
        control->Fire_Form();
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(control->AsText(), "B2");  // displayed: the key is not taken back
    // Both launches opened the form; being displayed stops the control from taking the key back,
    // not from opening.
    EXPECT_EQ(Item_Form::made, 2);
}

// The condition lines a launch hands the search form, run on SQLite: detailed codes (DETAILED
// "1", empty or NULL), not held, of the dictionary's group whose value holds both quotes.
class Control_Search_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the connection is used.
        if (HasFatalFailure()) return;
        // Returns the physical table name, which the direct INSERT and DROP statements need; the
        // query under test uses the logical name T_SEARCHED.
        phys_ = make_outside_table(
            module_, "ST", "T_SEARCHED", "SR1",
            " (ICODE VARCHAR(20), GRP VARCHAR(20), DETAILED CHAR(1), HELD CHAR(1))");
        // An SQL literal with the apostrophe doubled; the stored value is O'Neil "G".
        const std::string group = "'O''Neil \"G\"'";
        // A1, A2 and A3 cover the three accepted DETAILED values: '1', empty and NULL. A4 fails on
        // DETAILED '0', A5 on HELD '1', B1 on its group. The last entry is wrapped in std::string
        // because the list needs one element type.
        for (const std::string& values :
             {"'A1', " + group + ", '1', '0'", "'A2', " + group + ", '', '0'",
              "'A3', " + group + ", NULL, NULL", "'A4', " + group + ", '0', '0'",
              "'A5', " + group + ", '1', '1'", std::string("'B1', 'O', '1', '0'")})
            outside_.execute("INSERT INTO " + phys_ + " VALUES (" + values + ")");
        Fake_Search_Form::made = Fake_Search_Form::freed = Fake_Search_Form::shown = 0;
        plat::Class_Registry::Global().Register<Fake_Search_Form>("TS_FAKE");
    }
    void TearDown() override {
        Fake_Search_Form::on_show = nullptr;
        plat::Class_Registry::Global().Unregister("TS_FAKE");
        // TearDown also runs after a failed SetUp, when there may be no connection.
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys_);
        module_.reset();
        Db_Test::TearDown();
    }
    std::unique_ptr<O_Table_Module> module_;
    std::string phys_;
};

TEST_P(Control_Search_Db, TheConditionsFindDetailedCodesThatAreNotHeld) {
    auto dict = New_Dict("ITEMS");
    // The first field carries the group and the second the code. The initial value below belongs
    // to the group and becomes the condition on A.GRP.
    dict->set_Fld_Names_Arab("GRP;ICODE");
    dict->Init_Value().set_Text("O'Neil \"G\"");
    // More than one level, as otherwise the DETAILED condition would be left out.
    dict->Format().Levels().set_Count(2);
    dict->Format().Levels().Put(1, 1);
    dict->Format().Levels().Put(2, 1);
    plat::Owned<O_Form> form{plat::Make<O_Form>(nullptr)};
    auto* control = plat::Make<test::Test_Control>(form.get());
    control->set_Parent(form.get());
    control->set_session_id_external(sid_);
    control->bind(dict.get());
    control->set_Search_Where_Detailed(Logic_True);
    control->set_search_not_held(Logic_True);
    Text_Lines where;
    // Copies the lines, because the grid they belong to is freed with the form before the query is
    // built.
    Fake_Search_Form::on_show = [&](Fake_Search_Form& f) { where = f.Search_grid().SQL_Where(); };
    Fire_Edit_Search_Form(*control, "S_FAKE");
    ASSERT_EQ(where.count(), 1);
    // The value is put in double quotes, so its own double quotes are doubled while the apostrophe
    // stays single: O'Neil "G" becomes "O'Neil ""G""". The group condition comes first, before
    // detailed and held.
    EXPECT_EQ(where[0], R"((A.GRP = "O'Neil ""G""") And ((A.DETAILED = "1") OR )"
                        R"((A.DETAILED IS NULL) OR (A.DETAILED = "")) And ((A.HELD < "1")OR )"
                        R"((A.HELD is NULL)))");
    Text_Lines sql{"Select A.ICODE From &T_SEARCHED A", "Where"};
    for (const auto& line : where) sql.add(line.text);
    // Fixes the row order, on which the comparison of the joined codes depends.
    sql.add("Order By A.ICODE");
    O_Data_Table found;
    ASSERT_EQ(Sql_Lines_To_Data_Table(sid_, sql, found), 0);
    std::string codes;
    // A blank follows each code, hence the trailing one in the expected text.
    for (int row = 0; row < found.Rows_Count(); ++row) codes += found.Get_Text("ICODE", row) + " ";
    EXPECT_EQ(codes, "A1 A2 A3 ");
}

INSTANTIATE_TEST_SUITE_P(Backends, Control_Search_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
