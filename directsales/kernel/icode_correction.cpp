// The internal code correction.
#include "directsales/kernel/icode_correction.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/icode.h"

namespace qzv {

namespace {

constexpr int ICode_Correction_Max_Order = 46650;
constexpr std::string_view ICode_Correction_Work_Table = "DS_DISTR_TEMP_TBL";

// The number left-padded with "0" to 6 digits.
std::string ICode_Correction_Pad6(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 6) text.insert(0, 6 - text.size(), '0');
    return text;
}

std::string ICode_Correction_Id_Key(const C_Node& node) { return node.Distr_Id; }
std::string ICode_Correction_Code_Key(const C_Node& node) { return node.ICode; }
std::string ICode_Correction_Level_Key(const C_Node& node) {
    return ICode_Correction_Pad6(node.Level) + "-" + node.Distr_Id + "-" +
           ICode_Correction_Pad6(node.Order);
}

// Whether the code holds the part anywhere, letters compared without case.
bool ICode_Correction_Contains(std::string_view code, std::string_view part) {
    const auto same = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) ==
               std::toupper(static_cast<unsigned char>(b));
    };
    return std::search(code.begin(), code.end(), part.begin(), part.end(), same) != code.end();
}

int ICode_Correction_Base36(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int upper = std::toupper(static_cast<unsigned char>(c));
    return upper >= 'A' && upper <= 'Z' ? upper - 'A' + 10 : 0;
}

}  // namespace

// ---- C_node_list

void C_node_list::add(C_Node* node) {
    if (node->Order > ICode_Correction_Max_Order) node->Order = 1;
    f_items.emplace_back(node->Distr_Id, node);
}

void C_node_list::add_keyed(std::string key, C_Node* node) {
    f_items.emplace_back(std::move(key), node);
}

void C_node_list::sort_by_keys() {
    std::stable_sort(f_items.begin(), f_items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

void C_node_list::rekey_and_sort(std::string (*key_of)(const C_Node&)) {
    for (auto& item : f_items) item.first = key_of(*item.second);
    sort_by_keys();
}

void C_node_list::sort_list() { rekey_and_sort(ICode_Correction_Id_Key); }
void C_node_list::sort_list_by_icode() { rekey_and_sort(ICode_Correction_Code_Key); }
void C_node_list::sort_list_by_level_order() { rekey_and_sort(ICode_Correction_Level_Key); }

C_Node* C_node_list::get_distr_node(std::string_view id) const {
    const auto it = std::lower_bound(
        f_items.begin(), f_items.end(), id,
        [](const auto& item, std::string_view key) { return std::string_view(item.first) < key; });
    return it != f_items.end() && it->first == id ? it->second : nullptr;
}

void C_node_list::free_data() {
    for (auto& item : f_items) delete item.second;
    f_items.clear();
}

int C_node_list::Mark_Duplicate_ICodes() {
    sort_list_by_icode();
    int marked = 0;
    for (std::size_t i = 1; i < f_items.size(); ++i) {
        C_Node* node = f_items[i].second;
        if (node->wrong_icode || f_items[i].first != f_items[i - 1].first) continue;
        node->wrong_duplicate_icode = true;
        ++marked;
    }
    return marked;
}

// ---- C_Node

void C_Node::set_icode_order() {
    icode_Order = 0;
    const std::size_t from = ICode.size() > 3 ? ICode.size() - 3 : 0;
    for (std::size_t i = from; i < ICode.size(); ++i)
        icode_Order = icode_Order * 36 + ICode_Correction_Base36(ICode[i]);
}

std::string C_Node::list_order_text() const {
    return Service_Center + "-" + ICode_Correction_Pad6(Order);
}

void C_Node::add_son(C_Node* node) {
    node->Sponsor = this;
    Sons.add_keyed(node->list_order_text(), node);
}

void C_Node::Sort_Sons() {
    Sons.sort_by_keys();
    for (int i = 1; i < Sons.count(); ++i)
        if (Sons.key(i) == Sons.key(i - 1)) Sons.get_item(i)->wrong_order = true;
}

C_Node* C_Node::get_son_distr(std::string_view id) const {
    std::vector<const C_Node*> pending{this};
    while (!pending.empty()) {
        const C_Node* node = pending.back();
        pending.pop_back();
        for (int i = node->Sons.count() - 1; i >= 0; --i) {
            C_Node* son = node->Sons.get_item(i);
            pending.push_back(son);
        }
        if (node != this && node->Distr_Id == id) return const_cast<C_Node*>(node);
    }
    return nullptr;
}

void C_Node::Collect_Free_Orders() {
    for (int i = 0; i < Sons.count(); ++i)
        Sons.set_key(i, ICode_Correction_Pad6(Sons.get_item(i)->Order));
    Sons.sort_by_keys();
    sons_order_list.clear();
    int expected = 1;
    for (int i = 0; i < Sons.count(); ++i) {
        const int order = Sons.get_item(i)->Order;
        max_sons_order = std::max(max_sons_order, order);
        if (order > expected) sons_order_list.emplace_back(expected, order - 1);
        expected = order + 1;
    }
}

int C_Node::Next_Free_Order() {
    if (sons_order_list.empty()) return ++max_sons_order;
    auto& gap = sons_order_list.front();
    const int order = gap.first++;
    if (gap.first > gap.second) sons_order_list.pop_front();
    return order;
}

void C_Node::adjust_sons_order() {
    Collect_Free_Orders();
    for (int i = 0; i < Sons.count(); ++i) {
        C_Node* son = Sons.get_item(i);
        if (!son->wrong_order) continue;
        son->Order = Next_Free_Order();
        Sons.set_key(i, ICode_Correction_Pad6(son->Order));
    }
    Sons.sort_by_keys();
    sons_order_list.clear();
}

// ---- C_ICode_Correction

void C_ICode_Correction::Show_Count() {
    if (DS_Progress() == nullptr) return;
    const std::string text = std::to_string(Counts.loaded);
    DS_Process_Cap2(text, text);
}

C_Node* C_ICode_Correction::Add_Loaded(std::string id, std::string sponsor, int order, int level,
                                       std::string icode, std::string center) {
    auto* node = new C_Node;
    node->Distr_Id = std::move(id);
    node->Sponsor_Id = std::move(sponsor);
    node->Order = node->old_Order = order;
    node->Level = node->old_Level = level;
    node->ICode = std::move(icode);
    node->old_ICode = node->ICode;
    node->Service_Center = std::move(center);
    node->set_icode_order();
    Nodes.add(node);
    ++Counts.loaded;
    return node;
}

int C_ICode_Correction::Load_Nodes() {
    Counts = {};
    Nodes.free_data();
    DS_Process_Cap1("تحميل البيانات", "Loading Data");
    O_Query query;
    query.set_unidirection(Logic_True);
    const int result =
        Open_Sql_Lines(f_session_id,
                       {"select A.DISTR_ID,A.SPONSOR_ID", " ,A.DISTR_ORDER", " ,A.DISTR_LEVEL",
                        " ,A.ICODE", " ,A.SERVICE_CENTER", " from &DS_DISTR_TBL A",
                        "order by A.DISTR_LEVEL,A.DISTR_ORDER,A.ICODE,A.SPONSOR_ID,A.DISTR_ID"},
                       nullptr, query);
    if (result != 0 && result != -1225) return result;
    for (; query.not_eof(); query.Next()) {
        Add_Loaded(query.AsText_trim("DISTR_ID"), query.AsText_trim("SPONSOR_ID"),
                   query.AsInt("DISTR_ORDER"), query.AsInt("DISTR_LEVEL"),
                   query.AsText_trim("ICODE"), query.AsText_trim("SERVICE_CENTER"));
        if (Counts.loaded % 1000 == 0) Show_Count();
    }
    return 0;
}

void C_ICode_Correction::Build_Node_Tree() {
    Counts.loaded = 0;
    DS_Process_Cap1("بناء شجرة الأعضاء", "Building distr tree");
    std::unordered_map<std::string_view, C_Node*> by_id;
    by_id.reserve(static_cast<std::size_t>(Nodes.count()));
    for (int i = 0; i < Nodes.count(); ++i)
        by_id.emplace(Nodes.get_item(i)->Distr_Id, Nodes.get_item(i));
    // Sons appended in load order, then each sons list sorted once.
    for (int i = 0; i < Nodes.count(); ++i) {
        C_Node* node = Nodes.get_item(i);
        const auto it = by_id.find(node->Sponsor_Id);
        if (it != by_id.end() && it->second != node) it->second->add_son(node);
        ++Counts.loaded;
    }
    for (int i = 0; i < Nodes.count(); ++i) Nodes.get_item(i)->Sort_Sons();
    Nodes.sort_list();
}

void C_ICode_Correction::Mark_Duplicate_ICodes() {
    DS_Process_Cap1("مراجعة تكرار الرقم الداخلي", "Check diplicate icode");
    Counts.duplicates += Nodes.Mark_Duplicate_ICodes();
}

void C_ICode_Correction::Correct_Node(C_Node* node) {
    node->is_processed = true;
    node->adjust_sons_order();
    if (C_Node* sponsor = node->Sponsor; sponsor != nullptr) {
        bool changed = node->wrong_duplicate_icode;
        if (!changed && !ICode_Correction_Contains(node->ICode, sponsor->ICode)) {
            ++Counts.wrong_father;
            node->wrong_icode = true;
        }
        node->Level = sponsor->Level + 1;
        if (node->wrong_icode) changed = true;
        if (node->order_changed()) ++Counts.order_changes;
        if (node->level_changed()) {
            changed = true;
            ++Counts.level_changes;
        }
        // A distributor without a centre of his own codes with his sponsor's, as the rebuild does.
        const std::string& center =
            Is_Empty_Value(node->Service_Center) ? sponsor->Service_Center : node->Service_Center;
        node->ICode = Make_ICode(sponsor->ICode, node->Order, center);
        if (node->icode_changed()) {
            ++Counts.code_changes;
            changed = true;
        }
        if (changed) ++Counts.changed;
    }
    ++Counts.loaded;
}

void C_ICode_Correction::Correct_All() {
    Nodes.sort_list_by_level_order();
    Counts.loaded = 0;
    DS_Process_Cap1("تصحيح الرقم الداخلي", "Correcting ICode  ");
    // Depth first from each node in level order, a node before his sons, sons in their order:
    // a root's whole downline is corrected before the next root.
    std::vector<C_Node*> pending;
    for (int i = 0; i < Nodes.count(); ++i) {
        pending.push_back(Nodes.get_item(i));
        while (!pending.empty()) {
            C_Node* node = pending.back();
            pending.pop_back();
            if (node->is_processed) continue;
            Correct_Node(node);
            for (int s = node->Sons.count() - 1; s >= 0; --s)
                pending.push_back(node->Sons.get_item(s));
        }
    }
}

int C_ICode_Correction::Analyse() {
    const int result = Load_Nodes();
    if (result != 0) return result;
    Build_Node_Tree();
    Mark_Duplicate_ICodes();
    Correct_All();
    return 0;
}

int C_ICode_Correction::Save_Changed_Nodes() {
    DS_Process_Cap1("حفظ البيانات", "Saving Data");
    int result = Delete_Rec_Where(f_session_id, ICode_Correction_Work_Table, "DISTR_ID=DISTR_ID");
    if (result != 0) return result;
    Counts.saved = 0;
    for (int i = 0; i < Nodes.count(); ++i) {
        const C_Node* node = Nodes.get_item(i);
        if (!node->any_changed()) continue;
        ++Counts.saved;
        O_Flds row;
        row.Add_Text_Fld("DISTR_ID", node->Distr_Id);
        row.Add_Text_Fld("ICODE", node->ICode);
        row.Add_Num_Fld("DISTR_LEVEL", node->Level);
        row.Add_Num_Fld("DISTR_ORDER", node->Order);
        result = Insert_Rec(f_session_id, ICode_Correction_Work_Table, row);
        if (result != 0) return result;
    }
    return 0;
}

int C_ICode_Correction::Apply_Temp_Table() {
    // One joined update: SQLite takes UPDATE ... FROM, MariaDB UPDATE ... JOIN.
    if (Session_Native_Driver_Is(f_session_id, "MYSQL"))
        return Exec_Sql_Lines(
            f_session_id,
            {"update &DS_DISTR_TBL a", "join &DS_DISTR_TEMP_TBL b", "  on a.DISTR_ID = b.DISTR_ID",
             "set a.ICODE = b.ICODE", "  ,a.DISTR_LEVEL = b.DISTR_LEVEL",
             "  ,a.DISTR_ORDER = b.DISTR_ORDER"},
            nullptr);
    return Exec_Sql_Lines(f_session_id,
                          {"update &DS_DISTR_TBL as a", "set ICODE = b.ICODE",
                           "  ,DISTR_LEVEL = b.DISTR_LEVEL", "  ,DISTR_ORDER = b.DISTR_ORDER",
                           "from &DS_DISTR_TEMP_TBL b", "where a.DISTR_ID = b.DISTR_ID"},
                          nullptr);
}

int C_ICode_Correction::Save() {
    return Write_In_Session_Transaction(f_session_id, [this] {
        const int result = Save_Changed_Nodes();
        return result != 0 ? result : Apply_Temp_Table();
    });
}

}  // namespace qzv
