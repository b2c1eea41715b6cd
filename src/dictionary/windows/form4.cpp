/*
 * Shows the translated words and passes both buttons to TranslatedWords. The form keeps no state
 * of its own: a click changes the words, their change callback reaches DictionaryWindows, and that
 * calls refresh() or hides the form.
 */
#include "dictionary/windows/form4.h"

#include "dictionary/translatedwords.h"
#include "ui/framecaption.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dictionary {

Form4::Form4(TranslatedWords &words, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_words(words)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Parole tradotte:"));
    m_list->setObjectName(QStringLiteral("List1"));

    auto *frame = new QGroupBox(QStringLiteral("comandi"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    ui::setCaptionOnFrame(frame);
    auto *clear = new QPushButton(QStringLiteral("Cancella tutto"), frame);
    clear->setObjectName(QStringLiteral("Command2"));
    auto *ok = new QPushButton(QStringLiteral("OK"), frame);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFixedSize(40, 40);
    auto *buttons = new QHBoxLayout(frame);
    buttons->addWidget(clear);
    buttons->addWidget(ok);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(frame);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);
    resize(360, 300);

    connect(ok, &QPushButton::clicked, this, [this] { m_words.Command1_Click(); });
    connect(clear, &QPushButton::clicked, this, [this] { m_words.Command2_Click(); });
    // Words may have been added before the window was made, so it fills itself at once.
    refresh();
}

void Form4::refresh()
{
    // The list is rebuilt whole, which also drops the selection.
    m_list->clear();
    m_list->addItems(m_words.List1());
}

void Form4::closeEvent(QCloseEvent *event)
{
    event->accept();
    // unload() clears the loaded flag before it reports the change, so a further close event set
    // off by that report does not unload a second time.
    if (m_words.loaded())
        m_words.unload();
}

} // namespace dictionary
