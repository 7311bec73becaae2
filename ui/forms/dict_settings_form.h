// The common ground of the administrator's dictionary-settings forms (code formats, voucher
// numbering, dictionary properties): a process form that offers dictionary entries in DICT_NAME,
// edits a copy of the chosen one and writes it back with Save_Dict2Disk. Editing a copy leaves
// the session's entry as it was until a write succeeds; then the session's entry takes the
// saved settings.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "dictionary/dictionary_lists.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_ComboBox;
class O_Control;
class O_Dict;

class O_Dict_Settings_Form : public O_PForm {
protected:
    explicit O_Dict_Settings_Form(plat::Component* owner);

public:
    ~O_Dict_Settings_Form() override;

    // A system form without control attributes, internal mail or form security.
    void Create() override;

    // The entry being edited (a copy owned by F_Dict_List); none before a choice.
    O_Dict* F_Dict() const { return f_dict; }
    // The entries offered, keyed by id; the list owns its copies.
    O_module_Dict_List& F_Dict_List() { return f_dict_list; }

    // ---- The chosen entry.
    // The entry of DICT_NAME's selected id becomes F_Dict (none: nothing more), then Dict2Form.
    virtual void Select_Dict();
    virtual void Dict2Form() = 0;
    virtual void Form2Dict() = 0;

    // ---- Controls by id; nothing (or empty values) for a control the form lacks.
    O_Control* Ctrl(std::string_view id) const { return Get_Control(id); }
    std::string Ctrl_Text(std::string_view id) const;
    T_Logic Ctrl_Logic(std::string_view id) const;
    int Ctrl_Int(std::string_view id) const;
    void Set_Ctrl_Text(std::string_view id, std::string_view text);
    void Set_Ctrl_Logic(std::string_view id, T_Logic on);
    void Set_Ctrl_Int(std::string_view id, int number);
    // Enables or disables the control.
    void Enable_Ctrl_If(std::string_view id, bool on);
    // The drop-down list of the id; none when the form has no such list.
    O_ComboBox* Combo(std::string_view id) const;

protected:
    // Empties F_Dict_List (freeing its copies) and forgets F_Dict.
    void Clear_Dict_List();
    // A copy of the entry put into F_Dict_List, replacing one of the same id.
    void Put_Dict_Copy(const O_Dict& dict);
    // DICT_NAME gets one item per entry of F_Dict_List in id order (only those not hidden and
    // visible with `shown_only`); the first is selected and Select_Dict runs.
    void Fill_Dict_Name_Items(bool shown_only);
    // MODULES takes every program module that is no consolidation module (id stored, names
    // shown), is disabled when there is only one, and the first becomes the owner module.
    void Fill_Modules_Items();
    // The selected module of MODULES becomes the form's owner module; its id.
    std::string Take_Selected_Module();
    // '1' with the message -1124 when the entry's table holds rows under its filter.
    T_Logic Dict_Has_Codes();
    // F_Dict written with Save_Dict2Disk under the module of its table, else `own_module`; the
    // write's code.
    int Write_Dict(std::string_view own_module);
    // After the commit of a good write: the session's entry of the id, when there is one, takes
    // the saved settings. A failed or rolled-back save leaves it as it was.
    void Take_Written_Dict();
    // DICT_SELECTED gets an empty item, then the controls of a new instance of the entry's form
    // for the owner module that have a dictionary, are not external and that `take` accepts:
    // the dictionary id stored, its object names shown. Nothing without such a form.
    void Load_Form_Dict_Items(const O_Dict& dict,
                              const std::function<bool(const O_Control&)>& take);
    // Hides a control for good when the session does not use sites.
    void Hide_Without_Sites(std::string_view id);

private:
    O_module_Dict_List f_dict_list;
    O_Dict* f_dict = nullptr;  // held by f_dict_list
    bool f_written = false;    // F_Dict written in the current process
};

// The width a code of the levels takes: the levels up to the first empty one, plus one position
// per level after the first when there is a separator.
int Levels_Code_Width(const int (&levels)[9], bool separator);
// The width of a segmented code: the rounded sum of the segment widths, plus (with a separator)
// one per segment row but one, less one more when the last row is empty.
int Segments_Code_Width(long double widths_sum, int rows, bool last_row_empty, bool separator);
// The first empty level below a filled one, scanning from level 9 down; 0 when there is none.
int Find_Levels_Gap(const int (&levels)[9]);

}  // namespace qzv
