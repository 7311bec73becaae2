// The month-close shipment enquiries' hooks.
#include "reports/catalogue/desktop/month_close_hooks.h"

#include <memory>
#include <string>
#include <utility>

#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/sql_runners.h"
#include "dictionary/business_objects.h"
#include "directsales/kernel/sa_params.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "ui/controls/data_control.h"

namespace qzv {

// Takes over the description of one pair. All that differs between the pairs using this class is
// in it, so a new pair needs only other ids and orders.
T_Check_Grouped_Hooks::T_Check_Grouped_Hooks(T_Check_Grouping grouping)
    : F_Grouping(std::move(grouping)) {}

// The single reading of the check box, used for both the row order and the display so that the two
// agree.
bool T_Check_Grouped_Hooks::Grouped(const TQ_Declared_Pair& form) const {
    return Trim_Text(form.Criteria_Text(F_Grouping.Check_Id)) == "1";
}

// Picks the order before the statement runs. The grouped order has to put the grouping field
// first, or rows of one group would not follow each other.
void T_Check_Grouped_Hooks::Before_Fire(TQ_Declared_Pair& form) {
    T_Sql_Fragment order;
    order.sql = Grouped(form) ? F_Grouping.Grouped_Order : F_Grouping.Order;
    form.Set_Fragment(F_Grouping.Order_Id, std::move(order));
}

// Applies the same choice to the display: the group and the columns it stands for are always set
// to opposite states, so the value is not printed twice.
void T_Check_Grouped_Hooks::Table_Events(TR_Declared_Pair& form, o_rep_table& table) {
    const bool grouped = Grouped(*form.Query_Form());
    for (int i = 0; i < table.Group_Count(); ++i)
        if (O_Rep_Group* group = table.Get_Group(i); Same_Text(group->Id(), F_Grouping.Group_Id))
            grouped ? group->Show_Item() : group->Hide_Item();
    // Column ids not present in the table are passed over.
    for (const std::string& id : F_Grouping.Group_Columns)
        if (O_Rep_Column* column = table.Column(id))
            grouped ? column->Hide_Item() : column->Show_Item();
}

namespace {

// The weighing log: each weighing's packages at the package weight as it is set (0 stays 0),
// the difference of the scale weight from the expected one, and the user of the shipment's
// latest items review.
class Shipment_Weighing_Hooks : public T_Pair_Hooks {
public:
    // Reads the package weight once per run. A missing property counts as 0, and the packages then
    // add nothing to the expected weight.
    void Report_Start(TR_Declared_Pair&) override {
        const O_Abs_Property* weight = Get_SA_Params().Get_Prop("DS_PACKING_WEIGHT");
        F_Pack_Weight = weight != nullptr ? weight->AsNum() : 0;
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        // The session is copied into the handler, which therefore does not need the form when the
        // rows print.
        const std::string session = form.session_id();
        // Computes the row's three values before its columns are asked for. The print flag is not
        // touched, so no row is dropped here.
        table.Before_Print_Row = [this, &table, session](T_Logic&) {
            F_Total_Pack_Weight =
                Text_To_Num(table.Current_Field_Text("NO_OF_PACKING")) * F_Pack_Weight;
            // With GUID_WEIGHT 12.5, ACTUAL_WEIGHT 11 and 3 packages of 0.4, the packages weigh
            // 1.2 and the difference is 0.3. The package weight must be computed first, as it is
            // part of this sum.
            F_Diff = Text_To_Num(table.Current_Field_Text("GUID_WEIGHT")) -
                     Text_To_Num(table.Current_Field_Text("ACTUAL_WEIGHT")) - F_Total_Pack_Weight;
            // Runs one statement for each printed row, as the review is not part of the list
            // query.
            F_Reviewer = Reviewer(session, table.Current_Field_Text("DS_SHIPMENT"));
        };
    }
    // Returns the values left by Before_Print_Row; for other ids false tells the caller that there
    // is no value from here.
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        if (Same_Text(column.Id(), "PACK_WEIGHT"))
            value.set_AsNum(F_Total_Pack_Weight);
        else if (Same_Text(column.Id(), "DIFF_WEIGHT"))
            value.set_AsNum(F_Diff);
        else if (Same_Text(column.Id(), "REVIEW_USER_NAME"))
            value.set_AsText(F_Reviewer);
        else
            return false;
        return true;
    }

private:
    // The name of the user of the shipment's latest items review; empty without a review.
    static std::string Reviewer(const std::string& session, const std::string& shipment) {
        // Sorted by date and then time, newest first, so the record taken is the latest review.
        // The outer join keeps a review whose user is not found; an inner join would pass over it
        // and name the user of an older one.
        const Text_Lines sql{
            "select A.*,S_USER.ANAME as USER_ANAME,S_USER.LNAME as USER_LNAME",
            "From &DS_SHIPMENT_TRANS_DETAIL_TBL A",
            "  Left Outer Join &S_USER_TBL S_USER",
            "    On A.USER_ID = S_USER.USER_ID and S_USER.OBJ_TYPE=\"U\"",
            "Where A.DS_SHIPMENT = :DS_SHIPMENT And A.TRANS_TYPE = \"DS_SHIP_ITEM_REV\"",
            "order by A.ADD_DATE desc,A.ADD_TIME Desc"};
        O_Flds params;
        // The shipment number is bound as a parameter, not written into the statement.
        params.Add_Text_Fld("DS_SHIPMENT", shipment);
        O_Flds review;
        // Any result other than 0 counts as no review, which leaves the name blank and lets the
        // row print.
        if (Get_Sql_Rec(session, sql, &params, review) != 0) return {};
        return review.get_text("USER_ANAME");
    }
    long double F_Pack_Weight = 0;
    long double F_Total_Pack_Weight = 0;
    long double F_Diff = 0;
    std::string F_Reviewer;
};

}  // namespace

// Registers the pairs. For the returns, unchecked rows run by date and then distributor; checked,
// the distributor comes first, so all its returns stand together under one DISTR_GRP heading.
void Register_Month_Close_Hooks() {
    Register_Pair_Hooks("Q_DS_RET_PREV_MONTH", [] {
        return std::make_unique<T_Check_Grouped_Hooks>(
            T_Check_Grouping{"GROUP_BY_DISTR",
                             "Order_Options",
                             "RET_INV.DOC_DATE,RET_INV.DISTR_ID,RET_INV.ADD_DATE",
                             "RET_INV.DISTR_ID,RET_INV.DOC_DATE,RET_INV.ADD_DATE",
                             "DISTR_GRP",
                             {"DISTR_ID", "DISTR_NAME"}});
    });
    // The same scheme with the receiver in place of the distributor: RECEIVER leads the order when
    // the box is checked, and the two receiver columns give way to the group.
    Register_Pair_Hooks("Q_DS_Shipment_payment_prev_month", [] {
        return std::make_unique<T_Check_Grouped_Hooks>(
            T_Check_Grouping{"GROUP_BY_RECEIVER",
                             "Order_Options",
                             "PAY.DOC_DATE,RECEIVER.RECEIVER,PAY.ADD_DATE",
                             "RECEIVER.RECEIVER,PAY.DOC_DATE,PAY.ADD_DATE",
                             "RECEIVER_GRP",
                             {"RECEIVER", "RECEIVER_NAME"}});
    });
    Register_Pair_Hooks("Q_DS_SHIPMENT_WEIGHT",
                        [] { return std::make_unique<Shipment_Weighing_Hooks>(); });
}

}  // namespace qzv
