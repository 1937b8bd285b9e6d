#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One entry of the phone's address book.
struct Contact {
    QString name;
    QStringList phoneNumbers; // as written in the address book
};

// The phone's address book, read when asked. The answer comes later, on the main thread.
class Contacts : public QObject {
    Q_OBJECT
public:
    struct Book {
        std::vector<Contact> contacts;
        QString error; // empty when the book was read
    };
    using QObject::QObject;
    virtual void Load(std::function<void(const Book&)> done) = 0;
};
