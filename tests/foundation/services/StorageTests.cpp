/*
 * Runs the storage, directory and file wrapper classes on real files in a temporary folder and
 * checks what each call leaves on disk. The fixture gives every test its own folder with a store
 * below it, and Files() lists that folder, so a leftover temporary file fails a test as surely as
 * wrong content does. TroubledStream is the source for writes that are interrupted midway. Some
 * tests look at the folder before they await a task, to tell what happens in the call from what
 * happens later.
 */
#include "foundation/storage/FileStorage.h"
#include "foundation/storage/FileUtility.h"
#include "foundation/storage/IDirectory.h"
#include "foundation/storage/IDirectoryInfo.h"
#include "foundation/storage/IFile.h"
#include "foundation/storage/PersistentDataPathUtility.h"
#include "foundation/storage/SystemDirectory.h"
#include "foundation/storage/SystemFile.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>

namespace VORN {
namespace {

using testing::ElementsAre;

/// Gives one chunk, then has a mishap when it is asked for more.
class TroubledStream : private std::streambuf, public std::istream {
public:
    // The stream buffer is the first base, so it is already built when std::istream is given a
    // pointer to it.
    explicit TroubledStream(std::function<void()> mishap) : std::istream(this), _mishap(std::move(mishap)) {}

private:
    std::streamsize xsgetn(char* bytes, std::streamsize count) override {
        // The first read finds the flag unset and just gets its chunk; every later one runs the
        // mishap first. If that returns, another full chunk follows, so the stream has no end of
        // its own.
        if (std::exchange(_started, true))
            _mishap();
        std::fill_n(bytes, count, 'x');
        return count;
    }

    std::function<void()> _mishap;
    bool _started = false;
};

class Storage : public EngineTest {
protected:
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const std::string& file : FileUtility::GetFiles(root, "*"))
            names.push_back(file.substr(root.size() + 1));
        return names;
    }

    // Order matters: root is read from folder and storage is built from root. Destruction runs the
    // other way, so the storage goes before the folder.
    Platform::TemporaryFolder folder;
    std::string root = folder.Path();
    FileStorage storage{root + "/store"};
};

TEST_F(Storage, KeysStayInsideTheFolderAndPruneKeepsOnlyThoseNamed) {
    EXPECT_THROW(storage.ReadStream("a/b"), FileNotFoundException);
    // Separators of both kinds become underscores, so ..\..\x is the plain name .._.._x in the
    // store. The byte order mark before the text is gone when it is read back.
    for (const char* key : {"a/b", "..\\..\\x", "other"})
        Await(storage.WriteTransactional(key, Convert::ToStream("\uFEFFtext"), {}));
    EXPECT_THAT(Files(), ElementsAre("store/.._.._x", "store/a_b", "store/other"));
    EXPECT_EQ(Convert::ToString(storage.ReadStream("a/b")), "text");

    Platform::WriteFile(root + "/store/sub/kept", "");
    // Prune takes keys, not file names: a/b has to keep a_b. The file in the subfolder stays,
    // though no key names it.
    Await(storage.Prune({"a/b"}, {}));
    EXPECT_THAT(Files(), ElementsAre("store/a_b", "store/sub/kept"));
}

// These keys name the folder itself or its parent: never a file to read, delete or write.
TEST_F(Storage, TheFolderAndItsParentAreNoEntry) {
    storage.Write("kept", Convert::ToStream("text"));
    for (const std::string key : {"", ".", ".."}) {
        const std::string path = root + "/store/" + key;
        EXPECT_FALSE(storage.Exists(key)) << key;
        try {
            storage.ReadStream(key);
            ADD_FAILURE() << key << " was read";
        } catch (const FileNotFoundException& missing) {
            EXPECT_STREQ(missing.what(), ("File not found: " + path).c_str());
            EXPECT_EQ(missing.Path, path);
        }
        EXPECT_THROW(storage.ReadStream(key, {}), FileNotFoundException) << key;
        EXPECT_NO_THROW(storage.Delete(key)) << key;
        EXPECT_NO_THROW(Await(storage.Delete(key, {}))) << key;
        EXPECT_ANY_THROW(storage.Write(key, Convert::ToStream("lost"))) << key;
        EXPECT_ANY_THROW(storage.WriteTransactional(key, Convert::ToStream("lost"))) << key;
    }
    EXPECT_THAT(Files(), ElementsAre("store/kept"));
    EXPECT_EQ(Convert::ToString(storage.ReadStream("kept")), "text");
}

TEST_F(Storage, AFailedCancelledOrKilledWriteLeavesTheOldContent) {
    storage.WriteTransactional("profile", Convert::ToStream("old"));

    const auto failing = std::make_shared<TroubledStream>([] { throw IOException("lost"); });
    EXPECT_THROW(storage.WriteTransactional("profile", failing), IOException);
    // SIGKILL cannot be caught, so no destructor or handler gets to tidy up after the first chunk.
    const auto fatal = std::make_shared<TroubledStream>([] { std::raise(SIGKILL); });
    EXPECT_THAT(Files(), ElementsAre("store/profile"));
    // The kill happens in a child process that shares the folder on disk. Whatever partial file it
    // leaves, the Prune after it must remove, or the listing below would show it.
    EXPECT_EXIT(storage.WriteTransactional("profile", fatal), testing::KilledBySignal(SIGKILL), "");
    storage.Prune({"profile"});

    const CancellationSource cancellation;
    // The second read posts the cancel once, and chunks keep coming until the write notices it;
    // nothing else would end this write.
    const auto endless = std::make_shared<TroubledStream>([&, posted = false]() mutable {
        if (!std::exchange(posted, true))
            MainThread::Post([&] { cancellation.Cancel(); });
    });
    EXPECT_THROW(Await(storage.WriteTransactional("profile", endless, cancellation.Token())),
                 OperationCanceledException);
    EXPECT_THAT(Files(), ElementsAre("store/profile"));
    EXPECT_EQ(Convert::ToString(storage.ReadStream("profile")), "old");
}

TEST_F(Storage, AnAsynchronousWriteOpensItsFileInTheCallAndFailsOnlyThroughItsTask) {
    const CancellationSource cancellation;
    cancellation.Cancel();
    // The token is cancelled beforehand, yet the file is there before the task is awaited: a plain
    // write opens it in the call. The transactional write below leaves neither an entry nor a
    // temporary file.
    const Task<> plain = storage.Write("plain", Convert::ToStream("text"), cancellation.Token());
    EXPECT_THAT(Files(), ElementsAre("store/plain"));
    EXPECT_THROW(Await(plain), OperationCanceledException);

    const Task<> buffered = storage.WriteTransactional("buffered", Convert::ToStream("text"), cancellation.Token());
    EXPECT_THROW(Await(buffered), OperationCanceledException);
    EXPECT_THAT(Files(), ElementsAre("store/plain"));

    Task<> misnamed;
    // The call and the wait are checked apart: with a token, the bad key shows only when the task
    // is awaited, whereas the form without one throws at once.
    EXPECT_NO_THROW(misnamed = storage.Write("..", Convert::ToStream("text"), {}));
    EXPECT_THROW(Await(misnamed), std::filesystem::filesystem_error);
    Await(storage.Write("plain", Convert::ToStream("new"), {}));
    EXPECT_EQ(Convert::ToString(storage.ReadStream("plain")), "new");
}

TEST_F(Storage, ALocationMustBeStrictlyBelowItsParent) {
    const PersistentDataPathUtility utility(root + "/data");
    Platform::WriteFile(utility.CreateStorageLocation("a/b", "file"), "");
    // a/.. comes back to the parent itself, a\..\.. climbs above it, and an absolute path ignores
    // it, so each must be refused.
    for (const char* outside : {"", ".", "..", "a/..", "a/../", "a\\..\\..", "/tmp/none"})
        EXPECT_THROW(utility.GetStorageLocationDirectory(outside), ArgumentException) << outside;
    EXPECT_THROW(utility.CreateStorageLocation("a", "../../x"), ArgumentException);
    EXPECT_TRUE(utility.DeleteStorageLocation("a"));
    EXPECT_FALSE(utility.DeleteStorageLocation("a"));
}

TEST_F(Storage, DirectoriesAreCopiedMovedAndWalkedBreadthFirst) {
    for (const char* file : {"/Data/z.txt", "/Data/z.meta", "/Data/.meta", "/Data/a/deep.txt"})
        SystemFile::GetWrapper().WriteAllLines(root + file, {"one", "two"});
    FileUtility::DirectoryCopy(root + "/Data", root + "/copy", true);
    // The two names differ only in case. The move keeps the .meta files, which the copy leaves
    // out.
    FileUtility::MoveDirectory(root + "/Data", root + "/data");
    FileUtility::DirectoryCopySafe(root + "/none", root + "/unmade", true);
    EXPECT_THROW(FileUtility::DirectoryCopy(root + "/none", root + "/unmade", true), IOException);

    // Files one level down come before those two levels down, and each level is in name order.
    EXPECT_THAT(Files(), ElementsAre("copy/z.txt", "data/.meta", "data/z.meta", "data/z.txt", "copy/a/deep.txt",
                                     "data/a/deep.txt"));
    EXPECT_THAT(SystemFile::GetWrapper().ReadAllLines(root + "/copy/z.txt"), ElementsAre("one", "two"));
    const auto copy = SystemFile::GetWrapper().GetInfo(root + "/copy/z.txt")->Directory();
    EXPECT_EQ(copy->GetFiles("d*.txt", SearchOption::AllDirectories).at(0)->Length(), 8);
}

TEST_F(Storage, TheWrappersTakeEveryFormAndRefuseEncryption) {
    IFile& files = SystemFile::GetWrapper();
    const std::string path = root + "/file";
    *files.Create(path, 4096) << "old";
    // The bad buffer size must be refused before the file is emptied, since old is still read from
    // it afterwards.
    EXPECT_THROW(files.Create(path, -1), ArgumentException);
    std::string text;
    *files.Open(path, FileMode::Open, FileAccess::Read, FileShare::None) >> text;
    EXPECT_EQ(text, "old");

    // A time of no stated kind is UTC to the UTC forms and local to the others, east and west.
    const DateTime time(2020, 1, 2, 3, 4, 5);
    // Copied to a string because a later setenv may invalidate the pointer. An unset variable is
    // kept apart from an empty one, so that it can be unset again.
    const char* const zoneBefore = std::getenv("TZ");
    const std::optional<std::string> savedZone = zoneBefore ? std::optional<std::string>(zoneBefore) : std::nullopt;
    // POSIX zones count westwards: AAA-9 is nine hours ahead of UTC and AAA7 seven behind. Taken
    // as local, 03:04:05 is 18:04:05 UTC of the day before in the first and 10:04:05 UTC in the
    // second.
    for (const char* zone : {"AAA-9", "AAA7"}) {
        setenv("TZ", zone, 1);
        tzset();
        files.SetLastWriteTimeUtc(path, time);
        files.SetLastAccessTimeUtc(path, time.WithKind(DateTimeKind::Utc).AddHours(1).ToLocalTime());
        EXPECT_EQ(files.GetLastWriteTimeUtc(path), time) << zone;
        EXPECT_EQ(files.GetLastAccessTimeUtc(path), time.AddHours(1)) << zone;
        SystemDirectory::GetWrapper().SetLastWriteTimeUtc(root, time);
        EXPECT_EQ(SystemDirectory::GetWrapper().GetLastWriteTimeUtc(root), time) << zone;
        files.GetInfo(path)->SetLastWriteTimeUtc(time);
        EXPECT_EQ(files.GetLastWriteTimeUtc(path), time) << zone;
        files.SetLastWriteTime(path, time);
        EXPECT_EQ(files.GetLastWriteTimeUtc(path), time.WithKind(DateTimeKind::Local).ToUniversalTime()) << zone;
    }
    savedZone ? setenv("TZ", savedZone->c_str(), 1) : unsetenv("TZ");
    tzset();

    files.WriteAllText(root + "/new", "new");
    files.Replace(root + "/new", path, root + "/backup", true);
    EXPECT_EQ(files.ReadAllText(path), "new");
    EXPECT_EQ(files.ReadAllText(root + "/backup"), "old");
    const auto info = files.GetInfo(root + "/backup");
    *info->Open(FileMode::Open, FileAccess::Read, FileShare::ReadWrite) >> text;
    EXPECT_EQ(text, "old");
    EXPECT_EQ(info->Replace(path, "", true)->FullName(), path);
    EXPECT_EQ(files.ReadAllText(path), "old");

    for (const auto& encryption : std::initializer_list<std::function<void()>>{
             [&] { files.Encrypt(path); }, [&] { files.Decrypt(path); }, [&] { files.GetInfo(path)->Encrypt(); },
             [&] { files.GetInfo(path)->Decrypt(); }})
        EXPECT_THROW(encryption(), PlatformNotSupportedException);
    EXPECT_EQ(files.ReadAllText(path), "old");
}

TEST_F(Storage, AnExtensionRunsFromTheLastDotOfTheName) {
    // Unlike in std::filesystem, a name such as .meta is all extension and a trailing dot gives
    // none. A dot in a folder name does not count. None of these files exists, so the name alone
    // decides.
    const std::pair<const char*, const char*> cases[] = {{"z.txt", ".txt"}, {".meta", ".meta"}, {"a.b.c", ".c"},
                                                         {"ends.", ""},     {"none", ""},       {"d.ir/file", ""}};
    for (const auto& [name, extension] : cases)
        EXPECT_EQ(SystemFile::GetWrapper().GetInfo(root + "/" + name)->Extension(), extension) << name;

    const auto info = SystemFile::GetWrapper().GetInfo(root + "/notes.txt");
    *info->CreateText() << "one";
    *info->AppendText() << "two";
    std::string text;
    *info->OpenText() >> text;
    EXPECT_EQ(text, "onetwo");
    info->SetCreationTimeUtc(DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    info->Refresh();
    EXPECT_EQ(info->CreationTimeUtc(), DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc));
}

} // namespace
} // namespace VORN
