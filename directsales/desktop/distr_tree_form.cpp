// The distributor tree view.
#include "directsales/desktop/distr_tree_form.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "core/text_basics.h"
#include "directsales/desktop/distr_form.h"
#include "directsales/kernel/distr_nodes.h"
#include "directsales/kernel/distr_tree.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/id_tree_control.h"

namespace qzv {

// Shows one distributor's downline as a tree and opens a selected distributor in the distributor
// form. Design places the controls and wires one button to Load_Tree and the other to
// Show_Details. Load_Tree reads the downline under F_Distr_Node, which the form owns, and makes
// tree nodes from it with the texts of Distr_Tree_Texts. Details_Form goes the other way, from the
// current tree node's code to a started TB_DS_DISTR, and gives nothing back while no node is
// current.
std::vector<std::string> Distr_Tree_Texts(const C_Distr_Node& node, bool arabic) {
    const std::string level = std::to_string(node.Level);
    const std::string order = std::to_string(node.Order);
    if (arabic)
        return {node.Distr_Id, " - " + node.AName, " - مستوى :<" + level + ">",
                " - الترتيب :<" + order + ">", " - الرقم الداخلي :<" + node.ICode + ">"};
    return {node.Distr_Id, " -  :" + node.LName, " - Level :<" + level + ">",
            " - Order :<" + order + ">", " - ICode :<" + node.ICode + ">"};
}

TDS_Distr_Tree::TDS_Distr_Tree(plat::Component* owner) : O_Form(owner) {}

// F_Distr_Node is a plain owning pointer, so the downline has to be released by hand here; the
// controls are components and are not.
TDS_Distr_Tree::~TDS_Distr_Tree() { Clear_Distr(F_Distr_Node); }

void TDS_Distr_Tree::Design() {
    Set_Dialog_Frame(this, "DS_DISTR_TREE", 640, 520, "شجرة الأعضاء", "Distr. Tree");
    O_IFFrmProp* prop = Place_Form_Properties(this, "DS_DISTR_TREE");
    // The name is a related field of the id: registered once the dictionaries are bound.
    prop->OnStartForm = [this](plat::Component*) { Adjust_Slave_Ctrls(); };
    Distr_Id = Place_Dialog_Edit(this, "Distr_Id", 10, "رقم الموزع", "Distr ID", CONTROL_IS_EDITED);
    Distr_Id->set_Dict_ID("DS_DISTR");
    Distr_Id->set_Validate_Foreign(Logic_True);  // loads the name; an unknown id is let through
    Long_Name = Place_Dialog_Edit(this, "Long_Name", 40, "الإسم", "Name", CONTROL_IS_DISPLAYED);
    Long_Name->set_Master_Ctrl_ID("Distr_Id");
    Long_Name->set_Master_FldName("ANAME");
    Long_Name->set_Master_FldName_Latin("LNAME");
    Long_Name->set_Single_Value(Logic_False);  // both names kept: each language shows its own
    Distr_TREE = Place_Control<O_IDTree>(this, "Distr_TREE", 10, 75, 620, 390);
    ReLoad = Place_Dialog_Button(this, "ReLoad", 10, 480, "&تحميل ", "L&oad");
    ReLoad->set_OnClick([this](plat::Component*) { Load_Tree(); });
    Show_Distr_Btn =
        Place_Dialog_Button(this, "Show_Distr_Btn", 120, 480, "عرض البيانات", "Show Details");
    Show_Distr_Btn->set_OnClick([this](plat::Component*) { Show_Details(); });
}

void TDS_Distr_Tree::Load_Tree() {
    // A fresh root each time: a missing row must not show the previous distributor's values.
    Clear_Distr(F_Distr_Node);
    F_Distr_Node = new C_Distr_Node;
    F_Distr_Node->Distr_Id = Trim_Text(Distr_Id->AsText());
    // Emptied before the two early returns, so an empty or unknown id leaves a blank tree and not
    // the previous distributor's.
    Distr_TREE->Clear_Data();
    if (F_Distr_Node->Distr_Id.empty()) return;
    Load_Distr_Subtree(session_id(), *F_Distr_Node);
    if (F_Distr_Node->ICode.empty()) return;

    // Depth first from the root, sons in order; each node under his sponsor's tree node, found
    // through the ids added so far (the tree's own search walks every node).
    std::unordered_map<std::string, O_TreeNode*> added;
    std::vector<const C_Distr_Node*> pending{F_Distr_Node};
    // pending works as a stack. Sons are pushed when their sponsor is taken off it, so he is
    // already in added when they look him up.
    while (!pending.empty()) {
        const C_Distr_Node* node = pending.back();
        pending.pop_back();
        O_TreeNode* father = nullptr;
        // The root's level is not above itself, so it keeps a null father and becomes a top node.
        // With a root at level 3, a son at level 4 looks up his sponsor; if that id is not in
        // added, he too goes to the top.
        if (node->Level > F_Distr_Node->Level) {
            const auto it = added.find(node->Sponsor_Id);
            if (it != added.end()) father = it->second;
        }
        const std::vector<std::string> a_texts = Distr_Tree_Texts(*node, true);
        const std::vector<std::string> l_texts = Distr_Tree_Texts(*node, false);
        O_IDTreeNode* tree_node =
            Distr_TREE->Add_Text_Node2Father(father, node->Distr_Id, a_texts[0], l_texts[0]);
        // The first text, the id, went in with the node, so this starts at 1. Both languages give
        // five pieces, which lets one index serve both lists; a piece added to one must be added
        // to the other.
        for (std::size_t i = 1; i < a_texts.size(); ++i) {
            tree_node->ATexts().add(a_texts[i]);
            tree_node->LTexts().add(l_texts[i]);
        }
        added.emplace(node->Distr_Id, tree_node);
        // Pushed last to first because the stack gives back the latest: sons 0, 1, 2 go in as 2,
        // 1, 0, and son 0 comes out with his whole downline before son 1.
        for (int i = node->Sons.count() - 1; i >= 0; --i) pending.push_back(node->Sons.get_item(i));
    }
    O_CustomIDTree* tree = Distr_TREE->Tree();
    if (tree->ItemCount() > 0) tree->set_Current_Node(tree->Get(0));
    tree->Invalidate();
}

plat::Owned<TB_DS_DISTR> TDS_Distr_Tree::Details_Form() {
    O_TreeNode* current = Distr_TREE->Tree()->Current_Node();
    if (current == nullptr || current->Code_ID().empty()) return {};
    plat::Owned<TB_DS_DISTR> form{plat::Make<TB_DS_DISTR>(nullptr)};
    // The Owned pointer releases the form, so closing it must not release it as well.
    form->set_release_On_Close(false);
    form->set_session_id(session_id());
    form->Activate_Form();
    form->Start_Form();
    form->set_Language(Language());
    for (const char* button : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
        form->Hide_Button(button);
    // Setting the text from code is followed by an explicit validation, which is what loads the
    // distributor.
    form->Key()->set_AsText(current->Code_ID());
    form->Key()->DoValidate();
    // Done after the load, so that this has the last word on the three buttons' status.
    for (const char* button : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
        form->DEForm_ToolBar()->Status_Btn(button, Logic_False);
    return form;
}

void TDS_Distr_Tree::Show_Details() {
    // The local owner keeps the form alive while it is shown and releases it on return.
    plat::Owned<TB_DS_DISTR> form = Details_Form();
    if (form) form->ShowModal();
}

}  // namespace qzv
