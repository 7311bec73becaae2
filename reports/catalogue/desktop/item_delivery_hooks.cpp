// The items not delivered and the items delivered later: the "for" dictionary of the first, and
// the figures each row takes from the stock side before it prints.
#include "reports/catalogue/desktop/item_delivery_hooks.h"

#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/item_delivery.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "stock/inv_item_quantities.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dict_list_fillers.h"

namespace qzv {

namespace {

// "Data is empty".
constexpr int Msg_No_Rep_Type = -1235;

// Returns the first group with the given id, or null when the table has none. Both hook classes
// below test for null and then leave the group setup out.
O_Rep_Group* Delivery_Group(o_rep_table& table, const char* id) {
    for (int i = 0; i < table.Group_Count(); ++i)
        if (O_Rep_Group* group = table.Get_Group(i); Same_Text(group->Id(), id)) return group;
    return nullptr;
}

// Items not delivered: the range edits follow the "for" dictionary; each row prints the item's
// balance over the dates, narrowed to the row's store or distributor, unless nothing is left to
// issue.
class Non_Dlv_Items_Hooks : public T_Pair_Hooks {
public:
    // Fills the "for" combo and ties the range edits to it. The position in this list matters
    // later: Report_Start keeps the selected index and hands it to Non_Dlv_Balance_Condition, so
    // changing the order of the ids changes the number that function receives.
    void Query_Start(TQ_Declared_Pair& form) override {
        auto* combo = dynamic_cast<O_ComboBox*>(form.Criteria("Rep_Type"));
        if (combo == nullptr) return;
        // The list is emptied first so that the three entries are not added to ones already there.
        combo->set_Items_Count(0);
        for (const char* id : {"ST_ITEM", "ST_STORE", "DS_DISTR"})
            Add_Dict_Id_To_Combo(id, *combo, 0);
        // The edits start on the items: so does the choice.
        combo->set_Selected_Item(0);
        // The handler is attached after the first selection is made, so it serves later changes
        // only. It holds the form by reference and must not be called once the form is gone.
        combo->set_OnChangeValue([&form, combo](plat::Component*) {
            const int index = combo->Selected_Item();
            // A negative index means nothing is selected, and there is no buffer entry to read for
            // it.
            if (index < 0) return;
            // Both ends of the range must point at the same dictionary. The entry's Arabic buffer
            // text goes to the edits here, while its Latin buffer text is the key field that
            // Before_Fire and Report_Start read.
            for (const char* id : {"FROM_ID", "TO_ID"})
                if (O_Control* edit = form.Criteria(id))
                    Rebind_Code_Edit(*edit, combo->get_buffer_atext(index));
            // The names shown belong to codes of the previous dictionary, so they are cleared once
            // the edits are rebound.
            for (const char* id : {"FROM_ID_NAME", "TO_ID_NAME"})
                if (O_Control* name = form.Criteria(id)) name->Clear_Data();
        });
    }
    // Turns the chosen kind into the three fragments of the statement. A missing combo, no
    // selection and a missing FROM_ID edit all end in empty pieces, so one test below covers the
    // three cases.
    void Before_Fire(TQ_Declared_Pair& form) override {
        const auto* combo = dynamic_cast<O_ComboBox*>(form.Criteria("Rep_Type"));
        const int index = combo != nullptr ? combo->Selected_Item() : -1;
        const O_Control* from = form.Criteria("FROM_ID");
        // An index of 0 or more implies that the combo exists, which is why it is used here
        // without a null test of its own.
        const T_Non_Dlv_Pieces pieces =
            index >= 0 && from != nullptr
                ? Non_Dlv_Items_Pieces(Trim_Text(from->Dict_ID()), combo->get_buffer_ltext(index))
                : T_Non_Dlv_Pieces{};
        // Without a kind the statement would have no fields to group by.
        if (pieces.Order_Ctrl.empty()) {
            Show_Error_Msg(form.Language(), Msg_No_Rep_Type);
            // Setting Dont_Fire stops the run. The early return also leaves the fragments as they
            // were.
            form.Dont_Fire = Logic_True;
            return;
        }
        // The second part of each fragment is empty because these pieces are field names and order
        // text written into the statement, with no values to bind.
        form.Set_Fragment("Order_Ctrl", {pieces.Order_Ctrl, {}});
        form.Set_Fragment("OBJ_FLD_NAME", {pieces.Obj_Fld_Name, {}});
        form.Set_Fragment("REP_FLD_NAME", {pieces.Rep_Fld_Name, {}});
    }
    // Copies the query form's choices into fields once per run. The table events and the row code
    // work from these copies and do not go back to the controls, so this has to run before them.
    void Report_Start(TR_Declared_Pair& form) override {
        TQ_Declared_Pair* q = form.Query_Form();
        F_Session = form.session_id();
        F_From_Date = q->Criteria_Text("FROM_DATE");
        F_To_Date = q->Criteria_Text("TO_DATE");
        const auto* combo = dynamic_cast<O_ComboBox*>(q->Criteria("Rep_Type"));
        F_Rep_Type = combo != nullptr ? combo->Selected_Item() : -1;
        // The key stays empty without a selection. It names both the field read from each row and
        // the field the group breaks on.
        F_Key = F_Rep_Type >= 0 ? Trim_Text(combo->get_buffer_ltext(F_Rep_Type)) : std::string();
        const O_Control* from = q->Criteria("FROM_ID");
        // Taken from the edit itself, not from the combo, so it is the dictionary the range was
        // really entered against.
        F_Dict_Id = from != nullptr ? Trim_Text(from->Dict_ID()) : std::string();
    }
    // Sets up the group heading for the chosen dictionary and the balance lookup for each row.
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        Draw_Order_Group_Footers(table, "");
        if (O_Rep_Group* group = Delivery_Group(table, "REP_GROUP")) {
            const O_Dict* dict = Get_Dict_By_Id(form.session_id(), F_Dict_Id);
            // Grouping by item adds nothing to rows that already show items, and without the
            // dictionary there is no caption to print. The group is hidden in both cases.
            if (Same_Text(F_Dict_Id, "ST_ITEM") || dict == nullptr) {
                group->Hide_Item();
            } else {
                group->Caption.Assign(dict->Obj_Name().AText(), dict->Obj_Name().LText());
                // The key field heads the group in both languages. Only the second field, the
                // name, differs by language.
                group->Fld_Name_Arab = group->Fld_Name_Latin = F_Key;
                group->Fld_Name_Arab2 = "ID_ANAME";
                group->Fld_Name_Latin2 = "ID_LNAME";
                // The key name is captured by value, so the handler does not depend on later
                // changes of F_Key. A new value of this field in the row starts a new group.
                group->Group_change_Event = [key = F_Key](O_Rep_Group& grp, O_Flds& keys) {
                    if (const o_rep_table* t = grp.Table())
                        keys.put_text(key, t->Current_Field_Text(key));
                };
                // Shown explicitly, because an earlier run for items may have left the group
                // hidden.
                group->Show_Item();
            }
        }
        // Runs before the row's columns are asked for their values, so Column_Value finds the
        // balance of this very row. The handler uses this object and the table by reference, and
        // both must outlive it.
        table.Before_Print_Row = [this, &table](T_Logic& printed) {
            Get_Item_Undelivered_Balance(
                F_Session, Trim_Text(table.Current_Field_Text("ITEM_ID")), F_From_Date, F_Balance,
                Non_Dlv_Balance_Condition(F_Rep_Type, F_Key,
                                          Trim_Text(table.Current_Field_Text(F_Key))),
                F_To_Date);
            // Only a rest of exactly zero drops the row; a negative rest is still printed.
            if (F_Balance.Rest_St_Qty == 0) printed = Logic_False;
        };
    }
    // Answers from the balance that Before_Print_Row has just filled. False means the column is
    // not one of these. REST_PRICE also ends there when the invoiced quantity is not above zero,
    // so no price is given for it.
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        const T_Sa_Sales_Qty_Rec& b = F_Balance;
        const std::string id = Upper_Text(column.Id());
        if (id == "INV_QTY")
            value.set_AsNum(b.Org_Inv.Inv_Qty);
        else if (id == "RET_QTY")
            value.set_AsNum(b.Ret_Inv.Inv_Qty);
        else if (id == "NET_INV_QTY")
            value.set_AsNum(b.Net_Inv_Qty);
        else if (id == "ST_QTY")
            value.set_AsNum(b.St_Inv.St_Qty);
        else if (id == "RET_ST_QTY")
            value.set_AsNum(b.Ret_Inv.St_Qty);
        else if (id == "NET_ST_QTY")
            value.set_AsNum(b.Net_St_Qty);
        else if (id == "REST_QTY")
            value.set_AsNum(b.Rest_St_Qty);
        else if (id == "REST_PRICE" && b.Org_Inv.Inv_Qty > 0)
            value.set_AsNum(Round_Local_Amount(b.Org_Inv.Inv_Price));
        else
            return false;
        return true;
    }

private:
    std::string F_Session;
    std::string F_From_Date;
    std::string F_To_Date;
    // -1 stands for no selection, as in Report_Start.
    int F_Rep_Type = -1;
    std::string F_Key;      // the chosen dictionary's key field
    std::string F_Dict_Id;  // the dictionary of the range edits
    // Holds one row's balance at a time and is refilled before each row is printed.
    T_Sa_Sales_Qty_Rec F_Balance;
};

// Items delivered later: each invoice line not issued in full with its invoice shows the first
// sales-issue voucher of a later day and what is left after it; with DLV_ONLY the lines with
// something left are not printed.
class Dlv_Items_Hooks : public T_Pair_Hooks {
public:
    // Only the text "1" turns the restriction on; an empty or missing choice leaves it off.
    void Report_Start(TR_Declared_Pair& form) override {
        F_Session = form.session_id();
        F_Dlv_Only = Trim_Text(form.Query_Form()->Criteria_Text("DLV_ONLY")) == "1";
    }
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        Draw_Order_Group_Footers(table, "");
        if (O_Rep_Group* group = Delivery_Group(table, "REP_GROUP")) {
            // The invoice is identified by both fields, so two invoices with the same DOC_ID but
            // different FLAG_TYPE values do not fall into one group.
            group->Group_change_Event = [](O_Rep_Group& grp, O_Flds& keys) {
                if (const o_rep_table* t = grp.Table())
                    for (const char* field : {"FLAG_TYPE", "DOC_ID"})
                        keys.put_text(field, t->Current_Field_Text(field));
            };
            // Reads the row's fields when the heading is printed, not when the handler is set, so
            // each group gets the number and date of its own invoice.
            const auto caption = [&table](T_Language side, std::string& text) {
                text = Dlv_Invoice_Caption(side, Trim_Text(table.Current_Field_Text("DOC_ID")),
                                           Trim_Text(table.Current_Field_Text("INV_DATE")));
            };
            group->Get_Data_Arab_Event = [caption](std::string& text) { caption(ARABIC, text); };
            group->Get_Data_Latin_Event = [caption](std::string& text) { caption(LATIN, text); };
        }
        // Looks up the later voucher first, as the rest is worked out from its quantity. Both
        // results stay in fields for Column_Value.
        table.Before_Print_Row = [this, &table](T_Logic& printed) {
            F_Issue = First_Later_Issue(F_Session, Trim_Text(table.Current_Field_Text("FLAG_TYPE")),
                                        Trim_Text(table.Current_Field_Text("DOC_ID")),
                                        Trim_Text(table.Current_Field_Text("ITEM_ID")),
                                        Trim_Text(table.Current_Field_Text("INV_DATE")));
            // Invoiced, less issued with the invoice, less issued later: with QTY 10, ST_QTY 4 and
            // a later issue of 5, 1 is left. That line is dropped under DLV_ONLY and printed
            // otherwise; with a later issue of 6 nothing is left and it prints in both cases.
            F_Rest_Qty = Text_To_Num(table.Current_Field_Text("QTY")) -
                         Text_To_Num(table.Current_Field_Text("ST_QTY")) - F_Issue.Qty;
            if (F_Dlv_Only && F_Rest_Qty > 0) printed = Logic_False;
        };
    }
    // The ST_QTY column shows the later voucher's quantity, not the row's own field of the same
    // name, which is what was issued with the invoice.
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        const std::string id = Upper_Text(column.Id());
        if (id == "ST_DOC_ID")
            value.set_AsText(F_Issue.Vou_Id);
        else if (id == "ST_DOC_DATE")
            value.set_AsText(F_Issue.Vou_Date);
        else if (id == "ST_QTY")
            value.set_AsNum(F_Issue.Qty);
        else if (id == "REST_QTY")
            value.set_AsNum(F_Rest_Qty);
        else
            return false;
        return true;
    }

private:
    std::string F_Session;
    bool F_Dlv_Only = false;
    T_Later_Issue F_Issue;
    long double F_Rest_Qty = 0;
};

}  // namespace

// Registers a factory for each query id, so every hooks object made has its own fields for the
// run.
void Register_Item_Delivery_Hooks() {
    Register_Pair_Hooks("Q_DS_NON_DLV_ITEMS",
                        [] { return std::make_unique<Non_Dlv_Items_Hooks>(); });
    Register_Pair_Hooks("Q_DS_DLV_ITEMS", [] { return std::make_unique<Dlv_Items_Hooks>(); });
}

}  // namespace qzv
