// Parameter data: parameter values as the parameters table stores them, each with its company,
// its owner (a user, a workstation or all users) and its storage kind, kept in a list that
// resolves which entry answers for an id.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

// Where a value is stored: in PARAM_VAL, or in the memo column S_PARAM (PARAM_VAL "S_PARAM").
enum t_data_kind : int { dkdata, dkparam };
// Who owns a value: nobody set, a workstation, a user, all users.
enum t_param_type : int { ptnone, ptmachine, ptuser, ptno_user };

class O_Param_Data : public Object {
public:
    O_Param_Data() = default;

    const std::string& Param_Id() const { return F_Param_Id; }
    // Stored upper-cased.
    void set_Param_Id(std::string_view id);
    // Copies company, owner, id, value and data kind (not the found flag, not the owner kind).
    void assign_to_param(O_Param_Data& target) const;
    std::unique_ptr<O_Param_Data> Copy_Obj() const;

    std::string F_Comp_No;  // company id, "NO" for all companies, or empty
    std::string F_User_No;  // user id, workstation name, "NO" for all users, or empty
    std::string F_Param_Val;
    T_Logic F_Param_Found = Logic_False;
    t_data_kind f_param_data_kind = dkdata;
    t_param_type f_param_type = ptnone;

private:
    std::string F_Param_Id;
};

// The parameter values of a form or routine; owns its entries. The id index lists the ids the
// list is about, upper-cased, each once.
class O_Param_Data_List : public O_Owning_List<O_Param_Data> {
public:
    explicit O_Param_Data_List(std::string_view session_id);

    // Destroys every entry; the id index stays.
    void Clear();
    void Clear_Params_id() { F_Param_Names.clear(); }
    const Text_Lines& Param_Names() const { return F_Param_Names; }

    const std::string& session_id() const { return f_session_id; }
    // The session's company id.
    std::string comp_id() const;
    // The list's user, or the session's user when that is blank.
    std::string user_no() const;
    void set_user_no(std::string_view user) { f_user_no = std::string(user); }
    const std::string& local_machine_name() const { return f_local_machine_name; }
    void set_local_machine_name(std::string_view name) { f_local_machine_name = std::string(name); }

    O_Param_Data* Get_Item(int index) const { return static_cast<O_Param_Data*>(get_obj(index)); }
    // Replaces the entry at the index; the entry replaced is destroyed (the list owns it).
    void Set_Item(int index, std::unique_ptr<O_Param_Data> entry) {
        Set_Owned(index, std::move(entry));
    }

    // Position of the upper-cased id in the index, appended when missing.
    int Add_Param_Id(std::string_view id);
    // Add_Param_Id, and a new entry with the id when no entry has it.
    int Add_Param_obj(std::string_view id);
    int Add_Param(std::string_view comp, std::string_view owner, std::string_view value,
                  std::string_view id);
    O_Param_Data* Add_Param_kind(std::string_view comp, std::string_view owner, t_data_kind kind,
                                 std::string_view value, std::string_view id);
    // Finds or appends the entry; a workstation entry found is never changed, and a blank value
    // never replaces a value.
    O_Param_Data* Set_Param(std::string_view comp, std::string_view owner, std::string_view value,
                            std::string_view id);
    // The first entry of the id whose company is the given one, empty or "NO", and whose owner is
    // the workstation, the given owner, empty or "NO".
    O_Param_Data* Find_Param(std::string_view comp, std::string_view owner,
                             std::string_view id) const;
    O_Param_Data* Get_Param_by_id(std::string_view id) const;
    bool Get_Param_Value(std::string_view comp, std::string_view owner, std::string& value,
                         std::string_view id) const;
    // Tries the session's company with the user, then with the workstation, then "NO" and "000"
    // with any owner, then the session's company and "NO" with the all-users owner.
    O_Param_Data* Get_Param_Data(std::string_view id) const;
    // The workstation value, else the user's, else the all-users value (the last of each kind).
    O_Param_Data* Get_Param_by_user(std::string_view id) const;
    // Destroys every entry of the id; 0.
    int delete_param(std::string_view id);
    // Keeps one entry per id among the workstation, user and all-users entries of the session's
    // company (see param_data.cpp).
    void remove_dupliaction();
    // The distinct ids: those of the entries in order, then those of the index.
    void get_params_as_stringlist(Text_Lines& strings) const;

    // The value of Get_Param_Data; found '0' and an empty text when there is none.
    void Param_Value(std::string_view id, T_Logic& found, std::string& text) const;
    long double Param_AsNum(std::string_view id, T_Logic& found) const;
    int Param_AsInt(std::string_view id, T_Logic& found) const;
    std::string Param_AsDate(std::string_view id, T_Logic& found) const;
    T_Logic Param_AsLogic(std::string_view id, T_Logic& found) const;
    // Store the converted value into the variable when the parameter is found (the variable
    // keeps its value otherwise); answer the found flag.
    T_Logic Assign_Param_AsText(std::string_view id, std::string& variable) const;
    T_Logic Assign_Param_AsNum(std::string_view id, long double& variable) const;
    T_Logic Assign_Param_AsInt(std::string_view id, int& variable) const;
    T_Logic Assign_Param_AsDate(std::string_view id, std::string& variable) const;
    T_Logic Assign_Param_AsLogic(std::string_view id, T_Logic& variable) const;

private:
    enum class Owner_Kind { none, machine, user, all_users };
    // How an entry of the id counts for the session's company (none for other entries).
    Owner_Kind Kind_Of(const O_Param_Data& entry, std::string_view comp, std::string_view user,
                       std::string_view id) const;
    bool Is_Machine(std::string_view owner) const;

    Text_Lines F_Param_Names;
    std::string f_session_id;
    std::string f_local_machine_name;
    std::string f_user_no;
};

}  // namespace qzv
