#pragma once

#include "platform/device/Contacts.h"

#include <QByteArray>

// An address book kept as a vCard file (versions 2.1, 3.0 and 4.0), the form phones export
// their contacts in. The file is named by the setting "contacts.file"; without one the book is
// empty. A card that cannot be read is left out and the others still load.
class VCardContacts final : public Contacts {
    Q_OBJECT
public:
    using Contacts::Contacts;
    void Load(std::function<void(const Book&)> done) override;

    struct Parsed {
        std::vector<Contact> contacts;
        int skippedCards = 0;
    };
    static Parsed Parse(const QByteArray& text);
};
