// Companies and modules, their lists, the company tables and the transaction-date checks.
#include "data/companies.h"

#include <cmath>

#include "core/basic_sessions.h"
#include "core/keyword_tables.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/fiscal_periods.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {

namespace {

// Keeps the companies and modules of the sessions in memory, moves company data between them and
// two tables, and checks transaction dates. Each O_Module and O_Company enters an owning list in
// its constructor and leaves it in its destructor; separate lookup lists serve the searches by
// key. Get_Company answers a listed company or has Load_Company make one, which Register_Company
// fills from the master row and then the module row, lists, and follows with its dictionaries. The
// date checks combine fiscal periods with the company's close date. All lists sit in one
// Company_State, made on demand and dropped by Companies_End.
constexpr std::string_view Master_Table = "S_Master_Comp_Tbl";
constexpr std::string_view Module_Table = "S_Module_Comp_Tbl";

// The lookup lists come first so that they outlive the owning lists: a company or module
// freed with its owning list takes itself out of them.
struct Company_State {
    O_Modules_List modules;
    O_Company_List companies;
    O_Owning_List<O_Module> all_modules;
    // A company may be here without being in the lookup list, such as the short-lived one in
    // Add_Module_Comp_Row.
    O_Owning_List<O_Company> all_companies;
};

std::unique_ptr<Company_State>& State_Ptr() {
    static std::unique_ptr<Company_State> state;
    return state;
}

// Creates the state when there is none, so a list accessor called after Companies_End starts again
// with empty lists.
Company_State& State() {
    if (!State_Ptr()) State_Ptr() = std::make_unique<Company_State>();
    return *State_Ptr();
}

// Cuts toward zero, so 1.9 gives 1 and -1.9 gives -1. The value has to fit an int, since the cast
// is undefined beyond that range.
int Truncated(long double value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

// ---- O_Module

O_Module::O_Module(std::string_view session_id, std::string_view module_id)
    : F_Module_Id(Upper_Text(module_id)),
      F_Module_Sig(Module_Sig_Of(F_Module_Id)),
      f_session_id(session_id) {
    // Takes the names from a module of the same id that is already alive. This comes before the
    // add, so the search cannot meet this half-built module; the first module of an id starts with
    // empty names until Read_Module_Property fills them.
    F_Module_Name.Assign(Get_Module_AName(F_Module_Id), Get_Module_LName(F_Module_Id));
    All_Modules().add(this);
}

O_Module::~O_Module() {
    // Asks State_Ptr and not State, which would create a new state during shutdown. Companies_End
    // has emptied the pointer by the time the owning lists free their objects, so the removal is
    // then skipped.
    if (State_Ptr()) {
        State_Ptr()->all_modules.Remove(this);
        State_Ptr()->modules.Remove(this);
    }
}

void O_Module::Read_Module_Property(const O_Flds& flds) {
    f_is_loaded_from_disk = true;
    F_Module_Name.Assign(flds.get_text("MODU_ANAME"), flds.get_text("MODU_LNAME"));
    F_Installed = flds.get_logic("INSTALLED");
    F_cust_Name.Assign(flds.get_text("CUST_ANAME"), flds.get_text("CUST_LNAME"));
    // F_Is_Main_Module has to be set before the row is read, otherwise the customer names stay in
    // this module and do not reach the session.
    if (F_Is_Main_Module == Logic_True) {
        Set_Session_Cust_AName(F_cust_Name.AText());
        Set_Session_Cust_LName(F_cust_Name.LText());
    }
}

// Not the mirror of Read_Module_Property: INSTALLED and the customer names are read there but not
// written here, while the id, MODULE_SIG and EXE_NAME are written but not read.
std::unique_ptr<O_Flds> O_Module::Module_Properties2Flds() const {
    auto flds = std::make_unique<O_Flds>();
    flds->Add_Text_Fld("MODULE_ID", F_Module_Id);
    flds->Add_Text_Fld("MODULE_SIG", Module_Sig());
    flds->Add_Text_Fld("MODU_ANAME", F_Module_Name.AText());
    flds->Add_Text_Fld("MODU_LNAME", F_Module_Name.LText());
    flds->Add_Text_Fld("EXE_NAME", f_exe_name);
    return flds;
}

std::string O_Module::Module_Sig() const {
    // Only Logic_False blanks the result; F_Module_Sig itself keeps its text.
    // Module_Properties2Flds goes through here, so its MODULE_SIG is blank in that case too.
    return F_Use_Module_Seg_in_DB_Name == Logic_False ? std::string() : F_Module_Sig;
}

void O_Modules_List::Add(O_Module* module) {
    // Get treats a blank session id as a match for any session, so a module without one is refused
    // as soon as some session has its id listed.
    if (module && !Get(module->session_id(), module->Module_Id())) add(module);
}

// With "GL" listed for S1 and then for S2, a blank session id answers the module of S1, while "S2"
// answers the second one.
O_Module* O_Modules_List::Get(std::string_view session_id, std::string_view id) const {
    const std::string wanted = Upper_Text(id);
    for (int i = 0; i < count(); ++i) {
        O_Module* module = Get_Index(i);
        if (module && Upper_Text(module->Module_Id()) == wanted &&
            (Is_Empty_Text(session_id) || module->session_id() == session_id))
            return module;
    }
    return nullptr;
}

O_Module* Get_Module(std::string_view session_id, std::string_view module_id) {
    return Modules_List().Get(session_id, module_id);
}

std::string Get_Sub_Module_Id(std::string_view session_id, std::string_view module_id) {
    const O_Module* module = Get_Module(session_id, module_id);
    return module ? module->F_sub_Module_Id : std::string();
}

std::string Get_Module_Name(T_Language language, std::string_view module_id) {
    const std::string wanted = Upper_Text(module_id);
    // Searches the modules alive, not the lookup list, so a module that was never listed can
    // supply the name. The constructor upper-cases the stored ids, hence only the wanted id is
    // converted here.
    O_List& all = All_Modules();
    for (int i = 0; i < all.count(); ++i) {
        const auto* module = static_cast<const O_Module*>(all.get_obj(i));
        if (module && module->Module_Id() == wanted) return module->Module_Name().Get(language);
    }
    return {};
}

std::string Get_Module_AName(std::string_view module_id) {
    return Get_Module_Name(ARABIC, module_id);
}
std::string Get_Module_LName(std::string_view module_id) {
    return Get_Module_Name(LATIN, module_id);
}

// ---- O_Company

O_Company::O_Company(std::string_view session_id, std::string_view comp_id)
    : f_session_id(session_id),
      F_OLanguage(BILENGUAL, Get_Lang1()),
      F_Comp_Defaults(session_id),
      F_Main_Comp_Defaults(session_id),
      F_Comp_Id(comp_id) {
    // The owning list frees the company at the end unless it is destroyed earlier. The destructor
    // takes it out again, which is what allows a company on the stack.
    All_Companies().add(this);
}

O_Company::~O_Company() {
    if (State_Ptr()) {
        State_Ptr()->all_companies.Remove(this);
        State_Ptr()->companies.Remove(this);
    }
}

void O_Company::Read_Master_Company_Property(const O_Flds& flds) {
    F_OLanguage.set_Mode(static_cast<T_Language_Mode>(Truncated(flds.get_num("LANG_MODE"))));
    F_OLanguage.set_Lang(Int_To_Language(flds.get_int("LANGUAGE")));
    F_Logical_Name.Assign(flds.get_text("ANAME"), flds.get_text("LNAME"));
    F_Address.Assign(flds.get_text("COMP_AADDR"), flds.get_text("COMP_LADDR"));
    F_Phone = flds.get_text("COMP_PHONE");
    // The currency names go to Main_Data and not into the company, so the master row read last
    // decides them, and Save_Company writes them back from there.
    Main_Data().Curr_AName = flds.get_text("CURR_ANAME");
    Main_Data().Curr_LName = flds.get_text("CURR_LNAME");
    F_Not_Password = flds.get_logic("TON_SSAP");
    F_Main_Comp_Defaults.Load_From_Flds(flds);
    // The mode is only switched on here. A row without "1" leaves it as it was, so loading a
    // second company does not lift the read-only mode set by the first.
    if (Trim_Text(flds.get_text("READ_ONLY")) == "1")
        Get_Session_Main_Params(f_session_id).set_Read_Only(Logic_True);
    Set_Session_Comp_Names(f_session_id, F_Logical_Name.AText(), F_Logical_Name.LText());
    F_Date_Type = static_cast<T_Date_Type>(Truncated(flds.get_num("DATE_TYPE")));
    F_Config_Loaded = Logic_True;
}

void O_Company::Read_Company_Property(const O_Flds& flds) {
    // Load_Company_Rows reads this row after the master row, so LANGUAGE and TON_SSAP from here
    // replace the master's values. The language mode is left as the master row set it.
    F_OLanguage.set_Lang(Int_To_Language(flds.get_int("LANGUAGE")));
    f_consolid_Comp_Id = flds.get_text("CNSLD_COMP");
    F_Not_Password = flds.get_logic("TON_SSAP");
    F_System_Prefix = flds.get_text("SYS_PREFIX");
    F_Comp_Close_date = flds.get_date("CLOSE_DATE");
    F_Comp_Defaults.Load_From_Flds(flds);
    F_Config_Loaded = Logic_True;
}

std::unique_ptr<O_Flds> O_Company::Company_Property2Flds() const {
    auto flds = std::make_unique<O_Flds>();
    flds->Add_Text_Fld("COMP_ID", F_Comp_Id);
    flds->Add_Text_Fld("CNSLD_COMP", f_consolid_Comp_Id);
    flds->Add_Text_Fld("SYS_PREFIX", F_System_Prefix);
    flds->Add_Date_Fld("CLOSE_DATE", F_Comp_Close_date);
    flds->Add_Num_Fld("LANGUAGE", F_OLanguage.Lang());
    flds->Add_Logic_Fld("TON_SSAP", F_Not_Password);
    F_Comp_Defaults.Convert2Flds(*flds);
    return flds;
}

std::unique_ptr<O_Flds> O_Company::Main_Company_Property2Flds() const {
    auto flds = std::make_unique<O_Flds>();
    flds->Add_Text_Fld("COMP_ID", F_Comp_Id);
    flds->Add_Text_Fld("CNSLD_COMP", f_consolid_Comp_Id);
    flds->Add_Num_Fld("LANG_MODE", F_OLanguage.Mode());
    flds->Add_Num_Fld("LANGUAGE", F_OLanguage.Lang());
    flds->Add_Text_Fld("ANAME", F_Logical_Name.AText());
    flds->Add_Text_Fld("LNAME", F_Logical_Name.LText());
    flds->Add_Text_Fld("COMP_AADDR", F_Address.AText());
    flds->Add_Text_Fld("COMP_LADDR", F_Address.LText());
    flds->Add_Text_Fld("COMP_PHONE", F_Phone);
    flds->Add_Logic_Fld("TON_SSAP", F_Not_Password);
    flds->Add_Text_Fld("CURR_ANAME", Main_Data().Curr_AName);
    flds->Add_Text_Fld("CURR_LNAME", Main_Data().Curr_LName);
    // Writes the defaults of the session, while Company_Property2Flds writes the company's own
    // F_Comp_Defaults.
    Get_Session_Defaults(f_session_id).Convert2Flds(*flds);
    flds->Add_Num_Fld("DATE_TYPE", F_Date_Type);
    return flds;
}

std::string O_Company::Complete_AName() const {
    // The customer name comes from the default session, whichever session the company belongs to.
    // When that session does not exist, the separating blank remains, so "Main" comes back as "
    // Main".
    const o_basic_session* last = Get_Basic_Session(Default_Session_Id());
    return (last ? last->cust_aname : std::string()) + " " + F_Logical_Name.AText();
}

std::string O_Company::Complete_LName() const {
    const o_basic_session* last = Get_Basic_Session(Default_Session_Id());
    return (last ? last->cust_lname : std::string()) + " " + F_Logical_Name.LText();
}

// Letter case is ignored for the module id only: "gl" finds "GL", but company "a1" does not find
// "A1". A blank session id is no wildcard here, unlike in O_Modules_List::Get.
O_Company* O_Company_List::Get(std::string_view session_id, std::string_view module_id,
                               std::string_view comp_id) const {
    const std::string wanted = Upper_Text(module_id);
    for (int i = 0; i < count(); ++i) {
        O_Company* company = Get_Item(i);
        if (company && Upper_Text(company->F_Module_Id) == wanted &&
            company->Comp_Id() == comp_id && company->f_session_id == session_id)
            return company;
    }
    return nullptr;
}

// ---- Globals

void Companies_Start() {
    // A repeated start drops the old state first, which frees its companies and modules, so
    // pointers kept from before are no longer valid.
    Companies_End();
    State();
}

void Companies_End() {
    // Moved out first so that State_Ptr is already null while the lists are destroyed; the
    // destructors of the companies and modules then leave those lists alone.
    std::unique_ptr<Company_State> state = std::move(State_Ptr());
    if (!state) return;
    state->companies.clear();
    state->modules.clear();
    // The members free what is left in the two lists of everything alive.
}

O_List& All_Modules() { return State().all_modules; }
O_List& All_Companies() { return State().all_companies; }
O_Modules_List& Modules_List() { return State().modules; }
O_Company_List& Company_List() { return State().companies; }

// ---- Company routines

O_Company* Get_Active_Company(std::string_view session_id) {
    // Looks only through listed companies and loads nothing, so the answer is null when the
    // session has none marked active.
    O_Company_List& list = Company_List();
    for (int i = 0; i < list.count(); ++i)
        if (O_Company* c = list.Get_Item(i);
            c && c->f_session_id == session_id && c->f_active_comp == Logic_True)
            return c;
    return nullptr;
}

O_Company* Get_Company(std::string_view session_id, std::string_view module_id,
                       std::string_view comp_id) {
    if (O_Company* listed = Company_List().Get(session_id, module_id, comp_id)) return listed;
    return Load_Company(session_id, module_id, comp_id);
}

O_Company* Load_Company(std::string_view session_id, std::string_view module_id,
                        std::string_view comp_id) {
    auto* company = new O_Company(session_id, comp_id);  // All_Companies frees it at the end
    // Set before registering, because the key of the module row, the lookup in Company_List and
    // the dictionary load all use it.
    company->F_Module_Id = std::string(module_id);
    // The result is not passed on: the caller gets the company even when its master row was not
    // found. It is then not listed, and the next request for the key loads again.
    Register_Company(*company);
    return company;
}

int Register_Company(O_Company& company) {
    if (int result = Load_Company_Rows(company); result != 0) return result;
    const O_User& user = Current_User();
    // Comes after the rows are loaded, since Read_Company_Property sets the prefix from SYS_PREFIX
    // and would replace the user's site id.
    if (user.F_Site_is_Prefix == Logic_True) company.set_System_Prefix(user.F_Site_Id);
    // Listed before the dictionaries are loaded, so a Get_Company for the same key during that
    // load finds this object and does not begin another.
    if (!Company_List().Get(company.f_session_id, company.F_Module_Id, company.Comp_Id()))
        Company_List().Add(&company);
    Load_Module_Dicts_From_Disk(company.f_session_id, company.F_Module_Id, company.Comp_Id());
    return 0;
}

int Load_Company_Rows(O_Company& company) {
    const int result = Load_Master_Comp_Row(company);
    // The result is dropped on purpose of the rule that only the master row decides: a failed
    // insert of a missing module row does not make the load fail.
    if (result == 0) Load_Module_Comp_Row(company);
    return result;
}

int Load_Master_Comp_Row(O_Company& company) {
    // Table_Exist answers 0 for an existing table. Without the table the company keeps its initial
    // values and the load counts as successful; a table that lacks the row gives -1072.
    if (Table_Exist(company.f_session_id, Master_Table) != 0) return 0;
    O_Flds keys, row;
    keys.Add_Text_Fld("COMP_ID", company.Comp_Id());
    if (Get_Rec_Where(company.f_session_id, Master_Table, &keys, "", row) != 0) return -1072;
    company.Read_Master_Company_Property(row);
    return 0;
}

int Load_Module_Comp_Row(O_Company& company) {
    if (Is_Empty_Value(company.F_Module_Id) || Is_Empty_Value(company.Comp_Id()) ||
        Table_Exist(company.f_session_id, Module_Table) != 0)
        return 0;
    O_Flds keys, row;
    keys.Add_Text_Fld("MODULE_ID", company.F_Module_Id);
    keys.Add_Text_Fld("COMP_ID", company.Comp_Id());
    if (Get_Rec_Where(company.f_session_id, Module_Table, &keys, "", row) == 0) {
        company.Read_Company_Property(row);
        return 0;
    }
    // Reached when no row could be read. The new row gets the defaults of a fresh company, and the
    // company being loaded is not read again from it.
    return Add_Module_Comp_Row(company.f_session_id, company.F_Module_Id, company.Comp_Id());
}

int Add_Module_Comp_Row(std::string_view session_id, std::string_view module_id,
                        std::string_view comp_id) {
    if (Table_Exist(session_id, Module_Table) != 0) return 0;
    // Serves only to produce a row of default values. It joins All_Companies on construction and
    // leaves it when this function returns.
    O_Company defaults(session_id, comp_id);
    defaults.F_Module_Id = std::string(module_id);
    std::unique_ptr<O_Flds> row = defaults.Company_Property2Flds();
    return Insert_Std_Rec_2(session_id, module_id, Module_Table, *row);
}

int Save_Company(O_Company& company) {
    const std::string& session_id = company.f_session_id;
    if (Table_Exist(session_id, Module_Table) != 0) return 0;
    std::unique_ptr<O_Flds> row = company.Company_Property2Flds();
    O_Flds module_keys;
    module_keys.Add_Text_Fld("MODULE_ID", company.F_Module_Id);
    module_keys.Add_Text_Fld("COMP_ID", company.Comp_Id());
    // The result of this save is not kept; the function answers that of the master row alone.
    Save_Std_Rec(session_id, company.F_Module_Id, Module_Table, *row, module_keys);

    // LANGUAGE and TON_SSAP are left out, as the module row saved above carries them and wins over
    // the master row on loading.
    O_Flds master;
    master.Add_Text_Fld("ANAME", company.F_Logical_Name.AText());
    master.Add_Text_Fld("LNAME", company.F_Logical_Name.LText());
    master.Add_Text_Fld("COMP_AADDR", company.F_Address.AText());
    master.Add_Text_Fld("COMP_LADDR", company.F_Address.LText());
    master.Add_Text_Fld("COMP_PHONE", company.F_Phone);
    master.Add_Text_Fld("CURR_ANAME", Main_Data().Curr_AName);
    master.Add_Text_Fld("CURR_LNAME", Main_Data().Curr_LName);
    master.Add_Num_Fld("LANG_MODE", company.F_OLanguage.Mode());
    O_Flds master_keys;
    master_keys.Add_Text_Fld("COMP_ID", company.Comp_Id());
    return Save_Std_Rec(session_id, company.F_Module_Id, Master_Table, master, master_keys);
}

int Load_Comp_Table(std::string_view session_id, std::string_view condition, O_Data_Table& table) {
    if (Table_Exist(session_id, Module_Table) != 0) return -1072;
    Text_Lines lines{"Select A.*,B.ANAME,B.LNAME", "From &S_Master_Comp_Tbl B",
                     "     ,&S_Module_Comp_Tbl A", "where A.COMP_ID = B.COMP_ID"};
    // The condition goes into the statement unchanged, so it must be a bare test with its values
    // already quoted, such as A.MODULE_ID = 'GL'. COMP_ID needs the prefix A or B, because both
    // tables have it.
    if (!Is_Empty_Text(condition)) lines.add("and " + std::string(condition));
    lines.add("ORDER By B.COMP_ID");
    Sql_Lines_To_Data_Table(session_id, lines, table);
    // An empty result gives the same -1072 as a missing table, so a caller cannot tell the two
    // apart.
    return table.Rows_Count() > 0 ? 0 : -1072;
}

o_periods_basic* Get_Periods(std::string_view session_id, std::string_view module_id,
                             std::string_view comp_id) {
    if (o_periods_basic* found = Find_Periods(session_id, module_id, comp_id)) return found;
    auto* periods = new TO_Periods(module_id, GREGORIAN, comp_id);  // the periods list frees it
    // The constructor is not given the session, so it has to be set before Load_Periods reads the
    // periods.
    periods->set_session_id(session_id);
    Load_Periods(*periods);
    return periods;
}

o_periods_basic* Get_Comp_Periods(std::string_view session_id, std::string_view module_id) {
    return Get_Periods(session_id, module_id, Get_Session_Comp_Id(session_id));
}

int Get_Date_Period_Num(std::string_view session_id, std::string_view module_id,
                        std::string_view comp_id, std::string_view date) {
    return Get_Periods(session_id, module_id, comp_id)->Period_Num(date);
}

int Check_Period_Open(std::string_view session_id, std::string_view module_id,
                      std::string_view date) {
    // Only Logic_False refuses the date; any other answer lets it pass.
    return Get_Comp_Periods(session_id, module_id)->Is_Period_Opened(date) == Logic_False ? -1152
                                                                                          : 0;
}

int Check_Comp_Close_Date(std::string_view session_id, std::string_view module_id,
                          std::string_view date) {
    const O_Company* company = Get_Company(session_id, module_id, Get_Session_Comp_Id(session_id));
    // No close date set refuses nothing, an empty date included.
    if (!company || company->Close_date().empty()) return 0;
    // The comparison is strict, so the close date itself is still refused and the day after it
    // passes. Both sides are compared as texts and need the same form; an empty date against a set
    // close date gives -1185.
    return company->Close_date() < date ? 0 : -1185;
}

int Check_Trans_Date(std::string_view session_id, std::string_view module_id,
                     std::string_view date) {
    // The period is checked first, so a date that fails both checks is reported as -1152.
    const int result = Check_Period_Open(session_id, module_id, date);
    return result != 0 ? result : Check_Comp_Close_Date(session_id, module_id, date);
}

}  // namespace qzv
