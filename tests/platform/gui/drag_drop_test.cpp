// In-process drag and drop: a drag begun after a move or at once, asked of the controls it
// passes (enter, move, leave), dropped where accepted, refused elsewhere, and ended for the
// source in every case; a press let go before the move only ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "platform/gui/basic_controls.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/panel.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Three possible targets stand in a row beside the source, and each handler writes a line to
// `log`. The tests compare the whole log, so a missing, doubled or misplaced event fails.
struct Drag_Fixture : ::testing::Test {
    Owned<Form> form{Make<Form>(nullptr)};
    Panel* source = nullptr;
    Panel* taker = nullptr;    // accepts drops from the source
    Panel* refuser = nullptr;  // accepts nothing
    Label* label = nullptr;    // a graphic control that accepts too
    std::vector<std::string> log;
    // A drag that ends without a drop reports a null target, which the log shows as "nothing".
    std::string name(Component* c) { return c == nullptr ? "nothing" : c->Name(); }

    void SetUp() override {
        form->SetBounds(100, 100, 400, 200);
        source = add("source", 10, 10, 80, 80);
        taker = add("taker", 110, 10, 80, 80);
        refuser = add("refuser", 210, 10, 80, 80);
        label = Make<Label>(form.get());
        label->set_Name("label");
        label->set_Parent(form.get());
        label->set_AutoSize(false);
        label->SetBounds(310, 10, 80, 80);
        // The three targets share the same handlers; `c` is captured by value so that each handler
        // knows its own control.
        for (Control* c : std::vector<Control*>{taker, refuser, label}) {
            c->OnDragOver = [this, c](Component* sender, Component* src, int x, int y,
                                      Drag_State st, bool& accept) {
                const char* state = st == Drag_State::enter   ? "enter"
                                    : st == Drag_State::leave ? "leave"
                                                              : "move";
                // Plain moves are left out, since their number depends only on how many points a
                // path has.
                if (st != Drag_State::move)
                    log.push_back(name(sender) + " " + state + " from " + name(src));
                (void)x;
                (void)y;
                // This answer decides whether a release drops: the refuser says no, the others say
                // yes to this source only.
                accept = c != refuser && src == source;
            };
            c->OnDragDrop = [this](Component* sender, Component* src, int x, int y) {
                log.push_back(name(sender) + " dropped from " + name(src) + " at " +
                              std::to_string(x) + "," + std::to_string(y));
            };
        }
        source->OnEndDrag = [this](Component* sender, Component* target, int, int) {
            log.push_back(name(sender) + " ended on " + name(target));
        };
        // Shows whether a press still counts as a click; among the cases below only the one that
        // never got going may log it.
        source->OnClick = [this](Component*) { log.push_back("click"); };
        form->Show();
        test::Process_Until([&] { return form->win_impl().widget->isVisible(); }, 500);
    }

    Panel* add(const char* n, int l, int t, int w, int h) {
        auto* p = Make<Panel>(form.get());
        p->set_Name(n);
        p->set_Parent(form.get());
        p->SetBounds(l, t, w, h);
        return p;
    }

    // Mouse events as the window system sends them while the button is held: all to the
    // widget pressed on, at points of the form.
    void mouse(QEvent::Type type, Point form_point, Qt::MouseButtons held) {
        // The point is given in the form, turned into a screen position and then into the source's
        // own coordinates. The event goes to the source even when the point lies over another
        // panel, so the drag code has to find the control under the mouse itself.
        QWidget* w = source->win_impl().widget;
        QWidget* f = form->win_impl().widget;
        QPointF global = f->mapToGlobal(QPointF(form_point.X, form_point.Y));
        QMouseEvent e(type, w->mapFromGlobal(global), global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(Drag_Fixture, ADragIsDroppedWhereAcceptedAndRefusedElsewhere) {
    // Drops are reported in the target's own coordinates: releasing at 130,40 over the taker,
    // placed at 110,10, gives 20,30, and 335,35 over the label at 310,10 gives 25,25.
    struct Case {
        const char* name;
        // Passed to Begin_Drag: true starts the drag at once, false waits until the mouse has
        // moved far enough. In the last case it moves only 2 across and 1 down, so no target is
        // ever asked.
        bool immediate;
        std::vector<Point> path;  // moves after the press at 20, 20 of the form
        Point release;
        std::vector<std::string> expected;
    } cases[] = {
        {"to the taker after a move",
         false,
         {{23, 20}, {40, 20}, {120, 30}, {130, 40}},
         {130, 40},
         {"taker enter from source", "taker dropped from source at 20,30",
          "source ended on taker"}},
        {"to a graphic control at once",
         true,
         {{330, 30}},
         {335, 35},
         {"label enter from source", "label dropped from source at 25,25",
          "source ended on label"}},
        {"refused",
         false,
         {{40, 20}, {250, 50}},
         {250, 50},
         {"refuser enter from source", "refuser leave from source", "source ended on nothing"}},
        {"out of the form",
         true,
         {{120, 30}, {600, 600}},
         {600, 600},
         {"taker enter from source", "taker leave from source", "source ended on nothing"}},
        {"let go before the threshold",
         false,
         {{22, 21}},
         {22, 21},
         {"source ended on nothing", "click"}},
    };
    for (const Case& k : cases) {
        log.clear();
        // Set anew in each pass, because the handler reads `immediate` from the current case.
        source->OnMouseDown = [&](Component*, Mouse_Button, Shift_State, int, int) {
            source->Begin_Drag(k.immediate);
        };
        mouse(QEvent::MouseButtonPress, Point{20, 20}, Qt::LeftButton);
        // A drag still waiting for its first real move already counts as dragging.
        EXPECT_TRUE(source->Dragging()) << k.name;
        for (Point p : k.path) mouse(QEvent::MouseMove, p, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, k.release, Qt::NoButton);
        EXPECT_FALSE(source->Dragging()) << k.name;
        // The end is logged in every case, dropped or not; when the threshold was not reached, it
        // comes before the click.
        EXPECT_EQ(log, k.expected) << k.name;
    }
}

TEST_F(Drag_Fixture, EndDragInCodeAndEscEndWithoutDropping) {
    source->Begin_Drag(true);
    // This move makes the taker the current target; its enter line is then cleared from the log,
    // so only the effect of ending remains.
    mouse(QEvent::MouseMove, Point{130, 40}, Qt::LeftButton);
    log.clear();
    // Ending without a drop tells the current target that the drag leaves, then tells the source
    // that it ended on nothing.
    source->End_Drag(false);
    EXPECT_EQ(log,
              (std::vector<std::string>{"taker leave from source", "source ended on nothing"}));
    source->Begin_Drag(true);
    mouse(QEvent::MouseMove, Point{130, 40}, Qt::LeftButton);
    log.clear();
    // Ending with a drop uses the target found by the last move. No leave is sent, and the drop
    // point is given as 0,0 rather than the 20,30 under the mouse.
    source->End_Drag(true);
    EXPECT_EQ(log, (std::vector<std::string>{"taker dropped from source at 0,0",
                                             "source ended on taker"}));
    source->Begin_Drag(true);
    mouse(QEvent::MouseMove, Point{130, 40}, Qt::LeftButton);
    log.clear();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc goes to the form's widget, not to the source, and must still cancel the drag just as
    // End_Drag(false) does.
    QApplication::sendEvent(form->win_impl().widget, &esc);
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(log,
              (std::vector<std::string>{"taker leave from source", "source ended on nothing"}));
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
