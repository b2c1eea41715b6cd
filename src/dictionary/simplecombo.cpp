/*
 * Joins a line edit and a list view in one widget. The rows are not stored: setItems() hands the
 * model a count and a function, and the view gets each text through data() when it asks for it.
 * Typing and picking a row both end in textChosen.
 */
#include "dictionary/simplecombo.h"

#include <QAbstractListModel>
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
        // The reset pair tells the view to drop its old indexes; count and function must both
        // change between the two calls.
        beginResetModel();
        // Qt numbers rows with int, so a count of 3000000000 is cut to 2147483647.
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
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_list, 1);
    setFocusProxy(m_edit);

    // setText() does not emit textEdited, so pick has to emit textChosen itself.
    connect(m_edit, &QLineEdit::textEdited, this, &SimpleCombo::textChosen);
    const auto pick = [this](const QModelIndex &index) {
        m_edit->setText(index.data().toString());
        emit textChosen(m_edit->text());
    };
    connect(m_list, &QListView::clicked, this, pick);
    connect(m_list, &QListView::doubleClicked, this, [this, pick](const QModelIndex &index) {
        // Picking first puts the row's text in the edit before itemDoubleClicked is heard.
        pick(index);
        emit itemDoubleClicked();
    });
}

void SimpleCombo::setItems(qsizetype count, Item item)
{
    m_model->reset(count, std::move(item));
}

} // namespace dictionary
