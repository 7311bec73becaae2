// Tests of the control-attributes form on every backend: the elements of an item form listed in
// their order with their kinds and default-value dictionaries, the edit rules of the cells, a
// save that leaves only the changed rows (read back by the item form's start), and a user who is
// not a super user fixed to his own id.
#include "ui/forms/ctrls_attributes_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/param_lists.h"
#include "data/control_attributes.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "db/new_database.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/forms/med_form_support.h"
#include "ui/forms/form_popup.h"
#include "ui/forms/search_forms.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

using test::Item_Form;

// Each case opens the attributes form over one live item form, `inspected`, and looks at the grid
// rows it builds. Changes to the inspected form made before open_form therefore show up in the
// listing. The fixture also changes state shared by the whole process (form registries, message
// presenter, type of the current user), and TearDown has to put that back for the next case.
class Ctrls_Attributes : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the check stops this
        // one from going on without a session. TearDown still runs after it, which is why
        // kept_type has a starting value.
        if (HasFatalFailure()) return;
        Clear_Form_Registries();
        // Message boxes go to the recorder, so the cases can count them in `shown` and read their
        // text.
        Set_Message_Presenter(&presenter);
        Set_Session_User_Id(sid_, "U1");
        // The type is read before it is overwritten; TearDown could not restore it otherwise. The
        // administrator is the default of these cases, and a case that needs a normal user sets it
        // before opening the form.
        kept_type = Current_User().F_Local_User_Type;
        Current_User().F_Local_User_Type = utADMIN_USER;
        // The form has no parent, so the Owned pointer alone decides when it dies. The optional
        // lets SetUp create it late and TearDown destroy it early.
        inspected.emplace(plat::Make<Item_Form>(nullptr));
        (*inspected)->Assign_Session_Id(sid_);
        // A popup item the control security may switch off.
        (*inspected)->add_item("ITEM_MENU")->set_Tag(Secured_Menu_Tag);
    }
    void TearDown() override {
        // The inspected form goes first, while the session, the presenter and the user type it ran
        // with are still in place.
        inspected.reset();
        Current_User().F_Local_User_Type = kept_type;
        Clear_Form_Registries();
        Set_Message_Presenter(nullptr);
        Db_Test::TearDown();
    }
    // Start_Form comes last because it builds the rows from the session, the inspected form, its
    // name and Show_Hidden. The result only points to the inspected form, so it must be gone
    // before TearDown destroys that one; as a local of the test body it is.
    plat::Owned<TCtrls_Attributes_Form> open_form(T_Logic show_hidden = Logic_True) {
        plat::Owned<TCtrls_Attributes_Form> form{plat::Make<TCtrls_Attributes_Form>(nullptr)};
        form->set_session_id(sid_);
        form->set_Frm(inspected->get());
        form->set_Frm_Name((*inspected)->Name());
        form->set_Show_Hidden(show_hidden);
        form->Start_Form(form.get());
        return form;
    }
    // Grid rows count from 1. Empty rows are skipped, so the list holds just the elements, in grid
    // order.
    static std::vector<std::string> names(TCtrls_Attributes_Form& form) {
        std::vector<std::string> list;
        O_Grid& grid = *form.Ctrls_Grid();
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (grid.Empty_Row(row) != Logic_True)
                list.push_back(grid.Get_astext("CTRL_NAME", row));
        return list;
    }
    // Looks the row up by the text in CTRL_NAME; the callers take a result above 0 as found.
    static int row_of(TCtrls_Attributes_Form& form, const std::string& name) {
        return form.Ctrls_Grid()->Get_Columns_Index("CTRL_NAME", name);
    }

    test::Recording_Presenter presenter;
    std::optional<plat::Owned<Item_Form>> inspected;
    T_User_Type kept_type = utNORMAL_USER;
};

TEST_P(Ctrls_Attributes, TheElementsAreListedInTheirOrder) {
    Item_Form& f = **inspected;
    // NOTE2 is hidden before the form opens, so finding it below shows that Show_Hidden, which
    // open_form turns on by default, lets hidden controls in.
    f.note2->Put_Mode(CONTROL_IS_HIDDEN);
    // The numeric type is what gives LINE_QTY the S_LOCAL_AMOUNT dictionary in the table below,
    // while the other rows get S_EMPTY_DATA.
    f.column->set_Data_Type(IS_NUMBER);
    auto form = open_form();
    // The Status list offers "Default", "Disable" and "Hide".
    auto* status = dynamic_cast<O_Combo_Column*>(form->Ctrls_Grid()->get_column_by_id("CTRL_MODE"));
    ASSERT_NE(status, nullptr);
    // This must be a fatal check, since the lines below index the items up to 2.
    ASSERT_EQ(status->Items_Count(), 3);
    EXPECT_EQ(status->Items_Latin()[1], "Disable");
    EXPECT_EQ(status->Items_Buffer_Arabic()[1], "D");
    EXPECT_EQ(status->Items_Buffer_Latin()[2], "H");
    const std::vector<std::string> listed = names(*form);
    // A missing name is reported here and gives the list's size as its position, so the
    // comparisons after it still run without reading past the end.
    const auto at = [&](const std::string& name) {
        const auto it = std::find(listed.begin(), listed.end(), name);
        EXPECT_NE(it, listed.end()) << name;
        return it - listed.begin();
    };
    // Pages, controls by position, the grid and its column, buttons, popup items.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), "PAGE_NOTES");
    EXPECT_LT(at("ITEM_CODE"), at("ITEM_NAME"));
    EXPECT_LT(at("ITEM_NAME"), at("NOTE1"));
    EXPECT_LT(at("NOTE1"), at("NOTE2"));
    // The column must follow its grid directly, with no other element between them, hence the
    // exact distance of 1 instead of a plain "before".
    EXPECT_EQ(at("LINES") + 1, at("LINE_QTY"));
    EXPECT_LT(at("NOTE2"), at("LINES"));
    EXPECT_EQ(listed.back(), "ITEM_MENU");
    O_Grid& grid = *form->Ctrls_Grid();
    // A null type means the kind is not compared in the loop. For ITEM_NAME it is checked
    // afterwards against the control's own type.
    const struct {
        const char* name;
        const char* type;
        const char* l_caption;
        const char* dict;
    } rows[] = {{"PAGE_NOTES", "IS_PAGE", "[Page]", "S_EMPTY_DATA"},
                {"LINES", "IS_GRID", "[Grid]LINES", "S_EMPTY_DATA"},
                {"LINE_QTY", nullptr, "[COL]LINE_QTY", "S_LOCAL_AMOUNT"},
                {"ITEM_MENU", "IS_MENU", "[Menu]Item", "S_EMPTY_DATA"},
                {"ITEM_NAME", nullptr, "ITEM_NAME", "S_EMPTY_DATA"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const int row = row_of(*form, r.name);
        ASSERT_GT(row, 0);
        if (r.type != nullptr) {
            EXPECT_EQ(grid.Get_astext("CTRL_TYPE", row), r.type);
        }
        EXPECT_EQ(grid.Get_ltext("CTRL_CAPTION", row), r.l_caption);
        // The dictionary is asked for by cell, because the one DEFAULT_VALUE column serves
        // elements with different dictionaries.
        EXPECT_EQ(grid.get_column_by_id("DEFAULT_VALUE")->Get_cell_Dict_Id(row), r.dict);
        // Nothing is stored for this form yet, so no row may start as changed.
        EXPECT_EQ(grid.Get_aslogic("CHANGED", row), Logic_False);
    }
    EXPECT_EQ(grid.Get_astext("CTRL_TYPE", row_of(*form, "ITEM_NAME")),
              Control_Type_Name(f.name->Ctrl_Type()));
    EXPECT_EQ(Control_Type_Name(IS_EDIT), "IS_EDIT");
    EXPECT_EQ(Control_Type_Name(IS_PAGE), "IS_PAGE");
    EXPECT_EQ(Control_Type_Name(IS_BUTTON), "IS_BUTTON");

    // Without Show_Hidden a hidden control is not listed; an always-hidden one never is.
    f.note1->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    // Both the current mode and the original one are set to always hidden.
    f.note1->set_Ctrl_Org_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    // A second attributes form opens over the same inspected form while the first is still alive;
    // it lists the modes as they are now.
    auto plain = open_form(Logic_False);
    const std::vector<std::string> shown = names(*plain);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "NOTE2"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "NOTE1"), 0);
    // The visible control is counted too, so an empty listing cannot pass for a correct filter.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "ITEM_NAME"), 1);
}

TEST_P(Ctrls_Attributes, ThePopupEntryOpensItOverTheForm) {
    Install_Ctrls_Attributes_Form();
    Item_Form& f = **inspected;
    f.set_Language(LATIN);
    // The starting values differ from the expected ones (null, Arabic, not hidden), so a watch
    // that never ran would fail the checks at the end.
    o_preForm* frm = nullptr;
    std::string name, listed_first;
    T_Logic hidden = Logic_False;
    T_Language language = ARABIC;
    {
        // The callback runs while the dialog is open and copies out what the checks need, because
        // the dialog is not available once the call below returns.
        test::Modal_Watch<TCtrls_Attributes_Form> watch([&](TCtrls_Attributes_Form& form) {
            frm = form.Frm();
            name = form.Frm_Name();
            hidden = form.Show_Hidden();
            language = form.Language();
            listed_first = form.Ctrls_Grid()->Get_astext("CTRL_NAME", 1);
            // Closing the dialog ends its modal run; without this the opening call would not come
            // back.
            form.Close();
        });
        f.Open_Ctrl_Attributes_Form(nullptr);
        EXPECT_TRUE(watch.Seen());
    }
    // The installed entries are dropped before the checks, so a failing check cannot leave them
    // for later cases.
    Form_Admin_Forms() = {};
    EXPECT_EQ(frm, &f);
    EXPECT_EQ(name, "ITEM_FORM");
    EXPECT_EQ(hidden, Logic_True);
    EXPECT_EQ(language, LATIN);
    EXPECT_EQ(listed_first, "PAGE_NOTES");  // started
}

TEST_P(Ctrls_Attributes, TheEditRulesOfTheCells) {
    Item_Form& f = **inspected;
    // Two lines per row must be set before the form opens; this is the condition behind the
    // refused CTRL_MODE of LINE_QTY below.
    f.grid->set_Max_Lines(2);
    auto form = open_form();
    O_Grid& grid = *form->Ctrls_Grid();
    // Asks the form's rule directly, as a cell would before an edit. The answer starts as true, so
    // a refusal counts only if the handler writes it.
    const auto open = [&](const char* element, const char* col_id) {
        const int row = row_of(*form, element);
        EXPECT_GT(row, 0) << element;
        T_Logic ok = Logic_True;
        form->Changed_Row_PreValid(grid.get_column_by_id(col_id), row, ok);
        return ok == Logic_True;
    };
    // Nothing but CHANGED on an unchanged row.
    EXPECT_TRUE(open("ITEM_NAME", "CHANGED"));
    EXPECT_FALSE(open("ITEM_NAME", "CTRL_MODE"));
    // All five rows are marked first, since an unchanged row refuses everything but CHANGED.
    // Without this the cases expected to be closed would pass for the wrong reason.
    for (const char* element : {"ITEM_NAME", "PAGE_NOTES", "LINES", "LINE_QTY", "ITEM_MENU"})
        grid.Set_aslogic("CHANGED", row_of(*form, element), Logic_True);
    // The closed cells depend on the kind of element: a page has a mode but no default value, and
    // a popup item has no caption, dictionary or log setting to edit. ITEM_NAME, an ordinary
    // control, is open in the four columns tried.
    const struct {
        const char* element;
        const char* col;
        bool open;
    } cases[] = {
        {"ITEM_NAME", "CTRL_MODE", true},
        {"ITEM_NAME", "DEFAULT_VALUE", true},
        {"ITEM_NAME", "CTRL_CAP", true},
        {"ITEM_NAME", "S_SAVE_TRANS_LOG", true},
        {"PAGE_NOTES", "CTRL_MODE", true},
        {"PAGE_NOTES", "DEFAULT_VALUE", false},
        {"LINES", "FORCE_DEFAULT", false},
        {"LINES", "CTRL_WIDTH", false},
        {"ITEM_MENU", "CTRL_CAP", false},
        {"ITEM_MENU", "SAVE2DICT_TRANS", false},
        {"ITEM_MENU", "S_SAVE_TRANS_LOG", false},
        // The column of a grid laying a row on two lines keeps its mode.
        {"LINE_QTY", "CTRL_MODE", false},
        {"LINE_QTY", "DEFAULT_VALUE", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(open(c.element, c.col), c.open) << c.element << " " << c.col;
    // The rule reaches the cell through the column.
    EXPECT_EQ(grid.get_column_by_id("CTRL_MODE")->Cell_Can_Be_Focused(row_of(*form, "LINE_QTY")),
              Logic_False);
}

// A default value typed for an element of a dictionary with a table must be one of its codes.
TEST_P(Ctrls_Attributes, ADefaultValueIsACodeOfTheElementsDictionary) {
    // U9 is the code the dictionary will accept; NOBODY, typed below, has no row in this table.
    insert_row("S_USER_TBL", {{"USER_ID", "U9"}, {"ANAME", "U9"}, {"LNAME", "U9"}});
    auto users = New_Dict("T_USERS");
    users->set_Fld_Names_Arab("USER_ID");
    users->set_master_Table_Info_Name("S_USER_TBL");
    // The module's list takes over the dictionary through release, so the local pointer must not
    // be used after this line.
    Get_Module_Dict_List().Add(users.release());
    // Cleaning up in a destructor also covers a fatal assertion that leaves the test early. The
    // object is declared before the form and so runs after the form is destroyed; the session's
    // lists are freed before the module list they may draw on is emptied.
    struct Dicts_Dropped {
        std::string sid;
        ~Dicts_Dropped() {
            Free_Session_Dict_Lists(sid);
            Get_Module_Dict_List().clear_data();
        }
    } dropped{sid_};
    (*inspected)->key->set_Dict_ID("T_USERS");
    auto form = open_form();
    O_Grid& grid = *form->Ctrls_Grid();
    auto* value = dynamic_cast<O_PreEdit_Column*>(grid.get_column_by_id("DEFAULT_VALUE"));
    ASSERT_NE(value, nullptr);
    // Follows the steps of a user's edit: mark the row as changed, let the rule prepare the cell,
    // then type the text. Validation is left to the caller, which gets the row back.
    const auto enter = [&](const char* element, const char* text) {
        const int row = row_of(*form, element);
        grid.Set_aslogic("CHANGED", row, Logic_True);
        T_Logic ok = Logic_True;
        form->Changed_Row_PreValid(value, row, ok);
        EXPECT_EQ(ok, Logic_True) << element;
        grid.Set_astext("DEFAULT_VALUE", row, text);
        return row;
    };
    // Messages from opening the form are dropped, so the counts below belong to the validations.
    presenter.shown.clear();
    int row = enter("ITEM_CODE", "NOBODY");
    EXPECT_EQ(value->Get_cell_Dict_Id(row), "T_USERS");
    EXPECT_TRUE(value->Button_Visible()) << "the search of a dictionary with a table";
    EXPECT_EQ(value->Validate_Cell(row), Logic_False);
    ASSERT_EQ(presenter.shown.size(), 1U) << "the refusal says why";
    // The code is corrected in the same cell without preparing it again, so the validation has to
    // find the dictionary left by the refused attempt.
    grid.Set_astext("DEFAULT_VALUE", row, "U9");
    EXPECT_EQ(value->Validate_Cell(row), Logic_True);
    EXPECT_EQ(value->Get_cell_Dict_Id(row), "S_EMPTY_DATA") << "a valid code keeps no search";
    EXPECT_FALSE(value->Button_Visible());
    // An element without a dictionary takes any text, with no search.
    row = enter("ITEM_NAME", "anything");
    EXPECT_EQ(value->Get_cell_Dict_Id(row), "S_EMPTY_DATA");
    EXPECT_FALSE(value->Button_Visible());
    EXPECT_EQ(value->Validate_Cell(row), Logic_True);
    // The count is still 1, so neither of the two accepted values showed a message.
    EXPECT_EQ(presenter.shown.size(), 1U);
}

TEST_P(Ctrls_Attributes, ASaveLeavesOnlyTheChangedRows) {
    const std::string comp = Get_Session_Comp_Id(sid_);
    // Writes a stored setting directly to the table. The user id "NO" marks a row meant for all
    // users, which the form shows as an empty USER_ID.
    const auto stored = [&](const char* user, const char* ctrl, const char* changed) {
        insert_row("S_CTRL_ATTR_TBL", {{"COMP_ID", comp},
                                       {"FORM_NAME", "ITEM_FORM"},
                                       {"USER_ID", user},
                                       {"CTRL_NAME", ctrl},
                                       {"CTRL_LCAPTION", "Old"},
                                       {"CHANGED", changed}});
    };
    stored("NO", "ITEM_CODE", "1");  // the key's row, not changed again: goes
    stored("NO", "NOTE1", "1");      // shown and changed again below
    stored("U7", "NOTE2", "0");      // another user's unchanged row: goes
    stored("U7", "ITEM_NAME", "1");  // another user's changed row: stays
    {
        // The block ends the form's life before the results are read, so the checks see just what
        // reached the database.
        auto form = open_form();
        O_Grid& grid = *form->Ctrls_Grid();
        EXPECT_EQ(form->Ctrl("USER_ID")->AsText(), "");  // the administrator: all users
        const int note1 = row_of(*form, "NOTE1");
        EXPECT_EQ(grid.Get_aslogic("CHANGED", note1), Logic_True);  // the stored settings
        EXPECT_EQ(grid.Get_ltext("CTRL_CAP", note1), "Old");
        grid.Set_ltext("CTRL_CAP", note1, "Note");
        grid.Set_astext("CTRL_MODE", note1, "D");
        grid.Set_aslogic("S_SAVE_TRANS_LOG", note1, Logic_True);
        // ITEM_CODE was loaded as changed from its stored row; clearing the mark is what makes the
        // save remove that row.
        grid.Set_aslogic("CHANGED", row_of(*form, "ITEM_CODE"), Logic_False);
        const int menu = row_of(*form, "ITEM_MENU");
        grid.Set_aslogic("CHANGED", menu, Logic_True);
        grid.Set_astext("CTRL_MODE", menu, "H");
        form->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    }
    ASSERT_EQ(presenter.shown.size(), 1U) << "the run confirmed, nothing else";
    // The confirmation is recognised by its number, which does not depend on the wording or the
    // language.
    EXPECT_NE(presenter.shown[0].find("-2002"), std::string::npos) << presenter.shown[0];
    EXPECT_EQ(Form_Has_Ctrl_Attr("ITEM_FORM"), Logic_True);
    // Of the four stored rows, ITEM_CODE and U7's NOTE2 go, leaving NOTE1 and U7's ITEM_NAME; the
    // new ITEM_MENU row makes three.
    EXPECT_EQ(count("S_CTRL_ATTR_TBL"), 3);
    EXPECT_EQ(count("S_CTRL_ATTR_TBL", "CHANGED='0'"), 0);
    EXPECT_EQ(count("S_CTRL_ATTR_TBL", "USER_ID='U7' AND CTRL_NAME='ITEM_NAME'"), 1);

    O_Data_Table rows;
    ASSERT_EQ(Load_Ctrl_Attrs(sid_, "ITEM_FORM", "U1", rows), 0);
    // U1 gets the two rows saved for all users, NOTE1 and ITEM_MENU, but not the one that belongs
    // to U7.
    ASSERT_EQ(rows.Rows_Count(), 2);
    const int note1 = rows.Search("CTRL_NAME", "NOTE1");
    // Rows of a data table count from 0, unlike grid rows, so 0 is a valid hit here.
    ASSERT_GE(note1, 0);
    EXPECT_EQ(rows.Get_Cell_AsText("USER_ID", note1), "NO");
    EXPECT_EQ(rows.Get_Cell_AsText("CTRL_LCAPTION", note1), "Note");
    EXPECT_EQ(rows.Get_Cell_AsText("CTRL_MODE", note1), "D");
    // The log setting and the control's kind are kept together as parameters in the S_PARAM text,
    // so they are read back through a parameter list.
    o_param_list params;
    params.set_text(rows.Get_Cell_AsText("S_PARAM", note1));
    EXPECT_EQ(params.get_param_text("S_SAVE_TRANS_LOG"), "1");
    EXPECT_EQ(params.get_param_text("CTRL_TYPE"),
              Control_Type_Name((*inspected)->note1->Ctrl_Type()));

    // The item form applies them when it starts: the menu item hidden, the note locked.
    Item_Form& f = **inspected;
    EXPECT_EQ(f.Activate_Form(), 0);
    // The stored "D" becomes the always-displayed mode, and the "H" of the menu item becomes
    // hidden.
    EXPECT_EQ(f.note1->Ctrl_Mode(), CONTROL_IS_ALWAYS_DISPLAYED);
    EXPECT_EQ(f.note1->Ctrl_Caption(LATIN), "Note");
    ASSERT_NE(f.APopupMenu()->Get_Menu_By_Name("ITEM_MENU"), nullptr);
    EXPECT_EQ(f.APopupMenu()->Get_Menu_By_Name("ITEM_MENU")->mode(), CONTROL_IS_HIDDEN);
}

TEST_P(Ctrls_Attributes, AUserWhoIsNotASuperUserEditsOnlyHisOwnId) {
    // This must come before open_form, since SetUp made the user an administrator and the form
    // fixes the user id when it starts.
    Current_User().F_Local_User_Type = utNORMAL_USER;
    insert_row("S_CTRL_ATTR_TBL", {{"COMP_ID", Get_Session_Comp_Id(sid_)},
                                   {"FORM_NAME", "ITEM_FORM"},
                                   {"USER_ID", "U1"},
                                   {"CTRL_NAME", "ITEM_NAME"},
                                   {"CTRL_MODE", "H"},
                                   {"CHANGED", "1"}});
    auto form = open_form();
    EXPECT_EQ(form->Ctrl("USER_ID")->AsText(), "U1");
    EXPECT_FALSE(form->Ctrl("USER_ID")->Enabled());
    // His own settings are shown.
    const int row = row_of(*form, "ITEM_NAME");
    EXPECT_EQ(form->Ctrls_Grid()->Get_astext("CTRL_MODE", row), "H");
    // Saving without an edit keeps his row, as it was loaded with its CHANGED mark, and must not
    // write a copy for all users.
    form->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(count("S_CTRL_ATTR_TBL", "USER_ID='U1'"), 1);
    EXPECT_EQ(count("S_CTRL_ATTR_TBL", "USER_ID='NO'"), 0);
}

TEST_P(Ctrls_Attributes, AQuerySearchFormGetsNoDefaultsAndNoDisable) {
    // Declared before the attributes form and so destroyed after it, because that form keeps a
    // plain pointer to it.
    plat::Owned<O_Query_Search_Form> search{plat::Make<O_Query_Search_Form>(nullptr)};
    search->set_Name("ITEM_SEARCH");
    plat::Owned<TCtrls_Attributes_Form> form{plat::Make<TCtrls_Attributes_Form>(nullptr)};
    form->set_session_id(sid_);
    form->set_Frm(search.get());
    form->set_Frm_Name(search->Name());
    // The width is taken before the start, which narrows the grid by 300 when it hides the
    // columns.
    const int width = form->Ctrls_Grid()->Width();
    form->Start_Form(form.get());
    O_Grid& grid = *form->Ctrls_Grid();
    for (const char* id :
         {"DEFAULT_VALUE", "FORCE_DEFAULT", "PRN_ORDER", "SEARCH_ORDER", "SAVE2DICT_TRANS"})
        EXPECT_EQ(grid.get_column_by_id(id)->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN) << id;
    EXPECT_EQ(grid.get_column_by_id("CTRL_CAP")->Ctrl_Mode(), CONTROL_IS_ALWAYS_EDITED);
    auto* mode = dynamic_cast<O_Combo_Column*>(grid.get_column_by_id("CTRL_MODE"));
    ASSERT_NE(mode, nullptr);
    // With "Disable" left out, "Hide" moves from index 2 to index 1 but keeps its stored code "H",
    // so a setting has to be read by its code and not by its position.
    ASSERT_EQ(mode->Items_Latin().count(), 2);
    EXPECT_EQ(mode->Items_Latin()[1], "Hide");
    EXPECT_EQ(mode->Items_Buffer_Latin()[1], "H");
    EXPECT_EQ(grid.Width(), width - 300);
}

// Each of the seven cases runs once per backend, 14 runs in all; the string is the parameter the
// database fixture receives.
INSTANTIATE_TEST_SUITE_P(Backends, Ctrls_Attributes, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
