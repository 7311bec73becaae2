// The terms the trial of workstations and its workstation program share: the seeded sponsors,
// store and items, what each workstation types for its n-th distributor and invoice, and the
// lines of the result file in which a workstation records each answer of the program.
//
// A result line holds tab-separated fields:
//   D ok|fail DISTR_ID SPONSOR NAME NOTE        a distributor saved through the distributor form
//   I ok|fail DOC_ID VOUCHER_ID MARK DISTR NOTE a cash invoice saved through the invoice form
//   T MILLISECONDS CPU_MILLISECONDS REGISTRATION_MILLISECONDS
//       the time from the start to the last save, the processor's time in it, and the time of
//       the registrations
// The key is the one the form showed after its save; NOTE holds the messages of a failure.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qzv::test::workstations {

// The workstation program's arguments, after its path.
enum Worker_Arg {
    Arg_Folder = 1,
    Arg_Result,
    Arg_Ready_Fd,
    Arg_Start_Fd,
    Arg_Index,
    Arg_Distributors,
    Arg_Invoices,
    Arg_Count
};
// The login password of the seeded administrator, handed to each workstation in this variable.
inline constexpr const char* Password_Variable = "QZV_WORKSTATION_PASSWORD";

// The tree the workstations register under: a root and his three sons, all of centre "1".
inline constexpr const char* Root_Id = "010000";
inline constexpr std::array<const char*, 3> Sponsor_Ids = {"010001", "010002", "010003"};
inline constexpr const char* Trial_Store = "S01";
// Two stock items with taxes: 14% and 0%, 10% then 5%.
inline constexpr std::array<const char*, 2> Trial_Items = {"TA", "TB"};

// The sponsor of a workstation's n-th distributor (and the customer of its n-th invoice): every
// workstation goes round the same three.
inline const char* Sponsor_Of(int op) { return Sponsor_Ids[static_cast<std::size_t>(op % 3)]; }

// Letters only: a distributor's name may hold no digit.
inline std::string Letters_Of(int n) {
    std::string text = {static_cast<char>('a' + n / 26 % 26), static_cast<char>('a' + n % 26)};
    return text;
}
inline std::string Distr_Name(int worker, int op) {
    return "Station " + Letters_Of(worker) + " Member " + Letters_Of(op);
}
// The remark that tells one invoice from every other.
inline std::string Invoice_Mark(int worker, int op) {
    return "ws" + std::to_string(worker) + " inv" + std::to_string(op);
}
// The store quantity, 1 to 3, of the invoice's line `line` (0 for the first item, 1 for the
// second).
inline int Line_Qty(int worker, int op, int line) { return 1 + (worker + op + line) % 3; }

inline std::vector<std::string> Split_Tabs(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace qzv::test::workstations
