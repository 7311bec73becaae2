#include "reports/engine/draw_report_rules.h"

#include <cmath>

#include "reports/engine/graph_values.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report_pages.h"

namespace qzv {

int Dropped_Column_Order(int dragged, int target) {
    if (dragged < target) return target + 1;
    if (dragged > target) return target - 1;
    return dragged;
}

bool Column_Resize_Spot(const T_Rect& rect, int x, bool right_to_left) {
    return right_to_left ? x == rect.left + 1 : x == rect.right - 1;
}

bool Item_Resize_Spot(const T_Rect& rect, int y) { return y == rect.bottom - 1; }

int Resized_Column_Width(const T_Rect& rect, int x, bool right_to_left, long double columns_ratio) {
    const int span = right_to_left ? rect.right - x : x - rect.left;
    if (span <= 0 || columns_ratio <= 0) return -1;
    return static_cast<int>(std::lround(static_cast<double>(span / columns_ratio)));
}

O_Element* Element_At(const O_Rep_Page& page, int x, int y, int x_shift, int y_shift) {
    for (int i = page.Element_Count() - 1; i >= 0; --i) {
        O_Element* e = page.Get_Element(i);
        if (e->Element_Type() == etLine || e->Is_Visible() != Logic_True) continue;
        const T_Rect r = e->AdjustedRect(x_shift, y_shift);
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return e;
    }
    return nullptr;
}

std::vector<O_Rep_Popup_Entry> Report_Popup_Entries(bool with_mail, bool administrator) {
    const O_Rep_Popup_Entry all[] = {
        {"_REP_DEL_ITEM", "Delete Item", "حذف ", "", false},
        {"_REP_ALIFN", "Align Item", "محاذاه", "", false},
        {"_REP_LALIGN", "Align Left", "شمال", "_REP_ALIFN", false},
        {"_REP_CALIGN", "Align Center", "وسط", "_REP_ALIFN", false},
        {"_REP_RALIGN", "Align Right", "يمين", "_REP_ALIFN", false},
        {"_REP_FORN", "Font", "بنط ", "", false},
        {"_REP_BG_COLOR", "Background Color", "لون الخلفية ", "", false},
        {"_REP_BG_ROW_COLOR", "Background Row Color", "لون  الصف خلفية ", "", false},
        {"_REP_SEPARATOR_01", "", "", "", false},
        {"_REP_BAREED_SEND", "Bareed", "بريد", "", false},
        {"_REP_SEPARATOR_10", "", "", "", false},
        {"_REP_DRAW_GRAPH", "Graph", "رسم بياني", "", false},
        {"_SORT_ASCENDING", "Sort Ascending", "ترتيب تصاعدي", "", false},
        {"_SORT_DESCENDING", "Sort Descending", "ترتيب تنازلي", "", false},
        {"_REP_SEPARATOR_02", "", "", "", false},
        {"_REP_SAVE_NEW", "Save New", "حفظ جديد", "", true},
        {"_REP_SAVE_DEF", "Save Default", "حفظ قياسى", "", true},
        {"_REP_SAVE_NORMAL", "Save", "حفظ", "", false},
        {"_REP_DELETE", "Delete Rep. Config.", "ألغاء المحددات", "", true},
        {"_REP_LOAD_NORMAL", "Load", "تحميل", "", false},
        {"_REP_LOAD_DEF", "Load Default", "تحميل قياسى", "", false},
        {"_REP_RESTORE", "Restore Defaults", "إعادة", "", true},
    };
    std::vector<O_Rep_Popup_Entry> entries;
    for (const O_Rep_Popup_Entry& e : all) {
        if (!with_mail && (e.Id == "_REP_BAREED_SEND" || e.Id == "_REP_SEPARATOR_10")) continue;
        if (e.Admin_Only && !administrator) continue;
        entries.push_back(e);
    }
    return entries;
}

namespace {

O_Rep_Column* element_column(const O_Element& element) {
    if (element.Parent_Item == nullptr || !element.Parent_Item->Is_Rep_Column()) return nullptr;
    return static_cast<O_Rep_Column*>(element.Parent_Item);
}

bool same_printed_row(const O_Element& a, const O_Element& b) {
    if (a.Row_Info != nullptr || b.Row_Info != nullptr) return a.Row_Info == b.Row_Info;
    return a.ARect().top == b.ARect().top;
}

bool is_number_cell(const O_Element& e) {
    const O_Rep_Column* column = element_column(e);
    return e.Element_Parent == epColumnData && column != nullptr &&
           column->Data_Type == IS_NUMBER && e.Is_Visible() == Logic_True;
}

}  // namespace

O_Rep_Popup_State Report_Popup_State(const O_Element* selected, bool has_active_group,
                                     bool config_has_id, bool config_is_default) {
    O_Rep_Popup_State state;
    const O_Rep_Column* column = selected != nullptr ? element_column(*selected) : nullptr;
    state.Sort_Visible =
        !has_active_group && column != nullptr && selected->Element_Parent == epColumnHeader;
    state.Save_Enabled = config_has_id && !config_is_default;
    state.Load_Default_Enabled = !config_is_default;
    state.Graph_Enabled =
        column != nullptr &&
        ((selected->Element_Parent == epColumnData && column->Data_Type == IS_TEXT) ||
         (selected->Element_Parent == epColumnHeader && column->Data_Type == IS_NUMBER));
    return state;
}

O_Font_Change_Target Font_Change_Target(T_Element_Parent kind) {
    switch (kind) {
        case epColumnData:
        case epColumnFooter:
            return {"TBL_DATA_FONT", false};
        case epColumnHeader:
            return {"TBL_HEADER_FONT", false};
        case epGroupHeader:
            return {"GRP_HEADER_FONT", false};
        case epGroupFooter:
            return {};
        default:
            return {{}, kind <= epItem};
    }
}

int Collect_Graph_Values(const O_Rep_Page& page, const O_Element& selected, T_Language language,
                         std::string_view caption, TO_Graph_Rep_Tbl_Data& data) {
    O_Rep_Column* column = element_column(selected);
    if (column == nullptr ||
        (selected.Element_Parent != epColumnData && selected.Element_Parent != epColumnHeader))
        return 0;
    data.Clear_Values();
    data.Add_Title(caption);
    const std::string title = column->Get_Header_Caption().Get(language);
    if (selected.Element_Parent == epColumnData) {
        data.Add_Title(title + " : " + selected.Element_Value(language).AsText());
        for (int i = 0; i < page.Element_Count(); ++i) {
            const O_Element& e = *page.Get_Element(i);
            if (!is_number_cell(e) || !same_printed_row(e, selected)) continue;
            data.Add_Value(element_column(e)->Get_Header_Caption().Get(language),
                           e.Element_Value(language).AsNum());
        }
        return data.Values_Count();
    }
    data.Add_Title(title);
    const O_Rep_Column* label_column = column;
    if (const o_rep_table_abs* table = column->Table(); table != nullptr)
        for (const O_Rep_Column* c : table->Columns())
            if (c->Data_Type == IS_TEXT) {
                label_column = c;
                break;
            }
    for (int i = 0; i < page.Element_Count(); ++i) {
        const O_Element& e = *page.Get_Element(i);
        if (element_column(e) != column || !is_number_cell(e)) continue;
        std::string label;
        for (int j = 0; j < page.Element_Count(); ++j) {
            const O_Element& l = *page.Get_Element(j);
            if (l.Element_Parent == epColumnData && element_column(l) == label_column &&
                same_printed_row(l, e)) {
                label = l.Element_Value(language).AsText();
                break;
            }
        }
        data.Add_Value(label, e.Element_Value(language).AsNum());
    }
    return data.Values_Count();
}

}  // namespace qzv
