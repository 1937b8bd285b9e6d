#pragma once

#include <QtGlobal>

#include <optional>

class QIODevice;

// The layout of a PCM WAV file: what its samples are and where they lie.
struct WavLayout {
    quint16 format = 0; // 1: integer samples, 3: floating-point samples
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 bytesPerSecond = 0;
    quint16 bitsPerSample = 0;
    qint64 dataOffset = 0;
    qint64 dataSize = 0; // the bytes that are present, however large the header says they are

    // Reads the chunks up to the samples and leaves `file` at their start; none when it is no PCM WAV.
    static std::optional<WavLayout> Read(QIODevice& file);
};
