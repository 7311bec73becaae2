// Page control and tab sheets: the sheets are the control's children, the tabs a QTabBar that
// the control fills from its sheets and whose clicks it decides on itself.
#include "platform/gui/page_control.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>

#include "platform/gui/application.h"
#include "platform/gui/control_p.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

namespace {

// A tab bar that leaves every change of page to its control.
class Sheet_Tabs : public QTabBar {
public:
    std::function<void(int)> on_pick;
    // Width in pixels forced on the tabs, or 0 for QTabBar's own widths.
    // Page_Control::set_TabWidth turns negative values into 0 before writing here, then rebuilds
    // the tabs so that the new size hints count.
    int fixed_width = 0;

protected:
    QSize tabSizeHint(int index) const override {
        QSize s = QTabBar::tabSizeHint(index);
        if (fixed_width > 0) s.setWidth(fixed_width);
        return s;
    }
    // A left press on another tab is kept from QTabBar, which would switch the bar before the
    // control has been asked. The index goes to on_pick instead, and the bar moves later, in
    // show_active. A press on a disabled tab is swallowed; other presses, such as one on the
    // current tab, take QTabBar's normal way.
    void mousePressEvent(QMouseEvent* e) override {
        const int index = tabAt(e->position().toPoint());
        if (e->button() == Qt::LeftButton && index >= 0 && index != currentIndex()) {
            if (isTabEnabled(index) && on_pick) on_pick(index);
            return;
        }
        QTabBar::mousePressEvent(e);
    }
    // QTabBar would turn the page on a wheel step, past the control's question. Ignoring the event
    // hands it on to the parent widget.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
    // The bar never holds the focus itself: while its control has it, the current tab shows
    // the focus mark.
    void paintEvent(QPaintEvent* e) override {
        QTabBar::paintEvent(e);
        if (currentIndex() < 0 || parentWidget() == nullptr || !parentWidget()->hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        // Some styles draw a focus rectangle only after a focus change by keyboard, so that state
        // is set here along with the focus itself.
        mark.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        mark.rect = tabRect(currentIndex()).adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
    }
};

}  // namespace

// ---------------------------------------------------------------- Tab_Sheet

Tab_Sheet::Tab_Sheet(Component* owner) : WinControl(owner) { set_Visible(false); }

// The link is cleared before remove_sheet runs, so a Tab_Changed override that asks this
// half-destroyed sheet for its page control or index gets null or -1.
Tab_Sheet::~Tab_Sheet() {
    if (page_control_ != nullptr) {
        Page_Control* pc = page_control_;
        page_control_ = nullptr;
        pc->remove_sheet(this);
    }
}

void Tab_Sheet::set_PageControl(Page_Control* pc) { set_Parent(pc); }

// Leaves the old page control first, then changes the parent, then joins the new one. insert_sheet
// hides and places the sheet, so it needs the new parent to be set already. A parent that is no
// page control is accepted and leaves page_control_ null.
void Tab_Sheet::set_Parent(WinControl* parent) {
    if (parent == Parent()) return;
    if (page_control_ != nullptr) {
        Page_Control* pc = page_control_;
        page_control_ = nullptr;
        pc->remove_sheet(this);
    }
    WinControl::set_Parent(parent);
    if (auto* pc = dynamic_cast<Page_Control*>(parent)) {
        page_control_ = pc;
        pc->insert_sheet(this);
    }
}

int Tab_Sheet::PageIndex() const {
    if (page_control_ == nullptr) return -1;
    for (int i = 0; i < page_control_->PageCount(); ++i) {
        if (page_control_->Pages(i) == this) return i;
    }
    return -1;
}

void Tab_Sheet::set_PageIndex(int index) {
    if (page_control_ != nullptr) page_control_->move_sheet(this, index);
}

void Tab_Sheet::set_TabVisible(bool v) {
    if (v == tab_visible_) return;
    tab_visible_ = v;
    if (page_control_ != nullptr) page_control_->sheet_changed(this, false);
}

// Counts the visible tabs before this sheet. With pages A, B (tab hidden) and C, C has page index
// 2 but tab index 1.
int Tab_Sheet::TabIndex() const {
    if (page_control_ == nullptr || !tab_visible_) return -1;
    int n = 0;
    for (int i = 0; i < page_control_->PageCount(); ++i) {
        Tab_Sheet* s = page_control_->Pages(i);
        if (s == this) return n;
        if (s->tab_visible_) ++n;
    }
    return -1;
}

void Tab_Sheet::Paint(Canvas& canvas) {
    canvas.brush.Color_ = Color_();
    canvas.brush.Style = Brush_Style::solid;
    canvas.Fill_Rect(ClientRect());
}

void Tab_Sheet::Caption_Changed() {
    WinControl::Caption_Changed();
    if (page_control_ != nullptr) page_control_->sheet_changed(this, true);
}

void Tab_Sheet::Hint_Changed() {
    WinControl::Hint_Changed();
    if (page_control_ != nullptr) page_control_->sheet_changed(this, false);
}

void Tab_Sheet::Enabled_Changed() {
    WinControl::Enabled_Changed();
    if (page_control_ != nullptr) page_control_->sheet_changed(this, false);
}

// ---------------------------------------------------------------- Page_Control

struct Page_Control::Impl {
    Sheet_Tabs* tabs = nullptr;
    // Rebuilt with the bar in sync_tabs, so a tab's index is also its index here. It differs from
    // the index in pages_ as soon as an earlier sheet has its tab hidden.
    std::vector<Tab_Sheet*> shown;  // the sheet of each tab
};

Page_Control::Page_Control(Component* owner) : WinControl(owner), impl_(std::make_unique<Impl>()) {
    auto* t = new Sheet_Tabs();
    impl_->tabs = t;
    t->setParent(win_impl().widget);
    t->setFocusPolicy(Qt::NoFocus);
    t->setContextMenuPolicy(Qt::NoContextMenu);
    t->setExpanding(false);
    t->setDrawBase(false);
    t->setUsesScrollButtons(true);
    t->setFont(To_QFont(Font_()));
    t->on_pick = [this](int index) {
        Guarded([this, index] {
            // OnChanging and OnChange run inside Select_Page and may destroy the control. The
            // token is taken before that call and tested before show_active touches any member.
            auto alive = Alive_Token();
            if (index >= 0 && index < static_cast<int>(impl_->shown.size()))
                Select_Page(impl_->shown[static_cast<std::size_t>(index)]);
            // A refused page leaves the bar on the page shown.
            if (!alive.expired()) show_active();
        });
    };
    // A tab chosen by its Alt key (a caption's "&") changes the bar itself: the control then
    // shows that page, or puts the bar back when the page is refused. The control's own changes
    // of the bar block its signals.
    QObject::connect(t, &QTabBar::currentChanged, t, [t](int index) {
        if (t->on_pick) t->on_pick(index);
    });
    t->show();
    set_TabStop(true);
    SetBounds(0, 0, 289, 193);
}

Page_Control::~Page_Control() {
    // The sheets outlive this part of the control for a moment: they must not call back.
    for (Tab_Sheet* s : pages_) s->page_control_ = nullptr;
    pages_.clear();
    active_ = nullptr;
}

Tab_Sheet* Page_Control::Pages(int index) const {
    return index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

int Page_Control::ActivePageIndex() const {
    auto it = std::find(pages_.begin(), pages_.end(), active_);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

// Changes the page without asking and without events; Select_Page adds both. Null is allowed and
// leaves no page showing, while a sheet of another page control is ignored.
void Page_Control::set_ActivePage(Tab_Sheet* sheet) {
    if (sheet != nullptr && sheet->page_control_ != this) return;
    if (sheet == active_) return;
    active_ = sheet;
    show_active();
}

// An index of -1 passes the check, and Pages(-1) returns null, so it clears the active page. Other
// indexes out of range change nothing.
void Page_Control::set_ActivePageIndex(int index) {
    if (index < -1 || index >= PageCount()) return;
    set_ActivePage(Pages(index));
}

void Page_Control::set_TabWidth(int w) {
    tab_width_ = std::max(0, w);
    impl_->tabs->fixed_width = tab_width_;
    sync_tabs();
}

void Page_Control::set_HotTrack(bool v) {
    hot_track_ = v;
    impl_->tabs->setAttribute(Qt::WA_Hover, v);
    impl_->tabs->setMouseTracking(v);
}

namespace {
// The font's height plus 10 is a lower limit for when the bar's own hint is smaller: a font 16
// pixels high gives at least 26. DisplayRect and place_tabs both use this result, which keeps the
// sheets directly below the tabs.
int tab_height(QTabBar* tabs) {
    return std::max(tabs->sizeHint().height(), QFontMetrics(tabs->font()).height() + 10);
}
}  // namespace

// Takes the tab row off the top and then 2 pixels off each side for the raised edge that Paint
// draws. A client area of 0,0,289,193 with tabs 26 high gives 2,28,287,191. In a very small
// control the sides would cross, so the rectangle is cut to zero size instead.
Rect Page_Control::DisplayRect() const {
    Rect r = ClientRect();
    r.Top += tab_height(impl_->tabs);
    r.Inflate(-2, -2);
    if (r.Right < r.Left) r.Right = r.Left;
    if (r.Bottom < r.Top) r.Bottom = r.Top;
    return r;
}

Tab_Sheet* Page_Control::FindNextPage(Tab_Sheet* current, bool forward,
                                      bool check_tab_visible) const {
    const int n = PageCount();
    if (n == 0) return nullptr;
    auto it = std::find(pages_.begin(), pages_.end(), current);
    // A start just outside the wanted end makes the first step land on it: with 4 pages and no
    // current one, forward starts at 3 and steps to 0, backward starts at 0 and steps to 3.
    int start = it == pages_.end() ? (forward ? n - 1 : 0) : static_cast<int>(it - pages_.begin());
    int i = start;
    // With n steps the search comes back to its starting page last, so a page that alone has a
    // visible tab is returned as its own neighbour. SelectNextPage therefore compares the result
    // with active_.
    for (int step = 0; step < n; ++step) {
        i = forward ? (i + 1) % n : (i + n - 1) % n;
        Tab_Sheet* s = pages_[static_cast<std::size_t>(i)];
        if (!check_tab_visible || s->tab_visible_) return s;
    }
    return nullptr;
}

void Page_Control::SelectNextPage(bool forward, bool check_tab_visible) {
    Tab_Sheet* s = FindNextPage(active_, forward, check_tab_visible);
    if (s != nullptr && s != active_) Select_Page(s);
}

// The order is ask, switch, tell: CanChange may refuse, set_ActivePage shows the sheet, and Change
// runs when ActivePage already gives the new one. It also returns false, with no event, for null,
// a foreign sheet or the page already active.
bool Page_Control::Select_Page(Tab_Sheet* sheet) {
    if (sheet == nullptr || sheet->page_control_ != this || sheet == active_) return false;
    auto alive = Alive_Token();
    if (!CanChange() || alive.expired()) return false;
    set_ActivePage(sheet);
    Change();
    return true;
}

bool Page_Control::CanChange() {
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    return allow;
}

void Page_Control::Change() {
    if (OnChange) OnChange(this);
}

// Appends the sheet hidden, so a page being added does not cover the active one. The first sheet
// of an empty control becomes active without OnChanging or OnChange. Tab_Changed comes last, when
// pages, tabs and active page agree.
void Page_Control::insert_sheet(Tab_Sheet* sheet) {
    pages_.push_back(sheet);
    sheet->set_Visible(false);
    place_sheets();
    sync_tabs();
    if (active_ == nullptr) {
        active_ = sheet;
        show_active();
    }
    Tab_Changed(Tab_Notice::inserted, PageCount() - 1);
}

// Called by the sheet itself when it is destroyed or gets another parent; an unknown sheet is
// ignored. The sheet leaves pages_ before show_active runs, so that loop no longer touches it.
void Page_Control::remove_sheet(Tab_Sheet* sheet) {
    auto it = std::find(pages_.begin(), pages_.end(), sheet);
    if (it == pages_.end()) return;
    const int index = static_cast<int>(it - pages_.begin());
    pages_.erase(it);
    if (active_ == sheet) {
        // The page that takes its place (or the new last one) shows instead.
        active_ = pages_.empty()
                      ? nullptr
                      : pages_[static_cast<std::size_t>(std::min(index, PageCount() - 1))];
    }
    sync_tabs();
    show_active();
    Tab_Changed(Tab_Notice::deleted, index);
    if (pages_.empty()) Tab_Changed(Tab_Notice::all_deleted, -1);
}

// The index is the final position, counted after the sheet has been taken out: moving A to 2 in A,
// B, C, D gives B, C, A, D. Values out of range are clamped to the ends.
void Page_Control::move_sheet(Tab_Sheet* sheet, int index) {
    auto it = std::find(pages_.begin(), pages_.end(), sheet);
    if (it == pages_.end()) return;
    const int old = static_cast<int>(it - pages_.begin());
    index = std::clamp(index, 0, PageCount() - 1);
    if (index == old) return;
    pages_.erase(it);
    pages_.insert(pages_.begin() + index, sheet);
    sync_tabs();
    // A move is reported as a deletion at the old index and an insertion at the new one. Both
    // notices come after the move, so pages_ already has its new order at the first.
    Tab_Changed(Tab_Notice::deleted, old);
    Tab_Changed(Tab_Notice::inserted, index);
}

// The tabs are rebuilt for any change of the sheet, but the text notice goes out just for a
// caption. It carries the page index, which still exists when the tab is hidden.
void Page_Control::sheet_changed(Tab_Sheet* sheet, bool caption) {
    sync_tabs();
    if (caption) Tab_Changed(Tab_Notice::text_set, sheet->PageIndex());
}

// Rebuilds the whole bar from pages_ instead of patching single tabs, so order, captions, hints
// and enabled states cannot drift from the sheets. Call it after any change to these or to pages_.
void Page_Control::sync_tabs() {
    QTabBar* t = impl_->tabs;
    // Removing and adding tabs moves the bar's current index and would emit currentChanged, which
    // leads through on_pick to Select_Page. Unblocked, a mere rebuild could fire the page events.
    const QSignalBlocker block(t);
    while (t->count() > 0) t->removeTab(t->count() - 1);
    impl_->shown.clear();
    for (Tab_Sheet* s : pages_) {
        if (!s->tab_visible_) continue;
        const int i = t->addTab(To_Q(s->Caption()));
        t->setTabEnabled(i, s->Enabled());
        t->setTabToolTip(i, To_Q(s->Hint()));
        impl_->shown.push_back(s);
    }
    auto it = std::find(impl_->shown.begin(), impl_->shown.end(), active_);
    t->setCurrentIndex(it == impl_->shown.end() ? -1 : static_cast<int>(it - impl_->shown.begin()));
    place_tabs();
}

void Page_Control::place_tabs() {
    // The bar is a child of the native widget, so client coordinates are shifted by the client
    // origin.
    const Point origin = Client_Origin();
    impl_->tabs->setGeometry(origin.X, origin.Y, ClientWidth(), tab_height(impl_->tabs));
}

void Page_Control::place_sheets() {
    const Rect r = DisplayRect();
    for (Tab_Sheet* s : pages_) s->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// Hides the other sheets before showing the active one, so two pages are not visible together. It
// is also run when the active page has not changed, to put the bar back after a refusal.
void Page_Control::show_active() {
    for (Tab_Sheet* s : pages_) {
        if (s != active_) s->set_Visible(false);
    }
    if (active_ != nullptr) active_->set_Visible(true);
    auto it = std::find(impl_->shown.begin(), impl_->shown.end(), active_);
    const QSignalBlocker block(impl_->tabs);
    impl_->tabs->setCurrentIndex(
        it == impl_->shown.end() ? -1 : static_cast<int>(it - impl_->shown.begin()));
    Invalidate();
}

void Page_Control::Resize() {
    place_tabs();
    place_sheets();
    WinControl::Resize();
}

// Entering and leaving repaint the bar, because its paintEvent draws the focus mark from the
// control's focus and the bar itself gets no focus event.
void Page_Control::DoEnter() {
    impl_->tabs->update();
    WinControl::DoEnter();
}

bool Page_Control::DoExit() {
    impl_->tabs->update();
    return WinControl::DoExit();
}

void Page_Control::Font_Changed() {
    WinControl::Font_Changed();
    impl_->tabs->setFont(To_QFont(Font_()));
    // A new font can change the height of the tabs, so bar and sheets are placed again as after a
    // change of size.
    Resize();
}

void Page_Control::BiDiMode_Changed() {
    WinControl::BiDiMode_Changed();
    impl_->tabs->setLayoutDirection(Right_To_Left() ? Qt::RightToLeft : Qt::LeftToRight);
}

void Page_Control::Paint(Canvas& canvas) {
    canvas.brush.Color_ = Color_();
    canvas.brush.Style = Brush_Style::solid;
    canvas.Fill_Rect(ClientRect());
    // Growing the display rectangle by the 2 pixels DisplayRect took off puts the edge around the
    // sheets, not under them.
    Rect frame = DisplayRect();
    frame.Inflate(2, 2);
    canvas.Draw_Edge(frame, Edge::raised);
}

}  // namespace qzv::plat
