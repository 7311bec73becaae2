// The check of required data before a save: the empty required controls of the form and the
// empty required cells of its grids, listed for the operator in a message dialog.
#include <string>
#include <vector>

#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/captions.h"
#include "ui/controls/data_control.h"
#include "ui/controls/edit_controls.h"
#include "ui/controls/message_list_dialog.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {
// "Some Important Fields Are Empty .. Can not Save .. !".
constexpr int Required_Empty = -1170;
// The colour of an empty required edit (an orange, red in the low byte).
constexpr plat::Color Required_Empty_Color = 3779316;

// The caption of the language, else the id, else the name.
std::string required_caption(const std::string& caption, const O_CustomControl& control) {
    if (!Is_Empty_Text(caption)) return caption;
    if (!Is_Empty_Text(control.ID())) return control.ID();
    return control.Name();
}

// One line pair of the dialog: the first-language text, '@', the second-language text.
void add_required_line(Text_Lines& lines, const std::string& a_text, const std::string& l_text) {
    lines.add(a_text + "@" + l_text);
}

// The dialog of the lines under the heading of the caption id, in the form's language.
void show_required_lines(T_Language language, std::string_view caption_id,
                         std::string_view a_heading, std::string_view l_heading,
                         const Text_Lines& lines) {
    std::string a_title, l_title;
    Get_Caption_Texts(caption_id, a_title, l_title, a_heading, l_heading);
    Show_List_Dialog(language, a_title, l_title, lines);
}

// A key is required unless the save draws it (an automatic number, or the form's own draw).
bool required_control(const O_Control& control, bool key, bool drawn) {
    if (key) return !drawn && control.Auto_Number() == Logic_False;
    if (control.Force_Default() == Logic_True) return true;
    const T_Control_Mode mode = control.Ctrl_Mode();
    const bool visible = mode != CONTROL_IS_HIDDEN && mode != CONTROL_IS_ALWAYS_HIDDEN;
    return !control.Save_Empty() && visible && (control.Saved2Disk() || control.TabStop());
}
}  // namespace

int O_Form::Saved_Data_Empty() {
    if (in_hidden_state() == Logic_True) return 0;
    int result = 0;
    std::string a_empty, l_empty;
    Get_Caption_Texts("S_EMPTY_NOT_ALLOWED", a_empty, l_empty, " لا يمكن ترك خاليا",
                      " Cant not be empty");
    Text_Lines lines;
    for (O_Grid* grid : Form_Grids()) {
        const int grid_result = Saved_Data_Grid_Empty(grid);
        if (result == 0) result = grid_result;
    }
    const O_CustomControl* drawn_key = Draw_Key_Event ? Key_Control() : nullptr;
    for (O_Control* c : Header_Controls()) {
        if (c->Main_Control() != nullptr) c->set_Fld_Name_Arab(c->Main_Control()->Fld_Name_Arab());
        if (!required_control(*c, Is_Control_Key(c) == Logic_True, c == drawn_key) ||
            c->Empty_Data() == Logic_False)
            continue;
        if (auto* edit = dynamic_cast<O_PreEDIT*>(c)) edit->set_Edit_Color(Required_Empty_Color);
        add_required_line(lines, required_caption(c->Caption().AText(), *c) + a_empty,
                          required_caption(c->Caption().LText(), *c) + l_empty);
        result = Required_Empty;
    }
    if (lines.count() > 0)
        show_required_lines(Language(), "S_ERR_IN_CNTRL", "خطأ في الحقول التالية  ",
                            "Error(s) in the following field(s) :", lines);
    return result;
}

int O_Form::Saved_Data_Grid_Empty(O_Grid* Grid) {
    if (Grid == nullptr) return 0;
    Text_Lines lines;
    std::vector<int> filled_rows;
    for (int row = 1; row <= Grid->Row_Count(); ++row)
        if (Grid->Empty_Row(row) == Logic_False) filled_rows.push_back(row);
    if (Grid->Force_Default() == Logic_True && filled_rows.empty()) {
        const std::string name = required_caption("", *Grid);
        add_required_line(lines, name + " لا يمكن ترك الجدول خاليا",
                          name + " Grid Cant not be empty");
    } else {
        for (O_Column* col : Grid->Cols()) {
            if (col->Force_Default() == Logic_False && col->Save_Empty()) continue;
            for (const int row : filled_rows)
                if (col->Empty_Cell(row) == Logic_True)
                    add_required_line(lines,
                                      required_caption(col->Header_Caption().AText(), *col) +
                                          " لا يمكن ترك العمود خاليا",
                                      required_caption(col->Header_Caption().LText(), *col) +
                                          " Column Cant not be empty");
        }
    }
    if (lines.count() == 0) return 0;
    show_required_lines(Language(), "", "خطأ في الأعمدة التالية  ",
                        "Error(s) in the following Column(s) :", lines);
    return Required_Empty;
}

}  // namespace qzv
