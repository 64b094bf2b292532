/*
 * The command line of the server program. With no subcommand it serves until SIGINT or SIGTERM;
 * with one, it does a single job on the same data folder and ends. CLI11 fills the local variables
 * bound to the options, then a chain of tests on the parsed subcommands passes them to the
 * function for the job. Failures come back as exceptions, which main turns into an exit status.
 */
#include "server/ContentStore.h"
#include "server/CrossPromo.h"
#include "server/LocalServer.h"
#include "server/Mail.h"
#include "server/Promo.h"

#include <csignal>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// The server lives as long as its local variable, so it goes when sigwait returns and the function
// ends. The signal mask and the allocator's settings have to be in place before it is constructed.
void ServeUntilSignalled(const std::string& dataFolder, int port) {
    // Blocked before the server's threads exist, so that only this one takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits the mask of the one that makes it. A blocked signal stays pending, so
    // a SIGTERM that comes while the server is starting waits for sigwait and does not kill the
    // process halfway.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // The allocator raises these as it sees large blocks freed, after which each of hundreds of workers keeps a few
    // megabytes of a body in its own arena for good. Fixed, a body's buffer is mapped for it and handed back with it,
    // and an arena that has freed more than a little hands that back too.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // 256 << 10 is 262,144 bytes, or 256 KiB, and 1 << 20 is 1 MiB.
    mallopt(M_TRIM_THRESHOLD, 1 << 20);

    const VORN::Server::LocalServer server(dataFolder, port, VORN::Server::LocalServer::SharedConnections);
    fmt::print("listening on {}\n", server.Address());
    // Stdout is fully buffered when it goes to a pipe or a file, and this thread sleeps next, so
    // without the flush a parent process would wait in vain for the line.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    int port = 0;
    VORN::Server::Release release;

    CLI::App app("The local services of Tarnox Ploders, over HTTPS on loopback.", "tarnox-server");
    app.set_version_flag("--version", TARNOX_VERSION);
    app.add_option("--data-dir", dataFolder, "The state is kept in its folder \"server\"")->required();
    app.add_option("--port", port, "A free one unless given")->check(CLI::Range(0, 65535));
    CLI::App* publish = app.add_subcommand("publish", "Publish a client manifest and its game data, then exit");
    // Options that the subcommand doesn't know go up to the app, so --data-dir may stand after
    // publish as well as before it.
    publish->fallthrough();
    publish->add_option("folder", release.Folder, "builtin/vantor of what tarnox-pack wrote")->required();
    publish->add_option("--variant", release.Variant, "Only for this variant of an experiment");
    publish->add_option("--reference", release.Reference, "The set's symbolic name")->capture_default_str();

    std::string mediaFolder;
    CLI::App* publishMedia = app.add_subcommand("publish-media", "Copy promotion media to the server's cdn, then exit");
    publishMedia->fallthrough();
    publishMedia->add_option("folder", mediaFolder, "A folder of one folder a game, as builtin/promo")->required();

    VORN::Server::OutgoingMail mail;
    std::optional<std::string> listTo;
    // Exactly one subcommand is required, so mail alone is a parse error. The chain below tests
    // only send and list; without this, a bare mail would reach the last branch and start the
    // server.
    CLI::App* mailCommand =
        app.add_subcommand("mail", "Send mail to players, or list it, then exit")->require_subcommand(1);
    // Set before send and list are added, because a subcommand takes this setting from its parent
    // when it is made.
    mailCommand->fallthrough();
    CLI::App* send = mailCommand->add_subcommand("send", "Send a mail and print its id");
    send->add_option("--to", mail.To, "A user's id, as the support data gives it, or all")->required();
    send->add_option("--header", mail.Header, "The title, or a text key")->required();
    send->add_option("--body", mail.Body, "The text, or a text key");
    send->add_option("--link", mail.Link, "An http or https address that the mail opens");
    send->add_option("--link-label", mail.LinkLabel, "The link button's text, or a text key");
    send->add_option("--attach", mail.Attachments, "A reward, TYPE:ID:VALUE; may be given again");
    send->add_option("--expires", mail.Expires, "When it goes, ISO 8601 with its zone; never unless given");
    send->add_option("--keep", mail.Keep, "What reading does: it goes, unless after-read or until-expired");
    send->add_option("--icon", mail.Icon, "An image asset id for the inbox");
    send->add_option("--image-url", mail.ImageUrl, "A picture's web address");
    send->add_option("--image-size", mail.ImageSize, "The picture's size, WxH");
    CLI::App* list = mailCommand->add_subcommand("list", "Print each mail as a line of JSON, with each player's state");
    list->add_option("--to", listTo, "Only what reaches this user");

    VORN::Server::PromoCode promo;
    std::string removeCode;
    CLI::App* promoCommand =
        app.add_subcommand("promo", "Offer promo codes, list or remove them, then exit")->require_subcommand(1);
    promoCommand->fallthrough();
    CLI::App* promoAdd = promoCommand->add_subcommand("add", "Add a code, or replace the one of that name");
    promoAdd->add_option("code", promo.Code, "What the player's link carries")->required();
    promoAdd->add_option("--reward", promo.Rewards, "A reward, TYPE:ID:VALUE; may be given again")->required();
    promoAdd->add_option("--expires", promo.Expires, "When it ends, ISO 8601 with its zone; never unless given");
    promoAdd->add_option("--platform", promo.Platform, "Only for google or ios; for both unless given");
    CLI::App* promoList =
        promoCommand->add_subcommand("list", "Print each code as a line of JSON, with who redeemed it");
    CLI::App* promoRemove = promoCommand->add_subcommand("remove", "Remove a code");
    promoRemove->add_option("code", removeCode, "The code")->required();

    try {
        app.parse(argc, argv);
        if (*publish)
            fmt::print("{}\n", VORN::Server::Publish(dataFolder, release));
        else if (*publishMedia)
            fmt::print("{} copied\n", VORN::Server::PublishMedia(dataFolder, mediaFolder));
        else if (*send)
            fmt::print("{}\n", VORN::Server::SendMail(dataFolder, mail));
        else if (*list)
            for (const std::string& line : VORN::Server::ListMail(dataFolder, listTo))
                fmt::print("{}\n", line);
        else if (*promoAdd)
            VORN::Server::AddPromoCode(dataFolder, promo);
        else if (*promoList)
            for (const std::string& line : VORN::Server::ListPromoCodes(dataFolder))
                fmt::print("{}\n", line);
        else if (*promoRemove)
            VORN::Server::RemovePromoCode(dataFolder, removeCode);
        else
            ServeUntilSignalled(dataFolder, port);
    } catch (const CLI::Success& request) {
        // --help and --version arrive as exceptions too. Success derives from std::exception, so
        // its handler has to come first, or a request for help would end as an error.
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnox-server: {}\n", error.what());
        // 2 means that the input was refused, 1 that something else failed. A port of 70000, for
        // example, fails the range check with a ParseError and gives 2.
        const bool refused = dynamic_cast<const CLI::ParseError*>(&error) ||
                             dynamic_cast<const VORN::Server::MailRefused*>(&error) ||
                             dynamic_cast<const VORN::Server::PromoRefused*>(&error);
        return refused ? 2 : 1;
    }
}
