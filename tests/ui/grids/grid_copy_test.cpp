// Copying grid rows to and from field lists and the in-memory data table, dependent columns
// filled from a given record, and the key and saved fields a grid adds to its saved rows.
#include <gtest/gtest.h>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "tests/ui/grids/grid_test_support.h"

namespace qzv::test {
namespace {

// Each column stands for one case: CODE uses the same field for both languages, NAME has two
// values and two fields, QTY has a master field name and no field name, and NOTE is not saved.
class Grid_Copy : public Grid_Fixture<> {
protected:
    void SetUp() override {
        Grid_Fixture::SetUp();
        code = column("CODE");
        code->set_Fld_Name_Arab("ITEM_ID");
        code->set_Fld_Name_Latin("ITEM_ID");
        code->set_Saved(true);
        name = column("NAME");
        name->set_Single_Value(Logic_False);
        name->set_Fld_Name_Arab("ANAME");
        name->set_Fld_Name_Latin("LNAME");
        name->set_Saved(true);
        qty = column("QTY", IS_NUMBER);
        qty->set_Master_FldName("QTY_P");
        qty->set_Saved(true);
        note = column("NOTE");
        note->set_Fld_Name_Arab("NOTE");
        // Two rows make row 3 the first one out of range, which the null checks below rely on.
        rows(2);
    }
    void fill_row(int row, const char* c, const char* a, const char* l, long double q,
                  const char* n) {
        code->Set_AsText(row, c);
        name->Set_AText(row, a);
        name->Set_LText(row, l);
        qty->Set_AsNum(row, q);
        note->Set_AsText(row, n);
    }

    Test_Column *code = nullptr, *name = nullptr, *qty = nullptr, *note = nullptr;
};

TEST_F(Grid_Copy, RowBecomesFieldsWithBothLanguagesAndMasterNamesAsParameters) {
    fill_row(1, "A1", "عربي", "latin", 5, "remark");
    const std::unique_ptr<O_Flds> all = grid->Row2Flds(1, Logic_False);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->AsText("ITEM_ID"), "A1");
    EXPECT_EQ(all->AsText("ANAME"), "عربي");
    EXPECT_EQ(all->AsText("LNAME"), "latin");
    EXPECT_EQ(all->AsText("NOTE"), "remark");
    // A column naming a master field name has no field of its own: it is a parameter.
    EXPECT_EQ(all->Fld_Is_Exist("QTY"), nullptr);
    EXPECT_EQ(all->Fld_Is_Exist("QTY_P"), nullptr);
    // The parameter is held as text, so it is turned back into a number before it is compared with
    // 5.
    EXPECT_EQ(Text_To_Num(all->get_text_param("S_PARAM", "QTY_P")), 5);

    const std::unique_ptr<O_Flds> saved = grid->Row2Flds(1, Logic_True);
    EXPECT_EQ(saved->Fld_Is_Exist("NOTE"), nullptr);
    EXPECT_NE(saved->Fld_Is_Exist("ANAME"), nullptr);

    // Grid rows count from 1. A row outside 1 to 2 gives a null pointer, not an empty list.
    EXPECT_EQ(grid->Row2Flds(0, Logic_False), nullptr);
    EXPECT_EQ(grid->Row2Flds(3, Logic_False), nullptr);
    EXPECT_EQ(grid->Columns2Flds(3), nullptr);
}

TEST_F(Grid_Copy, ParametersJoinTheTextOfAnSParamColumnWhereverItStands) {
    // The "S_PARAM" column placed after the parameter column QTY, then before it.
    for (bool params_first : {true, false}) {
        SCOPED_TRACE(params_first ? "QTY first" : "S_PARAM first");
        Test_Column* params = column(params_first ? "PARAMS_LAST" : "PARAMS_FIRST");
        params->set_Fld_Name_Arab("S_PARAM");
        // Order 10 puts the column behind the four of the fixture and -1 puts it before them; the
        // next line proves the place before the rest of the test relies on it.
        params->set_Order(params_first ? 10 : -1);
        ASSERT_EQ(grid->get_column(params_first ? grid->columncount() - 1 : 0), params);
        fill_row(1, "A1", "a", "l", 5, "");
        params->Set_AsText(1, "COLOR=red");
        const std::unique_ptr<O_Flds> flds = grid->Row2Flds(1, Logic_False);
        // Neither part may overwrite the other, whichever column is read first: COLOR from the
        // cell's own text and QTY_P from QTY both remain.
        EXPECT_EQ(flds->get_text_param("S_PARAM", "COLOR"), "red");
        EXPECT_EQ(Text_To_Num(flds->get_text_param("S_PARAM", "QTY_P")), 5);
        // The column is removed so that the next pass does not meet two columns with the field
        // S_PARAM.
        params->Free();
    }
}

TEST_F(Grid_Copy, ColumnsAsFieldsAreNamedByComponentName) {
    // The new component name differs from both field names, ANAME and LNAME, so finding NAME_COL
    // shows which name is used.
    name->set_Name("Name_Col");
    fill_row(1, "A1", "عربي", "latin", 2, "");
    const std::unique_ptr<O_Flds> flds = grid->Columns2Flds(1);
    ASSERT_NE(flds, nullptr);
    // One field per column: NAME gives a single field here, where Row2Flds gives two, and QTY is a
    // field as well.
    EXPECT_EQ(flds->count(), 4);
    EXPECT_EQ(flds->AsText("CODE"), "A1");
    EXPECT_NE(flds->Fld_Is_Exist("NAME_COL"), nullptr);
}

TEST_F(Grid_Copy, FieldsFillARowThatCountsUnchangedAndStoredOnlyWithASerial) {
    fill_row(1, "A1", "عربي", "latin", 7, "remark");
    std::unique_ptr<O_Flds> flds = grid->Row2Flds(1, Logic_False);

    // An empty serial: the cells are filled, the row stays new.
    flds->Add_Text_Fld("S_SERIAL", "");
    // Row 2 is still new, and its key must survive a fill whose serial is empty.
    const std::string key_before = grid->Get_Row_Info(2)->FRow_Key;
    grid->Fill_Row_From_Flds(2, flds.get(), Logic_False);
    EXPECT_EQ(code->Get_AsText(2), "A1");
    EXPECT_EQ(name->Get_AText(2), "عربي");
    EXPECT_EQ(name->Get_LText(2), "latin");
    // The list has no QTY field; the 7 travels through the QTY_P parameter in S_PARAM.
    EXPECT_EQ(qty->Get_AsNum(2), 7);
    EXPECT_EQ(note->Get_AsText(2), "remark");
    EXPECT_EQ(grid->Get_Row_Info(2)->Exist(), Logic_False);
    EXPECT_EQ(grid->Get_Row_Info(2)->FRow_Key, key_before);
    // Filling a row from a record counts as loading it, not as an edit.
    EXPECT_EQ(grid->Is_row_Changed(2), Logic_False);

    flds->put_text("S_SERIAL", "17");
    // With a serial in the list the row counts as stored and takes 17 as its key. A null list is
    // answered with -1.
    EXPECT_EQ(grid->set_row_exist_by_flds(2, flds.get()), 0);
    EXPECT_EQ(grid->Get_Row_Info(2)->Exist(), Logic_True);
    EXPECT_EQ(grid->Get_Row_Info(2)->FRow_Key, "17");
    EXPECT_EQ(grid->set_row_exist_by_flds(2, nullptr), -1);

    // A field missing from the list leaves its cell as it was.
    O_Flds partial;
    partial.Add_Text_Fld("ITEM_ID", "B2");
    grid->Fill_Row_From_Flds(2, &partial, Logic_False);
    EXPECT_EQ(code->Get_AsText(2), "B2");
    EXPECT_EQ(note->Get_AsText(2), "remark");
}

TEST_F(Grid_Copy, ExternalColumnsWithoutMasterAreNotFilled) {
    note->set_External_Ctrl(true);
    O_Flds flds;
    flds.Add_Text_Fld("NOTE", "x");
    // The second field shows that the fill did run while NOTE was passed over.
    flds.Add_Text_Fld("ITEM_ID", "C");
    grid->Fill_Row_From_Flds(1, &flds, Logic_False);
    EXPECT_EQ(note->Get_AsText(1), "");
    EXPECT_EQ(code->Get_AsText(1), "C");
    // A master makes the same external column a dependent one, and the same record now fills it.
    note->set_Master_Ctrl_ID("CODE");
    grid->Fill_Row_From_Flds(1, &flds, Logic_False);
    EXPECT_EQ(note->Get_AsText(1), "x");
}

TEST_F(Grid_Copy, RelatedColumnsAreInitialisedThenFilled) {
    note->set_Master_Ctrl_ID("code");
    fill_row(1, "A1", "a", "l", 3, "old");
    O_Flds record;
    // The record offers a value for NAME, so NAME keeping its a shows that the fill is limited to
    // dependents of CODE.
    record.Add_Text_Fld("ANAME", "other");
    grid->Fill_Related_Columns(code, 1, &record);
    // NOTE depends on CODE and the record has no NOTE: it is initialised; NAME does not depend.
    EXPECT_EQ(note->Get_AsText(1), "");
    EXPECT_EQ(name->Get_AText(1), "a");
    record.Add_Text_Fld("NOTE", "new");
    // This fill ignores the dependency: NAME and NOTE both take the record's values.
    grid->Fill_Columns_Direct(1, &record);
    EXPECT_EQ(note->Get_AsText(1), "new");
    EXPECT_EQ(name->Get_AText(1), "other");
}

TEST_F(Grid_Copy, RelatedColumnsShowInTheirRelatedFormControls) {
    auto* shown = add(10, 230, 100, 24);
    shown->set_ID("REL");
    note->set_Master_Ctrl_ID("code");
    note->set_Related_Control_Id("rel");
    fill_row(1, "A1", "a", "l", 3, "old");
    show();
    // A related control shows the cell's text while the grid is the active control, so the grid
    // needs the focus first.
    grid->SetFocus();
    ASSERT_TRUE(Pump_Until([&] { return form->ActiveControl() == grid; }, 500));
    O_Flds record;
    record.Add_Text_Fld("NOTE", "new");
    grid->Fill_Related_Columns(code, 1, &record);
    EXPECT_EQ(shown->AsText(), "new");
}

TEST_F(Grid_Copy, DataTableRoundTripKeepsRowsOfThisGridUnchanged) {
    // The grid's name is written to ROW_TYPE and marks its rows in a table that several grids
    // share.
    grid->set_Name("LINES");
    fill_row(1, "A1", "ع1", "l1", 10, "n1");
    fill_row(2, "A2", "ع2", "l2", 9, "n2");
    grid->Add_Empty_Row();  // an empty last row is not copied
    O_Data_Table table;
    table.Add_text_Column("ROW_TYPE");
    table.Add_text_Column("CODE");
    table.Add_text_Column("NAME");
    table.Add_num_Column("QTY");
    table.Add_text_Column("NOTE");
    table.Add_text_Column("UNKNOWN");
    grid->copy_grid2data_table(table);
    ASSERT_EQ(table.Rows_Count(), 2);
    EXPECT_EQ(table.Get_Cell_AsText("ROW_TYPE", 0), "LINES");
    // Table rows count from 0 and grid rows from 1, so table row 1 is grid row 2, with quantity 9.
    EXPECT_EQ(table.Get_Cell_AsNum("QTY", 1), 9);
    // A row of another grid sharing the table.
    table.Add_Empty_Row();
    table.Set_Cell_AsText("ROW_TYPE", 2, "OTHER");
    table.Set_Cell_AsText("CODE", 2, "Z");

    // The grid is emptied first, so what it shows afterwards comes from the table.
    grid->Init_Data();
    grid->copy_data_table2grid(table);
    ASSERT_EQ(grid->Row_Count(), 2);
    EXPECT_EQ(texts(code), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(qty->Get_AsNum(1), 10);
    EXPECT_EQ(qty->Get_AsNum(2), 9);
    EXPECT_EQ(note->Get_AsText(2), "n2");
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(grid->Is_row_Changed(r), Logic_False) << r;
}

TEST_F(Grid_Copy, KeyFieldsComeFromTheEventElseFromTheForm) {
    auto* key = add<Test_Control>();
    key->set_Fld_Name("DOC_NO");
    key->set_Tbl_Key_Order(1);
    key->set_AsText("D7");
    std::unique_ptr<O_Flds> keys = grid->Key_Flds();
    ASSERT_EQ(keys->count(), 1);
    EXPECT_EQ(keys->AsText("DOC_NO"), "D7");

    // The handler replaces the form's keys instead of adding to them: one field is left and DOC_NO
    // is gone.
    grid->Key_Flds_Event = [](O_Flds& f) { f.Add_Text_Fld("OWN", "1"); };
    keys = grid->Key_Flds();
    ASSERT_EQ(keys->count(), 1);
    EXPECT_EQ(keys->AsText("OWN"), "1");
}

TEST_F(Grid_Copy, SavedFieldsGatherEventFormValuesApprovalAndKeys) {
    auto* key = add<Test_Control>();
    key->set_Fld_Name("DOC_NO");
    key->set_Tbl_Key_Order(1);
    key->set_AsText("D7");
    auto* branch = add<Test_Control>();
    branch->set_Fld_Name("BRANCH");
    branch->set_Saved2Table(Logic_True);
    branch->set_AsText("B1");
    form->set_Max_Close_Level(2);
    // The handler and the key control both supply DOC_NO; the handler's value stays and D7 does
    // not overwrite it.
    grid->Saved_Flds_Event = [](O_Flds& f) { f.Add_Text_Fld("DOC_NO", "event wins"); };

    std::unique_ptr<O_Flds> saved = grid->Get_Saved_Flds();
    EXPECT_EQ(saved->AsText("DOC_NO"), "event wins");
    EXPECT_EQ(saved->AsText("BRANCH"), "B1");
    EXPECT_EQ(saved->AsText("S_APPROVED"), "N");
    EXPECT_EQ(saved->AsText("CLOSE_LEVEL"), "0");

    // This switch drops the values of form controls such as BRANCH and leaves the approval field
    // in place.
    grid->set_no_saved2table(Logic_True);
    saved = grid->Get_Saved_Flds();
    EXPECT_EQ(saved->Fld_Is_Exist("BRANCH"), nullptr);
    EXPECT_NE(saved->Fld_Is_Exist("S_APPROVED"), nullptr);
}

TEST_F(Grid_Copy, SavedRowFieldsAreAddedWithoutReplacingTheRowsOwn) {
    O_Flds row;
    row.Add_Text_Fld("ITEM_ID", "A1");
    grid->do_Saved_Row_Flds_Event(row, 1);
    EXPECT_EQ(row.count(), 1);
    int seen_row = 0;
    grid->Saved_Row_Flds_Event = [&](O_Flds& f, int r) {
        seen_row = r;
        // ITEM_ID is already in the row, so A1 stays; EXTRA is new and is added.
        f.Add_Text_Fld("ITEM_ID", "other");
        f.Add_Text_Fld("EXTRA", "e");
    };
    grid->do_Saved_Row_Flds_Event(row, 2);
    EXPECT_EQ(seen_row, 2);
    EXPECT_EQ(row.AsText("ITEM_ID"), "A1");
    EXPECT_EQ(row.AsText("EXTRA"), "e");
}

TEST_F(Grid_Copy, OldRowDataIsNothingForANewRow) {
    // Both a null row and a row that was not stored give a null pointer, so callers must check the
    // result.
    EXPECT_EQ(grid->Old_Row_Data(nullptr), nullptr);
    EXPECT_EQ(grid->Old_Row_Data(grid->Get_Row_Info(1)), nullptr);
}

}  // namespace
}  // namespace qzv::test
