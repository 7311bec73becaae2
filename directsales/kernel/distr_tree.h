// The rebuild of the distributors' internal codes, levels and orders (the whole tree or one
// distributor's downline) and the loading of one distributor's downline into a node tree.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    C_Distr_Node_list Root_list;
    O_Owning_List<C_Distr_Node, C_Distr_Node_list> List;  // every node, in load order
    C_Distr_Node_list missed_List;
    int Counter = 0;

    int Max_Count() const { return List.count(); }
    // The first node of List with the id, nil when none.
    C_Distr_Node* Get_list_Node(std::string_view id) const;

    // The distributor's own row as a settled node: 0 (nothing loaded for the whole tree), -1225
    // when he has no row, or the read's code.
    int Load_root_node();
    // Every distributor (below distr_level) as a node (Add_Row); 0 or the query's code.
    int Load();
    // One loaded row as a node of List; a root (his sponsor an empty value) is coded at once:
    // level 1 and the next order among the roots of his centre.
    C_Distr_Node* Add_Row(std::string id, std::string sponsor, std::string center, std::string code,
                          int level, int order);
    // Each node under its sponsor (brothers in stored order, then by id), or into missed_List.
    void Adjust_List();
    // Codes, levels and orders below the roots.
    void Build_ICode();
    void Build_ICode_Node(C_Distr_Node* node);
    // Writes the settled nodes whose code, order or level changed, in one transaction (the
    // caller's when one is open), the codes other nodes take parked first: 0, or the first
    // failure's code with nothing written.
    int Save_ICode();
    // The nodes no root reached, in the session's error log.
    int Write_Error_List();

private:
    C_Distr_Node* Add_Node(std::unique_ptr<C_Distr_Node> node);
    // Build_ICode_Node of a node whose place among his sponsor's sons is known.
    void Build_From(C_Distr_Node* node, int place);
    void Show_Count();

    std::unordered_map<std::string_view, C_Distr_Node*> f_by_id;
    std::map<std::string, int> f_roots_of_center;  // roots so far by the centre part of the code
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
