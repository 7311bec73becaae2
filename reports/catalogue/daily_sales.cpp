// The daily sales figures: the day loop, the SQL of each figure and the day's queries.
#include "reports/catalogue/daily_sales.h"

#include <string>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

// ---- The pieces of a figure query

enum T_Item_Kind : int { ikNone, ikStock, ikNonStock, ikAny };
// What happens to the membership item's lines: mrOnly keeps just those, mrExcept leaves them out,
// mrNone does not look at the item.
enum T_Member_Rule : int { mrNone, mrOnly, mrExcept };
// Day and Prev compare the shipment's date with the day: equal, or earlier. The Org pair tests the
// shipment number on ORG_INV, so it needs join_org; srNoShip selects invoices that have no
// shipment.
enum T_Ship_Rule : int { srNone, srDayShip, srPrevShip, srOrgDayShip, srOrgPrevShip, srNoShip };
// When the returned invoice was made, against the day of the return. Any value but odNone needs
// join_org.
enum T_Org_Date : int { odNone, odSameDay, odEarlier };

// A figure: which lines of the day's invoices it sums.
struct T_Figure_Rule {
    // The invoice kind condition (on A, and on ORG_INV when the figure reads it).
    std::string kind;
    // Must be true whenever the kind, the void test, the date rule or the shipment rule names
    // ORG_INV: figure_sql puts that alias in the From list only on this flag.
    bool join_org = false;
    // Any value but ikNone joins the item table. ikAny joins it without a type condition, so it
    // still drops lines whose item has no row there.
    T_Item_Kind items = ikNone;
    T_Member_Rule member = mrNone;
    bool a_not_void = false;
    bool org_not_void = false;
    T_Org_Date org_date = odNone;
    T_Ship_Rule ship = srNone;
    bool service_center = false;
};

std::string lit(std::string_view text) { return Sql_Text_Literal(text); }

// The bound that tells a shipment number from none, compared as text: above it the invoice has a
// shipment, below it or Null it has none.
std::string twenty_zeros() { return lit(std::string(20, '0')); }

std::string flag_is(std::string_view alias, std::string_view type) {
    return std::string(alias) + ".FLAG_TYPE = " + lit(type);
}

// A Null VOID counts as not void; without the Is Null part the comparison would be unknown and the
// row would drop out. The brackets keep the Or together among the And conditions around it.
std::string not_void(std::string_view alias) {
    return "(" + std::string(alias) + ".VOID < " + lit("1") + " Or " + std::string(alias) +
           ".VOID Is Null)";
}

// The condition of a sales type: the credit one, the cash one, or either for all sales.
std::string by_sales_type(T_Daily_Sales_Type type, const std::string& credit,
                          const std::string& cash) {
    // The default branch stands for all sales. Its brackets matter because the result is appended
    // after "And ".
    switch (type) {
        case dstCredit:
            return credit;
        case dstCash:
            return cash;
        default:
            return "(" + credit + " Or " + cash + ")";
    }
}

// The sales kind and the return kinds of the daily sales by its sales type.
std::string sales_kind(T_Daily_Sales_Type type) {
    return by_sales_type(type, flag_is("A", "CR"), flag_is("A", "CA"));
}

// Pairs the kind of the return with the kind of the invoice it returns: RD with CR, RC with CA.
// The text names ORG_INV, so a rule that uses it must also set join_org.
std::string return_kind(T_Daily_Sales_Type type) {
    return by_sales_type(type, "(" + flag_is("A", "RD") + " And " + flag_is("ORG_INV", "CR") + ")",
                         "(" + flag_is("A", "RC") + " And " + flag_is("ORG_INV", "CA") + ")");
}

// The returns of non-stock items read no returned invoice: the return's own kind only.
std::string own_return_kind(T_Daily_Sales_Type type) {
    return by_sales_type(type, flag_is("A", "RD"), flag_is("A", "RC"));
}

// Turns a rule into one Select whose SUM_SALES is the figure. Each table added to From gets its
// key condition below, since a comma join without one would multiply the lines and the sum. The
// parameters are named, so :DAY may stand in several conditions and is given once.
Text_Lines figure_sql(const T_Figure_Rule& rule, bool has_membership) {
    const bool join_item = rule.items != ikNone;
    // srNoShip must not join SHIP: the join is on equal shipment numbers, so an invoice with a
    // Null shipment would find no partner and vanish from the very figure that counts it.
    const bool join_ship = rule.ship != srNone && rule.ship != srNoShip;
    // The day's invoices drive the join through the index led by DOC_DATE, their lines are read
    // by their key: "Cross Join" keeps SQLite's planner, which has no statistics, from starting
    // at all the lines of the invoice kind; on MariaDB it is the plain join.
    std::string from = "From &AR_INV_TBL A Cross Join &SA_INVOICES_ITEMS_TBL B";
    if (join_item) from += ", &ST_ITEM_TBL ITEM";
    if (rule.join_org) from += ", &AR_INV_TBL ORG_INV";
    if (join_ship) from += ", &DS_SHIPMENT_TBL SHIP";
    Text_Lines sql{"Select SUM(B.NET_TOTAL) As SUM_SALES", from, "Where A.DOC_DATE = :DAY",
                   "And A.FLAG_TYPE = B.DOC_TYPE And A.DOC_ID = B.DOC_ID"};
    if (join_item) sql.add("And B.ITEM_ID = ITEM.ITEM_ID");
    if (rule.join_org) sql.add("And A.ORG_INV_ID = ORG_INV.DOC_ID");
    if (join_ship) sql.add("And A.DS_SHIPMENT = SHIP.DS_SHIPMENT");
    sql.add("And " + rule.kind);
    if (rule.service_center) sql.add("And A.SL_LOC_ID = :SL_LOC");
    if (rule.a_not_void) sql.add("And " + not_void("A"));
    if (rule.org_not_void) sql.add("And " + not_void("ORG_INV"));
    if (rule.items == ikStock)
        sql.add("And (ITEM.ITEM_TYPE = " + lit("0") + " Or ITEM.ITEM_TYPE = " + lit("2") + ")");
    else if (rule.items == ikNonStock)
        sql.add("And ITEM.ITEM_TYPE = " + lit("1"));
    // This condition is written even without a membership item, so callers skip such figures when
    // there is none.
    if (rule.member == mrOnly) sql.add("And B.ITEM_ID = :MEMB_ITEM");
    // Without a membership item there is nothing to leave out, and the figure takes the lines of
    // all non-stock items.
    if (rule.member == mrExcept && has_membership) sql.add("And B.ITEM_ID <> :MEMB_ITEM");
    // For the 10th, a return made that day of an invoice of the 10th is odSameDay, and one of an
    // invoice of the 9th is odEarlier.
    if (rule.org_date == odSameDay) sql.add("And ORG_INV.DOC_DATE = :DAY");
    if (rule.org_date == odEarlier) sql.add("And ORG_INV.DOC_DATE < :DAY");
    // The switch tests the shipment number only; the shipment's date is compared after it, for the
    // four rules that join SHIP.
    switch (rule.ship) {
        case srDayShip:
        case srPrevShip:
            sql.add("And A.DS_SHIPMENT > " + twenty_zeros());
            break;
        case srOrgDayShip:
        case srOrgPrevShip:
            sql.add("And ORG_INV.DS_SHIPMENT > " + twenty_zeros());
            break;
        case srNoShip:
            sql.add("And (A.DS_SHIPMENT < " + twenty_zeros() + " Or A.DS_SHIPMENT Is Null)");
            break;
        case srNone:
            break;
    }
    // The invoice itself is of the day in every figure, so "previous" refers to the shipment's
    // date alone. An invoice on a shipment dated after the day falls in neither group.
    if (rule.ship == srDayShip || rule.ship == srOrgDayShip) sql.add("And SHIP.DOC_DATE = :DAY");
    if (rule.ship == srPrevShip || rule.ship == srOrgPrevShip) sql.add("And SHIP.DOC_DATE < :DAY");
    return sql;
}

// The daily sales figures in their order (T_Daily_Sales_Figures' members).
T_Figure_Rule daily_rule(int figure, T_Daily_Sales_Type type) {
    // The numbers are positions in the targets list of Daily_Sales_Figures; a change of order here
    // must be made there too.
    T_Figure_Rule r;
    switch (figure) {
        case 0:  // day sales: stock items
            r.kind = sales_kind(type), r.items = ikStock, r.a_not_void = true;
            break;
        case 1:  // returns of the day's sales
        case 2:  // returns of earlier sales
            r.kind = return_kind(type), r.join_org = true, r.items = ikStock;
            // The two return figures differ only in this date rule, so no return is counted in
            // both.
            r.org_not_void = true, r.org_date = figure == 1 ? odSameDay : odEarlier;
            break;
        case 3:  // other sales: non-stock items but the membership
            r.kind = sales_kind(type), r.items = ikNonStock, r.member = mrExcept;
            r.a_not_void = true;
            break;
        case 4:  // their returns
            // ORG_INV is not joined here, so the void test is on the return itself and not on the
            // invoice returned.
            r.kind = own_return_kind(type), r.items = ikNonStock, r.member = mrExcept;
            r.a_not_void = true;
            break;
        case 5:  // membership sales
            // The items rule stays ikNone: the item id alone picks the lines, and the item table
            // is not needed.
            r.kind = sales_kind(type), r.member = mrOnly, r.a_not_void = true;
            break;
        default:  // membership returns
            // Figure 6 arrives here, as would any number outside 0 to 5.
            r.kind = return_kind(type), r.join_org = true, r.items = ikNonStock;
            r.member = mrOnly, r.org_not_void = true;
            break;
    }
    return r;
}

// The shipment report's figures in their order (T_Ship_Daily_Figures' members). Sales count
// only when the invoice is not void, returns only when the returned invoice is not void.
T_Figure_Rule ship_rule(int figure) {
    // Figures 0 to 3 are stock items, 4 to 7 non-stock items, 8 to 11 the membership, and the rest
    // credit sales without a shipment. Each branch calls sale or ret first for the kind and void
    // test, then sets the items and shipment. Figure 6, for example, is a return of non-stock
    // items other than the membership, on a shipment of the day.
    T_Figure_Rule r;
    r.service_center = true;
    const auto sale = [&r] {
        r.kind = flag_is("A", "CR");
        r.a_not_void = true;
    };
    // Only returns of credit invoices are taken. The kind and the void test both read ORG_INV,
    // hence the join flag set along with them.
    const auto ret = [&r] {
        r.kind = flag_is("A", "RD") + " And " + flag_is("ORG_INV", "CR");
        r.join_org = true;
        r.org_not_void = true;
    };
    // Odd numbers mean an earlier shipment only below 8. From 8 on, odd numbers are the returns,
    // so those branches compare the figure itself.
    const bool prev = figure % 2 == 1;
    if (figure < 4) {  // stock: sales day/prev, returns day/prev
        figure < 2 ? sale() : ret();
        r.items = ikStock;
        r.ship = prev ? srPrevShip : srDayShip;
    } else if (figure < 8) {  // non-stock but the membership
        figure < 6 ? sale() : ret();
        r.items = ikNonStock;
        r.member = mrExcept;
        r.ship = prev ? srPrevShip : srDayShip;
    } else if (figure == 8 || figure == 10) {  // membership sales, day and earlier shipment
        sale();
        r.member = mrOnly;
        r.ship = figure == 8 ? srDayShip : srPrevShip;
    } else if (figure == 9 || figure == 11) {  // membership returns, by the returned invoice
        ret();
        r.items = ikNonStock;
        r.member = mrOnly;
        r.ship = figure == 9 ? srOrgDayShip : srOrgPrevShip;
    } else {  // credit sales without shipment
        sale();
        // No type condition is wanted, yet the item table is joined, so only lines with a known
        // item are summed.
        r.items = ikAny;
        r.ship = srNoShip;
    }
    return r;
}

bool is_membership_figure(const T_Figure_Rule& rule) { return rule.member == mrOnly; }

long double run_figure(std::string_view session_id, const Text_Lines& sql, const O_Flds& values) {
    O_Flds row;
    // Any result but 0 from the read makes this figure 0, and the caller goes on with the day's
    // other figures.
    if (Get_Sql_Rec(session_id, sql, &values, row) != 0) return 0;
    return row.get_num("SUM_SALES");
}

// One set of values serves all the queries of a day, though a given query may name only some of
// them.
void figure_values(std::string_view day, std::string_view membership_item,
                   std::string_view service_center, O_Flds& values) {
    values.put_Date_Fld("DAY", day);
    values.put_text("MEMB_ITEM", membership_item);
    values.put_text("SL_LOC", service_center);
}

}  // namespace

// ---- The day loop

void T_Day_Loop::Start(std::string_view from_date, std::string_view to_date) {
    F_From_Date = Trim_Text(from_date);
    F_To_Date = Trim_Text(to_date);
    F_Current_Date = F_From_Date;
}

// The dates are compared as they are stored, as text, so they must be written in a form whose text
// order is the date order. Both ends belong to the period: equal dates give one pass, a start
// after the end gives none, and so does an empty date.
bool T_Day_Loop::In_Scope() const {
    return !F_Current_Date.empty() && !F_To_Date.empty() && F_Current_Date <= F_To_Date;
}

// The caller moves the loop on; without this call In_Scope would keep answering for the same day.
void T_Day_Loop::Skip() { F_Current_Date = Date_Plus_Days(F_Current_Date, 1); }

// ---- The column values

bool T_Daily_Sales_Figures::Column_Value(std::string_view id, long double& value) const {
    // The table is built anew on each call, so the net figures are worked out from the current
    // members.
    const struct {
        std::string_view id;
        long double number;
    } columns[] = {{"DAY_SALES", Day_Sales},
                   {"DAY_RET_SALES", Ret_Day_Sales},
                   {"PREV_DAY_RET_SALES", Prev_Ret_Day_Sales},
                   {"NET_SALES", Net_Sales()},
                   {"DISTR_MEMBER_SALES", Membership_Sales},
                   {"DISTR_MEMBER_RET_SALES", Membership_Ret_Sales},
                   {"NET_DISTR_MEMBER_SALES", Net_Membership_Sales()},
                   {"OTHER_SALES", Non_Stock_Sales},
                   {"OTHER_RET_SALES", Non_Stock_Ret_Sales},
                   {"NET_OTHER_SALES", Net_Other_Sales()},
                   {"NET_DAY_SALES", Net_Day_Sales()}};
    for (const auto& c : columns)
        if (Same_Text(c.id, id)) {
            value = c.number;
            return true;
        }
    // An unknown id leaves value as it was, so the caller must look at the answer before using it.
    return false;
}

bool T_Ship_Daily_Figures::Column_Value(std::string_view id, long double& value) const {
    // Entries are found by id, so their order here is free and differs from the figure order that
    // ship_rule uses.
    const struct {
        std::string_view id;
        long double number;
    } columns[] = {{"DAY_SALES_DAY_SHIP", Day_Sales_Day_Ship},
                   {"DAY_RET_SALES_DAY_SHIP", Ret_Day_Sales_Day_Ship},
                   {"DAY_SALES_PREV_SHIP", Day_Sales_Prev_Ship},
                   {"DAY_RET_SALES_PREV_SHIP", Ret_Day_Sales_Prev_Ship},
                   {"DISTR_MEMBER_SALES", Membership_Sales},
                   {"DISTR_MEMBER_RET_SALES", Membership_Ret_Sales},
                   {"NON_DAY_SALES_DAY_SHIP", N_Day_Sales_Day_Ship},
                   {"NON_DAY_RET_SALES_DAY_SHIP", N_Ret_Day_Sales_Day_Ship},
                   {"NON_DAY_SALES_PREV_SHIP", N_Day_Sales_Prev_Ship},
                   {"NON_DAY_RET_SALES_PREV_SHIP", N_Ret_Day_Sales_Prev_Ship},
                   {"PREV_DISTR_MEMBER_SALES", Membership_Sales_Prev_Ship},
                   {"PREV_DISTR_MEMBER_RET_SALES", Membership_Ret_Sales_Prev_Ship},
                   {"NET_DAY_SHIP", Net_Day_Ship()},
                   {"NET_PREV_SHIP", Net_Prev_Ship()},
                   {"NON_SHIP_SALES", Non_Ship_Sales},
                   {"NET_DAY_SALES", Net_Day_Sales()}};
    for (const auto& c : columns)
        if (Same_Text(c.id, id)) {
            value = c.number;
            return true;
        }
    return false;
}

// ---- The queries

Text_Lines Daily_Sales_Figure_SQL(int figure, T_Daily_Sales_Type type, bool has_membership) {
    return figure_sql(daily_rule(figure, type), has_membership);
}

Text_Lines Ship_Daily_Figure_SQL(int figure, bool has_membership) {
    return figure_sql(ship_rule(figure), has_membership);
}

T_Daily_Sales_Figures Daily_Sales_Figures(std::string_view session_id, std::string_view day,
                                          T_Daily_Sales_Type type,
                                          std::string_view membership_item) {
    const std::string member = Trim_Text(membership_item);
    O_Flds values;
    // The service center may be empty here because no daily rule sets service_center, so :SL_LOC
    // does not occur in these queries.
    figure_values(day, member, "", values);
    T_Daily_Sales_Figures f;
    // Position i receives the figure of daily_rule(i). If the count grew without a new entry here,
    // the last pointers would be null and the loop would write through them.
    long double* targets[Daily_Sales_Figure_Count] = {
        &f.Day_Sales,           &f.Ret_Day_Sales,    &f.Prev_Ret_Day_Sales,  &f.Non_Stock_Sales,
        &f.Non_Stock_Ret_Sales, &f.Membership_Sales, &f.Membership_Ret_Sales};
    for (int i = 0; i < Daily_Sales_Figure_Count; ++i) {
        const T_Figure_Rule rule = daily_rule(i, type);
        // Without a membership item these figures are not queried and keep the value they started
        // with.
        if (is_membership_figure(rule) && member.empty()) continue;
        *targets[i] = run_figure(session_id, figure_sql(rule, !member.empty()), values);
    }
    return f;
}

T_Ship_Daily_Figures Ship_Daily_Figures(std::string_view session_id, std::string_view day,
                                        std::string_view service_center,
                                        std::string_view membership_item) {
    const std::string member = Trim_Text(membership_item);
    O_Flds values;
    figure_values(day, member, service_center, values);
    T_Ship_Daily_Figures f;
    // The order follows ship_rule and not the report's columns: entry 3 is Ret_Day_Sales_Prev_Ship
    // because figure 3 is a stock return on an earlier shipment.
    long double* targets[Ship_Daily_Figure_Count] = {&f.Day_Sales_Day_Ship,
                                                     &f.Day_Sales_Prev_Ship,
                                                     &f.Ret_Day_Sales_Day_Ship,
                                                     &f.Ret_Day_Sales_Prev_Ship,
                                                     &f.N_Day_Sales_Day_Ship,
                                                     &f.N_Day_Sales_Prev_Ship,
                                                     &f.N_Ret_Day_Sales_Day_Ship,
                                                     &f.N_Ret_Day_Sales_Prev_Ship,
                                                     &f.Membership_Sales,
                                                     &f.Membership_Ret_Sales,
                                                     &f.Membership_Sales_Prev_Ship,
                                                     &f.Membership_Ret_Sales_Prev_Ship,
                                                     &f.Non_Ship_Sales};
    for (int i = 0; i < Ship_Daily_Figure_Count; ++i) {
        const T_Figure_Rule rule = ship_rule(i);
        // Skips figures 8 to 11 when no membership item is given; the non-stock figures 4 to 7 are
        // still read, then without the exclusion.
        if (is_membership_figure(rule) && member.empty()) continue;
        *targets[i] = run_figure(session_id, figure_sql(rule, !member.empty()), values);
    }
    return f;
}

}  // namespace qzv
