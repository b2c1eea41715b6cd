/*
 * Carries out the program's dialog requests with Qt's modal dialogs. The helpers translate the
 * platform's button sets, icons, filter lists and folders into Qt's terms, and the results are
 * translated back into platform answers, COLORREF values or optional strings. The open and save
 * calls differ only in their setup and share runFileDialog.
 */
#include "ui/qtdialogs.h"

#include "platform/drives.h"
#include "ui/colour.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace ui {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
namespace {

// The order of the pairs matters: defaultButton counts along this list, whatever order the buttons
// have on screen.
std::vector<std::pair<QMessageBox::StandardButton, Answer>> buttonsOf(Buttons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case Buttons::Ok: return {{B::Ok, Answer::Ok}};
    case Buttons::OkCancel: return {{B::Ok, Answer::Ok}, {B::Cancel, Answer::Cancel}};
    case Buttons::YesNo: return {{B::Yes, Answer::Yes}, {B::No, Answer::No}};
    case Buttons::YesNoCancel: return {{B::Yes, Answer::Yes}, {B::No, Answer::No}, {B::Cancel, Answer::Cancel}};
    case Buttons::RetryCancel: return {{B::Retry, Answer::Retry}, {B::Cancel, Answer::Cancel}};
    case Buttons::AbortRetryIgnore: return {{B::Abort, Answer::Abort}, {B::Retry, Answer::Retry}, {B::Ignore, Answer::Ignore}};
    }
    // Reached only by a value outside the enumeration; the box still gets a button to close it.
    return {{B::Ok, Answer::Ok}};
}

QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QStringList nameFilters(const QString &filter)
{
    // "Descrizione|*.prf|Tutti|*.*||" becomes Qt's "Descrizione (*.prf)" and "Tutti (*)";
    // the empty pair that closes such a list is none
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // The list is read in pairs, and a last description without a pattern is dropped. The example
    // above splits into six parts, so the third pair is the empty one.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            continue;
        QString pattern = parts[i + 1];
        // Qt would take *.* literally and miss names without a dot. It also separates patterns by
        // spaces, so "*.bmp;*.jpg" becomes "*.bmp *.jpg".
        pattern.replace(QLatin1String("*.*"), QLatin1String("*")).replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    // The result is never empty, which runFileDialog needs when it asks for the first filter.
    return out.isEmpty() ? QStringList{filter} : out;
}

QString hostFolder(const QString &folder)
{
    // A folder that cannot be resolved becomes an empty string, and Qt then picks the starting
    // folder itself.
    return platform::resolve(folder).value_or(QString());
}

std::optional<QString> runFileDialog(QFileDialog &dialog, const QString &filter, int filterIndex)
{
    const QStringList filters = nameFilters(filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1: 2 selects the second filter, while 0 or a number past the end
    // falls back to the first.
    dialog.selectNameFilter(filters.value(filterIndex - 1, filters.first()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// CR, LF and CR LF all become one line break on screen.
QString displayText(const QString &text)
{
    QString out = text;
    // The pairs go first; replacing lone CRs before them would turn each CR LF into two breaks.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

} // namespace

// A box comes over the window the user works in, which has the focus back
// afterwards; before any window is active, over the main one.
QWidget *QtDialogs::owner() const
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_parent;
}

Answer QtDialogs::message(const QString &text, Buttons buttons, Icon icon, int defaultButton,
                          const QString &title, bool systemModal)
{
    QMessageBox box(iconOf(icon), title, displayText(text), QMessageBox::NoButton, owner());
    // dictionary texts may hold "<i>" and the like: never read them as markup
    box.setTextFormat(Qt::PlainText);
    // The flag is set before the box is shown, since changing window flags hides a visible window.
    if (systemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const auto list = buttonsOf(buttons);
    QMessageBox::StandardButtons all;
    for (const auto &entry : list)
        all |= entry.first;
    box.setStandardButtons(all);
    // defaultButton counts from 1 and is clamped to the list: for YesNo, 2 gives No, 0 gives Yes
    // and 9 gives No.
    const int index = qBound(1, defaultButton, int(list.size())) - 1;
    box.setDefaultButton(list[index].first);
    // Escape and the window's close button count as Cancel where the box offers it.
    for (const auto &entry : list)
        if (entry.second == Answer::Cancel)
            box.setEscapeButton(entry.first);
    // With a single button, closing the box is the same as pressing it.
    if (list.size() == 1)
        box.setEscapeButton(list.front().first);
    const auto clicked = box.exec();
    for (const auto &entry : list)
        if (entry.first == clicked)
            return entry.second;
    // When the result matches no listed button, a one-button box gives its own answer and the
    // others give Cancel, even a YesNo box that has no such button.
    return list.size() == 1 ? list.front().second : Answer::Cancel;
}

std::optional<QString> QtDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), title, displayText(prompt), QLineEdit::Normal, defaultText, &ok);
    // ok tells a cancelled box from an empty text that was accepted, which is returned as an empty
    // string.
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<quint32> QtDialogs::chooseColour(quint32 initial)
{
    const QColor chosen = QColorDialog::getColor(colourOf(initial), owner());
    // Qt reports a cancelled choice as an invalid colour, which must not be converted as if it had
    // been chosen.
    if (!chosen.isValid())
        return std::nullopt;
    return colourref(chosen);
}

std::optional<QString> QtDialogs::openFile(const QString &title, const QString &folder, const QString &filter,
                                           int filterIndex)
{
    QFileDialog dialog(owner(), title, hostFolder(folder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, filter, filterIndex);
}

std::optional<QString> QtDialogs::saveFile(const QString &title, const QString &folder, const QString &filter,
                                           int filterIndex, bool askOverwrite)
{
    QFileDialog dialog(owner(), title, hostFolder(folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative of askOverwrite, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !askOverwrite);
    return runFileDialog(dialog, filter, filterIndex);
}

} // namespace ui
