#pragma once

#include "backend/core/DatabaseCore.h"
#include "backend/core/Identity.h"
#include "backend/db/Database.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <boost/asio/any_io_executor.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Server {

struct Hub;

// The push frame of a listener's delivery, under the client's number for the listener.
QJsonObject DeliveryPush(qint64 listener, const Backend::DatabaseCore::Delivery& delivery);

// One device's session over a WebSocket: its sign-in, its requests and its listeners, by the
// protocol of backend/protocol/Wire.h. Every call is made on the connection's executor (a strand);
// the core's threads answer by posting to it. Replies go out in the order of the requests; a push
// goes out after the replies of the requests made before it was heard.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Hub& hub, boost::asio::any_io_executor strand);
    virtual ~Connection();

    const boost::asio::any_io_executor& Strand() const { return strand_; }

    void OnFrame(const std::string& text);
    // The socket is gone: its listeners end.
    void OnClosed();
    void Push(const QJsonObject& push);
    // This account's sign-ins may have been ended elsewhere: this device's is checked again.
    void CheckSignIn();
    // The server stops: the connection closes cleanly.
    virtual void End() = 0;

protected:
    // The transport: a text frame to send, or the end of the connection (1008 for a broken rule).
    virtual void Send(std::string frame) = 0;
    virtual void Close(bool brokeRule) = 0;

private:
    struct Slot {
        bool ready = false;
        std::vector<std::string> frames;
    };
    struct Request {
        qint64 id = 0;
        quint64 slot = 0;
        QJsonObject frame;
    };

    void Refuse(const char* why);
    void Dispatch(Request request);
    void Answer(quint64 slot, std::vector<std::string> frames);
    void Answer(quint64 slot, qint64 id, const Backend::Status& status, QJsonObject members = {});
    void Flush();

    void Hello(const Request& r);
    void Read(const Request& r);
    void Write(const Request& r);
    void Listen(const Request& r);
    void Unlisten(const Request& r);
    void RemoveFile(const Request& r);
    void Auth(const Request& r);
    // The failures of the listeners a change of sign-in ends go into `ended` when given, else out now.
    void SignedIn(const QString& token, bool signedOut, const Backend::Identity& identity,
                  std::vector<std::string>* ended = nullptr);
    // Ends every listener of the connection; with a status, the device hears it as their failure.
    void EndListeners(const std::optional<Backend::Status>& told, std::vector<std::string>* frames = nullptr);
    // An account call has answered: the requests held behind it go on as the identity it left.
    void AccountCallDone();

    Hub& hub_;
    boost::asio::any_io_executor strand_;
    bool greeted_ = false;
    bool closed_ = false;
    bool authBusy_ = false; // an account call is under way: later requests wait for its identity
    QString token_;         // this device's sign-in; never logged
    Backend::Identity identity_;
    std::deque<Slot> slots_;
    quint64 firstSlot_ = 0;
    int pending_ = 0; // requests not yet answered
    std::deque<Request> held_;
    struct Listening {
        quint64 id = 0; // the server's number for it
        bool children = false;
    };
    QHash<qint64, Listening> listeners_; // by the client's number
};

} // namespace Server
