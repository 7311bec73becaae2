// Posting of the shipment status documents to the general ledger.
#include "stock/ship_gl_posting.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "shipments/ship_params.h"
#include "stock/gl_jvr.h"

namespace qzv {

namespace {

// Turns the unposted shipment documents of a date range into journal vouchers and can undo that
// work. For each kind the path is read, check, save the voucher, record: the table of documents
// read first is passed along, gains the posted amounts and accounts while the voucher is built,
// and is then the source of the post rows. The post rows tie a document to its voucher, and the
// removal works back from them, while the mark on the document keeps it out of later reads. A
// nonzero result ends the chain at once and goes up to the caller, with earlier writes left to the
// caller's transaction.
constexpr std::string_view Payment_Kind = "DS_SHIPMENT_PAYMENT";

// The order here is the order of posting. The codes are matched against TRANS_TYPE and also steer
// Save_Kind_Voucher: the third must stay equal to Payment_Kind, or payments would be treated like
// returns, with shipment amounts set against the custody account.
constexpr T_Ship_Post_Kind Post_Kinds[3] = {
    {"DLV", "تسليم السائقين", "Drivers Dlv."},
    {"RET_DLV", "مرتجع الشحنات", "Shipment Return"},
    {"DS_SHIPMENT_PAYMENT", "سداد الشحنات", "Shipment Payment"},
};

// The documents of the kind in the range that are neither marked posted nor named by a post row
// of the range: one row per document with its amounts and its driver's account.
int Read_Docs_To_Post(std::string_view session_id, const T_Ship_Post_Run& run,
                      std::string_view kind, O_Data_Table& rows) {
    // The receipt is joined for payments alone, and its amount is taken with MAX because the join
    // repeats it on each detail row. A payment of three shipments with a receipt of 500 gives 500
    // this way, where a SUM would give 1500. The other kinds get a constant 0, so the result has
    // the same columns for all kinds.
    const bool payment = kind == Payment_Kind;
    Text_Lines sql{
        "Select HEAD.TRANS_TYPE, HEAD.DS_SHIPMENT_TRANS, HEAD.RECEIVER,",
        "       MAX(HEAD.TRANS_DATE) AS TRANS_DATE,",
        "       SUM(DS_SHIPMENT.SHIPMENT_AMOUNT) AS AMOUNT,",
        "       SUM(TRANS.GUID_WEIGHT) AS PAYMENT_AMOUNT,",
        "       MAX(RECEIVER.GL_AC_ID) AS GL_AC_ID, MAX(RECEIVER.GL_ID_ID) AS GL_ID_ID,",
        "       MAX(RECEIVER.ANAME) AS RECIEVER_ANAME, MAX(RECEIVER.LNAME) AS RECIEVER_LNAME,",
        payment ? "       MAX(AR.NET_VAL) AS AR_AMOUNT" : "       0 AS AR_AMOUNT",
        "From &DS_SHIPMENT_TRANS_DETAIL_TBL TRANS",
        "  Inner Join &DS_SHIPMENT_TRANS_TBL HEAD",
        "    On HEAD.TRANS_TYPE = TRANS.TRANS_TYPE And HEAD.DS_SHIPMENT_TRANS = "
        "TRANS.DS_SHIPMENT_TRANS",
        "  Inner Join &DS_SHIPMENT_TBL DS_SHIPMENT On DS_SHIPMENT.DS_SHIPMENT = TRANS.DS_SHIPMENT",
        "  Inner Join &DS_SHIPMENT_RECEIVER_TBL RECEIVER On RECEIVER.RECEIVER = HEAD.RECEIVER"};
    // A payment's receipt is counted once per document: there is one receipt of its number.
    if (payment)
        sql.add("  Left Join &AR_INV_TBL AR On AR.FLAG_TYPE = " + Sql_Text_Literal("PR") +
                " And AR.DOC_ID = HEAD.DS_SHIPMENT_TRANS");
    // Both ends of the range are included. The conditions are added after the optional receipt
    // join, since a join must stand before the Where.
    for (const char* line : {"Where HEAD.TRANS_DATE >= :FROM_DATE And HEAD.TRANS_DATE <= :TO_DATE",
                             "  And HEAD.TRANS_TYPE = :KIND"})
        sql.add(line);
    // The Null test is needed because in SQL a Null compared with <> is neither true nor false, so
    // a document never marked would drop out. The empty text written by
    // Remove_Shipment_GL_Postings passes this condition too.
    sql.add("  And (HEAD.IS_TEMPLATE <> " + Sql_Text_Literal(Posted_Doc_Mark) +
            " Or HEAD.IS_TEMPLATE Is Null)");
    // Looks for post rows dated inside the range, which is the date of their run and not of the
    // document. A document posted by a run up to the 31st is not seen here by a run up to the
    // 15th; the mark tested above is what excludes it then.
    for (const char* line :
         {"  And Not Exists (Select 1 From &DS_SHIPMENT_POST_TBL POST",
          "    Where POST.TRANS_TYPE = HEAD.TRANS_TYPE And POST.DS_SHIPMENT_TRANS = "
          "HEAD.DS_SHIPMENT_TRANS",
          "      And POST.TRANS_DATE >= :POST_FROM And POST.TRANS_DATE <= :POST_TO)",
          "Group By HEAD.TRANS_TYPE, HEAD.DS_SHIPMENT_TRANS, HEAD.RECEIVER",
          "Order By HEAD.TRANS_TYPE, HEAD.DS_SHIPMENT_TRANS, HEAD.RECEIVER"})
        sql.add(line);
    O_Flds params;
    params.Add_Text_Fld("FROM_DATE", run.From_Date);
    params.Add_Text_Fld("TO_DATE", run.To_Date);
    params.Add_Text_Fld("KIND", kind);
    // The same two dates again under names of their own, for the inner query on the post rows.
    params.Add_Text_Fld("POST_FROM", run.From_Date);
    params.Add_Text_Fld("POST_TO", run.To_Date);
    return Fast_Sql_To_Data_Table_Params(session_id, sql, &params, rows);
}

T_GL_ACC_Rec Account_Rec(std::string account, std::string gl_id) {
    T_GL_ACC_Rec rec;
    rec.GL_Ac = std::move(account);
    rec.GL_Id = std::move(gl_id);
    return rec;
}

// What a voucher needs besides the documents. Jvr_Type, Cashbox and Custody are known to be filled
// once Check_Post_Accounts returns 0; Differences and Revenue may still be empty, and
// Save_Kind_Voucher tests their accounts itself.
struct T_Post_Accounts {
    std::string Jvr_Type;
    T_GL_ACC_Rec Cashbox, Custody, Differences, Revenue;
};

// The parameters, then every row's driver; the first failure's message number.
int Check_Post_Accounts(O_Data_Table& rows, T_Language language, T_Post_Accounts& accounts) {
    const TC_DS_Ship_Params& params = Get_DS_Ship_Params();
    // Trimmed, so that a parameter holding nothing but blanks counts as empty.
    const auto value = [&](const char* key) { return Trim_Text(params.Text(key)); };
    if (Is_Empty_Value(value("DS_SHIP_JVR_TYPE"))) return GL_Msg_Empty_Jvr_Type;
    // Cashbox and custody are both required whatever the kind being posted, so a missing cashbox
    // account stops deliveries as well, though their voucher balances on custody.
    if (Is_Empty_Value(value("DS_SHIP_CASHBOX_GL_AC"))) return GL_Msg_Empty_Account;
    if (Is_Empty_Value(value("DS_SHIP_CUSTODY_GL_AC"))) return GL_Msg_Empty_Account;
    if (Is_Empty_Value(value("DS_SHIP_CASHBOX_GL_ID"))) return GL_Msg_Empty_Analytical;
    if (Is_Empty_Value(value("DS_SHIP_CUSTODY_GL_ID"))) return GL_Msg_Empty_Analytical;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        // Stays 0 while the driver has both parts of the account. The account is tested before the
        // analytical part, so a driver lacking both is reported with message 4, not 25.
        int empty = 0;
        if (Is_Empty_Value(rows.Get_Text("GL_AC_ID", row)))
            empty = GL_Msg_Empty_Account;
        else if (Is_Empty_Value(rows.Get_Text("GL_ID_ID", row)))
            empty = GL_Msg_Empty_Analytical;
        if (empty == 0) continue;
        const std::string receiver = Trim_Text(rows.Get_Text("RECEIVER", row));
        // The returned number alone does not tell which driver is meant, so the box names him. The
        // first such driver ends the check, and no document of the kind is posted.
        Show_Info_Msg(language, "السائق " + receiver + " له حسابات خالية ",
                      "Driver " + receiver + "  has empty account");
        return empty;
    }
    // Filled after the last check, so a failure leaves the caller's structure as it was.
    accounts.Jvr_Type = value("DS_SHIP_JVR_TYPE");
    accounts.Cashbox = Account_Rec(value("DS_SHIP_CASHBOX_GL_AC"), value("DS_SHIP_CASHBOX_GL_ID"));
    accounts.Custody = Account_Rec(value("DS_SHIP_CUSTODY_GL_AC"), value("DS_SHIP_CUSTODY_GL_ID"));
    // These two accounts are taken unchecked: when one is empty the voucher simply goes without
    // its differences lines. The revenue line carries no analytical part.
    accounts.Differences =
        Account_Rec(value("DS_SHIP_EXTRA_CASHBOX_GL_AC"), value("DS_SHIP_EXTRA_CASHBOX_GL_ID"));
    accounts.Revenue = Account_Rec(value("DS_SHIP_REVENUE_EXTRA_GL_AC"), "");
    return 0;
}

// Puts the amount on one side of the line, chosen by `debit`: 250 with true goes to Debit, with
// false to Credit. The other side is left as a new T_GL_JVR_Detail has it.
T_GL_JVR_Detail Post_Line(const T_GL_ACC_Rec& account, long double amount, bool debit,
                          std::string a_descr, std::string l_descr) {
    T_GL_JVR_Detail line;
    line.GL_Ac = account.GL_Ac;
    line.GL_Id = account.GL_Id;
    (debit ? line.Debit : line.Credit) = amount;
    line.ADescr = std::move(a_descr);
    line.LDescr = std::move(l_descr);
    return line;
}

// Builds and saves the kind's voucher; fills the rows' posted amounts and accounts.
int Save_Kind_Voucher(std::string_view session_id, const T_Ship_Post_Run& run,
                      const T_Ship_Post_Kind& kind, const T_Post_Accounts& accounts,
                      O_Data_Table& rows, std::string& jv_no) {
    jv_no.clear();
    const bool payment = kind.Trans_Type == Payment_Kind;
    // The driver's side follows from this: debited for a delivery, credited for a return or a
    // payment. The balancing line takes the opposite side, so deliveries of 300 and 200 give two
    // driver debits and a custody credit of 500.
    const bool delivery = kind.Trans_Type == "DLV";
    const char* amount_col = payment ? "PAYMENT_AMOUNT" : "AMOUNT";
    const T_GL_ACC_Rec& balancing = payment ? accounts.Cashbox : accounts.Custody;
    const std::string a_name(kind.AName), l_name(kind.LName);
    const std::string& from = run.From_Date;
    const std::string& to = run.To_Date;

    auto* jv = plat::Make<TC_GL_JVR>(nullptr, session_id, "SA");
    // The voucher is made without an owner, so nothing else would release it. The holder calls
    // Free when the function is left, by whichever way.
    const std::unique_ptr<TC_GL_JVR, void (*)(TC_GL_JVR*)> hold(jv,
                                                                [](TC_GL_JVR* v) { v->Free(); });
    // One voucher covers the whole range and is dated its last day, the date the post rows get
    // too.
    jv->set_prop_astext("TRANS_DATE", to);
    jv->Type_Prop().set_AsText(accounts.Jvr_Type);
    const std::string a_descr = "قيد  -" + a_name + "-  عن الفترة من " + from + " إلى " + to;
    const std::string l_descr = "JV -" + l_name + "-  from " + from + "- to " + to;
    jv->Descr_AProp->set_AsText(a_descr);
    jv->Descr_LProp->set_AsText(l_descr);

    // `difference` is a net figure over the whole kind: a receipt 20 above its payment and another
    // 5 below give 15, not 20.
    long double total = 0, difference = 0;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const long double d = rows.Get_Num(amount_col, row);
        const std::string doc = rows.Get_Text("DS_SHIPMENT_TRANS", row);
        const T_GL_ACC_Rec driver =
            Account_Rec(rows.Get_Text("GL_AC_ID", row), rows.Get_Text("GL_ID_ID", row));
        jv->Add_Detail_Line(Post_Line(
            driver, d, delivery,
            rows.Get_Text("RECIEVER_ANAME", row) + " قيد مستند - " + a_name + " - " + doc,
            rows.Get_Text("RECIEVER_LNAME", row) + " JV For Doc - " + l_name + " - " + doc));
        // Kept in the row for Record_Kind_Posting, so that the post rows repeat exactly the amount
        // and account used in the voucher.
        rows.Set_Num("GL_AMOUNT", row, d);
        rows.Set_Text("JV_GL_AC_ID", row, driver.GL_Ac);
        rows.Set_Text("JV_GL_ID_ID", row, driver.GL_Id);
        total += d;
        if (payment) difference += rows.Get_Num("AR_AMOUNT", row) - d;
    }
    // Comes after the loop because it needs the full total of the driver lines.
    jv->Add_Detail_Line(Post_Line(balancing, total, !delivery, a_descr, l_descr));
    // The two lines go in together or not at all, since one alone would unbalance the voucher.
    // With 500 paid and receipts of 520, differences are debited 20 and revenue credited 20. A net
    // of zero or below adds nothing.
    if (payment && difference > 0 && !Is_Empty_Value(accounts.Differences.GL_Ac) &&
        !Is_Empty_Value(accounts.Revenue.GL_Ac)) {
        const std::string a_diff =
            "قيد الفروق -" + a_name + "-  عن الفترة من " + from + " إلى " + to;
        const std::string l_diff = "JV Differences -" + l_name + "-  from " + from + "- to " + to;
        jv->Add_Detail_Line(Post_Line(accounts.Differences, difference, true, a_diff, l_diff));
        jv->Add_Detail_Line(Post_Line(accounts.Revenue, difference, false, a_diff, l_diff));
    }
    const int saved = jv->Save2Disk();
    // Read after a successful save; on a refusal the number stays empty.
    if (saved == 0) jv_no = jv->No_Prop().AsText();
    return saved;
}

// The post rows of the kind's documents, then their mark.
int Record_Kind_Posting(std::string_view session_id, const T_Ship_Post_Run& run,
                        const T_Ship_Post_Kind& kind, const std::string& jvr_type,
                        const std::string& jv_no, O_Data_Table& rows) {
    // Gathers the document numbers so that all of them are marked by one call after the last
    // insert.
    Text_Lines docs;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        O_Flds post;
        post.Add_Text_Fld("TRANS_TYPE", kind.Trans_Type);
        post.Add_Text_Fld("DS_SHIPMENT_TRANS", rows.Get_Text("DS_SHIPMENT_TRANS", row));
        post.Add_Text_Fld("JVR_TYPE", jvr_type);
        post.Add_Text_Fld("TRANS_NO", jv_no);
        post.Add_Text_Fld("GL_AC_ID", rows.Get_Text("JV_GL_AC_ID", row));
        post.Add_Text_Fld("GL_ID_ID", rows.Get_Text("JV_GL_ID_ID", row));
        // The run's last day, not the document's own date. Remove_Shipment_GL_Postings searches by
        // this date: a document of the 10th posted by a run up to the 31st is undone by a range
        // holding the 31st, not by one ending on the 15th.
        post.Add_Text_Fld("TRANS_DATE", run.To_Date);
        post.Add_Num_Fld("GL_AMOUNT", rows.Get_Num("GL_AMOUNT", row));
        if (const int inserted = Insert_Std_Rec(session_id, "SA", "DS_SHIPMENT_POST_TBL", post);
            inserted != 0)
            return inserted;
        docs.add(rows.Get_Text("DS_SHIPMENT_TRANS", row));
    }
    // The kind is part of the condition because a document is identified by its type and number
    // together; the number alone could also reach a document of another kind.
    return Set_Fld_Text_Or_List(session_id, "DS_SHIPMENT_TRANS_TBL", "DS_SHIPMENT_TRANS",
                                "TRANS_TYPE = " + Sql_Text_Literal(kind.Trans_Type),
                                Posted_Doc_Mark, "IS_TEMPLATE", &docs);
}

}  // namespace

const T_Ship_Post_Kind (&Ship_Post_Kinds())[3] { return Post_Kinds; }

// The voucher is saved before the recording, as the post rows carry its number. If the recording
// then fails, `jv_no` still holds that number, so a caller must look at the result first.
int Post_Shipment_Kind_To_GL(std::string_view session_id, const T_Ship_Post_Run& run,
                             const T_Ship_Post_Kind& kind, std::string& jv_no) {
    jv_no.clear();
    O_Data_Table rows;
    int result = Read_Docs_To_Post(session_id, run, kind.Trans_Type, rows);
    // An answer of -1225 from the read is treated like an empty table: nothing to post, no voucher
    // and no parameter check.
    if (result != 0 || rows.Rows_Count() == 0) return result == -1225 ? 0 : result;
    T_Post_Accounts accounts;
    result = Check_Post_Accounts(rows, run.Language, accounts);
    if (result == 0) result = Save_Kind_Voucher(session_id, run, kind, accounts, rows, jv_no);
    if (result == 0)
        result = Record_Kind_Posting(session_id, run, kind, accounts.Jvr_Type, jv_no, rows);
    return result;
}

int Post_Shipment_Docs_To_GL(std::string_view session_id, const T_Ship_Post_Run& run) {
    int result = 0;
    // Must come before the posting: the read skips marked documents, so those to be posted again
    // have to lose their mark first.
    if (run.Remove_Existing)
        result = Remove_Shipment_GL_Postings(session_id, run.From_Date, run.To_Date);
    for (const T_Ship_Post_Kind& kind : Post_Kinds) {
        // A failed removal or kind stops those after it. Kinds already posted are not undone here.
        if (result != 0) break;
        std::string jv_no;
        result = Post_Shipment_Kind_To_GL(session_id, run, kind, jv_no);
    }
    return result;
}

// Reads the post rows once and uses them as the work list: first their vouchers, then the marks,
// and last the rows themselves. Each step runs only while the result is 0, so a failure leaves the
// post rows that say what is still to be undone.
int Remove_Shipment_GL_Postings(std::string_view session_id, std::string_view from_date,
                                std::string_view to_date) {
    O_Flds range;
    range.Add_Text_Fld("FROM_DATE", from_date);
    range.Add_Text_Fld("TO_DATE", to_date);
    O_Data_Table posts;
    int result = Fast_Sql_To_Data_Table_Params(
        session_id,
        {"Select TRANS_TYPE, DS_SHIPMENT_TRANS, JVR_TYPE, TRANS_NO From &DS_SHIPMENT_POST_TBL",
         "Where TRANS_DATE >= :FROM_DATE And TRANS_DATE <= :TO_DATE"},
        &range, posts);
    if (result == -1225) return 0;
    // Many post rows name the same voucher, one for each document, so the set lets each pair of
    // type and number be deleted once: 40 rows of one voucher lead to a single pair of deletes.
    std::set<std::pair<std::string, std::string>> vouchers;
    for (int row = 0; result == 0 && row < posts.Rows_Count(); ++row) {
        std::pair<std::string, std::string> voucher{posts.Get_Text("JVR_TYPE", row),
                                                    posts.Get_Text("TRANS_NO", row)};
        if (!vouchers.insert(voucher).second) continue;
        O_Flds keys;
        keys.Add_Text_Fld("JVR_TYPE", voucher.first);
        keys.Add_Text_Fld("TRANS_NO", voucher.second);
        result = Delete_Recs(session_id, "TRANSACTION_TBL", &keys, "");
        if (result == 0) result = Delete_Recs(session_id, "JVR_HEADER_TBL", &keys, "");
    }
    // Clears the mark by type and number, which reaches the named documents whatever their own
    // dates are. Without this the next read would go on skipping them.
    for (int row = 0; result == 0 && row < posts.Rows_Count(); ++row) {
        O_Flds keys;
        keys.Add_Text_Fld("TRANS_TYPE", posts.Get_Text("TRANS_TYPE", row));
        keys.Add_Text_Fld("DS_SHIPMENT_TRANS", posts.Get_Text("DS_SHIPMENT_TRANS", row));
        O_Flds unmark;
        unmark.Add_Text_Fld("IS_TEMPLATE", "");
        result = Update_Recs_No_Params(session_id, "DS_SHIPMENT_TRANS_TBL", &keys, 0, unmark, "");
    }
    // Uses the same condition and the same bound dates as the read at the top, so it covers the
    // rows worked through above.
    if (result == 0)
        result = Exec_Sql_Lines(session_id,
                                {"Delete From &DS_SHIPMENT_POST_TBL",
                                 "Where TRANS_DATE >= :FROM_DATE And TRANS_DATE <= :TO_DATE"},
                                &range);
    return result;
}

// Judges by the mark on the document itself and does not look into the post rows.
int Check_Shipment_Doc_Not_Posted(std::string_view session_id, std::string_view trans_type,
                                  std::string_view doc_no, T_Language language) {
    O_Flds keys, row;
    keys.Add_Text_Fld("TRANS_TYPE", trans_type);
    keys.Add_Text_Fld("DS_SHIPMENT_TRANS", doc_no);
    const int read = Get_Sql_Rec(session_id,
                                 {"Select IS_TEMPLATE From &DS_SHIPMENT_TRANS_TBL",
                                  "Where TRANS_TYPE = :TRANS_TYPE And DS_SHIPMENT_TRANS = "
                                  ":DS_SHIPMENT_TRANS"},
                                 &keys, row);
    // The stored mark is trimmed before the comparison, so blanks around it do not matter.
    if (read != 0 || Trim_Text(row.AsText("IS_TEMPLATE")) != Posted_Doc_Mark) return 0;
    Show_Info_Msg(language, "المستند مرحل للحسابات العامة ... ألغ الترحيل أولاً",
                  "The document is posted to the general ledger ... remove its posting first");
    return -1054;
}

}  // namespace qzv
