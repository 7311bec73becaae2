// The rebuild of the distributors' internal codes, levels and orders (the whole tree or one
// distributor's downline) and the loading of one distributor's downline into a node tree.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "directsales/kernel/distr_nodes.h"

namespace qzv {

// The texts the rebuild shows.
inline constexpr std::string_view Distr_ICode_Loading_Cap =
    "Build Distr ICode -----  Phase 1 .. Loading ";
inline constexpr std::string_view Distr_ICode_Building_Cap =
    "Build Distr ICode -----  Phase 2 .. Building ICode ";
inline constexpr std::string_view Distr_ICode_Saving_Cap =
    "Build Distr ICode -----  Phase 3 .. Saving ICode ";
inline constexpr std::string_view Distr_ICode_Saved_Msg =
    "save Successuflly -- Number of recoed saved = ";
inline constexpr std::string_view Distr_ICode_Save_Error_Msg = "Error in saving data";

// A node of a rebuild. The nodes stand in one array in load order; their texts are views of
// the tree's text blocks and live as long as the tree.
struct T_Distr_Tree_Node {
    std::string_view Distr_Id;
    std::string_view Sponsor_Id;  // empty value for a root
    std::string_view Service_Center;
    std::string_view ICode;            // the code built for him, else the stored one
    std::string_view Stored_Code;      // as loaded
    int Sponsor = -1;                  // his sponsor's index in the list; -1 when not placed
    int First_Son = 0, Son_Count = 0;  // his sons: a range of the tree's sons array
    int Level = 1, Order = 0;
    int Stored_Level = 0, Stored_Order = 0;
    bool valid = false;  // the code is settled
    bool Code_Changed = false;

    bool Changed() const { return Code_Changed || Level != Stored_Level || Order != Stored_Order; }
};

// The nodes of a rebuild, in load order.
class T_Distr_Tree_Nodes {
public:
    int count() const { return static_cast<int>(f_nodes.size()); }
    const T_Distr_Tree_Node* Item(int index) const { return &f_nodes[Place(index)]; }
    T_Distr_Tree_Node* Item(int index) { return &f_nodes[Place(index)]; }

private:
    friend class C_Distr_Tree;
    static std::size_t Place(int index) { return static_cast<std::size_t>(index); }
    std::vector<T_Distr_Tree_Node> f_nodes;
};

// Texts copied into blocks that never move, so that views of them stay valid; a text that
// continues the one written last is written as its continuation only (the codes of a chain of
// sons then take the room of the deepest one).
class T_Distr_Text_Blocks {
public:
    T_Distr_Text_Blocks() = default;
    T_Distr_Text_Blocks(const T_Distr_Text_Blocks&) = delete;
    T_Distr_Text_Blocks& operator=(const T_Distr_Text_Blocks&) = delete;

    std::string_view Add(std::string_view text);
    // `head` followed by `tail`: written after `head` when `head` was the last text written
    // and its block has room, else as a new text.
    std::string_view Add_After(std::string_view head, std::string_view tail);

private:
    char* Room(std::size_t size);
    std::vector<std::unique_ptr<char[]>> f_blocks;
    char* f_free = nullptr;  // the first free character of the last block
    std::size_t f_left = 0;  // free characters there
    std::string_view f_last;
};

// One rebuild: the nodes loaded, the roots codes are built from, and those whose sponsor was not
// loaded.
class C_Distr_Tree : public Object {
public:
    // `distr_id` empty (an empty value) for the whole tree; `distr_level` above 0 loads only the
    // distributors below that level.
    C_Distr_Tree(std::string_view session_id, std::string_view distr_id, int distr_level);
    ~C_Distr_Tree() override;
    C_Distr_Tree(const C_Distr_Tree&) = delete;
    C_Distr_Tree& operator=(const C_Distr_Tree&) = delete;

    std::string session_id;
    std::string distr_id;
    int distr_level = 0;
    std::vector<int> Root_list;  // indexes in List
    T_Distr_Tree_Nodes List;     // every node, in load order
    std::vector<int> missed_List;
    int Counter = 0;

    int Max_Count() const { return List.count(); }
    // The index of the first node of List with the id, -1 when none.
    int Get_list_Node(std::string_view id) const;

    // The distributor's own row as a settled node: 0 (nothing loaded for the whole tree), -1225
    // when he has no row, or the read's code.
    int Load_root_node();
    // Every distributor (below distr_level) as a node (Add_Row); 0 or the query's code.
    int Load();
    // One loaded row as a node of List (the texts are copied); a root (his sponsor an empty
    // value) is coded at once: level 1 and the next order among the roots of his centre.
    int Add_Row(std::string_view id, std::string_view sponsor, std::string_view center,
                std::string_view code, int level, int order);
    // Each node under its sponsor (brothers in load order), or into missed_List.
    void Adjust_List();
    // Codes, levels and orders below the roots.
    void Build_ICode();
    void Build_ICode_Node(int node);
    // Writes the settled nodes whose code, order or level changed, in one transaction (the
    // caller's when one is open), the codes other nodes take parked first: 0, or the first
    // failure's code with nothing written.
    int Save_ICode();
    // The nodes no root reached, in the session's error log.
    int Write_Error_List();

private:
    int Add_Node(const T_Distr_Tree_Node& node);
    // Settles the node on the code of his sponsor's code and his order, his level and order.
    void Settle(T_Distr_Tree_Node& node, std::string_view parent_code, int level, int order);
    // Build_ICode_Node of a node whose place among his sponsor's sons is known.
    void Build_From(int node, int place);
    void Show_Count();
    // The slot of the id in f_by_id: the node's index there, or -1 for a free slot.
    std::size_t Id_Slot(std::string_view id, std::size_t hash) const;
    void Grow_Ids();

    T_Distr_Text_Blocks f_texts;   // ids, sponsors and centres
    T_Distr_Text_Blocks f_stored;  // the stored codes, each after the one loaded before it
    T_Distr_Text_Blocks f_codes;   // the codes built
    std::vector<int> f_sons;       // the sons of every node, each node's in one range
    // The first node of each id: open addressing over a power of two of slots, each the node's
    // index (-1 free) beside its id's hash.
    struct Id_Slot_Entry {
        std::size_t hash = 0;
        int node = -1;
    };
    std::vector<Id_Slot_Entry> f_by_id;
    std::map<std::string, int> f_roots_of_center;  // roots so far by the centre part of the code
    std::vector<std::pair<int, int>> f_pending;    // the walk's nodes still to settle
    std::string f_group;                           // the code group being made
};

// Rebuilds the codes of the whole tree (empty id, level 0) or of a distributor's downline (his
// id and his level), loading and saving in one transaction (rows read locked until it ends):
// 0, -1225 when the distributor has no row (nothing changed), or the save's code.
int Rebuild_Distr_ICode(std::string_view session_id, std::string_view distr_id, int level);

// Fills the root (its Distr_Id set) from its row and hangs its downline below it, brothers in
// their stored order. A root without a row or without a code gets nothing; a row whose sponsor
// is not loaded stays out (freed). The caller frees the tree with Clear_Sons on the root.
void Load_Distr_Subtree(std::string_view session_id, C_Distr_Node& root);

}  // namespace qzv
