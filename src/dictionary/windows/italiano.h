#pragma once
#include <QWidget>

#include <functional>

namespace dictionary {

class ItalianSearch;
class SimpleCombo;

// The window italiano "Ricerca italiano geroglifico": draws the word list and
// hands the user's word and buttons to the Italian search.
class Italiano : public QWidget
{
    Q_OBJECT
public:
    // Runs a handler of the search and redraws every window after it.
    using Runner = std::function<void(const std::function<void()> &handler)>;

    Italiano(ItalianSearch &search, Runner run, QWidget *parent = nullptr);

    // Redraws the word list and the edit field from the state.
    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ItalianSearch &m_search;
    Runner m_run;
    SimpleCombo *m_combo1;
    int m_revision = -1;
};

} // namespace dictionary
