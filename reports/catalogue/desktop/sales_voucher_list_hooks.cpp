// The sales voucher list pair.
#include "reports/catalogue/desktop/sales_voucher_list_hooks.h"

#include <memory>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_items.h"
#include "stock/inv_item_quantities.h"
#include "stock/sales_summary.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Lists sales vouchers with an optional grouping, a sort order and a delivery filter. Query_Start
// fills the combos and ties the check boxes together before handing over to the base form, and
// Before_Fire turns the choices into the order and where fragments. Report_Start copies the
// choices into members and sets which headers and columns show; Table_Events relies on that copy
// to pick the one visible group. During printing, Before_Print_Row filters, counts and totals each
// voucher, and Column_Value reads those results for the cells.
O_ComboBox* criteria_combo(const TQ_Declared_Pair& form, const char* id) {
    return dynamic_cast<O_ComboBox*>(form.Criteria(id));
}

// A missing combo gives -1, the same index Query_Start sets for "no grouping", so callers handle
// both cases alike.
int chosen_index(const TQ_Declared_Pair& form, const char* id) {
    const O_ComboBox* box = criteria_combo(form, id);
    return box != nullptr ? box->Selected_Item() : -1;
}

bool ticked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// The number picks the voucher kind for both the lookup dictionary and the where text, so the two
// stay in step.
int kind_index(const TQ_Declared_Pair& form) {
    return Text_To_Int(form.Criteria_Text("Trans_Selection_RadioGroup"));
}

// The groups by grouping index, with the column the group makes redundant.
struct T_Vou_Group {
    const char* Group_Id;
    // An empty text means the group has no column to hide; it is not a null pointer, so its first
    // character can be tested directly.
    const char* Hidden_Column;
};
// The position must match the rows of "Grouping_Options" filled in Query_Start: choice 4, "By
// Salesmen", shows SALESMAN_GRP and hides SALESMAN. A new grouping needs an entry here, a row
// there and a change to the bounds of 6.
constexpr T_Vou_Group Vou_Groups[] = {
    {"CU_GRP", "CUSTOMER"}, {"CU_GRP_GRP", ""},           {"BRANCH_GRP", "BRANCH"},
    {"PRJ_GROUP", ""},      {"SALESMAN_GRP", "SALESMAN"}, {"SALES_AREA_GRP", ""},
};

}  // namespace

void T_Sales_Vou_List_Hooks::Query_Start(TQ_Declared_Pair& form) {
    if (O_ComboBox* groupings = criteria_combo(form, "Grouping_Options")) {
        // Emptied first, so starting the form again does not add the rows a second time.
        groupings->set_Items_Count(0);
        const char* texts[][2] = {
            {"بالعملاء", "By Customers"},  {"بمجموعات العملاء", "By Customers groups"},
            {"بالفروع", "By Branches"},    {"بالأنشطة", "By Projects"},
            {"بالمندوبين", "By Salesmen"}, {"بمناطق المبيعات", "By Sales Areas"}};
        for (int i = 0; i < 6; ++i)
            groupings->Add_item_row(std::to_string(i), texts[i][0], texts[i][1]);
        // No grouping until the operator chooses one.
        groupings->set_Selected_Item(-1);
    }
    if (O_ComboBox* sortings = criteria_combo(form, "SORTING_OPTIONS")) {
        sortings->set_Items_Count(0);
        sortings->Add_item_row("0", "نوع الفاتورة ، رقم الفاتورة", "Invoice Type ; Invoice ID");
        sortings->Add_item_row("1", "تاريخ الفاتورة", "Invoice Date");
        // A run never reads an empty sorting choice.
        sortings->set_Selected_Item(0);
    }
    // A change of voucher kind runs the same handler as the date / number switch, as it also makes
    // the entered numbers obsolete.
    if (O_Control* kinds = form.Criteria("Trans_Selection_RadioGroup"))
        kinds->set_OnChangeValue(
            [this, &form](plat::Component*) { Selection_Option_Change_Value(form); });
    // A state box unticks "All"; "All" unticks the three states.
    static constexpr const char* states[] = {"Delivered_CheckBox", "Partially_Delivered_CheckBox",
                                             "Non_Delivered_CheckBox"};
    for (const char* id : states)
        if (O_Control* box = form.Criteria(id))
            box->set_OnChangeValue([&form, box](plat::Component*) {
                // Reacts to ticking only. Should writing "0" from the "ALL_CHECK" handler raise
                // this event, the test ends it here and the two handlers cannot chase each other.
                if (Trim_Text(box->AsText()) == "1")
                    if (O_Control* all = form.Criteria("ALL_CHECK")) all->set_AsText("0");
            });
    if (O_Control* all = form.Criteria("ALL_CHECK"))
        all->set_OnChangeValue([&form, all](plat::Component*) {
            // Unticking "All" leaves the state boxes as they are.
            if (Trim_Text(all->AsText()) != "1") return;
            for (const char* id : states)
                if (O_Control* box = form.Criteria(id)) box->set_AsText("0");
        });
    // The base start applies the switch through the virtual method, so the override below runs at
    // once and the voucher edits have their dictionary before the first entry.
    T_Sales_Voucher_Base_Hooks::Query_Start(form);
}

// Points both voucher edits at the chosen kind's dictionary and filter, then lets the base set
// modes and labels.
void T_Sales_Vou_List_Hooks::Selection_Option_Change_Value(TQ_Declared_Pair& form) {
    const T_Vou_Kind& kind = Vou_List_Kind(kind_index(form));
    for (const char* id : {"FROM_VOUCHER_NO", "TO_VOUCHER_NO"})
        if (O_Control* c = form.Criteria(id)) {
            c->set_Dict_ID(kind.Dict_Id);
            c->set_Valid_Filter(kind.Lookup_Filter);
            // A number typed for one kind may not exist in another's dictionary, so both ends are
            // cleared. This also happens on a plain date / number switch, since that runs the same
            // method.
            c->set_AsText("");
        }
    T_Sales_Voucher_Base_Hooks::Selection_Option_Change_Value(form);
}

void T_Sales_Vou_List_Hooks::Before_Fire(TQ_Declared_Pair& form) {
    // A grouping index of -1 is passed on as it is and stands for no grouping.
    form.Set_Fragment("ORDER_PARAM", {Vou_List_Order_Param(chosen_index(form, "Grouping_Options"),
                                                           chosen_index(form, "SORTING_OPTIONS")),
                                      {}});
    // Read once so that both ends come from the same range: by number it takes FROM_VOUCHER_NO and
    // TO_VOUCHER_NO, by date FROM_DATE and TO_DATE.
    const bool by_voucher = By_Voucher_No(form);
    form.Set_Fragment(
        "WHERE_PARAM",
        Vou_List_Where_Param(kind_index(form), by_voucher,
                             form.Criteria_Text(by_voucher ? "FROM_VOUCHER_NO" : "FROM_DATE"),
                             form.Criteria_Text(by_voucher ? "TO_VOUCHER_NO" : "TO_DATE")));
}

// Copies the form's choices for the printing callbacks, which read the members and not the form.
void T_Sales_Vou_List_Hooks::Report_Start(TR_Declared_Pair& form) {
    TQ_Declared_Pair* q = form.Query_Form();
    F_Session = form.session_id();
    F_Price_After_Tax = ticked(*q, "PRICE_AFTER_TAX");
    F_Include_Items = ticked(*q, "INCLUDE_ITEMS");
    F_Filter = T_Vou_Delivery_Filter(ticked(*q, "ALL_CHECK"), ticked(*q, "Delivered_CheckBox"),
                                     ticked(*q, "Partially_Delivered_CheckBox"),
                                     ticked(*q, "Non_Delivered_CheckBox"));
    F_Grouping = chosen_index(*q, "Grouping_Options");
    const bool by_voucher = By_Voucher_No(*q);
    // The header shows one range, the opposite modes of the two loops ensuring that the unused
    // labels are hidden.
    for (const char* id : {"FROM_TRANS", "TO_TRANS"})
        if (O_Rep_Label_Item* item = form.Header_Item(id))
            item->set_Item_Mode(by_voucher ? imVisible : imHidden);
    for (const char* id : {"FROM_DATE", "TO_DATE"})
        if (O_Rep_Label_Item* item = form.Header_Item(id))
            item->set_Item_Mode(by_voucher ? imHidden : imVisible);
    if (o_rep_table* table = form.Table("REP_TBL")) {
        // The items columns follow the same flag that decides whether the items are totalled at
        // all, so the 0 stored without it is not shown.
        for (const char* id : {"ITEMS_TOTAL", "ITEMS_DISCOUNT"})
            if (O_Rep_Column* column = table->Column(id))
                column->set_Item_Mode(F_Include_Items ? imVisible : imHidden);
        for (int i = 0; i < 6; ++i) {
            const T_Vou_Group& g = Vou_Groups[i];
            if (i == F_Grouping && *g.Hidden_Column != '\0')
                if (O_Rep_Column* column = table->Column(g.Hidden_Column))
                    column->set_Item_Mode(imHidden);
        }
    }
}

// Gives 0 while no table is bound.
long double T_Sales_Vou_List_Hooks::Row_Num(const char* name) const {
    return F_Table != nullptr ? Text_To_Num(F_Table->Current_Field_Text(name)) : 0;
}

// Shows the chosen group and hides the rest, then binds the counting footers and the row filter.
// F_Grouping must already be set by Report_Start.
void T_Sales_Vou_List_Hooks::Table_Events(TR_Declared_Pair&, o_rep_table& table) {
    F_Table = &table;
    for (int g = 0; g < table.Group_Count(); ++g) {
        O_Rep_Group* group = table.Get_Group(g);
        // The bounds are tested first because -1, no grouping, would otherwise index outside
        // Vou_Groups.
        const bool shown = F_Grouping >= 0 && F_Grouping < 6 &&
                           Same_Text(group->Id(), Vou_Groups[F_Grouping].Group_Id);
        group->set_Item_Mode(shown ? imVisible : imHidden);
        // The shown group breaks when its field's value changes.
        group->Footer_Draw = Bool_To_Logic(shown);
        // Only the visible group gets a key. With choice 2 that is BRANCH_GRP, which puts the
        // row's value of its own field under "GROUP_KEY".
        if (shown)
            group->Group_Print_Event = [this, group](O_Flds& keys) {
                keys.put_text("GROUP_KEY", F_Table->Current_Field_Text(group->Fld_Name_Latin));
            };
    }
    table.Group_Footer_Draw = Bool_To_Logic(F_Grouping >= 0 && F_Grouping < 6);
    // Reset on each binding, so a repeated run does not go on from the previous totals.
    F_Group_Count = F_Report_Count = 0;
    if (O_Rep_Column* status = table.Column("STATUS_COL")) {
        // The group footer counts the vouchers printed since the last footer, the report footer
        // all of them.
        status->Group_Footer_Draw = Logic_True;
        // Reading the caption also restarts the group count, so it must be asked for once per
        // footer. Groups of 3 and 2 vouchers print 3, then 2, while the report footer shows 5 from
        // its own counter.
        status->FootCaption_Event = [this](O_Text& caption) {
            const std::string count = std::to_string(F_Group_Count);
            caption.Assign(" عدد الفواتير : " + count, " No. Of Invoice : " + count);
            F_Group_Count = 0;
        };
        status->Rep_Footer_Arabic_Data_Event = [this](O_Value& value) {
            value.set_AsText(" إجمالي عدد الفواتير : " + std::to_string(F_Report_Count));
        };
        status->Rep_Footer_Latin_Data_Event = [this](O_Value& value) {
            value.set_AsText(" Total No. Of Invoice : " + std::to_string(F_Report_Count));
        };
    }
    table.Before_Print_Row = [this](T_Logic& print) {
        // The invoice keeps its gross and its discount before tax only: both read as stored
        // with prices after tax too (no after-tax gross or discount column exists to read).
        F_Inv_Total = Row_Num("TOTAL_VAL");
        // The row read from the invoice table is the invoice: it reports total delivery.
        F_Status = vsTOTAL_DELIVERY;
        // A rejected row leaves before the counters, so the footers count accepted vouchers only,
        // and no items total is fetched for it.
        if (!F_Filter.Accepts(F_Status)) {
            print = Logic_False;
            return;
        }
        ++F_Group_Count;
        ++F_Report_Count;
        // Fetched once per accepted row and kept, since both ITEMS_TOTAL and ITEMS_DISCOUNT use
        // it. Without items it is set to 0, so no earlier voucher's total lingers.
        F_Items_Total = F_Include_Items ? Get_Inv_Items_Total(
                                              F_Session, Bool_To_Logic(F_Price_After_Tax),
                                              Trim_Text(F_Table->Current_Field_Text("FLAG_TYPE")),
                                              Trim_Text(F_Table->Current_Field_Text("DOC_ID")))
                                        : 0;
    };
}

// Type and status return early as texts; the numeric columns share the rate and net worked out
// below. False leaves value untouched for a column it doesn't know.
bool T_Sales_Vou_List_Hooks::Column_Value(const O_Rep_Column& column, T_Language side,
                                          O_Value& value) {
    const std::string& id = column.Id();
    if (Same_Text(id, "INV_TYPE")) {
        const std::string flag = Trim_Text(F_Table->Current_Field_Text("FLAG_TYPE"));
        value.set_AsText(side == ARABIC ? Inv_Type_Arabic_Text(flag) : Inv_Type_English_Text(flag));
        return true;
    }
    if (Same_Text(id, "STATUS_COL")) {
        const T_Pair_Text text = Vou_Delivery_Text(F_Status);
        value.set_AsText(side == ARABIC ? text.A : text.L);
        return true;
    }
    const long double rate = Vou_Rate(Row_Num("CURR_RATE"));
    const long double net = Row_Num("NET_VAL");
    // With rate 2, net 100 and stored after-tax net 115, this is 230, INV_VALUE is 200 and
    // ADDED_TAX is 30. When prices are not after tax it equals rate * net, so ADDED_TAX comes out
    // as 0.
    const long double after_tax =
        F_Price_After_Tax ? rate * Row_Num("INV_NET_AFTER_TAX") : rate * net;
    long double number = 0;
    if (Same_Text(id, "ITEMS_TOTAL"))
        number = F_Items_Total;
    else if (Same_Text(id, "ITEMS_DISCOUNT"))
        number = F_Items_Total - F_Inv_Total;
    else if (Same_Text(id, "INV_TOTAL"))
        number = F_Inv_Total;
    else if (Same_Text(id, "INV_DISCOUNT"))
        number = Row_Num("DISC_VAL");
    else if (Same_Text(id, "INV_VALUE"))
        number = rate * net;
    else if (Same_Text(id, "ADDED_TAX"))
        // Both values at the voucher's rate, so that a rate alone makes no tax.
        number = after_tax - rate * net;
    else if (Same_Text(id, "INV_NET_AFTER_TAX"))
        number = after_tax;
    else
        return false;
    value.set_AsNum(number);
    return true;
}

// Each call of the factory gives a fresh object with its own counters and choices.
void Register_Sales_Vou_List_Hooks() {
    Register_Pair_Hooks("Q_SL_VOU_LIST", [] { return std::make_unique<T_Sales_Vou_List_Hooks>(); });
}

}  // namespace qzv
