// The repair of the distributors' internal codes without renumbering the tree from scratch: every
// distributor is loaded into an in-memory tree, brothers sharing an order within one service
// centre, codes that occur twice and codes that do not lie under the sponsor's are found, the
// colliding brothers take free orders, levels and codes are recomputed from the top down, and
// only the changed rows are written back through the work table DS_DISTR_TEMP_TBL and one joined
// update.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/object.h"

namespace qzv {

class C_Node;

// Nodes under sort keys; equal keys are accepted and sorting keeps their order. The key of a
// node follows the list's scheme and is read from the node's fields when the list is sorted (no
// key texts are kept). The list never frees its nodes: the one that made them does.
class C_node_list {
public:
    // The keys: the id; the code; level (6 digits), "-", id, "-", order (6 digits); the centre,
    // "-", order (6 digits) of a sons list; the order (6 digits).
    enum class Key_Scheme { by_id, by_icode, by_level_order, by_center_order, by_order };

    // The node under its id; an order above 46650 becomes 1 first (the loaded order stays in
    // old_Order, so the node counts as changed).
    void add(C_Node* node);
    // Appends the node; the list's keys become those of the scheme.
    void add_keyed(Key_Scheme scheme, C_Node* node);
    // By id / by code / by level, id and order / by the scheme.
    void sort_list();
    void sort_list_by_icode();
    void sort_list_by_level_order();
    void sort_by(Key_Scheme scheme);
    Key_Scheme scheme() const { return f_scheme; }
    // Binary search of the id (the list sorted by id): the first node with it, nil when none.
    C_Node* get_distr_node(std::string_view id) const;
    C_Node* get_item(int index) const { return f_items[static_cast<std::size_t>(index)]; }
    // Whether the nodes at the two places have equal keys.
    bool same_key(int a, int b) const;
    int count() const { return static_cast<int>(f_items.size()); }
    // Empties the list; the nodes stay.
    void clear();
    // Of the nodes sharing a code, all but the first in id order (equal ids in list order) get
    // wrong_duplicate_icode (a node already wrong_icode is left as it is); the codes are matched
    // by hashing and the list keeps its order. Answers how many were marked.
    int Mark_Duplicate_ICodes();

private:
    std::vector<C_Node*> f_items;
    Key_Scheme f_scheme = Key_Scheme::by_id;
};

// One distributor of the correction.
class C_Node : public Object {
public:
    std::string Distr_Id, Sponsor_Id, ICode;
    int Level = -1;
    int Order = -1;
    // Free orders among the sons as ranges [from, to], the smallest last: present only while
    // the sons are renumbered (a ranges list, as a gap of thousands would make a list of
    // thousands).
    std::vector<std::pair<int, int>> sons_order_list;
    int max_sons_order = 0;
    std::string old_ICode;
    int old_Level = -1;
    int old_Order = -1;
    int icode_Order = 0;  // the base-36 value of the loaded code's last three characters
    std::string Service_Center;
    C_node_list Sons;           // the direct sons; the nodes are not owned
    C_Node* Sponsor = nullptr;  // not owned
    bool wrong_icode = false;
    bool wrong_duplicate_icode = false;
    bool wrong_order = false;
    bool is_processed = false;

    bool icode_changed() const { return ICode != old_ICode; }
    bool order_changed() const { return Order != old_Order; }
    bool level_changed() const { return Level != old_Level; }
    bool any_changed() const { return icode_changed() || order_changed() || level_changed(); }
    void set_icode_order();
    // The sons-list key: centre, "-", order padded to 6 digits.
    std::string list_order_text() const;
    // Appends the son under his sons-list key; Sort_Sons orders them later.
    void add_son(C_Node* node);
    // The sons sorted by their keys; of the brothers with one centre and order all but the
    // first appended get wrong_order.
    void Sort_Sons();
    // The descendant with the id, depth first, a son before his own downline; nil when none.
    C_Node* get_son_distr(std::string_view id) const;
    // The sons keyed and sorted by order; the gaps of 1, 2 ... before the highest order are
    // the free orders, max_sons_order the highest.
    void Collect_Free_Orders();
    // The smallest free order, or the highest plus 1 when there is no gap left.
    int Next_Free_Order();
    // Each wrong_order son, in order, takes the next free order; the sons are sorted again.
    void adjust_sons_order();
};

// The counters of one run.
struct T_ICode_Correction_Counts {
    int loaded = 0;  // also the running count of each phase
    int saved = 0;
    int changed = 0;
    int order_changes = 0;
    int level_changes = 0;
    int code_changes = 0;
    int wrong_father = 0;  // codes not under their sponsor's
    int duplicates = 0;
};

// One correction: the nodes (owned, made in blocks and freed with the run) and the counters.
class C_ICode_Correction {
public:
    explicit C_ICode_Correction(std::string_view session_id) : f_session_id(session_id) {}
    ~C_ICode_Correction() { Free_Nodes(); }
    C_ICode_Correction(const C_ICode_Correction&) = delete;
    C_ICode_Correction& operator=(const C_ICode_Correction&) = delete;

    C_node_list Nodes;
    T_ICode_Correction_Counts Counts;

    // Counters cleared, nodes freed, every distributor loaded: 0 or the query's code.
    int Load_Nodes();
    // One node as loaded (the loaded values kept as the old ones).
    C_Node* Add_Loaded(std::string id, std::string sponsor, int order, int level, std::string icode,
                       std::string center);
    // Each node under his sponsor, found through a map of the ids (nodes whose sponsor is
    // missing stay roots); the list keeps its load order.
    void Build_Node_Tree();
    void Mark_Duplicate_ICodes();
    // Orders, levels and codes corrected from each root down, roots in level order.
    void Correct_All();
    // Load_Nodes to Correct_All: 0 or the load's code.
    int Analyse();
    // The changed rows into the work table (emptied first): 0 or the first failure's code.
    int Save_Changed_Nodes();
    // The work table's rows onto the distributors by one joined update.
    int Apply_Temp_Table();
    // Save_Changed_Nodes, then the codes other changed rows take parked, then Apply_Temp_Table,
    // in one session transaction (the caller's when one is open, from whose Analyse on the rows
    // stay locked): 0 or the first failure's code with nothing written.
    int Save();

private:
    C_Node* New_Node();
    void Free_Nodes();
    void Correct_Node(C_Node* node);
    void Show_Count();
    std::string f_session_id;
    std::vector<std::unique_ptr<C_Node[]>> f_blocks;
    std::size_t f_block_used = 0, f_block_size = 0;
};

}  // namespace qzv
