#pragma once

#include "platform/runtime/Component.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One medal line of a run's personal records: which picture, a header and a description. Places
// 0, 1 and 2 (a new best, second, third) show the line; any other place hides it.
class MedalElement : public Component {
    Q_OBJECT
    Q_PROPERTY(QUrl icon READ Icon NOTIFY medalChanged)
    Q_PROPERTY(QString description READ Description NOTIFY medalChanged)
    Q_PROPERTY(int place READ Place NOTIFY medalChanged)
    Q_PROPERTY(bool shown READ Shown NOTIFY medalChanged)
    Q_PROPERTY(QString header READ Header WRITE SetHeader NOTIFY headerChanged)
    // The term of the drill header; "{0}" is the drill's name.
    Q_PROPERTY(QString drillHeaderFormat MEMBER drillHeaderFormat)
    Q_PROPERTY(QUrl PR MEMBER PR)
    Q_PROPERTY(QUrl second MEMBER second)
    Q_PROPERTY(QUrl third MEMBER third)
    QML_ELEMENT

public:
    using Component::Component;

    QString drillHeaderFormat = QStringLiteral("MEDALS.DRILL_SHOT_TIME");
    QUrl PR{QStringLiteral("qrc:/medals/medal_pr.svg")};
    QUrl second{QStringLiteral("qrc:/medals/medal_second.svg")};
    QUrl third{QStringLiteral("qrc:/medals/medal_third.svg")};

    QUrl Icon() const { return icon_; }
    QString Description() const { return description_; }
    int Place() const { return place_; }
    bool Shown() const { return place_ >= 0 && place_ <= 2; }
    QString Header() const { return header_; }
    void SetHeader(const QString& header);

    void SetDrillHeader(const QString& text);
    void SetMedal(const QString& value, int place, const QString& chaser, const QString& preDash);
    void SetMedal(float value, int place, const QString& chaser, const QString& preDash);
    void SetMedal(float value, int place, const QString& chaser);
    void SetMedal(int value, int place, const QString& chaser);

    // At most two decimals and no trailing zeros: 1.5 is "1.5", 2.0 is "2", 0.216 is "0.22".
    static QString FormatDecimal(float value);

signals:
    void medalChanged();
    void headerChanged();

private:
    QUrl icon_;
    QString description_;
    QString header_;
    int place_ = -1;
};
