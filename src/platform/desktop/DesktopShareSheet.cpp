/*
 * Carries out the choices offered for a shared item. Share stores the request and opens the sheet;
 * Copy, SaveTo and Mail act on that stored request and then close it.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrlQuery>

void DesktopShareSheet::Share(const ShareRequest& request)
{
    request_ = request;
    open_ = true;
    emit openChanged();
}

void DesktopShareSheet::Copy()
{
    // The clipboard takes ownership of this object, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setText(request_.text);
    if (!request_.filePath.isEmpty())
        mime->setUrls({QUrl::fromLocalFile(request_.filePath)});
    QGuiApplication::clipboard()->setMimeData(mime);
    Close();
}

bool DesktopShareSheet::SaveTo(const QUrl& destination)
{
    const QString target = destination.toLocalFile();
    bool saved = false;
    if (!request_.filePath.isEmpty()) {
        // QFile::copy does not overwrite, so an existing target has to go first.
        QFile::remove(target);
        saved = QFile::copy(request_.filePath, target);
    } else {
        QFile file(target);
        saved = file.open(QIODevice::WriteOnly) && file.write(request_.text.toUtf8()) >= 0;
    }
    if (!saved)
        qWarning().noquote() << "Could not save the shared item to" << target;
    // The sheet closes after a failed save too; only the return value tells the caller.
    Close();
    return saved;
}

void DesktopShareSheet::Mail()
{
    QUrl mail(QStringLiteral("mailto:"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), request_.subject);
    QString body = request_.text;
    // A mailto address has no standard field for attachments, so the file goes in as a link below
    // the text.
    if (!request_.filePath.isEmpty())
        body += QStringLiteral("\n\n") + QUrl::fromLocalFile(request_.filePath).toString();
    query.addQueryItem(QStringLiteral("body"), body);
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
    Close();
}

void DesktopShareSheet::Close()
{
    if (!open_)
        return;
    open_ = false;
    emit openChanged();
}
