// The code-selection panel: its grid with the code and name columns, the captions taken from the
// codes' dictionary, and the filter of the chosen codes.
#include "ui/grids/select_list_panel.h"

#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {

std::string Codes_Filter_Text(const std::vector<std::string>& codes, std::string_view alias,
                              std::string_view fld_name, T_boolean_op op) {
    std::string place;
    for (const std::string& code : codes) {
        if (Is_Empty_Text(code)) continue;
        if (!place.empty()) place += " OR ";
        // The code goes in as a literal of the system's notation: a quote inside it stays part
        // of the one value.
        place +=
            "(" + std::string(alias) + std::string(fld_name) + "= " + Sql_Text_Literal(code) + ")";
    }
    if (place.empty()) return place;
    place = "(" + place + ")";
    switch (op) {
        case boAnd:
            return "and" + place;
        case boOr:
            return "or" + place;
        case boNot:
            return "Not" + place;
        default:
            return place;
    }
}

namespace {

constexpr int Grid_Top = 30;
constexpr int Grid_Side = 3;
// The panel's height that the grid's rows do not take: its caption and a margin below.
constexpr int Height_Not_Rows = 50;
constexpr int Rows_At_Building = 18;

}  // namespace

o_panel_select_list::o_panel_select_list(plat::Component* owner) : O_caption_Panel(owner) {}

o_panel_select_list::~o_panel_select_list() = default;

template <class Part>
Part* o_panel_select_list::Watched(Part* part) {
    if (part != nullptr) FreeNotification(part);
    return part;
}

void o_panel_select_list::Create() {
    O_caption_Panel::Create();
    SetBounds(Left(), Top(), 230, 400);
    // The grid belongs to the form like every grid there; the panel only holds it.
    F_grid = Watched(plat::Make<O_Grid>(Owner() != nullptr ? Owner() : this));
    F_grid->set_Parent(this);
}

void o_panel_select_list::Notification(plat::Component* c, plat::Operation op) {
    O_caption_Panel::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_grid) F_grid = nullptr;
    if (c == F_code_column) F_code_column = nullptr;
    if (c == F_text_column) F_text_column = nullptr;
}

void o_panel_select_list::set_Language(T_Language language) {
    O_caption_Panel::set_Language(language);
    if (F_grid != nullptr) F_grid->set_Language(language);
}

void o_panel_select_list::on_activate_form() {
    if (F_grid != nullptr) F_grid->set_Name(Name() + "_GRID");
    O_caption_Panel::on_activate_form();
    if (F_grid == nullptr) return;
    F_grid->SetBounds(Grid_Side, Grid_Top, Width() - 2 * Grid_Side, F_grid->Height());
    Build_Columns();
    F_grid->set_grid_height_in_rows_by_height(Height() - Height_Not_Rows);
}

// ---- Columns ------------------------------------------------------------------------------

void o_panel_select_list::Build_Columns() {
    if (F_grid == nullptr || F_code_column != nullptr) return;
    F_grid->set_Language(Language());
    F_grid->set_Height_In_Rows(Rows_At_Building);

    // Codes of the dictionary, each checked against its table (summary codes too) and taken
    // only once.
    F_code_column =
        Watched(dynamic_cast<O_ID_Column*>(F_grid->Add_column(Name() + "_code_col", IS_EDIT)));
    F_code_column->set_Order(0);
    F_code_column->set_Col_Width(100);
    F_code_column->set_Button_Visible(true);
    F_code_column->set_Dict_ID(F_codes_dict_id);
    F_code_column->set_Validate_Foreign(Logic_True);
    F_code_column->set_Summary_Accept_Trans(Logic_True);
    F_code_column->set_detail_only(Logic_False);
    F_code_column->set_No_Duplication(Logic_True);

    // The name of the code beside it, shown only.
    F_text_column = Watched(
        dynamic_cast<O_Text_Column*>(F_grid->Add_column(Name() + "_name_col", IS_TEXT_EDIT)));
    F_text_column->set_Order(1);
    F_text_column->set_Col_Width(90);
    F_text_column->set_Button_Visible(false);
    F_text_column->set_Enabled(false);
    F_text_column->set_Master_Ctrl(F_code_column);
    F_text_column->set_Master_Ctrl_ID(F_code_column->ID());
    F_text_column->set_External_Ctrl(true);
    F_text_column->set_External_Ctrl_Type(ectName);

    F_code_column->set_Language(Language());
    F_text_column->set_Language(Language());
    Set_Captions();
    F_grid->Adjust_Grid();
    F_grid->Invalidate();
}

void o_panel_select_list::Setup_Columns() {
    Build_Columns();
    if (F_grid == nullptr || F_code_column == nullptr) return;
    F_grid->Init_Data();
    F_code_column->set_Dict_ID(F_codes_dict_id);
    F_code_column->Caption().Assign("", "");
    F_code_column->Load_From_Dict();
    Set_Captions();
}

void o_panel_select_list::Set_Captions() {
    if (F_code_column == nullptr) return;
    // What the code column's header shows: with its own caption cleared, the dictionary's.
    const std::string arabic = F_code_column->Ctrl_Caption(Get_Lang1());
    const std::string latin = F_code_column->Ctrl_Caption(Get_Lang2());
    if (F_text_column != nullptr) F_text_column->Caption().Assign("إسم " + arabic, latin + " Name");
    Caption().Assign("إختيار أكواد " + arabic, "Choose Codes for " + latin);
}

// ---- Properties and the filter --------------------------------------------------------------

void o_panel_select_list::set_codes_dict_id(std::string_view id) {
    if (id == F_codes_dict_id) return;
    F_codes_dict_id = id;
    Setup_Columns();
}

std::string o_panel_select_list::fld_name() const {
    if (!Is_Empty_Text(F_fld_name) || F_code_column == nullptr) return F_fld_name;
    const O_Dict* dict = F_code_column->Dictionary();
    return dict != nullptr ? dict->AFld_Name() : F_fld_name;
}

void o_panel_select_list::set_select_data(std::string_view pdict_id, std::string_view palias,
                                          std::string_view pfld_name) {
    set_codes_dict_id(pdict_id);
    F_Alias = palias;
    F_fld_name = pfld_name;
}

void o_panel_select_list::get_codes_filter(T_boolean_op op, std::string& place) {
    std::vector<std::string> codes;
    if (F_grid != nullptr && F_code_column != nullptr)
        for (int row = 1; row <= F_grid->Row_Count(); ++row)
            if (F_code_column->Empty_Cell(row) == Logic_False)
                codes.push_back(F_code_column->Get_AsText(row));
    place = Codes_Filter_Text(codes, F_Alias, fld_name(), op);
}

}  // namespace qzv
