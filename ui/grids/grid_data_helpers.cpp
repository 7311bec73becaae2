// Grid contents to and from S_FORM_VALUES_TBL, data tables and tables by name; run-time columns.
#include "ui/grids/grid_data_helpers.h"

#include <memory>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/transaction_writes.h"
#include "dictionary/form_registries.h"
#include "ui/controls/pre_form.h"
#include "ui/controls/root_form.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// Moves grid contents between a grid, the form values table, in-memory tables and database tables,
// and builds grid columns from definition records. Saving deletes what a form, key and grid name
// had and inserts one record per cell; loading reads those records back in ROW_NO order and
// rebuilds the rows. The table fills go through an O_Data_Table, whose records count from 0, while
// grid rows count from 1 and grid columns from 0. The functions keep no state of their own: grid
// and table are the caller's and are changed in place.
constexpr std::string_view Form_Values_Table = "S_FORM_VALUES_TBL";

// Deletes the stored contents and writes the grid's: 0 or the first failure.
int Write_Form_Values(std::string_view sid, std::string_view form_name, std::string_view key,
                      O_Custom_Grid& grid) {
    const std::string comp = Get_Session_Comp_Id(sid);
    // The delete runs even when the grid has no filled row, so saving an emptied grid leaves
    // nothing stored. A failed delete makes result nonzero and both loops are skipped.
    int result = Delete_Rec_Where(sid, Form_Values_Table,
                                  Form_Values_Where(comp, form_name, key, grid.Name()));
    const std::string module = grid.Owner_Module_Id();
    for (int row = 1; row <= grid.Row_Count() && result == 0; ++row) {
        // A skipped row still uses up its number: with rows 1 and 3 filled, the records carry
        // ROW_NO 1 and 3, and loading closes the gap.
        if (grid.Empty_Row(row) == Logic_True) continue;
        for (int i = 0; i < grid.columncount() && result == 0; ++i) {
            O_Column* col = grid.get_column(i);
            auto record = std::make_unique<O_Flds>();
            record->put_text("COMP_NO", comp);
            record->put_text("FORM_NAME", form_name);
            record->put_text("Key_VAL", key);
            record->put_text("GRID_NAME", grid.Name());
            record->put_text("ROW_NO", Int_To_Text4(row));
            record->put_text("CTRL_NAME", col->Name());
            record->put_text("CTRL_AVAL", col->Get_AText(row));
            record->put_text("CTRL_LVAL", col->Get_LText(row));
            result = Insert_Std_Rec_2(sid, module, Form_Values_Table, *record);
        }
    }
    return result;
}

}  // namespace

// ---- Form values

std::string Form_Values_Where(std::string_view comp, std::string_view form_name,
                              std::string_view key_value, std::string_view grid_name) {
    // The same four columns identify a grid's records in Write_Form_Values and Read_Form_Values; a
    // change to the key has to be made in all three places.
    return "COMP_NO=" + Sql_Text_Literal(comp) + " And FORM_NAME=" + Sql_Text_Literal(form_name) +
           " And KEY_VAL=" + Sql_Text_Literal(key_value) +
           " And GRID_NAME=" + Sql_Text_Literal(grid_name);
}

int Read_Form_Values(std::string_view session_id, std::string_view form_name,
                     std::string_view key_value, std::string_view grid_name, O_Data_Table& rows) {
    // The order matters to Load_Grid_Values, which starts another grid row whenever ROW_NO
    // changes: unsorted records would scatter one saved row over several.
    const Text_Lines lines{"Select A.*",
                           "From &S_FORM_VALUES_TBL A",
                           "Where A.COMP_NO=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)),
                           "And A.FORM_NAME=" + Sql_Text_Literal(form_name),
                           "And A.KEY_VAL=" + Sql_Text_Literal(key_value),
                           "And A.GRID_NAME=" + Sql_Text_Literal(grid_name),
                           "Order By A.ROW_NO"};
    return Sql_Lines_To_Data_Table(session_id, lines, rows);
}

int Save_Grid_Values(std::string_view form_name, std::string_view key_value, O_Custom_Grid& grid) {
    // ROW_NO holds four characters: a filled row past the 9,999th is refused before anything
    // is written, on every database alike.
    for (int row = Max_Text4_Number + 1; row <= grid.Row_Count(); ++row)
        if (grid.Empty_Row(row) == Logic_False) return -1194;
    const std::string sid = grid.session_id();
    // Delete and inserts share one transaction, because a failure after the delete would otherwise
    // lose the earlier contents.
    const int result = Write_In_Session_Transaction(
        sid, [&] { return Write_Form_Values(sid, form_name, key_value, grid); });
    // Load_Grid_Values_If_Saved asks for this registration and reads nothing for a form that lacks
    // it.
    Add_Extra_Data_Dict(form_name);
    return result;
}

int Load_Grid_Values(std::string_view form_name, std::string_view key_value, O_Custom_Grid& grid) {
    // Clearing comes before the query, so a failed read leaves the grid cleared, not with its
    // former rows.
    grid.Init_Data();
    O_Data_Table records;
    if (const int rc =
            Read_Form_Values(grid.session_id(), form_name, key_value, grid.Name(), records);
        rc != 0)
        return rc;
    // Trimmed and upper-cased here and at the comparison below, so case and outer blanks do not
    // matter. An empty row key means that no cell is validated.
    const std::string row_key = Trim_Upper(grid.Row_Key_Col_Id());
    int row = 1;
    int last_row_no = 1;
    for (int r = 0; r < records.Rows_Count(); ++r) {
        const int row_no = static_cast<int>(Str_To_Num(records.Get_Cell_AsText("ROW_NO", r)));
        // Records of one saved row share a grid row. ROW_NO 1, 1, 3, 3 puts the first two in row
        // 1, asks for a new row at the first 3 and reuses it for the second.
        if (row_no != last_row_no) {
            row = grid.Get_New_Row();
            last_row_no = row_no;
        }
        const std::string name = records.Get_Cell_AsText("CTRL_NAME", r);
        O_Column* col = grid.get_column_by_id(name);
        // A stored column that the grid no longer has is passed over; the rest of the row still
        // loads.
        if (col == nullptr) continue;
        // A single-value column takes only CTRL_LVAL, through the second-language cell below.
        if (col->Single_Value() == Logic_False)
            col->Get_Cell_Value(Get_Lang1(), row)
                .set_AsText(records.Get_Cell_AsText("CTRL_AVAL", r));
        col->Get_Cell_Value(Get_Lang2(), row).set_AsText(records.Get_Cell_AsText("CTRL_LVAL", r));
        // Validated once the cell's own texts are in. The query sorts by ROW_NO alone, so the
        // row's other cells may not be loaded yet.
        if (!row_key.empty() && row_key == Trim_Upper(name)) col->Validate_Cell(row);
    }
    return 0;
}

int Load_Grid_Values_If_Saved(std::string_view form_name, std::string_view key_value,
                              O_Custom_Grid& grid) {
    // Returns without touching the grid, whereas Load_Grid_Values would clear it first.
    if (Dict_Has_Extra_Data(form_name) == Logic_False) return 0;
    return Load_Grid_Values(form_name, key_value, grid);
}

// ---- Tables and data tables

int Add_Table_Rows_To_Grid(O_Column* col, std::string_view data_col_id, std::string_view table,
                           O_Custom_Grid& grid, std::string_view where, std::string_view order,
                           std::string_view fields) {
    O_Data_Table data;
    const int rc = Select_To_Data_Table(grid.session_id(), table, fields, data, where, order);
    if (rc != 0) return rc;
    Add_Data_Table_Rows_To_Grid(col, data_col_id, data, grid);
    return 0;
}

int Fill_Grid_From_Table(std::string_view table, std::string_view fields, std::string_view order,
                         O_Custom_Grid& grid, std::string_view where) {
    // No column and no data column id: every selected row is added below what the grid holds,
    // without a duplicate check.
    return Add_Table_Rows_To_Grid(nullptr, "", table, grid, where, order, fields);
}

void Add_Data_Table_Rows_To_Grid(O_Column* col, std::string_view data_col_id, O_Data_Table& data,
                                 O_Custom_Grid& grid) {
    // Also guards the loop: col is used only when this is false, hence never when null.
    const bool every_row = col == nullptr || Is_Empty_Text(data_col_id);
    data.First();
    for (int r = 0; r < data.Rows_Count(); ++r) {
        // Grid rows start at 1, so an index above 0 means the text is present. With A in the grid
        // column, records A and B add only B.
        if (!every_row && col->Get_Text_Index(data.Get_Cell_AsText(data_col_id, r)) > 0) continue;
        auto flds = std::make_unique<O_Flds>();
        data.copy_Row2Flds(r, *flds);
        const int row = grid.Get_New_Row();
        // The record is only lent to the grid; flds frees it at the end of each pass.
        grid.Fill_Row_From_Flds(row, flds.get(), Logic_False);
        // Fill_Grid_From_Data_Table does not take this step, which follows the fill and leaves the
        // row as a new, unsaved one.
        grid.Init_Row_Info(row);
    }
    data.First();
}

void Fill_Grid_From_Data_Table(O_Data_Table& data, O_Custom_Grid& grid) {
    for (int r = 0; r < data.Rows_Count(); ++r) {
        auto flds = std::make_unique<O_Flds>();
        data.copy_Row2Flds(r, *flds);
        grid.Fill_Row_From_Flds(grid.Get_New_Row(), flds.get(), Logic_False);
    }
    data.First();
}

void Fill_Grid_From_Data_Table_Validated(O_Data_Table& data, O_Custom_Grid& grid) {
    // Paired with Restore_Messages at the end; an early return added between them would leave
    // messages suppressed.
    Suppress_Messages();
    for (int r = 0; r < data.Rows_Count(); ++r) {
        const int row = grid.Get_New_Row();
        for (int k = 0; k < data.Columns_Count(); ++k) {
            const O_Data_Column* data_col = data.Get_Column_Item(k);
            O_Column* col = grid.get_column_by_id(data_col->F_Id);
            // Data columns are matched to grid columns by id; those without a match and external
            // ones are neither set nor validated.
            if (col == nullptr || col->External_Ctrl()) continue;
            // Set before it is validated, cell by cell in the data table's column order, so a
            // check that depends on another cell needs that column to come earlier.
            col->Set_AsText(row, data.Get_Cell_AsText(data_col->F_Id, r));
            if (col->force_Validate_Cell(row) == Logic_False) {
                grid.Force_Delete_Row(row);
                // The row is gone, so the record's remaining values must not be written under its
                // number.
                break;
            }
        }
    }
    data.First();
    Restore_Messages();
}

void Add_Grid_Columns_To_Data_Table(O_Custom_Grid& grid, O_Data_Table& data) {
    for (int i = 0; i < grid.columncount(); ++i) {
        const O_Column* col = grid.get_column(i);
        // The name becomes the id by which Copy_Grid_To_Data_Table later sets the cells.
        data.Add_Column(col->Name(), col->Data_Type(), col->Name());
    }
}

void Copy_Grid_To_Data_Table(O_Custom_Grid& grid, O_Data_Table& data) {
    Add_Grid_Columns_To_Data_Table(grid, data);
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        if (grid.Empty_Row(row) == Logic_True) continue;
        // Add_Empty_Row answers a count from 1 and cells are addressed from 0: an answer of 3
        // means record 2. Empty grid rows are skipped, so record and grid row numbers can drift
        // apart.
        const int r = data.Add_Empty_Row() - 1;
        for (int i = 0; i < grid.columncount(); ++i) {
            O_Column* col = grid.get_column(i);
            data.Set_Cell_AsText(col->Name(), r, col->Get_AsText(row));
        }
    }
}

// ---- Names and run-time columns

std::string Get_Grid_Full_Name(const O_Custom_Grid& grid) {
    if (const o_preForm* form = Get_Parent_PreForm(&grid)) return form->Name() + "_" + grid.Name();
    return grid.Name();
}

namespace {

// The control type a definition without one gets from its data type.
T_Control_Type Control_Type_Of_Data(T_Data_Type type) {
    switch (type) {
        case IS_NUMBER:
            return IS_NUM_EDIT;
        case IS_MEMO:
            return IS_MEMO_CTRL;
        case IS_DATE:
            return IS_DATE_EDIT;
        case IS_IMAGE:
            return IS_PICTURE;
        case IS_LOGIC:
            return IS_CHECK;
        default:
            return IS_EDIT;
    }
}

// The kind of column a run-time definition makes: the five kinds named, every other control
// type a plain code column (IS_EDIT).
T_Control_Type Run_Time_Column_Kind(T_Control_Type type) {
    switch (type) {
        case IS_TEXT_EDIT:
        case IS_NUM_EDIT:
        case IS_MEMO_CTRL:
        case IS_DATE_EDIT:
        case IS_CHECK:
            return type;
        default:
            return IS_EDIT;
    }
}

}  // namespace

O_Column* Add_Grid_Column_From_Flds(O_Custom_Grid& grid, std::string_view name,
                                    const O_Flds& flds) {
    const std::string col_name =
        Is_Empty_Text(name) ? Trim_Text(flds.AsText("CTRL_NAME")) : Trim_Text(name);
    // Checked before anything is added, so a duplicate name leaves the grid unchanged; callers
    // must expect null.
    if (grid.get_column_by_id(col_name) != nullptr) return nullptr;
    const std::string ctrl_type = Trim_Text(flds.AsText("CTRL_TYPE"));
    // An explicit CTRL_TYPE wins over DATA_TYPE. Without one, IS_DATE gives IS_DATE_EDIT and a
    // date column, while IS_IMAGE gives IS_PICTURE, which Run_Time_Column_Kind turns into IS_EDIT.
    const T_Control_Type type =
        ctrl_type.empty() ? Control_Type_Of_Data(Char_To_Data_Type(flds.AsText("DATA_TYPE")))
                          : Letter_To_Control_Type(ctrl_type);
    O_Column* col = grid.Add_column(col_name, Run_Time_Column_Kind(type));
    // A run-time date column reads dates in the program's calendar.
    if (auto* date = dynamic_cast<O_Date_Column*>(col)) date->set_Date_Type(Main_Data().Date_Type);
    // With a blank DATA_TYPE the column keeps the data type it was created with.
    if (!Is_Empty_Text(flds.AsText("DATA_TYPE")))
        col->set_Data_Type(Char_To_Data_Type(flds.AsText("DATA_TYPE")));
    const std::string afld = flds.AsText("AFLD_NAME");
    const std::string lfld = flds.AsText("LFLD_NAME");
    col->set_Fld_Name_Arab(afld);
    col->set_Fld_Name_Latin(Is_Empty_Text(lfld) ? afld : lfld);
    O_Text caption;
    caption.Assign(flds.AsText("ANAME"), flds.AsText("LNAME"));
    col->set_Header_Caption(caption);
    col->set_Dict_ID(flds.AsText("DICT_ID"));
    // Needs the dictionary id set just before. The settings below are applied afterwards, so the
    // definition has the last word on them.
    col->Load_From_Dict();
    col->set_External_Ctrl(Text_To_Logic(flds.AsText("EXTERNAL")) == Logic_True);
    col->set_Master_Ctrl_ID(flds.AsText("MASTER_CTRL"));
    col->set_Ctrl_Org_Mode(Text_To_Control_Mode(flds.AsText("CTRL_MODE")));
    col->Init_Mode();
    const int width = flds.AsInt("WIDTH");
    col->set_Width(width == 0 ? 80 : width);
    // Read back from the column so that the default counts too: a WIDTH of 0 makes both widths
    // start from 80.
    col->set_Col_Width(col->Width());
    col->set_Saved(Text_To_Logic(flds.AsText("SAVED")) == Logic_True);
    col->Init_Mode();
    col->set_Language(grid.Language());
    return col;
}

}  // namespace qzv
