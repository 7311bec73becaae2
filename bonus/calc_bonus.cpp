// The monthly bonus engine.
#include "bonus/calc_bonus.h"

#include "bonus/activation_deductions.h"
#include "bonus/bonus_amounts.h"
#include "bonus/bonus_buffers.h"
#include "bonus/month_load.h"
#include "bonus/month_results.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/error_log.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/distr_numbering.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/sa_params.h"

namespace qzv {

namespace {

// The second caption with the id, built only when a display shows it.
void Progress_Cap2_Id(const char* a_text, const char* l_text, std::string_view id) {
    if (DS_Progress() == nullptr) return;
    DS_Process_Cap2(std::string(a_text) + std::string(id), std::string(l_text) + std::string(id));
}

}  // namespace

// A period that cannot be read raises no error here; period_date is just not set. Both
// calculations read the period again into F_Period and stop there if it fails.
c_ds_calc_bonus::c_ds_calc_bonus(std::string_view session, std::string_view period_no)
    : session_id(session), period(period_no) {
    T_Bonus_Period p;
    if (Read_Bonus_Period(session_id, period, p)) period_date = p.From_Date;
}

c_ds_calc_bonus::~c_ds_calc_bonus() = default;

// Returns a fixed code so that a failing step can log and return in one statement. Where it is
// wrapped as a callback the code is dropped and only the log entry remains.
int c_ds_calc_bonus::Log_Calc_Error(const std::string& text) const {
    Write_Err_Log(session_id, text);
    return -1057;
}

// Makes the rule tables for one calculation, before DS_Load_General_Calc_Data loads them.
// ds_free_calc_classes is the counterpart at the end of the calculation.
void c_ds_calc_bonus::ds_create_calc_classes() {
    PD_Bonuses = std::make_unique<C_DS_PD_Bonuses>(session_id);
    Retail_Bonuses = std::make_unique<C_DS_Retail_Bonuses>(session_id);
    Distr_Types = std::make_unique<C_DS_Distr_Types>(session_id);
    Bonus_Units = std::make_unique<C_DS_BONUS_UNITS>(session_id);
    Bonus_Groups = std::make_unique<C_DS_BONUS_Groups>(session_id);
    Qual_Units = std::make_unique<C_DS_QUAL_UNITS>(session_id);
    Qual_Groups = std::make_unique<C_DS_Qual_Groups>(session_id);
    catalogs_discount.reset(plat::Make<TC_DS_CATALOGS_DISCOUNT>(nullptr, session_id));
}

int c_ds_calc_bonus::DS_Load_General_Calc_Data() {
    // The loads run in the order listed and the first failure ends them. The unary plus turns each
    // lambda into a plain function pointer, giving the braced list a single element type.
    for (auto load : {+[](c_ds_calc_bonus& e) { return e.Distr_Types->Load(); },
                      +[](c_ds_calc_bonus& e) { return e.PD_Bonuses->Load(); },
                      +[](c_ds_calc_bonus& e) {
                          // This table answers with a logical value instead of an error code, so
                          // it is turned into 0 or -1 to fit the loop.
                          return e.catalogs_discount->Disk2Class_By_Key() == Logic_True ? 0 : -1;
                      },
                      +[](c_ds_calc_bonus& e) { return e.Retail_Bonuses->Load(); },
                      +[](c_ds_calc_bonus& e) { return e.Bonus_Groups->Load(); },
                      +[](c_ds_calc_bonus& e) { return e.Bonus_Units->Load(); },
                      +[](c_ds_calc_bonus& e) { return e.Qual_Units->Load(); },
                      +[](c_ds_calc_bonus& e) { return e.Qual_Groups->Load(); }})
        if (const int result = load(*this); result != 0) return result;
    // Built only after all the loads have succeeded, since the plan is drawn from five of these
    // tables.
    F_Plan.Build(*Qual_Units, *Qual_Groups, *Distr_Types, *catalogs_discount, *PD_Bonuses);
    return 0;
}

// The plan goes together with the tables it was built from. Whatever needs F_Plan, such as filling
// the distributor buffers, has to be done before this call; F_Tree is left as it is.
void c_ds_calc_bonus::ds_free_calc_classes() {
    F_Plan = T_Bonus_Plan();
    PD_Bonuses.reset();
    Retail_Bonuses.reset();
    Distr_Types.reset();
    Bonus_Units.reset();
    Bonus_Groups.reset();
    Qual_Units.reset();
    Qual_Groups.reset();
    catalogs_discount.reset();
}

void c_ds_calc_bonus::load_tax_grp_table(const TC_SA_Params& params) {
    // Cleared first, so that a second calculation with the same engine does not keep the brackets
    // of the one before.
    tax_grp_table.clear();
    // The brackets serve no rule of this run: a failed load leaves them empty.
    if (Trim_Text(params.Text("DS_COUNTRY")) == "IND")
        Load_Tax_Group_Brackets(session_id, tax_grp_table);
}

// The root given here limits the month through its ICode in Run_Month. Root_Distr_Id itself stays
// empty, so calc_distr_bonus treats the tree as one without a root. The state is reset at the
// start because the engine object may be used for more than one calculation.
int c_ds_calc_bonus::calc_bonus(std::string_view root_distr_id) {
    f_prev_count = 0;
    Save_List = '1';
    Root_Distr_Id.clear();
    Root_Distr_level = 0;
    F_Tree = T_Bonus_Tree();
    ds_create_calc_classes();
    // The whole run stands or falls as one: a failure anywhere rolls the period back.
    const int result = Write_In_Session_Transaction(session_id, [&] {
        if (const int loaded = DS_Load_General_Calc_Data(); loaded != 0) return loaded;
        return Run_Month(root_distr_id);
    });
    ds_free_calc_classes();
    return result;
}

// The steps of the month in the order they depend on each other: load, order, remove the old rows,
// link, calculate, set entitlement, deduct activations, save. It must run inside the transaction
// of calc_bonus, because the old rows are deleted long before the new ones are written.
int c_ds_calc_bonus::Run_Month(std::string_view root_distr_id) {
    plat::Owned<TC_SA_Params> params(plat::Make<TC_SA_Params>(nullptr, session_id));
    params->Load_Parameters();
    F_Params = Read_Bonus_Params(*params);
    load_tax_grp_table(*params);

    DS_Process_Cap1("تحميل بيانات الأعضاء", "Loading Distr Data");
    if (!Read_Bonus_Period(session_id, period, F_Period))
        return Log_Calc_Error("No periods of module SA for the bonus period " + period);
    if (const int r = Rebuild_Period_BP_BV(session_id, root_distr_id, F_Period.Period_Text); r != 0)
        return r;
    // The same ICode goes to the load and to both deletions, so that they are given the same
    // scope. It is empty when no root is given.
    const std::string root_icode =
        root_distr_id.empty() ? std::string() : Get_Distr_ICode(session_id, root_distr_id);
    if (const int r = Load_Month_Distrs(session_id, F_Period, root_icode,
                                        T_Month_Load_Kind::Month_Run, F_Params, F_Tree);
        r != 0)
        return r;
    // Has to come before Link_Sponsors: links and sons lists hold record indices, which a later
    // reordering would make point to other records.
    F_Tree.Order_Deepest_First();
    if (const int r = Delete_Month_Calc_Rows(session_id, F_Period.Period_Text, root_icode); r != 0)
        return r;
    if (const int r = Delete_Month_Bonus_Rows(session_id, F_Period.Period_Text, root_icode); r != 0)
        return r;

    DS_Process_Cap1("بناء شجرة الأعضاء", "Build Distr true");
    F_Tree.Link_Sponsors();
    calc_distr_bonus();

    T_Bonus_Amounts amounts(F_Plan, F_Params, F_Period);
    // A pass of its own over all records, after the whole tree has its amounts and before the
    // activation deductions are worked out.
    for (int i = 0; i < F_Tree.Count(); ++i) amounts.Set_Deserve_Bonus(F_Tree, i);

    DS_Process_Cap1("حساب خصومات تنشيط الأعضاء", "Calc Activation Deduction Distr data");
    // Messages from this step are written to the error log only; they do not end the run.
    Calc_Activation_Deductions(F_Tree, [this](const std::string& text) { Log_Calc_Error(text); });

    const T_Month_Results results = Month_Results();
    DS_Process_Cap1("حفظ بيانات الأعضاء", "Saving Distributors Data");
    if (const int r = Save_Distr_Month_Data(results); r != 0) return r;
    // The comma operator logs first and then returns r, so the caller gets the code of the failed
    // write and not the -1057 of Log_Calc_Error. The same holds for the net bonus below.
    if (const int r = Save_Activation_Deduction_Rows(results); r != 0)
        return Log_Calc_Error("Error in writing activation deductions of period " + period), r;
    if (const int r = Save_Net_Bonus_Rows(results); r != 0)
        return Log_Calc_Error("Error in writing net bonus of period " + period), r;
    return 0;
}

// Bundles the present state for the save functions, so it is called after the calculation and
// before the tables are freed. The callback captures this engine, and the result must not outlive
// it.
T_Month_Results c_ds_calc_bonus::Month_Results() const {
    return {session_id,
            F_Tree,
            F_Plan,
            F_Period,
            Root_Distr_level,
            F_Params.Self_Contractor,
            [this](const std::string& text) { Log_Calc_Error(text); }};
}

void c_ds_calc_bonus::calc_distr_bonus(bool trace_rows) {
    DS_Process_Cap1("حساب بيانات الأعضاء", "Calc Distr data");
    T_Bonus_Amounts amounts(F_Plan, F_Params, F_Period);
    // The trace counts the records a row-by-row calculation would hold after each row: the
    // rows' own and their sponsors', each once, with their size kept running.
    const bool trace = trace_rows && f_show_string_list != nullptr;
    // Sized only when tracing. count_record indexes into it, so it may be called only behind the
    // trace check in the callback.
    std::vector<bool> counted(trace ? F_Tree.Count() : 0, false);
    int count = 0;
    std::size_t size = 0;
    // A sponsor of -1 is a top record and is skipped. Example: the first of two sons of one
    // sponsor brings the count to 2, himself and the sponsor; the second son adds only himself,
    // making 3.
    const auto count_record = [&](int r) {
        if (r < 0 || counted[r]) return;
        counted[r] = true;
        ++count;
        size += F_Tree.Record_Bytes(r);
    };
    // The in-memory calculation calculates the rows it loaded only.
    Calc_Tree_Bonus(F_Tree, amounts, PD_Bonuses->F_Separated_Level, F_Period.Period_No,
                    Root_Distr_Id, Save_List != '0', !Root_Distr_Id.empty(), [&](int i) {
                        Progress_Cap2_Id("حساب بيانات  ", " Calc  distr Data  ", F_Tree.Id(i));
                        if (!trace || !F_Tree.Nodes[i].Loaded) return;
                        count_record(i);
                        count_record(F_Tree.Nodes[i].Sponsor);
                        calc_distr_list_size(count, size);
                    });
}

void c_ds_calc_bonus::calc_distr_list_size(int count, std::size_t size) {
    if (count == f_prev_count) return;
    f_prev_count = count;
    if (f_show_string_list == nullptr) return;
    Text_Lines& lines = *f_show_string_list;
    const bool add = lines.empty() || f_new_line;
    const int n = add ? lines.count() + 1 : lines.count();
    const std::string line = "Line no " + std::to_string(n) + " -- Distr Count " +
                             std::to_string(count) + " ---  Memory Size " + std::to_string(size);
    if (add)
        lines.add(line);
    else
        lines.set_line(n - 1, line);
    f_new_line = false;
}

// save_flag chooses the mode: '1' replaces the stored month rows, and other values calculate in
// memory only. Values other than '0' also switch on the flag that calc_distr_bonus passes to
// Calc_Tree_Bonus.
int c_ds_calc_bonus::Calc_Distr_Month_From_Level(std::string_view root_distr_id, char save_flag,
                                                 c_distr_buffer_owning_list& list) {
    f_prev_count = 0;
    Save_List = save_flag;
    Root_Distr_Id = std::string(root_distr_id);
    Root_Distr_level = 0;
    F_Tree = T_Bonus_Tree();
    // Leaves before the rule tables are made, so there is nothing to free and the caller's list is
    // untouched.
    if (!Read_Bonus_Period(session_id, period, F_Period)) return -1;
    ds_create_calc_classes();
    int result = 0;
    try {
        // Only the saving mode deletes and writes month rows, so only it is wrapped in a
        // transaction here.
        if (Save_List == '1') {
            result = Write_In_Session_Transaction(session_id, [&] {
                if (const int loaded = DS_Load_General_Calc_Data(); loaded != 0) return loaded;
                return Calc_In_Memory(root_distr_id);
            });
        } else {
            result = DS_Load_General_Calc_Data();
            if (result == 0) result = Calc_In_Memory(root_distr_id);
        }
    } catch (const std::exception&) {
        Log_Calc_Error("error calc distr " + Root_Distr_Id + "   " +
                       std::to_string(F_Tree.Count()));
    }
    // Must come before ds_free_calc_classes, which clears the plan that the buffers are filled
    // from.
    Fill_Distr_Buffers(F_Tree, F_Plan, list);
    ds_free_calc_classes();
    DS_Reset_Process();
    return result == -1 ? -1 : 0;
}

// Expects F_Period, Save_List and the rule tables to be set by the caller. Unlike Run_Month it
// does not rebuild the period's points, set entitlement or work out activation deductions.
int c_ds_calc_bonus::Calc_In_Memory(std::string_view root_distr_id) {
    plat::Owned<TC_SA_Params> params(plat::Make<TC_SA_Params>(nullptr, session_id));
    params->Load_Parameters();
    F_Params = Read_Bonus_Params(*params);
    load_tax_grp_table(*params);
    std::string root_icode;
    if (!root_distr_id.empty()) {
        root_icode = Get_Distr_ICode(session_id, root_distr_id);
        O_Flds root;
        const Text_Lines lines{"Select DISTR_LEVEL From &DS_DISTR_TBL",
                               " Where DISTR_ID =" + Sql_Text_Literal(root_distr_id)};
        // The level stays 0 when no root is given or its record cannot be read.
        if (Get_Sql_Rec(session_id, lines, nullptr, root) == 0)
            Root_Distr_level = root.get_int("DISTR_LEVEL");
    }
    if (Save_List == '1') {
        if (const int r = Delete_Month_Calc_Rows(session_id, F_Period.Period_Text, root_icode);
            r != 0)
            return r;
        if (const int r = Delete_Month_Bonus_Rows(session_id, F_Period.Period_Text, root_icode);
            r != 0)
            return r;
    }
    if (const int r = Load_Month_Distrs(session_id, F_Period, root_icode,
                                        T_Month_Load_Kind::In_Memory, F_Params, F_Tree);
        r != 0)
        return Log_Calc_Error("error calc distr " + Root_Distr_Id + "   " +
                              std::to_string(F_Tree.Count()));
    F_Tree.Order_Deepest_First();
    // Every sponsor id is looked up as it stands: top distributors share a record of the
    // empty id.
    F_Tree.Link_Sponsors(true);
    calc_distr_bonus(true);
    // Without saving, the figures stay in F_Tree, from which the caller fills its list.
    if (Save_List != '1') return 0;
    const T_Month_Results results = Month_Results();
    return Save_Distr_Month_Data(results);
}

// The engine lives for this call only, so the result reaches the caller through `list` and the
// return code.
int Calc_Distr_Month_In_Buffer(std::string_view session_id, std::string_view root_distr_id,
                               std::string_view period_no, c_distr_buffer_owning_list& list,
                               char save_flag) {
    c_ds_calc_bonus engine(session_id, period_no);
    return engine.Calc_Distr_Month_From_Level(root_distr_id, save_flag, list);
}

// progress_lines may be null. The engine keeps only the pointer, so the lines must stay alive
// until calc_bonus returns.
int Run_Month_Bonus_Calc(std::string_view session_id, std::string_view root_distr_id,
                         std::string_view period_no, Text_Lines* progress_lines) {
    c_ds_calc_bonus engine(session_id, period_no);
    engine.f_show_string_list = progress_lines;
    return engine.calc_bonus(root_distr_id);
}

}  // namespace qzv
