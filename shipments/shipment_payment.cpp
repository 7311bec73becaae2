// The rules of the shipment payment receipt.
#include "shipments/shipment_payment.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "dictionary/code_services.h"
#include "shipments/shipment_moves.h"
#include "stock/ship_gl_posting.h"

namespace qzv {

namespace {

// Checks a courier's payment receipt and writes what follows from it: the paid state of its
// shipments and the document's header, detail and money rows. Check_Shipment_Payment_Save is meant
// to run before the save, Save_Shipment_Payment_Docs after it and inside the same transaction. The
// document rows are not updated in place but deleted and inserted again, all under one key of kind
// and document id. Each step runs only if the one before answered 0, and the failing code goes
// back to the caller.
constexpr std::string_view Money_Table = "DS_PAYMENT_MONEY_TBL";

struct T_Money_Column {
    std::string_view Name;
    int T_Payment_Money::*Count;
};

// Drives both the insert and the read of the money row, so the two cannot disagree on a column.
// Payment_Money_Total does not use it: a new denomination needs a row here and a term there.
constexpr T_Money_Column Money_Counts[] = {
    {"POUNDS_200", &T_Payment_Money::Pounds_200},
    {"POUNDS_100", &T_Payment_Money::Pounds_100},
    {"POUNDS_50", &T_Payment_Money::Pounds_50},
    {"POUNDS_20", &T_Payment_Money::Pounds_20},
    {"POUNDS_10", &T_Payment_Money::Pounds_10},
    {"POUNDS_5", &T_Payment_Money::Pounds_5},
    {"POUNDS_1", &T_Payment_Money::Pounds_1},
    {"POUNDS_HALF", &T_Payment_Money::Pounds_Half},
    {"POUNDS_QUARTER", &T_Payment_Money::Pounds_Quarter},
    {"CENTS", &T_Payment_Money::Cents},
};

// The key of the receipt's document rows, added to the fields.
void Add_Payment_Doc_Keys(O_Flds& flds, std::string_view doc_id) {
    flds.Add_Text_Fld("TRANS_TYPE", Shipment_Payment_Kind);
    flds.Add_Text_Fld("DS_SHIPMENT_TRANS", doc_id);
}

// The status move of the receipt: the payment row of the shipment moves.
const T_Ship_Move& Payment_Move() { return Ship_Move(T_Ship_Move_Kind::Payment); }

// Filled by position in the order of T_Ship_Move_Doc: date, receiver, Sm, then the two remarks.
// All are strings, so a swapped pair would still compile.
T_Ship_Move_Doc Payment_Move_Doc(const T_Shipment_Payment& receipt) {
    return {receipt.Doc_Date, receipt.Receiver, receipt.DS_SM, receipt.AName, receipt.LName};
}

// Trimmed and without blanks, the same form Get_Ship_Move_Shipments gives, so the stored and the
// current list can be compared.
std::vector<std::string> Payment_Shipments(const T_Shipment_Payment& receipt) {
    std::vector<std::string> shipments;
    for (const T_Shipment_Payment_Row& row : receipt.Rows)
        if (!Is_Empty_Text(row.Shipment)) shipments.push_back(Trim_Text(row.Shipment));
    return shipments;
}

// The document's detail, header and money rows, each only after the one before went well.
int Delete_Payment_Doc_Rows(std::string_view session_id, std::string_view doc_id) {
    // The keys hold the kind as well as the number, because the header and detail tables also keep
    // the documents of other shipment moves.
    O_Flds keys;
    Add_Payment_Doc_Keys(keys, doc_id);
    int result = Delete_Recs(session_id, "DS_SHIPMENT_TRANS_DETAIL_TBL", &keys, "");
    if (result == 0) result = Delete_Recs(session_id, "DS_SHIPMENT_TRANS_TBL", &keys, "");
    if (result == 0) result = Delete_Recs(session_id, Money_Table, &keys, "");
    return result;
}

int Insert_Payment_Doc_Rows(std::string_view session_id, const T_Shipment_Payment& receipt) {
    O_Flds header;
    Add_Payment_Doc_Keys(header, receipt.Doc_Id);
    header.Add_Text_Fld("RECEIVER", receipt.Receiver);
    header.Add_Text_Fld("DS_SM", receipt.DS_SM);
    header.Add_Text_Fld("TRANS_DATE", receipt.Doc_Date);
    header.Add_Text_Fld("ANAME", receipt.AName);
    header.Add_Text_Fld("LNAME", receipt.LName);
    int result = Insert_Std_Rec(session_id, "SA", "DS_SHIPMENT_TRANS_TBL", header);
    int counter = 0;
    for (const T_Shipment_Payment_Row& row : receipt.Rows) {
        if (result != 0) break;
        O_Flds detail;
        Add_Payment_Doc_Keys(detail, receipt.Doc_Id);
        // Counters run "0001", "0002" and so on; the zeros keep text order equal to row order up
        // to 9999, and the shipments are read back in counter order.
        detail.Add_Text_Fld("COUNTER", Pad_Left(std::to_string(++counter), "0", 4));
        detail.Add_Text_Fld("DS_SHIPMENT", row.Shipment);
        detail.Add_Text_Fld("TRANS_DATE", receipt.Doc_Date);
        detail.Add_Text_Fld("ANAME", receipt.AName);
        detail.Add_Text_Fld("LNAME", receipt.LName);
        // A payment detail carries the open balance in NO_OF_PACKING and the amount paid in
        // GUID_WEIGHT, so these columns can only be read together with TRANS_TYPE.
        detail.Add_Num_Fld("NO_OF_PACKING", row.Curr_Bal);
        detail.Add_Num_Fld("GUID_WEIGHT", row.Amount);
        result = Insert_Std_Rec(session_id, "SA", "DS_SHIPMENT_TRANS_DETAIL_TBL", detail);
    }
    if (result != 0) return result;
    O_Flds money;
    Add_Payment_Doc_Keys(money, receipt.Doc_Id);
    money.Add_Text_Fld("TRANS_DATE", receipt.Doc_Date);
    money.Add_Num_Fld("VISA_AMOUNT", receipt.Money.Visa_Amount);
    for (const T_Money_Column& column : Money_Counts)
        money.Add_Num_Fld(column.Name, receipt.Money.*column.Count);
    return Insert_Std_Rec(session_id, "SA", Money_Table, money);
}

}  // namespace

// Three 200s, one half and 50 by card give 600 + 0.5 + 50 = 650.5.
long double Payment_Money_Total(const T_Payment_Money& m) {
    return m.Visa_Amount + 200.0L * m.Pounds_200 + 100.0L * m.Pounds_100 + 50.0L * m.Pounds_50 +
           20.0L * m.Pounds_20 + 10.0L * m.Pounds_10 + 5.0L * m.Pounds_5 + m.Pounds_1 +
           0.5L * m.Pounds_Half + 0.25L * m.Pounds_Quarter + 0.01L * m.Cents;
}

// Negative means too little money was counted. Counted 650.5 against rows of 400 and 250 gives
// 0.5, which the save check lets through; only a shortage is refused.
long double Payment_Difference(const T_Shipment_Payment& receipt) {
    long double amounts = 0;
    for (const T_Shipment_Payment_Row& row : receipt.Rows) amounts += row.Amount;
    // Compared in the decimals of local amounts: the raw sums of cents are not exact.
    return Round_Local_Amount(Round_Local_Amount(Payment_Money_Total(receipt.Money)) -
                              Round_Local_Amount(amounts));
}

int Check_Payment_Row_Receiver(std::string_view shipment_receiver, std::string_view receiver) {
    return Trim_Text(shipment_receiver) == Trim_Text(receiver) ? 0 : Payment_Msg_Other_Receiver;
}

// The old amount is taken off first, so that only the increase has to fit the open balance. With
// balance 60, raising 100 to 150 needs 50 and passes; a new row of 150 answers 307.
int Check_Payment_Row_Amount(long double amount, long double old_amount, long double curr_bal) {
    return Round_Local_Amount(amount - old_amount) > Round_Local_Amount(curr_bal)
               ? Payment_Msg_Above_Balance
               : 0;
}

int Check_Shipment_Payment_Save(std::string_view session_id, const T_Shipment_Payment& receipt,
                                std::string& period_no, T_Language language) {
    if (Payment_Difference(receipt) < 0) return Payment_Msg_Less_Than_Amounts;
    const int period =
        Get_Date_Period_Num(session_id, "SA", Get_Session_Comp_Id(session_id), receipt.Doc_Date);
    // Period 7 becomes "007". It is set before the remaining checks, so a refusal for an empty
    // grid or a posted document still leaves it filled, while a shortage returns with it
    // untouched.
    period_no = Pad_Left(std::to_string(period), "0", 3);
    if (receipt.Rows.empty()) return Payment_Msg_Empty_Grid;
    // A receipt posted to the ledger keeps its document until the posting is removed.
    return Check_Shipment_Doc_Not_Posted(session_id, Shipment_Payment_Kind, receipt.Doc_Id,
                                         language);
}

int Save_Shipment_Payment_Docs(std::string_view session_id, const T_Shipment_Payment& receipt) {
    // The shipments the receipt's document listed when it was last saved: one taken off the
    // receipt is no longer paid by it.
    std::vector<std::string> listed;
    // Must be read before the detail rows are deleted below, as they are the only record here of
    // what the receipt listed before.
    int result = Get_Ship_Move_Shipments(session_id, Shipment_Payment_Kind, receipt.Doc_Id, listed);
    // No stored rows means a new receipt: the list stays empty and every shipment must meet the
    // move's Accepts.
    if (result == -1225) result = 0;
    if (result == 0)
        result = Save_Ship_Move(session_id, Payment_Move(), Payment_Move_Doc(receipt), listed,
                                Payment_Shipments(receipt));
    // The rows are replaced only after the move succeeded, so a shipment that fails its check
    // stops the save before the stored document is touched.
    if (result == 0) result = Delete_Payment_Doc_Rows(session_id, receipt.Doc_Id);
    if (result == 0) result = Insert_Payment_Doc_Rows(session_id, receipt);
    return result;
}

// The shipments to undo come from receipt.Rows and not from the stored document, so the caller
// must pass the receipt with the rows it was saved with. The posting check comes first, before
// anything is written.
int Delete_Shipment_Payment_Docs(std::string_view session_id, const T_Shipment_Payment& receipt,
                                 T_Language language) {
    int result =
        Check_Shipment_Doc_Not_Posted(session_id, Shipment_Payment_Kind, receipt.Doc_Id, language);
    if (result == 0)
        result = Delete_Ship_Move(session_id, Payment_Move(), Payment_Move_Doc(receipt),
                                  Payment_Shipments(receipt));
    if (result == 0) result = Delete_Payment_Doc_Rows(session_id, receipt.Doc_Id);
    return result;
}

// Any read error answers false too, not just a missing row, and then `money` keeps the values it
// came with.
bool Read_Payment_Money(std::string_view session_id, std::string_view doc_id,
                        T_Payment_Money& money) {
    O_Flds keys, row;
    Add_Payment_Doc_Keys(keys, doc_id);
    if (Get_Sql_Rec(session_id,
                    {"Select * From &DS_PAYMENT_MONEY_TBL",
                     "Where TRANS_TYPE = :TRANS_TYPE And DS_SHIPMENT_TRANS = :DS_SHIPMENT_TRANS"},
                    &keys, row) != 0)
        return false;
    money.Visa_Amount = row.Name_AsNum("VISA_AMOUNT");
    for (const T_Money_Column& column : Money_Counts)
        money.*column.Count = row.Name_AsInt(std::string(column.Name));
    return true;
}

}  // namespace qzv
