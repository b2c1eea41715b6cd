/*
 * Joins an edit field and a list over a model that stores no strings, only a count and a callback
 * that yields a row's text. Whatever makes a row current, a click or an arrow key passed on by the
 * event filter, ends in the edit field, whose textChanged signal then reports it. New items reset
 * the model and leave the edit field's text as it is.
 */
#include "dictionary/windows/simplecombo.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>
#include <limits>

namespace dictionary {

class ItemsModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(qsizetype count, SimpleCombo::Item item)
    {
        beginResetModel();
        // Qt counts rows in int, so a larger count is cut to the highest int instead of wrapping
        // to a negative one.
        m_count = int(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
        m_item = std::move(item);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_item(index.row());
    }

private:
    int m_count = 0;
    SimpleCombo::Item m_item;
};

SimpleCombo::SimpleCombo(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_model(new ItemsModel(this))
{
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // rows of one height: the view never asks for all of them to lay them out
    m_list->setUniformItemSizes(true);
    // one tab stop, as a combo box is: the edit field's arrows move in the list
    m_list->setFocusPolicy(Qt::NoFocus);
    m_edit->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_list, 1);
    setFocusProxy(m_edit);

    // typed, picked or put there by a screen reader: the text counts alike
    connect(m_edit, &QLineEdit::textChanged, this, &SimpleCombo::textChosen);
    // An invalid index means that no row is current any more; the text then stays.
    const auto pick = [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        m_edit->setText(index.data().toString());
        m_edit->setFocus();
    };
    // setModel() gives the view its selection model, so this connection has to come after it. The
    // click is connected too because clicking the row that is already current changes nothing
    // there, yet must bring its text back after the user has typed over it.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, pick);
    connect(m_list, &QListView::clicked, this, pick);
    connect(m_list, &QListView::doubleClicked, this, [this, pick](const QModelIndex &index) {
        pick(index);
        emit itemDoubleClicked();
    });
}

bool SimpleCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list handles the key before this returns, though it never has the focus; true
            // then keeps the key from the edit field. Home and End are not passed on and still
            // move the text cursor.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SimpleCombo::setItems(qsizetype count, Item item)
{
    m_model->reset(count, std::move(item));
}

} // namespace dictionary
