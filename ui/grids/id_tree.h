// The code tree of a levelled dictionary: the rows of the dictionary's table hung under the row
// whose code is their code cut to the level above, chosen columns shown as the nodes' Arabic and
// Latin texts, the levels up to Max_Level read at once and the deeper ones read under a node
// when it is first opened.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_search.h"
#include "ui/grids/tree_control.h"

namespace qzv {

class O_CustomIDTree;
class O_Dict;
class O_Table_Info;

// The form lists the columns whose values form the nodes' Arabic (Latin) texts.
using Get_Arabic_Fields = std::function<void(O_Flds& Aflds)>;
using Get_Latin_Fields = std::function<void(O_Flds& Lflds)>;

class O_IDTreeNode : public O_TreeNode {
public:
    explicit O_IDTreeNode(O_CustomIDTree* tree);

    // The node's own dictionary id, else the tree's.
    std::string Dict_Id() const override;
    // A node that is not detailed may have sons while the tree loads them on opening.
    bool HasChildren() const override;
    void Set_Loaded() { F_Loaded = Logic_True; }

    T_Logic F_Loaded = Logic_False;
    T_Logic F_Detailed = Logic_False;
    int F_ID_Level = 1;

private:
    O_CustomIDTree* f_id_tree;
};

class O_CustomIDTree : public O_Tree {
protected:
    explicit O_CustomIDTree(plat::Component* owner) : O_Tree(owner) {}

public:
    void Create() override;

    // Changing these clears the tree and, once it has loaded, loads it again.
    void set_Dictionary_Id(const std::string& id) override;
    const std::string& Key_fld_Name() const { return F_Key_fld_Name; }
    void set_Key_fld_Name(const std::string& name);
    // The stored name; when empty and the dictionary's format has levels, "ID_LEVEL".
    const std::string& Level_fld_Name();
    void set_Level_fld_Name(const std::string& name);
    int Max_Level() const { return F_Max_Level; }
    void set_Max_Level(int level);
    // The dictionary's table when there is a dictionary, else the one set.
    O_Table_Info* TableInfo();
    void set_TableInfo(O_Table_Info* info);
    O_Dict* Dict();
    T_Logic Incremental_Loading() const { return F_Incremental_Loading; }
    void set_Incremental_Loading(T_Logic on) { F_Incremental_Loading = on; }
    T_Logic Worked() const { return F_Worked; }

    Get_Arabic_Fields& Get_Arabic_Fields_Event() { return F_Get_Arb_Flds_Event; }
    Get_Latin_Fields& Get_Latin_Fields_Event() { return F_Get_Lat_Flds_Event; }
    void set_Get_Arabic_Fields_Event(Get_Arabic_Fields event) {
        F_Get_Arb_Flds_Event = std::move(event);
    }
    void set_Get_Latin_Fields_Event(Get_Latin_Fields event) {
        F_Get_Lat_Flds_Event = std::move(event);
    }

    int Used_Flds_Count() const;
    // The full load of the levels up to Max_Level: '1' when it loaded.
    T_Logic Begin_Loading();
    // Reads the dictionary row of the node's code and fills the node from it.
    int Load_Node_data(O_IDTreeNode* node);
    int Load_Node_data_From_Flds(O_IDTreeNode* node, const O_Flds& flds);
    O_IDTreeNode* Add_Node_By_Flds(O_TreeNode* father, const O_Flds& flds);
    O_IDTreeNode* Add_Child_Node_By_Flds(const O_Flds& flds);
    O_IDTreeNode* Add_Current_Node_Child_By_Flds(const O_Flds& flds);
    // Reads the sons of a node opened for the first time.
    void Load_Children(O_IDTreeNode* node);

    // Ends incremental loading: every level is read again, then every node is expanded.
    void FullExpand() override;
    void Expand_Node(O_TreeNode* node) override;

private:
    T_Logic load(bool every_level);
    void Load_Used_Flds();
    void reload_when_worked();
    O_TreeNode* father_by_id(const std::string& id) const;

    O_Table_Info* F_TableInfo = nullptr;
    T_Logic F_Worked = Logic_False;
    std::string F_Key_fld_Name;
    std::string F_Level_fld_Name;
    int F_Max_Level = 1;
    Get_Arabic_Fields F_Get_Arb_Flds_Event;
    Get_Latin_Fields F_Get_Lat_Flds_Event;
    O_Dict* F_Dict = nullptr;
    Text_Lines F_Aused_flds;
    Text_Lines F_Lused_flds;
    T_Logic F_Incremental_Loading = Logic_True;
    // While a full load runs: the nodes by id, so that each father is found at once.
    std::unordered_map<std::string, std::vector<O_TreeNode*>> f_id_index;
    bool f_indexing = false;
};

}  // namespace qzv
