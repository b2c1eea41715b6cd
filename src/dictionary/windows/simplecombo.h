#pragma once
#include <QWidget>
#include <functional>

class QLineEdit;
class QListView;

namespace dictionary {

class ItemsModel;

// A simple combo box: an edit field with its list always open below it.
// Picking an item (a click, or the arrows in the edit field) puts it into the
// edit field; a double-click picks and says so.
class SimpleCombo : public QWidget
{
    Q_OBJECT
public:
    using Item = std::function<QString(qsizetype)>;

    explicit SimpleCombo(QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QListView *list() const { return m_list; }
    // The list's items, fetched only as they are drawn.
    void setItems(qsizetype count, Item item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The edit field's text changed, whoever changed it.
    void textChosen(const QString &text);
    void itemDoubleClicked();

private:
    QLineEdit *m_edit;
    QListView *m_list;
    ItemsModel *m_model;
};

} // namespace dictionary
