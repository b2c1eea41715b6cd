#pragma once
#include <QWidget>

class QListWidget;

namespace dictionary {

class TranslatedWords;

// Form4 "Parole tradotte:": draws the list of translated words and hands its
// two buttons to the list.
class Form4 : public QWidget
{
    Q_OBJECT
public:
    explicit Form4(TranslatedWords &words, QWidget *parent = nullptr);

    // Redraws the list from the state.
    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TranslatedWords &m_words;
    QListWidget *m_list;
};

} // namespace dictionary
