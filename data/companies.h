// Companies and modules: the module descriptor and its list, the company with its properties
// from the master company table (S_Master_Comp_Tbl) and the per-module company table
// (S_Module_Comp_Tbl), the list of loaded companies, the company-table listing for choosers, the
// fiscal periods of a module and company, and the two checks of every transaction date: in an
// open period (-1152) and after the company's close date (-1185).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "core/data_table.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/object_lists.h"
#include "core/typed_values.h"
#include "data/captions.h"
#include "data/display_defaults.h"

namespace qzv {

class o_periods_basic;

class O_Module : public Object {
public:
    // Id upper-cased, signature, names from a module of the same id already known, the
    // defaults; enters All_Modules.
    O_Module(std::string_view session_id, std::string_view module_id);
    ~O_Module() override;
    O_Module(const O_Module&) = delete;
    O_Module& operator=(const O_Module&) = delete;

    // A S_Config_Tbl row: names, INSTALLED, customer names (the main module also gives them to
    // the current basic session); marks the module loaded from disk.
    virtual void Read_Module_Property(const O_Flds& flds);
    // MODULE_ID, MODULE_SIG, MODU_ANAME, MODU_LNAME, EXE_NAME.
    std::unique_ptr<O_Flds> Module_Properties2Flds() const;
    // Empty when the signature is not used in database names.
    std::string Module_Sig() const;

    const std::string& Module_Id() const { return F_Module_Id; }
    const std::string& session_id() const { return f_session_id; }
    O_Text& Module_Name() { return F_Module_Name; }
    const O_Text& Module_Name() const { return F_Module_Name; }
    O_Text& cust_Name() { return F_cust_Name; }
    bool is_loaded_from_disk() const { return f_is_loaded_from_disk; }

    std::string F_sub_Module_Id;
    std::string f_exe_name;
    T_Logic F_Installed = Logic_False;
    std::string F_Periods_Form_Name = "AbsPeriod_Form";
    T_Logic F_Use_Module_Seg_in_DB_Name = Logic_True;
    T_Logic F_Consolid_Module = Logic_False;
    T_Logic F_Init_Flag = Logic_False;
    T_Logic F_Is_Main_Module = Logic_False;

private:
    std::string F_Module_Id;
    std::string F_Module_Sig;
    O_Text F_Module_Name;
    O_Text F_cust_Name;
    std::string f_session_id;
    bool f_is_loaded_from_disk = false;
};

class O_Modules_List : public O_List {
public:
    // Appends unless a module of the same session and id is listed.
    void Add(O_Module* module);
    O_Module* Get_Index(int index) const { return static_cast<O_Module*>(get_obj(index)); }
    // Same id (ignoring case) and session; a blank session matches any.
    O_Module* Get(std::string_view session_id, std::string_view id) const;
};

O_Module* Get_Module(std::string_view session_id, std::string_view module_id);
std::string Get_Sub_Module_Id(std::string_view session_id, std::string_view module_id);
// The name of the first module of that id (any session); empty when none.
std::string Get_Module_Name(T_Language language, std::string_view module_id);
std::string Get_Module_AName(std::string_view module_id);
std::string Get_Module_LName(std::string_view module_id);

class O_Company : public O_Persistent {
public:
    // The defaults; enters All_Companies.
    O_Company(std::string_view session_id, std::string_view comp_id);
    ~O_Company() override;
    O_Company(const O_Company&) = delete;
    O_Company& operator=(const O_Company&) = delete;

    // A S_Master_Comp_Tbl row; "READ_ONLY" "1" makes the session read-only.
    void Read_Master_Company_Property(const O_Flds& flds);
    // A S_Module_Comp_Tbl row.
    void Read_Company_Property(const O_Flds& flds);
    virtual std::unique_ptr<O_Flds> Company_Property2Flds() const;
    std::unique_ptr<O_Flds> Main_Company_Property2Flds() const;

    const std::string& Comp_Id() const { return F_Comp_Id; }
    const std::string& Consolid_Comp_Id() const { return f_consolid_Comp_Id; }
    void set_Consolid_Comp_Id(std::string_view id) { f_consolid_Comp_Id = std::string(id); }
    const std::string& System_Prefix() const { return F_System_Prefix; }
    void set_System_Prefix(std::string_view prefix) { F_System_Prefix = std::string(prefix); }
    std::string Complete_AName() const;
    std::string Complete_LName() const;
    const std::string& Close_date() const { return F_Comp_Close_date; }
    void set_Close_date(std::string_view date) { F_Comp_Close_date = std::string(date); }

    std::string f_session_id;
    T_Logic f_active_comp = Logic_False;
    std::string F_Module_Id;
    std::string F_sub_Module_Id;
    O_Text F_Logical_Name;
    O_Text F_Address;
    std::string F_Phone;
    T_Logic F_Not_Password = Logic_False;
    O_Language F_OLanguage;
    T_Date_Type F_Date_Type = GREGORIAN;
    T_Logic F_Config_Loaded = Logic_False;
    O_Defaults F_Comp_Defaults;
    O_Defaults F_Main_Comp_Defaults;

private:
    std::string F_Comp_Id;
    std::string F_System_Prefix;
    std::string F_Comp_Close_date;
    std::string f_consolid_Comp_Id;
};

class O_Company_List : public O_List {
public:
    void Add(O_Company* company) { add(company); }
    O_Company* Get_Item(int index) const { return static_cast<O_Company*>(get_obj(index)); }
    // Same module (ignoring case), company and session; none when absent.
    O_Company* Get(std::string_view session_id, std::string_view module_id,
                   std::string_view comp_id) const;
};

// Start and end of the globals: All_Modules and All_Companies (every module and company alive;
// the end frees those left), Modules_List and Company_List.
void Companies_Start();
void Companies_End();
O_List& All_Modules();
O_List& All_Companies();
O_Modules_List& Modules_List();
O_Company_List& Company_List();

O_Company* Get_Active_Company(std::string_view session_id);
// The listed company, else Load_Company.
O_Company* Get_Company(std::string_view session_id, std::string_view module_id,
                       std::string_view comp_id);
// A new company registered; answered even when registering failed (it is then not listed).
O_Company* Load_Company(std::string_view session_id, std::string_view module_id,
                        std::string_view comp_id);
// 0, or the error of Load_Company_Rows (-1072: no master row; the company is not listed).
int Register_Company(O_Company& company);
int Load_Company_Rows(O_Company& company);
int Load_Master_Comp_Row(O_Company& company);
int Load_Module_Comp_Row(O_Company& company);
int Add_Module_Comp_Row(std::string_view session_id, std::string_view module_id,
                        std::string_view comp_id);
int Save_Company(O_Company& company);
// -1072 without S_Module_Comp_Tbl or without rows; else 0 with the rows in the table.
int Load_Comp_Table(std::string_view session_id, std::string_view condition, O_Data_Table& table);

o_periods_basic* Get_Periods(std::string_view session_id, std::string_view module_id,
                             std::string_view comp_id);
o_periods_basic* Get_Comp_Periods(std::string_view session_id, std::string_view module_id);
int Get_Date_Period_Num(std::string_view session_id, std::string_view module_id,
                        std::string_view comp_id, std::string_view date);
// -1152 when the date lies in no open period of the session's company; else 0.
int Check_Period_Open(std::string_view session_id, std::string_view module_id,
                      std::string_view date);
// -1185 unless the company's close date sorts before the date ("YYYY-MM-DD", byte order); an
// empty close date refuses nothing; 0 without a company.
int Check_Comp_Close_Date(std::string_view session_id, std::string_view module_id,
                          std::string_view date);
// Check_Period_Open, then Check_Comp_Close_Date.
int Check_Trans_Date(std::string_view session_id, std::string_view module_id,
                     std::string_view date);

}  // namespace qzv
