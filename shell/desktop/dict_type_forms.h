// Dictionary types and values: an administrator's own dictionaries without programming. A type
// (S_DICT_TYPE_TBL) names the entry "DICT_" + its id; a type of data type "ID" (letter C) is a
// code list whose codes live in S_DICT_VAL_TBL and get a values form of their own under the menu
// entry "_DICT_VAL"; any other type describes a plain value field. The type form
// (O_DICT_TYPE_FORM), the values form (O_DICT_VAL_FORM) and their search forms.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/data_entry_form.h"
#include "ui/forms/search_forms.h"

namespace qzv {

class O_CHECKBOX;
class O_ComboBox;
class O_Dict;
class O_EDIT;
class O_Num_EDIT;

// A type as its form holds it.
struct T_Dict_Type {
    std::string Id;
    std::string AName, LName;
    // C (ID), S (Text), N (Number), D (Date), M (Memo), L (Logic).
    std::string Data_Type;
    // The width; for numbers the tenths are the decimals (10.2: width 10, 2 decimals).
    double Data_Size = 0;
    bool Is_Dict = false;
    std::string Owner_Dict_Id;
};

// The entry of the type for the session's company, module "00": a new one is a copy of
// "S_DICT_VAL" registered in the session. A code list names the values form, search and table
// and gets a zero-padded code format of length 3 when new; a plain value names none of them.
// The entry is written to S_Dict_Tbl; then a code list's menu entry under "_DICT_VAL" is
// written, any other type's removed. 0, or the first failure.
int Save_Dict_Type(std::string_view session_id, const T_Dict_Type& type);

class TO_DICT_TYPE_FORM : public O_DEForm {
protected:
    explicit TO_DICT_TYPE_FORM(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // Loads the type; when its entry's table holds any row at all, the delete is switched off.
    void Valid_doc(O_Control* sender, T_Logic& ok);
    // "ID": size 20 shown only; "Text": 60; "Number": 10.2; "Date": 10 shown only; Memo and
    // Logic leave the size.
    void DATA_TYPEChangeValue(plat::Component* sender);
    // The size must lie between 1 and 265, else -1234 "Max width 265".
    void DATA_SIZEValidate(O_Control* sender, T_Logic& ok);
    void IS_DICTChangeValue(plat::Component* sender);
    // The type's entry and menu entry (Save_Dict_Type); '0' when that fails.
    void O_DEFrmProp1After_Save(T_Logic& result);
    // Deletes the type's S_Dict_Tbl row only: its menu entry and its values stay.
    void O_DEFrmProp1After_Delete(T_Logic& result);

    // The type the controls show.
    T_Dict_Type Shown_Type() const;

    O_EDIT* DICT_TYPE_ID = nullptr;  // owned as components
    O_EDIT* DICT_NAME = nullptr;
    O_ComboBox* DATA_TYPE = nullptr;
    O_Num_EDIT* DATA_SIZE = nullptr;
    O_CHECKBOX* IS_DICT = nullptr;
    O_ComboBox* DICT_ID = nullptr;
};

class TO_DICT_Val_Form : public O_DEForm {
protected:
    explicit TO_DICT_Val_Form(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // The form's dictionary: its own when it begins with "DICT_", else "DICT_" + the
    // DICT_TYPE_ID of the form parameter (shown); the form id "T_" + that id; the code bound to
    // it; caption, help and parameters from its menu entry; DETAILED and LEVEL off for a format
    // of one level; the type's names shown.
    void O_DEFrmProp1StartForm(plat::Component* sender);
    // Loads the code; the level and the detailed flag follow it.
    void Valid_Dc(O_Control* sender, T_Logic& ok);
    // A code that is not detailed in a format of several levels cannot be held.
    void DETAILEDChangeValue(plat::Component* sender);
    // '1' when the format has fewer than 2 levels.
    void DETAILEDInitData(O_Control* sender);
    // A level of 0 is saved as 1.
    void O_DEFrmProp1Before_Save(T_Logic& result);

    O_EDIT* DICT_TYPE_ID = nullptr;  // owned as components
    O_EDIT* DICT_TYPE_NAME = nullptr;
    O_EDIT* DICT_VAL_ID = nullptr;
    O_EDIT* ID_NAME = nullptr;
    O_CHECKBOX* HOLDED = nullptr;
    O_CHECKBOX* DETAILED = nullptr;
    O_Num_EDIT* LEVEL = nullptr;

private:
    // The levels of the code format of the form's dictionary; 1 without one.
    int Code_Levels();
};

// The search forms of types (S_DICT_TYPE_FORM), of a code list's values (S_DICT_VAL_FORM) and
// of collected data (SEARCH_USER): a code and a name, system forms.
class TDict_Code_Search : public O_Query_Search_Form {
protected:
    TDict_Code_Search(plat::Component* owner, const char* name, const char* dict_id,
                      const char* code_field);

public:
    void Create() override;

private:
    const char* f_name;
    const char* f_dict_id;
    const char* f_code_field;
};

class TS_DICT_TYPE_FORM : public TDict_Code_Search {
protected:
    explicit TS_DICT_TYPE_FORM(plat::Component* owner);
};

class TS_DICT_VAL_FORM : public TDict_Code_Search {
protected:
    explicit TS_DICT_VAL_FORM(plat::Component* owner);
};

class TS_S_DATA_COLLECT : public TDict_Code_Search {
protected:
    explicit TS_S_DATA_COLLECT(plat::Component* owner);
};

}  // namespace qzv
