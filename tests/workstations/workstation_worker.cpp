// One workstation of the trial of workstations, a program of its own that the trial starts four
// times at once. It logs in to the database of its working folder as the program does, sets up
// the direct-selling documents as their forms' tests do, opens the distributor form and the cash
// invoice form, tells the trial it is ready and waits for the start; then it registers its
// distributors through the one form and saves its cash invoices of two stock items through the
// other, offscreen as an operator would, and records every answer of the program in its result
// file.
//   qzv_workstation_worker FOLDER RESULT_FILE READY_FD START_FD INDEX DISTRIBUTORS INVOICES
// READY_FD gets one byte once the workstation is ready; START_FD is read until its end.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/users_groups.h"
#include "db/open_database.h"
#include "db/system_tables.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/distr_form.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/ds_messages.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/ds_abs_inv.h"
#include "platform/gui/application.h"
#include "platform/gui/class_registry.h"
#include "tests/workstations/workstation_trial.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/screen_measures.h"
#include "ui/controls/timers.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test::workstations {
namespace {

// Every message box answered at once; the texts since the last operation kept for its note.
struct Station_Messages : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        std::string flat = text;
        for (char& c : flat)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        shown += (shown.empty() ? "" : " | ") + flat;
        return Logic_True;
    }
    std::string shown;
};

class Station_Msg_Module : public TDLLModule {
public:
    using TDLLModule::TDLLModule;
};

class Workstation {
public:
    Workstation(const std::string& folder, const std::string& result_file, int index)
        : index_(index), result_(result_file, std::ios::trunc) {
        T_Open_Request request;
        request.Folder = folder;
        request.User_Id = "ADMIN";
        const char* password = std::getenv(Password_Variable);
        request.Password = password != nullptr ? password : "";
        const int opened = Open_Working_Database(request, opened_);
        if (opened != 0) {
            failure_ = "log-in " + std::to_string(opened) + ": " + opened_.Message;
            return;
        }
        sid_ = opened_.Session_Id;
        Main_Data().env_type = etdesktop;
        Current_User().F_Local_User_Type = utADMIN_USER;
        Get_Basic_Session(sid_)->user_type.clear();
        Add_Dicts();
        messages_module_.reset(plat::Make<Station_Msg_Module>(nullptr));
        messages_module_->Module_Id = "SA";
        Add_DS_Message_Lists(*messages_module_);
        if (Register_Module_Data("SA", *messages_module_) != 0 || DS_Master_Dicts_Start() != 0) {
            failure_ = "the module's data did not register";
            return;
        }
        o_periods_basic* periods = Get_Comp_Periods(sid_, "SA");
        if (periods == nullptr) {
            failure_ = "no periods of SA";
            return;
        }
        periods->set_Year_Start("2026-01-01");
        periods->set_Periods_per_Year(12);
        Set_Message_Presenter(&messages_);
        // The module's start: the parameters with the default service centre, then the
        // documents numbered under the branch prefix.
        Load_DS_Params_And_Srv_Center(sid_);
        Set_DS_Dicts_Numbering(sid_);
        DS_Def_Srv_Center() = "1";
        DS_Shift_Date() = "2026-03-14";
        DS_Shift_Id() = "SH1";
        Register_DS_Forms();
        Open_Forms();
    }
    ~Workstation() {
        distr_form_.reset();
        invoice_form_.reset();
        Set_Message_Presenter(nullptr);
        messages_module_.reset();
        DS_Master_Dicts_End();
        if (!sid_.empty()) Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
    }
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    const std::string& failure() const { return failure_; }

    // The distributors, then the invoices; the times taken recorded last. The stations, started
    // together, register at the same time and then invoice at the same time, so that each kind
    // of save meets its own kind on the other stations.
    void Run(int distributors, int invoices) {
        const auto start = std::chrono::steady_clock::now();
        const long cpu_at_start = Cpu_Ms();
        for (int op = 0; op < distributors; ++op) Register_Distr(op);
        const auto registered = std::chrono::steady_clock::now();
        for (int op = 0; op < invoices; ++op) Save_Invoice(op);
        const auto ms = [&](auto from, auto to) {
            return std::to_string(
                std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
        };
        Record({"T", ms(start, std::chrono::steady_clock::now()),
                std::to_string(Cpu_Ms() - cpu_at_start), ms(start, registered)});
    }

private:
    // The processor time of the process so far.
    static long Cpu_Ms() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
    }

    // The dictionaries the invoice form's tests register: the invoice numbers, the items, the
    // local amounts and the sales stock vouchers.
    static void Add_Dicts() {
        for (std::string_view type : {"CA", "CR", "RC", "RD"}) {
            auto dict = New_Dict();
            Set_Invoice_Dict(*dict, Inv_Type_Dict_Id(type));
            Get_Module_Dict_List().Add(dict.release());
        }
        auto items = New_Dict();
        items->set_Name("ST_ITEM");
        items->set_Fld_Names_Arab("ITEM_ID");
        items->set_master_Table_Info_Name("ST_ITEM_TBL");
        Get_Module_Dict_List().Add(items.release());
        auto amounts = New_Dict();
        amounts->set_Name("S_LOCAL_AMOUNT");
        amounts->set_Data_Type(IS_NUMBER);
        amounts->Format().set_Length(15);
        amounts->Format().set_Dec(2);
        Get_Module_Dict_List().Add(amounts.release());
        auto vouchers = New_Dict("ST_OUT_SAL_VOU_ID");
        vouchers->set_Fld_Names_Arab("VOU_ID");
        vouchers->set_Auto_Type(atContinous);
        vouchers->Format().set_Length(8);
        vouchers->Format().set_Pad_Zero(Logic_True);
        vouchers->set_master_Table_Info_Name("ST_TRANS_HEADERS_TBL");
        Get_Module_Dict_List().Add(vouchers.release());
    }

    void Record(const std::vector<std::string>& fields) {
        std::string line;
        for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
        result_ << line << '\n' << std::flush;
    }

    // A save that leaves the session's transaction open is told, and the transaction ended, so
    // that it cannot carry the next operation.
    std::string Open_Transaction_Note() {
        if (Get_Session_Transaction_Depth(sid_) == 0) return "";
        Force_End_Session_Transaction(sid_);
        return " [the save left its transaction open]";
    }

    // The two forms, opened once before the start as the menu opens them, and cleared for each
    // new distributor and invoice.
    void Open_Forms() {
        distr_form_.reset(dynamic_cast<TB_DS_DISTR*>(
            plat::Class_Registry::Global().Create("TB_DS_DISTR", nullptr)));
        invoice_form_.reset(dynamic_cast<TD_E_ABS_INV*>(
            plat::Class_Registry::Global().Create("TD_E_CA_INV", nullptr)));
        if (!distr_form_ || !invoice_form_) {
            failure_ = "the forms are not registered";
            return;
        }
        distr_form_->set_session_id(sid_);
        distr_form_->Activate_Form();
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM})
            distr_form_->set_perm_item(right, Logic_True);
        distr_form_->Start_Form();
        invoice_form_->set_session_id(sid_);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            invoice_form_->set_perm_item(right, Logic_True);
        invoice_form_->force_Start_Form();
        invoice_form_->set_Owner_Module_Id("SA");
        invoice_form_->Items_Grid()->get_column_by_id("ITEM_ID")->force_Load_From_Dict();
    }

    O_Control& Distr_Ctrl(const char* id) {
        if (O_Control* c = distr_form_->Ctrl(id)) return *c;
        return *dynamic_cast<O_Control*>(distr_form_->Find_Component(id));
    }

    void Register_Distr(int op) {
        TB_DS_DISTR& form = *distr_form_;
        form.Clear_Form();
        const std::string name = Distr_Name(index_, op);
        const std::string sponsor = Sponsor_Of(op);
        messages_.shown.clear();
        Distr_Ctrl("LONG_NAME").set_AsText(name);
        const bool typed = Distr_Ctrl("LONG_NAME").DoValidate() == Logic_True;
        Distr_Ctrl("SPONSOR_ID").set_AsText(sponsor);
        static_cast<o_radiogroupbox&>(Distr_Ctrl("FEES_TYPE")).set_RadioChecked(0);
        const bool saved = typed && form.do_Save_Form_Data() == 0;
        const std::string note = (saved ? "" : messages_.shown) + Open_Transaction_Note();
        Record({"D", saved ? "ok" : "fail", saved ? Trim_Text(form.Key()->AsText()) : "", sponsor,
                name, typed ? note : "typing: " + note});
    }

    void Save_Invoice(int op) {
        const std::string mark = Invoice_Mark(index_, op);
        const std::string distr = Sponsor_Of(op);
        messages_.shown.clear();
        TD_E_ABS_INV& form = *invoice_form_;
        form.Clear_Form();
        O_Grid& grid = *form.Items_Grid();
        O_Column& item = *grid.get_column_by_id("ITEM_ID");
        O_Column& st_qty = *grid.get_column_by_id("ST_QTY");
        dynamic_cast<O_Control&>(*form.Ctrl("DISTR_ID")).set_AsText(distr);
        dynamic_cast<O_Control&>(*form.Ctrl("REMARKS")).set_AsText(mark);
        bool typed = true;
        for (int line = 0; line < static_cast<int>(Trial_Items.size()); ++line) {
            const int row = grid.Get_New_Row();
            grid.set_Current_Row(row);
            item.Set_AsText(row, Trial_Items[static_cast<std::size_t>(line)]);
            typed = typed && item.Validate_Cell(row) == Logic_True;
            st_qty.Set_AsText(row, std::to_string(Line_Qty(index_, op, line)));
            typed = typed && st_qty.Validate_Cell(row) == Logic_True;
        }
        form.F_Change_Flag = Logic_False;
        const bool saved = typed && form.do_Save_Form_Data() == 0;
        const std::string note = (saved ? "" : messages_.shown) + Open_Transaction_Note();
        Record({"I", saved ? "ok" : "fail", saved ? form.Ctrl_Text("DOC_ID") : "",
                saved ? form.Ctrl_Text("STOCK_VOUCHER_ID") : "", mark, distr,
                typed ? note : "typing: " + note});
    }

    int index_;
    std::ofstream result_;
    std::string sid_, failure_;
    T_Open_Result opened_;
    Station_Messages messages_;
    plat::Owned<Station_Msg_Module> messages_module_;
    plat::Owned<TB_DS_DISTR> distr_form_;
    plat::Owned<TD_E_ABS_INV> invoice_form_;
};

int Run_Workstation(char** argv) {
    const Startup startup("SA", Register_System_Tables,
                          {DS_Module_State_Start, DS_Module_State_End});
    Workstation station(argv[Arg_Folder], argv[Arg_Result], std::atoi(argv[Arg_Index]));
    // Ready or not, the trial is told; a station that could not start says why and ends.
    const int ready_fd = std::atoi(argv[Arg_Ready_Fd]), start_fd = std::atoi(argv[Arg_Start_Fd]);
    if (station.failure().empty()) (void)!write(ready_fd, "r", 1);
    close(ready_fd);
    if (!station.failure().empty()) {
        std::fprintf(stderr, "workstation %s: %s\n", argv[Arg_Index], station.failure().c_str());
        return 3;
    }
    char byte = 0;
    while (read(start_fd, &byte, 1) > 0) {
    }
    close(start_fd);
    station.Run(std::atoi(argv[Arg_Distributors]), std::atoi(argv[Arg_Invoices]));
    return 0;
}

}  // namespace
}  // namespace qzv::test::workstations

int main(int argc, char** argv) {
    using namespace qzv::test::workstations;
    if (argc != Arg_Count) {
        std::fprintf(stderr,
                     "usage: qzv_workstation_worker FOLDER RESULT_FILE READY_FD START_FD INDEX "
                     "DISTRIBUTORS INVOICES\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int app_argc = 1;
    char app_name[] = "qzv_workstation_worker";
    char* app_argv[] = {app_name, nullptr};
    qzv::plat::Application app(app_argc, app_argv);
    qzv::Read_Screen_PPI();
    const int result = Run_Workstation(argv);
    qzv::End_Timers();
    return result;
}
