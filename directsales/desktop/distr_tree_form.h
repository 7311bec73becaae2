// The form "DS_DISTR_TREE" ("Distr. Tree"): one distributor's downline as a tree, each node
// naming a distributor with his name, level, order and internal code; "Show Details" opens the
// selected one read-only in the distributor form.
#pragma once

#include <string>
#include <vector>

#include "ui/forms/dictionary_form.h"

namespace qzv {

class C_Distr_Node;
class O_EDIT;
class O_IDTree;
class O_UserBtn;
class TB_DS_DISTR;

// The node's text pieces in Arabic or Latin, shown one after the other.
std::vector<std::string> Distr_Tree_Texts(const C_Distr_Node& node, bool arabic);

class TDS_Distr_Tree : public O_Form {
protected:
    explicit TDS_Distr_Tree(plat::Component* owner);

public:
    ~TDS_Distr_Tree() override;
    void Design() override;

    // The typed distributor's downline read afresh and shown: he at the top, each distributor
    // under his sponsor's node; the first top node made current. An unknown id or a
    // distributor without a code shows nothing.
    void Load_Tree();
    // The distributor form, started in this form's language with the current node's
    // distributor loaded and saving, modifying and deleting hidden; none without a current
    // node. The caller shows it.
    plat::Owned<TB_DS_DISTR> Details_Form();
    // Details_Form shown modally.
    void Show_Details();

    const C_Distr_Node* Root() const { return F_Distr_Node; }

    O_EDIT* Distr_Id = nullptr;  // owned as components
    O_EDIT* Long_Name = nullptr;
    O_IDTree* Distr_TREE = nullptr;
    O_UserBtn* ReLoad = nullptr;
    O_UserBtn* Show_Distr_Btn = nullptr;

private:
    C_Distr_Node* F_Distr_Node = nullptr;  // owned with its downline
};

}  // namespace qzv
