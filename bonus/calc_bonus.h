// The monthly bonus engine. The month run calculates every distributor of a period (of a
// root's downline when a root is given), deepest first so that each one's figures are final
// before they are added into his sponsor's, and replaces the period's results, all inside one
// session transaction: any failure is logged and leaves the period as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bonus/bonus_plan_caches.h"
#include "bonus/bonus_plan_view.h"
#include "bonus/bonus_status_rollup.h"
#include "bonus/bonus_tree.h"
#include "bonus/bracket_tax.h"
#include "bonus/month_results.h"
#include "core/object_lists.h"
#include "directsales/kernel/bonus_levels.h"
#include "directsales/kernel/distr_buffers.h"

namespace qzv {

class TC_SA_Params;
class Text_Lines;

class c_ds_calc_bonus : public Object {
public:
    c_ds_calc_bonus(std::string_view session_id, std::string_view period);
    ~c_ds_calc_bonus() override;
    c_ds_calc_bonus(const c_ds_calc_bonus&) = delete;
    c_ds_calc_bonus& operator=(const c_ds_calc_bonus&) = delete;

    // The month run: 0, or the first failure's code with nothing of the period changed (the
    // caller's transaction, when one is open, is marked to roll back).
    int calc_bonus(std::string_view root_distr_id);

    // The in-memory calculation of the root's downline (the root's figures are not added into
    // his sponsor's record): every record, with the sponsors that were not loaded, is appended
    // to the caller's list, which owns them. With save_flag '1' the month rows of the root's
    // level and deeper are replaced (in one transaction); with '0' nothing is written. 0, or -1
    // when the company has no periods of module "SA"; a failure of the load or the calculation
    // is logged and keeps what was made.
    int Calc_Distr_Month_From_Level(std::string_view root_distr_id, char save_flag,
                                    c_distr_buffer_owning_list& list);

    // The plan of the calculation: created, then loaded in the plan's order.
    void ds_create_calc_classes();
    int DS_Load_General_Calc_Data();
    void ds_free_calc_classes();

    // The figures of the last calculation (empty before one and after a failed load).
    const T_Bonus_Tree& Tree() const { return F_Tree; }
    const T_Bonus_Plan& Plan() const { return F_Plan; }
    const T_Bonus_Period& Period() const { return F_Period; }

    // Writes the text to the error log (header, text, separator): -1057.
    int Log_Calc_Error(const std::string& text) const;

    std::string session_id;
    std::string period;
    std::string period_date;
    std::string Root_Distr_Id;
    int Root_Distr_level = 0;
    char Save_List = '1';

    std::unique_ptr<C_DS_BONUS_UNITS> Bonus_Units;
    std::unique_ptr<C_DS_BONUS_Groups> Bonus_Groups;
    std::unique_ptr<C_DS_QUAL_UNITS> Qual_Units;
    std::unique_ptr<C_DS_Qual_Groups> Qual_Groups;
    std::unique_ptr<C_DS_PD_Bonuses> PD_Bonuses;
    std::unique_ptr<C_DS_Distr_Types> Distr_Types;
    std::unique_ptr<C_DS_Retail_Bonuses> Retail_Bonuses;
    std::unique_ptr<TC_DS_CATALOGS_DISCOUNT> catalogs_discount;
    // The tax brackets of every group, loaded by each calculation where the company's country
    // is "IND" (empty elsewhere); the bracket tax is the separate run that applies them.
    std::vector<t_ds_tax_grp_rec> tax_grp_table;
    // The trace of the in-memory calculation (not owned; none when null): after each row whose
    // calculation holds more records than at the last trace, the line "Line no n -- Distr Count
    // c ---  Memory Size s" is added (to an empty list, or with f_new_line) or replaces the last
    // line. The month run writes none.
    Text_Lines* f_show_string_list = nullptr;
    bool f_new_line = false;
    int f_prev_count = 0;

private:
    // tax_grp_table anew by the loaded parameters' country.
    void load_tax_grp_table(const TC_SA_Params& params);
    // The run's steps after the plan and parameters: points, load, link, walk, entitlement,
    // activation, writes.
    int Run_Month(std::string_view root_distr_id);
    // Every record in list order: amounts, roll-up into the sponsor (not the root's), marking
    // of sponsor levels; with trace_rows, the trace after each loaded row.
    void calc_distr_bonus(bool trace_rows = false);
    // The trace line of the count and size of the records, when the count has changed.
    void calc_distr_list_size(int count, std::size_t size);
    // The in-memory calculation after the plan: load, link, walk, writes when asked.
    int Calc_In_Memory(std::string_view root_distr_id);
    // What the result writes read of this run.
    T_Month_Results Month_Results() const;

    T_Bonus_Tree F_Tree;
    T_Bonus_Plan F_Plan;
    T_Bonus_Params F_Params;
    T_Bonus_Period F_Period;
};

// The distributor bonus report's entry: the in-memory calculation of the root's downline into
// the report's own list (save flag '0': nothing written).
int Calc_Distr_Month_In_Buffer(std::string_view session_id, std::string_view root_distr_id,
                               std::string_view period_no, c_distr_buffer_owning_list& list,
                               char save_flag);

// The month form's entry: the engine for the session and period runs the month of the root's
// downline (every distributor for an empty root). 0, or the failure's code.
// The progress lines, when given, are attached as the engine's trace list.
int Run_Month_Bonus_Calc(std::string_view session_id, std::string_view root_distr_id,
                         std::string_view period_no, Text_Lines* progress_lines = nullptr);

}  // namespace qzv
