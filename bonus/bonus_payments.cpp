// Bonus payment documents. Values reach SQL as literals of the system's notation; amounts are
// the program's own numbers.
#include "bonus/bonus_payments.h"

#include <cmath>
#include <utility>

#include "bonus/bonus_as_items.h"
#include "bonus/payout_codes.h"
#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/message_table.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/permissions.h"
#include "data/query.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/text_files.h"
#include "data/transaction_writes.h"
#include "data/transactions.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "shell/menu_rights.h"

namespace qzv {

namespace {

// Check_Payment_Line_Codes answers this for a line whose payout code fails, whatever non-zero
// result Check_Distr_Payout_Code gave.
constexpr int Payout_Code_Refused = 20083;
// No number could be drawn for a new document.
constexpr int Payment_Not_Numbered = -1117;

bool By_Month(const T_Bonus_Payment& payment) {
    return payment.Kind == T_Bonus_Payment_Kind::By_Month;
}

// The name is joined to the session path without a separator, so the path must already end in one.
std::string Session_File(std::string_view session_id, std::string_view name) {
    return Get_Session_Path(session_id) + std::string(name);
}

// "  - date <today>  - time <hh:mm:ss>" as the logs write it after the document number.
std::string Stamp(std::string_view date_gap) {
    return std::string(date_gap) + "date " + Today_Date_Text() + "  - time " + Now_Time_Text();
}

// Fills one row of DS_PAY_FOR_DISTR_TBL. Document fields such as the date, the location and the
// bonus type are repeated on each row, because no separate header row is written. Columns that
// don't apply to the payment are left out instead of being sent empty.
void Payment_Row(const T_Bonus_Payment& payment, const T_Bonus_Payment_Line& line, int counter,
                 O_Flds& row) {
    const bool list = !By_Month(payment);
    row.Add_Text_Fld("DS_PAY_FOR_DISTR", payment.Id);
    row.Add_Text_Fld("COUNTER", std::to_string(counter));
    row.Add_Text_Fld("DISTR_ID", line.Distr_Id);
    row.Add_Date_Fld("PERIOD_DATE", line.Period_Date);
    row.Add_Text_Fld("BONUS_TYPE", payment.Bonus_Type);
    // Stored at 2 decimals. Check_Saved_Bonus_Payment rounds the same way before it compares, so
    // the two roundings must stay equal or good documents would be reported as errors.
    row.Add_Num_Fld("PAID_AMOUNT", Round_Num(2, line.Paid_Amount));
    row.Add_Num_Fld("PREV_PAID", line.Prev_Paid);
    if (list) row.Add_Num_Fld("MONTH_BONUS", line.Month_Bonus);
    if (list && DS_Self_Contractor() == Logic_True)
        row.Add_Num_Fld("TAX_RET_AMOUNT", line.Tax_Ret_Amount);
    row.Add_Text_Fld("ANAME", line.Remarks);
    row.Add_Text_Fld("LNAME", line.Remarks_L);
    row.Add_Date_Fld("DOC_DATE", payment.Doc_Date);
    row.Add_Text_Fld("SL_LOC_ID", payment.Loc_Id);
    // A list covers many distributors, so the card comes from each line. A payment by month is for
    // one distributor and has a single card on the document.
    row.Add_Text_Fld("ID_CARD", list ? line.Id_Card : payment.Id_Card);
    if (!Is_Empty_Text(payment.Shipment)) row.Add_Text_Fld("DS_SHIPMENT", payment.Shipment);
    if (DS_Self_Contractor() == Logic_True) row.Add_Text_Fld("PAY_TYPE", payment.Pay_Type);
    if (payment.From_Shipment) row.Add_Text_Fld("SENT", "S");
    row.Add_Text_Fld("DETAILED", list ? "N" : "L");
    if (payment.Driven) row.Add_Text_Fld("REC_OWNER", "O");
}

}  // namespace

// Only an amount of exactly 0 is dropped; negative amounts stay. The caller's own Lines are
// changed, so the indexes of the lines that follow a dropped one move down.
void Remove_Zero_Payment_Lines(T_Bonus_Payment& payment) {
    std::erase_if(payment.Lines,
                  [](const T_Bonus_Payment_Line& line) { return line.Paid_Amount == 0; });
}

// Runs one count per line and stops at the first line that has any stored row, whatever that row's
// amount or document. When all lines are free, `line` is left as it was, so the caller should read
// it only after a non-zero result.
int Check_Payment_Lines_Unpaid(std::string_view session_id, const T_Bonus_Payment& payment,
                               int* line) {
    for (int i = 0; i < static_cast<int>(payment.Lines.size()); ++i) {
        const T_Bonus_Payment_Line& l = payment.Lines[i];
        const Text_Lines lines{"select COUNT(*) as PAID_ROWS from &DS_PAY_FOR_DISTR_TBL A",
                               "where A.DISTR_ID = " + Sql_Text_Literal(l.Distr_Id),
                               "  and A.PERIOD_DATE = " + Sql_Text_Literal(l.Period_Date),
                               "  and A.BONUS_TYPE = " + Sql_Text_Literal(payment.Bonus_Type)};
        if (Get_Sql_Int(session_id, lines, "PAID_ROWS") > 0) {
            if (line != nullptr) *line = i;
            return DS_Msg_Bonus_Paid;
        }
    }
    return 0;
}

int Check_Payment_Line_Codes(std::string_view session_id, const T_Bonus_Payment& payment,
                             int* line) {
    if (Get_SA_Params().Logic("DS_USE_OTP") != Logic_True) return 0;
    for (int i = 0; i < static_cast<int>(payment.Lines.size()); ++i) {
        const T_Bonus_Payment_Line& l = payment.Lines[i];
        // Inactive lines and lines without a positive amount need no code, because nothing is paid
        // out on them.
        if (!l.Active || l.Paid_Amount <= 0) continue;
        if (Check_Distr_Payout_Code(session_id, l.Distr_Id, l.Code, l.Period_Date) != 0) {
            if (line != nullptr) *line = i;
            return Payout_Code_Refused;
        }
    }
    return 0;
}

// An unknown dictionary entry and a failed numbering both give an empty text, which
// Save_Bonus_Payment turns into Payment_Not_Numbered.
std::string New_Bonus_Payment_Id(std::string_view session_id, std::string_view doc_date) {
    std::string code;
    const O_Dict* dict = Get_Dict_By_Id(session_id, "DS_PAY_FOR_DISTR");
    if (dict == nullptr || Create_Auto_Number(session_id, "SA", dict, code, doc_date) != 0)
        return {};
    return code;
}

// Stops at the first row that fails and leaves the rows before it inserted, so it has to run
// inside a transaction, as Save_Bonus_Payment does.
int Insert_Bonus_Payment_Rows(std::string_view session_id, const T_Bonus_Payment& payment) {
    int counter = 0;
    for (const T_Bonus_Payment_Line& line : payment.Lines) {
        O_Flds row;
        // COUNTER starts at 1 and follows the order of Lines: the line at index 0 gets 1, the line
        // at index 2 gets 3.
        Payment_Row(payment, line, ++counter, row);
        if (const int result = Insert_Std_Rec(session_id, "SA", "DS_PAY_FOR_DISTR_TBL", row);
            result != 0)
            return Last_Db_Failure_Is_Duplicate_Key(session_id) ? DS_Msg_Bonus_Paid : result;
    }
    return 0;
}

// Goes from the cheap refusals to the writes: empty payment, paid months, payout codes, number,
// then the transaction. It doesn't compare the stored rows itself; Pay_Bonus_Request calls
// Check_Saved_Bonus_Payment after it.
int Save_Bonus_Payment(std::string_view session_id, T_Bonus_Payment& payment, int* line) {
    // Must come first, since `line` then counts in the trimmed list. With amounts 0, 50 and 80, a
    // refusal of the 80 gives index 1, which matches payment.Lines as the caller finds it
    // afterwards.
    Remove_Zero_Payment_Lines(payment);
    if (payment.Lines.empty()) return Empty_Bonus_Payment;
    if (const int result = Check_Payment_Lines_Unpaid(session_id, payment, line); result != 0)
        return result;
    if (const int result = Check_Payment_Line_Codes(session_id, payment, line); result != 0)
        return result;
    // Remembers whether the number is drawn here. Only such a number is cleared after a failure,
    // so an id the caller supplied survives. Drawing comes after the checks, so a payment they
    // refuse asks for no number.
    const bool numbered = Is_Empty_Text(payment.Id);
    if (numbered) payment.Id = New_Bonus_Payment_Id(session_id, payment.Doc_Date);
    if (Is_Empty_Text(payment.Id)) return Payment_Not_Numbered;
    // Checked again inside the transaction; the unique key refuses what another counter saved
    // in the meantime.
    const int result = Write_In_Session_Transaction(session_id, [&] {
        if (const int paid = Check_Payment_Lines_Unpaid(session_id, payment, line); paid != 0)
            return paid;
        return Insert_Bonus_Payment_Rows(session_id, payment);
    });
    if (result != 0) {
        // With the id empty again, a second try with the same payment draws a new number instead
        // of reusing the one from the failed save.
        if (numbered) payment.Id.clear();
        return result;
    }
    // Reached only after the transaction has succeeded, so the log holds no refused payments.
    Log_Bonus_Payment(session_id, payment);
    return 0;
}

// A payment by month names its distributor once, from the first line, and then lists the months. A
// list names the distributor on each line instead. Lines without a month or a distributor are left
// out of their form's log.
void Log_Bonus_Payment(std::string_view session_id, const T_Bonus_Payment& payment) {
    Text_Lines lines;
    lines.add("Pay to distr Doc id :" + payment.Id + Stamp("  - "));
    if (By_Month(payment)) {
        lines.add("  Distr id = " +
                  (payment.Lines.empty() ? std::string() : payment.Lines.front().Distr_Id));
        for (const T_Bonus_Payment_Line& line : payment.Lines)
            if (!Is_Empty_Text(line.Period_Date))
                lines.add("    Date = " + line.Period_Date + "  [" + Num_To_Str(line.Paid_Amount) +
                          "]");
    } else {
        for (const T_Bonus_Payment_Line& line : payment.Lines)
            if (!Is_Empty_Text(line.Distr_Id))
                lines.add("    Distr id = " + line.Distr_Id + "  [" + Num_To_Str(line.Paid_Amount) +
                          "]");
    }
    // A rule of 100 dashes closes the entry, as the entries follow each other in one file.
    lines.add(std::string(100, '-'));
    Append_Text_Lines(
        Session_File(session_id, By_Month(payment) ? "Pay_late2Distr.log" : "PAY2DISTR.log"),
        lines);
}

// Adds the amounts as the lines hold them, without rounding; whoever compares the total with
// stored amounts has to round it.
long double Payment_Total(const T_Bonus_Payment& payment) {
    long double total = 0;
    for (const T_Bonus_Payment_Line& line : payment.Lines) total += line.Paid_Amount;
    return total;
}

// Reads the document back by its id. A query that fails counts as a mismatch, and the row is
// looked at only when the query succeeded. Both cases add a line to the error file and answer
// false; the stored rows are not touched.
bool Check_Saved_Bonus_Payment(std::string_view session_id, const T_Bonus_Payment& payment) {
    bool good = false;
    if (By_Month(payment)) {
        const std::string distr =
            payment.Lines.empty() ? std::string() : payment.Lines.front().Distr_Id;
        const Text_Lines lines{"select SUM(PAID_AMOUNT) as TOTAL_AMOUNT",
                               "from &DS_PAY_FOR_DISTR_TBL",
                               "where DS_PAY_FOR_DISTR = " + Sql_Text_Literal(payment.Id),
                               "  and DISTR_ID = " + Sql_Text_Literal(distr)};
        O_Flds row;
        // For example, lines of 100.25 and 50.5 must give a stored sum of 150.75 for this document
        // and distributor.
        good = Get_Sql_Rec(session_id, lines, nullptr, row) == 0 &&
               Round_Num(2, row.get_num("TOTAL_AMOUNT")) == Round_Num(2, Payment_Total(payment));
    } else {
        // Builds one condition per line, joined by OR. Lines A with 10 and B with 20 ask for rows
        // where DISTR_ID is A and PAID_AMOUNT is 10, or DISTR_ID is B and PAID_AMOUNT is 20, and
        // the count must be 2. AND binds tighter than OR, so the pairs need no brackets; the outer
        // bracket keeps them all within this document.
        Text_Lines lines{"select COUNT(DS_PAY_FOR_DISTR) as DISTR_COUNT",
                         "from &DS_PAY_FOR_DISTR_TBL",
                         "where DS_PAY_FOR_DISTR = " + Sql_Text_Literal(payment.Id), "and ("};
        for (std::size_t i = 0; i < payment.Lines.size(); ++i) {
            const T_Bonus_Payment_Line& line = payment.Lines[i];
            lines.add(std::string(i == 0 ? "" : "OR") +
                      "     DISTR_ID=" + Sql_Text_Literal(line.Distr_Id) +
                      " and PAID_AMOUNT=" + Num_To_Str(Round_Num(2, line.Paid_Amount)));
        }
        lines.add(")");
        O_Flds row;
        good = Get_Sql_Rec(session_id, lines, nullptr, row) == 0 &&
               row.get_num("DISTR_COUNT") == static_cast<long double>(payment.Lines.size());
    }
    if (!good)
        Append_Text_Line(Session_File(session_id, By_Month(payment) ? "Pay_late2distr_err.err"
                                                                    : "Pay2distr_err.err"),
                         "Error in Pay late for distr " + payment.Id + Stamp(" - "));
    return good;
}

// Any language other than ARABIC gets the English text. The Arabic one also tells the user to
// delete the document and enter it again.
std::string Saved_Payment_Error_Text(T_Language language) {
    return language == ARABIC ? "خطأ في حفظ المستند -- يجب حذف المستند وإعادة إدخاله"
                              : "Error in saving doc";
}

// The dates are compared as text, so doc_date must have the same format as Today_Date_Text, and
// that format must sort by time. The first and last day of the month both count as inside.
bool Payment_In_Current_Month(std::string_view doc_date) {
    const std::string today = Today_Date_Text();
    return doc_date >= Month_Start_Date(today) && doc_date <= Month_End_Date(today);
}

// A failed permission lookup counts as no right, so the payout is then refused.
bool User_May_Pay_Bonus(std::string_view session_id) {
    O_Perms perms;
    T_User_Type type = utNORMAL_USER;
    return Get_User_Form_Perms(session_id, Get_Session_User_Id(session_id), "SA",
                               Get_Session_Comp_Id(session_id), "T_DS_PAY_FOR_DISTR_BY_MONTH", "",
                               "DS_PAY_FOR_DISTR", type, perms) == 0 &&
           perms.Get_Logic(ptADD_PERM) == Logic_True;
}

// ---- Payments out of other documents

namespace {

// One driver for the whole program, shared by all sessions and created at first use. It starts
// empty, which Pay_Bonus_From_Doc takes as the sign to pay without a form.
T_Bonus_Payment_Driver& Payment_Driver() {
    static T_Bonus_Payment_Driver driver;
    return driver;
}

}  // namespace

// Hands back the driver that was set before, so a caller can put it back later.
T_Bonus_Payment_Driver Set_Bonus_Payment_Driver(T_Bonus_Payment_Driver driver) {
    return std::exchange(Payment_Driver(), std::move(driver));
}

// Turns the net bonus rows into a payment by month, saves it and compares what was stored. Any
// refusal gives a result without an id, which Pay_Bonus_From_Doc takes as not paid. Kind keeps its
// default, so the columns meant for lists are not written.
T_Bonus_Payment_Result Pay_Bonus_Request(std::string_view session_id,
                                         const T_Bonus_Payment_Request& request) {
    T_Bonus_Payment payment;
    payment.Doc_Date = request.Pay_Date;
    payment.Loc_Id = DS_Def_Srv_Center();
    // An empty type in the request leaves the payment's default "1" in place.
    if (!Is_Empty_Text(request.Bonus_Type)) payment.Bonus_Type = request.Bonus_Type;
    payment.Shipment = request.Shipment;
    payment.Id_Card = request.Id_Card;
    payment.From_Shipment = request.Mode == fw_from_shipment;
    payment.Driven = true;
    // The flag of the first row decides for the whole request; the flags of later rows are not
    // read.
    if (request.Rows.empty() || !request.Rows.front().Allowed) return {};
    for (const T_Net_Bonus_Row& row : request.Rows) {
        T_Bonus_Payment_Line line;
        line.Distr_Id = request.Distr_Id;
        line.Period_Date = row.Period_Date;
        line.Paid_Amount = row.Paid_Amount;
        line.Prev_Paid = row.Prev_Paid;
        line.Active = row.Active;
        // Only lines that pay something carry the text naming the source document.
        if (line.Paid_Amount > 0) {
            line.Remarks = request.AName;
            line.Remarks_L = request.LName;
        }
        payment.Lines.push_back(std::move(line));
    }
    if (Save_Bonus_Payment(session_id, payment) != 0) return {};
    if (!Check_Saved_Bonus_Payment(session_id, payment)) return {};
    return {payment.Id, Payment_Total(payment)};
}

int Pay_Bonus_From_Doc(std::string_view session_id, const T_Bonus_Source_Doc& source,
                       std::string_view shipment, std::string_view order,
                       std::vector<T_Bonus_Paid_Row>& paid, t_ds_from_what mode,
                       std::string_view bonus_type, std::string_view pay_date,
                       const std::vector<std::string>& distributors, std::string_view table_date) {
    // Cleared before the early return, so the caller never reads rows of an earlier call. As the
    // result is 0 in every case, `paid` is the only way to tell what was done.
    paid.clear();
    if (distributors.empty() || !User_May_Pay_Bonus(session_id)) return 0;
    // A named object lives until the function returns, so it spans the whole loop; without a name
    // it would end on this line.
    const Quiet_Messages quiet;
    // One request serves all the distributors; only Distr_Id and Rows change from one turn to the
    // next.
    T_Bonus_Payment_Request request;
    request.Bonus_Type = std::string(bonus_type);
    request.Pay_Date = std::string(pay_date);
    request.Shipment = std::string(shipment);
    request.Mode = mode;
    // Order 55 gives the card text "ORDER 55"; without an order it is the source's Latin name, two
    // spaces and its key.
    request.Id_Card = Is_Empty_Text(order) ? source.Dict_LName + "  " + source.Key
                                           : "ORDER " + std::string(order);
    request.AName = "سداد من  " + source.Dict_AName + "  " + source.Key;
    request.LName = "Payment from " + source.Dict_LName + "  " + source.Key;
    for (const std::string& distr : distributors) {
        request.Distr_Id = distr;
        // table_date lets the payable amounts be taken at a date other than the document's own.
        Build_Net_Bonus_Table(session_id, distr, bonus_type, request.Rows, mode,
                              table_date.empty() ? pay_date : table_date);
        if (request.Rows.empty()) continue;
        const T_Bonus_Payment_Driver& driver = Payment_Driver();
        const T_Bonus_Payment_Result result =
            driver ? driver(session_id, request) : Pay_Bonus_Request(session_id, request);
        if (!Is_Empty_Text(result.Id))
            paid.push_back({std::string(shipment), distr, result.Id, result.Amount});
    }
    return 0;
}

// A query that can't be opened gives the same empty list as an order without distributors. Blank
// ids are skipped, but a distributor listed twice is returned twice.
std::vector<std::string> Order_Bonus_Distributors(std::string_view session_id,
                                                  std::string_view order) {
    std::vector<std::string> distributors;
    if (Is_Empty_Text(order)) return distributors;
    O_Flds keys;
    keys.Add_Text_Fld("DOC_ID", Trim_Text(order));
    O_Query query;
    if (Open_Sql_Lines(session_id,
                       {"Select DISTR_ID From &DS_ORDER_DISTR_TBL", "Where DOC_ID = :DOC_ID",
                        "Order By DISTR_ID"},
                       &keys, query) != 0)
        return distributors;
    for (; query.not_eof(); query.Next())
        if (std::string distr = query.AsText_trim("DISTR_ID"); !distr.empty())
            distributors.push_back(std::move(distr));
    return distributors;
}

T_Bonus_Payment_Result Pay_Bonus_For_Cash_Inv(std::string_view session_id,
                                              const T_Bonus_Source_Doc& source,
                                              std::string_view shipment, std::string_view distr_id,
                                              std::string_view pay_date) {
    std::vector<T_Bonus_Paid_Row> paid;
    Pay_Bonus_From_Doc(session_id, source, shipment, "", paid, fw_from_inv, "1", pay_date,
                       {std::string(distr_id)});
    T_Bonus_Payment_Result result;
    // One distributor was passed, so there is at most one row; with none, the result keeps its
    // empty id and amount 0.
    for (const T_Bonus_Paid_Row& row : paid) {
        result.Id = row.Pay_Id;
        result.Amount += row.Amount;
    }
    return result;
}

// Both routines use bonus type "1" and mode fw_from_inv, so the amount offered and the document
// made follow the same choice. They must be kept in step. The document goes through
// Pay_Bonus_From_Doc, so the payout right applies here too.
void Install_Bonus_Payout_Routines() {
    T_Bonus_Payout_Routines routines;
    routines.Payable = [](std::string_view session_id, std::string_view distr_id,
                          std::string_view date) {
        T_Bonus_As_Items payable;
        Get_Paid_Split(session_id, distr_id, "1", payable.Month, payable.Late, fw_from_inv, date);
        return payable;
    };
    routines.Make_Payment_Doc = [](std::string_view session_id, std::string_view distr_id,
                                   std::string_view date) {
        const T_Bonus_Payment_Result made =
            Pay_Bonus_For_Cash_Inv(session_id, T_Bonus_Source_Doc{}, "", distr_id, date);
        return T_Bonus_Payment_Doc{made.Id, made.Amount};
    };
    Set_Bonus_Payout_Routines(std::move(routines));
}

}  // namespace qzv
