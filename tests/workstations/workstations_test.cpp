// The trial of workstations, on SQLite and MariaDB: processes of the program, each a workstation
// with a working folder of its own on one shared database, start together; each registers
// distributors under the same three sponsors through the distributor form, then saves cash
// invoices of automatic numbers with stock lines through the cash invoice form. Then the database
// must hold a sound tree and sound documents: every distributor id and ICODE unique and each
// code, level and order what a rebuild of the tree makes of it; every document number unique;
// every invoice whole (header, lines, tax rows, stock voucher and its lines) or absent; the stock
// balances what the stored lines say; every save the program answered as done found whole, and
// nothing stored that it answered as failed. A save that failed and said so is allowed; such
// failures are counted and printed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/text_basics.h"
#include "data/config_files.h"
#include "directsales/kernel/distr_tree.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/stock_queries.h"
#include "tests/directsales/kernel/ds_db_fixture.h"
#include "tests/workstations/workstation_trial.h"

extern char** environ;

namespace qzv::test {
namespace {

namespace fs = std::filesystem;
using namespace workstations;

// The trial's size: the stations and what each saves. The standard one, four stations of 50
// distributors and 10 invoices, is a run of seconds under the sanitizers (an invoice costs the
// stations several times what a registration does); a longer run by hand sets
// QZV_TRIAL_STATIONS, QZV_TRIAL_DISTRIBUTORS and QZV_TRIAL_INVOICES.
struct Trial_Shape {
    int stations = 4, distributors = 50, invoices = 10;
};
Trial_Shape Shape_Of_Run() {
    Trial_Shape shape;
    auto set = [](const char* variable, int& size) {
        if (const std::string value = env(variable); !value.empty()) size = std::stoi(value);
    };
    set("QZV_TRIAL_STATIONS", shape.stations);
    set("QZV_TRIAL_DISTRIBUTORS", shape.distributors);
    set("QZV_TRIAL_INVOICES", shape.invoices);
    return shape;
}

constexpr long double Received_Qty = 100000;

// What the trial found: problems by kind, each with its examples; the failures the program
// answered as failures are kept apart, as allowed.
class Findings {
public:
    void fault(const std::string& kind, const std::string& example) {
        kinds_[kind].push_back(example);
        ++faults_;
    }
    void allowed(const std::string& kind, const std::string& example) {
        kinds_[kind + " (allowed)"].push_back(example);
    }
    std::size_t faults() const { return faults_; }
    // Each kind with its count and its examples.
    std::string report() const {
        std::string text;
        for (const auto& [kind, examples] : kinds_) {
            text += "  " + std::to_string(examples.size()) + " " + kind + "\n";
            for (const std::string& example : examples) text += "      " + example + "\n";
        }
        return text;
    }

private:
    std::map<std::string, std::vector<std::string>> kinds_;
    std::size_t faults_ = 0;
};

// One answer a workstation recorded.
struct Answer {
    int station = 0;
    std::vector<std::string> fields;  // as in workstation_trial.h
    bool ok() const { return fields.size() > 1 && fields[1] == "ok"; }
    const std::string& field(std::size_t i) const {
        static const std::string none;
        return i < fields.size() ? fields[i] : none;
    }
};

// A workstation started by the trial.
struct Station {
    pid_t pid = -1;
    fs::path folder, result, log;
    int exit_status = -1;
};

std::string Read_Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Workstations_Trial : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        insert_row("SA_SALES_LOCATIONS_TBL",
                   {{"SL_LOC_ID", "1"}, {"LNAME", "One"}, {"ANAME", "One"}});
        for (const auto& [id, value] :
             {std::pair{"DS_BRANCH_PREFIX", "01"}, std::pair{"SA_DEF_ST", Trial_Store},
              std::pair{"SA_DEF_SL_LOC", "1"}})
            param(id, "NO", value);
        // The root and his three sons, coded as the kernel codes them.
        const std::string root_code = Make_ICode("", 1, "1");
        distr(Root_Id, "", 1, 1, root_code);
        for (int i = 0; i < 3; ++i)
            distr(Sponsor_Ids[static_cast<std::size_t>(i)], Root_Id, 2, i + 1,
                  Make_ICode(root_code, i + 1, "1"));
        const char* taxes[2][2] = {{"14", "0"}, {"10", "5"}};
        for (std::size_t i = 0; i < Trial_Items.size(); ++i) {
            const std::string item = Trial_Items[i];
            insert_row("ST_ITEM_TBL", {{"ITEM_ID", item},
                                       {"ITEM_TYPE", "0"},
                                       {"PRFT_RATIO", taxes[i][0]},
                                       {"TAX_2_PERCENT", taxes[i][1]},
                                       {"LNAME", "Item " + item},
                                       {"PRICE", "37"},
                                       {"VOLUM", "25"},
                                       {"WEIGHT", "7.5"}});
            insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                                {"VOU_ID", "R" + item},
                                                {"STORE_ID", Trial_Store},
                                                {"ITEM_ID", item},
                                                {"QTY", Num_Text(Received_Qty)},
                                                {"VOU_SIGN", "1"}});
        }
    }

    static std::string Num_Text(long double n) { return std::to_string(static_cast<long long>(n)); }

    void distr(const std::string& id, const std::string& sponsor, int level, int order,
               const std::string& icode) {
        insert_row("DS_DISTR_TBL", {{"DISTR_ID", id},
                                    {"SPONSOR_ID", sponsor},
                                    {"SERVICE_CENTER", "1"},
                                    {"DISTR_LEVEL", std::to_string(level)},
                                    {"DISTR_ORDER", std::to_string(order)},
                                    {"ICODE", icode},
                                    {"LNAME", "Sponsor " + id}});
    }

    // The database's connection data as a working folder's configuration names it.
    T_DB_Data Station_Db_Data() const {
        T_DB_Data data;
        data.Driver_Name = connect_.driver;
        if (GetParam() == "mariadb") {
            data.Server_Name = connect_.server + ":" + std::to_string(connect_.port);
            data.User_Name = connect_.user;
            data.Password = connect_.password;
            data.Sql_DB_Name = connect_.database;
        } else {
            data.Server_Name = "LOCAL";
            data.Sql_DB_Name = fs::absolute(file_).string();
        }
        return data;
    }

    // Starts the workstations, each in its own folder, holds them until every one is ready (or
    // gone), then lets them all go at once and waits for their end (at most ten minutes).
    std::vector<Station> Run_Stations(const Trial_Shape& shape) {
        const int count = shape.stations;
        int ready[2], start[2];
        if (pipe(ready) != 0 || pipe(start) != 0) ADD_FAILURE() << "no pipes";
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
        environment.push_back(std::string(Password_Variable) + "=" + seed().Admin_Password);
        std::vector<char*> envp;
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);

        const auto spawned_at = std::chrono::steady_clock::now();
        std::vector<Station> stations(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            Station& station = stations[static_cast<std::size_t>(i)];
            station.folder = fs::path(folder_) / ("station" + std::to_string(i));
            fs::create_directories(station.folder);
            EXPECT_EQ(Write_DB_Cfg_Ini(Get_Ini_Cfg_Name(station.folder.string() + "/"),
                                       Station_Db_Data()),
                      0);
            station.result = station.folder / "answers.txt";
            station.log = station.folder / "output.txt";
            std::vector<std::string> args = {QZV_WORKSTATION_WORKER,
                                             station.folder.string() + "/",
                                             station.result.string(),
                                             std::to_string(ready[1]),
                                             std::to_string(start[0]),
                                             std::to_string(i),
                                             std::to_string(shape.distributors),
                                             std::to_string(shape.invoices)};
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addclose(&actions, ready[0]);
            posix_spawn_file_actions_addclose(&actions, start[1]);
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, station.log.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
            posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
            const int spawned = posix_spawn(&station.pid, QZV_WORKSTATION_WORKER, &actions, nullptr,
                                            argv.data(), envp.data());
            posix_spawn_file_actions_destroy(&actions);
            EXPECT_EQ(spawned, 0) << "workstation " << i << " did not start";
            if (spawned != 0) station.pid = -1;
        }
        close(ready[1]);
        close(start[0]);
        int ready_count = 0;
        char byte = 0;
        while (ready_count < count && read(ready[0], &byte, 1) == 1) ++ready_count;
        close(ready[0]);
        EXPECT_EQ(ready_count, count) << "workstations that could not start (see their output)";
        const auto started = std::chrono::steady_clock::now();
        ready_ms_ =
            std::chrono::duration_cast<std::chrono::milliseconds>(started - spawned_at).count();
        close(start[1]);  // the start: every workstation's read ends at once

        const auto deadline = started + std::chrono::minutes(10);
        for (Station& station : stations) {
            if (station.pid <= 0) continue;
            int status = 0;
            while (waitpid(station.pid, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > deadline) {
                    ADD_FAILURE() << "workstation " << station.pid << " still runs: stopped";
                    kill(station.pid, SIGKILL);
                    waitpid(station.pid, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            station.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        wall_ms_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now() - started)
                       .count();
        return stations;
    }

    // The column as trimmed text for each row of the query.
    std::vector<std::map<std::string, std::string>> rows(const std::string& sql,
                                                         const std::vector<std::string>& columns) {
        std::vector<std::map<std::string, std::string>> out;
        for (auto r = outside_.open_query(sql); !r->eof(); r->next()) {
            auto& row = out.emplace_back();
            for (const std::string& column : columns)
                row[column] =
                    r->value(column).is_null() ? "" : Trim_Text(r->value(column).as_text());
        }
        return out;
    }
    static long double num(const std::string& text) { return text.empty() ? 0 : std::stold(text); }

    void Check_Tree(const std::vector<Answer>& answers, Findings& found);
    void Check_Invoices(const std::vector<Answer>& answers, Findings& found);
    void Check_Stock(Findings& found);

    long long ready_ms_ = 0, wall_ms_ = 0;
};

// Ids and codes unique, each row's code, level and order those a rebuild of the tree gives (the
// rebuild's own load, placing and coding, without its save); each answered registration stored
// as typed, and no stored distributor without one.
void Workstations_Trial::Check_Tree(const std::vector<Answer>& answers, Findings& found) {
    const auto stored =
        rows("SELECT DISTR_ID, SPONSOR_ID, ICODE, DISTR_LEVEL, DISTR_ORDER, LNAME FROM " +
                 phys("DS_DISTR_TBL") + " ORDER BY DISTR_LEVEL, SPONSOR_ID, DISTR_ORDER, DISTR_ID",
             {"DISTR_ID", "SPONSOR_ID", "ICODE", "DISTR_LEVEL", "DISTR_ORDER", "LNAME"});
    std::map<std::string, std::vector<const std::map<std::string, std::string>*>> by_id, by_code;
    for (const auto& row : stored) {
        by_id[row.at("DISTR_ID")].push_back(&row);
        by_code[row.at("ICODE")].push_back(&row);
    }
    for (const auto& [id, held] : by_id)
        if (held.size() > 1)
            found.fault("distributor ids doubled (ids held by more than one row)",
                        id + " x" + std::to_string(held.size()));
    for (const auto& [code, held] : by_code)
        if (held.size() > 1) {
            std::string ids;
            for (const auto* row : held) ids += " " + row->at("DISTR_ID");
            found.fault("ICODEs doubled (codes held by more than one distributor)",
                        code + ":" + ids);
        }

    C_Distr_Tree tree(sid_, "", 0);
    ASSERT_EQ(tree.Load(), 0);
    tree.Adjust_List();
    tree.Build_ICode();
    ASSERT_EQ(static_cast<std::size_t>(tree.List.count()), stored.size());
    for (int i = 0; i < tree.List.count(); ++i) {
        const T_Distr_Tree_Node& node = *tree.List.Item(i);
        const auto& row = stored[static_cast<std::size_t>(i)];
        const std::string was =
            row.at("ICODE") + " " + row.at("DISTR_LEVEL") + " " + row.at("DISTR_ORDER");
        const std::string rebuilt = std::string(node.ICode) + " " + std::to_string(node.Level) +
                                    " " + std::to_string(node.Order);
        if (!node.valid || node.Distr_Id != row.at("DISTR_ID") || was != rebuilt)
            found.fault("distributors whose code, level or order differ from the rebuild's",
                        row.at("DISTR_ID") + " stored " + was + ", rebuilt " + rebuilt);
    }

    std::set<std::string> answered_names;
    for (const Answer& answer : answers) {
        if (answer.field(0) != "D") continue;
        const std::string& name = answer.field(4);
        if (!answer.ok()) {
            found.allowed("registrations answered as failed",
                          "station " + std::to_string(answer.station) + " " + name + ": " +
                              answer.field(5).substr(0, 240));
            continue;
        }
        answered_names.insert(name);
        const std::string& id = answer.field(2);
        const auto it = by_id.find(id);
        const std::size_t held = it == by_id.end() ? 0 : it->second.size();
        int matching = 0;
        for (std::size_t i = 0; i < held; ++i)
            if (it->second[i]->at("LNAME") == name &&
                it->second[i]->at("SPONSOR_ID") == answer.field(3))
                ++matching;
        if (held != 1 || matching != 1)
            found.fault("registrations answered as saved but not stored as told",
                        "station " + std::to_string(answer.station) + " told " + id + " for " +
                            name + "; the id's rows: " + std::to_string(held) +
                            ", with his name and sponsor: " + std::to_string(matching));
    }
    for (const auto& row : stored)
        if (row.at("LNAME").rfind("Station ", 0) == 0 && !answered_names.contains(row.at("LNAME")))
            found.fault("distributors stored without a save answered as done",
                        row.at("DISTR_ID") + " " + row.at("LNAME"));
}

// Every number of an invoice and of a stock voucher unique; every invoice number whole or
// absent; each answered invoice found whole with its typed lines and its voucher; no stored
// invoice without an answered save.
void Workstations_Trial::Check_Invoices(const std::vector<Answer>& answers, Findings& found) {
    struct Parts {
        std::vector<std::string> marks;  // one per header row
        int lines = 0, tax_headers = 0, tax_lines = 0, vouchers = 0, voucher_lines = 0;
        std::map<std::string, long double> line_qty, voucher_qty;  // by item
        std::set<std::string> voucher_ids;
    };
    std::map<std::string, Parts> invoices;  // by DOC_ID of the cash invoices
    for (const auto& row :
         rows("SELECT FLAG_TYPE, DOC_ID, AREMARKS, LREMARKS FROM " + phys("AR_INV_TBL"),
              {"FLAG_TYPE", "DOC_ID", "AREMARKS", "LREMARKS"})) {
        if (row.at("FLAG_TYPE") != "CA") {
            found.fault("invoices of another type", row.at("FLAG_TYPE") + " " + row.at("DOC_ID"));
            continue;
        }
        invoices[row.at("DOC_ID")].marks.push_back(row.at("LREMARKS").empty() ? row.at("AREMARKS")
                                                                              : row.at("LREMARKS"));
    }
    for (const auto& row : rows("SELECT DOC_ID, ITEM_ID, ST_QTY, PACK_UNITS FROM " +
                                    phys("SA_INVOICES_ITEMS_TBL") + " WHERE DOC_TYPE = 'CA'",
                                {"DOC_ID", "ITEM_ID", "ST_QTY", "PACK_UNITS"})) {
        Parts& parts = invoices[row.at("DOC_ID")];
        ++parts.lines;
        const long double units = row.at("PACK_UNITS").empty() ? 1 : num(row.at("PACK_UNITS"));
        parts.line_qty[row.at("ITEM_ID")] += num(row.at("ST_QTY")) * units;
    }
    for (const auto& row :
         rows("SELECT DOC_ID FROM " + phys("DS_INV_HEADER_TAX_TBL") + " WHERE FLAG_TYPE = 'CA'",
              {"DOC_ID"}))
        ++invoices[row.at("DOC_ID")].tax_headers;
    for (const auto& row :
         rows("SELECT DOC_ID FROM " + phys("DS_INV_DETAIL_ITEM_TAX_TBL") + " WHERE DOC_TYPE = 'CA'",
              {"DOC_ID"}))
        ++invoices[row.at("DOC_ID")].tax_lines;
    std::map<std::string, int> voucher_numbers;
    std::map<std::string, std::string> invoice_of_voucher;
    for (const auto& row :
         rows("SELECT VOU_ID, ORG_VOU, TRNSF_TYPE FROM " + phys("ST_TRANS_HEADERS_TBL") +
                  " WHERE TRANS_TYPE = 'SL_IS_SLO_O'",
              {"VOU_ID", "ORG_VOU", "TRNSF_TYPE"})) {
        ++voucher_numbers[row.at("VOU_ID")];
        invoice_of_voucher[row.at("VOU_ID")] = row.at("ORG_VOU");
        Parts& parts = invoices[row.at("ORG_VOU")];
        ++parts.vouchers;
        parts.voucher_ids.insert(row.at("VOU_ID"));
    }
    for (const auto& [number, held] : voucher_numbers)
        if (held > 1)
            found.fault("stock voucher numbers doubled", number + " x" + std::to_string(held));
    for (const auto& row : rows("SELECT VOU_ID, ITEM_ID, QTY FROM " + phys("ST_TRANS_DETAILS_TBL") +
                                    " WHERE TRANS_TYPE = 'SL_IS_SLO_O'",
                                {"VOU_ID", "ITEM_ID", "QTY"})) {
        const auto it = invoice_of_voucher.find(row.at("VOU_ID"));
        if (it == invoice_of_voucher.end()) {
            found.fault("stock voucher lines without their voucher",
                        row.at("VOU_ID") + " " + row.at("ITEM_ID"));
            continue;
        }
        Parts& parts = invoices[it->second];
        ++parts.voucher_lines;
        parts.voucher_qty[row.at("ITEM_ID")] += num(row.at("QTY"));
    }

    // Whole: one header, a line and a voucher line for each item, one voucher, the voucher's
    // quantities those of the lines; tax rows, when there are any (the cash invoice form writes
    // none), one header and a line for each item.
    auto whole = [](const Parts& p) {
        const int n = static_cast<int>(Trial_Items.size());
        return p.marks.size() == 1 && p.lines == n && p.tax_headers <= 1 &&
               p.tax_lines == p.tax_headers * n && p.vouchers == 1 && p.voucher_lines == n &&
               p.line_qty == p.voucher_qty;
    };
    auto parts_text = [](const Parts& p) {
        return "headers " + std::to_string(p.marks.size()) + ", lines " + std::to_string(p.lines) +
               ", tax headers " + std::to_string(p.tax_headers) + ", tax lines " +
               std::to_string(p.tax_lines) + ", vouchers " + std::to_string(p.vouchers) +
               ", voucher lines " + std::to_string(p.voucher_lines);
    };
    for (const auto& [number, parts] : invoices) {
        if (parts.marks.size() > 1)
            found.fault("invoice numbers doubled (CA numbers held by more than one invoice)",
                        number + " x" + std::to_string(parts.marks.size()));
        if (parts.marks.empty())
            found.fault("invoice parts stored without their invoice",
                        number + ": " + parts_text(parts));
        else if (!whole(parts))
            found.fault("invoice numbers not whole", number + ": " + parts_text(parts));
    }

    std::set<std::string> answered_marks;
    for (const Answer& answer : answers) {
        if (answer.field(0) != "I") continue;
        const std::string& mark = answer.field(4);
        if (!answer.ok()) {
            found.allowed("invoices answered as failed",
                          "station " + std::to_string(answer.station) + " " + mark + ": " +
                              answer.field(6).substr(0, 240));
            continue;
        }
        answered_marks.insert(mark);
        const std::string& number = answer.field(2);
        const auto it = invoices.find(number);
        std::string problem;
        if (it == invoices.end() || it->second.marks.empty()) {
            problem = "no invoice of the number";
        } else {
            const Parts& parts = it->second;
            int mine = 0;
            for (const std::string& m : parts.marks) mine += m == mark ? 1 : 0;
            std::map<std::string, long double> typed;
            // The workstation's station index and operation are in its mark.
            const int station = answer.station;
            const int op = std::stoi(mark.substr(mark.find("inv") + 3));
            for (std::size_t line = 0; line < Trial_Items.size(); ++line)
                typed[Trial_Items[line]] = Line_Qty(station, op, static_cast<int>(line));
            if (mine != 1)
                problem = "the number holds another invoice (" + parts.marks.front() + ")";
            else if (!whole(parts))
                problem = "not whole: " + parts_text(parts);
            else if (parts.line_qty != typed)
                problem = "its lines are not those typed";
            else if (!parts.voucher_ids.contains(answer.field(3)))
                problem = "its voucher is not " + answer.field(3);
        }
        if (!problem.empty())
            found.fault("invoices answered as saved but not stored whole as told",
                        "station " + std::to_string(answer.station) + " " + mark + " told " +
                            number + ": " + problem);
    }
    for (const auto& [number, parts] : invoices)
        for (const std::string& mark : parts.marks)
            if (!answered_marks.contains(mark))
                found.fault("invoices stored without a save answered as done", number + " " + mark);
}

// Each item's balance, by the program's stock query, is what was received less the store
// quantities of the stored invoice lines.
void Workstations_Trial::Check_Stock(Findings& found) {
    for (const char* item : Trial_Items) {
        const auto sold =
            rows("SELECT SUM(ST_QTY * PACK_UNITS) AS Q FROM " + phys("SA_INVOICES_ITEMS_TBL") +
                     " WHERE DOC_TYPE = 'CA' AND ITEM_ID = '" + item + "'",
                 {"Q"});
        const long double lines = sold.empty() ? 0 : num(sold.front().at("Q"));
        const long double balance = Get_Item_Stock_Balance(sid_, Trial_Store, item);
        if (balance != Received_Qty - lines)
            found.fault("items whose stock differs from the stored lines",
                        std::string(item) + ": balance " + Num_Text(balance) + ", received " +
                            Num_Text(Received_Qty) + " less lines " + Num_Text(lines));
    }
}

TEST_P(Workstations_Trial, FourStationsRegisterAndInvoiceAtOnce) {
    const Trial_Shape shape = Shape_Of_Run();
    const std::vector<Station> stations = Run_Stations(shape);

    std::vector<Answer> answers;
    std::string timings;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Station& station = stations[i];
        int recorded = 0;
        std::ifstream in(station.result);
        for (std::string line; std::getline(in, line);) {
            Answer answer{static_cast<int>(i), Split_Tabs(line)};
            if (answer.field(0) == "T") {
                timings += " " + answer.field(1) + " ms (registering " + answer.field(3) +
                           ", cpu " + answer.field(2) + ")";
                continue;
            }
            ++recorded;
            answers.push_back(std::move(answer));
        }
        const std::string output = Read_Text(station.log);
        EXPECT_EQ(station.exit_status, 0) << "workstation " << i << ":\n" << output;
        EXPECT_EQ(recorded, shape.distributors + shape.invoices)
            << "workstation " << i << " recorded " << recorded << " answers:\n"
            << output;
        // A sanitizer's report is a fault too, whatever the exit status.
        EXPECT_EQ(output.find("ERROR: "), std::string::npos) << "workstation " << i << ":\n"
                                                             << output;
    }

    Findings found;
    Check_Tree(answers, found);
    Check_Invoices(answers, found);
    Check_Stock(found);
    std::cout << "[ trial    ] " << GetParam() << ": " << shape.stations << " stations x "
              << shape.distributors << " distributors and " << shape.invoices << " invoices in "
              << wall_ms_ << " ms (each station:" << timings << "), after " << ready_ms_
              << " ms of log-ins\n"
              << found.report();

    EXPECT_EQ(found.faults(), 0u)
        << "the database is not sound after the workstations' work (above)";
}

INSTANTIATE_TEST_SUITE_P(Backends, Workstations_Trial, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
