#pragma once
#include <QList>
#include <QObject>
#include <QUrl>

// Takes the pages the desktop would hand to a browser while it lives.
class Browser : public QObject
{
    Q_OBJECT
public:
    Browser();
    ~Browser() override;
    QList<QUrl> pages;
public slots:
    void open(const QUrl &url) { pages.append(url); }
};
