// The other-branch vouchers: the dates start today, and each voucher is one group headed by its
// number, date, distributor, invoice and the invoice's branch.
#include "reports/catalogue/desktop/other_branch_hooks.h"

#include <memory>
#include <string>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/other_branch.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Serves both the receiving and the issuing enquiry. Query_Start prepares the dates, and
// Table_Events gives the voucher group its break and its heading. The class keeps no fields:
// everything printed is read from the table's current row.
class Other_Branch_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        // A form without one of the date controls is accepted; the other is still set.
        for (const char* id : {"FROM_DATE", "TO_DATE"})
            if (O_Control* date = form.Criteria(id)) date->set_AsText(Today_Date_Text());
    }
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        Draw_Order_Group_Footers(table, "");
        for (int i = 0; i < table.Group_Count(); ++i) {
            O_Rep_Group* group = table.Get_Group(i);
            // Other groups of the table keep their declared behaviour.
            if (!Same_Text(group->Id(), "ST_DOC_GRP")) continue;
            group->Group_change_Event = [](O_Rep_Group& grp, O_Flds& keys) {
                // The voucher number counts together with its type, so equal numbers of two types
                // start separate groups.
                if (const o_rep_table* t = grp.Table())
                    for (const char* field : {"TRANS_TYPE", "VOU_ID"})
                        keys.put_text(field, t->Current_Field_Text(field));
            };
            // The fields are read when the heading prints, so they are those of the voucher then
            // starting. The handler refers to the table and must not outlive it.
            const auto heading = [&table](T_Language side, std::string& text) {
                T_Other_Branch_Voucher v;
                v.Vou_Id = table.Current_Field_Text("VOU_ID");
                v.Vou_Date = table.Current_Field_Text("VOU_DATE");
                v.Distr_Id = table.Current_Field_Text("DISTR_ID");
                // Of the fields read here, only the distributor's name depends on the language.
                v.Distr_Name =
                    table.Current_Field_Text(side == ARABIC ? "DISTR_ANAME" : "DISTR_LNAME");
                v.Org_Vou = table.Current_Field_Text("ORG_VOU");
                text = Other_Branch_Heading(side, v);
            };
            group->Get_Data_Arab_Event = [heading](std::string& text) { heading(ARABIC, text); };
            group->Get_Data_Latin_Event = [heading](std::string& text) { heading(LATIN, text); };
        }
    }
};

}  // namespace

void Register_Other_Branch_Hooks() {
    // Both ids share the class, but each call of a factory makes a separate object.
    for (const char* id : {"Q_DS_RCV_OTHER_BRANCH", "Q_DS_ISSUE_OTHER_BRANCH"})
        Register_Pair_Hooks(id, [] { return std::make_unique<Other_Branch_Hooks>(); });
}

}  // namespace qzv
