// The grid column kinds: what each control type makes, editors made once on the grid, Ctrl+R,
// the code column's upper-casing, the check box and memo editors' places, combo cells holding
// keys, the button column's caption and clicks, the counter, and the client combo columns.
#include "ui/grids/column_kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/db_combo_box.h"
#include "ui/controls/image_control.h"
#include "ui/controls/memo_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/client_combo_column.h"
#include "ui/grids/image_column.h"

namespace qzv::test {
namespace {

using Column_Kinds = Grid_Fixture<>;

// Whether the object is of the kind (the factory wraps every class it makes).
template <class Kind>
bool Is(const plat::Component* c) {
    // The cast also accepts classes derived from the kind, which a comparison of exact types would
    // refuse. A null pointer gives false, so a control that was not made fails the check like one
    // of the wrong kind.
    return dynamic_cast<const Kind*>(c) != nullptr;
}

// Each row pairs the control type asked for with what the finished column must report. The checks
// for the classes are held as pointers to instances of Is, so one loop can test unrelated column
// and editor classes.
TEST_F(Column_Kinds, EachControlTypeMakesItsKind) {
    struct Case {
        T_Control_Type type;
        bool (*column)(const plat::Component*);
        bool (*editor)(const plat::Component*);
        // The type the column reports once made, which can differ from the one asked for: IS_EDIT,
        // IS_EDIT_NAME and IS_RADIO all end as IS_EDIT_COLUMN, while IS_NUM_EDIT stays as it is.
        T_Control_Type final_type;
        T_Data_Type data;
        T_Logic single;
        T_Logic clear_empty;
    };
    const Case cases[] = {
        {IS_EDIT, Is<O_ID_Column>, Is<O_EDIT>, IS_EDIT_COLUMN, IS_TEXT, Logic_True, Logic_True},
        {IS_EDIT_NAME, Is<O_ID_Column>, Is<O_EDIT>, IS_EDIT_COLUMN, IS_TEXT, Logic_True,
         Logic_True},
        {IS_TEXT_EDIT, Is<O_Text_Column>, Is<O_Text_EDIT>, IS_TEXT_COLUMN, IS_TEXT, Logic_False,
         Logic_True},
        {IS_NUM_EDIT, Is<O_Num_Column>, Is<O_Num_EDIT>, IS_NUM_EDIT, IS_NUMBER, Logic_True,
         Logic_False},
        {IS_DATE_EDIT, Is<O_Date_Column>, Is<O_Date_EDIT>, IS_DATE_EDIT, IS_DATE, Logic_True,
         Logic_False},
        {IS_CHECK, Is<O_Check_Column>, Is<O_CHECKBOX>, IS_CHECK_COLUMN, IS_LOGIC, Logic_True,
         Logic_True},
        {IS_CHECK_COLUMN, Is<O_Check_Column>, Is<O_CHECKBOX>, IS_CHECK_COLUMN, IS_LOGIC, Logic_True,
         Logic_True},
        {IS_MEMO_CTRL, Is<O_Memo_Column>, Is<O_MEMO>, IS_MEMO_COLUMN, IS_MEMO, Logic_False,
         Logic_True},
        {IS_PICTURE, Is<O_Image_Column>, Is<O_Image>, IS_IMAGE_COLUMN, IS_IMAGE, Logic_True,
         Logic_True},
        {IS_COMBO, Is<O_Combo_Column>, Is<O_ComboBox>, IS_COMBO, IS_TEXT, Logic_False, Logic_True},
        {IS_BTN_COLUMN, Is<O_Btn_Column>, Is<O_Grid_Btn>, IS_BTN_COLUMN, IS_TEXT, Logic_True,
         Logic_True},
        {IS_BUTTON, Is<O_Btn_Column>, Is<O_Grid_Btn>, IS_BTN_COLUMN, IS_TEXT, Logic_True,
         Logic_True},
        {IS_RADIO, Is<O_ID_Column>, Is<O_EDIT>, IS_EDIT_COLUMN, IS_TEXT, Logic_True, Logic_True},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The ids run C1, C2 and so on, which keeps them distinct on the one grid and lets a
        // failure name its row of the table.
        const std::string id = "C" + std::to_string(++n);
        SCOPED_TRACE(id);
        O_Column* col = grid->Add_column(id, c.type);
        EXPECT_TRUE(c.column(col));
        EXPECT_EQ(col->Ctrl_Type(), c.final_type);
        // The type is compared before and after this call, because applying the defaults must not
        // turn the column back to the type it was asked for by.
        col->Apply_Defaults();
        EXPECT_EQ(col->Ctrl_Type(), c.final_type) << "the defaults keep the final type";
        EXPECT_EQ(col->Data_Type(), c.data);
        EXPECT_EQ(col->Single_Value(), c.single);
        EXPECT_EQ(col->Clear_Empty_Cell(), c.clear_empty);
        EXPECT_EQ(col->Owner(), form.get());
        // The editor is made once, on the grid, owned by the column, hidden.
        O_Control* editor = col->Edit_Control();
        // An ASSERT rather than an EXPECT, since the lines below dereference the editor.
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(c.editor(editor));
        EXPECT_EQ(editor->Parent(), grid);
        EXPECT_EQ(editor->Owner(), col);
        EXPECT_EQ(editor->Is_Hidden(), Logic_True);
        // Asking again must be harmless: the pointer has to stay the one taken above, so code that
        // holds the editor keeps a valid one.
        col->Create_Edit_Control();
        EXPECT_EQ(col->Edit_Control(), editor);
    }
}

// The columns here have an owner, the form, but no parent grid. Asking for the editor then does
// nothing and leaves the pointer null, so callers must place the column before they use its
// editor.
TEST_F(Column_Kinds, NoEditorBeforeTheColumnStandsOnAGrid) {
    for (T_Control_Type type : {IS_EDIT, IS_NUM_EDIT, IS_CHECK, IS_MEMO_CTRL, IS_BTN_COLUMN}) {
        O_Column* col = Make_Column_Of_Kind(form.get(), type);
        col->Create_Edit_Control();
        EXPECT_EQ(col->Edit_Control(), nullptr) << type;
    }
}

TEST_F(Column_Kinds, NumberAndDateDefaults) {
    auto* num = dynamic_cast<O_Num_Column*>(grid->Add_column("QTY", IS_NUM_EDIT));
    EXPECT_EQ(num->Signed(), Logic_True);
    EXPECT_EQ(num->Calculated(), Logic_False);
    EXPECT_EQ(num->Cell_Alignment(), plat::Text_Align::right);
    EXPECT_TRUE(num->Button_Visible());
    EXPECT_FALSE(num->User_Button_Visible());

    auto* date = dynamic_cast<O_Date_Column*>(grid->Add_column("DOC_DATE", IS_DATE_EDIT));
    EXPECT_EQ(date->Date_Format(), DD_MM_YY);
    EXPECT_TRUE(date->Century_On());
    // With the century a date such as 05/01/2024 takes 10 characters; without it the year loses
    // two digits, 05/01/24, and the size drops to 8.
    EXPECT_EQ(date->SizeInChar(), 10);
    EXPECT_EQ(date->Date_Type(), GREGORIAN);
    date->set_Century_On(false);
    EXPECT_EQ(date->SizeInChar(), 8);
    EXPECT_FALSE(date->Date_Edit()->Century_On()) << "the editor follows";
    // The date type in Main_Data is shared by the whole program, so it is kept here and put back
    // at the end. The check in between is an EXPECT, so a failure there still reaches the line
    // that restores it.
    const T_Date_Type program_type = Main_Data().Date_Type;
    Main_Data().Date_Type = HEJRY;
    date->set_Date_Type_Original(Logic_True);
    EXPECT_EQ(date->Date_Type(), HEJRY) << "the program's date type";
    Main_Data().Date_Type = program_type;
}

TEST_F(Column_Kinds, ASummedNumberColumnIsRightAligned) {
    auto* num = dynamic_cast<O_Num_Column*>(grid->Add_column("QTY", IS_NUM_EDIT));
    // Set to left first, so that the right alignment seen below can come only from turning the sum
    // on.
    num->set_Cell_Alignment(plat::Text_Align::left);
    num->set_Summed(Logic_True);
    EXPECT_EQ(num->Cell_Alignment(), plat::Text_Align::right);
    EXPECT_EQ(num->Footer_Alignment(), plat::Text_Align::right);

    // A number cell of another kind keeps its alignment.
    O_Column* code = grid->Add_column("AMOUNT_CODE", IS_EDIT);
    // Number data alone does not make a column align right when summed: this one holds numbers but
    // is a code column, so both its cells and its footer stay left.
    code->set_Data_Type(IS_NUMBER);
    code->set_Summed(Logic_True);
    EXPECT_EQ(code->Cell_Alignment(), plat::Text_Align::left);
    EXPECT_EQ(code->Footer_Alignment(), plat::Text_Align::left);
}

// Forms ask for their grid columns by column kind: each gives the column of its control kind,
// the counter kind a counter.
TEST_F(Column_Kinds, EachColumnKindMakesItsColumn) {
    const std::pair<T_Control_Type, bool (*)(const plat::Component*)> cases[] = {
        {IS_EDIT_COLUMN, Is<O_ID_Column>},         {IS_TEXT_COLUMN, Is<O_Text_Column>},
        {IS_NUM_COLUMN, Is<O_Num_Column>},         {IS_DATE_COLUMN, Is<O_Date_Column>},
        {IS_MEMO_COLUMN, Is<O_Memo_Column>},       {IS_IMAGE_COLUMN, Is<O_Image_Column>},
        {IS_CHECK_COLUMN, Is<O_Check_Column>},     {IS_COMBO_COLUMN, Is<O_Combo_Column>},
        {IS_COUNTER_COLUMN, Is<O_Counter_Column>},
    };
    int n = 0;
    for (const auto& [type, is_kind] : cases) {
        O_Column* col = grid->Add_column("K" + std::to_string(++n), type);
        EXPECT_TRUE(is_kind(col)) << type;
    }
    // The counter was the last column added in the loop and is nevertheless found at index 0, so
    // indexes taken before a counter is added no longer point at the same columns.
    EXPECT_EQ(grid->get_column(0)->Counter(), Logic_True) << "the counter stands first";
}

TEST_F(Column_Kinds, CounterColumnDefaults) {
    // Made straight from its class instead of through Add_column, so the id, order and widths
    // checked below come from the column itself and not from arguments given here.
    auto* counter = plat::Make<O_Counter_Column>(form.get());
    counter->set_Parent(grid);
    column("CODE");
    rows(3);
    EXPECT_EQ(counter->ID(), "IS_COUNTER");
    EXPECT_EQ(counter->Ctrl_Type(), IS_COLUMN);
    EXPECT_EQ(counter->Order(), -1);
    EXPECT_EQ(counter->Col_Width(), 45);
    EXPECT_EQ(counter->SizeInChar(), 4);
    EXPECT_EQ(counter->Counter(), Logic_True);
    EXPECT_EQ(counter->Head_3d(), Logic_False);
    EXPECT_EQ(counter->Cell_3d(), Logic_True);
    EXPECT_EQ(counter->Cell_Color(), plat::color::btn_face);
    EXPECT_EQ(counter->Start_Mode(), CONTROL_IS_DISPLAYED_NON_STOP);
    EXPECT_EQ(grid->get_column(0), counter) << "the counter stands first";
    // Spoils one cell on purpose. The adjustment writes the numbers again from the row positions,
    // padded with zeros to the four characters of SizeInChar, so row 2 goes from "x" back to
    // "0002".
    counter->Set_AsText(2, "x");
    counter->adjust_col_counter_data();
    EXPECT_EQ(texts(counter), (std::vector<std::string>{"0001", "0002", "0003"}));
    counter->Recalc_Summed_Value();
    // The counter's sum is the number of rows, 3, and not the total of its cells, which would be 1
    // + 2 + 3 = 6.
    EXPECT_EQ(counter->Summed_Value(), 3);
}

// Columns in a database grid that the cursor can stand on.
class Kinds_In_Database_Grid : public Grid_Fixture<Editing_Grid> {
protected:
    // Leaves every test with four blank rows and the CODE column at order 0, laid out and shown,
    // so that cell positions can be read and the cursor can be placed.
    void SetUp() override {
        Grid_Fixture::SetUp();
        code = dynamic_cast<O_ID_Column*>(grid->Add_column("CODE", IS_EDIT));
        code->set_Col_Width(80);
        code->set_Order(0);
        grid->Init_Data();
        rows(4);
        grid->set_Height_In_Rows(5);
        lay_out(400);
        show();
    }
    // The cursor on a row of the column.
    void stand_on(O_Column* col, int row) {
        // The column's index is looked up on each call, because adding columns can shift it. The
        // move comes before the focus, so the column takes the focus with the cursor already on
        // the wanted row.
        grid->Go_To_Location(grid->Cols().Index_Of(col), row);
        col->Set_Col_Focused();
        // A failed ASSERT in a helper ends the helper and not the test that called it, so the
        // checks after the call still run and may fail as well.
        ASSERT_EQ(col->Col_Is_Focused(), Logic_True);
    }
    O_Column* add(const std::string& id, T_Control_Type type, int width = 90) {
        O_Column* col = grid->Add_column(id, type);
        col->set_Col_Width(width);
        // The count is read after the column was added, so the order lies past CODE's 0 and the
        // new column goes to the end. The grid is laid out again because the positions taken
        // before do not include it.
        col->set_Order(grid->columncount());
        lay_out(400);
        return col;
    }

    // A plain pointer into the grid: the form owns the columns that Add_column makes, so nothing
    // is freed here.
    O_ID_Column* code = nullptr;
};

TEST_F(Kinds_In_Database_Grid, CtrlRCopiesTheCellAboveAfterRowOne) {
    code->Set_AsText(1, "A1");
    code->Set_AsText(2, "B2");
    struct Case {
        const char* name;
        int row;
        plat::Key_Code key;
        plat::Shift_State shift;
        std::string expected;
    };
    // The cases run in order on the same cells. Once the second has copied "B2" from row 2 into
    // row 3, row 4 is blank under a filled cell, so a copy made by any of the last four would show
    // there as "B2".
    const Case cases[] = {
        {"row 1 has no row above", 1, 'R', plat::shift::ctrl, "A1"},
        {"Ctrl+R copies", 3, 'R', plat::shift::ctrl, "B2"},
        {"Ctrl+Shift+R does nothing", 4, 'R', plat::shift::ctrl | plat::shift::shift, ""},
        {"Ctrl+Alt+R does nothing", 4, 'R', plat::shift::ctrl | plat::shift::alt, ""},
        {"R alone does nothing", 4, 'R', 0, ""},
        {"Ctrl+T does nothing", 4, 'T', plat::shift::ctrl, ""},
    };
    int own_handler_calls = 0;
    code->set_On_Key_Down(
        [&](plat::Component*, plat::Key_Code&, plat::Shift_State) { ++own_handler_calls; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stand_on(code, c.row);
        // The handler takes the key by reference and may change it, so it gets a copy and the
        // table stays constant.
        plat::Key_Code key = c.key;
        // Calls the handler installed on the editor directly, which tests the column's hook
        // without sending a real key press through a window.
        code->Edit_Control()->On_Key_Down()(code->Edit_Control(), key, c.shift);
        EXPECT_EQ(code->Get_AsText(c.row), c.expected);
    }
    // One call for each of the six cases, the one that copies included: handling Ctrl+R does not
    // swallow the key before the column's own handler sees it.
    EXPECT_EQ(own_handler_calls, 6) << "the column's own key handler still runs";
}

TEST_F(Kinds_In_Database_Grid, CodeColumnUpperCasesOnceItsEditorExists) {
    // Made without a parent, so there is no editor yet and the case setting holds for the moment.
    // Placing the column on the grid brings the editor, and the setting is lost with it.
    auto* late = plat::Make<O_ID_Column>(form.get());
    late->set_Name("LATE");
    late->set_Case_Sensitive(Logic_True);
    EXPECT_EQ(late->Case_Sensitive(), Logic_True);
    late->set_Parent(grid);
    late->set_ID("LATE");
    EXPECT_EQ(late->Case_Sensitive(), Logic_False) << "the editor's making turns it off";
    int changes = 0;
    late->OnCellChange = [&](O_Column*, int) { ++changes; };
    late->Set_AsText(2, "ab-1");
    // Writing the cell may raise the event itself, so the count starts again from zero and what
    // follows measures the validation alone.
    changes = 0;
    EXPECT_EQ(late->Validate_Cell(2), Logic_True);
    EXPECT_EQ(late->Get_AsText(2), "AB-1");
    EXPECT_EQ(changes, 0) << "no cell-change event while validating";
    // Calls the event by hand: the count reaches 1 only if the handler set above is attached again
    // after the validation.
    late->OnCellChange(late, 2);
    EXPECT_EQ(changes, 1) << "the event is given back";

    // The order matters for forms that want mixed case: set before the column is placed it is
    // undone, set after the editor exists it lasts, and "cd" passes the validation unchanged.
    late->set_Case_Sensitive(Logic_True);
    late->Set_AsText(3, "cd");
    late->Validate_Cell(3);
    EXPECT_EQ(late->Get_AsText(3), "cd") << "set again afterwards, it holds";
}

TEST_F(Kinds_In_Database_Grid, CheckBoxIs13By13CentredInTheCell) {
    O_Column* check = add("DONE", IS_CHECK, 61);
    stand_on(check, 2);
    O_Control* box = check->Edit_Control();
    const int cell_top = grid->Get_Row_Top(2);
    const int cell_height = grid->Row_Height();
    EXPECT_EQ(box->Width(), 13);
    EXPECT_EQ(box->Height(), 13);
    // The space left over is halved with integer division, so an odd pixel falls to the right or
    // below. A cell 61 wide puts the box (61 - 13) / 2 = 24 pixels in.
    EXPECT_EQ(box->Left(), check->Left() + (check->Width() - 13) / 2);
    EXPECT_EQ(box->Top(), cell_top + (cell_height - 13) / 2);

    // select_all and deselect_all touch only the rows that are not empty.
    code->Set_AsText(1, "A");
    code->Set_AsText(3, "C");
    auto* checks = dynamic_cast<O_Check_Column*>(check);
    checks->select_all();
    // Rows 2 and 4 have no code and count as empty, so they keep "0" while rows 1 and 3 are
    // ticked.
    EXPECT_EQ(texts(check), (std::vector<std::string>{"1", "0", "1", "0"}));
    checks->deselect_all();
    EXPECT_EQ(texts(check), (std::vector<std::string>{"0", "0", "0", "0"}));
}

TEST_F(Kinds_In_Database_Grid, MemoEditorIs50HighOverTheCurrentCell) {
    O_Column* memo = add("REMARKS", IS_MEMO_CTRL, 120);
    stand_on(memo, 3);
    O_Control* editor = memo->Edit_Control();
    EXPECT_EQ(editor->Height(), 50);
    // The editor starts at the top of the cell in row 3 and takes the column's left edge and
    // width; its height is its own and does not follow the row height.
    EXPECT_EQ(editor->Top(), grid->Get_data_Cell_Top(memo, 3));
    EXPECT_EQ(editor->Left(), memo->Left());
    EXPECT_EQ(editor->Width(), memo->Width());

    // Both languages' texts of the memo reach the cell.
    editor->Get_Buffer(Get_Lang1())->set_AsText("نص");
    editor->Get_Buffer(Get_Lang2())->set_AsText("text");
    // The buffers alone do not change the grid. This call carries both texts to the cell under the
    // cursor, which is row 3 since stand_on put it there.
    editor->Do_Change_Value();
    EXPECT_EQ(memo->Get_AText(3), "نص");
    EXPECT_EQ(memo->Get_LText(3), "text");
}

// A combo column with an empty item and two more.
class Combo_Column : public Kinds_In_Database_Grid {
protected:
    void SetUp() override {
        Kinds_In_Database_Grid::SetUp();
        combo = dynamic_cast<O_Combo_Column*>(add("STATUS", IS_COMBO));
        combo->Add_raw_empty_Item();
        // The arguments are the Arabic key, the Latin key, the Arabic text and the Latin text.
        // With the empty item at index 0, "Open" is item 1 and "Closed" item 2, the numbers the
        // tests below select by.
        combo->Add_raw_Item("ف", "O", "مفتوح", "Open");
        combo->Add_Item("م", "C", "مغلق", "Closed");
    }
    O_Combo_Column* combo = nullptr;
};

TEST_F(Combo_Column, SelectingStoresBothKeysNeverTheText) {
    ASSERT_EQ(combo->Items_Count(), 3);
    EXPECT_EQ(combo->Combo_Editor()->Items_Count(), 3) << "the editor has the items";
    int changes = 0;
    combo->On_Change_Value = [&](plat::Component*) { ++changes; };
    stand_on(combo, 2);
    // Item 2 is "Closed", so the cell receives its keys for both languages at once, and the change
    // event runs once for the selection and not once per language.
    combo->set_Selected_Item(2);
    EXPECT_EQ(combo->Get_AText(2), "م");
    EXPECT_EQ(combo->Get_LText(2), "C");
    EXPECT_EQ(changes, 1);

    // Shown by the item's text in the column's language.
    combo->set_Language(LATIN);
    O_Value shown(combo->Data_Type());
    shown.Assign(&combo->Get_Cell_Value(LATIN, 2));
    // The display step replaces the key by the item's text in the value it is given. It works on a
    // separate value filled from the cell, so the cell itself goes on holding "C".
    combo->Do_Display_Data(2, shown);
    EXPECT_EQ(shown.AsText(), "Closed");
    EXPECT_EQ(combo->Cell_caption_text(2), "Closed");
    // The column's language is Latin at this point, but the Arabic caption is still found, through
    // the Arabic key stored beside the Latin one.
    EXPECT_EQ(combo->Cell_caption_atext(2), "مغلق");

    // The cell's key chooses the editor's item on the way back.
    combo->Set_LText(3, "O");
    grid->Go_To_Location(grid->Cols().Index_Of(combo), 3);
    combo->Copy_Value_From_Cell2Control(3);
    EXPECT_EQ(combo->Selected_Item(), 1);
    combo->Set_LText(3, "unknown");
    combo->Copy_Value_From_Cell2Control(3);
    // A key that matches no item gives -1, meaning no selection, and not 0, which would be the
    // empty item.
    EXPECT_EQ(combo->Selected_Item(), -1);
}

TEST_F(Combo_Column, SingleValueComboStillStoresTheKeys) {
    // Naming the same field for both languages is what turns the column into a single value one; a
    // combo column starts with Single_Value false, as the table of control types above shows.
    combo->set_Fld_Name_Arab("STATUS");
    combo->set_Fld_Name_Latin("STATUS");
    EXPECT_EQ(combo->Single_Value(), Logic_True);
    stand_on(combo, 1);
    combo->set_Selected_Item(1);
    // Looks the stored text up among the first language's keys and expects item 1 back, which
    // would fail if the display text had been stored.
    EXPECT_EQ(combo->Get_Value_Index(Get_Lang1(), combo->Get_AText(1)), 1);
}

TEST_F(Combo_Column, EmptyOnlyWithoutTheKeyOfALaterItem) {
    struct Case {
        const char* key;
        T_Logic empty;
    };
    // "X" belongs to no item and still counts as filled here. The row key test further down is
    // stricter and treats such a code as empty.
    const Case cases[] = {
        {"", Logic_True}, {"O", Logic_False}, {"C", Logic_False}, {"X", Logic_False}};
    combo->set_Language(LATIN);
    for (const Case& c : cases) {
        combo->Set_LText(1, c.key);
        EXPECT_EQ(combo->Empty_Cell(1), c.empty) << c.key;
    }
}

TEST_F(Combo_Column, UpAndDownMoveInTheDroppedDownList) {
    stand_on(combo, 2);
    // The same key gives a different action depending on the list: closed, the arrows move between
    // grid rows; open, they move between items. Ctrl with the arrow keeps the row movement even
    // while the list is open.
    EXPECT_EQ(grid->Key_To_Action(plat::vk::up, 0), kaUP) << "the list is closed";
    combo->Combo_Editor()->Combo()->set_DroppedDown(true);
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_EQ(grid->Key_To_Action(plat::vk::up, 0), kaComboUp);
    EXPECT_EQ(grid->Key_To_Action(plat::vk::down, 0), kaComboDown);
    EXPECT_EQ(grid->Key_To_Action(plat::vk::down, plat::shift::ctrl), kaDOWN);
    combo->Combo_Editor()->Combo()->set_DroppedDown(false);
    EXPECT_EQ(grid->Key_To_Action(plat::vk::down, 0), kaDOWN);
}

TEST_F(Combo_Column, AKeyComboHoldsTheKeyOfAnItem) {
    // This item's two keys differ, so the cases below can tell whether the lookup uses the grid's
    // language: "S" is a key in Latin but not in Arabic.
    combo->Add_Item("7", "S", "مشحون", "Shipped");
    grid->set_Row_Key_Col_Id("STATUS");
    struct Case {
        T_Language language;
        const char* key;
        T_Logic empty;
    };
    const Case cases[] = {
        {LATIN, "O", Logic_False},  {LATIN, "S", Logic_False},
        {LATIN, "X", Logic_True},                               // a code that is no item's key
        {LATIN, "", Logic_True},                                // the empty item
        {ARABIC, "7", Logic_False}, {ARABIC, "S", Logic_True},  // the other language's key
    };
    for (const Case& c : cases) {
        grid->set_Language(c.language);
        // Both texts are written in every case, one of them blank, so that no key from the case
        // before is left in the other language.
        combo->Set_AText(1, c.language == ARABIC ? c.key : "");
        combo->Set_LText(1, c.language == LATIN ? c.key : "");
        EXPECT_EQ(grid->Empty_Key_Row(1), c.empty) << c.key << " in " << c.language;
    }
}

TEST_F(Combo_Column, ItemListsKeepTheirCount) {
    combo->Delete_By_Refrence("nothing");
    EXPECT_EQ(combo->Items_Count(), 3);
    // The reference is matched against the items' keys, here the Arabic key of "Open". Removing it
    // moves "Closed" from index 2 to index 1 in every list.
    combo->Delete_By_Refrence("ف");
    EXPECT_EQ(combo->Items_Count(), 2);
    EXPECT_EQ(combo->Items_Latin().line(1), "Closed");
    combo->Insert_Item(1, "ج", "N", "جديد", "New");
    EXPECT_EQ(combo->Items_Buffer_Latin().line(1), "N");
    EXPECT_EQ(combo->Items_Buffer_Latin().line(2), "C");
    // The column keeps its texts and keys in parallel lists that must stay equally long. Changing
    // the count resizes them and the editor's items together, with 5 lines after growing and 1
    // after the cut below.
    combo->set_Items_Count(5);
    EXPECT_EQ(combo->Items_Arabic().count(), 5);
    EXPECT_EQ(combo->Combo_Editor()->Items_Count(), 5);
    combo->set_Items_Latin(Text_Lines{"a", "b"});
    EXPECT_EQ(combo->Items_Latin().count(), 5) << "an assigned list is padded to the count";
    combo->set_Items_Count(1);
    EXPECT_EQ(combo->Items_Buffer_Arabic().count(), 1);
}

TEST_F(Kinds_In_Database_Grid, ButtonShowsItsTextOrDotsAndClicksWhenEditable) {
    auto* button = dynamic_cast<O_Btn_Column*>(add("ACTION", IS_BTN_COLUMN));
    std::vector<int> clicked;
    button->OnClick = [&](O_Btn_Column*, int row) { clicked.push_back(row); };
    button->Set_AsText(3, "Go");
    stand_on(button, 2);
    O_Grid_Btn* editor = button->Grid_Btn();
    // Row 3 is the one with a text. The caption is taken from the cell the cursor stands on, so
    // the single editor shows dots on row 2 and "Go" once it moves to row 3.
    EXPECT_EQ(editor->Btn()->Caption(), "...") << "a blank cell";
    stand_on(button, 3);
    EXPECT_EQ(editor->Btn()->Caption(), "Go");

    editor->Btn()->Click();
    EXPECT_EQ(clicked, std::vector<int>{3}) << "the inner button's click is the column's";
    button->Put_Mode(CONTROL_IS_DISPLAYED);
    // The column is in display mode now, so the list must still hold the one click from before; a
    // second 3 would mean the mode is not checked.
    editor->Click();
    EXPECT_EQ(clicked, std::vector<int>{3}) << "a column that is not editable ignores clicks";
}

// A code column that counts the presses of its button.
class Counting_Column : public O_ID_Column {
protected:
    using O_ID_Column::O_ID_Column;

public:
    // Counts the press in place of the base class's action, so the test sees the call from the
    // editor's button and nothing else happens.
    void Fire_Column_Button() override { ++presses; }
    int presses = 0;
};

TEST_F(Kinds_In_Database_Grid, TheEditorsButtonIsTheColumnsButton) {
    auto* col = plat::Make<Counting_Column>(form.get());
    col->set_Name("PICK");
    col->set_Parent(grid);
    auto* edit = dynamic_cast<O_PreEDIT*>(col->Edit_Control());
    ASSERT_NE(edit->Button(), nullptr);
    edit->Button()->Click();
    EXPECT_EQ(col->presses, 1);
    col->set_Button_Visible(false);
    // Hiding the button drops it from the editor, and showing it makes another. The test therefore
    // asks for Button() each time, since a pointer kept from before would be stale.
    EXPECT_EQ(edit->Button(), nullptr);
    col->set_Button_Visible(true);
    edit->Button()->Click();
    EXPECT_EQ(col->presses, 2) << "a button made again is hooked again";
}

TEST_F(Kinds_In_Database_Grid, DatabaseComboKeepsItsLoadSettingsInItsEditor) {
    auto* db = plat::Make<O_DB_Combo_Column>(form.get());
    // Unlike the other kinds, this column has its editor before it stands on a grid, because the
    // load settings given to the column are held by the editor.
    O_DB_ComboBox* editor = db->DB_Editor();
    ASSERT_NE(editor, nullptr) << "made with the column, before any grid";
    EXPECT_EQ(db->Ctrl_Type(), IS_COMBO);
    db->set_Load_Table_Info_Name("ITEMS_TBL");
    db->set_Load_Fld_Name_Buffer("CODE");
    db->set_Load_Fld_Name_Latin("LNAME");
    db->set_Load_Empty_Item(Logic_True);
    EXPECT_EQ(editor->Load_Table_Info_Name(), "ITEMS_TBL");
    EXPECT_EQ(db->Load_Fld_Name_Buffer(), "CODE");
    EXPECT_EQ(db->Load_Empty_Item(), Logic_True);
    db->set_Name("ITEM");
    db->set_Parent(grid);
    EXPECT_EQ(db->Edit_Control(), editor) << "placing makes no second editor";
    EXPECT_EQ(editor->Parent(), grid);

    // Other fields of the loaded row whose key the cell holds.
    O_Data_Table rows;
    rows.Add_Column("CODE", IS_TEXT, "CODE");
    rows.Add_Column("PRICE", IS_NUMBER, "PRICE");
    O_Flds row;
    row.Add_Text_Fld("CODE", "A1");
    row.Add_Text_Fld("PRICE", "12.5");
    rows.Add_Row_From_Flds(row);
    // Fills the combo from a table built in memory, so the field lookups are tested without
    // reading ITEMS_TBL from a database.
    editor->Load_Combo_Data_from_table(rows);
    db->set_Master_FldName("CODE");
    db->Set_AsText(2, "A1");
    // The field is found through the key in the cell: row 2 holds "A1", which selects the loaded
    // row with that CODE, and its PRICE text "12.5" is read as a number. Row 1 holds no key, so it
    // gives an empty text.
    EXPECT_DOUBLE_EQ(static_cast<double>(db->get_fld_asnum("PRICE", 2)), 12.5);
    db->set_fld_astext("PRICE", 2, "13");
    EXPECT_EQ(db->get_fld_astext("PRICE", 2), "13");
    EXPECT_EQ(db->get_fld_astext("PRICE", 1), "") << "no row holds an empty key";
}

TEST_F(Kinds_In_Database_Grid, NumberColumnRegistersItsExpressionOperands) {
    auto* total = dynamic_cast<O_Num_Column*>(add("TOTAL", IS_NUM_EDIT));
    total->set_Calculated(Logic_True);
    total->set_Calc_Exp("QTY*PRICE");
    grid->Adjust_Main_Columns();
    ASSERT_NE(total->Parse_Exp(), nullptr);
    // A result of zero or more means the name is an operand of some calculated column, a negative
    // one that it is not. PRICE counts although the grid has no such column, as it is registered
    // by its name in the expression.
    EXPECT_GE(form->Ctrl_Affect_Calc_Ctrls("PRICE"), 0);
    EXPECT_LT(form->Ctrl_Affect_Calc_Ctrls("CODE"), 0);
    total->set_Calculated(Logic_False);
    // The expression text is still set, but a column that is no longer calculated must lose its
    // parsed form.
    grid->Set_Col_Parse_Exp(total);
    EXPECT_EQ(total->Parse_Exp(), nullptr);
}

// ---- Client combo columns.

TEST_F(Column_Kinds, ClientComboTakesTheColumnsPlaceOnce) {
    Test_Column* first = column("KIND");
    first->set_Order(0);
    first->set_Col_Width(70);
    first->set_Fld_Name_Arab("KIND_A");
    first->set_Fld_Name_Latin("KIND_L");
    Test_Column* other = column("QTY");
    other->set_Order(1);
    // The space and the lower case are deliberate: the list is expected back as "QTY;KIND_CLIENT",
    // so names are matched without regard to blanks or case, and only the replaced column's entry
    // changes.
    grid->set_Row_Key_Col_Id("QTY; kind");
    auto dict = New_Dict("KINDS");
    // The dictionary's control type is what asks for a combo. QTY is bound to no dictionary and
    // gets no client, so two columns become three.
    dict->FCtrl_Type = IS_COMBO;
    first->bind(dict.get());
    rows(2);
    first->Set_AsText(1, "K1");
    first->Set_AsText(2, "K2");

    grid->Create_Main_Columns();
    // The second call must find the client already made; another one would raise the count below
    // to 4.
    grid->Create_Main_Columns();
    ASSERT_EQ(grid->columncount(), 3) << "one client per column";
    auto* client = dynamic_cast<O_Combo_Column*>(grid->get_column_by_id("KIND_CLIENT"));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Name(), "KIND_CLIENT");
    EXPECT_EQ(grid->get_column(0), client) << "in the column's place";
    EXPECT_EQ(client->Order(), first->Order());
    EXPECT_EQ(client->Col_Width(), 70);
    EXPECT_EQ(client->Width(), first->Width());
    EXPECT_EQ(grid->Row_Key_Col_Id(), "QTY;KIND_CLIENT");
    EXPECT_EQ(client->Main_Control(), first);
    // The original column remains on the grid and keeps its data but is hidden for good, while the
    // client takes over the editing.
    EXPECT_EQ(first->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN);
    EXPECT_EQ(client->Ctrl_Org_Mode(), CONTROL_IS_EDITED);

    grid->Adjust_Main_Columns();
    EXPECT_EQ(client->Fld_Name_Arab(), "KIND_A");
    EXPECT_EQ(client->Fld_Name_Latin(), "KIND_L");
    // Creating the client brings over its place and width; the cell values arrive with this
    // separate copy, row by row.
    grid->Copy_Main_Columns_Data();
    EXPECT_EQ(texts(client), (std::vector<std::string>{"K1", "K2"}));
}

TEST_F(Column_Kinds, ACodeColumnGivesItsModesToItsClient) {
    O_Column* code = grid->Add_column("CODE", IS_EDIT);
    O_Column* client = Make_Client_Combo_Column(code);
    ASSERT_NE(client, nullptr);
    grid->Init_Mode();
    EXPECT_EQ(code->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN);
    EXPECT_EQ(client->Ctrl_Mode(), CONTROL_IS_EDITED);
    // The mode is set on the hidden column and passed on to the client. The code column must stay
    // hidden, or both would show in the same place.
    code->Put_Mode(CONTROL_IS_DISPLAYED);
    EXPECT_EQ(client->Ctrl_Mode(), CONTROL_IS_DISPLAYED) << "the client takes the mode";
    EXPECT_EQ(code->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN);
}

TEST_F(Column_Kinds, NoClientComboForAnAlwaysHiddenColumn) {
    Test_Column* hidden = column("SECRET");
    hidden->set_Ctrl_Org_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    // The column has nothing to show in a client, so the result is null and the grid's column
    // count stays at 1; callers have to allow for the null.
    EXPECT_EQ(Make_Client_Combo_Column(hidden), nullptr);
    EXPECT_EQ(grid->columncount(), 1);
}

}  // namespace
}  // namespace qzv::test
