/*
 * Declares the dropdowns QML can create, one for each value type, on top of the AbstractDropdown
 * template. Since moc does not support templates with Q_OBJECT, each concrete class declares the
 * value property, the signal and the invokable setter itself and forwards them to the base. The
 * overrides of EmitValue, FromVariant and ToVariant are where a typed value crosses to and from
 * QML.
 */
#pragma once

#include "ui/widgets/AbstractDropdown.h"

// How IntDropdown::RegenerateOptions builds its list: `optionCount` options from `optionStart`,
// `optionInterval` apart.
class IntRegenerator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString defaultFormat MEMBER defaultFormat)
    Q_PROPERTY(QString defaultLocFormat MEMBER defaultLocFormat)
    Q_PROPERTY(int optionCount MEMBER optionCount)
    Q_PROPERTY(int optionStart MEMBER optionStart)
    Q_PROPERTY(int optionInterval MEMBER optionInterval)
    QML_ANONYMOUS

public:
    using QObject::QObject;
    // {0} takes the option's value.
    QString defaultFormat = QStringLiteral("{0}");
    QString defaultLocFormat;
    // Together these defaults give 10, 20 and 30.
    int optionCount = 3;
    int optionStart = 10;
    int optionInterval = 10;
};

// Whole numbers, evenly spaced by the regenerator or supplied as entries through the base.
class IntDropdown : public AbstractDropdown<int> {
    Q_OBJECT
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY selectionChanged)
    Q_PROPERTY(IntRegenerator* regenerator READ Regenerator CONSTANT)
    QML_ELEMENT

public:
    explicit IntDropdown(QObject* parent = nullptr);
    IntRegenerator* Regenerator() const { return regenerator_; }
    // Reads the regenerator afresh. Writing to the regenerator's properties does not rebuild the
    // list by itself, so call this after changing them.
    Q_INVOKABLE void RegenerateOptions();
    // QML reaches the base's setter through this, because a template's method cannot be invokable;
    // the other dropdowns do the same with their own argument type.
    Q_INVOKABLE void setValueWithoutNotify(int v) { SetValueWithoutNotify(v); }

signals:
    void valueChanged(int value);

protected:
    // Gives the base a way to raise a signal that only the concrete class can declare.
    void EmitValue(int value) override { emit valueChanged(value); }
    // A variant that does not convert to a number becomes 0.
    int FromVariant(const QVariant& value) const override { return value.toInt(); }
    QVariant ToVariant(int value) const override { return value; }

private:
    // Created in the constructor as a child of this dropdown, so it lives as long as the dropdown
    // and its property can be CONSTANT.
    IntRegenerator* regenerator_;
};

// How Vector2IntDropdown::Regenerate labels the stored values.
class RangeRegenerator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString defaultFormat MEMBER defaultFormat)
    Q_PROPERTY(QString defaultLocFormat MEMBER defaultLocFormat)
    QML_ANONYMOUS

public:
    using QObject::QObject;
    // {0} takes the first number of the pair and {1} the second.
    QString defaultFormat = QStringLiteral("{0} - {1}");
    QString defaultLocFormat;
};

// Pairs of whole numbers, shown as a range.
class Vector2IntDropdown : public AbstractDropdown<QPoint> {
    Q_OBJECT
    Q_PROPERTY(QPoint value READ Value WRITE SetValue NOTIFY selectionChanged)
    Q_PROPERTY(RangeRegenerator* regenerator READ Regenerator CONSTANT)
    QML_ELEMENT

public:
    explicit Vector2IntDropdown(QObject* parent = nullptr);
    RangeRegenerator* Regenerator() const { return regenerator_; }
    // Changes labels only, unlike IntDropdown::RegenerateOptions, which replaces the values too.
    // With no entries it has nothing to relabel.
    Q_INVOKABLE void Regenerate();
    Q_INVOKABLE void setValueWithoutNotify(const QPoint& v) { SetValueWithoutNotify(v); }

signals:
    void valueChanged(const QPoint& value);

protected:
    // A pair fills two places in the format, so both numbers have to be passed.
    QString ConvertToString(const QString& format, QPoint value) const override;
    void EmitValue(QPoint value) override { emit valueChanged(value); }
    // Takes a point, a list of two numbers or a map with x and y.
    QPoint FromVariant(const QVariant& value) const override;
    QVariant ToVariant(QPoint value) const override { return value; }

private:
    RangeRegenerator* regenerator_;
};

// The value reaches QML as the enumeration's number.
class GunshotSoundDropdown : public AbstractDropdown<Constants::GunShotSoundType> {
    Q_OBJECT
    Q_PROPERTY(int value READ IntValue WRITE SetIntValue NOTIFY selectionChanged)
    QML_ELEMENT

public:
    explicit GunshotSoundDropdown(QObject* parent = nullptr);
    int IntValue() const { return int(Value()); }
    // The cast does not check that the number names an enumerator.
    void SetIntValue(int v) { SetValue(Constants::GunShotSoundType(v)); }
    Q_INVOKABLE void setValueWithoutNotify(int v) { SetValueWithoutNotify(Constants::GunShotSoundType(v)); }

signals:
    void valueChanged(int value);

protected:
    void EmitValue(Constants::GunShotSoundType value) override { emit valueChanged(int(value)); }
    Constants::GunShotSoundType FromVariant(const QVariant& value) const override
    {
        return Constants::GunShotSoundType(value.toInt());
    }
    // Converted to int so that QML sees the same kind of number here as in the value property and
    // the signal.
    QVariant ToVariant(Constants::GunShotSoundType value) const override { return int(value); }
};

// Works as GunshotSoundDropdown does: the enumeration inside, its number towards QML.
class SoundModeDropdown : public AbstractDropdown<Constants::SoundModeType> {
    Q_OBJECT
    Q_PROPERTY(int value READ IntValue WRITE SetIntValue NOTIFY selectionChanged)
    QML_ELEMENT

public:
    explicit SoundModeDropdown(QObject* parent = nullptr);
    int IntValue() const { return int(Value()); }
    void SetIntValue(int v) { SetValue(Constants::SoundModeType(v)); }
    Q_INVOKABLE void setValueWithoutNotify(int v) { SetValueWithoutNotify(Constants::SoundModeType(v)); }

signals:
    void valueChanged(int value);

protected:
    void EmitValue(Constants::SoundModeType value) override { emit valueChanged(int(value)); }
    Constants::SoundModeType FromVariant(const QVariant& value) const override
    {
        // An unreadable variant converts to 0 and so to whichever enumerator has that number.
        return Constants::SoundModeType(value.toInt());
    }
    QVariant ToVariant(Constants::SoundModeType value) const override { return int(value); }
};
