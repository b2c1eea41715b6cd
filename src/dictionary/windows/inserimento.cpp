/*
 * Offers three text boxes for a new dictionary entry and keeps them in step with EntryInsertion.
 * Each change of a box goes to the state at once, and refresh() brings the state back into the
 * boxes. The two buttons and the closing of the window are handed on to the state as well.
 */
#include "dictionary/windows/inserimento.h"

#include "dictionary/entryinsertion.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dictionary {

Inserimento::Inserimento(EntryInsertion &insertion, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_insertion(insertion)
{
    setObjectName(QStringLiteral("Inserimento"));
    setWindowTitle(QStringLiteral("Inserimento nel dizionario."));
    const QString labels[3] = {
        QStringLiteral("Inserire corrispondenza figura o traduzione italiana"),
        QStringLiteral("Inserire possibile traslitterazione o corrispondenza alla grammatica"),
        QStringLiteral("Note:"),
    };
    auto *layout = new QVBoxLayout(this);
    // Boxes count from 0 but the state's texts from 1: m_box[0] is Text1 and reports as setText(1,
    // text).
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(labels[i], this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        m_box[i] = new QLineEdit(this);
        m_box[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        label->setBuddy(m_box[i]);
        layout->addWidget(label);
        layout->addWidget(m_box[i]);
        // typed or put there by a screen reader: the text counts alike
        connect(m_box[i], &QLineEdit::textChanged, this, [this, i](const QString &text) { m_insertion.setText(i + 1, text); });
    }
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Command2"));
    auto *conferma = new QPushButton(QStringLiteral("Conferma"), this);
    conferma->setObjectName(QStringLiteral("Command1"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(annulla);
    buttons->addWidget(conferma);
    layout->addLayout(buttons);
    // The height comes from the layout, so this has to follow the last row added.
    resize(480, layout->sizeHint().height());

    connect(conferma, &QPushButton::clicked, this, [this] { m_insertion.Command1_Click(); });
    connect(annulla, &QPushButton::clicked, this, [this] { m_insertion.Command2_Click(); });
    // The boxes are already connected, so a text filled in here is also reported back to the
    // state, with the value it just gave.
    refresh();
    m_box[0]->setFocus();
}

// A box that already holds the state's text is left alone: setText() would move the cursor to the
// end, in the way of someone typing in the middle.
void Inserimento::refresh()
{
    for (int i = 0; i < 3; ++i)
        if (m_box[i]->text() != m_insertion.text(i + 1))
            m_box[i]->setText(m_insertion.text(i + 1));
}

void Inserimento::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_insertion.unload();
}

} // namespace dictionary
