#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

struct ps_decoder_s;
struct cmd_ln_s;

// Hears one spoken command in a stream of 16 kHz samples with PocketSphinx keyword spotting. It
// lives on a thread of its own; every call is queued to it, and it answers through its signals.
// Each listening carries a number, so that what is still queued of an ended listening can be told
// from the current one.
class KeywordSpotter final : public QObject {
    Q_OBJECT

public:
    struct Model {
        QString acousticModel; // folder
        QString dictionary;
        QString keyphrase;
        double threshold = 1e-5;
    };

    explicit KeywordSpotter(Model model);
    ~KeywordSpotter() override;

    // Loads the model ahead of the first listening, which would otherwise wait for it.
    void Prepare() { Open(); }
    void Begin(quint64 listening);
    void Feed(quint64 listening, const QByteArray& pcm);
    void End(quint64 listening);

signals:
    void spotted(quint64 listening, const QString& phrase);
    void failed(quint64 listening, const QString& error);

private:
    bool Open();
    void Close();

    Model model_;
    cmd_ln_s* config_ = nullptr;
    ps_decoder_s* decoder_ = nullptr;
    bool openFailed_ = false;
    quint64 listening_ = 0;
    bool inUtterance_ = false;
};
