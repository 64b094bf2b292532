#pragma once

#include "server/Database.h"
#include "server/ServerFolder.h"

#include <future>
#include <map>
#include <thread>

namespace httplib {
class Server;
}

namespace VORN {

/// The local services behind a front that misbehaves on demand, over real HTTPS. While it lives the game's host names
/// lead to it. Its state is in the game's data folder.
class FaultyServer {
public:
    /// `Unavailable` answers 503 with the reason {"error":"down"}; `Slow` answers after five seconds; `Hostile` answers
    /// with the true reply twisted: every text a number too large for any field, every number a text, every other value
    /// an object, and a null at the end of every list; `HalfThenStall` sends the first half of the true reply's body,
    /// with its whole length, and then nothing until the server ends.
    enum class Fault {
        Stall,
        CutShort,
        WrongBytes,
        Html,
        Unauthorized,
        NotFound,
        ServerError,
        Unavailable,
        Slow,
        Hostile,
        HalfThenStall
    };

    FaultyServer();
    ~FaultyServer();

    /// From now on, for every request whose path holds `part`.
    void Fail(std::string part, Fault fault);
    /// From now on answers a request for exactly that path with those bytes, as a file server would.
    void Serve(std::string path, std::string body);
    /// From now on connections are refused.
    void Refuse();
    void Heal();
    /// The paths asked for since the last call.
    std::vector<std::string> TakeRequests();

private:
    std::optional<Fault> Note(const std::string& path);
    std::optional<std::string> Served(const std::string& path);
    void Route(int port) const;

    Server::ServerFolder _folder;
    Server::DatabasePool _databases;
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::thread _listener;
    std::promise<void> _stopping;
    std::mutex _mutex;
    std::map<std::string, Fault> _faults;
    std::map<std::string, std::string> _files;
    std::vector<std::string> _requests;
};

} // namespace VORN
