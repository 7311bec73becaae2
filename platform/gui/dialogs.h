// The common dialogs: choosing a file to open or save, a colour, a font and a printer. Each
// answers true when the user chose and false on cancel. A program or a test may set a hook
// that answers the dialogs in the user's place (no window is then shown).
#pragma once
#include <functional>
#include <string>

#include "platform/component/component.h"
#include "platform/gui/fonts.h"

namespace qzv::plat {

// What a dialog asks: the choice itself, or (a save dialog) whether an existing file may be
// replaced.
enum class Dialog_Step { choose, confirm_overwrite };

class Common_Dialog : public Component {
protected:
    using Component::Component;

public:
    // Shows the dialog modally (or asks the hook); true when the user chose.
    bool Execute();
    std::string Title;

protected:
    virtual bool Run_Native() = 0;
    virtual bool After_Choice() { return true; }
};

// Answers a dialog in the user's place: fills the dialog's result and answers true, or false
// for cancel. An empty hook gives the dialogs back to the user.
using Dialog_Hook = std::function<bool(Common_Dialog& dialog, Dialog_Step step)>;
void Set_Dialog_Hook(Dialog_Hook hook);

class Open_Dialog : public Common_Dialog {
protected:
    using Common_Dialog::Common_Dialog;

public:
    // "Name|*.a;*.b|Other|*.c": pairs of a name and its patterns.
    std::string Filter;
    int FilterIndex = 1;     // 1-based
    std::string DefaultExt;  // without the dot, added to a chosen name that has none
    std::string InitialDir;
    std::string FileName;

protected:
    bool Run_Native() override;
    virtual bool Saving() const { return false; }
    bool After_Choice() override;
};

// A save dialog asks before an existing file is replaced; refused, it answers false.
class Save_Dialog : public Open_Dialog {
protected:
    using Open_Dialog::Open_Dialog;
    bool Saving() const override { return true; }
    bool After_Choice() override;
};

class Color_Dialog : public Common_Dialog {
protected:
    using Common_Dialog::Common_Dialog;

public:
    Color Color_ = color::black;  // preset, and the colour chosen (blue-green-red order)
protected:
    bool Run_Native() override;
};

class Font_Dialog : public Common_Dialog {
protected:
    using Common_Dialog::Common_Dialog;

public:
    Font Font_;  // preset face, size, style and colour, and the font chosen
protected:
    bool Run_Native() override;
};

// Chooses one of the installed printers (Printer::Printers()) and the number of copies.
class Printer_Dialog : public Common_Dialog {
protected:
    using Common_Dialog::Common_Dialog;

public:
    std::string PrinterName;  // preset, and the printer chosen
    // A page range is offered when Max_Page is above 0: the chooser may set Pages_Chosen with
    // From_Page .. To_Page inside Min_Page .. Max_Page; else all pages print.
    int Min_Page = 0;
    int Max_Page = 0;
    int From_Page = 0;
    int To_Page = 0;
    bool Pages_Chosen = false;
    int Copies = 1;  // the copies chosen
protected:
    bool Run_Native() override;
};

// Qt's filter text for "Name|*.a;*.b|..." ("Name (*.a *.b);;...").
std::string Qt_File_Filter(const std::string& filter);

}  // namespace qzv::plat
