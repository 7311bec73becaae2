// The direct-selling item sales transactions' hooks.
#include "reports/catalogue/desktop/ds_item_trans_hooks.h"

#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "dictionary/code_services.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ar_doc_types.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/ds_item_trans.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Prepares the enquiry over direct-selling item sales and shapes its report. Query_Start proposes
// a branch range, Before_Fire builds the ordering and item fragments, and Report_Start shows or
// hides the groups from the same two check boxes that chose the ordering. Those two steps must
// agree, since a group breaks whenever its key changes between rows. While rows print,
// Column_Value replaces the document type with its name.
bool item_trans_checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// The branch of the default sales location; empty without one.
std::string Def_Sl_Loc_Branch_Id(std::string_view session_id) {
    const std::string location = Trim_Text(Get_SA_Params().Text("DEF_SL_LOC"));
    if (location.empty()) return {};
    O_Flds row;
    // A failed lookup or a record without the branch field gives the same empty result as a
    // missing location, so the form then opens without a proposed branch.
    if (Get_Dict_Code_Rec(session_id, "SA_SA_LOC", location, "", row) != 0) return {};
    const O_Fld* branch = row.Fld_By_Name("BRANCH_ID");
    return branch != nullptr ? Trim_Text(branch->AsText()) : std::string();
}

class Ds_Item_Trans_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        // Both ends receive the same branch, so the proposed range covers just that one.
        const std::string branch = Def_Sl_Loc_Branch_Id(form.session_id());
        for (const char* id : {"FROM_BRANCH", "TO_BRANCH"})
            if (O_Control* c = form.Criteria(id)) {
                c->set_AsText(branch);
                // Setting the text alone is not enough: validation is run explicitly, as it would
                // be for an entered code.
                c->DoValidate();
            }
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        // The order of the rows has to bring equal group keys together for the groups shown by
        // Report_Start.
        form.Set_Fragment("ORDER_OPTIONS",
                          {Ds_Item_Trans_Order_Options(item_trans_checked(form, "GROUP_BY_DISTR"),
                                                       item_trans_checked(form, "GROUP_BY_BRANCH")),
                           {}});
        form.Set_Fragment("ITEM_FILTER",
                          Ds_Item_Trans_Item_Filter(Trim_Text(form.Criteria_Text("ITEM_ID"))));
    }

    void Report_Start(TR_Declared_Pair& form) override {
        TQ_Declared_Pair* q = form.Query_Form();
        o_rep_table* table = form.Table("Data_Table");
        if (table == nullptr) return;
        // The quantities print a report total, no page total.
        for (const char* id : {"QTY", "ST_QTY"})
            if (O_Rep_Column* c = table->Column(id)) c->Prn_Page_Sum = Logic_False;
        for (int i = 0; i < table->Group_Count(); ++i) {
            O_Rep_Group* group = table->Get_Group(i);
            // A group that is not BRANCH_GRP is treated as the distributor group: it gets the
            // distributor names and follows GROUP_BY_DISTR. A third group would need a case of its
            // own.
            const bool by_branch = Same_Text(group->Id(), "BRANCH_GRP");
            // A group breaks when its key field changes between rows.
            group->skip_fld_names = group->Fld_Name_Arab;
            if (!by_branch) {
                group->Fld_Name_Arab2 = "DISTR_ANAME";
                group->Fld_Name_Latin2 = "DISTR_LNAME";
            }
            const bool shown =
                item_trans_checked(*q, by_branch ? "GROUP_BY_BRANCH" : "GROUP_BY_DISTR");
            shown ? group->Show_Item() : group->Hide_Item();
        }
    }

    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (!Same_Text(column.Id(), "INV_TYPE")) return false;
        // A column outside a report table gives an empty type, which is still passed on for
        // translation.
        const auto* table = dynamic_cast<const o_rep_table*>(column.Table());
        const std::string type =
            table != nullptr ? Trim_Text(table->Current_Field_Text("DOC_TYPE")) : std::string();
        value.set_AsText(side == LATIN ? AR_Doc_Type_English_Text(type)
                                       : AR_Doc_Type_Arabic_Text(type));
        return true;
    }
};

}  // namespace

// Each call of the factory gives a fresh hooks object for the form with this id.
void Register_Ds_Item_Trans_Hooks() {
    Register_Pair_Hooks("Q_DS_ITEM_TRANS", [] { return std::make_unique<Ds_Item_Trans_Hooks>(); });
}

}  // namespace qzv
