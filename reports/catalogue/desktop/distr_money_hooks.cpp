// The distributor money enquiries' hooks. In self-contractor mode the payment enquiries offer
// their tax and bank choices and show the tax refund beside each amount; every choice reaches
// the SQL bound.
#include "reports/catalogue/desktop/distr_money_hooks.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/month_close_hooks.h"
#include "reports/catalogue/distr_money.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_items.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Supplies the combo choices, SQL fragments and computed columns of the distributor money
// enquiries. In the payment classes Query_Start fills the combos, Before_Fire turns the chosen
// codes into fragments, and Column_Value computes totals and status words from the table that
// Table_Events stored. A combo item and its Choice are matched by position, so a combo must hold
// exactly the list it is later read with. Self-contractor mode decides which fragments are set and
// whether the tax columns show. The deduction enquiry uses a ready-made grouping class, configured
// at registration.
struct Choice {
    const char* Code;
    const char* A;
    const char* L;
};

// The first entry is the one Fill selects. Its empty code stands for all payment types.
const std::vector<Choice> Pay_Types = {
    {"", "الكل", "ALL"}, {"CASH", "نقدي", "Cash"}, {"BANK", "تحويل بنكي", "Bank Transfer"}};
// Here the empty code is the normal status and not "all", which has a code of its own. A missing
// choice therefore reads as the normal status.
const std::vector<Choice> Tax_Statuses = {{"", "عادي", "Normal "},
                                          {"FREE", "مقاول ذاتي- معفي", "Self Contractor"},
                                          {"MERCHANT", "تاجر", "Merchant"},
                                          {"ALL", "الكل", "All"}};
const std::vector<Choice> Order_Statuses = {
    {"", "الكل", "All"}, {"1", "تم إستلام المستند", "Doc Dlv"}, {"2", "تم الدفع", "Doc Paid"}};

// Asked anew at each use and not cached; a value other than Logic_True counts as off.
bool Self_Contractor() { return DS_Self_Contractor() == Logic_True; }

// Null both for a missing control and for one that is not a combo box; Fill and Chosen check for
// it.
O_ComboBox* Combo(const TQ_Declared_Pair& form, const char* id) {
    return dynamic_cast<O_ComboBox*>(form.Criteria(id));
}

// The combo's items, the first chosen; offered to the user only when `offered`.
void Fill(const TQ_Declared_Pair& form, const char* id, const std::vector<Choice>& choices,
          bool offered) {
    O_ComboBox* box = Combo(form, id);
    if (box == nullptr) return;
    // Emptied first, so that filling again does not append a second set and shift the positions
    // Chosen relies on.
    box->set_Items_Count(0);
    for (const Choice& c : choices) box->Add_item_row(c.Code, c.A, c.L);
    box->set_Selected_Item(0);
    // When not offered, the control keeps the mode it was declared with, yet it still holds the
    // items and the first choice.
    if (offered) box->Put_Org_Mode(CONTROL_IS_EDITED);
}

// The chosen item of the combo; none without a choice.
const Choice* Chosen(const TQ_Declared_Pair& form, const char* id,
                     const std::vector<Choice>& choices) {
    // Turns the position into an entry of the list. With the three payment types, item 2 gives
    // BANK, while -1 or 3 gives null.
    const O_ComboBox* box = Combo(form, id);
    const int index = box != nullptr ? box->Selected_Item() : -1;
    return index >= 0 && index < static_cast<int>(choices.size()) ? &choices[index] : nullptr;
}
std::string Chosen_Code(const TQ_Declared_Pair& form, const char* id,
                        const std::vector<Choice>& choices) {
    const Choice* c = Chosen(form, id, choices);
    // No choice gives the empty code, the same as the first entry of the lists here.
    return c != nullptr ? c->Code : "";
}

// A column the table does not have is passed over. Both directions are set, so the result does not
// depend on the declared mode.
void Show_Column(o_rep_table& table, const char* id, bool shown) {
    if (O_Rep_Column* column = table.Column(id)) shown ? column->Show_Item() : column->Hide_Item();
}

// The enquiries' shared part: the data table's current row, and the amount plus tax refund.
class Row_Hooks : public T_Pair_Hooks {
public:
    // A class that overrides this has to call it as well, or Field returns empty text for every
    // name.
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override { F_Table = &table; }

protected:
    std::string Field(const char* name) const {
        return F_Table != nullptr ? F_Table->Current_Field_Text(name) : std::string();
    }
    // Adds the refund to the amount field the enquiry names: 100 with a refund of 15 gives 115.
    long double Total(const char* amount) const {
        return Text_To_Num(Field(amount)) + Text_To_Num(Field("TAX_RET_AMOUNT"));
    }
    // Borrowed from the report; null until Table_Events has run.
    o_rep_table* F_Table = nullptr;
};

// Bonus payments: documents numbered under the branch prefix only, in every mode; in
// self-contractor mode the tax status and payment type choose the distributors.
class Paid_Trans_Hooks : public Row_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        // The combos are filled in both modes but opened for editing only in self-contractor mode.
        Fill(form, "PAY_TYPE", Pay_Types, Self_Contractor());
        Fill(form, "DISTR_TAX_STATUS", Tax_Statuses, Self_Contractor());
        if (O_Control* centre = form.Criteria("SERVICE_CENTER"))
            centre->set_AsText(DS_Branch_Prefix());
    }
    void Before_Fire(TQ_Declared_Pair& form) override {
        // Collects the tax status and prefix conditions in one fragment, so it is handed to the
        // form once, after both have been added.
        T_Sql_Fragment filter;
        if (Self_Contractor()) {
            form.Set_Fragment("DISTR_EXTRA_FLDS", {Distr_Extra_Fields(), {}});
            form.Set_Fragment("DISTR_EXTRA_TABLE",
                              {Distr_Extra_Table("&DS_DISTR_EXTRA_REP_TBL"), {}});
            Add_Tax_Status_Filter(filter, Chosen_Code(form, "DISTR_TAX_STATUS", Tax_Statuses));
            // The payment type has a fragment of its own here, whereas the unpaid bonus enquiry
            // puts it into DISTR_EXTRA_FILTER.
            T_Sql_Fragment pay_type;
            Add_Pay_Type_Filter(pay_type, Chosen_Code(form, "PAY_TYPE", Pay_Types));
            form.Set_Fragment("PAY_TYPE_FILTER", std::move(pay_type));
        }
        // Stands outside the mode test because the branch prefix restricts the documents in both
        // modes.
        Add_Prefix_Filter(filter, "A.DS_PAY_FOR_DISTR", form.Criteria_Text("SERVICE_CENTER"));
        form.Set_Fragment("DISTR_EXTRA_FILTER", std::move(filter));
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        Row_Hooks::Table_Events(form, table);
        // The refund and the total belong together: without the refund the total would only repeat
        // the paid amount's column.
        Show_Column(table, "TAX_RET_AMOUNT", Self_Contractor());
        Show_Column(table, "TOTAL_AMOUNT", Self_Contractor());
    }
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        if (!Same_Text(column.Id(), "TOTAL_AMOUNT")) return false;
        value.set_AsNum(Total("PAID_AMOUNT"));
        return true;
    }
};

// Bonus months without a payment of the distributor and month, for the service centre.
class Non_Paid_Hooks : public Row_Hooks {
public:
    // The service centre starts with the default sales location from the parameters, not with the
    // branch prefix that the payments enquiry uses.
    void Query_Start(TQ_Declared_Pair& form) override {
        Fill(form, "PAY_TYPE", Pay_Types, Self_Contractor());
        if (O_Control* centre = form.Criteria("SERVICE_CENTER"))
            centre->set_AsText(Get_SA_Params().Text("DEF_SL_LOC"));
    }
    void Before_Fire(TQ_Declared_Pair& form) override {
        // Outside self-contractor mode no fragment is set here at all, so the statement has to
        // work with the declared ones.
        if (!Self_Contractor()) return;
        form.Set_Fragment("DISTR_EXTRA_FLDS", {Distr_Extra_Fields(), {}});
        form.Set_Fragment("DISTR_EXTRA_TABLE", {Distr_Extra_Table("&DS_DISTR_EXTRA_REP_TBL"), {}});
        T_Sql_Fragment filter;
        Add_Pay_Type_Filter(filter, Chosen_Code(form, "PAY_TYPE", Pay_Types));
        form.Set_Fragment("DISTR_EXTRA_FILTER", std::move(filter));
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        Row_Hooks::Table_Events(form, table);
        // The extra fields are joined only in self-contractor mode, so the columns that draw on
        // them are hidden otherwise.
        for (const char* id : {"TAX_RET_AMOUNT", "TAX_STATUS", "TOTAL_AMOUNT"})
            Show_Column(table, id, Self_Contractor());
    }
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (Same_Text(column.Id(), "TOTAL_AMOUNT")) {
            value.set_AsNum(Total("TRANS_AMOUNT"));
            return true;
        }
        // Outside the mode the status column is hidden and the hook gives no value for it.
        if (!Same_Text(column.Id(), "TAX_STATUS") || !Self_Contractor()) return false;
        const std::string status = Field("TAX_STATUS");
        // Any side other than Arabic gets the English words.
        value.set_AsText(side == ARABIC ? Tax_Kind_Arabic_Text(status)
                                        : Tax_Kind_English_Text(status));
        return true;
    }
};

// Payment orders: the chosen order status in every mode; the order and bonus status words.
class Payment_Order_Hooks : public Row_Hooks {
public:
    // The status combo is filled but not opened for editing here, in either mode; its declared
    // mode decides.
    void Query_Start(TQ_Declared_Pair& form) override {
        Fill(form, "ORDER_STATUS", Order_Statuses, false);
        if (O_Control* centre = form.Criteria("SERVICE_CENTER"))
            centre->set_AsText(Get_SA_Params().Text("DEF_SL_LOC"));
    }
    void Before_Fire(TQ_Declared_Pair& form) override {
        if (Self_Contractor()) {
            form.Set_Fragment("DISTR_EXTRA_FLDS", {Distr_Extra_Fields(), {}});
            form.Set_Fragment("DISTR_EXTRA_TABLE", {Distr_Extra_Table("&DS_DISTR_EXTRA_TBL"), {}});
            // Ties the extra table to the order's own distributor. Without this condition the
            // added table would not be restricted to the order's row.
            form.Set_Fragment("DISTR_EXTRA_FILTER", {"And EXTRA.DISTR_ID=A.DISTR_ID", {}});
        }
        // Set in both modes, after the part that depends on the mode.
        form.Set_Fragment("STATUS_FILTER",
                          Order_Status_Filter(Chosen_Code(form, "ORDER_STATUS", Order_Statuses)));
    }
    // The header shows the chosen status's caption rather than its code.
    void Report_Start(TR_Declared_Pair& form) override {
        O_Rep_Label_Item* item = form.Header_Item("ORDER_STATUS");
        // Found by position in the same list that filled the combo. With no item chosen the header
        // keeps its declared caption.
        const Choice* chosen = Chosen(*form.Query_Form(), "ORDER_STATUS", Order_Statuses);
        if (item != nullptr && chosen != nullptr)
            item->Caption.Assign(std::string("الحالة : ") + chosen->A,
                                 std::string("Status : ") + chosen->L);
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        Row_Hooks::Table_Events(form, table);
        Show_Column(table, "TAX_RET_AMOUNT", Self_Contractor());
        Show_Column(table, "TOTAL_AMOUNT", Self_Contractor());
    }
    // The three computed columns are tested in turn; false for the rest means that the hooks have
    // no value for them.
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (Same_Text(column.Id(), "TOTAL_AMOUNT"))
            value.set_AsNum(Total("PAID_AMOUNT"));
        else if (Same_Text(column.Id(), "ORDER_STATUS_COL"))
            value.set_AsText(Payment_Order_Status_Text(side, Field("ORDER_STATUS")));
        else if (Same_Text(column.Id(), "TRANS_STATUS"))
            value.set_AsText(Bonus_Held_Text(side, Field("TRANS_STATUS")));
        else
            return false;
        return true;
    }
};

// Sponsor-change requests: "done" for a carried-out request.
class Change_Request_Hooks : public Row_Hooks {
public:
    // Replaces the stored status code with words in the language of the printed side.
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (!Same_Text(column.Id(), "STATUS")) return false;
        value.set_AsText(Sponsor_Request_Status_Text(side, Field("STATUS")));
        return true;
    }
};

}  // namespace

void Register_Distr_Money_Hooks() {
    // Of the two orderings given, the second starts with the distributor: a group by distributor
    // needs the rows of one distributor next to each other, or it would break repeatedly for the
    // same one.
    Register_Pair_Hooks("Q_DS_DISTR_DEDUCTION", [] {
        return std::make_unique<T_Check_Grouped_Hooks>(
            T_Check_Grouping{"GROUP_BY_DISTR",
                             "Order_Options",
                             "INV.DOC_DATE,INV.DS_DISTR_DEDUCTION,INV.DISTR_ID,INV.ADD_DATE",
                             "INV.DISTR_ID,INV.DOC_DATE,INV.ADD_DATE",
                             "DISTR_GRP",
                             {"DISTR_ID", "DISTR_NAME"}});
    });
    // The ids tie each hooks class to its query form; every call of a factory makes a new object,
    // so no row state is shared between forms.
    Register_Pair_Hooks("Q_DS_DISTR_PAID_TRANS",
                        [] { return std::make_unique<Paid_Trans_Hooks>(); });
    Register_Pair_Hooks("Q_DS_DISTR_NON_PAID", [] { return std::make_unique<Non_Paid_Hooks>(); });
    Register_Pair_Hooks("Q_DS_PAYMENT_ORDER_TRANS",
                        [] { return std::make_unique<Payment_Order_Hooks>(); });
    Register_Pair_Hooks("Q_DS_CHANGE_REQUEST",
                        [] { return std::make_unique<Change_Request_Hooks>(); });
}

}  // namespace qzv
