// The sponsor change of one distributor and the renumbering of a level's childless distributors.
#include "directsales/kernel/sponsor_change.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/text_basics.h"
#include "core/utf8.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/row_updates.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/distr_nodes.h"
#include "directsales/kernel/distr_numbering.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/icode_parking.h"

namespace qzv {

namespace {

constexpr std::string_view Sponsor_Change_Table = "DS_DISTR_TBL";
constexpr std::string_view Sponsor_Change_Loading_Cap =
    "Build Distr ICode -----  Phase 1 .. Loading ";
constexpr std::string_view Sponsor_Change_Saving_Cap =
    "Save Distr Data -----  Phase 3 .. Saving ICode ";

// The distributor's row as a node (id, sponsor, centre, code, level, order), locked until the
// change's transaction ends: 0, -1225 when he has none, or the read's code.
int Read_Sponsor_Change_Node(std::string_view session_id, std::string_view id, C_Distr_Node& node) {
    O_Flds row;
    const int result = Lock_Distr_Row(session_id, id, "A.*", row);
    if (result != 0) return result;
    node.Distr_Id = Trim_Text(row.Name_AsText("DISTR_ID"));
    node.Sponsor_Id = Trim_Text(row.Name_AsText("SPONSOR_ID"));
    node.Service_Center = Trim_Text(row.Name_AsText("SERVICE_CENTER"));
    node.ICode = Trim_Text(row.Name_AsText("ICODE"));
    node.Level = row.Name_AsInt("DISTR_LEVEL");
    node.Order = row.Name_AsInt("DISTR_ORDER");
    return 0;
}

void Show_Sponsor_Change_Count(int count) {
    if (DS_Progress() == nullptr) return;
    const std::string text = std::to_string(count);
    DS_Process_Cap2(text, text);
}

// The moved distributor's downline, each node under his sponsor (the last loaded node of that
// id, the moved node for his own sons) and numbered 1, 2 ... among his brothers in load order.
// A row whose sponsor is not loaded stays unlinked (and unwritten). `as_stored` tells whether
// every row is linked and keeps his stored order.
int Load_Moved_Downline(std::string_view session_id, C_Distr_Node& moved,
                        std::vector<std::unique_ptr<C_Distr_Node>>& loaded, bool& as_stored) {
    DS_Process_Cap1("", Sponsor_Change_Loading_Cap);
    T_Sql_Params params;
    const Text_Lines lines{
        " Select A.DISTR_ID,A.SPONSOR_ID,A.ICODE,A.DISTR_LEVEL,A.DISTR_ORDER,A.SERVICE_CENTER",
        " From &DS_DISTR_TBL A ", " Where " + ICode_Downline_Condition("A.ICODE", moved.ICode),
        " And A.DISTR_ID <> " + params.Add(IS_TEXT, moved.Distr_Id),
        " Order By A.DISTR_LEVEL,A.ICODE"};
    O_Query query;
    query.set_unidirection(Logic_True);
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    if (result != 0 && result != -1225) return result;
    for (; query.not_eof(); query.Next()) {
        auto node = std::make_unique<C_Distr_Node>();
        node->Distr_Id = query.AsText_trim("DISTR_ID");
        node->Sponsor_Id = query.AsText_trim("SPONSOR_ID");
        node->Service_Center = query.AsText_trim("SERVICE_CENTER");
        node->ICode = query.AsText_trim("ICODE");
        node->Level = query.AsInt("DISTR_LEVEL");
        node->Order = query.AsInt("DISTR_ORDER");
        loaded.push_back(std::move(node));
        Show_Sponsor_Change_Count(static_cast<int>(loaded.size()));
    }
    std::unordered_map<std::string_view, C_Distr_Node*> by_id;
    for (const auto& node : loaded) by_id[node->Distr_Id] = node.get();
    by_id[moved.Distr_Id] = &moved;
    as_stored = true;
    for (const auto& node : loaded) {
        const auto it = by_id.find(node->Sponsor_Id);
        if (it == by_id.end() || it->second == node.get()) {
            as_stored = false;
            continue;
        }
        C_Distr_Node* sponsor = it->second;
        node->Sponsor = sponsor;
        sponsor->Sons.add(node.get());
        as_stored = as_stored && node->Order == sponsor->Sons.count();
        node->Order = sponsor->Sons.count();
    }
    return 0;
}

// The largest DISTR_ORDER among the sponsor's sons, 0 when he has none.
int Largest_Son_Order(std::string_view session_id, std::string_view sponsor_id, int& largest) {
    T_Sql_Params params;
    const Text_Lines lines{" Select MAX(A.DISTR_ORDER) As MAX_ORDER", " From &DS_DISTR_TBL A ",
                           " Where A.SPONSOR_ID = " + params.Add(IS_TEXT, sponsor_id)};
    O_Query query;
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    if (result != 0 && result != -1225) return result;
    largest = query.not_eof() ? query.AsInt("MAX_ORDER") : 0;
    return 0;
}

// Level and code of the node and of his downline from his sponsor's, depth first; a node
// without a centre of his own codes with his sponsor's, as the whole-tree rebuild does. The
// nodes in that order (the moved node first) are the rows to write.
std::vector<C_Distr_Node*> Recode_Moved_Subtree(C_Distr_Node& moved) {
    std::vector<C_Distr_Node*> order;
    std::vector<C_Distr_Node*> pending{&moved};
    while (!pending.empty()) {
        C_Distr_Node* node = pending.back();
        pending.pop_back();
        const C_Distr_Node* sponsor = node->Sponsor;
        if (Is_Empty_Value(node->Service_Center)) node->Service_Center = sponsor->Service_Center;
        node->Level = sponsor->Level + 1;
        node->ICode = Make_ICode(sponsor->ICode, node->Order, node->Service_Center);
        order.push_back(node);
        for (int i = node->Sons.count() - 1; i >= 0; --i) pending.push_back(node->Sons.get_item(i));
    }
    return order;
}

// The moved distributor's row, and his downline by one update over its code range: each code's
// beginning (the moved distributor's old code) replaced by his new code, each level moved by
// the same step.
int Save_Moved_Range(std::string_view session_id, const C_Distr_Node& moved,
                     std::string_view old_code, int old_level) {
    DS_Process_Cap1("", Sponsor_Change_Saving_Cap);
    return Write_In_Session_Transaction(session_id, [&] {
        T_Sql_Text sql;
        T_Sql_Params& params = sql.params;
        const std::string prefix = params.Add(IS_TEXT, moved.ICode);
        const std::string rest_from =
            params.Add(IS_NUMBER, std::to_string(utf8_length(old_code) + 1));
        const std::string new_code =
            Session_Native_Driver_Is(session_id, "MYSQL")
                ? "CONCAT(" + prefix + ", SUBSTRING(ICODE, " + rest_from + "))"
                : prefix + " || substr(ICODE, " + rest_from + ")";
        O_Flds audit;
        Add_Update_Audit_Flds(session_id, audit);
        sql.sql.add("update &DS_DISTR_TBL");
        sql.sql.add("set ICODE = " + new_code);
        sql.sql.add("  ,DISTR_LEVEL = DISTR_LEVEL + " +
                    params.Add(IS_NUMBER, std::to_string(moved.Level - old_level)));
        sql.sql.add("  ,LAST_DATE = " + params.Add(IS_TEXT, audit.Name_AsText("LAST_DATE")));
        sql.sql.add("  ,LAST_USER = " + params.Add(IS_TEXT, audit.Name_AsText("LAST_USER")));
        sql.sql.add("  ,SENT = '0'");
        // Codes are made of digits and upper-case letters only; "[" follows "Z".
        sql.sql.add("where ICODE >= " + params.Add(IS_TEXT, old_code));
        sql.sql.add("  and ICODE < " + params.Add(IS_TEXT, std::string(old_code) + "["));
        sql.sql.add("  and DISTR_ID <> " + params.Add(IS_TEXT, moved.Distr_Id));
        int result = Exec_Sql_Text(session_id, std::move(sql));
        if (result != 0) return result;
        O_Flds keys, set;
        keys.Add_Text_Fld("DISTR_ID", moved.Distr_Id);
        set.Add_Text_Fld("SPONSOR_ID", moved.Sponsor->Distr_Id);
        set.Add_Text_Fld("ICODE", moved.ICode);
        set.Add_Num_Fld("DISTR_LEVEL", moved.Level);
        set.Add_Num_Fld("DISTR_ORDER", moved.Order);
        return Update_Rec(session_id, Sponsor_Change_Table, keys, set);
    });
}

// The rows written through one kept update statement: each binds only its own values.
int Save_Moved_Subtree(std::string_view session_id, const std::vector<C_Distr_Node*>& nodes) {
    DS_Process_Cap1("", Sponsor_Change_Saving_Cap);
    return Write_In_Session_Transaction(session_id, [&] {
        O_Flds keys, set;
        O_Fld* key = keys.Add_Text_Fld("DISTR_ID", "");
        O_Fld* sponsor = set.Add_Text_Fld("SPONSOR_ID", "");
        O_Fld* code = set.Add_Text_Fld("ICODE", "");
        O_Fld* level = set.Add_Num_Fld("DISTR_LEVEL", 0);
        O_Fld* order = set.Add_Num_Fld("DISTR_ORDER", 0);
        Add_Update_Audit_Flds(session_id, set);
        T_Row_Updater updater(session_id, Sponsor_Change_Table);
        for (const C_Distr_Node* node : nodes) {
            key->set_AsText(node->Distr_Id);
            sponsor->set_AsText(node->Sponsor->Distr_Id);
            code->set_AsText(node->ICode);
            level->set_AsInt(node->Level);
            order->set_AsInt(node->Order);
            if (const int r = updater.Update(keys, set); r != 0) return r;
        }
        return 0;
    });
}

// Moves the distributor under the sponsor (both read): his downline loaded, his order the one
// after the sponsor's sons', the subtree recoded and written.
int Move_Subtree(std::string_view session_id, C_Distr_Node& moved, C_Distr_Node& sponsor,
                 std::vector<std::unique_ptr<C_Distr_Node>>& loaded) {
    int largest = 0;
    bool as_stored = false;
    int result = Load_Moved_Downline(session_id, moved, loaded, as_stored);
    if (result == 0) result = Largest_Son_Order(session_id, sponsor.Distr_Id, largest);
    if (result == 0) {
        const std::string old_code = moved.ICode;
        const int old_level = moved.Level;
        std::vector<std::pair<std::string, int>> stored;  // the downline's codes and levels
        if (as_stored) {
            stored.reserve(loaded.size());
            for (const auto& node : loaded) stored.emplace_back(node->ICode, node->Level);
        }
        moved.Sponsor = &sponsor;
        moved.Order = largest + 1;
        const std::vector<C_Distr_Node*> nodes = Recode_Moved_Subtree(moved);
        // A subtree moved deeper than the codes can hold is not moved: no code is cut.
        for (const C_Distr_Node* node : nodes)
            if (const int length = Check_ICode_Length(node->ICode); length != 0) return length;
        // A downline whose new codes and levels are its stored ones with the moved
        // distributor's code and level changed: one update over its code range instead of one
        // per row.
        for (std::size_t i = 0; as_stored && i < loaded.size(); ++i) {
            const C_Distr_Node& node = *loaded[i];
            const auto& [code, level] = stored[i];
            as_stored = level - old_level == node.Level - moved.Level &&
                        code.starts_with(old_code) &&
                        std::string_view(node.ICode).starts_with(moved.ICode) &&
                        std::string_view(code).substr(old_code.size()) ==
                            std::string_view(node.ICode).substr(moved.ICode.size());
        }
        result = as_stored && !old_code.empty()
                     ? Save_Moved_Range(session_id, moved, old_code, old_level)
                     : Save_Moved_Subtree(session_id, nodes);
    }
    return result;
}

// The renumbering of Build_Level_ICode inside its transaction. The childless distributors of
// the level are read first, locking them and their sponsors, so that no registration under one
// of those sponsors takes an order meanwhile; then the orders their brothers with sons hold.
int Renumber_Level(std::string_view session_id, const std::string& level_text) {
    // NOT EXISTS: a NOT IN over SPONSOR_ID would find nothing once any sponsor is NULL. A son
    // without a centre of his own codes with his sponsor's.
    struct T_Level_Row {
        std::string sponsor_id, id, center, sponsor_code, code;
    };
    std::vector<T_Level_Row> rows;
    {
        O_Query query;
        const int result = Open_Sql_Lines(
            session_id,
            {"select A.SPONSOR_ID, A.DISTR_ID, A.SERVICE_CENTER, A.ICODE,",
             "       SPONSOR.ICODE as SPONSOR_ICODE, SPONSOR.SERVICE_CENTER as SPONSOR_CENTER",
             "from &DS_DISTR_TBL A", "     ,&DS_DISTR_TBL SPONSOR",
             "where A.DISTR_LEVEL = " + level_text, "and A.SPONSOR_ID = SPONSOR.DISTR_ID",
             "and not exists (select 1 from &DS_DISTR_TBL SON where SON.SPONSOR_ID = A.DISTR_ID)",
             "order By A.SPONSOR_ID,A.DISTR_ID" + Distr_Row_Lock_Clause(session_id)},
            nullptr, query);
        if (result != 0 && result != -1225) return result;
        for (; query.not_eof(); query.Next()) {
            std::string center = query.AsText_trim("SERVICE_CENTER");
            if (Is_Empty_Value(center)) center = query.AsText_trim("SPONSOR_CENTER");
            rows.push_back({query.AsText_trim("SPONSOR_ID"), query.AsText_trim("DISTR_ID"),
                            std::move(center), query.AsText_trim("SPONSOR_ICODE"),
                            query.AsText_trim("ICODE")});
        }
    }
    // The orders held at the level by sons with sons of their own, by sponsor.
    std::map<std::string, std::set<int>> held;
    {
        O_Query query;
        const int result = Open_Sql_Lines(
            session_id,
            {"select A.SPONSOR_ID, A.DISTR_ORDER", "from &DS_DISTR_TBL A",
             "where A.DISTR_LEVEL = " + level_text,
             "and exists (select 1 from &DS_DISTR_TBL SON where SON.SPONSOR_ID = A.DISTR_ID)"},
            nullptr, query);
        if (result != 0 && result != -1225) return result;
        for (; query.not_eof(); query.Next())
            held[query.AsText_trim("SPONSOR_ID")].insert(query.AsInt("DISTR_ORDER"));
    }
    std::vector<int> orders(rows.size());
    std::vector<std::string> codes(rows.size());
    std::vector<T_ICode_Change> changes;
    const std::set<int>* taken = nullptr;
    int order = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const T_Level_Row& row = rows[i];
        if (i == 0 || row.sponsor_id != rows[i - 1].sponsor_id) {
            const auto it = held.find(row.sponsor_id);
            taken = it == held.end() ? nullptr : &it->second;
            order = 0;
        }
        do ++order;
        while (taken != nullptr && taken->count(order) != 0);
        orders[i] = order;
        codes[i] = Make_ICode(row.sponsor_code, order, row.center);
        changes.push_back({row.id, row.code, codes[i]});
    }
    if (const int parked = Park_Taken_ICodes(session_id, changes); parked != 0) return parked;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const T_Level_Row& row = rows[i];
        if (DS_Progress() != nullptr) {
            DS_Process_Cap1("العضو رقم " + row.id, "Distr. No" + row.id);
            Show_Sponsor_Change_Count(static_cast<int>(i + 1));
        }
        O_Flds keys, set;
        keys.Add_Text_Fld("DISTR_ID", row.id);
        set.Add_Text_Fld("ICODE", codes[i]);
        set.Add_Num_Fld("DISTR_ORDER", orders[i]);
        if (const int r = Update_Rec(session_id, Sponsor_Change_Table, keys, set); r != 0) return r;
    }
    return 0;
}

}  // namespace

int Check_Sponsor_Not_In_Downline(std::string_view distr_icode,
                                  std::string_view new_sponsor_icode) {
    return new_sponsor_icode.substr(0, distr_icode.size()) == distr_icode
               ? DS_Msg_Sponsor_In_Same_Tree
               : 0;
}

int Change_Sponsor(std::string_view session_id, std::string_view distr_id,
                   std::string_view new_sponsor_id) {
    C_Distr_Node moved, sponsor;
    std::vector<std::unique_ptr<C_Distr_Node>> loaded;
    // Read and written in one transaction: the new sponsor's row is locked before his sons'
    // orders are read, so that no registration under him takes the order given here.
    const int result = Write_In_Session_Transaction(session_id, [&] {
        int read = Read_Sponsor_Change_Node(session_id, distr_id, moved);
        if (read == 0) read = Read_Sponsor_Change_Node(session_id, new_sponsor_id, sponsor);
        if (read != 0) return read;
        // Checked on the rows as they are now: a sponsor in the moved subtree would make a ring.
        if (moved.Distr_Id == sponsor.Distr_Id ||
            Check_Sponsor_Not_In_Downline(moved.ICode, sponsor.ICode) != 0)
            return DS_Msg_Sponsor_In_Same_Tree;
        DS_Process_Language(LATIN);
        return Move_Subtree(session_id, moved, sponsor, loaded);
    });
    // The nodes belong to `loaded`; the lists only refer to them.
    for (const auto& node : loaded) node->Sons.clear();
    moved.Sons.clear();
    DS_Reset_Process();
    return result;
}

int Build_Level_ICode(std::string_view session_id, int level) {
    return Write_In_Session_Transaction(
        session_id, [&] { return Renumber_Level(session_id, std::to_string(level)); });
}

}  // namespace qzv
