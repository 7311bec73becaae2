// The daily sales pairs' hooks: the day loop of the report table and its columns' values.
#include "reports/catalogue/desktop/daily_sales_hooks.h"

#include <memory>
#include <string>

#include "core/dates.h"
#include "core/typed_values.h"
#include "data/message_boxes.h"
#include "directsales/kernel/sa_params.h"
#include "reports/catalogue/daily_sales.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"

namespace qzv {

namespace {

// "Data is empty".
constexpr int Msg_Data_Is_Empty = -1235;

// The day loop shared by both reports; the figures are the derived hooks'.
class Day_Loop_Hooks : public T_Pair_Hooks {
public:
    // Both dates are needed, or the day loop could not end.
    void Before_Fire(TQ_Declared_Pair& form) override {
        if (Trim_Text(form.Criteria_Text("FROM_DATE")).empty() ||
            Trim_Text(form.Criteria_Text("TO_DATE")).empty()) {
            Show_Error_Msg(form.Language(), Msg_Data_Is_Empty);
            // This flag is what holds the run back; the message alone would not.
            form.Dont_Fire = Logic_True;
        }
    }
    void Report_Start(TR_Declared_Pair& form) override {
        TQ_Declared_Pair* q = form.Query_Form();
        F_Session = form.session_id();
        // Restarts the loop at every run. Start_Figures comes last in this method, so the derived
        // hooks find the session and the membership item already set.
        F_Loop.Start(q->Criteria_Text("FROM_DATE"), q->Criteria_Text("TO_DATE"));
        F_Membership_Item = Get_SA_Params().Text("DS_NEW_DISTR_FEES_ITEM");
        Start_Figures(*q);
    }
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        // The loop takes the place of a data table: OnScope tells whether a day is left,
        // Before_Print_Row reads that day's figures, and OnSkip moves on. A range of three days
        // gives three rows.
        table.OnScope = [this](T_Logic& ok) { ok = Bool_To_Logic(F_Loop.In_Scope()); };
        table.OnSkip = [this] { F_Loop.Skip(); };
        table.Before_Print_Row = [this](T_Logic&) {
            Read_Figures(F_Session, F_Loop.Current_Date());
        };
    }
    // The date and day name come from the loop, everything else from the figures read before the
    // row. An id unknown to both returns false and leaves the value untouched.
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (Same_Text(column.Id(), "DATE")) {
            value.set_AsDate(F_Loop.Current_Date());
            return true;
        }
        if (Same_Text(column.Id(), "DAY_NAME")) {
            value.set_AsText(Day_Name_Of_Date(F_Loop.Current_Date(), side));
            return true;
        }
        long double number = 0;
        if (!Figure(column.Id(), number)) return false;
        value.set_AsNum(number);
        return true;
    }

protected:
    // Called once per run, before a day is read; it takes the criteria or parameters the figures
    // need and empties the former ones.
    virtual void Start_Figures(TQ_Declared_Pair& form) = 0;
    // Called before each row with the loop's current day; it replaces the figures held.
    virtual void Read_Figures(const std::string& session, const std::string& day) = 0;
    // Answers from the figures already held, so it may be called for many columns of a row. False
    // means the id is not one of them.
    virtual bool Figure(std::string_view column_id, long double& number) const = 0;

    T_Day_Loop F_Loop;
    std::string F_Session;
    std::string F_Membership_Item;
};

class Daily_Sales_Hooks : public Day_Loop_Hooks {
protected:
    void Start_Figures(TQ_Declared_Pair& form) override {
        const std::string type = Trim_Text(form.Criteria_Text("SALES_TYPE"));
        // "1" is cash and "2" is all; anything else, an empty criterion included, is credit.
        F_Type = type == "1" ? dstCash : type == "2" ? dstAll : dstCredit;
        F_Figures = {};
    }
    void Read_Figures(const std::string& session, const std::string& day) override {
        F_Figures = Daily_Sales_Figures(session, day, F_Type, F_Membership_Item);
    }
    bool Figure(std::string_view id, long double& number) const override {
        return F_Figures.Column_Value(id, number);
    }

private:
    T_Daily_Sales_Type F_Type = dstCredit;
    T_Daily_Sales_Figures F_Figures;
};

class Ship_Daily_Sales_Hooks : public Day_Loop_Hooks {
protected:
    void Start_Figures(TQ_Declared_Pair&) override {
        // Read at each run rather than when the hooks are made, so a form left open takes up a
        // changed parameter at its next run.
        F_Service_Center = Get_SA_Params().Text("DEF_SL_LOC");
        F_Figures = {};
    }
    void Read_Figures(const std::string& session, const std::string& day) override {
        F_Figures = Ship_Daily_Figures(session, day, F_Service_Center, F_Membership_Item);
    }
    bool Figure(std::string_view id, long double& number) const override {
        return F_Figures.Column_Value(id, number);
    }

private:
    std::string F_Service_Center;
    T_Ship_Daily_Figures F_Figures;
};

}  // namespace

void Register_Daily_Sales_Hooks() {
    Register_Pair_Hooks("Q_DS_DAILY_SALES", [] { return std::make_unique<Daily_Sales_Hooks>(); });
    Register_Pair_Hooks("Q_DS_SHIPMENT_DAILY_SALES",
                        [] { return std::make_unique<Ship_Daily_Sales_Hooks>(); });
}

}  // namespace qzv
