// The daily sales figures on both engines: the day loop's days, each figure of a day by sales
// type (same-day and earlier returns, the membership item, a void sale, a day without
// invoices), and the shipments' figures by the date of the shipment, the service centre and
// the void flag.
#include "reports/catalogue/daily_sales.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reports/catalogue/catalogue_fixture.h"

namespace qzv {
namespace {

// The days the loop visits.
std::vector<std::string> days_of(const char* from, const char* to) {
    T_Day_Loop loop;
    loop.Start(from, to);
    std::vector<std::string> days;
    for (; loop.In_Scope() && days.size() < 50; loop.Skip()) days.push_back(loop.Current_Date());
    return days;
}

TEST(Day_Loop, EveryDayOfTheRangeAndNoneWithoutOne) {
    const struct {
        const char* from;
        const char* to;
        std::vector<std::string> days;
    } cases[] = {
        {"2026-03-10", "2026-03-10", {"2026-03-10"}},
        {"2026-02-27", "2026-03-01", {"2026-02-27", "2026-02-28", "2026-03-01"}},
        {"2024-12-31", "2025-01-01", {"2024-12-31", "2025-01-01"}},
        {"2026-03-10", "2026-03-09", {}},
        {"", "2026-03-09", {}},
        {"2026-03-10", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(days_of(c.from, c.to), c.days) << c.from << " .. " << c.to;
}

using Figures = std::vector<double>;

Figures daily(const T_Daily_Sales_Figures& f) {
    return {double(f.Day_Sales),
            double(f.Ret_Day_Sales),
            double(f.Prev_Ret_Day_Sales),
            double(f.Non_Stock_Sales),
            double(f.Non_Stock_Ret_Sales),
            double(f.Membership_Sales),
            double(f.Membership_Ret_Sales),
            double(f.Net_Day_Sales())};
}

class Daily_Sales_Db : public test::Catalogue_Test {};

// Day sales, same-day returns, earlier returns, other sales, their returns, membership,
// membership returns and the day's net.
TEST_P(Daily_Sales_Db, FiguresOfEachDayBySalesType) {
    daily_sales_world();
    if (HasFatalFailure()) return;
    const struct {
        const char* day;
        T_Daily_Sales_Type type;
        Figures figures;
    } cases[] = {
        {Day_1, dstCredit, {100, 0, 0, 20, 3, 5, 5, 117}},
        {Day_1, dstCash, {50, 10, 0, 7, 0, 0, 0, 47}},
        {Day_1, dstAll, {150, 10, 0, 27, 3, 5, 5, 164}},
        // The cash return of day 1's sale counts as an earlier return of day 2; the return of
        // the void sale counts nowhere.
        {Day_2, dstCash, {0, 0, 4, 0, 0, 0, 0, -4}},
        {Day_2, dstCredit, {0, 0, 0, 0, 0, 0, 0, 0}},
        {Day_2, dstAll, {0, 0, 4, 0, 0, 0, 0, -4}},
        {Day_3, dstAll, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(daily(Daily_Sales_Figures(sid_, c.day, c.type, "FEE")), c.figures)
            << c.day << " type " << c.type;
    // Without a membership item the fee is another non-stock sale.
    EXPECT_EQ(daily(Daily_Sales_Figures(sid_, Day_1, dstCredit, "")),
              (Figures{100, 0, 0, 25, 8, 0, 0, 117}));
}

TEST_P(Daily_Sales_Db, ShipmentFiguresByTheDateOfTheShipment) {
    shipment_world();
    if (HasFatalFailure()) return;
    const T_Ship_Daily_Figures f = Ship_Daily_Figures(sid_, Day_1, "1", "FEE");
    const Figures got = {double(f.Day_Sales_Day_Ship),
                         double(f.Day_Sales_Prev_Ship),
                         double(f.Ret_Day_Sales_Day_Ship),
                         double(f.Ret_Day_Sales_Prev_Ship),
                         double(f.N_Day_Sales_Day_Ship),
                         double(f.N_Day_Sales_Prev_Ship),
                         double(f.N_Ret_Day_Sales_Day_Ship),
                         double(f.N_Ret_Day_Sales_Prev_Ship),
                         double(f.Membership_Sales),
                         double(f.Membership_Ret_Sales),
                         double(f.Membership_Sales_Prev_Ship),
                         double(f.Membership_Ret_Sales_Prev_Ship),
                         double(f.Non_Ship_Sales),
                         double(f.Net_Day_Ship()),
                         double(f.Net_Prev_Ship()),
                         double(f.Net_Day_Sales())};
    EXPECT_EQ(got, (Figures{100, 40, 30, 0, 10, 4, 0, 1, 5, 5, 2, 0, 60, 80, 45, 185}));
    // Centre "40" has only its own sale; a day without invoices has nothing.
    EXPECT_EQ(Ship_Daily_Figures(sid_, Day_1, "40", "FEE").Net_Day_Sales(), 999);
    EXPECT_EQ(Ship_Daily_Figures(sid_, Day_2, "1", "FEE").Net_Day_Sales(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Daily_Sales_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
