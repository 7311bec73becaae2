// Tests of the calendar grid and the date picker on the offscreen desktop: the selection kept on
// day cells, a click choosing a day in either writing direction, the captions, the step buttons
// with Ctrl, OK handing the date back in the caller's calendar, and the placement beside the
// control near the screen's bottom.
#include "ui/controls/calendar_form.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "platform/gui/keys.h"
#include "platform/gui/panel.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/screen_measures.h"

namespace qzv {
namespace {

// Grid and form are checked on forms built here without being shown, and the picker as a whole
// through the modal Show_Calendar. The calendar type is set before the date, so that the text is
// read in that calendar: "1446-01-05" has to meet a Hijri form. Tests then act on the grid or the
// buttons and read the date from the grid, the heading from the top panel and the answer from the
// form. The modal tests open at a panel on a visible host, and a watch set before the call notes
// the bounds and sends the keys.
plat::Owned<TCalendar_Form> Make_Calendar_Form(T_Language language, T_Date_Type type,
                                               const char* date) {
    plat::Owned<TCalendar_Form> form(plat::Make<TCalendar_Form>(nullptr));
    form->set_Calendar_Type(type);
    form->set_Date(date);
    form->set_Language(language);
    return form;
}

TEST(Calendar_Grid, TheSelectionStaysOnDayCellsAndAClickChoosesTheDay) {
    for (T_Language language : {LATIN, ARABIC}) {
        auto form = Make_Calendar_Form(language, GREGORIAN, "2024-06-15");
        O_Calendar* grid = form->Calendar();
        // The selected cell must be the current day's cell from the start, before any click; row 0
        // holds the day names, so days begin in row 1.
        EXPECT_EQ(grid->Col(), grid->Day_Col());
        EXPECT_EQ(grid->Row(), grid->Day_Row());
        EXPECT_EQ(grid->Cell_Text(grid->Col(), grid->Row()), "15");
        // June 2024 has 30 days: the cell after the 30th takes no selection.
        const int col_30 = grid->Screen_Col((30 - grid->MonthOffset()) % 7);
        // June 2024 starts on a Saturday, the first column, so the month offset is 1. Day 30 gives
        // (30 - 1) % 7 = 1 and the empty cell after it 2, both in row 5. Screen_Col mirrors them
        // for Arabic, to 5 and 4.
        const int after = grid->Screen_Col((31 - grid->MonthOffset()) % 7);
        EXPECT_FALSE(grid->Focus_Cell(after, 5, false));
        // Day 1 lies at the left for Latin and at the right for Arabic.
        const int col_1 = language == LATIN ? 0 : 6;
        ASSERT_TRUE(grid->Focus_Cell(col_1, 1, false));
        // Moving the focus only selects the cell; the click is what the test relies on to choose
        // its day and refresh the heading.
        grid->Click();
        EXPECT_EQ(grid->Date(), "2024-06-01");
        EXPECT_EQ(form->Top_Panel()->Caption(), grid->DateStr());
        ASSERT_TRUE(grid->Focus_Cell(col_30, 5, false));
        grid->Click();
        EXPECT_EQ(grid->Day(), 30);
    }
}

TEST(Calendar_Grid, AFreedControlIsForgotten) {
    auto form = Make_Calendar_Form(LATIN, GREGORIAN, "2024-06-15");
    // Made without an owner, so the test alone decides when it is freed, while the form still
    // lives.
    plat::Owned<plat::Panel> control(plat::Make<plat::Panel>(nullptr));
    form->set_Control(control.get());
    EXPECT_EQ(form->Calendar()->Control(), control.get());
    control.reset();
    // The grid has to drop its pointer when the control goes, or it would keep the address of a
    // freed object.
    EXPECT_EQ(form->Calendar()->Control(), nullptr);
}

TEST(Calendar_Grid, TheCellsFillTheControl) {
    auto form = Make_Calendar_Form(LATIN, GREGORIAN, "2024-06-15");
    O_Calendar* grid = form->Calendar();
    // Seven columns and seven rows, the names and six weeks, with 7 pixels set aside for lines.
    // The extra 5 and 3 pixels do not divide evenly: without a frame, (222 - 7) / 7 = 30 and (150
    // - 7) / 7 = 20, the remainder being dropped.
    grid->SetBounds(0, 0, 7 * 30 + 7 + 5, 7 * 20 + 7 + 3);
    // The frame is measured, not assumed, so the expected sizes hold whatever border the grid has.
    const int frame_w = grid->Width() - grid->ClientWidth();
    const int frame_h = grid->Height() - grid->ClientHeight();
    EXPECT_EQ(grid->DefaultColWidth(), (grid->Width() - frame_w - 7) / 7);
    EXPECT_EQ(grid->DefaultRowHeight(), (grid->Height() - frame_h - 7) / 7);
    EXPECT_EQ(grid->ColWidths(6), grid->DefaultColWidth());
}

TEST(Calendar_Form, CaptionsFollowTheLanguageAndTheShownCalendar) {
    struct Case {
        T_Language language;
        const char *form, *prev_year, *next_month, *ok, *cancel, *to_hijri, *to_greg;
    };
    const Case cases[] = {
        {ARABIC, "نتيجة", "سنة سابقة", "شهر تالي", "موافق", "إلغاء", "هجري", "ميلادي"},
        {LATIN, "Calendar", "P. Year", "N. Month", "OK", "Cancel", "HEJRI", "GREG"},
    };
    for (const Case& c : cases) {
        auto form = Make_Calendar_Form(c.language, GREGORIAN, "2024-06-15");
        EXPECT_EQ(form->Caption(), c.form);
        EXPECT_EQ(form->Button("Prev_Year")->Caption(), c.prev_year);
        EXPECT_EQ(form->Button("Next_Month")->Caption(), c.next_month);
        EXPECT_EQ(form->Button("OK_btn")->Caption(), c.ok);
        EXPECT_EQ(form->Button("Cancel")->Caption(), c.cancel);
        // The button names the calendar it switches to, not the one shown: a Gregorian form offers
        // Hijri, and after the click it offers Gregorian.
        EXPECT_EQ(form->Button("Date_Type")->Caption(), c.to_hijri);
        form->Button("Date_Type")->Click();
        EXPECT_FALSE(form->Calendar()->Greg());
        EXPECT_EQ(form->Button("Date_Type")->Caption(), c.to_greg);
    }
}

TEST(Calendar_Form, CtrlAtTheReleaseAddsFiveMonthsOrNineYears) {
    struct Case {
        const char* button;
        plat::Shift_State shift;
        const char* date;
    };
    const Case cases[] = {
        {"Next_Month", 0, "2024-02-15"},
        {"Next_Month", plat::shift::ctrl, "2024-07-15"},
        {"Prev_Month", plat::shift::ctrl, "2023-07-15"},
        {"Next_Year", plat::shift::ctrl, "2034-01-15"},
        {"Prev_Year", plat::shift::ctrl, "2014-01-15"},
        {"Prev_Year", 0, "2023-01-15"},
    };
    for (const Case& c : cases) {
        auto form = Make_Calendar_Form(LATIN, GREGORIAN, "2024-01-15");
        plat::Speed_Button* b = form->Button(c.button);
        // The shift state is passed with the press and the release, while Click takes none and
        // makes the plain step of one. With Ctrl the total is therefore 1 + 5 = 6 months, January
        // to July, or 1 + 9 = 10 years, 2024 to 2034. Day 15 exists in each month reached, so no
        // cut to the month's end blurs the count.
        b->MouseDown(plat::Mouse_Button::left, c.shift, 2, 2);
        b->MouseUp(plat::Mouse_Button::left, c.shift, 2, 2);
        b->Click();
        EXPECT_EQ(form->Calendar()->Date(), c.date) << c.button << " " << c.shift;
        EXPECT_EQ(form->Top_Panel()->Caption(), form->Calendar()->DateStr());
    }
}

TEST(Calendar_Form, OKHandsTheDateBackInTheCallersCalendar) {
    auto form = Make_Calendar_Form(LATIN, GREGORIAN, "2024-06-15");
    form->Button("Date_Type")->Click();
    // The grid now holds the Hijri text, yet the result below must be Gregorian, the calendar the
    // form was opened with.
    EXPECT_EQ(form->Calendar()->Date(), Greg_Text_To_Hejri("2024-06-15"));
    form->Button("OK_btn")->Click();
    EXPECT_EQ(form->OK_result(), Logic_True);
    EXPECT_EQ(form->result_date(), "2024-06-15");

    auto hijri = Make_Calendar_Form(ARABIC, HEJRY, "1446-01-05");
    hijri->Button("Date_Type")->Click();
    hijri->Button("Next_Month")->Click();
    hijri->Button("OK_btn")->Click();
    // The month step is taken in the calendar shown, here Gregorian, and only the result is turned
    // back. 5 Muharram 1446 is 2024-07-12, and a month on is 2024-08-12, 31 days later. A Hijri
    // month has at most 30 days, so this is past 5 Safar, which a Hijri step would have given.
    EXPECT_EQ(hijri->result_date(),
              Greg_Text_To_Hejri(Add_Months_To_Date(Hejri_To_Greg_Text("1446-01-05"), 1)));
}

// A form of its own holding the control the date picker opens beside.
struct Calendar_At_Control : ::testing::Test {
    plat::Owned<plat::Form> host{plat::Make<plat::Form>(nullptr)};
    plat::Panel* control = nullptr;

    void place_host(int left, int top) {
        // The control's bounds are relative to the host, so its place on the screen follows from
        // left and top; the tests still ask ClientToScreen for it.
        host->SetBounds(left, top, 300, 120);
        control = plat::Make<plat::Panel>(host.get());
        control->set_Parent(host.get());
        control->SetBounds(20, 30, 120, 24);
        host->Show();
        test::Pump_Until([&] { return host->Active(); }, 500);
    }

    T_Logic run(T_Language language, const char* date, const std::function<void()>& act,
                plat::Key_Code last, std::string& out, plat::Rect& bounds) {
        // The bounds are noted before act sends anything, so they show where the form opened. The
        // date goes in and comes out as Gregorian in these tests, since the call below passes that
        // type.
        test::Modal_Watch<TCalendar_Form> watch([&](TCalendar_Form& form) {
            bounds = form.BoundsRect();
            act();
            plat::Send_Key(last);
        });
        const T_Logic ok = Show_Calendar(language, GREGORIAN, date, control, 0, 0, out);
        EXPECT_TRUE(watch.Seen());
        return ok;
    }
};

TEST_F(Calendar_At_Control, OpensBelowTheControlAndEnterConfirms) {
    place_host(40, 40);
    std::string out = "unchanged";
    plat::Rect bounds;
    // The grid has the focus: the arrow moves one day on.
    EXPECT_EQ(run(
                  LATIN, "2024-06-15", [] { plat::Send_Key(plat::vk::right); }, plat::vk::enter,
                  out, bounds),
              Logic_True);
    // Enter takes the day the arrow moved to, without a click on the cell.
    EXPECT_EQ(out, "2024-06-16");
    const plat::Point p = control->ClientToScreen(plat::Point{0, 0});
    EXPECT_EQ(bounds.Left, p.X);
    EXPECT_EQ(bounds.Top, p.Y + control->Height());
}

TEST_F(Calendar_At_Control, OpensAboveTheControlWithinFiftyPixelsOfTheBottom) {
    // The control's bottom lies 60 pixels above the screen's bottom: the form does not fit.
    place_host(Screen_Width() - 300, Screen_Height() - 114);
    const plat::Point p = control->ClientToScreen(plat::Point{0, 0});
    // Guards the setup: with the control's bottom 60 above the screen's, 260 more pixels end 200
    // below it, far past the limit of 50 above. If this failed, the form could open below and the
    // placement checks would mean nothing.
    ASSERT_GT(p.Y + control->Height() + 260, Screen_Height() - 50);
    std::string out = "unchanged";
    plat::Rect bounds;
    EXPECT_EQ(run(
                  ARABIC, "", [] {}, plat::vk::escape, out, bounds),
              Logic_False);
    // The starting text is no date, so any write by the cancelled call would show.
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(bounds.Bottom, p.Y);
    // Right to left: the right edges line up.
    EXPECT_EQ(bounds.Right, p.X + control->Width());
}

TEST_F(Calendar_At_Control, AnEmptyDateOpensAtToday) {
    place_host(40, 40);
    std::string out;
    plat::Rect bounds;
    EXPECT_EQ(run(
                  LATIN, "", [] {}, plat::vk::enter, out, bounds),
              Logic_True);
    // With no date passed and no key but Enter, the answer can only come from the day the form
    // chose itself.
    EXPECT_EQ(out, Today_Greg_Text());
}

}  // namespace
}  // namespace qzv
