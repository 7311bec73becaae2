// The control inspector form: its list grid and the rows it lists for a form's controls and
// grids.
#include "ui/forms/control_inspector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

#include "core/enumerations.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/query.h"
#include "data/table_registry.h"
#include "data/text_files.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/dialogs.h"
#include "reports/engine/desktop/rep_table_query_form.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// Lists the elements of another form in a grid, from which the user can export the list or open
// the SQL of a report table. Show_Control_Inspector builds the inspector, hands it the inspected
// form and has the rows loaded before the modal display. Load_Ctrls picks one of two loaders by
// the kind of the inspected form, and both write by column id into the columns that Create makes
// from Inspector_Columns. Some cells are read back later: CLASS_NAME decides where the query
// button works, QUERY_COL supplies its SQL, and the grid mark in CTRL_CAPTION splits the export.
struct Column_Def {
    const char* id;
    const char* acaption;
    const char* lcaption;
};

// The list's columns, none of them stored.
constexpr Column_Def Inspector_Columns[] = {
    {"CTRL_NAME", "الإسم ", "Ctrl Name"},
    {"CTRL_FLD_NAME", "Fld Name", "Fld Name"},
    {"CTRL_MODE_COL", "الحالة", "Ctrl Mode"},
    {"CTRL_DATA_TYPE", "نوع", "Type"},
    {"CLASS_NAME", "نوع العنصر", "Class Name"},
    {"DICT_ID_COL", "DICT ID", "DICT ID"},
    {"CTRL_CAPTION", "العنوان", "Ctrl Caption"},
    {"CTRL_DATA", "البيان", "Data"},
    {"ORDER", "الترتيب", "Order "},
    {"QUERY_COL", "Query", "Query"},
    {"TABLE_QUERY_BTN", "", ""},
};

// The columns the export writes, in order: the header line takes the first seven, each row
// line all eight.
constexpr const char* Export_Columns[] = {"CTRL_NAME",      "CTRL_FLD_NAME", "CTRL_MODE_COL",
                                          "CTRL_DATA_TYPE", "DICT_ID_COL",   "CTRL_CAPTION",
                                          "CTRL_DATA",      "ORDER"};
// The loop over the captions stops here, so the ORDER value at the end of each row line has no
// caption above it. New export columns placed before ORDER need this count raised with them.
constexpr int Export_Header_Columns = 7;

// The element's class name without its namespace and without its first two characters
// (O_Edit gives Edit).
std::string class_name(const plat::Component& element) {
    // typeid on a reference to a polymorphic object gives the class it was made as, not
    // plat::Component, which is what lets one function serve controls, columns and report items.
    const char* mangled = typeid(element).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // When demangling fails the raw name is used instead. The text is copied into the string
    // before the buffer, which __cxa_demangle allocates with malloc, is freed; free accepts the
    // null of a failed call.
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    // Components are made as a wrapper around their own class: take the class inside.
    if (const std::size_t open = name.find('<'); open != std::string::npos && name.back() == '>')
        name = name.substr(open + 1, name.size() - open - 2);
    // Runs after the wrapper is removed, so that the namespace cut off is that of the inner class.
    // For example "W<n::O_Edit>" becomes "n::O_Edit", then "O_Edit", and the return below gives
    // "Edit".
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    // A name of two characters or fewer has nothing left after the cut and gives an empty text.
    return name.size() > 2 ? name.substr(2) : std::string();
}

// "  " logical name "  " table id, in the language's logical name.
std::string table_words(const O_Table_Info& table, bool latin) {
    const std::string logical = latin ? table.Logical_Name().LText() : table.Logical_Name().AText();
    return "  " + logical + "  " + table.Table_Id();
}

// Writes the two language texts of the caption cell separately. CTRL_CAPTION is the column Create
// sets to hold more than a single value, and Export_List searches its Latin text for the grid
// mark.
void put_captions(O_Custom_Grid& grid, int row, const std::string& arab, const std::string& latin) {
    grid.Set_atext("CTRL_CAPTION", row, arab);
    grid.Set_ltext("CTRL_CAPTION", row, latin);
}

// The columns every element row shares.
void put_element(O_Custom_Grid& grid, int row, const O_CustomControl& element) {
    grid.Set_astext("CTRL_NAME", row, element.Name());
    grid.Set_astext("CTRL_FLD_NAME", row, element.Fld_Name());
    grid.Set_astext("CTRL_MODE_COL", row, Control_Mode_To_Text(element.Ctrl_Mode()));
    grid.Set_astext("CTRL_DATA_TYPE", row, Data_Type_To_Char(element.Data_Type()));
    grid.Set_astext("CLASS_NAME", row, class_name(element));
    grid.Set_astext("DICT_ID_COL", row, element.Dict_ID());
}

// A row of a report table, whose query the button shows.
bool Is_Report_Table_Row(O_Custom_Grid& grid, int row) {
    // The kind of the row is recovered from the text class_name left in the cell, compared without
    // regard to case. Renaming the report table class therefore needs the same change here, or the
    // query button stops working on its rows.
    return Upper_Text(grid.Get_astext("CLASS_NAME", row)) == "REP_TABLE";
}

}  // namespace

Tfrm_Ctrl::Tfrm_Ctrl(plat::Component* owner) : O_Form(owner) {}

Tfrm_Ctrl::~Tfrm_Ctrl() = default;

void Tfrm_Ctrl::Design() {
    // The base design runs first; the properties component is then made as a child of this form,
    // which owns and frees it.
    O_Form::Design();
    F_Form_Prop = plat::Make<O_IFFrmProp>(this);
    F_Form_Prop->set_Name("CTRLS_FORM");
    F_Form_Prop->set_Parent(this);
    F_Form_Prop->set_Id("CTRLS_FORM");
}

void Tfrm_Ctrl::Create() {
    O_Form::Create();
    f_no_form_security = true;
    set_Name("frm_Ctrl");
    SetBounds(0, 0, 760, 420);
    F_Count_Label = plat::Make<plat::Label>(this);
    F_Count_Label->set_Name("Count_Label");
    F_Count_Label->set_Parent(this);
    // The label starts at 376, just under the grid, which covers 8 to 368. Its caption stays empty
    // unless Load_Report_Items finds a report.
    F_Count_Label->SetBounds(8, 376, 200, 16);
    F_Count_Label->set_Caption("");
    F_Grid = plat::Make<O_Custom_Grid>(this);
    F_Grid->set_Name("CTRLS_GRID");
    F_Grid->set_Parent(this);
    F_Grid->SetBounds(8, 8, 740, 360);
    // Columns are made in the order of the array, but the rest of the code finds them by id. The
    // lookups by id do not test for a missing column, so an id used in this code must stay in the
    // array.
    for (const Column_Def& def : Inspector_Columns) {
        O_Column* col = F_Grid->Add_column(def.id, IS_EDIT);
        col->set_Saved(false);
        col->Header_Caption().Assign(def.acaption, def.lcaption);
        col->set_Col_Width(120);
    }
    // The captions are listed in both system languages.
    F_Grid->get_column_by_id("CTRL_CAPTION")->set_Single_Value(Logic_False);
    // This column only carries the SQL from Load_Report_Items to Table_Query_BtnClick. It is
    // hidden for both kinds of inspected form, while ORDER and TABLE_QUERY_BTN are hidden by
    // Load_Form_Ctrls alone.
    F_Grid->get_column_by_id("QUERY_COL")->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    // The button column's own click comes with the column kinds; a double click on the cell
    // shows the query meanwhile.
    O_Column* query_btn = F_Grid->get_column_by_id("TABLE_QUERY_BTN");
    // The handlers capture this form without owning it; that holds because the grid and its
    // columns belong to the form and do not outlive it.
    query_btn->On_PreValid = [this](O_Column* col, int row, T_Logic& ok) {
        Table_Query_Btn_PreValid(col, row, ok);
    };
    query_btn->OnDblClick = [this](O_Column* col, int row) { Table_Query_BtnClick(col, row); };
}

void Tfrm_Ctrl::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                             plat::Shift_State shift) {
    // The base form handles the key first and receives it by reference, so a key it changes there
    // no longer starts the export.
    O_Form::KeysHandling(sender, key, shift);
    // Only the Shift bit is tested, so other modifier keys held at the same time do not prevent
    // the export.
    if (key == 'S' && (shift & plat::shift::shift) != 0) Export_List();
}

void Tfrm_Ctrl::Export_List() {
    plat::Owned<plat::Save_Dialog> dialog(plat::Make<plat::Save_Dialog>(nullptr));
    // A cancelled dialog ends the export before any line is built, and the Owned holder frees the
    // dialog on each way out.
    if (!dialog->Execute()) return;
    O_Custom_Grid& grid = *F_Grid;
    Text_Lines lines;
    lines.add("form = " + Title().LText());
    lines.add("");
    std::string header;
    // The header uses the Latin captions whatever the language of the form, and every caption is
    // followed by a comma, the last one included.
    for (int i = 0; i < Export_Header_Columns; ++i)
        header += grid.get_column_by_id(Export_Columns[i])->Header_Caption().LText() + ",";
    lines.add(header);
    lines.add("");
    // Grid rows are numbered from 1 to Row_Count inclusive, unlike the columns of an inspected
    // grid, which Load_Form_Ctrls counts from 0.
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        // The mark is the one Load_Form_Ctrls puts in the Latin caption of a grid's row. The two
        // texts must stay equal, or the blank line between grids disappears.
        if (grid.Get_ltext("CTRL_CAPTION", row).find("[Grid]") != std::string::npos) lines.add("");
        std::string line;
        for (const char* id : Export_Columns) line += grid.Get_astext(id, row) + ",";
        lines.add(line);
    }
    // Zero means the lines were written. Any other result is shown to the user in brackets after
    // the file name, for example " (5)" for a result of 5.
    const int result = Append_Text_Lines(dialog->FileName, lines);
    if (result == 0) return;
    const std::string code = " (" + std::to_string(result) + ")";
    Show_Info_Msg(Language(), "تعذر حفظ القائمة في الملف " + dialog->FileName + code,
                  "The list could not be saved to the file " + dialog->FileName + code);
}

void Tfrm_Ctrl::Table_Query_Btn_PreValid(O_Column*, int row, T_Logic& ok) {
    // The answer is only ever lowered: on a report table's row, ok keeps the value it came with.
    if (!Is_Report_Table_Row(*F_Grid, row)) ok = Logic_False;
}

void Tfrm_Ctrl::Table_Query_BtnClick(O_Column*, int row) {
    // The row is tested again because the double click set up in Create calls this method
    // directly, without going through the pre-validation handler.
    if (!Is_Report_Table_Row(*F_Grid, row)) return;
    Show_Rep_Table_Query(Language(), F_Grid->Get_astext("QUERY_COL", row));
}

void Tfrm_Ctrl::Load_Ctrls() {
    // An inspected form that was never set fails this cast too and goes to Load_Form_Ctrls, which
    // returns at once on null. The loaders append rows and do not clear the grid, so one call per
    // inspector is expected.
    if (dynamic_cast<O_ROForm*>(F_Frm) != nullptr)
        Load_Report_Items();
    else
        Load_Form_Ctrls();
}

namespace {

// The columns a report item's row shares.
void put_item(O_Custom_Grid& grid, int row, const O_Rep_Custom_Item& item, const std::string& arab,
              const std::string& latin) {
    put_captions(grid, row, arab, latin);
    grid.Set_astext("CTRL_NAME", row, item.Name());
    grid.Set_astext("CLASS_NAME", row, class_name(item));
    grid.Set_astext("DICT_ID_COL", row, item.Dict_Id);
}

}  // namespace

void Tfrm_Ctrl::Load_Report_Items() {
    auto* form = dynamic_cast<O_ROForm*>(F_Frm);
    if (form == nullptr) return;
    O_Custom_Grid& grid = *F_Grid;
    grid.get_column_by_id("CTRL_DATA")->Put_Mode(CONTROL_IS_HIDDEN);
    grid.Adjust_Grid();
    // The number shown is the report's own element count, not a count of the rows listed below.
    if (const O_Report* report = form->Report())
        F_Count_Label->set_Caption(std::to_string(report->Element_Count()));
    // A std::function is used because the lambda has to call itself through the captured name. It
    // goes depth first, so an item's row comes before the rows of the components it owns.
    std::function<void(plat::Component&)> walk = [&](plat::Component& owner) {
        for (plat::Component* c : owner.Components()) {
            if (auto* table = dynamic_cast<o_rep_table_abs*>(c)) {
                const int row = grid.Get_New_Row();
                grid.Set_astext("CTRL_NAME", row, table->Name());
                put_captions(grid, row, table->Name(), table->Name());
                grid.Set_astext("CLASS_NAME", row, class_name(*table));
                // A table without a query keeps an empty QUERY_COL. With one, its SQL lines are
                // joined into a single text and stored for both languages, so the viewer gets it
                // whichever language is read.
                if (table->Query != nullptr) {
                    const std::string sql = Join_Strings_By(table->Query->SQL(), "\n");
                    grid.Set_atext("QUERY_COL", row, sql);
                    grid.Set_ltext("QUERY_COL", row, sql);
                }
                for (plat::Component* g : table->Components())
                    if (auto* group = dynamic_cast<O_Rep_Group*>(g)) {
                        const int group_row = grid.Get_New_Row();
                        put_item(grid, group_row, *group, group->Name(), group->Name());
                    }
                for (const O_Rep_Column* column : table->Columns()) {
                    const int col_row = grid.Get_New_Row();
                    put_item(grid, col_row, *column, column->Caption.AText(),
                             column->Caption.LText());
                    grid.Set_astext("ORDER", col_row, std::to_string(column->order));
                    grid.Set_astext("CTRL_FLD_NAME", col_row, column->Fld_Name_Arab);
                }
                // The groups and columns of the table were listed just above, so the walk does not
                // go down into the table's components.
                continue;
            }
            if (auto* item = dynamic_cast<O_Rep_Label_Item*>(c)) {
                const int row = grid.Get_New_Row();
                put_item(grid, row, *item, item->Caption.AText(), item->Caption.LText());
                grid.Set_astext("CTRL_DATA_TYPE", row, Data_Type_To_Char(item->Data_Type));
                // An empty mode stands for a visible item; every answer other than Logic_True
                // gives "H".
                grid.Set_astext("CTRL_MODE_COL", row, item->IS_Visible() == Logic_True ? "" : "H");
            }
            walk(*c);
        }
    };
    walk(*form);
}

void Tfrm_Ctrl::Load_Form_Ctrls() {
    if (F_Frm == nullptr) return;
    O_Custom_Grid& grid = *F_Grid;
    grid.get_column_by_id("TABLE_QUERY_BTN")->Put_Mode(CONTROL_IS_HIDDEN);
    grid.get_column_by_id("ORDER")->Put_Mode(CONTROL_IS_HIDDEN);
    grid.Adjust_Grid();
    // The table's words are added to the title already there, so the title must be set before
    // loading. Title "Ord" with logical name "Orders" and table id "T1" becomes "Ord  Orders  T1".
    if (auto* form = dynamic_cast<O_Form*>(F_Frm))
        if (const O_Table_Info* table = form->Master_Table_Info())
            Title().Assign(Title().AText() + table_words(*table, false),
                           Title().LText() + table_words(*table, true));

    // Grids are set aside during the first pass, so that the plain controls come first and each
    // grid's row is directly followed by the rows of its columns.
    std::vector<O_Custom_Grid*> grids;
    O_Controls& controls = F_Frm->Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        O_Control* control = controls.Get_Index(i);
        if (control == nullptr) continue;
        if (auto* inner = dynamic_cast<O_Custom_Grid*>(control)) {
            grids.push_back(inner);
            continue;
        }
        const int row = grid.Get_New_Row();
        put_captions(grid, row, control->Ctrl_Caption(Get_Lang1()),
                     control->Ctrl_Caption(Get_Lang2()));
        put_element(grid, row, *control);
        // A password is never shown.
        const O_Value* value = control->asValue();
        if (control->Ctrl_Mode() != CONTROL_IS_PASSWORD && value != nullptr)
            grid.Set_astext("CTRL_DATA", row, value->AsText());
    }

    for (O_Custom_Grid* inner : grids) {
        const int row = grid.Get_New_Row();
        std::string arab = "[جدول] " + inner->Ctrl_Caption(Get_Lang1());
        std::string latin = "[Grid] " + inner->Ctrl_Caption(Get_Lang2());
        // A grid bound to no table keeps its bare caption. Here the table's name is the same in
        // both languages, unlike the logical name used for the form's title.
        if (const O_Table_Info* table = inner->Table_Info()) {
            arab += "  " + table->Name() + "  " + table->Table_Id();
            latin += "  " + table->Name() + "  " + table->Table_Id();
        }
        put_captions(grid, row, arab, latin);
        grid.Set_astext("CLASS_NAME", row, class_name(*inner));
        grid.Set_astext("DICT_ID_COL", row, inner->Dict_ID());
        grid.Set_astext("CTRL_NAME", row, inner->Name());
        // Each column row shows the cell of the row that is current in the inspected grid, so the
        // list is a snapshot taken when the inspector opens.
        const int current = inner->Current_Row();
        for (int c = 0; c < inner->columncount(); ++c) {
            O_Column* col = inner->get_column(c);
            const int col_row = grid.Get_New_Row();
            put_captions(grid, col_row, "[عمود] " + col->Ctrl_Caption(Get_Lang1()),
                         "[COL] " + col->Ctrl_Caption(Get_Lang2()));
            put_element(grid, col_row, *col);
            grid.Set_astext("CTRL_DATA", col_row,
                            col->Get_Cell_Value(inner->Language(), current).AsText());
        }
    }
}

void Show_Control_Inspector(o_preForm& key_form, o_preForm& inspected) {
    plat::Owned<Tfrm_Ctrl> inspector(plat::Make<Tfrm_Ctrl>(nullptr));
    // The Owned holder above frees the inspector at the end of this function, so closing the form
    // must not release it as well.
    inspector->set_release_On_Close(false);
    inspector->set_session_id(key_form.session_id());
    // The inspected form and the title have to be in place before Load_Ctrls, which chooses the
    // loader by the one and may extend the other.
    inspector->set_Frm(&inspected);
    inspector->Title().Assign(inspected.Name(), inspected.Name());
    inspector->Load_Ctrls();
    inspector->set_Language(key_form.Language());
    inspector->Show_Form(Logic_False, Logic_True);
}

}  // namespace qzv
