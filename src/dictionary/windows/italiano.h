#pragma once
#include <QWidget>

namespace dictionary {

class ItalianSearch;
class SimpleCombo;

// The window italiano "Ricerca italiano geroglifico": draws the word list and
// hands the user's word and buttons to the Italian search.
class Italiano : public QWidget
{
    Q_OBJECT
public:
    explicit Italiano(ItalianSearch &search, QWidget *parent = nullptr);

    // Redraws the word list and the edit field from the state.
    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ItalianSearch &m_search;
    SimpleCombo *m_combo1;
    int m_revision = -1;
};

} // namespace dictionary
