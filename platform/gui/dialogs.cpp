// The common dialogs over Qt's file, colour and font dialogs, and a print dialog of the
// installed printers with the copies and the page range.
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <filesystem>

#include "platform/gui/application.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

namespace {

// A local static is created at first use, so the hook can be set during start-up regardless of the
// order in which other files' globals are initialised. While it is empty, the native dialogs are
// used.
Dialog_Hook& the_hook() {
    static Dialog_Hook hook;
    return hook;
}

// Null when no window of the application is active; the dialog then opens without a parent.
QWidget* dialog_parent() { return QApplication::activeWindow(); }

}  // namespace

void Set_Dialog_Hook(Dialog_Hook hook) { the_hook() = std::move(hook); }

bool Common_Dialog::Execute() {
    bool chosen = false;
    Guarded([&] {
        // The hook stands in for Run_Native alone and has to fill in the dialog's fields itself.
        // After_Choice runs either way, so the default extension and the overwrite question also
        // apply to a hooked choice.
        chosen = the_hook() ? the_hook()(*this, Dialog_Step::choose) : Run_Native();
        if (chosen) chosen = After_Choice();
    });
    return chosen;
}

// Turns pairs of description and patterns into Qt's form: "Text|*.txt;*.log|All|*.*" becomes "Text
// (*.txt *.log);;All (*.*)". A last description without a bar after it is dropped.
std::string Qt_File_Filter(const std::string& filter) {
    std::string out;
    std::size_t pos = 0;
    while (pos < filter.size()) {
        std::size_t bar = filter.find('|', pos);
        if (bar == std::string::npos) break;
        std::size_t end = filter.find('|', bar + 1);
        if (end == std::string::npos) end = filter.size();
        std::string patterns = filter.substr(bar + 1, end - bar - 1);
        for (char& c : patterns)
            if (c == ';') c = ' ';
        if (!out.empty()) out += ";;";
        out += filter.substr(pos, bar - pos) + " (" + patterns + ")";
        pos = end + 1;
    }
    return out;
}

bool Open_Dialog::Run_Native() {
    QStringList filters = To_Q(Qt_File_Filter(Filter)).split(";;", Qt::SkipEmptyParts);
    // FilterIndex counts from 1. Outside the list, no filter is preselected.
    QString selected =
        FilterIndex >= 1 && FilterIndex <= filters.size() ? filters[FilterIndex - 1] : QString();
    QString dir = To_Q(FileName.empty() ? InitialDir : FileName);
    // Qt's own overwrite question is switched off because Save_Dialog::After_Choice asks it later,
    // once the default extension has been added and the final name is known.
    QString name = Saving() ? QFileDialog::getSaveFileName(dialog_parent(), To_Q(Title), dir,
                                                           filters.join(";;"), &selected,
                                                           QFileDialog::DontConfirmOverwrite)
                            : QFileDialog::getOpenFileName(dialog_parent(), To_Q(Title), dir,
                                                           filters.join(";;"), &selected);
    if (name.isEmpty()) return false;
    FileName = From_Q(name);
    // Stores the filter the user ended on, again counted from 1; if it is not in the list, the old
    // index stays.
    if (int i = static_cast<int>(filters.indexOf(selected)); i >= 0) FilterIndex = i + 1;
    return true;
}

bool Open_Dialog::After_Choice() {
    if (FileName.empty()) return false;
    // DefaultExt is expected without its dot: "report" with "txt" becomes "report.txt", while
    // "report.doc" stays as it is.
    if (!DefaultExt.empty() && !std::filesystem::path(FileName).has_extension())
        FileName += "." + DefaultExt;
    return true;
}

bool Save_Dialog::After_Choice() {
    // The base step must come first so that the existence check sees the name with its extension.
    // A No to the question makes Execute return false, though FileName already holds the new name.
    if (!Open_Dialog::After_Choice()) return false;
    if (!std::filesystem::exists(FileName)) return true;
    if (the_hook()) return the_hook()(*this, Dialog_Step::confirm_overwrite);
    return QMessageBox::question(dialog_parent(), To_Q(Title),
                                 To_Q(FileName + " already exists.\nDo you want to replace it?")) ==
           QMessageBox::Yes;
}

bool Color_Dialog::Run_Native() {
    QColor c = QColorDialog::getColor(To_QColor(Color_), dialog_parent(), To_Q(Title));
    if (!c.isValid()) return false;
    Color_ = From_QColor(c);
    return true;
}

bool Font_Dialog::Run_Native() {
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, To_QFont(Font_), dialog_parent(), To_Q(Title));
    if (!ok) return false;
    Font_.Name = From_Q(chosen.family());
    // Qt gives -1 for a font sized in pixels; the previous size is kept then.
    if (chosen.pointSize() > 0) Font_.Size = chosen.pointSize();
    Font_.Style = (chosen.bold() ? font_style::bold : 0u) |
                  (chosen.italic() ? font_style::italic : 0u) |
                  (chosen.underline() ? font_style::underline : 0u) |
                  (chosen.strikeOut() ? font_style::strike_out : 0u);
    return true;
}

bool Printer_Dialog::Run_Native() {
    QDialog dialog(dialog_parent());
    dialog.setObjectName("printer_dialog");
    dialog.setWindowTitle(To_Q(Title.empty() ? std::string("Print") : Title));
    auto* form = new QFormLayout(&dialog);
    auto* printers = new QComboBox(&dialog);
    printers->setObjectName("printer");
    for (const auto& n : Printer::Printers()) printers->addItem(To_Q(n));
    // findText gives -1 for an unknown name, which the max turns into the first printer.
    printers->setCurrentIndex(std::max(0, printers->findText(To_Q(PrinterName))));
    form->addRow("Printer", printers);
    auto* copies = new QSpinBox(&dialog);
    copies->setObjectName("copies");
    copies->setRange(1, 999);
    copies->setValue(std::max(1, Copies));
    form->addRow("Copies", copies);
    // The page range: all pages, or from .. to inside Min_Page .. Max_Page.
    QRadioButton* pages = nullptr;
    QSpinBox* from = nullptr;
    QSpinBox* to = nullptr;
    // Without a positive Max_Page there is no range to offer, and the three pointers stay null.
    if (Max_Page > 0) {
        const int low = std::max(1, Min_Page);
        const int high = std::max(low, Max_Page);
        // Radio buttons with the same parent exclude each other in Qt, so these two need no button
        // group.
        auto* all = new QRadioButton("All pages", &dialog);
        all->setObjectName("all_pages");
        pages = new QRadioButton("Pages", &dialog);
        pages->setObjectName("pages");
        from = new QSpinBox(&dialog);
        from->setObjectName("from_page");
        to = new QSpinBox(&dialog);
        to->setObjectName("to_page");
        from->setRange(low, high);
        to->setRange(low, high);
        from->setValue(std::clamp(From_Page, low, high));
        // Starts no lower than the first page: From_Page 5 and To_Page 3 within 1 to 10 show as 5
        // to 5.
        to->setValue(std::clamp(To_Page, from->value(), high));
        // The last page never lies before the first.
        QObject::connect(from, &QSpinBox::valueChanged, to,
                         [to](int first) { to->setMinimum(first); });
        // The connection reacts to later changes, so the starting minimum has to be set by hand.
        to->setMinimum(from->value());
        (Pages_Chosen ? pages : all)->setChecked(true);
        auto* range = new QHBoxLayout;
        range->addWidget(pages);
        range->addWidget(from);
        range->addWidget(new QLabel("to", &dialog));
        range->addWidget(to);
        form->addRow(all);
        form->addRow(range);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // The fields are written after this point, so a cancel leaves them untouched. With no printers
    // installed the text is empty, and OK counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || printers->currentText().isEmpty()) return false;
    PrinterName = From_Q(printers->currentText());
    Copies = copies->value();
    Pages_Chosen = pages != nullptr && pages->isChecked();
    if (Pages_Chosen) {
        From_Page = from->value();
        To_Page = to->value();
    }
    return true;
}

}  // namespace qzv::plat
