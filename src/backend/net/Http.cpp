/*
 * Sends one HTTP request with a libcurl handle made for that call and freed at its end, and
 * gathers the answer into an HttpReply. An answer with an error status, such as 404, still counts
 * as reached; error is set only when libcurl itself fails. IsLoopbackUrl is a separate test on the
 * text of an address, without a name lookup.
 */
#include "backend/net/Http.h"

#include <QHostAddress>
#include <QUrl>

#include <curl/curl.h>

namespace Backend {

bool CurlReady()
{
    // A local static is initialised once even when threads arrive together, and a failed start is
    // not tried again.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

HttpReply HttpCall(const HttpRequest& request)
{
    HttpReply reply;
    CURL* curl = CurlReady() ? curl_easy_init() : nullptr;
    if (!curl) {
        reply.error = QStringLiteral("no HTTP client");
        return reply;
    }
    const QByteArray address = request.url.toUtf8();
    // libcurl may deliver the body in pieces, so each is appended; returning another count would
    // abort the transfer. The plus makes the lambda a plain function pointer, which the variadic
    // curl_easy_setopt needs.
    auto write = +[](char* data, size_t size, size_t count, void* out) {
        static_cast<QByteArray*>(out)->append(data, qsizetype(size * count));
        return size * count;
    };
    curl_slist* headers = nullptr;
    for (const QByteArray& header : request.headers)
        headers = curl_slist_append(headers, header.constData());
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.constData());
        // libcurl keeps only the pointer, and request outlives the transfer. The explicit size
        // lets the body hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    reply.reached = code == CURLE_OK;
    if (!reply.reached)
        reply.error = QString::fromUtf8(curl_easy_strerror(code));
    return reply;
}

bool IsLoopbackUrl(const QString& url)
{
    const QString host = QUrl(url).host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // A host that is no numeric address gives a null QHostAddress, so other names are answered
    // with false.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace Backend
