// The application object over QApplication, the screen, deferred calls and the exception
// boundary.
#include "platform/gui/application.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/message_box.h"
#include "platform/gui/pictures_p.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

namespace {
// Wraps the life of a Qt program: the Application sets up or joins a QApplication, Run shows the
// main form and enters the event loop, and Terminate ends it. Screen keeps the list of forms and
// the modal stack, which the Application reads to choose a main form, cancel modal forms and free
// what is left at the end. Work put off with Post_Call runs from the same event loop, and
// Handle_Exception turns an exception into a log entry and a message.
Application* the_application = nullptr;

// The hook is built at first use, so it can be set during static initialisation too.
std::function<void(const std::string&)>& log_hook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}
std::function<void(const std::string&)>& display_hook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}
}  // namespace

struct Application::Impl {
    // Null when a QApplication existed before; that one is neither set up nor destroyed here.
    std::unique_ptr<QApplication> own;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    if (QApplication::instance() == nullptr) {
        impl_->own = std::make_unique<QApplication>(argc, argv);
        if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
        QApplication::setFont(QFont("DejaVu Sans", 9));
        // Closing the last window must not end the loop; Terminate does that through quit.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    the_application = this;
}

Application::~Application() {
    // Forms left open go before the Qt application does.
    auto forms = Screen::Instance().Forms();
    // Works on a copy of the list, newest form first, because freeing forms changes the list
    // itself.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        auto& all = Screen::Instance().Forms();
        // Freeing one form may have destroyed others of the copy, so a pointer is looked up in the
        // live list before it is used. Forms with an owner are left to it.
        if (std::find(all.begin(), all.end(), *it) != all.end() && (*it)->Owner() == nullptr)
            (*it)->Free();
    }
    if (the_application == this) the_application = nullptr;
    // No event loop will run again to carry out pending deleteLater calls, so they are delivered
    // here while the Qt application still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    impl_->own.reset();
}

Application* Application::Instance() { return the_application; }

// User input is handled too, so event handlers can run again before this returns.
void Application::Process_Messages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Application::Run() {
    if (main_form_ == nullptr) {
        for (Form* f : Screen::Instance().Forms()) {
            main_form_ = f;
            break;
        }
    }
    if (main_form_ != nullptr && !main_form_->Visible()) main_form_->Show();
    // quit has no effect on a loop that has not started, so a Terminate before this point is
    // remembered in the flag.
    if (!terminated_) QApplication::exec();
}

void Application::Terminate() {
    terminated_ = true;
    for (Form* f : Screen::Instance().modal_stack) f->set_ModalResult(modal::cancel);
    QCoreApplication::quit();
}

void Application::Beep() { QApplication::beep(); }

void Application::set_Title(const std::string& title) {
    title_ = title;
    QGuiApplication::setApplicationDisplayName(To_Q(title));
}

void Application::BringToFront() {
    Form* f = Screen::Instance().ActiveForm();
    if (f == nullptr) f = main_form_;
    if (f == nullptr || !f->Visible()) return;
    QWidget* w = f->win_impl().widget->window();
    // raise changes only the stacking order; activateWindow asks for the keyboard focus.
    w->raise();
    w->activateWindow();
}

void Application::set_Icon(const Picture& icon) {
    icon_ = icon;
    QApplication::setWindowIcon(icon_.Empty() ? QIcon()
                                              : QIcon(QPixmap::fromImage(Picture_Image(icon_))));
}

bool Application::Load_Icon(const std::string& path) {
    Picture p;
    // A failed load leaves the present icon as it was.
    if (!p.Load_From_File(path)) return false;
    set_Icon(p);
    return true;
}

bool Application::Save_Icon(const std::string& path) const {
    if (icon_.Empty()) return false;
    // A picture already in icon format is saved as such; the others are converted to ICO from
    // their image.
    if (icon_.Format() == Image_Format::icon) return icon_.Save_To_File(path);
    return Picture_Image(icon_).save(To_Q(path), "ICO");
}

bool Application::Help_Context(int context) {
    bool shown = false;
    if (help_hook_) Guarded([&] { shown = help_hook_(context); });
    return shown;
}

// ---------------------------------------------------------------- Screen

Screen& Screen::Instance() {
    static Screen screen;
    return screen;
}

namespace {
// Null before a GUI application exists, also under a plain QCoreApplication; the callers then
// answer with a 1024 x 768 screen at 96 DPI.
QScreen* primary() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? QGuiApplication::primaryScreen()
               : nullptr;
}
}  // namespace

int Screen::Width() const {
    QScreen* s = primary();
    return s != nullptr ? s->geometry().width() : 1024;
}
int Screen::Height() const {
    QScreen* s = primary();
    return s != nullptr ? s->geometry().height() : 768;
}
int Screen::DPI_X() const {
    QScreen* s = primary();
    // Rounded, since a cast alone would turn 95.9 into 95.
    return s != nullptr ? static_cast<int>(std::lround(s->logicalDotsPerInchX())) : 96;
}
int Screen::DPI_Y() const {
    QScreen* s = primary();
    return s != nullptr ? static_cast<int>(std::lround(s->logicalDotsPerInchY())) : 96;
}
Rect Screen::WorkArea() const {
    QScreen* s = primary();
    return s != nullptr ? From_QRect(s->availableGeometry()) : Rect{0, 0, 1024, 768};
}

Point Screen::Mouse_Position() const {
    const QPoint at = QCursor::pos();
    return Point{at.x(), at.y()};
}

Form* Screen::ActiveForm() const {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (QWidget* w = QApplication::activeWindow()) {
            if (auto* f = dynamic_cast<Form*>(Control_Of(w))) return f;
        }
    }
    // Reached when none of the program's windows is active or the active one is not a Form; the
    // last entry of the modal stack then stands in.
    return modal_stack.empty() ? nullptr : modal_stack.back();
}

WinControl* Screen::ActiveControl() const {
    Form* f = ActiveForm();
    return f != nullptr ? f->ActiveControl() : nullptr;
}

Qt::CursorShape To_Qt_Cursor(Cursor c);  // control.cpp

void Screen::set_Cursor(Cursor c) {
    if (c == cursor_) return;
    // Qt keeps override cursors on a stack. Taking the old one off before setting the next leaves
    // at most one entry from here, and the default cursor means none.
    if (cursor_ != Cursor::default_cursor) QApplication::restoreOverrideCursor();
    cursor_ = c;
    if (c != Cursor::default_cursor) QApplication::setOverrideCursor(QCursor(To_Qt_Cursor(c)));
}

void Screen::Add_Form(Form* f) { forms_.push_back(f); }

void Screen::Remove_Form(Form* f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    // ActiveForm returns the last entry of this stack, so a form left in it would be handed out
    // after its end.
    modal_stack.erase(std::remove(modal_stack.begin(), modal_stack.end(), f), modal_stack.end());
}

// ---------------------------------------------------------------- deferred calls, errors

void Post_Call(Component* context, std::function<void()> f) {
    // Holds the token weakly: the pending call does not prolong it, and sees when it has expired.
    std::weak_ptr<const int> alive =
        context != nullptr ? context->Alive_Token() : std::weak_ptr<const int>();
    // An empty weak_ptr counts as expired as well, so without this flag a call posted with no
    // context would never run.
    const bool need_alive = context != nullptr;
    // The zero timer fires from the event loop, after the current handler has returned to it.
    QTimer::singleShot(0, QCoreApplication::instance(), [alive, need_alive, f = std::move(f)] {
        if (need_alive && alive.expired()) return;
        Guarded(f);
    });
}

void Set_Error_Log_Hook(std::function<void(const std::string&)> hook) {
    log_hook() = std::move(hook);
}
void Set_Error_Display_Hook(std::function<void(const std::string&)> hook) {
    display_hook() = std::move(hook);
}

void Handle_Exception(std::exception_ptr e) noexcept {
    static bool showing = false;
    std::string message;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        message = ex.what();
    } catch (...) {
        message = "Unknown error";
    }
    // The function is noexcept, so an exception leaving a hook or the message box would end the
    // program; the outer catch stops it.
    try {
        if (log_hook())
            log_hook()(message);
        else
            std::cerr << "qzv: error: " << message << std::endl;
        // A box runs its own event loop, in which further errors can arise and lead back here.
        // Without this test they would stack box upon box.
        if (showing) return;  // an error while its box is up is only logged
        showing = true;
        // Clears the flag on an exception too; otherwise one failing display hook would silence
        // every later message.
        struct Reset {
            ~Reset() { showing = false; }
        } reset;
        if (display_hook())
            display_hook()(message);
        else if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
            Message_Box(message, "Error", Box_Kind::error, Box_Language::english);
        }
    } catch (...) {
        std::cerr << "qzv: error while reporting an error" << std::endl;
    }
}

std::string Locale_Number_Text(double value) {
    // Uses the system's separators and two decimals: 1234.5 gives "1,234.50" under US English
    // settings and "1.234,50" under German ones.
    return QLocale::system().toString(value, 'f', 2).toStdString();
}

}  // namespace qzv::plat
