#pragma once

#include "platform/runtime/Component.h"

#include <QQmlListProperty>
#include <QUrl>
#include <QVariantList>

#include <vector>

// One indicator of a carousel: it jumps to its page and shows whether that page is the current one.
class PageIndicatorButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl selectedImageSprite MEMBER selectedImageSprite)
    Q_PROPERTY(QUrl unselectedImageSprite MEMBER unselectedImageSprite)
    Q_PROPERTY(QUrl image READ Image NOTIFY imageChanged)
    Q_PROPERTY(bool selected READ Selected NOTIFY imageChanged)
    // Without pictures, the look draws its own dot.
    Q_PROPERTY(bool hasImages READ HasImages NOTIFY imageChanged)
    QML_ELEMENT

public:
    using QObject::QObject;

    QUrl selectedImageSprite;
    QUrl unselectedImageSprite;

    QUrl Image() const { return selected_ ? selectedImageSprite : unselectedImageSprite; }
    bool Selected() const { return selected_; }
    bool HasImages() const { return !selectedImageSprite.isEmpty() || !unselectedImageSprite.isEmpty(); }
    Q_INVOKABLE void SelectButtonActivate(bool value);
    // The user tapped it.
    Q_INVOKABLE void Click() { emit clicked(); }

signals:
    void imageChanged();
    void clicked();

private:
    bool selected_ = false;
};

// One page of a carousel: its picture and its title and text, in the current language.
class PageUI : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl pageImage MEMBER pageImage NOTIFY pageChanged)
    Q_PROPERTY(QString pageTitle MEMBER pageTitle NOTIFY pageChanged)
    Q_PROPERTY(QString pageDescription MEMBER pageDescription NOTIFY pageChanged)
    Q_PROPERTY(QString title READ Title NOTIFY textsChanged)
    Q_PROPERTY(QString description READ Description NOTIFY textsChanged)
    QML_ELEMENT

public:
    explicit PageUI(QObject* parent = nullptr);

    QUrl pageImage;
    QString pageTitle;
    QString pageDescription;

    QString Title() const;
    QString Description() const;

signals:
    void pageChanged();
    void textsChanged();
};

// A horizontal carousel of pages. Its scroll value runs from 0 (the first page) to 1 (the last);
// page i of n sits at i / (n - 1). Letting go of a drag snaps to the nearest page, an indicator
// jumps to its own; a snap takes `hScrollLerpDuration` for every half of the scroll range it
// crosses.
class PageSwipe : public Component {
    Q_OBJECT
    // The pages as {pageImageSprite, pageTitle, pageDescription} objects, left to right.
    Q_PROPERTY(QVariantList pages READ Pages WRITE SetPages NOTIFY pagesChanged)
    Q_PROPERTY(QQmlListProperty<PageIndicatorButton> pageIndicatorButtons READ IndicatorList CONSTANT)
    Q_PROPERTY(double hScrollLerpDuration MEMBER hScrollLerpDuration)
    Q_PROPERTY(double pageOffsetPercentage MEMBER pageOffsetPercentage)
    Q_PROPERTY(double scrollValue READ ScrollValue NOTIFY scrollValueChanged)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY currentPageChanged)
    QML_ELEMENT

public:
    using Component::Component;

    double hScrollLerpDuration = 0.1;
    double pageOffsetPercentage = 0.9912;
    double hScrollLerpTimer = 0;
    double hScrollPositionOnDrag = 0;

    QVariantList Pages() const { return pages_; }
    void SetPages(const QVariantList& pages);
    std::vector<PageIndicatorButton*> pageIndicatorButtons;
    QQmlListProperty<PageIndicatorButton> IndicatorList();

    double ScrollValue() const { return scrollValue_; }
    int CurrentPage() const { return currentPage_; }

    // The scroll view's drag events, with the scroll value where the drag is now.
    Q_INVOKABLE void OnBeginDrag();
    Q_INVOKABLE void OnDrag(double scrollValue);
    Q_INVOKABLE void OnEndDrag();
    // A snap to page i; outside the pages, to the nearest one.
    Q_INVOKABLE void HorizontalScrollLerp(int i);

    int GetTotalPages() const { return int(pages_.size()); }
    std::vector<double> GetPageValues() const;
    double FindSpecificPageValue(int i) const;
    double FindNearestPageValue() const;
    int GetCurrentPage(double value) const;
    void ActivateCurrentStepGUI();

signals:
    void pagesChanged();
    void scrollValueChanged();
    void currentPageChanged();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Snap(int i);
    void SetScrollValue(double value);

    QVariantList pages_;
    std::vector<QMetaObject::Connection> clicks_;
    RoutineHandle snap_;
    double scrollValue_ = 0;
    int currentPage_ = 0;
};
