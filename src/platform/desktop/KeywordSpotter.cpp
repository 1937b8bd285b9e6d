/*
 * Runs a PocketSphinx decoder over numbered listenings. Begin loads the model if needed and starts
 * an utterance, Feed passes samples in and reports a heard phrase, and End finishes the utterance.
 * The decoder stays loaded between listenings and is freed with the object. Calls carrying a
 * number other than the current one are ignored by Feed and End.
 */
#include "platform/desktop/KeywordSpotter.h"

#include <pocketsphinx.h>

#include <QDebug>
#include <QFileInfo>

KeywordSpotter::KeywordSpotter(Model model) : model_(std::move(model)) {}

KeywordSpotter::~KeywordSpotter()
{
    Close();
}

bool KeywordSpotter::Open()
{
    if (decoder_)
        return true;
    // A failed load is not tried again: each later Begin reports the failure at once.
    if (openFailed_)
        return false;
    const QByteArray hmm = QFileInfo(model_.acousticModel).absoluteFilePath().toLocal8Bit();
    const QByteArray dict = model_.dictionary.toLocal8Bit();
    const QByteArray phrase = model_.keyphrase.toLower().toLocal8Bit();
    // The decoder takes its options as text; the default threshold becomes "1e-05".
    const QByteArray threshold = QByteArray::number(model_.threshold, 'g', 6);
    // The decoder's own log goes nowhere: it is long and says nothing the app acts on.
    config_ = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(), "-keyphrase",
                          phrase.constData(), "-kws_threshold", threshold.constData(), "-logfn", "/dev/null", nullptr);
    if (config_)
        decoder_ = ps_init(config_);
    if (!decoder_) {
        // Frees the configuration, which may exist even though the decoder does not.
        Close();
        openFailed_ = true;
        return false;
    }
    return true;
}

void KeywordSpotter::Close()
{
    if (decoder_) {
        if (inUtterance_)
            ps_end_utt(decoder_);
        ps_free(decoder_);
        decoder_ = nullptr;
    }
    if (config_) {
        cmd_ln_free_r(config_);
        config_ = nullptr;
    }
    inUtterance_ = false;
}

void KeywordSpotter::Begin(quint64 listening)
{
    // Passes the stored number so that the check in End holds and an utterance still open is
    // finished before the next starts.
    End(listening_);
    listening_ = listening;
    if (!Open()) {
        emit failed(listening, QStringLiteral("the speech model could not be loaded"));
        return;
    }
    inUtterance_ = ps_start_utt(decoder_) == 0;
    if (!inUtterance_)
        emit failed(listening, QStringLiteral("recognition could not start"));
}

void KeywordSpotter::Feed(quint64 listening, const QByteArray& pcm)
{
    if (listening != listening_ || !inUtterance_)
        return;
    const auto* samples = reinterpret_cast<const int16*>(pcm.constData());
    // Two bytes make a sample, so 640 bytes count as 320.
    const auto count = size_t(pcm.size() / 2);
    if (ps_process_raw(decoder_, samples, count, FALSE, FALSE) < 0) {
        ps_end_utt(decoder_);
        inUtterance_ = false;
        emit failed(listening, QStringLiteral("recognition failed"));
        return;
    }
    const char* hypothesis = ps_get_hyp(decoder_, nullptr);
    // No hypothesis yet is the usual case while listening, not an error.
    if (!hypothesis || !*hypothesis)
        return;
    const QString phrase = QString::fromUtf8(hypothesis).trimmed();
    // A new utterance, so that the command is heard once and the next saying of it counts anew.
    ps_end_utt(decoder_);
    inUtterance_ = ps_start_utt(decoder_) == 0;
    emit spotted(listening, phrase);
    // The phrase was heard all the same, so it is reported first and the failure to restart after
    // it.
    if (!inUtterance_)
        emit failed(listening, QStringLiteral("recognition could not go on"));
}

void KeywordSpotter::End(quint64 listening)
{
    // A late End from an earlier listening must not finish the current one, and a repeated End
    // does nothing.
    if (listening != listening_ || !inUtterance_)
        return;
    ps_end_utt(decoder_);
    inUtterance_ = false;
}
