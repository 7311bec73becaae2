// The tree control: the outline (tree_outline.h) shown as one column of the layer's drawn grid,
// one row per visible node, with connecting lines, a folder or leaf bitmap and the node's texts
// in the tree's language, mirrored for right-to-left languages; the tree's keys, clicks, row
// height from the font, the column as wide as the widest visible node, and printing the whole
// tree as one picture. O_Tree publishes it for forms.
#pragma once

#include <cstdint>
#include <string>

#include "core/enumerations.h"
#include "platform/gui/custom_grid.h"
#include "platform/gui/text_width_bound.h"
#include "ui/grids/tree_outline.h"

namespace qzv {

class O_PopupMenu;

enum t_node_image_shape : int { isMenu, isFolder };
enum T_Tree_Bmp_Type : int { tbtOpen, tbtClose, tbtLeaf };

// The width of the node bitmaps, shared by every tree of the program: 9 at start, raised by
// each wider bitmap a tree loads.
int Tree_Bitmap_Width();

class O_CustomTree : public plat::Custom_Grid, public O_Tree_Outline {
protected:
    explicit O_CustomTree(plat::Component* owner);

public:
    void Create() override;

    // Virtual slots new here (before the outline's).
    virtual void set_Dictionary_Id(const std::string& id) { F_Dict_Id = id; }
    virtual void set_image_shape(t_node_image_shape shape);
    // The tree's own menu, "Expand All" and "Collapse All", made the tree's popup menu.
    virtual void Create_Popup_Menu();

    const std::string& Dictionary_Id() const { return F_Dict_Id; }
    t_node_image_shape image_shape() const { return f_image_shape; }
    // Loads the bitmap of a role from the program's named bitmaps, white clear, and raises the
    // shared bitmap width when it is wider.
    void Set_Bitmap(T_Tree_Bmp_Type type, const std::string& name);

    void set_Language(T_Language language) override;
    int Direction() const { return F_Direction; }

    bool DottedLine() const { return FDottedLine; }
    void set_DottedLine(bool on);
    int ItemHeight() const { return FItemHeight; }
    // The value given is replaced by the one computed from the font.
    void set_ItemHeight(int height);
    int row_height() const { return f_row_height; }
    void set_row_height(int height);
    T_Logic BoldOnSelect() const { return FBoldOnSelect; }
    void set_BoldOnSelect(T_Logic on) { FBoldOnSelect = on; }
    plat::Color Selected_Node_Color() const { return FSelected_Node_Color; }
    void set_Selected_Node_Color(plat::Color c);
    // A picture stretched over the client area where no row is drawn (not owned).
    plat::Bitmap* background_bitmap() const { return f_background_bitmap; }
    void set_background_bitmap(plat::Bitmap* bitmap);
    const std::string& session_id() const { return f_session_id; }
    void set_session_id(const std::string& id) { f_session_id = id; }

    // Drawing: the width a node needs, and the indentation of a level.
    int GetNodeDisplayWidth(O_TreeNode* node) override;
    int Indent(int level) const;
    // Draws the node's row in the rectangle, without the current-row band when printing.
    void Draw_Node_Row(plat::Canvas& canvas, O_TreeNode* node, const plat::Rect& rect,
                       bool printing, int client_width);
    // Prints the fully expanded tree as one picture on the program's printer.
    void Print_Tree();

    // The node of the row under a point: the root outside the rows of a tree with nodes, none
    // for an empty tree.
    O_TreeNode* GetItem(int x, int y) const;

    // Passes a key to the tree's key handling, so that a form can forward keys.
    void Process_Key(plat::Key_Code& key, plat::Shift_State shift) { KeyDown(key, shift); }

    void Expand_Node(O_TreeNode* node) override;
    void Loaded() override;

    void Paint(plat::Canvas& canvas) override;
    void DrawCell(int col, int row, const plat::Rect& rect, unsigned state) override;
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;
    void KeyPress(char32_t& key) override;
    void Click() override;
    void DblClick() override;

protected:
    int Current_Row() const override { return Row(); }
    void Move_Row(int row) override;
    void Set_Row_Count(int count) override;
    void Refresh_View() override;
    void Font_Changed() override;
    void Resize() override;

    void Compute_Row_Height();
    void Refresh_Column_Width();
    // The width of a node's texts (the wider of its two languages), measured again only when
    // its texts or the font (face, size, style) changed since the node was last measured: a
    // refresh of the column over many rows measures only the nodes that changed.
    int Node_Texts_Width(O_TreeNode& node);
    // At least Node_Texts_Width, cheaply: the same sums over the texts' width bounds.
    int Node_Texts_Bound(const O_TreeNode& node);
    // A node's width before its texts: indentation of its level and the bitmap.
    int Node_Lead_Width(const O_TreeNode& node) const;
    // The widest visible node's display width, or `least` when no node is wider.
    int Widest_Row_Width(int least);

    int F_Direction = 1;
    int F_Old_Direction = 1;
    bool FDottedLine = false;
    int FItemHeight = 0;
    bool FIgnoreScrollResize = false;
    bool FSettingWidth = false;
    bool FSettingHeight = false;
    plat::Bitmap F_ClosedBmp;
    plat::Bitmap F_OpenBmp;
    plat::Bitmap F_Leaf;
    plat::Bitmap* f_background_bitmap = nullptr;
    T_Logic FBoldOnSelect = Logic_True;
    plat::Color FSelected_Node_Color = plat::color::silver;
    std::string F_Dict_Id;
    std::string f_session_id;
    int f_row_height = 0;
    // The canvas that measures, and the key of its font.
    plat::Canvas f_measure;
    std::uint64_t f_measure_font_key = 0;
    // The width bounds of texts in the font, that spare measuring nodes that cannot be widest.
    plat::Text_Width_Bound f_bound;
    t_node_image_shape f_image_shape = isFolder;
    O_PopupMenu* FPopupMenu = nullptr;  // owned as a component of the tree
};

class O_Tree : public O_CustomTree {
protected:
    explicit O_Tree(plat::Component* owner) : O_CustomTree(owner) {}

public:
    void Create() override;
};

}  // namespace qzv
