/*
 * Reads the address book from the vCard file that the setting "contacts.file" names. Load passes
 * the bytes to Parse, which unfolds the lines, splits each into name, parameters and value, and
 * collects names and numbers between BEGIN and END. A card that cannot be read is counted and left
 * out while the rest are kept. With no path set the book is empty, without an error.
 */
#include "platform/device/VCardContacts.h"

#include "platform/config/Settings.h"
#include "platform/runtime/Runtime.h"

#include <QFile>
#include <QTimer>

#include <optional>

namespace {

// Name and parameters are upper-cased for comparison, while the value keeps its case.
struct Line {
    QString name;       // upper case, without its group
    QStringList params; // upper case
    QString value;
};

// A content line is "[group.]NAME[;param...]:value"; a colon inside a quoted parameter does not
// end the parameters (vCard 4.0 quotes lists such as TYPE="voice,cell").
std::optional<Line> ReadLine(const QString& text)
{
    int colon = -1;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('"'))
            quoted = !quoted;
        else if (text[i] == QLatin1Char(':') && !quoted) {
            colon = i;
            break;
        }
    }
    // Refuses both a line without a colon and one with nothing before it.
    if (colon <= 0)
        return std::nullopt;
    // "item1.TEL;TYPE=cell:123" gives the name TEL, the parameter TYPE=CELL and the value 123.
    QStringList head = text.left(colon).split(QLatin1Char(';'));
    QString name = head.takeFirst().trimmed().toUpper();
    if (const int dot = name.lastIndexOf(QLatin1Char('.')); dot >= 0)
        name = name.mid(dot + 1);
    if (name.isEmpty())
        return std::nullopt;
    for (QString& p : head)
        p = p.trimmed().toUpper();
    return Line{name, head, text.mid(colon + 1)};
}

QString DecodeQuotedPrintable(const QString& value)
{
    // Bytes are gathered first and decoded together, because one character can span several:
    // "=C3=A9" is a single "é".
    QByteArray out;
    const QByteArray in = value.toLatin1();
    for (int i = 0; i < in.size(); ++i) {
        // An "=" without two hex digits after it is kept as it stands.
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(byte));
                i += 2;
                continue;
            }
        }
        out.append(in[i]);
    }
    return QString::fromUtf8(out);
}

QString Unescape(const QString& value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            // Stepping past the escaped character keeps it from starting an escape itself. An
            // escaped line break becomes a space, so a name stays on one line.
            const QChar next = value[++i];
            out += next == QLatin1Char('n') || next == QLatin1Char('N') ? QChar(QLatin1Char(' ')) : next;
        } else {
            out += value[i];
        }
    }
    return out;
}

QString Value(const Line& line)
{
    // vCard 2.1 also allows the encoding without "ENCODING=".
    const bool quotedPrintable = line.params.contains(QLatin1String("ENCODING=QUOTED-PRINTABLE")) ||
                                 line.params.contains(QLatin1String("QUOTED-PRINTABLE"));
    return quotedPrintable ? DecodeQuotedPrintable(line.value) : line.value;
}

// A number as written, without the "tel:" of a 4.0 address and its extension parameters.
QString PhoneNumber(const QString& value)
{
    QString number = value.trimmed();
    if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        number = number.mid(4);
    // "tel:+1-555;ext=12" ends up as "+1-555".
    if (const int semicolon = number.indexOf(QLatin1Char(';')); semicolon >= 0)
        number = number.left(semicolon);
    return number.trimmed();
}

// The lines of the file with folded lines joined: a line that begins with a space or a tab
// continues the one before, and so does one after a quoted-printable soft break ("=" at its end).
QStringList Unfold(const QByteArray& text)
{
    QStringList lines;
    bool softBreak = false;
    for (QString raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        // Tested before the folding rule, because after a soft break a leading space belongs to
        // the text and must stay.
        if (!lines.isEmpty() && softBreak) {
            lines.last().chop(1);
            lines.last() += raw;
        } else if (!lines.isEmpty() && (raw.startsWith(QLatin1Char(' ')) || raw.startsWith(QLatin1Char('\t')))) {
            lines.last() += raw.mid(1);
        } else {
            lines << raw;
        }
        const QString& last = lines.last();
        // Looks at the joined line, so a third piece still finds the parameter in the first.
        // Requiring the parameter keeps base64 data that ends in "=" from swallowing the next
        // line.
        softBreak =
            last.endsWith(QLatin1Char('=')) && last.contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive);
    }
    return lines;
}

} // namespace

VCardContacts::Parsed VCardContacts::Parse(const QByteArray& text)
{
    Parsed parsed;
    std::optional<Contact> card;
    QString formattedName;
    QString structuredName;
    bool broken = false;
    // Closes the open card, if there is one, as a contact or as skipped, then clears the state so
    // that nothing leaks into the next card. The formatted name wins over the structured one.
    auto end = [&](bool complete) {
        if (card && complete && !broken) {
            card->name = !formattedName.isEmpty() ? formattedName : structuredName;
            parsed.contacts.push_back(*card);
        } else if (card) {
            ++parsed.skippedCards;
        }
        card.reset();
        broken = false;
        formattedName.clear();
        structuredName.clear();
    };
    for (const QString& raw : Unfold(text)) {
        if (raw.trimmed().isEmpty())
            continue;
        const std::optional<Line> line = ReadLine(raw);
        const QString upperValue = line ? line->value.trimmed().toUpper() : QString();
        if (line && line->name == QLatin1String("BEGIN") && upperValue == QLatin1String("VCARD")) {
            end(false); // a card without its END
            card = Contact{};
            continue;
        }
        if (line && line->name == QLatin1String("END") && upperValue == QLatin1String("VCARD")) {
            // A stray END with no card open changes nothing and is not counted.
            end(card.has_value());
            continue;
        }
        if (!card)
            continue; // text between cards
        if (!line) {
            // One unreadable line costs the whole card, which is counted when it ends.
            broken = true;
            continue;
        }
        if (line->name == QLatin1String("VERSION")) {
            const QString v = line->value.trimmed();
            // Only adds to broken, so a good version does not redeem an earlier bad line. A card
            // with no VERSION is accepted.
            broken |= v != QLatin1String("2.1") && v != QLatin1String("3.0") && v != QLatin1String("4.0");
        } else if (line->name == QLatin1String("FN")) {
            formattedName = Unescape(Value(*line)).trimmed();
        } else if (line->name == QLatin1String("N")) {
            // Family;Given;Additional;Prefix;Suffix
            const QStringList parts = Value(*line).split(QLatin1Char(';'));
            QStringList shown;
            // Puts the parts in spoken order and leaves out blank ones: "Smith;Anna;;Dr;" becomes
            // "Dr Anna Smith".
            for (int i : {3, 1, 2, 0, 4})
                if (i < parts.size() && !parts[i].trimmed().isEmpty())
                    shown << Unescape(parts[i]).trimmed();
            structuredName = shown.join(QLatin1Char(' '));
        } else if (line->name == QLatin1String("TEL")) {
            const QString number = PhoneNumber(Value(*line));
            if (!number.isEmpty())
                card->phoneNumbers << number;
        }
    }
    // Counts a card that the end of the file cut off.
    end(false);
    return parsed;
}

void VCardContacts::Load(std::function<void(const Book&)> done)
{
    Book book;
    const QString path = Runtime::Current().GetSettings().Value(QStringLiteral("contacts.file"));
    if (!path.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            book.error = QStringLiteral("The address book %1 cannot be read: %2").arg(path, file.errorString());
        } else {
            Parsed parsed = Parse(file.readAll());
            // Skipped cards are only logged; book.error stays empty because the file itself was
            // read.
            if (parsed.skippedCards > 0)
                qWarning().noquote()
                    << QStringLiteral("%1 cards of the address book could not be read").arg(parsed.skippedCards);
            book.contacts = std::move(parsed.contacts);
        }
    }
    // The book moves into the timer's function because the local one ends with this call. If this
    // object is destroyed first, done is not called.
    QTimer::singleShot(0, this, [done = std::move(done), book = std::move(book)] { done(book); });
}
