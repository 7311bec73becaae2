// The dictionary-fields form of a report query form: the operator picks, from the query form's
// dictionary field sets, up to ten fields in an order; they become added columns of the report.
// Accepted, the choice is saved for the form and company.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "platform/gui/form.h"

namespace qzv {

class O_Dict_Selected_Fields;

namespace plat {
class Button;
class Combo_Box;
class List_Box;
}  // namespace plat

class TO_Dict_Fields_Form : public plat::Form {
protected:
    // Built by plat::Make.
    explicit TO_Dict_Fields_Form(plat::Component* owner) : plat::Form(owner) {}

public:
    void Create() override;
    // The sets of known dictionaries in DICT_LIST and the selection's fields in SELECTED_LIST.
    void Start(std::string_view session_id, const Text_Lines& set_texts,
               O_Dict_Selected_Fields& selection, T_Language language);

    // The chosen set's fields that may be shown, in OBJ_LIST.
    void Dict_Changed();
    // The highlighted field joins the selection unless it is there or ten are; the highlight
    // moves to the next field.
    void Sel_BtnClick(plat::Component* sender);
    void Del_Selected_btnClick(plat::Component* sender);
    void Up_BtnClick(plat::Component* sender);
    void Down_BtnClick(plat::Component* sender);
    // The selection rebuilt from SELECTED_LIST in its order; OK, and the form closes.
    void Process_BtnClick(plat::Component* sender);

    // A field's key: dictionary id, grid alias, alias and field name joined by ";".
    const std::vector<std::string>& Selected_Keys() const { return F_Selected_Keys; }

    plat::Combo_Box* DICT_LIST = nullptr;
    plat::List_Box* OBJ_LIST = nullptr;
    plat::List_Box* SELECTED_LIST = nullptr;
    plat::Button* Sel_Btn = nullptr;
    plat::Button* Del_Selected_btn = nullptr;
    plat::Button* Up_Btn = nullptr;
    plat::Button* Down_Btn = nullptr;
    plat::Button* Process_Btn = nullptr;
    T_Logic OK = Logic_False;

private:
    // The dictionary's name "-" the field's caption, in the form's language.
    std::string shown_name(std::string_view dict_id, const std::string& a_caption,
                           const std::string& l_caption) const;
    void move_selected(int step);

    std::string F_Session_Id;
    T_Language F_Language = LATIN;
    O_Dict_Selected_Fields* F_Selection = nullptr;  // the query form's; not owned
    std::vector<std::string> F_Set_Texts;           // one per DICT_LIST item
    std::vector<std::string> F_Obj_Keys;            // one per OBJ_LIST item
    std::vector<std::string> F_Selected_Keys;       // one per SELECTED_LIST item
};

// Restores the form's selection, lets the operator change it and, when accepted, saves it for
// the form with the module id; '1' when accepted and saved.
T_Logic Choose_Dict_Fields(std::string_view session_id, std::string_view module_id,
                           std::string_view form_name, const Text_Lines& set_texts,
                           O_Dict_Selected_Fields& selection, T_Language language);

}  // namespace qzv
