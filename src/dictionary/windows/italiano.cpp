/*
 * Lets the user pick or type a word and mirrors the state that the search holds. A changed text
 * goes straight to the search with no redraw, while the buttons and a double-click go through
 * m_run, which redraws after the handler. refresh() carries the state back and compares first, so
 * an unchanged list or text is left alone.
 */
#include "dictionary/windows/italiano.h"

#include "dictionary/italiansearch.h"
#include "dictionary/windows/simplecombo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dictionary {

Italiano::Italiano(ItalianSearch &search, Runner run, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_search(search)
    , m_run(std::move(run))
    , m_combo1(new SimpleCombo(this))
{
    setObjectName(QStringLiteral("italiano"));
    setWindowTitle(QStringLiteral("Ricerca italiano geroglifico"));
    auto *label = new QLabel(QStringLiteral("Seleziona o scrivi la parola da ricercare"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_combo1->setObjectName(QStringLiteral("combo1"));
    auto *specifica = new QPushButton(QStringLiteral("Ricerca specifica"), this);
    specifica->setObjectName(QStringLiteral("Command3"));
    auto *cerca = new QPushButton(QStringLiteral("CERCA"), this);
    cerca->setObjectName(QStringLiteral("Command1"));
    auto *annulla = new QPushButton(QStringLiteral("ANNULLA"), this);
    annulla->setObjectName(QStringLiteral("Command2"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(specifica);
    buttons->addStretch();
    buttons->addWidget(cerca);
    buttons->addWidget(annulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_combo1, 1);
    layout->addLayout(buttons);
    resize(420, 360);

    connect(m_combo1, &SimpleCombo::textChosen, this, [this](const QString &text) { m_search.setText(text); });
    // The combo puts the picked item into the edit field before it sends this signal, so the
    // search already has the word when the handler runs.
    connect(m_combo1, &SimpleCombo::itemDoubleClicked, this, [this] { m_run([this] { m_search.combo1_DblClick(); }); });
    connect(cerca, &QPushButton::clicked, this, [this] { m_run([this] { m_search.Command1_Click(); }); });
    connect(annulla, &QPushButton::clicked, this, [this] { m_run([this] { m_search.Command2_Click(); }); });
    connect(specifica, &QPushButton::clicked, this, [this] { m_run([this] { m_search.Command3_Click(); }); });
    refresh();
    m_combo1->setFocus();
}

void Italiano::refresh()
{
    if (m_revision != m_search.combo1Revision()) {
        m_revision = m_search.combo1Revision();
        // Rows are read from the search later, as they are drawn, so items that change need a new
        // revision, or the list keeps its old count.
        m_combo1->setItems(m_search.combo1Count(), [this](qsizetype i) { return m_search.combo1Item(i); });
    }
    // Setting even an equal text would move the cursor to the end and drop the selection while the
    // user types.
    if (m_combo1->edit()->text() != m_search.text())
        m_combo1->edit()->setText(m_search.text());
}

void Italiano::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_search.unload();
}

} // namespace dictionary
