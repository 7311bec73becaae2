// The item tax lines with their optional branch and tax groups, and the tax invoices printed one
// after another, each with its own lines.
#include "reports/catalogue/desktop/item_tax_hooks.h"

#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/query.h"
#include "invoices/ar_doc_types.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/item_tax.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_value_items.h"
#include "stock/sales_summary.h"

namespace qzv {

namespace {

// A box counts as checked only when its trimmed text is "1"; an empty text reads as unchecked.
bool tax_checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// The two check boxes are read in two places: Before_Fire builds the row order from them and
// Table_Events shows or hides the groups. Both must follow the same choice, since a group breaks
// on a change from one row to the next and unsorted rows would repeat its heading.
class Items_Tax_Trans_Hooks : public T_Pair_Hooks {
public:
    void Before_Fire(TQ_Declared_Pair& form) override {
        form.Set_Fragment("Order_Options",
                          {Items_Tax_Order_Options(tax_checked(form, "Group_by_tax"),
                                                   tax_checked(form, "Group_by_branch")),
                           {}});
    }
    // Runs for each report, showing as well as hiding, so a choice from an earlier run does not
    // linger.
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        const TQ_Declared_Pair& q = *form.Query_Form();
        for (int i = 0; i < table.Group_Count(); ++i) {
            O_Rep_Group* group = table.Get_Group(i);
            const bool by_tax = Same_Text(group->Id(), "TAX_GRP");
            // Every group other than TAX_GRP follows the branch box, so a further group added to
            // the table would follow it too.
            if (tax_checked(q, by_tax ? "Group_by_tax" : "Group_by_branch"))
                group->Show_Item();
            else
                group->Hide_Item();
            // The branch group keeps the break and caption it was declared with; the handlers
            // below are for the tax group alone.
            if (!by_tax) continue;
            // The group breaks when either ratio changes, compared as numbers.
            group->Group_change_Event = [](O_Rep_Group& grp, O_Flds& keys) {
                // Each ratio goes through a number and back to text, so "5" and "5.00" give the
                // same key and stay in one group.
                if (const o_rep_table* t = grp.Table())
                    for (const char* field : {"TAX_1_PERCENT", "TAX_2_PERCENT"})
                        keys.put_text(field,
                                      Num_To_Text(Text_To_Num(t->Current_Field_Text(field))));
            };
            // The first ratio is passed on as text and the second as a number, as
            // Tax_Group_Caption takes them. Both come from the current row at the time of
            // printing.
            const auto caption = [&table](T_Language side, std::string& text) {
                text = Tax_Group_Caption(side, Trim_Text(table.Current_Field_Text("TAX_1_PERCENT")),
                                         Text_To_Num(table.Current_Field_Text("TAX_2_PERCENT")));
            };
            group->Get_Data_Arab_Event = [caption](std::string& text) { caption(ARABIC, text); };
            group->Get_Data_Latin_Event = [caption](std::string& text) { caption(LATIN, text); };
        }
        // Column_Value receives no table, so the pointer is kept here for it. The table is not
        // owned by the hooks.
        F_Table = &table;
    }
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        // Before Table_Events has run there is no row to read, so no value is given.
        if (F_Table == nullptr) return false;
        if (Same_Text(column.Id(), "TOTAL_TAX")) {
            // The two tax amounts of the row are added: 5 and 2.5 give 7.5.
            value.set_AsNum(Text_To_Num(F_Table->Current_Field_Text("TAX_1_AMOUNT")) +
                            Text_To_Num(F_Table->Current_Field_Text("TAX_2_AMOUNT")));
            return true;
        }
        if (!Same_Text(column.Id(), "INV_TYPE")) return false;
        // The stored type code is replaced by its name in the language of the side being printed;
        // any side other than LATIN gets the Arabic name.
        const std::string type = Trim_Text(F_Table->Current_Field_Text("DOC_TYPE"));
        value.set_AsText(side == LATIN ? AR_Doc_Type_English_Text(type)
                                       : AR_Doc_Type_Arabic_Text(type));
        return true;
    }

private:
    const o_rep_table* F_Table = nullptr;
};

// The value item of the id among the report's blocks; none when absent.
O_Rep_Value_Item* Tax_Print_Value_Item(const O_Report& report, std::string_view id) {
    // Searches exactly two levels, the report's blocks and their direct components. An item nested
    // deeper is not found, and components of other types are passed over by the cast.
    for (plat::Component* block : report.Components())
        for (plat::Component* c : block->Components())
            if (auto* item = dynamic_cast<O_Rep_Value_Item*>(c);
                item != nullptr && Same_Text(item->Id(), id))
                return item;
    return nullptr;
}

// The tax invoice print: the lines table reads the invoice of the page; the invoice's kind is
// named in the header.
class Inv_Tax_Print_Hooks : public T_Pair_Hooks {
public:
    // Remembers the header query and names the invoice kind. The query is stored before the early
    // return because the lines table needs it even when the report has no INV_TYPE item.
    void Report_Start(TR_Declared_Pair& form) override {
        F_Header = form.Form_Report()->Query;
        O_Rep_Value_Item* type = Tax_Print_Value_Item(*form.Form_Report(), "INV_TYPE");
        if (type == nullptr) return;
        // The kind is read when the item prints, so each page names the kind of the invoice the
        // header query then stands on.
        type->Get_Data_Arab_Event = [this](O_Value& value) {
            value.set_AsText(Inv_Type_Arabic_Text(Header_Text("FLAG_TYPE")));
        };
        type->Get_Data_Latin_Event = [this](O_Value& value) {
            value.set_AsText(Inv_Type_English_Text(Header_Text("FLAG_TYPE")));
        };
    }
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        // Links the lines to their invoice: when the table assigns its query's parameters, they
        // are taken from the header's current record.
        table.OnAssign_Query_Flds = [this](o_rep_table&, O_Flds& params) {
            for (const auto& [param, field] :
                 {std::pair{"DOC_PARAM", "DOC_ID"}, std::pair{"FLAG_PARAM", "FLAG_TYPE"}}) {
                // An existing parameter is overwritten and a missing one added, so the next
                // invoice replaces the values of the one before instead of adding a second
                // parameter of the same name.
                if (O_Fld* fld = params.Fld_Is_Exist(param))
                    fld->set_AsText(Header_Text(field));
                else
                    params.Add_Text_Fld(param, Header_Text(field));
            }
        };
    }

private:
    // Gives an empty text when there is no query, it is not open, or it is past its last record,
    // so callers can ask at any time without testing first.
    std::string Header_Text(const char* field) const {
        return F_Header != nullptr && F_Header->Active() && !F_Header->Eof()
                   ? Trim_Text(F_Header->AsText(field))
                   : std::string();
    }
    // Belongs to the report; the hooks only read it.
    const O_Query* F_Header = nullptr;
};

}  // namespace

// Each pair gets its own class, and a new object comes from each call of the factory, so the table
// and query pointers are not shared.
void Register_Item_Tax_Hooks() {
    Register_Pair_Hooks("Q_DS_ITEMS_Tax_trans",
                        [] { return std::make_unique<Items_Tax_Trans_Hooks>(); });
    Register_Pair_Hooks("Q_DS_INV_TAX_PRINT",
                        [] { return std::make_unique<Inv_Tax_Print_Hooks>(); });
}

}  // namespace qzv
