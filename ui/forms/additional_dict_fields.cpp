// The additional fields of the additional-data form: display controls of fields of the tables
// behind the data-entry form's controls, as configured under the form's name + "__ADD".
#include <set>
#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/additional_data.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

namespace {
// The size of a field whose master dictionary is unknown.
constexpr int Unknown_Field_Size = 200;
}  // namespace

// The rows are looked up under an id made from the parent's name, so without a data-entry parent
// nothing is built. Each row joins a control of the form to one dictionary field: CTRL_AVAL gives
// the dictionary and KEY_VAL the field's AFLD_NAME.
void TAdditional_Data::Add_Dict_Field_Ctrls() {
    O_DEForm* parent = Parent_DEForm();
    if (parent == nullptr) return;
    const std::string form_name = Additional_Data_Id(parent->Name());
    if (Dict_Has_Extra_Data(form_name) != Logic_True) return;
    const Text_Lines lines{"Select A.CTRL_NAME,A.CTRL_LVAL,B.*",
                           "From &S_FORM_VALUES_TBL A",
                           ",&S_DICT_TABLE_FIELDS_TBL B",
                           "Where A.CTRL_AVAL=B.DICT_ID",
                           "And A.KEY_VAL = B.AFLD_NAME",
                           "And A.CTRL_AVAL= B.DICT_ID",
                           "And A.COMP_NO=" + Sql_Text_Literal(Comp_Id()),
                           "And A.FORM_NAME=" + Sql_Text_Literal(form_name),
                           "And B.GRID_ALIAS=" + Sql_Text_Literal("NO"),
                           "Order By A.CTRL_LVAL"};
    O_Data_Table rows;
    // A failed read makes no field controls and leaves those built earlier in place.
    if (Sql_Lines_To_Data_Table(session_id(), lines, rows) != 0) return;
    std::set<std::string> made;
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        const auto row = rows.Row_As_Flds(i);
        const std::string ctrl_name = Upper_Text(Trim_Text(row->AsText("CTRL_NAME")));
        // Names are compared trimmed and upper-cased, so "item " and "ITEM" count as one control,
        // and the row with the lowest CTRL_LVAL wins. The name is marked before the control is
        // built: if that row yields none, later rows of the same name are not tried.
        if (made.insert(ctrl_name).second) Add_Dict_Field_Ctrl(ctrl_name, *row);
    }
}

O_CustomControl* TAdditional_Data::Add_Dict_Field_Ctrl(std::string_view ctrl_name,
                                                       const O_Flds& row) {
    O_DEForm* parent = Parent_DEForm();
    if (parent == nullptr) return nullptr;
    O_Control* master = parent->Get_Control(ctrl_name);
    // The named control may be one this form built itself; added objects are made before the
    // additional fields, so they can be found here.
    if (master == nullptr) master = Get_Control(ctrl_name);
    const std::string a_field = Trim_Text(row.AsText("AFLD_NAME"));
    const std::string l_field = Trim_Text(row.AsText("LFLD_NAME"));
    // For control ITEM and field Unit_Name the id is ITEM_UNIT_NAME.
    const std::string id = Upper_Text(std::string(ctrl_name) + "_" + l_field);
    if (parent->Get_Control(id) != nullptr) return nullptr;

    O_CustomControl* control = nullptr;
    O_EDIT* code = nullptr;
    int height = Ctrl_Height;
    const T_Data_Type type = Char_To_Data_Type(Trim_Text(row.AsText("DATA_TYPE")));
    // A text with separate Arabic and Latin fields is a description and gets a plain text edit. A
    // text held in one field for both languages falls to the default of New_Typed_Ctrl, a code
    // edit.
    if (type == IS_TEXT && !Same_Text(a_field, l_field))
        control = New_Data_Ctrl<O_Text_EDIT>(*this, id);
    else
        control = New_Typed_Ctrl(type, id, false, code, height);
    // The control's own width is read before the caption is added to it: an edit 120 wide becomes
    // 220 in all.
    const int edit_width = control->Width();
    control->set_Caption_Width(Caption_Width);
    control->SetBounds(F_Left, F_Top, Caption_Width + edit_width, height);
    const std::string a_name = row.AsText("ANAME");
    const std::string l_name = row.AsText("LNAME");
    // The caption names the master first, as in "Item/Unit"; without a master the field's name
    // stands alone.
    if (master != nullptr)
        control->Caption().Assign(master->Ctrl_Caption(Get_Lang1()) + "/" + a_name,
                                  master->Ctrl_Caption(Get_Lang2()) + "/" + l_name);
    else
        control->Caption().Assign(a_name, l_name);

    const std::string master_dict = Trim_Text(row.AsText("MASTER_DICT_ID"));
    control->set_External_Ctrl(true);
    control->set_External_Ctrl_Type(ectName);
    control->set_Master_Ctrl_ID(ctrl_name);
    control->set_Dict_ID(master_dict);
    control->set_Fld_Name_Arab(a_field);
    control->set_Fld_Name_Latin(a_field);
    const O_Dict* dict = Get_Dict_By_Id(session_id(), master_dict);
    control->set_SizeInChar(dict != nullptr ? dict->Format().Length() : Unknown_Field_Size);
    // The value belongs to another table and is shown here without being saved with the record.
    control->set_Saved2Disk(false);
    control->Load_From_Dict();
    control->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED);
    control->Put_Mode(CONTROL_IS_DISPLAYED);
    // The code edit gets a name edit but no search or validation, since it is display only. Making
    // it before place() lets both be positioned together.
    if (code != nullptr) Add_Name_Ctrl(*code);
    place(*control, ClientHeight());
    return control;
}

}  // namespace qzv
