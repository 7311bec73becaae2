// The rebuild of the internal codes and the loading of a downline.
#include "directsales/kernel/distr_tree.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>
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
// The size of a text block: big enough that a tree takes few, small enough to waste little.
constexpr std::size_t Text_Block_Size = std::size_t{1} << 20;

// A node of the row's id, sponsor, centre, code and level.
std::unique_ptr<C_Distr_Node> Distr_Node_Of(std::string id, std::string sponsor, std::string center,
                                            std::string code, int level) {
    auto node = std::make_unique<C_Distr_Node>();
    node->Distr_Id = std::move(id);
    node->Sponsor_Id = std::move(sponsor);
    node->Service_Center = std::move(center);
    node->ICode = std::move(code);
    node->Level = level;
    return node;
}

// A column of the query's row as trimmed text, or as an integer.
std::string_view Column_View(const O_Query& query, std::string_view name, std::string& made) {
    const plat::Db_Value* value = query.Field_Value(name);
    if (value == nullptr) return {};
    if (const auto* text = std::get_if<std::string>(&value->data())) return Trim_View(*text);
    made = value->as_text();
    return Trim_View(made);
}

std::string Column_Text(const O_Query& query, std::string_view name) {
    std::string made;
    return std::string(Column_View(query, name, made));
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

std::size_t Hash_Of(std::string_view id) { return std::hash<std::string_view>()(id); }

}  // namespace

// ---- T_Distr_Text_Blocks

char* T_Distr_Text_Blocks::Room(std::size_t size) {
    if (size > f_left) {
        const std::size_t block = std::max(Text_Block_Size, size);
        f_blocks.push_back(std::make_unique_for_overwrite<char[]>(block));
        f_free = f_blocks.back().get();
        f_left = block;
    }
    char* at = f_free;
    f_free += size;
    f_left -= size;
    return at;
}

std::string_view T_Distr_Text_Blocks::Add(std::string_view text) {
    if (text.empty()) return {};
    // A text that begins with the last one continues it where it ends.
    if (!f_last.empty() && text.size() > f_last.size() && f_last.data() + f_last.size() == f_free &&
        text.size() - f_last.size() <= f_left && text.starts_with(f_last))
        return Add_After(f_last, text.substr(f_last.size()));
    char* at = Room(text.size());
    std::memcpy(at, text.data(), text.size());
    f_last = {at, text.size()};
    return f_last;
}

std::string_view T_Distr_Text_Blocks::Add_After(std::string_view head, std::string_view tail) {
    if (!head.empty() && head.data() + head.size() == f_free && tail.size() <= f_left) {
        std::memcpy(Room(tail.size()), tail.data(), tail.size());
        f_last = {head.data(), head.size() + tail.size()};
        return f_last;
    }
    // The head stays where it is while a new block is made: it is copied from there.
    char* at = Room(head.size() + tail.size());
    if (!head.empty()) std::memcpy(at, head.data(), head.size());
    if (!tail.empty()) std::memcpy(at + head.size(), tail.data(), tail.size());
    f_last = {at, head.size() + tail.size()};
    return f_last;
}

// ---- C_Distr_Tree

C_Distr_Tree::C_Distr_Tree(std::string_view session, std::string_view distr, int level)
    : session_id(session), distr_id(distr), distr_level(level) {}

C_Distr_Tree::~C_Distr_Tree() = default;

std::size_t C_Distr_Tree::Id_Slot(std::string_view id, std::size_t hash) const {
    const std::size_t mask = f_by_id.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Id_Slot_Entry& slot = f_by_id[i];
        if (slot.node < 0 ||
            (slot.hash == hash && List.f_nodes[static_cast<std::size_t>(slot.node)].Distr_Id == id))
            return i;
    }
}

void C_Distr_Tree::Grow_Ids() {
    std::vector<Id_Slot_Entry> old = std::move(f_by_id);
    f_by_id.assign(std::max<std::size_t>(1024, old.size() * 2), {});
    const std::size_t mask = f_by_id.size() - 1;
    for (const Id_Slot_Entry& entry : old) {
        if (entry.node < 0) continue;
        std::size_t i = entry.hash & mask;
        while (f_by_id[i].node >= 0) i = (i + 1) & mask;
        f_by_id[i] = entry;
    }
}

int C_Distr_Tree::Get_list_Node(std::string_view id) const {
    if (f_by_id.empty()) return -1;
    return f_by_id[Id_Slot(id, Hash_Of(id))].node;
}

int C_Distr_Tree::Add_Node(const T_Distr_Tree_Node& node) {
    const int index = List.count();
    List.f_nodes.push_back(node);
    // Half full at most; the first node of an id is the one found.
    if (2 * (List.f_nodes.size()) > f_by_id.size()) Grow_Ids();
    const std::size_t hash = Hash_Of(node.Distr_Id);
    Id_Slot_Entry& slot = f_by_id[Id_Slot(node.Distr_Id, hash)];
    if (slot.node < 0) slot = {hash, index};
    return index;
}

void C_Distr_Tree::Settle(T_Distr_Tree_Node& node, std::string_view parent_code, int level,
                          int order) {
    f_group.clear();
    Append_ICode_Group(f_group, order, node.Service_Center);
    node.ICode = f_codes.Add_After(parent_code, f_group);
    node.Code_Changed = node.ICode != node.Stored_Code;
    node.Level = level;
    node.Order = order;
    node.valid = true;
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
    T_Distr_Tree_Node node;
    node.Distr_Id = f_texts.Add(Trim_View(row.Name_AsText("DISTR_ID")));
    node.Sponsor_Id = f_texts.Add(Trim_View(row.Name_AsText("SPONSOR_ID")));
    node.Service_Center = f_texts.Add(Trim_View(row.Name_AsText("SERVICE_CENTER")));
    node.ICode = node.Stored_Code = f_stored.Add(Trim_View(row.Name_AsText("ICODE")));
    node.Level = node.Stored_Level = row.Name_AsInt("DISTR_LEVEL");
    node.Order = node.Stored_Order = row.Name_AsInt("DISTR_ORDER");
    node.valid = true;  // his code stays as stored
    Root_list.push_back(Add_Node(node));
    return 0;
}

int C_Distr_Tree::Add_Row(std::string_view id, std::string_view sponsor, std::string_view center,
                          std::string_view code, int level, int order) {
    T_Distr_Tree_Node node;
    node.Distr_Id = f_texts.Add(id);
    // Brothers come together and most share a centre: the last node's texts serve again.
    const T_Distr_Tree_Node* last = List.f_nodes.empty() ? nullptr : &List.f_nodes.back();
    node.Sponsor_Id =
        last != nullptr && last->Sponsor_Id == sponsor ? last->Sponsor_Id : f_texts.Add(sponsor);
    node.Service_Center = last != nullptr && last->Service_Center == center ? last->Service_Center
                                                                            : f_texts.Add(center);
    node.ICode = node.Stored_Code = f_stored.Add(code);
    node.Level = node.Stored_Level = level;
    node.Order = node.Stored_Order = order;
    const bool root = Is_Empty_Value(node.Sponsor_Id);
    if (root) {
        // The roots of one centre part take the orders 1, 2 ... in load order, so that no two
        // roots share a code (and each other's downline).
        const int root_order = ++f_roots_of_center[ICode_Center_Part(node.Service_Center)];
        Settle(node, "", 1, root_order);
    }
    const int index = Add_Node(node);
    if (root) Root_list.push_back(index);
    return index;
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
    std::string id, sponsor, center, code;  // a value that is not a text, as text
    for (; query.not_eof(); query.Next()) {
        Add_Row(Column_View(query, "DISTR_ID", id), Column_View(query, "SPONSOR_ID", sponsor),
                Column_View(query, "SERVICE_CENTER", center), Column_View(query, "ICODE", code),
                Column_Int(query, "DISTR_LEVEL"), Column_Int(query, "DISTR_ORDER"));
        ++Counter;
        Show_Count_Cap2(Counter);
    }
    return 0;
}

void C_Distr_Tree::Adjust_List() {
    // Each node's sponsor, then the sons of each node as one range of f_sons, in load order.
    std::vector<T_Distr_Tree_Node>& nodes = List.f_nodes;
    const int count = List.count();
    for (int i = 0; i < count; ++i) {
        T_Distr_Tree_Node& node = nodes[static_cast<std::size_t>(i)];
        const int sponsor = Is_Empty_Value(node.Sponsor_Id) ? -1 : Get_list_Node(node.Sponsor_Id);
        if (sponsor < 0 || sponsor == i) {
            missed_List.push_back(i);
            continue;
        }
        node.Sponsor = sponsor;
        ++nodes[static_cast<std::size_t>(sponsor)].Son_Count;
    }
    int next = 0;
    for (T_Distr_Tree_Node& node : nodes) {
        node.First_Son = next;
        next += node.Son_Count;
        node.Son_Count = 0;
    }
    f_sons.assign(static_cast<std::size_t>(next), 0);
    for (int i = 0; i < count; ++i) {
        const int sponsor = nodes[static_cast<std::size_t>(i)].Sponsor;
        if (sponsor < 0) continue;
        T_Distr_Tree_Node& up = nodes[static_cast<std::size_t>(sponsor)];
        f_sons[static_cast<std::size_t>(up.First_Son + up.Son_Count++)] = i;
    }
}

void C_Distr_Tree::Build_ICode() {
    DS_Process_Cap1("", Distr_ICode_Building_Cap);
    Counter = 0;
    for (const int r : Root_list) {
        const T_Distr_Tree_Node& root = *List.Item(r);
        for (int i = 0; i < root.Son_Count; ++i)
            Build_From(f_sons[static_cast<std::size_t>(root.First_Son + i)], i + 1);
    }
}

void C_Distr_Tree::Build_ICode_Node(int node) {
    int place = 0;
    if (const int sponsor = List.Item(node)->Sponsor; sponsor >= 0) {
        const T_Distr_Tree_Node& up = *List.Item(sponsor);
        for (int i = 0; i < up.Son_Count; ++i)
            if (f_sons[static_cast<std::size_t>(up.First_Son + i)] == node) place = i + 1;
    }
    Build_From(node, place);
}

void C_Distr_Tree::Build_From(int start, int place) {
    // The nodes still to settle, each with his 1-based place among his sponsor's sons; a
    // valid node and his downline are not visited again. Iterative for deep chains; the first
    // son is settled right after his sponsor, so that his code continues his sponsor's text.
    std::vector<T_Distr_Tree_Node>& nodes = List.f_nodes;
    f_pending.assign(1, {start, place});
    while (!f_pending.empty()) {
        const auto [n, order] = f_pending.back();
        f_pending.pop_back();
        T_Distr_Tree_Node& node = nodes[static_cast<std::size_t>(n)];
        if (node.valid) continue;
        if (node.Sponsor >= 0) {
            const T_Distr_Tree_Node& sponsor = nodes[static_cast<std::size_t>(node.Sponsor)];
            if (Is_Empty_Value(node.Service_Center)) node.Service_Center = sponsor.Service_Center;
            Settle(node, sponsor.ICode, sponsor.Level + 1, order);
            ++Counter;
            Show_Count();
        }
        for (int i = node.Son_Count - 1; i >= 0; --i)
            f_pending.emplace_back(f_sons[static_cast<std::size_t>(node.First_Son + i)], i + 1);
    }
}

int C_Distr_Tree::Save_ICode() {
    Counter = 0;
    DS_Process_Cap1("", Distr_ICode_Saving_Cap);
    return Write_In_Session_Transaction(session_id, [this] {
        std::vector<T_ICode_Change> changes;
        for (const T_Distr_Tree_Node& node : List.f_nodes)
            if (node.valid && node.Code_Changed)
                changes.push_back({node.Distr_Id, node.Stored_Code, node.ICode});
        if (const int parked = Park_Taken_ICodes(session_id, changes); parked != 0) return parked;
        // One kept update statement for every changed row.
        O_Flds keys, set;
        O_Fld* key = keys.Add_Text_Fld("DISTR_ID", "");
        O_Fld* code = set.Add_Text_Fld("ICODE", "");
        O_Fld* order = set.Add_Num_Fld("DISTR_ORDER", 0);
        O_Fld* level = set.Add_Num_Fld("DISTR_LEVEL", 0);
        Add_Update_Audit_Flds(session_id, set);
        T_Row_Updater updater(session_id, Distr_Table);
        for (const T_Distr_Tree_Node& node : List.f_nodes) {
            if (node.valid && node.Changed()) {
                key->set_AsText(node.Distr_Id);
                code->set_AsText(node.ICode);
                order->set_AsInt(node.Order);
                level->set_AsInt(node.Level);
                if (const int r = updater.Update(keys, set); r != 0) return r;
            }
            ++Counter;
            if (DS_Progress() != nullptr) {
                std::string text("Distr :");
                text.append(node.Distr_Id)
                    .append("  ")
                    .append(std::to_string(Counter))
                    .append("/")
                    .append(std::to_string(Max_Count()));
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
        const T_Distr_Tree_Node& node = *List.Item(i);
        if (node.valid) continue;
        lines.add(Pad_Right(std::to_string(i), " ", 10) + Pad_Right(node.Distr_Id, " ", 12) +
                  Pad_Right(std::to_string(node.Level), " ", 10) +
                  Pad_Right(node.Sponsor_Id, " ", 12));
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
