/*
 * Reads and writes clipboard text through whatever implementation a subclass supplies.
 */
#pragma once

#include <QObject>

class Clipboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};
