// The rules of the gift exchange document that need no form.
#include "invoices/change_inv_gift_rules.h"

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/inv_line_stock.h"

namespace qzv {

// Finds the gifts an invoice still owes and works out what can replace them.
// Read_Change_Gift_Lines collects the owed lines and drops those the store can cover itself. Their
// item ids can go to Select_Alt_Groups, whose group ids are what Check_Change_Gift_Alt tests a
// chosen item against. For a chosen item that is a set, Change_Gift_Set_Issue tells what leaves
// the store. No state is kept between the calls, so each one sees the stock as it is at that
// moment.
std::vector<T_Change_Gift_Line> Read_Change_Gift_Lines(std::string_view session_id,
                                                       std::string_view org_type,
                                                       std::string_view org_id,
                                                       std::string_view store_id) {
    O_Data_Table rows;
    // A missing RET_QTY or DLV_QTY counts as 0. ST_QTY has no such default, so a line where it is
    // null does not match.
    const std::string where = "DOC_TYPE=" + Sql_Text_Literal(Trim_Text(org_type)) +
                              " and DOC_ID=" + Sql_Text_Literal(Trim_Text(org_id)) +
                              " and ( GIFT_TYPE > " + Sql_Text_Literal("0") + " )" +
                              " and ( ST_QTY = 0 )" + " and ( (QTY-COALESCE(RET_QTY,0)) > 0 )" +
                              " and ( COALESCE(DLV_QTY,0) <= 0 )";
    Select_All_To_Data_Table(session_id, "SA_INVOICES_ITEMS_TBL", "COUNTER", rows, where);
    std::vector<T_Change_Gift_Line> lines;
    Text_Lines items;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        T_Change_Gift_Line line;
        line.Item_Id = Trim_Text(rows.Get_Cell_AsText("ITEM_ID", row));
        line.Prize_Row_Id = Trim_Text(rows.Get_Cell_AsText("DS_PRIZE_ROW_ID", row));
        line.Gift_Type = static_cast<int>(Str_To_Num(rows.Get_Cell_AsText("GIFT_TYPE", row)));
        // With 5 promised and 2 returned, 3 are owed. The filter has already left out lines where
        // nothing remains.
        line.Qty = rows.Get_Cell_AsNum("QTY", row) - rows.Get_Cell_AsNum("RET_QTY", row);
        items.add(line.Item_Id);
        lines.push_back(std::move(line));
    }
    // Returning here avoids asking for balances with an empty item list.
    if (lines.empty()) return lines;
    // A gift the store can hand over from its own item is not exchanged.
    O_Data_Table balances;
    Get_Items_Balance_Table(session_id, store_id, items, balances);
    // The loop runs from the end because erasing a line moves just the lines behind it, which have
    // been checked already. With 3 owed, a balance of 3 removes the line; a balance of 2 leaves it
    // in with its full quantity.
    for (int at = static_cast<int>(lines.size()) - 1; at >= 0; --at)
        for (int row = 0; row < balances.Rows_Count(); ++row)
            if (Trim_Text(balances.Get_Cell_AsText("ITEM_ID", row)) == lines[at].Item_Id &&
                balances.Get_Cell_AsNum("BALANCE_QTY", row) >= lines[at].Qty) {
                lines.erase(lines.begin() + at);
                // After the erase, lines[at] is another line or lies past the end, so the search
                // over the balances must stop.
                break;
            }
    return lines;
}

std::vector<T_Change_Gift_Group> Select_Alt_Groups(std::string_view session_id,
                                                   const std::vector<std::string>& items) {
    std::vector<T_Change_Gift_Group> groups;
    // Without items the statement would contain an empty pair of brackets, which is not valid SQL.
    if (items.empty()) return groups;
    Text_Lines lines{"select A.*", "from &ST_Alt_Item_Tbl A",
                     "where SENT = " + Sql_Text_Literal("O"), "and ("};
    // The first condition gets no OR: two items make "( ITEM_ID = .. OR ITEM_ID = .. )". The
    // brackets make the SENT condition apply to every item, not just to the first.
    for (size_t i = 0; i < items.size(); ++i)
        lines.add(std::string(i == 0 ? " " : "OR ") +
                  "ITEM_ID = " + Sql_Text_Literal(Trim_Text(items[i])));
    lines.add(")");
    lines.add("order by A.ITEM_ID");
    O_Query query;
    // A failed query gives the same empty list as items without alternatives.
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0) return groups;
    for (; !query.Eof(); query.Next())
        groups.push_back({Trim_Text(query.AsText("ITEM_ID")), Trim_Text(query.AsText("ALT_ID"))});
    return groups;
}

int Check_Change_Gift_Alt(std::string_view session_id, std::string_view alt_item,
                          std::string_view alt_id) {
    O_Flds row;
    const Text_Lines lines{"select ITEM_ID from &ST_Alt_Item_Tbl",
                           "where ITEM_ID = " + Sql_Text_Literal(Trim_Text(alt_item)),
                           "and ALT_ID = " + Sql_Text_Literal(Trim_Text(alt_id)),
                           "and SENT = " + Sql_Text_Literal("G")};
    // The result of the read is itself the answer, and the row is not used. Since SENT must be
    // "G", the group's base item is not accepted as its own alternative.
    return Get_Sql_Rec(session_id, lines, nullptr, row);
}

std::vector<T_Change_Set_Issue> Change_Gift_Set_Issue(std::string_view session_id,
                                                      std::string_view store_id,
                                                      std::string_view set_item, long double qty) {
    std::vector<T_Inv_Set_Component> components;
    std::vector<T_Change_Set_Issue> issued;
    // A failed read looks the same to the caller as an item that is no set.
    if (Inv_Read_Item_Set(session_id, set_item, components) != 0) return issued;
    bool all = true;
    for (const T_Inv_Set_Component& component : components) {
        const bool covered = Get_Item_Stock_Balance(session_id, store_id, component.Item_Id) >= qty;
        // One short component is enough to turn this false for good. For a qty of 2 with balances
        // of 5 and 1, the components first get 2 and 0, and the loop below then sets both to 0.
        // They stay in the result, so the caller still sees what the set consists of.
        all = all && covered;
        issued.push_back({Trim_Text(component.Item_Id), covered ? qty : 0});
    }
    // A set leaves the store whole or not at all.
    if (!all)
        for (T_Change_Set_Issue& component : issued) component.St_Qty = 0;
    return issued;
}

}  // namespace qzv
