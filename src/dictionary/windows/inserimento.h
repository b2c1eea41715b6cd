#pragma once
#include <QWidget>

class QLineEdit;

namespace dictionary {

class EntryInsertion;

// The window Inserimento "Inserimento nel dizionario.": three boxes and two
// buttons; what stands in a box goes to the insertion at once.
class Inserimento : public QWidget
{
    Q_OBJECT
public:
    explicit Inserimento(EntryInsertion &insertion, QWidget *parent = nullptr);

    // Redraws the boxes from the state.
    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    EntryInsertion &m_insertion;
    QLineEdit *m_box[3];
};

} // namespace dictionary
