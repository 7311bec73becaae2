// Reading the sections of form definition files into controls, grids and columns.
#include "ui/forms/form_definition_keys.h"

#include <initializer_list>
#include <optional>

#include "core/enumerations.h"
#include "core/keyword_tables.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/error_log.h"
#include "data/ini_files.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/memo_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// The value; one that, trimmed, is wrapped in a pair of double or single quotes gives the text
// between them.
std::string unquoted(const std::string& value) {
    // The quotes are looked for on the trimmed copy, but a value without them goes back untrimmed,
    // so callers that need clean text trim it themselves. ' "A B" ' gives A B, while ' A B ' keeps
    // its outer blanks.
    const std::string trimmed = Trim_Text(value);
    // The length test keeps a lone quote character from being taken as both its opening and its
    // closing quote.
    if (trimmed.size() >= 2 && (trimmed.front() == '"' || trimmed.front() == '\'') &&
        trimmed.back() == trimmed.front())
        return trimmed.substr(1, trimmed.size() - 2);
    return value;
}

// The value of the last of the keys the section gives (a later key overrides an earlier one);
// none when it gives none of them.
std::optional<std::string> last_given(const O_Ini_Section& section,
                                      std::initializer_list<std::string_view> keys) {
    // No value at all is kept apart from an empty one, so a key given with nothing after it still
    // counts as given.
    std::optional<std::string> value;
    for (std::string_view key : keys)
        if (section.is_line_exist(key) == Logic_True) value = Def_Text(section, key);
    return value;
}

// The type of the default picks the overload: bool properties go through Readboolean, T_Logic ones
// through ReadLogic. Passing the element's present value as the default therefore picks the right
// reader and also keeps that value when the key is absent.
bool def_logic(const O_Ini_Section& section, std::string_view key, bool default_value) {
    return section.Readboolean(key, default_value);
}

T_Logic def_logic(const O_Ini_Section& section, std::string_view key, T_Logic default_value) {
    return section.ReadLogic(key, default_value);
}

// A given coordinate or width is set and kept as the control parameter; -1 when absent.
void read_fixed(const O_Ini_Section& section, std::string_view key, std::string_view param,
                O_CustomControl& element, void (plat::Control::*setter)(int)) {
    // -1 stands for absence here, so a file cannot fix a coordinate at -1; 0 is a normal value and
    // is kept.
    const int value = section.ReadInteger(key, -1);
    if (value == -1) return;
    (element.*setter)(value);
    element.set_param_int(param, value);
}

// USE_DEF is read first, so that a font name or colour given further down can still switch the
// defaults off. Size and bold change the font without touching that switch.
void read_font_keys(const O_Ini_Section& section, O_CustomControl& element) {
    element.set_UseDefaults(def_logic(section, "USE_DEF", element.UseDefaults()));
    // A control keeps following its parent's font unless the section sets one.
    if (!last_given(section, {"FONT_SIZE", "FONT_BOLD", "FONT_NAME", "FONT_COLOR"})) return;
    // Work goes on a copy of the present font, so parts the section leaves out keep their values;
    // the copy takes effect only through set_Font at the end.
    plat::Font font = element.Font_();
    font.Size = section.ReadInteger("FONT_SIZE", font.Size);
    // The key can only add bold; a false or absent FONT_BOLD leaves the style as it was.
    if (def_logic(section, "FONT_BOLD", false)) font.Set(plat::font_style::bold, true);
    const std::string name = Def_Text(section, "FONT_NAME");
    if (!name.empty()) {
        font.Name = name;
        element.set_UseDefaults(false);
    }
    const std::string color = Def_Text(section, "FONT_COLOR");
    if (!color.empty()) {
        font.Color_ = Text_To_Color(color);
        element.set_UseDefaults(false);
    }
    element.set_Font(font);
}

// The items COMBO_ITEM0, COMBO_ITEM1, ... up to the first absent or empty one; a value of
// other than four parts adds nothing.
void read_combo_items(const O_Ini_Section& section, O_Combo_Column& column) {
    for (int i = 0;; ++i) {
        const std::string value = Def_Text(section, "COMBO_ITEM" + std::to_string(i));
        // Numbering has to run without gaps: with COMBO_ITEM0 and COMBO_ITEM2 only, reading stops
        // at 1 and item 2 is not added.
        if (value.empty()) return;
        const Text_Lines parts = Split_By_Char(value, ';');
        // A malformed item is passed over but does not end the loop, so the items numbered after
        // it are still read.
        if (parts.count() == 4) column.Add_Item(parts[0], parts[1], parts[2], parts[3]);
    }
}

// The number of ID_LIST lines alone sets the item count, and the same ids serve as the buffer of
// both languages, so the stored value does not depend on the language shown. Refresh_Lists comes
// last, when count, ids and captions are all in place.
void read_list_items(const O_Ini_Section& section, O_ComboBox& combo) {
    const Text_Lines ids = Def_Text_List(section, "ID_LIST");
    combo.set_Items_Count(ids.count());
    combo.set_Items_Buffer_Arabic(ids);
    combo.set_Items_Buffer_Latin(ids);
    combo.set_Items_Arabic(Def_Text_List(section, "ARABIC_LIST"));
    combo.set_Items_Latin(Def_Text_List(section, "LATIN_LIST"));
    combo.Refresh_Lists();
}

}  // namespace

std::string Def_Text(const O_Ini_Section& section, std::string_view key,
                     std::string_view default_value) {
    // The default stands in only for a missing line. A key that is there with an empty value gives
    // empty text, which callers such as New_Def_Column must be ready for.
    const O_Ini_Line* line = section.Get_Line_By_Name(key);
    return line ? unquoted(line->Line_Value()) : std::string(default_value);
}

// The tag may stand anywhere in the key, so DICT picks up DICT1 and MY_DICT alike. Only the tag is
// turned to upper case here; the line names are compared as the section holds them.
Text_Lines Def_Text_List(const O_Ini_Section& section, std::string_view tag) {
    Text_Lines values;
    const std::string upper_tag = Upper_Text(tag);
    for (int i = 0; i < section.count(); ++i) {
        const O_Ini_Line* line = section.Get_Item(i);
        if (line->Line_name().find(upper_tag) != std::string::npos)
            values.add(unquoted(line->Line_Value()));
    }
    return values;
}

bool Def_Field_Names_Safe(const O_Ini_Section& section, bool saved_now,
                          std::string_view session_id) {
    // SAVED in the section outweighs the element's present state, since Read_Common_Keys would
    // apply it as well. Names of elements that are not saved are not checked.
    if (!def_logic(section, "SAVED", saved_now)) return true;
    for (std::string_view key :
         {"FLD_NAME", "FLD_NAME_ARAB", "FLD_ANAME", "FLD_LNAME", "FLD_NAME_LATIN"}) {
        if (section.is_line_exist(key) != Logic_True) continue;
        const std::string name = Trim_Text(Def_Text(section, key));
        // An empty name passes, because it names no column. The first name that fails ends the
        // check, so the log shows one name for each rejected section.
        if (name.empty() || Is_Sql_Identifier(name)) continue;
        Write_Err_Log(session_id, "Form definition section [" + section.Name() + "]: the " +
                                      std::string(key) + " \"" + name +
                                      "\" of a saved element is not a column name; skipped");
        return false;
    }
    return true;
}

// Most keys take the element's present value as their default, so a section changes just what it
// names. The caller must therefore set its own starting values before this call, not after it.
void Read_Common_Keys(const O_Ini_Section& section, O_CustomControl& element) {
    // Keys that are absent leave the element as it is (an external control keeps its kind).
    if (section.is_line_exist("DICT_ID") == Logic_True)
        element.set_Dict_ID(Trim_Text(Def_Text(section, "DICT_ID")));
    element.Caption().set_AText(
        Trim_Text(Def_Text(section, "ACAPTION", element.Caption().AText())));
    element.Caption().set_LText(
        Trim_Text(Def_Text(section, "LCAPTION", element.Caption().LText())));
    element.set_Width(section.ReadInteger("WIDTH", element.Width()));
    element.set_Caption_Width(section.ReadInteger("CAPTION_WIDTH", element.Caption_Width()));
    element.set_Saved2Disk(def_logic(section, "SAVED", element.Saved2Disk()));
    if (section.is_line_exist("EXTERNAL") == Logic_True)
        element.set_External_Ctrl(def_logic(section, "EXTERNAL", false));
    element.set_Master_Ctrl_ID(Def_Text(section, "MASTER_CTRL", element.Master_Ctrl_ID()));
    if (section.is_line_exist("MASTER_FLD_NAME") == Logic_True)
        element.set_Master_FldName(Def_Text(section, "MASTER_FLD_NAME"));
    if (section.is_line_exist("CTRL_MODE") == Logic_True)
        element.set_Ctrl_Org_Mode(Text_To_Control_Mode(Trim_Text(Def_Text(section, "CTRL_MODE"))));
    // With FLD_NAME=CITY and FLD_ANAME=TOWN the field is TOWN, because the last listed key that is
    // present wins, whatever the order of the lines in the file.
    if (auto arab = last_given(section, {"FLD_NAME", "FLD_NAME_ARAB", "FLD_ANAME"}))
        element.set_Fld_Name_Arab(*arab);
    const std::initializer_list<std::string_view> latin_keys = {"FLD_LNAME", "FLD_NAME_LATIN"};
    if (auto latin = last_given(section, latin_keys)) element.set_Fld_Name_Latin(*latin);
    element.set_Table_Letter(Def_Text(section, "TABLE_LETTER", element.Table_Letter()));
    read_font_keys(section, element);

    // A single-value element has one field for both languages, so the Arabic name replaces any
    // Latin one the section gave. Otherwise the Arabic name only fills an empty Latin one:
    // FLD_NAME=CITY alone gives CITY for both when no Latin name was set before.
    if (element.Single_Value() == Logic_True) {
        element.set_Fld_Name_Latin(element.Fld_Name_Arab());
    } else {
        if (auto latin = last_given(section, latin_keys)) element.set_Fld_Name_Latin(*latin);
        if (Is_Empty_Text(element.Fld_Name_Latin()))
            element.set_Fld_Name_Latin(element.Fld_Name_Arab());
    }
    // This tests the dictionary after DICT_ID has been applied, so a binding made by this very
    // section counts too. Without a dictionary the validation keys are ignored.
    if (!Is_Empty_Text(element.Dict_ID())) {
        element.set_Validate_Foreign(def_logic(section, "VALIDATE", element.Validate_Foreign()));
        element.set_Validate_On_Change_Only(
            def_logic(section, "VALIDATE_ON_CHANGE", element.Validate_On_Change_Only()));
        element.set_Search_Where_Detailed(Logic_True);
    }
    read_fixed(section, "LEFT", Param_Fixed_Left, element, &plat::Control::set_Left);
    read_fixed(section, "TOP", Param_Fixed_Top, element, &plat::Control::set_Top);
    // DEC outweighs DECIMALS, and with neither the present number of decimals stays. Other data
    // types ignore both keys.
    if (element.Data_Type() == IS_NUMBER)
        element.set_Decimals(
            section.ReadInteger("DEC", section.ReadInteger("DECIMALS", element.Decimals())));
}

void Read_Edit_Keys(const O_Ini_Section& section, O_Control& control) {
    control.set_Edit_Width(section.ReadInteger("EDIT_WIDTH", control.Edit_Width()));
    control.set_Save_Empty(def_logic(section, "SAVE_EMPTY", control.Save_Empty()));
    // Check boxes, memos and other controls outside the edit family stop here, after the two keys
    // that apply to them as well.
    auto* edit = dynamic_cast<O_PreEDIT*>(&control);
    if (edit == nullptr) return;
    edit->set_Button_Visible(def_logic(section, "BUTTON_VISIBLE", edit->Button_Visible()));
    if (auto* number = dynamic_cast<O_Num_EDIT*>(edit)) {
        number->set_Calculated(def_logic(section, "CALCULATED", number->Calculated()));
        number->set_Calc_Exp(Def_Text(section, "CALC_EXP", number->Calc_Exp()));
    } else if (auto* date = dynamic_cast<O_Date_EDIT*>(edit)) {
        // New_Def_Control has already switched this on for a new date control, so such a control
        // starts with today's date unless INIT_TODAY turns it off.
        date->set_Init_Today(def_logic(section, "INIT_TODAY", date->Init_Today()));
    }
}

// This has to follow Read_Common_Keys on the same column, because the actual field names are
// copied from the names set there.
void Read_Column_Keys(const O_Ini_Section& section, O_Column& column) {
    column.set_Col_Width(section.ReadInteger("WIDTH", column.Col_Width()));
    column.set_No_Duplication(def_logic(section, "NO_DUPLICATE", column.No_Duplication()));
    column.set_Line_No(section.ReadInteger("LINE_NO", 1));
    column.set_Order(section.ReadInteger("ORDER", column.Order()));
    const O_CustomControl& element = column;
    column.set_Actual_AFld_Name(element.Fld_Name_Arab());
    column.set_Actual_LFld_Name(element.Fld_Name_Latin());
    if (auto* number = dynamic_cast<O_Num_Column*>(&column)) {
        number->set_Summed(def_logic(section, "SUMMED", number->Summed()));
        number->set_Calculated(def_logic(section, "CALCULATED", number->Calculated()));
        number->set_Calc_Exp(Def_Text(section, "CALC_EXP", number->Calc_Exp()));
    } else if (auto* combo = dynamic_cast<O_Combo_Column*>(&column)) {
        read_combo_items(section, *combo);
    }
}

void Read_Grid_Keys(const O_Ini_Section& section, O_Custom_Grid& grid) {
    // The three row measures keep their present values when absent; width, top and left go through
    // read_fixed, which also records them as fixed.
    grid.set_Max_Lines(section.ReadInteger("MAX_LINES", grid.Max_Lines()));
    grid.set_Height_In_Rows(section.ReadInteger("HEIGHT_IN_ROWS", grid.Height_In_Rows()));
    grid.set_Row_Height(section.ReadInteger("ROW_HEIGHT", grid.Row_Height()));
    read_fixed(section, "WIDTH", Param_Fixed_Width, grid, &plat::Control::set_Width);
    read_fixed(section, "TOP", Param_Fixed_Top, grid, &plat::Control::set_Top);
    read_fixed(section, "LEFT", Param_Fixed_Left, grid, &plat::Control::set_Left);
}

// The type is compared as written, so num or Text gives no control. Whatever is made belongs to
// the owner; the caller still has to name it and give it a parent.
O_Control* New_Def_Control(const O_Ini_Section& section, plat::Component* owner) {
    const std::string type = Def_Text(section, "CTRL_TYPE");
    if (type == "ID") return plat::Make<O_EDIT>(owner);
    if (type == "TEXT") return plat::Make<O_Text_EDIT>(owner);
    if (type == "NUM") return plat::Make<O_Num_EDIT>(owner);
    if (type == "DATE") {
        auto* date = plat::Make<O_Date_EDIT>(owner);
        date->set_Init_Today(true);
        return date;
    }
    if (type == "CHECK") return plat::Make<O_CHECKBOX>(owner);
    if (type == "COMBO") {
        auto* combo = plat::Make<O_ComboBox>(owner);
        // The items are read here because Read_Edit_Keys has no keys for them; a drop-down control
        // that already exists keeps its own list.
        read_list_items(section, *combo);
        return combo;
    }
    if (type == "MEMO") return plat::Make<O_MEMO>(owner);
    // GRID ends here too, so a section for a new grid makes nothing in the control pass and is
    // left to the grid pass.
    return nullptr;
}

O_Column* New_Def_Column(const O_Ini_Section& section, plat::Component* owner) {
    // The counter test comes first, so CTRL_TYPE has no effect on a column marked IS_COUNTER.
    if (section.ReadLogic("IS_COUNTER", Logic_False) == Logic_True)
        return plat::Make<O_Counter_Column>(owner);
    const std::string type = Def_Text(section, "CTRL_TYPE", "ID");
    // The blank stands in for an empty type, since front() may not be called on empty text; it
    // leads to the identifier column. Only the first letter counts: NUM and N are the same, and
    // CHECK, beginning with C, gives a drop-down column, while a check column needs K.
    switch (type.empty() ? ' ' : type.front()) {
        case 'T':
            return plat::Make<O_Text_Column>(owner);
        case 'D':
            return plat::Make<O_Date_Column>(owner);
        case 'N': {
            auto* number = plat::Make<O_Num_Column>(owner);
            number->set_Cell_Alignment(plat::Text_Align::right);
            return number;
        }
        case 'K':
            return plat::Make<O_Check_Column>(owner);
        case 'R':
        case 'C':
            return plat::Make<O_Combo_Column>(owner);
        default:
            return plat::Make<O_ID_Column>(owner);
    }
}

}  // namespace qzv
