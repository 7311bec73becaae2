// The invoice tax transactions and summary pairs' hooks.
#include "reports/catalogue/desktop/inv_tax_hooks.h"

#include <memory>
#include <string>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ar_doc_types.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/inv_tax.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// An amount is read as text from the table's current row and converted, so the result changes as
// the table moves on. With no table bound yet it is 0.
long double tax_field_num(const o_rep_table* table, const char* name) {
    return table != nullptr ? Text_To_Num(table->Current_Field_Text(name)) : 0;
}

// One class serves both pairs, and F_Summary picks the branch. Column_Value works from state left
// by the other methods: the table pointer from Table_Events, the kind and sign from the row
// handler set there, and the percentage from Report_Start.
class Inv_Tax_Hooks : public T_Pair_Hooks {
public:
    explicit Inv_Tax_Hooks(bool summary) : F_Summary(summary) {}

    void Query_Start(TQ_Declared_Pair& form) override {
        if (O_Control* centre = form.Criteria("SERVICE_CENTER")) {
            centre->set_AsText(Get_SA_Params().Text("DEF_SL_LOC"));
            centre->DoValidate();
        }
        if (auto* types = dynamic_cast<O_ComboBox*>(form.Criteria("INV_TAX_TYPE"))) {
            // Emptied first, so entries already in the combo are not kept beside these three.
            // Before_Fire passes on the selected position, not the code text, so the order of the
            // rows must match what Inv_Tax_Filter expects.
            types->set_Items_Count(0);
            types->Add_item_row("0", "بالضرائب فقط", "with taxes");
            types->Add_item_row("1", "بدون ضرائب", "without taxes");
            types->Add_item_row("2", "كل الفواتير", "All");
            types->set_Selected_Item(0);
        }
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        form.Set_Fragment("USER_FILTER",
                          Inv_Tax_User_Filter(Trim_Text(form.Criteria_Text("FROM_USER")),
                                              Trim_Text(form.Criteria_Text("TO_USER"))));
        form.Set_Fragment("FLAG_TYPE_FILTER", {Inv_Tax_Flag_Type_Filter(), {}});
        // A missing control, or one that is no combo, gives -1 rather than one of the positions 0
        // to 2.
        const auto* types = dynamic_cast<const O_ComboBox*>(form.Criteria("INV_TAX_TYPE"));
        form.Set_Fragment("TAX_FILTER",
                          {Inv_Tax_Filter(types != nullptr ? types->Selected_Item() : -1), {}});
        if (F_Summary) {
            const std::string fees_item = Get_SA_Params().Text("DS_NEW_DISTR_FEES_ITEM");
            // Both criteria take the same parameter value; an id the form does not have is passed
            // over.
            for (const char* id : {"NEW_DISTR_ITEM", "DS_NEW_DISTR_FEES_ITEM"})
                if (O_Control* c = form.Criteria(id)) c->set_AsText(fees_item);
            if (O_Control* c = form.Criteria("DS_SHIPMENT_FEES_ITEM"))
                c->set_AsText(Get_SA_Params().Text("DS_SHIPMENT_FEES_ITEM"));
        } else {
            // The order depends on the same test that shows USER_GROUP in Report_Start, so sorting
            // and grouping follow one choice.
            form.Set_Fragment("ORDER_BY", {Inv_Tax_Order_By(Grouped_By_User(form)), {}});
        }
    }

    void Report_Start(TR_Declared_Pair& report) override {
        o_rep_table* table = report.Table("DATA_TABLE");
        if (table == nullptr) return;
        if (F_Summary) {
            // Loaded for the summary only; in the other pair the percentage stays 0.
            F_Tax_Percent = Get_SA_Params().Num("DS_SHIP_INV_TAX_PERCENT");
            // For other countries these columns keep the mode they already have.
            if (Trim_Text(DS_Country()) == "IND")
                for (const char* id : {"SHIP_INV_AMOUNT", "SHIP_INV_TAX", "TOTAL_SHIP_INV_AMOUNT",
                                       "NEW_DISTR_INV_AMOUNT", "NEW_DISTR_INV_TAX"})
                    if (O_Rep_Column* c = table->Column(id)) c->set_Item_Mode(imVisible);
            return;
        }
        if (!Grouped_By_User(*report.Query_Form())) return;
        for (int i = 0; i < table->Group_Count(); ++i)
            if (Same_Text(table->Get_Group(i)->Id(), "USER_GROUP"))
                table->Get_Group(i)->Show_Item();
        // Grouped by user, the amounts print group and report totals only.
        for (const char* id : {"NET_VAL", "INV_ADD_TAX", "NET_AFTER_TAX"})
            if (O_Rep_Column* c = table->Column(id)) c->Prn_Page_Sum = Logic_False;
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        // The handler captures this object, which must therefore outlive any printing of the
        // table. The table itself is only pointed to, not owned.
        F_Table = &table;
        // The row's kind gives the sign of its amounts.
        table.Before_Print_Row = [this](T_Logic&) {
            F_Type = Trim_Text(F_Table->Current_Field_Text("FLAG_TYPE"));
            F_Sign = AR_Doc_Sign(F_Type);
        };
    }

    // True means value was filled here; false leaves it untouched.
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        const std::string id = column.Id();
        if (!F_Summary && Same_Text(id, "INV_TYPE")) {
            value.set_AsText(side == LATIN ? AR_Doc_Type_English_Text(F_Type)
                                           : AR_Doc_Type_Arabic_Text(F_Type));
            return true;
        }
        // The summary's amounts are taken as they are read. In the other pair a sign of -1 turns a
        // net of 200 and a tax of 30 into -200 and -30, and NET_AFTER_TAX into -230.
        const long double sign = F_Summary ? 1 : F_Sign;
        const long double net = sign * tax_field_num(F_Table, "NET_VAL");
        const long double tax = sign * tax_field_num(F_Table, "INV_ADD_TAX");
        const long double ship = tax_field_num(F_Table, "SHIP_INV_AMOUNT");
        // The percentage is a number out of 100: with 15, a ship amount of 200 gives a tax of 30
        // and a total of 230. In the summary, NET_VAL and INV_ADD_TAX match no branch and return
        // false.
        long double number = 0;
        if (!F_Summary && Same_Text(id, "NET_VAL"))
            number = net;
        else if (!F_Summary && Same_Text(id, "INV_ADD_TAX"))
            number = tax;
        else if (Same_Text(id, "NET_AFTER_TAX"))
            number = net + tax;
        else if (Same_Text(id, "SHIP_INV_TAX"))
            number = ship * F_Tax_Percent / 100;
        else if (Same_Text(id, "TOTAL_SHIP_INV_AMOUNT"))
            number = ship + ship * F_Tax_Percent / 100;
        else if (Same_Text(id, "NEW_DISTR_INV_TAX"))
            number = tax_field_num(F_Table, "NEW_DISTR_INV_AMOUNT") * F_Tax_Percent / 100;
        else
            return false;
        value.set_AsNum(number);
        return true;
    }

private:
    // Anything but "1" after trimming, an empty criterion included, counts as not grouped.
    static bool Grouped_By_User(const TQ_Declared_Pair& form) {
        return Trim_Text(form.Criteria_Text("GROUP_BY_USER")) == "1";
    }

    bool F_Summary;
    const o_rep_table* F_Table = nullptr;
    std::string F_Type;  // the kind of the row printing
    // Starts at 1, so amounts keep their own sign until the first row's kind is known.
    int F_Sign = 1;
    long double F_Tax_Percent = 0;
};

}  // namespace

void Register_Inv_Tax_Hooks() {
    // Each call of the factory makes a new object, so the row state is not shared between the
    // objects it hands out.
    Register_Pair_Hooks("Q_DS_INV_TAX_TRANS",
                        [] { return std::make_unique<Inv_Tax_Hooks>(false); });
    Register_Pair_Hooks("Q_DS_INV_TAX_SUMMARY",
                        [] { return std::make_unique<Inv_Tax_Hooks>(true); });
}

}  // namespace qzv
