// The invoice process forms' shared controls: the type and invoice choice, display controls and
// row grids.
#include "invoices/desktop/inv_process_form.h"

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "invoices/inv_key_rows.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

constexpr int Inv_Process_Caption_Width = 120;
constexpr int Inv_Grid_Row_Height = 18;

// The numbering dictionary of the invoice id for the type.
std::string_view Inv_Id_Dict(std::string_view inv_type) {
    // Every type other than "CR", the empty one included, falls to the cash dictionary. This
    // agrees with the dictionary DOC_ID is given when it is placed, before a type is chosen.
    return inv_type == "CR" ? "AR_CREDIT_INV" : "AR_CASH_INV";
}

}  // namespace

TInv_Process_Form::TInv_Process_Form(plat::Component* owner) : O_PForm(owner) {}

// A derived Design calls this first: it creates INV_TYPE and DOC_ID, which the other methods use
// without a null check, and returns the properties so that the form can attach its process hooks.
O_PFrmProp* TInv_Process_Form::Place_Inv_Controls(const char* form_id, const char* type_id,
                                                  int width, int height, std::string_view a_title,
                                                  std::string_view l_title) {
    Set_Dialog_Frame(this, form_id, width, height, a_title, l_title);
    O_PFrmProp* prop = Place_Process_Properties(this, form_id);
    prop->set_Dict_ID("AR_CASH_INV");
    INV_TYPE = Place_Captioned(plat::Make<O_ComboBox>(this), this, type_id, 10, 40, 260,
                               Inv_Process_Caption_Width, "نوع الفاتورة", "Invoice Type",
                               CONTROL_IS_EDITED);
    INV_TYPE->Add_item_row("CA", "فاتورة نقدية", "Cash Invoice");
    INV_TYPE->Add_item_row("CR", "فاتورة آجلة", "Credit Invoice");
    INV_TYPE->Clear_Data();
    // The handler is attached after Clear_Data, because INV_TYPEChangeValue uses DOC_ID, which is
    // still null at this point.
    INV_TYPE->set_OnChangeValue([this](plat::Component* sender) { INV_TYPEChangeValue(sender); });
    DOC_ID = Place_Captioned(plat::Make<O_EDIT>(this), this, "DOC_ID", 290, 40, 260,
                             Inv_Process_Caption_Width, "رقم الفاتورة", "Invoice No.",
                             CONTROL_IS_EDITED);
    DOC_ID->set_Dict_ID("AR_CASH_INV");
    DOC_ID->set_OnValidate([this](O_Control* sender, T_Logic& ok) { DOC_IDValidate(sender, ok); });
    return prop;
}

O_EDIT* TInv_Process_Form::Place_Shown(const char* id, int left, int top, int width,
                                       std::string_view a_caption, std::string_view l_caption) {
    return Place_Captioned(plat::Make<O_EDIT>(this), this, id, left, top, width,
                           Inv_Process_Caption_Width, a_caption, l_caption,
                           CONTROL_IS_DISPLAYED_NON_STOP);
}

// The label takes the first 20 of the given height and the grid the rest, so top and height
// describe the two together. The grid is a component of the form; the returned pointer does not
// own it.
O_Grid* Place_Inv_Rows_Grid(O_Form* form, const char* id, int top, int height,
                            std::string_view a_caption, std::string_view l_caption,
                            const std::vector<T_Inv_Grid_Column>& columns) {
    auto* label =
        Place_Control<O_Label>(form, (std::string(id) + "_LABEL").c_str(), 10, top, 300, 18);
    label->Caption().Assign(a_caption, l_caption);
    auto* grid =
        Place_Control<O_Grid>(form, id, 10, top + 20, form->ClientWidth() - 20, height - 20);
    grid->set_ID(id);
    grid->set_Append(Logic_False);
    // The height is turned into whole rows by integer division, less two. A height of 220 gives
    // 200 / 18 = 11, so 9 rows; 160 gives 7 - 2 = 5. Below 74 the result is zero or negative.
    grid->set_Height_In_Rows((height - 20) / Inv_Grid_Row_Height - 2);
    for (const T_Inv_Grid_Column& spec : columns) {
        O_Column* col = grid->Add_column(spec.id, IS_EDIT_COLUMN);
        // The first character of field is read directly, so a column without a field of its own
        // must pass "" and not a null pointer.
        col->set_Fld_Name(spec.field[0] == '\0' ? spec.id : spec.field);
        col->Caption().Assign(spec.a_caption, spec.l_caption);
        col->set_Col_Width(spec.width);
        // The column is added as an edit column, and this mode makes it display-only.
        col->Put_Mode(CONTROL_IS_DISPLAYED);
    }
    return grid;
}

O_Grid* TInv_Process_Form::Place_Rows_Grid(const char* id, int top, int height,
                                           std::string_view a_caption, std::string_view l_caption,
                                           const std::vector<T_Inv_Grid_Column>& columns) {
    return Place_Inv_Rows_Grid(this, id, top, height, a_caption, l_caption, columns);
}

// Both names are trimmed before the test, so one made of blanks counts as missing. With ARABIC, a
// blank a_name and l_name "Main", the answer is "Main"; if both are blank it is empty.
std::string Name_In_Language(T_Language language, std::string_view a_name,
                             std::string_view l_name) {
    std::string name = Trim_Text(language == ARABIC ? a_name : l_name);
    return name.empty() ? Trim_Text(language == ARABIC ? l_name : a_name) : name;
}

std::string TInv_Process_Form::Distr_Name(std::string_view distr_id) {
    O_Flds row;
    const T_Inv_Keys keys({{"DISTR_ID", distr_id}});
    // The blank test stands first so that no read is made without an id. A failed read gives an
    // empty name and shows no message.
    if (Trim_Text(distr_id).empty() ||
        Get_Rec(session_id(), "DS_DISTR_TBL", &keys.flds, "ANAME,LNAME", "", row) != 0)
        return {};
    return Name_In_Language(Language(), row.get_text("ANAME"), row.get_text("LNAME"));
}

void TInv_Process_Form::Show_Fields(const O_Flds& fields,
                                    const std::vector<std::pair<O_EDIT*, const char*>>& map) {
    for (const auto& [edit, field] : map) edit->set_AsText(Trim_Text(fields.get_text(field)));
}

// Columns are matched by field name, not by position, so the grid and the table may order them
// differently. A grid column whose field the table lacks is skipped and its cells are not written.
void TInv_Process_Form::Show_Rows(O_Grid& grid, const O_Data_Table& rows) {
    grid.Delete_Rows_data();
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        // Table rows count from 0, while the grid hands out its own row number; the two must not
        // be interchanged.
        const int row = grid.Get_New_Row();
        for (int i = 0; i < grid.columncount(); ++i) {
            O_Column* col = grid.get_column(i);
            if (col == nullptr || rows.Get_Col_Index(col->Fld_Name()) < 0) continue;
            col->Set_AsText(row, Trim_Text(rows.Get_Cell_AsText(col->Fld_Name(), r)));
        }
    }
}

std::string TInv_Process_Form::Inv_Type() const { return Trim_Text(INV_TYPE->AsText()); }

std::string TInv_Process_Form::Inv_Id() const { return Trim_Text(DOC_ID->AsText()); }

// The type must be set before the id, because INV_TYPEChangeValue empties DOC_ID. The answer is 0
// when the id is accepted and -1108 when it is refused; an empty id also gives 0, since
// DOC_IDValidate accepts it.
int TInv_Process_Form::Choose_Invoice(std::string_view inv_type, std::string_view inv_id) {
    INV_TYPE->set_AsText(inv_type);
    INV_TYPEChangeValue(INV_TYPE);
    DOC_ID->set_AsText(inv_id);
    T_Logic ok = Logic_True;
    DOC_IDValidate(DOC_ID, ok);
    return ok == Logic_True ? 0 : -1108;
}

// An id belongs to the numbering of one type, so a change of type drops the id together with
// everything shown for it. The new dictionary is set before it is loaded, and the load comes
// before the text is emptied.
void TInv_Process_Form::INV_TYPEChangeValue(plat::Component*) {
    DOC_ID->set_Dict_ID(Inv_Id_Dict(Inv_Type()));
    DOC_ID->force_Load_From_Dict();
    DOC_ID->set_AsText("");
    Clear_Shown();
}

// The old invoice's values are cleared before the new id is looked at, so a refused id does not
// stay beside another invoice's data. An empty id is accepted and just leaves the form cleared.
void TInv_Process_Form::DOC_IDValidate(O_Control*, T_Logic& ok) {
    Clear_Shown();
    if (Inv_Id().empty()) return;
    if (Invoice_Chosen() != 0) ok = Logic_False;
}

}  // namespace qzv
