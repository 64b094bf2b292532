#include "content/vantor/NotfoundException.h"
#include "content/vantor/PrioritizedGamedataReader.h"
#include "content/vantor/StoredGamedataReadWriter.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace VORN::Vantor
