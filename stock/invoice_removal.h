// Compacting one service centre's sales history up to a date: the other centres' invoices are
// removed, returns are folded into the invoices they return, the invoices and lines fully
// settled (sold, returned and issued from stock) are deleted, and the lines that still owe goods
// are rewritten with their net quantities. The history is walked in windows of a number of days
// from the oldest invoice; each step runs in a transaction of its own, so a failed step rolls
// back only itself and the run goes on with the next window.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qzv {

struct T_Inv_Removal_Window {
    std::string From_Date;  // both ends count
    std::string To_Date;
};

// The window after the date: from the first invoice dated after `after` (any centre, type or
// state) for `days` days, cut at `to_date`. False when `after` is not before `to_date` or no
// invoice follows it.
bool Next_Inv_Removal_Window(std::string_view session_id, std::string_view after,
                             std::string_view to_date, int days, T_Inv_Removal_Window& window);

// Deletes the rows of the table whose S_SERIAL is listed, 500 serials a statement with the
// values bound; `statements` (when given) counts the statements run. The first error, else 0.
int Delete_Rows_By_Serial(std::string_view session_id, std::string_view table,
                          const std::vector<std::string>& serials, int* statements = nullptr);

// In one transaction: the window's invoices of other service centres than `loc_id` and their
// lines, void ones too. The error, else 0.
int Remove_Other_Centre_Invoices(std::string_view session_id, std::string_view loc_id,
                                 const T_Inv_Removal_Window& window);

// Compacts the centre's non-void cash and credit invoices of the window. Per line: rest = QTY −
// returned QTY − (ST_QTY − returned ST_QTY) − quantity issued by the sales issue vouchers; a
// line with rest ≤ 0 is deleted, an invoice none of whose lines stays is deleted; a kept line
// gets QTY and ST_QTY net of its returns and NET_TOTAL = QTY × NET_VALUE. The returns of the
// window's invoices are deleted (with `other_centres_removed` off only those of the centre's
// invoices, whose quantities were folded in). The writes run in one transaction: the error,
// else 0.
int Compact_Invoice_Window(std::string_view session_id, std::string_view loc_id,
                           const T_Inv_Removal_Window& window, bool other_centres_removed);

struct T_Inv_Removal_Run {
    std::string Loc_Id;
    std::string To_Date;
    int Divided_Days = 60;
    bool Remove_Other_Centres = true;
    // Told each window before it is processed, with its count from 1.
    std::function<void(const T_Inv_Removal_Window&, int)> On_Window;
};

struct T_Inv_Removal_Failure {
    T_Inv_Removal_Window Window;
    int Error = 0;
};

// Walks the windows up to the run's date; outside any transaction of the caller. A window whose
// removal of other centres fails is not compacted. Every failed window is listed with its error.
// Answers the number of windows processed.
int Run_Invoice_Removal(std::string_view session_id, const T_Inv_Removal_Run& run,
                        std::vector<T_Inv_Removal_Failure>& failures);

}  // namespace qzv
