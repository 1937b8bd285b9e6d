#pragma once

#include "platform/runtime/Component.h"

#include <QPointer>
#include <QStringList>

// The code entry: the user types into one text field (its own item unless another is given),
// limited to as many characters as there are boxes, and each box shows one character of it.
// Typing, pasting and deleting all happen in that field; the boxes only show.
class MultipleDigitsInputField : public Component {
    Q_OBJECT
    Q_PROPERTY(int boxCount READ BoxCount WRITE SetBoxCount NOTIFY boxesChanged)
    Q_PROPERTY(QStringList boxes READ Boxes NOTIFY boxesChanged)
    Q_PROPERTY(QObject* multipleDigitInputField MEMBER multipleDigitInputField)
    Q_PROPERTY(QString verificationCode READ VerificationCode NOTIFY boxesChanged)
    Q_PROPERTY(bool inputFieldCompleted READ InputFieldCompleted NOTIFY boxesChanged)
    QML_ELEMENT

public:
    using Component::Component;

    // A field with `text`, `maximumLength` and `textChanged`.
    QPointer<QObject> multipleDigitInputField;

    int BoxCount() const { return int(boxes_.size()); }
    void SetBoxCount(int count);
    const QStringList& Boxes() const { return boxes_; }
    QString VerificationCode() const;
    bool InputFieldCompleted() const { return VerificationCode().size() == boxes_.size(); }

    Q_INVOKABLE void Clear();
    Q_INVOKABLE void UpdateDisplay(const QString& value);

signals:
    void boxesChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private slots:
    void FollowField() { UpdateDisplay(VerificationCode()); }

private:
    QStringList boxes_ = QStringList(6, QString());
    QMetaObject::Connection watch_;
};

// Keeps its text field (its own item unless another is given) to one character while shown.
class SingleDigitInputField : public Component {
    Q_OBJECT
    Q_PROPERTY(QObject* singleDigitInputField MEMBER singleDigitInputField)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<QObject> singleDigitInputField;

    Q_INVOKABLE void Clear();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private slots:
    void Cut();

private:
    QMetaObject::Connection watch_;
};
