// The removal of the distributors who bought (almost) nothing since a date: their bonus rows go,
// their invoices pass to the placeholder distributor "00000000" (who has no distributor row),
// their sons move up to their sponsor and their own rows are deleted.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// "00000000", the distributor the invoices of removed distributors are kept under.
std::string Placeholder_Distr_Id();

// The rows whose SPONSOR_ID is the old sponsor get the new one (no audit columns).
int Move_Distr_Children(std::string_view session_id, std::string_view old_sponsor_id,
                        std::string_view new_sponsor_id);
// The distributor's invoices pass to the placeholder distributor (audit columns added).
int Release_Distr_Invoices(std::string_view session_id, std::string_view distr_id);
// The distributor's per-period bonus rows are deleted.
int Delete_Distr_Month_Calc(std::string_view session_id, std::string_view distr_id);

// Removes every distributor with an invoice dated on or after the date whose invoices from that
// date add up to at most `max_bp` points (the plain sum of TOTAL_BP: returns count positive and
// voided invoices count). His sons go to his sponsor as stored at that moment, so that a sponsor
// removed earlier in the run is never their target. All in one session transaction (the
// caller's when one is open, which a failed read or write marks as failed). '1' when at least
// one was removed, '0' otherwise: also for a date in no fiscal period of module "SA", or when a
// read or write failed (nothing removed then).
char Remove_Inactive_Distrs(std::string_view session_id, std::string_view from_date, double max_bp);

// Remove_Inactive_Distrs, then, when it removed someone, the rebuild of the whole tree's codes:
// 0 or the rebuild's code.
int Remove_Terminated_And_Rebuild(std::string_view session_id, std::string_view from_date,
                                  double max_bp);

}  // namespace qzv
