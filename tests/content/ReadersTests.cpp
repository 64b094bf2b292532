#include "content/vantor/BuiltinGamedataReader.h"
#include "content/vantor/NotfoundException.h"
#include "content/vantor/PrioritizedGamedataReader.h"
#include "content/vantor/StoredGamedataReadWriter.h"
#include "content/vantor/VantorJson.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <streambuf>

namespace VORN::Vantor {
namespace {

/// A reader that answers, or fails as a source that holds nothing does, and counts how often it was asked.
class Source final : public IGamedataReader {
public:
    Source(bool lacks, std::optional<std::string> answer) : _lacks(lacks), _answer(std::move(answer)) {}

    Task<std::string> ReadManifest(GamedataIdentifier, CancellationToken) override { co_return Read(); }
    Task<std::string> ReadObject(GamedataObjectIdentifier, CancellationToken) override { co_return Read(); }
    bool Lacks(const GamedataObjectIdentifier&) const override { return _lacks; }

    int Reads = 0;

private:
    std::string Read() {
        ++Reads;
        if (!_answer)
            throw NotfoundException("the source has none");
        return *_answer;
    }

    bool _lacks;
    std::optional<std::string> _answer;
};

const GamedataObjectIdentifier Object{"tarnox", "set", "general", "general.json", "abc"};

/// The message of the error that the read ends with, or its answer.
std::string Outcome(IGamedataReader& reader) {
    const Task<std::string> read = reader.ReadObject(Object, {});
    EXPECT_TRUE(read.IsCompleted());
    try {
        return "answer " + read.Result();
    } catch (const NotfoundException& error) {
        return "not found: " + error.Message();
    } catch (const UnavailableException& error) {
        return "unavailable: " + error.Message();
    }
}

// A reader that sees at once that it lacks the document is passed over, unless it is the last, whose failure is
// what callers see.
TEST(PrioritizedReads, AReaderThatLacksTheDocumentIsPassedOverButTheLastOneAlwaysAnswers) {
    const Platform::TemporaryFolder folder;
    const auto storage = New<FileStorage>((folder.Path() / "objects").string());
    const auto stored =
        New<StoredGamedataReadWriter>(New<FileStorage>((folder.Path() / "manifests").string()), storage);
    EXPECT_TRUE(stored->Lacks(Object));

    const auto lacking = New<Source>(true, "stale");
    const auto missing = New<Source>(false, std::nullopt);
    const auto holding = New<Source>(false, "bytes");
    EXPECT_EQ(Outcome(*New<PrioritizedGamedataReader>(std::vector<Shared<IGamedataReader>>{lacking, missing})),
              "not found: the source has none");
    EXPECT_EQ(Outcome(*New<PrioritizedGamedataReader>(std::vector<Shared<IGamedataReader>>{stored, holding})),
              "answer bytes");
    EXPECT_EQ(Outcome(*New<PrioritizedGamedataReader>(std::vector<Shared<IGamedataReader>>{missing, lacking})),
              "answer stale");
    EXPECT_EQ(Outcome(*New<PrioritizedGamedataReader>(std::vector<Shared<IGamedataReader>>{holding, stored})),
              "answer bytes");
    EXPECT_EQ(Outcome(*New<PrioritizedGamedataReader>(std::vector<Shared<IGamedataReader>>{stored})),
              "not found: Stored gamedata object not found: general.json@abc");
    EXPECT_EQ(Outcome(*New<PrioritizedGamedataReader>(std::vector<Shared<IGamedataReader>>{})),
              "unavailable: No readers available for gamedata object");
    EXPECT_EQ(lacking->Reads, 1); // only where it was the last
    EXPECT_EQ(holding->Reads, 2);

    // Once stored, the cache answers first.
    storage->Write(StoredGamedataReadWriter::ObjectKey(Object), Convert::ToStream(std::string("cached")));
    EXPECT_FALSE(stored->Lacks(Object));
    EXPECT_EQ(Outcome(*New<PrioritizedGamedataReader>(std::vector<Shared<IGamedataReader>>{stored, holding})),
              "answer cached");
    EXPECT_EQ(holding->Reads, 2);
}

/// Gives the first bytes of a file, then fails as a disk that cannot be read.
class CutShortStream final : public std::istream {
public:
    explicit CutShortStream(std::string bytes) : std::istream(nullptr), _buffer(std::move(bytes)) { rdbuf(&_buffer); }

private:
    struct Buffer final : std::streambuf {
        explicit Buffer(std::string bytes) : Bytes(std::move(bytes)) {
            setg(Bytes.data(), Bytes.data(), Bytes.data() + Bytes.size());
        }
        int_type underflow() override { throw IOException("the disk failed"); }
        std::string Bytes;
    };
    Buffer _buffer;
};

/// The shipped folder, whose first reads of the manifest fail part way.
class FlakyShipment final : public FileStorage {
public:
    using FileStorage::FileStorage;
    using FileStorage::ReadStream;

    InputStream ReadStream(const std::string& key) const override {
        if (key == "manifest.json" && FailingReads > 0) {
            --FailingReads;
            return std::make_shared<CutShortStream>(Convert::ToBytes(FileStorage::ReadStream(key)).substr(0, 3));
        }
        return FileStorage::ReadStream(key);
    }

    mutable int FailingReads = 0;
};

/// The error that a finished task holds, or its answer.
std::string Outcome(const Task<std::string>& task) {
    EXPECT_TRUE(task.IsCompleted());
    try {
        return "answer " + task.Result();
    } catch (const Exception& error) {
        return "failed: " + error.Message();
    }
}

// A shipped manifest that cannot be read whole is not taken for a missing one: the read fails, and the next one
// reads it again. A manifest that is not there stays missing, and objects are still looked up.
TEST(BuiltinReads, AManifestReadCutShortIsTriedAgainAndAMissingOneLeavesTheObjects) {
    const Platform::TemporaryFolder folder;
    const std::string manifest = R"({"objects":[]})";
    const std::string object = R"({"gems":5})";
    const std::string objectHash = Validated::CalculateSHA1(object);
    const auto shipped = New<FlakyShipment>(folder.Path().string());
    shipped->Write("manifest.json", Convert::ToStream(manifest));
    shipped->Write("economy_prices.json", Convert::ToStream(object));
    shipped->FailingReads = 1;

    BuiltinGamedataReader reader({}, shipped);
    EXPECT_EQ(Outcome(reader.ReadManifestKey({})), "failed: the disk failed");
    const std::string key = Validated::CalculateSHA1(manifest);
    EXPECT_EQ(Outcome(reader.ReadManifestKey({})), "answer " + key);
    EXPECT_EQ(Outcome(reader.ReadManifest({"tarnox", key}, {})), "answer " + manifest);
    EXPECT_EQ(Outcome(reader.ReadManifest({"tarnox", ToUpper(key)}, {})),
              "failed: Built-in manifest hash mismatch, expected " + ToUpper(key) + ", got " + key);
    EXPECT_EQ(shipped->FailingReads, 0);

    shipped->Delete("manifest.json");
    BuiltinGamedataReader bare({}, shipped);
    EXPECT_EQ(Outcome(bare.ReadManifestKey({})), "failed: No built-in gamedata available");
    EXPECT_EQ(Outcome(bare.ReadManifest({"tarnox", key}, {})),
              "failed: Built-in manifest hash mismatch, expected " + key + ", got ");
    EXPECT_EQ(Outcome(bare.ReadObject({"tarnox", "set", "economy", "Economy/Prices.json", objectHash}, {})),
              "answer " + object);
    EXPECT_EQ(Outcome(bare.ReadObject({"tarnox", "set", "economy", "Economy/Prices.json", key}, {})),
              "failed: Built-in gamedata object hash mismatch at path: economy_prices.json, expected " + key +
                  ", got " + objectHash);
}

} // namespace
} // namespace VORN::Vantor
