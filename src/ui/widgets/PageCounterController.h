#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A previous/next pair with "page/count" between them. Its owner sets the page count, then the
// page; every page written is reported, clamped to the pages there are.
class PageCounterController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pageCount READ PageCount WRITE SetPageCount NOTIFY displayChanged)
    Q_PROPERTY(int page READ Page WRITE SetPage NOTIFY displayChanged)
    Q_PROPERTY(int pageVisualOffset MEMBER pageVisualOffset NOTIFY displayChanged)
    Q_PROPERTY(QString pageLabel READ PageLabel NOTIFY displayChanged)
    Q_PROPERTY(bool previousVisible READ PreviousVisible NOTIFY displayChanged)
    Q_PROPERTY(bool nextVisible READ NextVisible NOTIFY displayChanged)
    QML_ELEMENT

public:
    using QObject::QObject;

    int pageVisualOffset = 1;

    int PageCount() const { return pageCount_; }
    // At least 1; the page is not clamped by it.
    void SetPageCount(int count);
    int Page() const { return pageNumber_; }
    void SetPage(int page);
    QString PageLabel() const;
    bool PreviousVisible() const { return pageNumber_ > 0; }
    bool NextVisible() const { return pageNumber_ < pageCount_ - 1; }

    Q_INVOKABLE void Previous() { SetPage(pageNumber_ - 1); }
    Q_INVOKABLE void Next() { SetPage(pageNumber_ + 1); }

signals:
    void displayChanged();
    void pageChange(int page);

private:
    int pageCount_ = 1;
    int pageNumber_ = 0;
};
