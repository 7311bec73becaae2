// The default search form of a dictionary.
#include "ui/forms/default_search.h"

#include <memory>
#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/system_table_utils.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/grid_data_helpers.h"

namespace qzv {

namespace {

void hide(O_Column* column) {
    if (column != nullptr) column->set_Start_Mode(CONTROL_IS_HIDDEN);
}

// A column bound to the field, hidden when the field is blank.
void bind_or_hide(O_Column* column, const std::string& field) {
    if (column == nullptr) return;
    if (field.empty()) {
        hide(column);
        return;
    }
    column->set_Fld_Name_Arab(field);
    column->set_Fld_Name_Latin(field);
}

// The row describing the column of field i of the first language's list: the field's
// registered row (width 80, no dictionary) when there is one, else a new one bound to the
// dictionary (width 90), its second-language field taken from the same place of that list.
std::unique_ptr<O_Flds> Field_Column_Row(O_Data_Table& rows, O_Dict& dict, const Text_Lines& first,
                                         const Text_Lines& second, int i) {
    const int found = rows.Search_Single("AFLD_NAME", first[i]);
    if (found >= 0) {
        std::unique_ptr<O_Flds> row = rows.Row_As_Flds(found);
        row->put_Num_Fld("WIDTH", 80);
        row->put_Text_Fld("DICT_ID", "");
        return row;
    }
    auto row = std::make_unique<O_Flds>();
    row->Add_Text_Fld("DICT_ID", dict.Id());
    row->Add_Text_Fld("CTRL_NAME", "SEARCH_COL_" + std::to_string(i + 1));
    row->Add_Text_Fld("AFLD_NAME", first[i]);
    if (i < second.count()) row->Add_Text_Fld("LFLD_NAME", second[i]);
    row->Add_Num_Fld("WIDTH", 90);
    return row;
}

// One column per field of the first language's list, described by the field's registered row
// when there is one; none of them when the dictionary registers no field.
void Add_Field_List_Columns(TO_Default_Search& form, O_Dict& dict) {
    const o_list_language_text_list& lists = dict.lang_flds_list();
    if (lists.count() == 0) return;
    O_Data_Table rows;
    if (Load_Dict_Table_Fields(dict.f_session_id, dict.Id(), "", rows,
                               "A.GRID_ALIAS=" + Sql_Text_Literal("NO")) != 0 ||
        rows.Rows_Count() == 0)
        return;
    O_Query_Search_Grid& grid = form.Search_grid();
    for (const auto& designed : {"ID_CODE", "ID_NAME", "DATE_FLD", "DETAILD", "ID_LEVEL"})
        hide(grid.Column_By_Id(designed));
    Text_Lines first, second;
    lists.fill_text_list_language(Get_Lang1(), first);
    lists.fill_text_list_language(Get_Lang2(), second);
    for (int i = 0; i < first.count(); ++i) {
        const int count = grid.columncount();
        const int order = count == 0 ? 0 : grid.get_column(count - 1)->Order() + 1;
        // The fields' columns follow the designed ones, in the list's order.
        if (O_Column* col = Add_Grid_Column_From_Flds(
                grid, "", *Field_Column_Row(rows, dict, first, second, i)))
            col->set_Order(order);
    }
}

// The code and level columns: a code that may be searched and opened, the dictionary's
// defaults forced.
void Set_Code_Column(O_Column& col) {
    col.set_Clear_Empty_Cell(Logic_True);
    col.set_SizeInChar(40);
    col.set_Disable_Prefix(Logic_False);
    col.set_search_not_held(Logic_False);
    col.set_Dont_Fire_Form(Logic_False);
    col.set_Force_Dict_Default(Logic_True);
    col.set_Summary_Accept_Trans(Logic_False);
}

}  // namespace

TO_Default_Search::TO_Default_Search(plat::Component* owner) : O_Query_Search_Form(owner) {}

void TO_Default_Search::Create() {
    O_Query_Search_Form::Create();
    set_Name("O_Default_Search");
    auto* prop = plat::Make<O_SFrmProp>(this);
    prop->set_Name("O_IFFrmProp1");
    prop->set_Id("O_DEFAULT_SEARCH");
    prop->set_Language(LATIN);
    prop->set_Caption_From_Menu(false);
    prop->set_Confirm_Close(false);
    prop->set_Use_Distr(Logic_False);
    prop->set_create_search_ctrls(Logic_True);
    set_create_search_ctrls(prop->create_search_ctrls());
    set_ClientWidth(563);
    set_Designed_ClientHeight(716);
    O_Query_Search_Grid& grid = Search_grid();
    grid.SetBounds(22, 81, 530, 577);
    grid.set_Row_Key_Col_Id("ID_CODE");
    const struct {
        const char* name;
        T_Control_Type kind;
        const char* a_header;
        const char* l_header;
        int width;
        int order;
    } designed[] = {{"ID_CODE", IS_EDIT, "", "", 89, 0},
                    {"ID_NAME", IS_TEXT_EDIT, "الإســـــم/الوصف", "Name/Descr.", 198, 1},
                    {"DATE_FLD", IS_DATE_EDIT, "التاريخ", "Date", 94, 2},
                    {"DETAILD", IS_COMBO, "", "", 61, 3},
                    {"ID_LEVEL", IS_EDIT, "المستوى", "Level", 57, 6}};
    for (const auto& d : designed) {
        O_Search_Column column;
        column.Name = d.name;
        column.Kind = d.kind;
        column.Header_AText = d.a_header;
        column.Header_LText = d.l_header;
        column.Col_Width = d.width;
        column.Order = d.order;
        grid.Add_Column(column)->set_Saved(false);
    }
    Set_Code_Column(*grid.Column_By_Id("ID_CODE"));
    Set_Code_Column(*grid.Column_By_Id("ID_LEVEL"));
    O_Column& name = *grid.Column_By_Id("ID_NAME");
    name.set_Clear_Empty_Cell(Logic_True);
    name.set_SizeInChar(40);
    auto& date = dynamic_cast<O_Date_Column&>(*grid.Column_By_Id("DATE_FLD"));
    date.set_Clear_Empty_Cell(Logic_False);
    date.set_Date_Format(DD_MM_YY);
    date.set_Date_Type(HEJRY);
    // The detailed flag: a summary code '0', a detailed one '1'.
    auto& detailed = dynamic_cast<O_Combo_Column&>(*grid.Column_By_Id("DETAILD"));
    detailed.set_Data_Type(IS_TEXT);
    detailed.set_Style(plat::Combo_Style::drop_down_list);
    detailed.Add_Item("0", "0", "إجمالي", "Summary");
    detailed.Add_Item("1", "1", "تفصيلي", "Detailed");
    detailed.set_Selected_Item(-1);
}

plat::Owned<TO_Default_Search> Build_Default_Search_Form(O_Dict* dict) {
    if (dict == nullptr) return {};
    plat::Owned<TO_Default_Search> form{plat::Make<TO_Default_Search>(nullptr)};
    form->set_release_On_Close(false);  // the caller frees it
    O_Query_Search_Grid& grid = form->Search_grid();
    O_Column* code = grid.Column_By_Id("ID_CODE");
    code->set_Fld_Name_Arab(dict->AFld_Name());
    code->set_Fld_Name_Latin(dict->AFld_Name());
    code->Header_Caption().Assign(dict->Caption().AText(), dict->Caption().LText());
    O_Column* name = grid.Column_By_Id("ID_NAME");
    name->set_Fld_Name_Arab(dict->F_Name_AFld_Name);
    name->set_Fld_Name_Latin(dict->F_Name_LFld_Name);
    if (dict->FStatus == dtBasic) {
        code->set_Order(1);
        name->set_Order(0);
        grid.Sort_Columns();
    }
    bind_or_hide(grid.Column_By_Id("DATE_FLD"), dict->F_Date_Fld_Name);
    const bool levelled = dict->max_levels() >= 2;
    bind_or_hide(grid.Column_By_Id("DETAILD"), levelled ? dict->F_Detailed_Fld_Name : "");
    bind_or_hide(grid.Column_By_Id("ID_LEVEL"), levelled ? dict->F_Level_FLD_NAME : "");
    Add_Field_List_Columns(*form, *dict);
    return form;
}

}  // namespace qzv
