/*
 * Walks the chunks of a RIFF file up to the samples, filling the layout from the format chunk on
 * the way. Each branch leaves the device at the start of the next chunk, so the loop needs no
 * positions of its own.
 */
#include "platform/device/WavFile.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

std::optional<WavLayout> WavLayout::Read(QIODevice& file)
{
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavLayout layout;
    // Chunks follow one another, each padded to an even size; "fmt " comes before "data".
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            // A longer chunk is read whole, though only its first 16 bytes are used, so that the
            // next read starts behind it.
            const QByteArray fmt = file.read(size);
            if (fmt.size() < 16)
                return std::nullopt;
            layout.format = qFromLittleEndian<quint16>(fmt.constData());
            layout.channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            layout.sampleRate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            layout.bytesPerSecond = qFromLittleEndian<quint32>(fmt.constData() + 8);
            layout.bitsPerSample = qFromLittleEndian<quint16>(fmt.constData() + 14);
            if (size % 2)
                file.skip(1);
        } else if (chunk.startsWith("data")) {
            // The format is still 0 when no "fmt " chunk came first, so that file is turned down
            // here too.
            if ((layout.format != 1 && layout.format != 3) || layout.bytesPerSecond == 0)
                return std::nullopt;
            layout.dataOffset = file.pos();
            // With 1000 bytes claimed and 600 left in the file, dataSize is 600.
            layout.dataSize = std::min<qint64>(size, file.size() - file.pos());
            return layout;
        } else {
            // The size leaves out the pad byte: a 5-byte chunk takes 6.
            const qint64 skip = qint64(size) + size % 2;
            if (file.skip(skip) != skip)
                return std::nullopt;
        }
    }
    return std::nullopt;
}
