/*
 * Draws the folder chooser's state in a window of fixed size and hands what the user does back to
 * the chooser. The handlers connected in the constructor only call the chooser and redraw nothing
 * themselves; the picture of the state comes from refresh, which reads the drives, the folder
 * lines and the chosen path again. Closing the window unloads the chooser if it is still loaded.
 */
#include "accessories/windows/sysform.h"

#include "accessories/folderchooser.h"
#include "ui/controls.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace accessories {
namespace {

constexpr int formWidth = 420;
constexpr int formHeight = 300;

// Where a line of the folder list keeps its folder.
constexpr int pathRole = Qt::UserRole;

} // namespace

// Qt::Window keeps this a window of its own even when a parent is given.
Sysform::Sysform(FolderChooser &chooser, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_chooser(chooser)
{
    setObjectName(QStringLiteral("Sysform"));
    setWindowTitle(QStringLiteral("Sistema"));
    setFixedSize(formWidth, formHeight);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The picture starts at 0,0 and fills the form, so its children, which are all the other
    // controls, use the same coordinates as the window.
    Picture1->setGeometry(0, 0, formWidth, formHeight);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/accessories/sistema.png")));
    Picture1->setAccessibleName(Picture1->objectName());

    Label1 = new QLabel(QStringLiteral("DOVE SI TROVA LA DIRECTORY GEROGLIFICI  [GR] ?"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 10, formWidth - 24, 24);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    Drive1 = new QComboBox(Picture1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(12, 42, 260, 26);
    Drive1->setAccessibleName(Drive1->objectName());

    Dir1 = new QListWidget(Picture1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(12, 74, 260, 150);
    Dir1->setAccessibleName(Dir1->objectName());

    Label2 = new QLabel(Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(12, 230, formWidth - 24, 22);
    Label2->setFont(bold);

    // Three buttons of 110 fill the row evenly: they end at 122, 265 and 408, which leaves gaps of
    // 33 and a right margin of 12 like the left one.
    Command1 = ui::commandButton(Picture1, QStringLiteral("Command1"), QRect(12, 262, 110, 28), QStringLiteral("&Conferma"));
    Command3 = ui::commandButton(Picture1, QStringLiteral("Command3"), QRect(155, 262, 110, 28), QStringLiteral("&Annulla"));
    Command2 = ui::commandButton(Picture1, QStringLiteral("Command2"), QRect(298, 262, 110, 28), QStringLiteral("&Sfoglia"));

    // activated comes only from a user's choice, also when the same drive is picked again, and not
    // from setCurrentIndex in refresh.
    connect(Drive1, &QComboBox::activated, this, [this](int index) { m_chooser.chooseDrive(Drive1->itemText(index)); });
    // The folder comes from the item's data, since the visible text also carries the indent and
    // the arrow.
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { m_chooser.chooseFolder(item->data(pathRole).toString()); });
    connect(Command1, &QPushButton::clicked, this, [this] { m_chooser.Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { m_chooser.Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { m_chooser.Command2_Click(); });
    // The lists are still empty here, so this first call fills them.
    refresh();
}

void Sysform::refresh()
{
    // drawing the state is no user action: no change handler may run
    const QSignalBlocker drives(Drive1);
    QStringList shown;
    for (int i = 0; i < Drive1->count(); ++i)
        shown.append(Drive1->itemText(i));
    // The drive list is rebuilt only when its entries differ from those shown.
    if (shown != m_chooser.Drive1Entries()) {
        Drive1->clear();
        Drive1->addItems(m_chooser.Drive1Entries());
    }
    // findText gives -1 for a drive that is not in the list, and the box then shows no selection.
    Drive1->setCurrentIndex(Drive1->findText(m_chooser.Drive1(), Qt::MatchExactly | Qt::MatchCaseSensitive));

    Dir1->setVisible(m_chooser.Dir1Visible());
    // The property "path" remembers the folder the list was last drawn for. The count test covers
    // the first call, when an empty path would otherwise look already drawn.
    if (Dir1->property("path").toString() != m_chooser.Dir1() || Dir1->count() == 0) {
        const QSignalBlocker folders(Dir1);
        Dir1->clear();
        for (const FolderLine &line : m_chooser.Dir1Lines()) {
            // Each level indents by three spaces, so a folder at level 2 gets six before its
            // arrow. Passing Dir1 appends the item and makes the list its owner.
            auto *item = new QListWidgetItem(QString(line.level * 3, QLatin1Char(' ')) + (line.open ? QStringLiteral("▾ ") : QStringLiteral("▸ "))
                                             + line.name, Dir1);
            item->setData(pathRole, line.path);
            if (line.path == m_chooser.Dir1())
                Dir1->setCurrentItem(item);
        }
        Dir1->setProperty("path", m_chooser.Dir1());
    }
    // a deep folder keeps its drive and its end in view; the tooltip holds it whole
    Label2->setText(Label2->fontMetrics().elidedText(m_chooser.Label2(), Qt::ElideMiddle, Label2->width()));
    Label2->setToolTip(m_chooser.Label2());
}

void Sysform::closeEvent(QCloseEvent *event)
{
    // The loaded test keeps a close that comes after the chooser has unloaded from calling unload
    // a second time.
    event->accept();
    if (m_chooser.loaded())
        m_chooser.unload();
}

} // namespace accessories
