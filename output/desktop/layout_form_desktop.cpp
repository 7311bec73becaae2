// A desktop form and its grids as print layouts read them.
#include "output/desktop/layout_form_desktop.h"

#include "core/system_params.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/image_control.h"
#include "ui/controls/pre_form.h"
#include "ui/controls/radio_group.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// Decides between the paired texts throughout: the first language takes the Arabic one (AText,
// Items_Arabic), any other language the Latin one.
bool First_Language(T_Language language) { return language == Get_Lang1(); }

}  // namespace

std::string Layout_Desktop_Grid::Name() const { return grid_.Name(); }

int Layout_Desktop_Grid::Non_Empty_Row_Count() { return grid_.non_empty_row_count(); }

bool Layout_Desktop_Grid::Empty_Row(int row) { return grid_.Empty_Row(row) == Logic_True; }

// A row prints unless it is marked otherwise: one without row information counts as printable, as
// does any mark but Logic_False.
bool Layout_Desktop_Grid::Row_Printable(int row) {
    const O_Row_Info* info = grid_.Get_Row_Info(row);
    return info == nullptr || info->FPrinted != Logic_False;
}

// An unknown id gives the info as constructed, without Exists set, so callers check that before
// the rest.
Layout_Column_Info Layout_Desktop_Grid::Column(std::string_view id, T_Language language) {
    Layout_Column_Info info;
    O_Column* column = grid_.get_column_by_id(id);
    if (!column) return info;
    info.Exists = true;
    // The combo test comes before the data type, so a combo column that stores numbers is still
    // reported as Combo.
    if (dynamic_cast<O_Combo_Column*>(column))
        info.Kind = Layout_Column_Kind::Combo;
    else if (column->Data_Type() == IS_NUMBER)
        info.Kind = Layout_Column_Kind::Number;
    else if (column->Data_Type() == IS_DATE)
        info.Kind = Layout_Column_Kind::Date;
    info.Decimals = column->Decimals();
    info.Caption = First_Language(language) ? column->Header_Caption().AText()
                                            : column->Header_Caption().LText();
    info.Dict_Id = column->Dict_ID();
    return info;
}

// An unknown column or a row outside the grid gives an empty text, so a layout may ask for cells
// without checking first.
std::string Layout_Desktop_Grid::Cell_Text(std::string_view id, int row, T_Language language) {
    O_Column* column = grid_.get_column_by_id(id);
    if (!column || grid_.Valid_row_Location(row) != Logic_True) return {};
    const std::string value = column->Get_Cell_Value(language, row).AsText();
    if (auto* combo = dynamic_cast<O_Combo_Column*>(column)) {
        // A combo cell holds a stored value, while the print shows the item at that value's index.
        // A value not in the list, or an index past the items of this language (index 2 with two
        // items), gives an empty text.
        const int index = combo->Get_Value_Index(language, value);
        const Text_Lines& items =
            First_Language(language) ? combo->Items_Arabic() : combo->Items_Latin();
        return index >= 0 && index < items.count() ? items[index] : std::string();
    }
    return value;
}

// Returns 0 for an unknown column or invalid row too, which the caller cannot tell from a cell
// holding zero.
long double Layout_Desktop_Grid::Cell_Number(std::string_view id, int row) {
    O_Column* column = grid_.get_column_by_id(id);
    if (!column || grid_.Valid_row_Location(row) != Logic_True) return 0;
    return column->Get_AsNum(row);
}

long double Layout_Desktop_Grid::Column_Sum(std::string_view id) { return grid_.Column_Total(id); }

long double Layout_Desktop_Grid::Group_Sum(std::string_view id, const O_Flds& group) {
    return grid_.get_column_sum_data(id, group);
}

// Sorts ascending and does nothing for an unknown id. Row numbers taken before the sort may mean
// other rows afterwards.
void Layout_Desktop_Grid::Sort_By(std::string_view id) {
    if (O_Column* column = grid_.get_column_by_id(id)) grid_.Sort_Data_By_Column(column, soAsc);
}

// Rows can move up here, so row numbers and counts read earlier have to be read again.
void Layout_Desktop_Grid::Remove_Empty_Rows() { grid_.Remove_Empty_Rows(); }

std::unique_ptr<O_Flds> Layout_Desktop_Grid::Row_Fields(int row) { return grid_.Columns2Flds(row); }

std::string Layout_Desktop_Form::Session_Id() const { return form_.session_id(); }

T_Language Layout_Desktop_Form::Language() const { return form_.Language(); }

std::string Layout_Desktop_Form::Component_Name() const { return form_.Name(); }

// Each grid gets one wrapper, made when first asked for and owned by grids_. The same grid thus
// returns the same pointer, which callers must not delete or use after this form object is gone.
Layout_Grid* Layout_Desktop_Form::Grid_Of(O_Custom_Grid* grid) {
    if (!grid) return nullptr;
    // The lookup adds an empty entry for a new grid, and the reference lets the next line fill it
    // in place.
    std::unique_ptr<Layout_Desktop_Grid>& held = grids_[grid];
    if (!held) held = std::make_unique<Layout_Desktop_Grid>(*grid);
    return held.get();
}

// The kinds are tried in a fixed order: grid, picture, chosen entry, data type, then plain text.
// The first that fits returns, so a later test can rely on the earlier ones having failed. An
// empty or unknown name returns without Found set.
Layout_Control Layout_Desktop_Form::Control(std::string_view name, std::string_view data_type,
                                            T_Language language) {
    Layout_Control out;
    O_Control* control = name.empty() ? nullptr : form_.Get_Control(name);
    if (!control) return out;
    out.Found = true;
    // A grid returns at once with only Found and Grid filled; its captions and decimals come from
    // its columns.
    if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) {
        out.Grid = Grid_Of(grid);
        return out;
    }
    out.Caption = control->Ctrl_Caption(language);
    out.Dict_Id = control->Dict_ID();
    // The master field name wins when there is one; otherwise the control's own field name is the
    // key.
    out.Key_Field =
        control->Master_FldName().empty() ? control->Fld_Name() : control->Master_FldName();
    out.Decimals = control->Decimals();
    if (auto* image = dynamic_cast<O_Image*>(control)) {
        out.Is_Picture = true;
        image->Picture().Save_To_Bytes(out.Picture_Bytes);
        return out;
    }
    const bool first = First_Language(language);
    // A combo box or radio group prints the text its chosen entry shows, not the stored value.
    if (auto* combo = dynamic_cast<O_PreComboBox*>(control); combo && combo->Selected_Item() >= 0) {
        out.Is_Choice = true;
        // Is_Numeric tells the type of the stored value, although Text holds the entry's wording
        // and Number is not filled. With nothing selected the combo box falls through to the data
        // type below.
        out.Is_Numeric = control->Data_Type() == IS_NUMBER;
        out.Text = first ? combo->atext_caption() : combo->ltext_caption();
        return out;
    }
    if (auto* radio = dynamic_cast<o_radiogroupbox*>(control);
        radio && radio->RadioChecked() >= 0) {
        const Text_Lines& captions =
            first ? radio->RadioCaptionArabic() : radio->RadioCaptionLatin();
        out.Is_Choice = true;
        out.Is_Numeric = control->Data_Type() == IS_NUMBER;
        const int checked = radio->RadioChecked();
        // A checked index past the captions of this language gives an empty text instead of
        // reading beyond the list.
        out.Text = checked < captions.count() ? captions[checked] : std::string();
        return out;
    }
    // Numbers and dates return before data_type is looked at, so they give their value even when
    // "CAPTION" is asked for; the caption is in out.Caption.
    switch (control->Data_Type()) {
        case IS_NUMBER:
            out.Is_Numeric = true;
            out.Number = control->AsNum();
            out.Text = control->AsText();
            return out;
        case IS_DATE:
            out.Is_Date = true;
            out.Text = control->AsDate();
            return out;
        case IS_MEMO:
            out.Is_Memo = true;
            // A memo is only marked here and goes on to the text choice below, unlike numbers and
            // dates.
            break;
        default:
            break;
    }
    // Upper case makes the comparison independent of how the layout spells the type.
    const std::string kind = Upper_Text(data_type);
    auto* id_edit = dynamic_cast<o_id_edit*>(control);
    if (kind == "CAPTION")
        out.Text = out.Caption;
    else if (kind == "DESCR" && id_edit)
        out.Text = first ? id_edit->name_atext() : id_edit->name_ltext();
    else
        out.Text = first ? control->AText() : control->LText();
    return out;
}

// Null for an empty name, an unknown control and a control that is not a grid alike: the failed
// cast passes null on to Grid_Of.
Layout_Grid* Layout_Desktop_Form::Grid(std::string_view name) {
    return name.empty() ? nullptr : Grid_Of(dynamic_cast<O_Custom_Grid*>(form_.Get_Control(name)));
}

// Finds the grid through one of its columns, for callers that know a column id but not the grid's
// name. The wrapper is the one Grid would return for that grid.
Layout_Grid* Layout_Desktop_Form::Column_Grid(std::string_view column_id) {
    O_Column* column = column_id.empty() ? nullptr : form_.Get_Column(column_id);
    return column ? Grid_Of(column->Parent_Grid()) : nullptr;
}

// On false the caller's text is left as it was, so a default put there beforehand survives.
bool Layout_Desktop_Form::Param(std::string_view name, std::string& text) {
    if (name.empty() || !form_.form_param_list().is_exist(name)) return false;
    text = form_.form_param_list().get_param_text(name);
    return true;
}

bool Layout_Desktop_Form::Data_Changed() { return form_.DataChanged() == Logic_True; }

// Each call fills a new record that the caller owns, so changing it does not touch the controls.
std::unique_ptr<O_Flds> Layout_Desktop_Form::Control_Fields() {
    auto flds = std::make_unique<O_Flds>();
    form_.copy_Controls_data2Flds(*flds);
    return flds;
}

// Expressions are calculated by O_Form; on a form of another class the result is 0.
long double Layout_Desktop_Form::Calc_Expression(std::string_view expression, const O_Flds& extra) {
    auto* form = dynamic_cast<O_Form*>(&form_);
    return form ? form->Calc_num_exp_text(expression, &extra) : 0;
}

// Falls back to 2 decimals when the session's dictionary has no S_LOCAL_AMOUNT entry.
int Layout_Desktop_Form::Amount_Decimals() {
    const O_Dict* amounts = Get_Session_Dict(form_.session_id(), "S_LOCAL_AMOUNT");
    return amounts ? amounts->Format().Dec() : 2;
}

}  // namespace qzv
