// The branch daily invoices' generation.
#include "stock/branch_invoices.h"

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// Rebuilds the stored daily invoices of the branches from their sales documents and finds them
// again for printing. Generate_Branch_Invoices clears the date range, reads the sales summed by
// centre, day and item, and walks the sorted rows once: each row becomes a line, and each change
// of day or centre closes the invoice with its header. The header follows its lines because its
// total is gathered from them. Each step stops the run at its first error, so one transaction has
// to span the delete and all inserts.
constexpr int Branch_Inv_No_Dict = -1;

// The names must match :FROM_DATE and :TO_DATE in the delete, the sales read and the read of the
// numbers, which all take their limits from here.
void Branch_Inv_Range(std::string_view from_date, std::string_view to_date, O_Flds& range) {
    range.Add_Date_Fld("FROM_DATE", from_date);
    range.Add_Date_Fld("TO_DATE", to_date);
}

int Delete_Branch_Invoices(std::string_view session_id, std::string_view from_date,
                           std::string_view to_date) {
    O_Flds range;
    Branch_Inv_Range(from_date, to_date, range);
    // Lines carry their own DOC_DATE, written by Add_Branch_Inv_Common with the header's value, so
    // they can be deleted without looking up their headers.
    for (const char* table : {"DS_BRANCH_INV_ITEM_TBL", "DS_BRANCH_INV_TBL"})
        if (const int error =
                Exec_Sql_Lines(session_id,
                               {std::string("Delete From &") + table,
                                "Where DOC_DATE >= :FROM_DATE And DOC_DATE <= :TO_DATE"},
                               &range);
            error != 0)
            return error;
    return 0;
}

// Multiplying by VOU_SIGN before summing nets the returns: 10 sold with sign 1 and 3 returned with
// sign -1 give 7. HAVING drops items whose net quantity or value is not above 0. The ORDER By is a
// condition of Generate_Branch_Invoices, which finds the end of an invoice by comparing
// neighbouring rows. MAX(STORE_ID) reduces the stores of a group to one code.
int Read_Branch_Sales(std::string_view session_id, std::string_view from_date,
                      std::string_view to_date, O_Data_Table& rows) {
    const Text_Lines read{"select A.SL_LOC_ID,A.DOC_DATE,B.ITEM_ID",
                          "       ,SUM(B.QTY*A.VOU_SIGN) as QTY",
                          "       ,SUM(B.NET_TOTAL*A.VOU_SIGN) as NET_TOTAL",
                          "       ,MAX(A.STORE_ID) as STORE_ID",
                          "from &AR_INV_TBL A",
                          "     ,&SA_Invoices_Items_Tbl B",
                          "     ,&ST_Item_Tbl ITEM",
                          "where B.DOC_TYPE= A.FLAG_TYPE",
                          "      and B.DOC_ID=A.DOC_ID",
                          "      and B.ITEM_ID=ITEM.ITEM_ID",
                          "AND (A.VOID < " + Sql_Text_Literal("1") + " or A.VOID is NULL)",
                          "and A.DOC_DATE >= :FROM_DATE",
                          "and A.DOC_DATE <= :TO_DATE",
                          "GROUP By A.SL_LOC_ID,A.DOC_DATE,B.ITEM_ID",
                          "HAVING SUM(B.NET_TOTAL*A.VOU_SIGN) > 0",
                          "       and SUM(B.QTY*A.VOU_SIGN) > 0",
                          "ORDER By A.SL_LOC_ID,A.DOC_DATE,B.ITEM_ID"};
    O_Flds range;
    Branch_Inv_Range(from_date, to_date, range);
    return Fast_Sql_To_Data_Table_Params(session_id, read, &range, rows);
}

// The fields both tables carry.
void Add_Branch_Inv_Common(O_Flds& row, std::string_view number, std::string_view day,
                           std::string_view centre, std::string_view store) {
    row.Add_Text_Fld("FLAG_TYPE", Branch_Inv_Flag);
    row.Add_Text_Fld("DOC_ID", number);
    row.Add_Date_Fld("DOC_DATE", day);
    row.Add_Text_Fld("SL_LOC_ID", centre);
    row.Add_Text_Fld("BRANCH_ID", centre);
    row.Add_Text_Fld("STORE_ID", store);
    // The sign is 1 throughout because returns were already subtracted in the sales read.
    row.Add_Num_Fld("VOU_SIGN", 1);
}

}  // namespace

int Generate_Branch_Invoices(std::string_view session_id, std::string_view from_date,
                             std::string_view to_date, T_Branch_Inv_Run& run) {
    // Cleared before the first step that can fail, so a failed run does not show the figures of an
    // earlier one.
    run = T_Branch_Inv_Run{};
    if (const int error = Delete_Branch_Invoices(session_id, from_date, to_date); error != 0)
        return error;
    const O_Dict* dict = Get_Dict_By_Id(session_id, Branch_Inv_Flag);
    if (dict == nullptr) return Branch_Inv_No_Dict;
    O_Data_Table rows;
    if (const int error = Read_Branch_Sales(session_id, from_date, to_date, rows); error != 0)
        return error;
    std::string number;
    // The dictionary is asked once, before the rows are looked at; later numbers are counted up
    // from this one. With no rows, First_Inv_Id is still set while Last_Inv_Id stays empty and
    // Inv_Count 0.
    if (const int error = Create_Auto_Number(session_id, "SA", dict, number, ""); error != 0)
        return error;
    run.First_Inv_Id = number;
    int counter = 1;
    long double total = 0;
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        const std::string day = Trim_Text(rows.Get_Cell_AsText("DOC_DATE", i)).substr(0, 10);
        const std::string centre = Trim_Text(rows.Get_Cell_AsText("SL_LOC_ID", i));
        const std::string store = Trim_Text(rows.Get_Cell_AsText("STORE_ID", i));
        const long double qty = rows.Get_Cell_AsNum("QTY", i);
        const long double net = rows.Get_Cell_AsNum("NET_TOTAL", i);
        O_Flds line;
        Add_Branch_Inv_Common(line, number, day, centre, store);
        line.Add_Text_Fld("COUNTER", Pad_Left(std::to_string(counter), "0", 4));
        line.Add_Text_Fld("ITEM_ID", Trim_Text(rows.Get_Cell_AsText("ITEM_ID", i)));
        line.Add_Num_Fld("QTY", qty);
        // The read's HAVING keeps the quantity above 0, so the division is defined. The price is
        // rounded but NET_TOTAL is not: 10 over 3 gives 3.333, while the line keeps 10.
        line.Add_Num_Fld("PRICE", Round_Num(3, net / qty));
        line.Add_Num_Fld("NET_TOTAL", net);
        if (const int error = Insert_Std_Rec(session_id, "SA", "DS_BRANCH_INV_ITEM_TBL", line);
            error != 0)
            return error;
        total += net;
        // The test for the last row comes first, so row i + 1 is read only when it exists.
        const bool last = i + 1 == rows.Rows_Count() ||
                          Trim_Text(rows.Get_Cell_AsText("DOC_DATE", i + 1)).substr(0, 10) != day ||
                          Trim_Text(rows.Get_Cell_AsText("SL_LOC_ID", i + 1)) != centre;
        if (!last) {
            ++counter;
            continue;
        }
        O_Flds header;
        // Each row brings its own store; the header takes that of the invoice's last row.
        Add_Branch_Inv_Common(header, number, day, centre, store);
        header.Add_Text_Fld("VOID", "0");
        header.Add_Text_Fld("POSTED", "0");
        // With tax and discount written as 0, the four amounts are the same sum of the lines.
        for (const char* amount : {"TOTAL_VAL", "NET_VAL", "ORG_NET_VAL", "INV_NET_AFTER_TAX"})
            header.Add_Num_Fld(amount, total);
        for (const char* zero : {"TAX_AMOUNT", "DISC_VAL", "DISC_RATIO"})
            header.Add_Num_Fld(zero, 0);
        if (const int error = Insert_Std_Rec(session_id, "SA", "DS_BRANCH_INV_TBL", header);
            error != 0)
            return error;
        // Recorded only once the header is in, so the run counts whole invoices.
        run.Last_Inv_Id = number;
        ++run.Inv_Count;
        // Number, line counter and total must start afresh together, or the next invoice would
        // take over part of this one.
        number = Increment_Text_Number(number, 1);
        counter = 1;
        total = 0;
    }
    return 0;
}

int Read_Branch_Inv_Ids(std::string_view session_id, std::string_view from_date,
                        std::string_view to_date, std::string_view from_loc,
                        std::string_view to_loc, std::vector<std::string>& ids) {
    ids.clear();
    Text_Lines read{"Select DOC_ID From &DS_BRANCH_INV_TBL",
                    "Where DOC_DATE >= :FROM_DATE And DOC_DATE <= :TO_DATE",
                    "And FLAG_TYPE >= :FLAG_TYPE", "And SL_LOC_ID >= :FROM_LOC"};
    O_Flds params;
    Branch_Inv_Range(from_date, to_date, params);
    params.Add_Text_Fld("FROM_LOC", from_loc);
    // An empty last code stands for the last centre.
    if (!to_loc.empty()) {
        // The condition and its parameter are added together, so the statement and the parameter
        // list keep matching.
        read.add("And SL_LOC_ID <= :TO_LOC");
        params.Add_Text_Fld("TO_LOC", to_loc);
    }
    read.add("Order By DOC_ID");
    params.Add_Text_Fld("FLAG_TYPE", Branch_Inv_Flag);
    O_Data_Table rows;
    if (const int error = Fast_Sql_To_Data_Table_Params(session_id, read, &params, rows);
        error != 0)
        return error;
    for (int i = 0; i < rows.Rows_Count(); ++i)
        ids.push_back(Trim_Text(rows.Get_Cell_AsText("DOC_ID", i)));
    return 0;
}

// Three invoices starting at number 120 give "Invoices: 3 from No. 120 to No. 122".
std::string Branch_Inv_Run_Text(const T_Branch_Inv_Run& run, bool arabic) {
    const std::string count = std::to_string(run.Inv_Count);
    if (arabic)
        return "عدد الفواتير " + count + " من رقم " + run.First_Inv_Id + " إلى رقم " +
               run.Last_Inv_Id;
    return "Invoices: " + count + " from No. " + run.First_Inv_Id + " to No. " + run.Last_Inv_Id;
}

}  // namespace qzv
