// The rebuild of the internal codes and the loading of a downline.
#include "directsales/kernel/distr_tree.h"

#include <unordered_set>
#include <utility>
#include <variant>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/error_log.h"
#include "data/message_boxes.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/row_updates.h"
#include "data/sql_runners.h"
#include "data/text_files.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/distr_numbering.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/icode_parking.h"
#include "platform/db/db_types.h"

namespace qzv {

namespace {

constexpr std::string_view Distr_Table = "DS_DISTR_TBL";

// A node of a rebuild: what his row held besides his code, and whether the code built for him
// differs from the stored one (the stored code is kept apart only then).
struct T_Loaded_Node : C_Distr_Node {
    int Stored_Level = 0;
    int Stored_Order = 0;
    bool Code_Changed = false;
    std::string Stored_Code;  // when Code_Changed

    // Settles the node on a new code, level and order.
    void Settle(std::string code, int level, int order) {
        Code_Changed = code != ICode;
        if (Code_Changed) Stored_Code = std::move(ICode);
        ICode = std::move(code);
        Level = level;
        Order = order;
        valid = true;
    }
    bool Changed() const { return Code_Changed || Level != Stored_Level || Order != Stored_Order; }
};

// A node of the row's id, sponsor, centre, code and level.
template <class Node = C_Distr_Node>
std::unique_ptr<Node> Distr_Node_Of(std::string id, std::string sponsor, std::string center,
                                    std::string code, int level) {
    auto node = std::make_unique<Node>();
    node->Distr_Id = std::move(id);
    node->Sponsor_Id = std::move(sponsor);
    node->Service_Center = std::move(center);
    node->ICode = std::move(code);
    node->Level = level;
    return node;
}

// A column of the query's row as trimmed text (copied once), or as an integer.
std::string Column_Text(const O_Query& query, std::string_view name) {
    const plat::Db_Value* value = query.Field_Value(name);
    if (value == nullptr) return {};
    if (const auto* text = std::get_if<std::string>(&value->data())) return Trim_Text(*text);
    return Trim_Text(value->as_text());
}

int Column_Int(const O_Query& query, std::string_view name) {
    const plat::Db_Value* value = query.Field_Value(name);
    return value == nullptr ? 0 : static_cast<int>(value->as_integer());
}

void Show_Count_Cap2(int counter) {
    if (DS_Progress() == nullptr) return;
    const std::string text = std::to_string(counter);
    DS_Process_Cap2(text, text);
}

}  // namespace

C_Distr_Tree::C_Distr_Tree(std::string_view session, std::string_view distr, int level)
    : session_id(session), distr_id(distr), distr_level(level) {}

C_Distr_Tree::~C_Distr_Tree() {
    // The nodes go with List; the other lists only refer to them.
    Root_list.clear();
    missed_List.clear();
}

C_Distr_Node* C_Distr_Tree::Get_list_Node(std::string_view id) const {
    const auto it = f_by_id.find(id);
    return it == f_by_id.end() ? nullptr : it->second;
}

C_Distr_Node* C_Distr_Tree::Add_Node(std::unique_ptr<C_Distr_Node> node) {
    C_Distr_Node* added = List.Add_Owned(std::move(node));
    f_by_id.emplace(added->Distr_Id, added);  // the first node of an id is the one found
    return added;
}

void C_Distr_Tree::Show_Count() {
    if (DS_Progress() == nullptr) return;
    const std::string text = std::to_string(Counter) + "/" + std::to_string(Max_Count());
    DS_Process_Cap2(text, text);
}

int C_Distr_Tree::Load_root_node() {
    if (Is_Empty_Value(distr_id)) return 0;
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", distr_id);
    const int result = Get_Rec(session_id, Distr_Table, &keys, "", "", row);
    if (result != 0) return result;
    auto node = Distr_Node_Of<T_Loaded_Node>(
        Trim_Text(row.Name_AsText("DISTR_ID")), Trim_Text(row.Name_AsText("SPONSOR_ID")),
        Trim_Text(row.Name_AsText("SERVICE_CENTER")), Trim_Text(row.Name_AsText("ICODE")),
        row.Name_AsInt("DISTR_LEVEL"));
    node->valid = true;  // his code stays as stored
    node->Order = node->Stored_Order = row.Name_AsInt("DISTR_ORDER");
    node->Stored_Level = node->Level;
    Root_list.add(Add_Node(std::move(node)));
    return 0;
}

C_Distr_Node* C_Distr_Tree::Add_Row(std::string id, std::string sponsor, std::string center,
                                    std::string code, int level, int order) {
    auto node = Distr_Node_Of<T_Loaded_Node>(std::move(id), std::move(sponsor), std::move(center),
                                             std::move(code), level);
    node->Order = node->Stored_Order = order;
    node->Stored_Level = level;
    if (Is_Empty_Value(node->Sponsor_Id)) {
        // The roots of one centre part take the orders 1, 2 ... in load order, so that no two
        // roots share a code (and each other's downline).
        const int root_order = ++f_roots_of_center[ICode_Center_Part(node->Service_Center)];
        node->Settle(Make_ICode("", root_order, node->Service_Center), 1, root_order);
        Root_list.add(node.get());
    }
    return Add_Node(std::move(node));
}

int C_Distr_Tree::Load() {
    DS_Process_Cap1("", Distr_ICode_Loading_Cap);
    Counter = 0;
    // Brothers in their stored order, then by id: consecutive orders, repeatable runs.
    Text_Lines lines{
        " Select A.DISTR_ID,A.SPONSOR_ID,A.DISTR_LEVEL,A.DISTR_ORDER,A.ICODE,A.SERVICE_CENTER",
        " From &DS_DISTR_TBL A"};
    if (distr_level >= 1) lines.add(" where A.DISTR_Level  > " + std::to_string(distr_level));
    // The rows read are locked until the rebuild's transaction ends: no registration takes an
    // order under a sponsor whose sons are being renumbered.
    lines.add(" Order By A.DISTR_LEVEL,A.SPONSOR_ID,A.DISTR_ORDER,A.DISTR_ID " +
              Distr_Row_Lock_Clause(session_id));
    O_Query query;
    query.set_unidirection(Logic_True);
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query);
    if (result != 0 && result != -1225) return result;
    for (; query.not_eof(); query.Next()) {
        Add_Row(Column_Text(query, "DISTR_ID"), Column_Text(query, "SPONSOR_ID"),
                Column_Text(query, "SERVICE_CENTER"), Column_Text(query, "ICODE"),
                Column_Int(query, "DISTR_LEVEL"), Column_Int(query, "DISTR_ORDER"));
        ++Counter;
        Show_Count_Cap2(Counter);
    }
    return 0;
}

void C_Distr_Tree::Adjust_List() {
    for (int i = 0; i < List.count(); ++i) {
        C_Distr_Node* node = List.Item(i);
        C_Distr_Node* sponsor =
            Is_Empty_Value(node->Sponsor_Id) ? nullptr : Get_list_Node(node->Sponsor_Id);
        if (sponsor == nullptr || sponsor == node) {
            missed_List.add(node);
            continue;
        }
        sponsor->Sons.add(node);
        node->Sponsor = sponsor;
    }
}

void C_Distr_Tree::Build_ICode() {
    DS_Process_Cap1("", Distr_ICode_Building_Cap);
    Counter = 0;
    for (int r = 0; r < Root_list.count(); ++r) {
        const C_Distr_Node_list& sons = Root_list.get_item(r)->Sons;
        for (int i = 0; i < sons.count(); ++i) Build_From(sons.get_item(i), i + 1);
    }
}

void C_Distr_Tree::Build_ICode_Node(C_Distr_Node* node) {
    Build_From(node, node->Sponsor != nullptr ? node->Sponsor->Sons.indexof(node) + 1 : 0);
}

void C_Distr_Tree::Build_From(C_Distr_Node* node, int place) {
    // The nodes still to settle, each with his 1-based place among his sponsor's sons; a
    // valid node and his downline are not visited again. Iterative for deep chains.
    std::vector<std::pair<C_Distr_Node*, int>> pending{{node, place}};
    while (!pending.empty()) {
        auto [n, order] = pending.back();
        pending.pop_back();
        if (n->valid) continue;
        if (const C_Distr_Node* sponsor = n->Sponsor) {
            if (Is_Empty_Value(n->Service_Center)) n->Service_Center = sponsor->Service_Center;
            static_cast<T_Loaded_Node*>(n)->Settle(
                Make_ICode(sponsor->ICode, order, n->Service_Center), sponsor->Level + 1, order);
            ++Counter;
            Show_Count();
        }
        for (int i = n->Sons.count() - 1; i >= 0; --i)
            pending.emplace_back(n->Sons.get_item(i), i + 1);
    }
}

int C_Distr_Tree::Save_ICode() {
    Counter = 0;
    DS_Process_Cap1("", Distr_ICode_Saving_Cap);
    return Write_In_Session_Transaction(session_id, [this] {
        std::vector<T_ICode_Change> changes;
        for (int i = 0; i < List.count(); ++i) {
            const auto* node = static_cast<const T_Loaded_Node*>(List.Item(i));
            if (node->valid && node->Code_Changed)
                changes.push_back({node->Distr_Id, node->Stored_Code, node->ICode});
        }
        if (const int parked = Park_Taken_ICodes(session_id, changes); parked != 0) return parked;
        // One kept update statement for every changed row.
        O_Flds keys, set;
        O_Fld* key = keys.Add_Text_Fld("DISTR_ID", "");
        O_Fld* code = set.Add_Text_Fld("ICODE", "");
        O_Fld* order = set.Add_Num_Fld("DISTR_ORDER", 0);
        O_Fld* level = set.Add_Num_Fld("DISTR_LEVEL", 0);
        Add_Update_Audit_Flds(session_id, set);
        T_Row_Updater updater(session_id, Distr_Table);
        for (int i = 0; i < List.count(); ++i) {
            const auto* node = static_cast<const T_Loaded_Node*>(List.Item(i));
            if (node->valid && node->Changed()) {
                key->set_AsText(node->Distr_Id);
                code->set_AsText(node->ICode);
                order->set_AsInt(node->Order);
                level->set_AsInt(node->Level);
                if (const int r = updater.Update(keys, set); r != 0) return r;
            }
            ++Counter;
            if (DS_Progress() != nullptr) {
                const std::string text = "Distr :" + node->Distr_Id + "  " +
                                         std::to_string(Counter) + "/" +
                                         std::to_string(Max_Count());
                DS_Process_Cap2(text, text);
            }
        }
        return 0;
    });
}

int C_Distr_Tree::Write_Error_List() {
    int result = Open_Err_Log(session_id);
    if (result != 0) return result;
    Text_Lines lines{" Serial   Distr id   D. Level Sponsor Id  ",
                     "------------------------------------------"};
    for (int i = 0; i < List.count(); ++i) {
        const C_Distr_Node* node = List.Item(i);
        if (node->valid) continue;
        lines.add(Pad_Right(std::to_string(i), " ", 10) + Pad_Right(node->Distr_Id, " ", 12) +
                  Pad_Right(std::to_string(node->Level), " ", 10) +
                  Pad_Right(node->Sponsor_Id, " ", 12));
    }
    result = Write_Log_Lines(lines);
    const int closed = Close_Log_With_Separator();
    return result != 0 ? result : closed;
}

int Rebuild_Distr_ICode(std::string_view session_id, std::string_view distr_id, int level) {
    DS_Process_Language(LATIN);
    C_Distr_Tree tree(session_id, distr_id, level);
    // Loaded, built and saved in one transaction, the rows read locked until it ends. A
    // distributor without a row (or one that cannot be read) changes nothing: recoding from an
    // empty root would give his downline codes without their ancestors' part.
    bool saving = false;
    const int result = Write_In_Session_Transaction(session_id, [&] {
        int loaded = tree.Load_root_node();
        if (loaded == 0) loaded = tree.Load();
        if (loaded != 0) return loaded;
        tree.Adjust_List();
        tree.Build_ICode();
        saving = true;
        return tree.Save_ICode();
    });
    if (saving) {
        if (result == 0)
            Show_Info_Msg(LATIN, "",
                          std::string(Distr_ICode_Saved_Msg) + std::to_string(tree.Counter));
        else
            Show_Info_Msg(LATIN, "", Distr_ICode_Save_Error_Msg);
        tree.Write_Error_List();
    }
    DS_Reset_Process();
    return result;
}

void Load_Distr_Subtree(std::string_view session_id, C_Distr_Node& root) {
    DS_Process_Language(LATIN);
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", root.Distr_Id);
    if (Get_Rec(session_id, Distr_Table, &keys, "", "", row) != 0) {
        DS_Reset_Process();
        return;
    }
    root.Sponsor_Id = Trim_Text(row.Name_AsText("SPONSOR_ID"));
    root.ICode = Trim_Text(row.Name_AsText("ICODE"));
    root.Service_Center = Trim_Text(row.Name_AsText("SERVICE_CENTER"));
    root.Level = row.Name_AsInt("DISTR_LEVEL");
    root.Order = row.Name_AsInt("DISTR_ORDER");
    root.AName = row.Name_AsText("ANAME");
    root.LName = row.Name_AsText("LNAME");
    // Without a code there is no downline to select (an empty code would select every row).
    if (root.ICode.empty()) {
        DS_Reset_Process();
        return;
    }

    DS_Process_Cap1("", Distr_ICode_Loading_Cap);
    const Text_Lines lines{
        " Select A.DISTR_ID,A.SPONSOR_ID,A.ICode,A.DISTR_LEVEL,A.DISTR_ORDER,A.SERVICE_CENTER,"
        "A.ANAME,A.LNAME",
        " From &DS_DISTR_TBL A ", " Where " + ICode_Downline_Condition("A.ICODE", root.ICode),
        " And A.DISTR_ID <> " + Sql_Text_Literal(root.Distr_Id),
        " Order By A.DISTR_LEVEL,A.DISTR_ORDER"};
    O_Query query;
    query.set_unidirection(Logic_True);
    std::vector<std::unique_ptr<C_Distr_Node>> loaded;
    if (Open_Sql_Lines(session_id, lines, nullptr, query) == 0) {
        for (; query.not_eof(); query.Next()) {
            auto node =
                Distr_Node_Of(Column_Text(query, "DISTR_ID"), Column_Text(query, "SPONSOR_ID"),
                              Column_Text(query, "SERVICE_CENTER"), Column_Text(query, "ICODE"),
                              Column_Int(query, "DISTR_LEVEL"));
            node->Order = Column_Int(query, "DISTR_ORDER");
            node->AName = query.AsText("ANAME");
            node->LName = query.AsText("LNAME");
            loaded.push_back(std::move(node));
            Show_Count_Cap2(static_cast<int>(loaded.size()));
        }
    }

    // Each node under the last loaded node of his sponsor's id.
    std::unordered_map<std::string_view, C_Distr_Node*> last_of_id{{root.Distr_Id, &root}};
    for (const auto& node : loaded) last_of_id[node->Distr_Id] = node.get();
    for (const auto& node : loaded) {
        const auto it = last_of_id.find(node->Sponsor_Id);
        if (it == last_of_id.end() || it->second == node.get()) continue;
        node->Sponsor = it->second;
        node->Sponsor_Id = it->second->Distr_Id;
        it->second->Sons.add(node.get());
    }
    // The root owns what hangs below him; the rest (a sponsor not loaded, or a ring of rows
    // that name each other) is freed here.
    std::unordered_set<const C_Distr_Node*> reached;
    std::vector<const C_Distr_Node*> pending{&root};
    while (!pending.empty()) {
        const C_Distr_Node* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->Sons.count(); ++i)
            if (reached.insert(node->Sons.get_item(i)).second)
                pending.push_back(node->Sons.get_item(i));
    }
    for (auto& node : loaded)
        if (reached.count(node.get()) != 0) node.release();
    DS_Reset_Process();
}

}  // namespace qzv
