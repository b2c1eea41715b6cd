/*
 * Implements the platform's dialog interface with Qt windows. Each request blocks until the user
 * answers, and the optional results are empty when the user cancels. For each dialog owner picks
 * the active window, and the one given to setParent serves only when none is active.
 */
#pragma once
#include "platform/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace ui {

// The dialogs on screen, as Qt draws them.
class QtDialogs : public platform::Dialogs
{
public:
    void setParent(QWidget *parent) { m_parent = parent; }

    platform::Answer message(const QString &text, platform::Buttons buttons, platform::Icon icon, int defaultButton,
                   const QString &title, bool systemModal) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    std::optional<quint32> chooseColour(quint32 initial) override;
    std::optional<QString> openFile(const QString &title, const QString &folder, const QString &filter,
                                    int filterIndex) override;
    std::optional<QString> saveFile(const QString &title, const QString &folder, const QString &filter,
                                    int filterIndex, bool askOverwrite) override;

private:
    QWidget *owner() const;

    // Becomes null by itself when the window is deleted, so no dialog is given a dangling parent.
    QPointer<QWidget> m_parent;
};

} // namespace ui
