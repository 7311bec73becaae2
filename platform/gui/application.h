// The application object (it makes the Qt application), the screen (its forms, the active
// form, pixels per inch, work area) and the boundary where exceptions stop before they would
// cross the event loop: they are logged and their message is shown.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/pictures.h"

namespace qzv::plat {

class Form;

// An error of the desktop layer itself (a wrong use of a form or control).
class Gui_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Application {
public:
    // Makes the Qt application; argc must outlive the object.
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    static Application* Instance();

    // Handles the events waiting, then returns.
    void Process_Messages();
    // Shows the main form and runs the event loop until the program is ended.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    Form* MainForm() const { return main_form_; }
    void set_MainForm(Form* f) { main_form_ = f; }
    // The program's title, shown by the desktop for the program (its task-bar name).
    const std::string& Title() const { return title_; }
    void set_Title(const std::string& title);
    static void Beep();
    // Brings the program's active window (else the main form) to the front and activates it.
    void BringToFront();

    // The program's icon, taken by every window. Loading reads an icon (or any picture) file,
    // a missing or bad file leaving the icon as it was; saving writes an .ico file.
    const Picture& Icon() const { return icon_; }
    void set_Icon(const Picture& icon);
    bool Load_Icon(const std::string& path);
    bool Save_Icon(const std::string& path) const;

    // Opens the program's help at a context number through the hook the program sets;
    // without a hook nothing opens. Answers whether help was shown.
    bool Help_Context(int context);
    void set_Help_Hook(std::function<bool(int context)> hook) { help_hook_ = std::move(hook); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Form* main_form_ = nullptr;
    bool terminated_ = false;
    Picture icon_;
    std::string title_;
    std::function<bool(int)> help_hook_;
};

class Screen {
public:
    static Screen& Instance();
    int Width() const;
    int Height() const;
    int PixelsPerInch() const { return DPI_Y(); }
    int DPI_X() const;
    int DPI_Y() const;
    // The desktop less the task bars.
    Rect WorkArea() const;
    // Where the mouse is, in screen coordinates.
    Point Mouse_Position() const;
    const std::vector<Form*>& Forms() const { return forms_; }
    int FormCount() const { return static_cast<int>(forms_.size()); }
    // The form whose window is active; else the innermost modal form; else none.
    Form* ActiveForm() const;
    WinControl* ActiveControl() const;
    // A cursor for the whole program (default_cursor to give it back).
    Cursor Cursor_() const { return cursor_; }
    void set_Cursor(Cursor c);

    // Kept by the forms themselves.
    void Add_Form(Form* f);
    void Remove_Form(Form* f);
    std::vector<Form*> modal_stack;

private:
    std::vector<Form*> forms_;
    Cursor cursor_ = Cursor::default_cursor;
};

// Exceptions at the event boundary: the message goes to the error log (stderr until the
// program sets its log hook) and is shown (an error box until the program or a test sets the
// display hook).
void Set_Error_Log_Hook(std::function<void(const std::string& message)> hook);
void Set_Error_Display_Hook(std::function<void(const std::string& message)> hook);
void Handle_Exception(std::exception_ptr e) noexcept;

template <class F>
void Guarded(F&& f) noexcept {
    try {
        f();
    } catch (...) {
        Handle_Exception(std::current_exception());
    }
}

// Runs `f` on the GUI thread after the current event, unless `context` is gone by then.
void Post_Call(Component* context, std::function<void()> f);

// The number in the user's locale: its decimal point, thousands separators and two decimals.
std::string Locale_Number_Text(double value);

}  // namespace qzv::plat
