// The code tree of a levelled dictionary (see id_tree.h).
#include "ui/grids/id_tree.h"

#include <algorithm>

#include "core/code_formats.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

// ---- O_IDTreeNode

O_IDTreeNode::O_IDTreeNode(O_CustomIDTree* tree) : O_TreeNode(tree), f_id_tree(tree) {}

std::string O_IDTreeNode::Dict_Id() const {
    if (!F_Dict_Id.empty() || f_id_tree == nullptr) return F_Dict_Id;
    return f_id_tree->Dictionary_Id();
}

// Answers true without reading anything while the tree loads incrementally, so a node that is not
// detailed can be opened before its sons are known. Detailed nodes, and all nodes once incremental
// loading is off, go by the sons really attached.
bool O_IDTreeNode::HasChildren() const {
    if (F_Detailed == Logic_False && f_id_tree != nullptr &&
        f_id_tree->Incremental_Loading() == Logic_True)
        return true;
    return Count() > 0;
}

// ---- Properties

void O_CustomIDTree::Create() {
    O_Tree::Create();
    F_Incremental_Loading = Logic_True;
    F_Worked = Logic_False;
    F_Max_Level = 1;
}

// Does nothing before the first load, so a form can set the dictionary, key field, level field and
// top level in any order without a read for each; after that each change reads the rows again.
void O_CustomIDTree::reload_when_worked() {
    if (F_Worked == Logic_True) Begin_Loading();
}

// An unchanged id returns before Clear, keeping the nodes. Otherwise the id is stored and its
// dictionary looked up before the reload, because load() takes its table, filter and level count
// from F_Dict.
void O_CustomIDTree::set_Dictionary_Id(const std::string& id) {
    if (id == F_Dict_Id) return;
    Clear();
    O_Tree::set_Dictionary_Id(id);
    F_Dict = Get_Dict_By_Id(f_session_id, id);
    reload_when_worked();
}

// The lookup is repeated on each call while it finds nothing, so callers must still test the
// result for null.
O_Dict* O_CustomIDTree::Dict() {
    if (F_Dict == nullptr && !F_Dict_Id.empty()) F_Dict = Get_Dict_By_Id(f_session_id, F_Dict_Id);
    return F_Dict;
}

void O_CustomIDTree::set_Key_fld_Name(const std::string& name) {
    if (name == F_Key_fld_Name) return;
    Clear();
    F_Key_fld_Name = name;
    reload_when_worked();
}

const std::string& O_CustomIDTree::Level_fld_Name() {
    if (F_Level_fld_Name.empty() && Dict() != nullptr && Dict()->max_levels() > 1)
        F_Level_fld_Name = "ID_LEVEL";
    return F_Level_fld_Name;
}

void O_CustomIDTree::set_Level_fld_Name(const std::string& name) {
    if (name == F_Level_fld_Name) return;
    Clear();
    F_Level_fld_Name = name;
    reload_when_worked();
}

// A level of 0 or less is ignored and leaves both the tree and the old limit as they were.
void O_CustomIDTree::set_Max_Level(int level) {
    if (level == F_Max_Level || level <= 0) return;
    Clear();
    F_Max_Level = level;
    reload_when_worked();
}

// The dictionary's table is copied into F_TableInfo on each call, so it takes the place of one
// given through set_TableInfo.
O_Table_Info* O_CustomIDTree::TableInfo() {
    if (O_Dict* dict = Dict(); dict != nullptr && dict->Table_Info() != nullptr)
        F_TableInfo = dict->Table_Info();
    return F_TableInfo;
}

void O_CustomIDTree::set_TableInfo(O_Table_Info* info) {
    if (info == TableInfo()) return;
    Clear();
    F_TableInfo = info;
    reload_when_worked();
}

// Arabic and Latin columns are read in pairs by position, so the shorter list sets the count:
// three Arabic and two Latin columns give 2, and the third Arabic one is not read.
int O_CustomIDTree::Used_Flds_Count() const {
    return std::min(F_Aused_flds.count(), F_Lused_flds.count());
}

// Runs on each load, so the handlers may answer differently from one load to the next. A handler
// that is not set leaves its list empty, which makes Used_Flds_Count 0 and the nodes without texts
// on either side.
void O_CustomIDTree::Load_Used_Flds() {
    auto names = [](const auto& event, Text_Lines& used) {
        used.clear();
        if (!event) return;
        O_Flds flds;
        event(flds);
        for (int i = 0; i < flds.count(); ++i)
            if (flds.Get(i) != nullptr) used.add(flds.Get(i)->Fld_Name());
    };
    names(F_Get_Arb_Flds_Event, F_Aused_flds);
    names(F_Get_Lat_Flds_Event, F_Lused_flds);
}

// ---- Nodes from records

int O_CustomIDTree::Load_Node_data(O_IDTreeNode* node) {
    // A non-zero result of the read is handed back and leaves the node unchanged.
    O_Dict* dict = Dict();
    if (dict == nullptr || node == nullptr) return 0;
    O_Flds row;
    const int result = Get_Dict_Code_Row_Filtered(*dict, node->FID, "", Logic_True, row);
    if (result == 0) Load_Node_data_From_Flds(node, row);
    return result;
}

int O_CustomIDTree::Load_Node_data_From_Flds(O_IDTreeNode* node, const O_Flds& flds) {
    const std::string& level_fld = Level_fld_Name();
    node->FID = flds.get_text(F_Key_fld_Name);
    node->F_ID_Level = level_fld.empty() ? 1 : flds.get_int(level_fld);
    // With fewer than two levels no row can have sons, so each node counts as detailed and
    // Load_Children never queries for it.
    node->F_Detailed =
        Dict() == nullptr || Dict()->max_levels() < 2 ? Logic_True : flds.get_logic("DETAILED");
    node->FATexts.clear();
    node->FLTexts.clear();
    for (int i = 0; i < Used_Flds_Count(); ++i) {
        if (flds.Fld_Is_Exist(F_Aused_flds[i]) != nullptr)
            node->FATexts.add(flds.get_text(F_Aused_flds[i]));
        if (flds.Fld_Is_Exist(F_Lused_flds[i]) != nullptr)
            node->FLTexts.add(flds.get_text(F_Lused_flds[i]));
    }
    if (!FBlockInsert) Invalidate();
    return 0;
}

O_IDTreeNode* O_CustomIDTree::Add_Node_By_Flds(O_TreeNode* father, const O_Flds& flds) {
    auto node = std::make_unique<O_IDTreeNode>(this);
    O_IDTreeNode* n = node.get();
    Load_Node_data_From_Flds(n, flds);
    Add(father, std::move(node));
    // Indexed only after the fields are read, since the key is the node's FID. The raw pointer
    // stays good after the move because the tree now owns the same object.
    if (f_indexing) f_id_index[n->FID].push_back(n);
    return n;
}

O_TreeNode* O_CustomIDTree::father_by_id(const std::string& id) const {
    if (!f_indexing) return GetIDItem(id);
    const auto found = f_id_index.find(id);
    if (found == f_id_index.end()) return nullptr;
    // Repeated ids: the first node in depth-first order, as a search from the root finds it.
    O_TreeNode* first = found->second.front();
    for (O_TreeNode* n : found->second)
        if (Tree_Node_Precedes(n, first)) first = n;
    return first;
}

// The father is found by code, not by row position: a level 3 row looks for the node whose id is
// its own code cut to level 2. Level 1 rows, and rows whose father is not in the tree, are added
// with no father.
O_IDTreeNode* O_CustomIDTree::Add_Child_Node_By_Flds(const O_Flds& flds) {
    const std::string& level_fld = Level_fld_Name();
    const int level = level_fld.empty() ? 1 : flds.get_int(level_fld);
    O_TreeNode* father = nullptr;
    if (level >= 2 && Dict() != nullptr)
        father =
            father_by_id(Dict()->Format().Level_Text(flds.get_text(F_Key_fld_Name), level - 1));
    return Add_Node_By_Flds(father, flds);
}

O_IDTreeNode* O_CustomIDTree::Add_Current_Node_Child_By_Flds(const O_Flds& flds) {
    return Add_Node_By_Flds(Current_Node(), flds);
}

// ---- Loading

T_Logic O_CustomIDTree::Begin_Loading() { return load(false); }

// Without a table and a dictionary id it returns before Clear and the nodes stay; with an id whose
// dictionary is not found the tree has already been emptied.
T_Logic O_CustomIDTree::load(bool every_level) {
    if (F_TableInfo == nullptr && F_Dict_Id.empty()) return Logic_False;
    Clear();
    O_Dict* dict = Dict();
    if (dict == nullptr) return Logic_False;
    Load_Used_Flds();
    F_Worked = Logic_True;
    const std::string& level_fld = Level_fld_Name();
    if (level_fld.empty()) return Logic_True;  // rows are read only with a level field

    // The levels are bound and compared as numbers, so that level 10 comes after level 9.
    O_Flds levels;
    levels.Add_Num_Fld(level_fld, F_Max_Level);
    // Sorting by level first puts each father in the tree before its sons look for it; the key
    // then orders the brothers.
    O_Flds order;
    order.Add_Text_Fld(level_fld, "");
    order.Add_Text_Fld(F_Key_fld_Name, "");
    O_Query query;
    const std::string filter = dict->Dict_Filter("", Logic_False);
    // With a Max_Level of 2 the second form reads levels 1 and 2, and Load_Children fetches the
    // rest on opening.
    const int opened =
        every_level ? Open_Rec_Query_By_Info(f_session_id, TableInfo(), nullptr, &query, filter,
                                             Logic_False, &order)
                    : Open_Rec_Key_Op_Query_By_Info(f_session_id, TableInfo(), &levels, &query,
                                                    filter, "<=", Logic_False, &order);
    if (opened == 0) {
        BeginUpdate();
        f_indexing = true;
        try {
            for (; query.not_eof(); query.Next())
                if (std::unique_ptr<O_Flds> row = query.Row_To_Flds()) Add_Child_Node_By_Flds(*row);
        } catch (...) {
            // The index holds unowned node pointers, so it must not outlive the load on either
            // path, and EndUpdate has to match BeginUpdate before the exception goes on.
            f_indexing = false;
            f_id_index.clear();
            EndUpdate();
            throw;
        }
        f_indexing = false;
        f_id_index.clear();
        EndUpdate();
    }
    if (ItemCount() > 0) {
        Set_Current_Silently(Get(0));
        Changed();
    }
    return Logic_True;
}

// Sons are read at most once per node. Nodes that already have sons from the full load are
// skipped, as are detailed nodes and those of a tree that has never loaded.
void O_CustomIDTree::Load_Children(O_IDTreeNode* node) {
    if (node == nullptr || F_Worked == Logic_False || node->Count() > 0 ||
        node->F_Detailed == Logic_True || node->F_Loaded == Logic_True || Dict() == nullptr)
        return;
    const std::string& level_fld = Level_fld_Name();
    if (!level_fld.empty()) {
        std::string condition;
        Dict_Code_Condition(F_Key_fld_Name, node->FID, Dict(), condition);
        O_Flds level;
        // Only the next level is read: a node of level 2 gets the rows of level 3 that meet the
        // condition made from its code.
        level.Add_Num_Fld(level_fld, node->F_ID_Level + 1);
        O_Flds order;
        order.Add_Text_Fld(F_Key_fld_Name, "");
        O_Query query;
        if (Open_Rec_Query_By_Info(f_session_id, TableInfo(), &level, &query, condition,
                                   Logic_False, &order) == 0)
            for (; query.not_eof(); query.Next())
                if (std::unique_ptr<O_Flds> row = query.Row_To_Flds()) Add_Node_By_Flds(node, *row);
    }
    // Set even when no row came back, so opening a node without sons does not repeat the query.
    node->Set_Loaded();
}

void O_CustomIDTree::Expand_Node(O_TreeNode* node) {
    // The sons must be attached before the base class opens the node. A node of another type casts
    // to null, which Load_Children ignores.
    if (F_Incremental_Loading == Logic_True) Load_Children(dynamic_cast<O_IDTreeNode*>(node));
    O_Tree::Expand_Node(node);
}

void O_CustomIDTree::FullExpand() {
    if (F_Worked == Logic_True && F_Incremental_Loading == Logic_True) {
        // Switched off before the load, so that the expansion below finds the sons in place and
        // Expand_Node runs no query per node.
        F_Incremental_Loading = Logic_False;
        // Every level, not only those up to Max_Level: the nodes opened so far stay shown.
        load(true);
    }
    O_Tree::FullExpand();
}

}  // namespace qzv
