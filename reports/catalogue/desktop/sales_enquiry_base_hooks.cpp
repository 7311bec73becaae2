// The sales enquiries' base form: report type, grouping, sorting, level and ordering.
#include "reports/catalogue/desktop/sales_enquiry_base_hooks.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/fiscal_periods.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/report_picture.h"
#include "reports/catalogue/sales_enquiry_base.h"
#include "stock/sales_summary.h"
#include "ui/controls/buttons.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/sql_where_form.h"

namespace qzv {

namespace {

// Links the criteria of the sales enquiries so that one choice sets the next. The report type
// gives the dimension sign, from which the groupings, the dictionary, its levels, the empty code,
// the picture and GROUP_FLDS follow; the grouping then sets its dictionary and the fields again.
// Before a run the ordering and its title are written from the current choices. Query_Start has to
// come first, as the sign is 0 until a report type is read. The event handlers hold the hooks
// object and the form by address, so both must outlive the controls' events.
O_ComboBox* combo(const TQ_Declared_Pair& form, const char* id) {
    return dynamic_cast<O_ComboBox*>(form.Criteria(id));
}

// Empties the combo and adds the entries, the first chosen.
void fill(O_ComboBox* box, const std::vector<T_Sales_Grouping>& entries) {
    if (box == nullptr) return;
    box->set_Items_Count(0);
    for (const T_Sales_Grouping& e : entries) box->Add_item_row(e.Value, e.Shown.A, e.Shown.L);
    box->set_Selected_Item(0);
}

// The chosen entry of a combo among the entries; none when no entry is chosen.
const T_Sales_Grouping* chosen(const TQ_Declared_Pair& form, const char* id,
                               const std::vector<T_Sales_Grouping>& entries) {
    // The result points into the caller's vector, so callers keep that vector in a local variable
    // for as long as they use the entry.
    const O_ComboBox* box = combo(form, id);
    const int index = box != nullptr ? box->Selected_Item() : -1;
    return index >= 0 && index < static_cast<int>(entries.size()) ? &entries[index] : nullptr;
}

}  // namespace

void T_Sales_Enquiry_Base_Hooks::Query_Start(TQ_Declared_Pair& form) {
    if (O_ComboBox* types = combo(form, "REPORT_TYPE")) {
        types->set_Items_Count(0);
        for (const T_Sales_Report_Type& t : Sales_Report_Types())
            types->Add_item_row(t.Value, t.Shown.A, t.Shown.L);
        // The handlers call virtual methods, so a derived form's hooks change the reaction by
        // overriding them, without binding again.
        types->set_OnChangeValue(
            [this, &form](plat::Component*) { Report_Type_Change_Value(form); });
    }
    if (O_ComboBox* groupings = combo(form, "GROUPING_OPTIONS"))
        groupings->set_OnChangeValue(
            [this, &form](plat::Component*) { Grouping_Options_Change_Value(form); });
    if (O_ComboBox* sortings = combo(form, "SORTING_SELECTION"))
        sortings->set_OnChangeValue(
            [this, &form](plat::Component*) { Sorting_Selection_Change_Value(form); });
    if (O_Control* level = form.Criteria("UP_TO_LEVEL"))
        level->set_OnValidate([this](O_Control* sender, T_Logic&) {
            // F_Levels is read when the level is validated, not when the handler is bound, so the
            // limit is that of the dimension chosen at that moment.
            sender->set_AsText(
                std::to_string(Sales_Up_To_Level(Text_To_Int(sender->AsText()), F_Levels)));
        });
    // The period criteria start at the first open period; a typed number sets them again.
    if (O_Control* from = form.Criteria("FROM_PERIOD")) {
        // Set_Periods returns 0 or an error number; Execute_Error turns it into the answer whether
        // the typed period is accepted.
        from->set_OnValidate([this, &form](O_Control* sender, T_Logic& ok) {
            ok = form.Execute_Error(Set_Periods(form, Text_To_Int(sender->AsText())));
        });
        if (const TO_Periods* periods = form.periods()) Set_Periods(form, periods->First_Open());
    }
    Bind_Adv_Selection(form, [] { return Sales_Selections_Data(); });
    fill(combo(form, "SORTING_SELECTION"), Sales_Sortings());
    Set_Picture_Label(form, "Rep_Title_In_Rep_Image", form.Pair().Query.Caption);
    if (O_ComboBox* types = combo(form, "REPORT_TYPE")) types->set_Selected_Item(0);
    // Called outright, so that the sign, groupings, level and picture are set at the start and do
    // not depend on the selection above raising a change event.
    Report_Type_Change_Value(form);
}

void T_Sales_Enquiry_Base_Hooks::Report_Type_Change_Value(TQ_Declared_Pair& form) {
    const O_ComboBox* types = combo(form, "REPORT_TYPE");
    const int index = types != nullptr ? types->Selected_Item() : -1;
    if (index < 0 || index >= static_cast<int>(Sales_Report_Types().size())) return;
    // The sign comes first, because the groupings and the dictionary id below are both derived
    // from it.
    F_Obj_Sign = Sales_Dimension_No(Sales_Report_Types()[index].Value);
    fill(combo(form, "GROUPING_OPTIONS"), Sales_Groupings(F_Obj_Sign));
    // The level edit follows the dimension dictionary's code format.
    F_Dict_Id = Sales_Dimension_Dict_Id(F_Obj_Sign);
    // A dictionary that reports no levels counts as one level, so the level edit never shows less
    // than 1.
    F_Levels = std::max(1, Get_Dict_Max_Levels(form.session_id(), F_Dict_Id));
    if (O_Control* level = form.Criteria("UP_TO_LEVEL")) {
        level->set_AsText(std::to_string(F_Levels));
        // With one level there is nothing to choose, so the edit is only displayed; from two
        // levels on it can be typed in, starting at the deepest.
        level->Put_Mode(F_Levels < 2 ? CONTROL_IS_DISPLAYED_NON_STOP : CONTROL_IS_EDITED);
    }
    F_Obj_Empty_Code = Get_Dict_Format_Text(form.session_id(), F_Dict_Id);
    Adjust_Report_Shape_Captions(form, Sales_Report_Types()[index].Picture_Caption);
    // Comes after the groupings were refilled, as it reads the entry chosen in the new list.
    Set_Group_Flds(form);
}

void T_Sales_Enquiry_Base_Hooks::Adjust_Report_Shape_Captions(TQ_Declared_Pair& form,
                                                              const T_Pair_Text& caption) {
    // The same limit of two levels decides here and for the level edit, so the picture has its
    // group row just when a level can be chosen.
    Show_Picture_Dimension(form, caption, F_Obj_Empty_Code, F_Levels >= 2);
}

void T_Sales_Enquiry_Base_Hooks::Grouping_Options_Change_Value(TQ_Declared_Pair& form) {
    O_Control* info = form.Criteria("GROUP_INFO");
    // Cleared before the new grouping is looked at, so that one without a dictionary does not keep
    // the table of the grouping chosen before.
    if (info != nullptr) {
        info->set_AsText("");
        info->set_Master_Table_Info(nullptr);
    }
    if (F_Obj_Sign == 0) return;
    const std::vector<T_Sales_Grouping> groupings = Sales_Groupings(F_Obj_Sign);
    const T_Sales_Grouping* g = chosen(form, "GROUPING_OPTIONS", groupings);
    if (info != nullptr && g != nullptr && !g->Group_Info.empty()) {
        // The grouping's dictionary with its table, from which the reports name the groups.
        info->set_AsText(g->Group_Info);
        if (const O_Dict* dict = Get_Dict_By_Id(form.session_id(), g->Group_Info))
            info->set_Master_Table_Info(dict->Table_Info());
    }
    Set_Group_Flds(form);
}

// Writes the plain sorting value as soon as it is chosen; Prepare_Order_Options replaces it before
// a run with the ordering that also takes in the dimension and the grouping.
void T_Sales_Enquiry_Base_Hooks::Sorting_Selection_Change_Value(TQ_Declared_Pair& form) {
    const std::vector<T_Sales_Grouping> sortings = Sales_Sortings();
    if (const T_Sales_Grouping* s = chosen(form, "SORTING_SELECTION", sortings))
        if (O_Control* order = form.Criteria("ORDER_OPTIONS")) order->set_AsText(s->Value);
}

int T_Sales_Enquiry_Base_Hooks::Set_Periods(TQ_Declared_Pair& form, int from_period) {
    T_Sales_Periods out;
    // An error returns before a control is touched, so the four criteria change together or stay
    // as they were.
    if (const int error = Sales_Period_Criteria(form.periods(), from_period, out); error != 0)
        return error;
    for (const auto& [id, text] :
         {std::pair<const char*, const std::string&>{"FROM_PERIOD", out.From_Period},
          {"PERIOD_START_DATE", out.Start_Date},
          {"TO_PERIOD", out.To_Period},
          {"PERIOD_END_DATE", out.End_Date}})
        if (O_Control* c = form.Criteria(id)) c->set_AsText(text);
    return 0;
}

void T_Sales_Enquiry_Base_Hooks::Set_Group_Flds(TQ_Declared_Pair& form) {
    if (F_Obj_Sign == 0) return;
    const std::vector<T_Sales_Grouping> groupings = Sales_Groupings(F_Obj_Sign);
    const T_Sales_Grouping* g = chosen(form, "GROUPING_OPTIONS", groupings);
    // No chosen grouping is passed on as an empty value, which leaves the dimension alone to
    // decide the fields.
    const std::string flds = Sales_Group_Flds(F_Obj_Sign, g != nullptr ? g->Value : "");
    if (!flds.empty())
        if (O_Control* c = form.Criteria("GROUP_FLDS")) c->set_AsText(flds);
}

void T_Sales_Enquiry_Base_Hooks::Before_Fire(TQ_Declared_Pair& form) {
    Prepare_Order_Options(form);
}

void T_Sales_Enquiry_Base_Hooks::Prepare_Order_Options(TQ_Declared_Pair& form) {
    const O_ComboBox* types = combo(form, "REPORT_TYPE");
    const int index = types != nullptr ? types->Selected_Item() : -1;
    const std::vector<T_Sales_Grouping> sortings = Sales_Sortings();
    const T_Sales_Grouping* sorting = chosen(form, "SORTING_SELECTION", sortings);
    // Without a report type or a sorting, ORDER_OPTIONS and ORDER_TITLE keep what they hold.
    if (index < 0 || index >= static_cast<int>(Sales_Report_Types().size()) || sorting == nullptr)
        return;
    const std::vector<T_Sales_Grouping> groupings = Sales_Groupings(F_Obj_Sign);
    const T_Sales_Grouping* grouping = chosen(form, "GROUPING_OPTIONS", groupings);
    // When no grouping is chosen the first entry of the list stands in for it.
    const T_Sales_Order order =
        Sales_Order_Options(F_Obj_Sign, Sales_Report_Types()[index].Shown, *sorting,
                            grouping != nullptr ? *grouping : groupings.front());
    if (O_Control* c = form.Criteria("ORDER_OPTIONS")) c->set_AsText(order.Options);
    if (O_Control* title = form.Criteria("ORDER_TITLE")) {
        // The title is written into both language buffers, so the report can print either side.
        title->Get_Buffer(ARABIC)->set_AsText(order.Title.A);
        title->Get_Buffer(LATIN)->set_AsText(order.Title.L);
    }
}

void Bind_Adv_Selection(TQ_Declared_Pair& form, std::function<Text_Lines()> specs) {
    o_button* adv = form.Button("Adv_Selection");
    if (adv == nullptr) return;
    // The specs function is moved into the handler and called at each click, so the offered fields
    // are those that hold at that time.
    adv->set_OnClick([&form, specs = std::move(specs)](plat::Component*) {
        auto* shown = dynamic_cast<O_ListBox*>(form.Criteria("WHERE_LIST"));
        const std::unique_ptr<Text_Lines> lines =
            Get_SQL_Where_List(form.session_id(), specs(), shown);
        form.set_Extra_Where(*lines);
        // The list shows what applies: nothing after a cancelled choice.
        if (lines->empty() && shown != nullptr) shown->Clear_list();
    });
}

// Forms derived from this one without hooks of their own also get these, through the walk over the
// bases in Make_Pair_Hooks.
void Register_Sales_Enquiry_Base_Hooks() {
    Register_Pair_Hooks("Q_SALES_ABS",
                        [] { return std::make_unique<T_Sales_Enquiry_Base_Hooks>(); });
}

}  // namespace qzv
