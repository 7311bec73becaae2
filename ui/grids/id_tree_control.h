// The code tree placed on forms: a system control holding one code tree (id_tree.h) over its
// whole client area, passing its language, colour, font and enabling to the tree, with the
// tree's properties and events read and written through it, and nodes added by id and texts.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ui/controls/pre_control.h"
#include "ui/grids/id_tree.h"

namespace qzv {

class O_IDTree : public O_PreControl {
protected:
    explicit O_IDTree(plat::Component* owner);

public:
    // The control, then its tree: owned, placed in it with the parent's colour over the whole
    // client area; the control takes the tree's size.
    void Create() override;

    O_CustomIDTree* Tree() const { return F_Tree; }

    T_Logic Begin_Loading() { return F_Tree->Begin_Loading(); }
    // Clears the tree and repaints it.
    void Clear_Data() override;
    // A new code node with its id and its Arabic and Latin text, the last son of the parent
    // (top level when none).
    O_IDTreeNode* Add_Text_Node2Father(O_TreeNode* AParentNode, std::string_view Node_Id,
                                       std::string_view AText, std::string_view LText);
    // The parent is the node of the id Parent_Id; an unknown id gives the top level.
    O_IDTreeNode* Add_Text_Node(std::string_view Parent_Id, std::string_view Node_Id,
                                std::string_view AText, std::string_view LText);

    // ---- The tree's properties and events.
    O_Table_Info* TableInfo() { return F_Tree->TableInfo(); }
    void set_TableInfo(O_Table_Info* info) { F_Tree->set_TableInfo(info); }
    void set_Get_Arabic_Fields_Event(Get_Arabic_Fields event) {
        F_Tree->set_Get_Arabic_Fields_Event(std::move(event));
    }
    void set_Get_Latin_Fields_Event(Get_Latin_Fields event) {
        F_Tree->set_Get_Latin_Fields_Event(std::move(event));
    }
    const std::string& Dictionary_Id() const { return F_Tree->Dictionary_Id(); }
    void set_Dictionary_Id(const std::string& id) { F_Tree->set_Dictionary_Id(id); }
    const std::string& Key_fld_Name() const { return F_Tree->Key_fld_Name(); }
    void set_Key_fld_Name(const std::string& name) { F_Tree->set_Key_fld_Name(name); }
    const std::string& Level_fld_Name() { return F_Tree->Level_fld_Name(); }
    void set_Level_fld_Name(const std::string& name) { F_Tree->set_Level_fld_Name(name); }
    int Max_Level() const { return F_Tree->Max_Level(); }
    void set_Max_Level(int level) { F_Tree->set_Max_Level(level); }
    int row_height() const { return F_Tree->row_height(); }
    void set_row_height(int height) { F_Tree->set_row_height(height); }
    t_node_image_shape image_shape() const { return F_Tree->image_shape(); }
    void set_image_shape(t_node_image_shape shape) { F_Tree->set_image_shape(shape); }
    void set_OnChange(T_TreeChangeEvent event) { F_Tree->FOnChange = std::move(event); }
    void set_BeforeChange(T_TreeBeforeChangeEvent event) {
        F_Tree->FBeforeChange = std::move(event);
    }
    void set_OnExpand(T_TreeExpandEvent event) { F_Tree->FOnExpand = std::move(event); }
    void set_OnCollapse(T_TreeCollapseEvent event) { F_Tree->FOnCollapse = std::move(event); }
    void set_OnFullExpand(T_TreeFullExpandEvent event) { F_Tree->FOnFullExpand = std::move(event); }
    void set_OnFullCollapse(T_TreeFullCollapseEvent event) {
        F_Tree->FOnFullCollapse = std::move(event);
    }
    void set_OnDblClick(plat::Notify_Event event) { F_Tree->OnDblClick = std::move(event); }

    // ---- Overrides.
    // The tree takes the control's language.
    void set_Language(T_Language language) override;
    void Loaded() override;
    plat::Color Color() const override;
    void set_Color(plat::Color color) override;
    // Focuses the tree when it can take the focus.
    void SetFocus() override;

protected:
    void Enabled_Changed() override;
    void Font_Changed() override;

private:
    O_CustomIDTree* F_Tree = nullptr;  // owned as a component of the control
};

}  // namespace qzv
