// The shipment summary pair's hooks.
#include "reports/catalogue/desktop/shipment_summary_hooks.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/catalogue/desktop/adv_selection.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/shipment_summary.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_items.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// "Data is empty": no "for" dictionary is chosen yet.
constexpr int Msg_Summary_No_For = -1235;

// State moves in three steps. Query_Start keeps the form for the list callbacks, Report_Start
// copies the choices of the run, and the callback before each row fills the code, names and
// deductions that Column_Value then prints. A value needed while printing must be copied in
// Report_Start or worked out in the row callback.
class Shipment_Summary_Hooks : public T_Pair_Hooks {
public:
    // F_Lists is declared first, so Settings() runs before the other members exist; its callbacks
    // capture this and read F_Form only when they are called.
    Shipment_Summary_Hooks() : F_Lists(Settings()) {}

    void Query_Start(TQ_Declared_Pair& form) override {
        // Kept before F_Lists.Start, because both list callbacks do nothing while the form is
        // null.
        F_Form = &form;
        // A general title that stands until For_Change puts in the one for the chosen dictionary.
        Set_Report_Title(form, {"تقـــرير ملخص الشحنات ", "Shipments Transaction Summary Report"});
        F_Lists.Start(form);
        Bind_Adv_Selection(
            form,
            Text_Lines({"DS_DISTR;TRANS.DISTR_ID", "DS_SHIPMENT_COMP;TRANS.DS_SHIPMENT_COMP",
                        "DS_SHIPMENT_PLACE;TRANS.DS_SHIPMENT_PLACE",
                        "DS_SHIPMENT_RECEIVER;TRANS.RECEIVER", "DS_SHIPMENT;TRANS.DS_SHIPMENT",
                        "DS_SHIPMENT_TYPE;TRANS.DS_SHIPMENT_TYPE", "DS_STATE;TRANS.DS_STATE"}));
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        // Without a chosen entry there is no field to filter or order by, so the run is stopped
        // before any fragment is set.
        const std::string for_field = For_Field();
        if (for_field.empty()) {
            Show_Error_Msg(form.Language(), Msg_Summary_No_For);
            form.Dont_Fire = Logic_True;
            return;
        }
        // The advanced conditions join the code range, so that the row deductions read them too.
        T_Sql_Fragment filter = Ship_Summary_Id_Filter(for_field, form.Criteria_Text("FROM_ID"),
                                                       form.Criteria_Text("TO_ID"));
        // Joined with nothing in between, so the two pieces of SQL must fit together as they
        // stand.
        filter.sql += Adv_Selection_Filter(form);
        form.Set_Fragment("ID_FILTER", std::move(filter));
        form.Set_Fragment("ORDER_CTRL",
                          {Ship_Summary_Order_Ctrl(F_Lists.Order_Entries(), for_field), {}});
    }

    void Report_Start(TR_Declared_Pair& report) override {
        TQ_Declared_Pair& form = *report.Query_Form();
        F_Session = report.session_id();
        // Built again from the form and kept for the row callback, which passes it on with each
        // row's codes. The deductions are thus worked out under the same advanced conditions as
        // the rows.
        F_Extra_Filter = Adv_Selection_Filter(form);
        F_For_Field = For_Field();
        F_Dict_Id = F_Lists.Range_Dict();
        F_Order = F_Lists.Order_Entries();
        // The advanced conditions stand in ID_FILTER already.
        Start_For_Report(report, form);
        if (O_Rep_Label_Item* order = report.Header_Item("ORDER_IN_TITLE_EDIT")) {
            const T_Order_Entry* chosen = F_Lists.Chosen();
            // With no chosen entry an empty pair of texts is passed, so the helper needs no null
            // case.
            const T_Pair_Text text = Ship_Summary_Order_In_Title(
                chosen != nullptr ? chosen->Text : T_Pair_Text{}, F_Order);
            order->Caption.Assign(text.A, text.L);
        }
        F_Table = report.Table("DATA_TABLE");
        if (F_Table == nullptr) return;
        if (O_Rep_Column* id = F_Table->Column("ID_COL")) {
            // The column is shared by all the "for" dictionaries, so its caption and dictionary
            // are set at each run. With nothing chosen the caption stays as it was.
            if (const T_Order_Entry* chosen = F_Lists.Chosen())
                id->Caption.Assign(chosen->Text.A, chosen->Text.L);
            id->Dict_Id = F_Dict_Id;
            id->Dict_Master_Id = F_Dict_Id;
        }
        // Page totals for the amount and the count only.
        for (O_Rep_Column* c : F_Table->Columns())
            if (!Same_Text(c->Id(), "SHIPMENT_AMOUNT") && !Same_Text(c->Id(), "SHIPMENT_COUNT"))
                c->Prn_Page_Sum = Logic_False;
        // Both callbacks index F_Order with the group number, so F_Order must not change while the
        // report prints.
        Bind_Entry_Groups(
            *F_Table, "", F_Order,
            [this](int i) { return F_Table->Current_Field_Text(F_Order[i].Field); },
            [this](int i, T_Language side) { return Group_Caption(i, side); });
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        table.Before_Print_Row = [this, &table](T_Logic&) {
            // Kept for the whole row: it is printed in ID_COL, used to look up the names, and
            // passed to the deductions.
            F_Current_Id = table.Current_Field_Text(F_For_Field);
            // Names read afresh for each row: a code without a dictionary row shows none.
            F_AName.clear();
            F_LName.clear();
            // The Latin name comes before the Arabic one in this call. Both are strings, so a swap
            // would compile and print each name on the wrong side.
            Get_Dict_Code_Names(F_Session, F_Dict_Id, Trim_Text(F_Current_Id), F_LName, F_AName);
            // The "for" code comes first, then the code of each order entry. For receiver 7
            // ordered by state 2 the deductions get both pairs, and so cover this row and not the
            // receiver's other states.
            std::vector<std::pair<std::string, std::string>> codes{{F_For_Field, F_Current_Id}};
            for (const T_Order_Entry& e : F_Order)
                codes.emplace_back(e.Field, table.Current_Field_Text(e.Field));
            F_Deduct = Ship_Summary_Deductions(F_Session, codes, F_Extra_Filter);
        };
    }

    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (F_Table == nullptr) return false;
        // The id is put in upper case to match the literals below. NOT_PAID is the amount less the
        // paid amount: 500 with 320 paid gives 180, and a larger payment gives a negative figure.
        const std::string id = Upper_Text(column.Id());
        if (id == "ID_COL")
            value.set_AsText(F_Current_Id);
        else if (id == "NAME_COL")
            value.set_AsText(side == ARABIC ? F_AName : F_LName);
        else if (id == "NOT_PAID")
            value.set_AsNum(Text_To_Num(F_Table->Current_Field_Text("SHIPMENT_AMOUNT")) -
                            Text_To_Num(F_Table->Current_Field_Text("PAID_AMOUNT")));
        else if (id == "DESERVE_DEDUCT")
            value.set_AsNum(F_Deduct.Deserved);
        else
            return false;
        return true;
    }

private:
    T_For_Order_Settings Settings() {
        T_For_Order_Settings s;
        s.Dicts = Ship_Summary_For_Dicts();
        s.For_In_Order = false;
        s.On_For_Change = [this](const T_Order_Entry& chosen) { For_Change(chosen); };
        // Shares its message with Before_Fire, so a missing choice reads the same in the lists and
        // at the run.
        s.On_No_For_Choice = [this] {
            if (F_Form != nullptr) Show_Error_Msg(F_Form->Language(), Msg_Summary_No_For);
        };
        return s;
    }

    void For_Change(const T_Order_Entry& chosen) {
        // An entry without a dictionary leaves the present title in place.
        if (F_Form == nullptr || chosen.Dict_Id.empty()) return;
        Set_Report_Title(*F_Form, Ship_Summary_Title(chosen.Text));
    }

    // The code field of the range edits' dictionary; empty while no "for" entry is chosen.
    std::string For_Field() const { return F_Lists.Chosen_Field(); }

    std::string Group_Caption(int i, T_Language side) const {
        const T_Order_Entry& e = F_Order[i];
        const std::string code = F_Table->Current_Field_Text(e.Field);
        std::string caption = (side == ARABIC ? e.Text.A : e.Text.L) + " : " + code;
        // A dictionary missing from the session drops only the name: "State : 05" is printed in
        // place of "State : 05   North".
        if (Get_Dict_By_Id(F_Session, e.Dict_Id) != nullptr) {
            std::string lname, aname;
            Get_Dict_Code_Names(F_Session, e.Dict_Id, Trim_Text(code), lname, aname);
            caption += "   " + (side == ARABIC ? aname : lname);
        }
        return caption;
    }

    T_For_Order_Lists F_Lists;
    TQ_Declared_Pair* F_Form = nullptr;
    o_rep_table* F_Table = nullptr;
    std::string F_Session;
    // Copied in Report_Start, so the rows do not go back to the form for it.
    std::string F_Extra_Filter;
    std::string F_For_Field;
    std::string F_Dict_Id;
    std::vector<T_Order_Entry> F_Order;
    std::string F_Current_Id;
    std::string F_AName;
    std::string F_LName;
    T_Ship_Summary_Deduct F_Deduct;
};

}  // namespace

// Each factory call builds a new object, so two open summaries do not share their row state.
void Register_Shipment_Summary_Hooks() {
    Register_Pair_Hooks("Q_DS_SHIPMENT_SUMMARY",
                        [] { return std::make_unique<Shipment_Summary_Hooks>(); });
}

}  // namespace qzv
